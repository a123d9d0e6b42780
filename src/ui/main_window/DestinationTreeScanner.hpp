#pragma once

#include "routing/FolderTreeCatalog.hpp"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

// Walks a destination tree for the window's folder-structure checks on a
// pool thread and hands the catalog to the waiting callbacks on the thread
// that owns the scanner. The walk visits every file of the levels it reads,
// which for a folder of 100,000 files takes longer than the window may
// stall. Requests for the tree being walked share the walk, a later
// callback of the same slot replacing the earlier one; a request for
// another tree stops the walk and drops whatever waited on it.
class DestinationTreeScanner : public QObject {
public:
    struct Outcome {
        FolderTreeCatalog::Catalog catalog;
        std::string error; // a standard exception's text from the walk; empty when it ran
    };
    using Done = std::function<void(const Outcome&)>;
    enum class Slot { Status, Suggestion };

    DestinationTreeScanner(int max_depth, std::uint64_t max_entries, QObject* parent);
    ~DestinationTreeScanner() override;
    DestinationTreeScanner(const DestinationTreeScanner&) = delete;
    DestinationTreeScanner& operator=(const DestinationTreeScanner&) = delete;

    void request(const QString& root, Slot slot, Done done);
    // The slot's callback, when one waits, is not called.
    void drop(Slot slot);
    // No walk is running or waited on.
    bool idle() const { return current_ == nullptr; }

    struct Walk;
    struct Mailbox;

private:
    void finish(const std::shared_ptr<Walk>& walk, const Outcome& outcome);

    int max_depth_;
    std::uint64_t max_entries_;
    std::shared_ptr<Walk> current_;
    std::shared_ptr<Mailbox> mailbox_;
};
