#pragma once

#include "analysis/ApplyMoveRecord.hpp"

#include <spdlog/logger.h>

#include <QByteArray>

#include <chrono>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Keeps a batch's undo plan on disk ahead of its moves. The saved plan
// always lists every move made so far plus the moves still to come, so a
// batch killed at any point leaves a plan that covers every moved entry
// (an entry listed but never moved is skipped by the undo, it is still at
// its source). The plan is rewritten atomically at most once per interval
// and once an eighth of it has moved since the last rewrite (the moves'
// details come with it), and at once before a move that it does not list
// yet. finish() leaves exactly the moves that were made.
//
// The writing (with its sync to disk) happens on a worker thread, one save
// at a time and in order. A save the batch must wait for (the first plan,
// a move the plan does not list yet, the last plan) is waited for while
// wait_step is called now and then, so a window keeps painting; the
// periodic rewrite is not waited for at all.
class ApplyUndoJournal {
public:
    using MoveRecord = ApplyMoveRecord;
    // A move the batch intends to make, by entry position (a row of the
    // review table, or an entry of a headless plan).
    using Intent = std::pair<std::size_t, MoveRecord>;

    ApplyUndoJournal(std::string undo_dir, std::string base_dir, std::string provider_id,
                        std::shared_ptr<spdlog::logger> logger, std::chrono::milliseconds save_interval,
                     std::function<void()> wait_step = {});
    // Waits for a save under way.
    ~ApplyUndoJournal();
    ApplyUndoJournal(const ApplyUndoJournal&) = delete;
    ApplyUndoJournal& operator=(const ApplyUndoJournal&) = delete;

    // Saves the plan of the intended moves (in entry order). False when a
    // plan was needed and could not be written. A batch that goes on after
    // it was stopped passes the moves it made so far and its plan's path:
    // the plan keeps listing them, in the same file.
    bool begin(std::vector<Intent> intents, const std::vector<MoveRecord>& done = {},
               std::string plan_path = {});
    // Before the move of entry index: true when the saved plan lists it
    // (saving it first when needed). On false the move must not be made.
    bool before_move(std::size_t index, const MoveRecord& planned, const std::vector<MoveRecord>& done);
    // Entry index is finished, moved or not; saves when the interval passed
    // and enough of the plan moved since the last save.
    void entry_finished(std::size_t index, const std::vector<MoveRecord>& done);
    // Takes the records off the front of done whose texts the plan keeps,
    // which is all a later save needs of them; from then on done holds the
    // moves after them, and the journal counts those it took. For a batch
    // that reads nothing else back from its done list: a long one holds
    // each move twice otherwise, as a record and as its text.
    void release_kept(std::vector<MoveRecord>& done);
    // The plan now holds exactly done; without moves it is removed. True
    // when a plan with the moves was written.
    bool finish(const std::vector<MoveRecord>& done);
    // finish() in two halves, so that the caller can close its other work
    // while the last plan is written and synced: start_finish hands the
    // plan of done to the worker (or removes a plan without moves), and
    // collect_finish waits for it and says what finish() would.
    void start_finish(const std::vector<MoveRecord>& done);
    bool collect_finish();

    const std::string& plan_path() const { return plan_path_; }
    // Why the last save failed (empty after a save that worked).
    const std::string& save_error() const { return save_error_; }

private:
    struct SaveOutcome {
        bool saved = false;
        std::string plan_path;
        std::string error;
        std::size_t done_count = 0;
        // The texts of the moves this save serialised, the first of them
        // at this position of the done list.
        std::size_t first_fresh = 0;
        std::vector<QByteArray> fresh_texts;
    };

    // Starts a save and waits for it.
    bool save(const std::vector<MoveRecord>& done, const MoveRecord* extra);
    // Hands the plan as it stands now to the worker.
    void start_save(const std::vector<MoveRecord>& done, const MoveRecord* extra);
    // Waits for the save under way and takes its outcome; false when it
    // failed.
    bool collect_save();
    template <typename T> T wait_for(std::future<T>& result);
    void include_source(const std::string& source);

    std::string undo_dir_;
    std::string base_dir_;
    // The plan's base folder: undo puts back only entries whose source lies
    // below it, so it is the folder that holds every source of the batch
    // (the destination root may lie elsewhere).
    std::string undo_base_;
    std::string last_source_folder_; // the text before the last "/" of the last source included
    std::string provider_id_;
    std::shared_ptr<spdlog::logger> logger_;
    std::chrono::milliseconds save_interval_;

    // An intended move once its text is made: its entry and where it goes.
    struct PlannedMove {
        std::size_t index = 0;
        std::string source;
        std::string destination;
    };
    std::vector<PlannedMove> intents_;
    // Each move's text in the plan, serialised once (by the worker): the
    // plan of a long batch is rewritten every interval.
    std::vector<QByteArray> intent_texts_;
    std::vector<QByteArray> done_texts_; // by position in the done list
    std::size_t released_ = 0; // records taken off the done list's front (release_kept)
    std::size_t next_intent_ = 0; // intents before it belong to finished entries
    std::string plan_path_;
    std::chrono::steady_clock::time_point last_save_{};
    std::size_t saved_done_count_ = 0;
    std::string save_error_;
    std::function<void()> wait_step_;
    std::future<SaveOutcome> pending_save_;
    bool finishing_ = false; // start_finish handed a last plan with moves to the worker
};
