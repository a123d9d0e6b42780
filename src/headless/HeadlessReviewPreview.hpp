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
// proportion to what changed. It keeps what each result depends on and
// whether it skips its entry; a result and its JSON are made when a status
// lists it.
class HeadlessReviewPreview {
public:
    // options: a preview's (apply_changes false).
    HeadlessReviewPreview(DatabaseManager* database, IStorageProvider& provider,
                          std::shared_ptr<spdlog::logger> logger, HeadlessReviewApplyService::Options options);
    ~HeadlessReviewPreview();
    HeadlessReviewPreview(const HeadlessReviewPreview&) = delete;
    HeadlessReviewPreview& operator=(const HeadlessReviewPreview&) = delete;

    // The next entries of the batch, in batch order (kept as given: a
    // caller done with them hands them over).
    void add(std::vector<CategorizedFile> entries);

    // Room for this many entries in all, made at once: a preview that
    // doubles as it grows holds both sizes while it does.
    void reserve(std::size_t entries);

    std::size_t size() const;
    // The preview members of a status (HeadlessStatusJson::apply_result_to_json)
    // listing the entries from position first on, as many as take at most
    // budget bytes of compact JSON (always one, when there is one), with the
    // counts of the whole batch so far. listed (may be null): how many.
    QJsonObject members_from(std::size_t first, std::size_t budget, std::size_t* listed = nullptr) const;
    // The dry run's result of every entry so far, by batch position, made
    // for the call.
    std::vector<HeadlessReviewApplyService::EntryResult> results() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
