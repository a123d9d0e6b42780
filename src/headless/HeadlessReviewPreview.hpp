#pragma once

#include "headless/HeadlessReviewApplyService.hpp"
#include "records/CategorizedFile.hpp"

#include <QJsonArray>
#include <QJsonObject>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class DatabaseManager;
class IStorageProvider;

// The dry run of a batch that grows while a job runs, for its running
// statuses. Each add() previews the entries added, and again whatever of the
// entries before them a newcomer changes (a proposed name that becomes
// shared and takes a number, a file that another entry names too), so that
// the preview always reads as HeadlessReviewApplyService::apply would give
// it over the whole batch so far, on the same disk, while it costs in
// proportion to what changed. Each entry's JSON object is made once, when
// its result changes.
class HeadlessReviewPreview {
public:
    // options: a preview's (apply_changes false).
    HeadlessReviewPreview(DatabaseManager* database, IStorageProvider& provider,
                          std::shared_ptr<spdlog::logger> logger, HeadlessReviewApplyService::Options options);
    ~HeadlessReviewPreview();
    HeadlessReviewPreview(const HeadlessReviewPreview&) = delete;
    HeadlessReviewPreview& operator=(const HeadlessReviewPreview&) = delete;

    // The next entries of the batch, in batch order.
    void add(const std::vector<CategorizedFile>& entries);

    std::size_t size() const;
    // The preview members of a status (HeadlessStatusJson::apply_result_to_json)
    // listing the entries from position first on, with the counts of the
    // whole batch so far.
    QJsonObject members_from(std::size_t first) const;
    // The JSON of entries (HeadlessStatusJson::entry_result_to_json), each
    // taken from the preview where it holds the very same result at that
    // position, else made now.
    QJsonArray entries_for(const std::vector<HeadlessReviewApplyService::EntryResult>& entries) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
