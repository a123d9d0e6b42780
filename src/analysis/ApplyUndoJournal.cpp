#include "analysis/ApplyUndoJournal.hpp"

#include "config/Utils.hpp"
#include "store/UndoManager.hpp"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <thread>
#include <string_view>
#include <system_error>

namespace {

UndoManager::Entry to_undo_entry(const ApplyUndoJournal::MoveRecord& move)
{
    return UndoManager::Entry{move.source,          move.destination,    move.size, move.mtime,
                              move.stable_identity, move.revision_token, move.created_directories,
                              move.identity};
}

// The deepest folder that holds both folders (compared lexically).
std::string common_folder(const std::string& first, const std::string& second)
{
    const std::filesystem::path a = Utils::utf8_to_path(first).lexically_normal();
    const std::filesystem::path b = Utils::utf8_to_path(second).lexically_normal();
    std::filesystem::path common;
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end() && ib != b.end() && *ia == *ib; ++ia, ++ib) {
        if (!ia->empty()) common /= *ia;
    }
    return Utils::path_to_utf8(common);
}

std::string source_folder(const std::string& source)
{
    return Utils::path_to_utf8(Utils::utf8_to_path(source).lexically_normal().parent_path());
}

// A periodic rewrite of the plan brings at least this part of it up to date.
constexpr std::size_t kRewriteParts = 8;

// How often a wait for the worker lets the caller take a break.
constexpr std::chrono::milliseconds kWaitSlice{5};

// An entry's text as the journal keeps it for the rest of the batch: grown
// by appends, it would hold up to twice its length.
QByteArray serialized_entry(const UndoManager::Entry& entry)
{
    QByteArray text = UndoManager::serialize_entry(entry);
    text.squeeze();
    return text;
}

// Below this many records a second thread costs more than it saves.
constexpr std::size_t kRecordsPerThread = 2048;
constexpr std::size_t kMostThreads = 4;

// The texts of records first to last, in their order. Each record's text
// depends on the record alone, so a long list is cut into a few runs
// serialised side by side (the caller waits for all of them anyway).
template <typename Records>
std::vector<QByteArray> serialized_entries(const Records& records, std::size_t first, std::size_t last)
{
    std::vector<QByteArray> texts(last - first);
    const auto serialize_run = [&records, &texts, first](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            texts[i - first] = serialized_entry(to_undo_entry(records[i]));
        }
    };
    const std::size_t count = last - first;
    const std::size_t cores = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    const std::size_t runs = std::clamp<std::size_t>(count / kRecordsPerThread, 1, std::min(kMostThreads, cores));
    std::vector<std::future<void>> others;
    const std::size_t per_run = (count + runs - 1) / runs;
    for (std::size_t run = 1; run < runs; ++run) {
        const std::size_t from = first + run * per_run;
        const std::size_t to = std::min(last, from + per_run);
        if (from < to) others.push_back(std::async(std::launch::async, serialize_run, from, to));
    }
    serialize_run(first, std::min(last, first + per_run));
    for (auto& other : others) other.get();
    return texts;
}

struct IntentRecords {
    const std::vector<ApplyUndoJournal::Intent>& intents;
    const ApplyUndoJournal::MoveRecord& operator[](std::size_t i) const { return intents[i].second; }
};

} // namespace

void ApplyUndoJournal::include_source(const std::string& source)
{
    // A batch's sources mostly share their folder: the same folder text
    // leaves the common folder as it is.
    const std::string_view raw_folder = std::string_view(source).substr(0, source.rfind('/') + 1);
    if (!undo_base_.empty() && raw_folder == last_source_folder_) {
        return;
    }
    last_source_folder_.assign(raw_folder);
    const std::string folder = source_folder(source);
    undo_base_ = undo_base_.empty() ? folder : common_folder(undo_base_, folder);
}

ApplyUndoJournal::ApplyUndoJournal(std::string undo_dir, std::string base_dir, std::string provider_id,
                                         std::shared_ptr<spdlog::logger> logger,
                                         std::chrono::milliseconds save_interval,
                                         std::function<void()> wait_step)
    : undo_dir_(std::move(undo_dir)),
      base_dir_(std::move(base_dir)),
      provider_id_(std::move(provider_id)),
      logger_(std::move(logger)),
      save_interval_(save_interval),
      wait_step_(std::move(wait_step))
{
}

ApplyUndoJournal::~ApplyUndoJournal()
{
    if (pending_save_.valid()) pending_save_.wait();
}

template <typename T> T ApplyUndoJournal::wait_for(std::future<T>& result)
{
    while (result.wait_for(kWaitSlice) != std::future_status::ready) {
        if (wait_step_) wait_step_();
    }
    return result.get();
}

bool ApplyUndoJournal::begin(std::vector<Intent> intents, const std::vector<MoveRecord>& done,
                             std::string plan_path)
{
    next_intent_ = 0;
    plan_path_ = std::move(plan_path);
    intent_texts_.clear();
    for (const MoveRecord& move : done) {
        include_source(move.source);
    }
    for (const auto& intent : intents) {
        include_source(intent.second.source);
    }
    // Tens of thousands of entries take a while to serialise: the worker
    // does it, the intents stay untouched meanwhile.
    std::future<std::vector<QByteArray>> texts = std::async(std::launch::async, [&intents] {
        return serialized_entries(IntentRecords{intents}, 0, intents.size());
    });
    intent_texts_ = wait_for(texts);
    // The plan keeps each intent's text; the batch needs no more of it than
    // where it goes, to tell whether a move is the one the plan lists.
    intents_.clear();
    intents_.reserve(intents.size());
    for (auto& [index, record] : intents) {
        intents_.push_back(PlannedMove{index, std::move(record.source), std::move(record.destination)});
    }
    intents = {};
    if (intents_.empty()) {
        return true;
    }
    return save(done, nullptr);
}

bool ApplyUndoJournal::save(const std::vector<MoveRecord>& done, const MoveRecord* extra)
{
    // A periodic save that failed keeps no one from trying again.
    collect_save();
    start_save(done, extra);
    return collect_save();
}

void ApplyUndoJournal::start_save(const std::vector<MoveRecord>& done, const MoveRecord* extra)
{
    // The done list only grows; a shorter one is another list, whose
    // records are all there.
    const std::size_t done_count = released_ + done.size();
    if (done_count < done_texts_.size()) {
        done_texts_.clear();
        released_ = 0;
    }
    // The texts are shared with the worker, not copied: QByteArray's
    // implicit sharing lets both threads read them. The moves made since
    // the last save are serialised by the worker, from copies, while the
    // batch goes on; their texts come back with the outcome.
    std::vector<QByteArray> known(done_texts_.begin(), done_texts_.end());
    std::vector<MoveRecord> fresh(done.begin() + static_cast<std::ptrdiff_t>(done_texts_.size() - released_),
                                  done.end());
    std::vector<QByteArray> after;
    after.reserve((intents_.size() - next_intent_) + 1);
    if (extra != nullptr) {
        after.push_back(UndoManager::serialize_entry(to_undo_entry(*extra)));
    }
    after.insert(after.end(), intent_texts_.begin() + static_cast<std::ptrdiff_t>(next_intent_), intent_texts_.end());
    if (known.empty() && fresh.empty() && after.empty()) {
        return;
    }
    pending_save_ = std::async(
        std::launch::async,
        [undo_dir = undo_dir_, plan_path = plan_path_, base = undo_base_, provider = provider_id_, logger = logger_,
         known = std::move(known), fresh = std::move(fresh), after = std::move(after), done_count = released_ + done.size()] {
            SaveOutcome outcome;
            outcome.first_fresh = known.size();
            outcome.fresh_texts = serialized_entries(fresh, 0, fresh.size());
            std::vector<const QByteArray*> pointers;
            pointers.reserve(known.size() + fresh.size() + after.size());
            const std::vector<QByteArray>* parts[] = {&known, &outcome.fresh_texts, &after};
            for (const std::vector<QByteArray>* texts : parts) {
                for (const QByteArray& text : *texts) pointers.push_back(&text);
            }
            outcome.plan_path = plan_path;
            outcome.done_count = done_count;
            const UndoManager manager(undo_dir, nullptr);
            outcome.saved = plan_path.empty()
                                ? manager.save_serialized_plan(base, provider, pointers, logger, &outcome.plan_path,
                                                               &outcome.error)
                                : manager.replace_serialized_plan(plan_path, base, provider, pointers, logger);
            if (!outcome.saved && outcome.error.empty()) {
                // The reason of a replace is in the log.
                outcome.error = plan_path.empty() ? "Could not write an undo plan in '" + undo_dir + "'."
                                                  : "Could not write the undo plan '" + plan_path + "'.";
            }
            return outcome;
        });
}

bool ApplyUndoJournal::collect_save()
{
    if (!pending_save_.valid()) {
        return true;
    }
    SaveOutcome outcome = wait_for(pending_save_);
    // The moves' texts serve the next saves whether this one worked or not.
    if (outcome.first_fresh == done_texts_.size()) {
        done_texts_.insert(done_texts_.end(), std::make_move_iterator(outcome.fresh_texts.begin()),
                           std::make_move_iterator(outcome.fresh_texts.end()));
    }
    save_error_ = outcome.error;
    if (outcome.saved) {
        plan_path_ = outcome.plan_path;
        last_save_ = std::chrono::steady_clock::now();
        saved_done_count_ = outcome.done_count;
    }
    return outcome.saved;
}

bool ApplyUndoJournal::before_move(std::size_t index, const MoveRecord& planned,
                                      const std::vector<MoveRecord>& done)
{
    // Every saved plan lists the intents of the entries not finished yet,
    // this one's included: its own planned move needs no new save.
    if (!plan_path_.empty() && next_intent_ < intents_.size() && intents_[next_intent_].index == index) {
        const PlannedMove& intent = intents_[next_intent_];
        if (intent.source == planned.source && intent.destination == planned.destination) {
            return true;
        }
    }
    include_source(planned.source);
    return save(done, &planned);
}

void ApplyUndoJournal::entry_finished(std::size_t index, const std::vector<MoveRecord>& done)
{
    // A passed intent is never listed again: its text and its record go
    // (a save under way holds its own reference to the text).
    while (next_intent_ < intents_.size() && intents_[next_intent_].index <= index) {
        intents_[next_intent_] = PlannedMove{intents_[next_intent_].index, {}, {}};
        if (next_intent_ < intent_texts_.size()) intent_texts_[next_intent_] = QByteArray();
        ++next_intent_;
    }
    if (pending_save_.valid()) {
        // One save at a time: the next one waits for this one's outcome.
        if (pending_save_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return;
        }
        collect_save();
    }
    const std::size_t done_count = released_ + done.size();
    if (plan_path_.empty() || done_count == saved_done_count_) {
        return;
    }
    // Each rewrite writes the whole plan, and every move it adds is listed
    // already: a rewrite waits until it brings a good part of the plan up
    // to date, so a batch of any size costs a few rewrites, not one per
    // interval of its length.
    const std::size_t plan_size = done_count + (intents_.size() - next_intent_);
    if ((done_count - saved_done_count_) * kRewriteParts < plan_size) {
        return;
    }
    if (std::chrono::steady_clock::now() - last_save_ >= save_interval_) {
        start_save(done, nullptr);
    }
}

void ApplyUndoJournal::release_kept(std::vector<MoveRecord>& done)
{
    // The records at the front of the list are those of the first moves;
    // the plan keeps the texts of the first ones.
    const std::size_t kept = std::min(done_texts_.size() - released_, done.size());
    done.erase(done.begin(), done.begin() + static_cast<std::ptrdiff_t>(kept));
    released_ += kept;
}

bool ApplyUndoJournal::finish(const std::vector<MoveRecord>& done)
{
    start_finish(done);
    return collect_finish();
}

void ApplyUndoJournal::start_finish(const std::vector<MoveRecord>& done)
{
    next_intent_ = intents_.size();
    // A periodic save still under way would bring back a plan removed here.
    collect_save();
    finishing_ = released_ + done.size() != 0;
    if (!finishing_) {
        if (!plan_path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove(Utils::utf8_to_path(plan_path_), ignored);
            plan_path_.clear();
        }
        return;
    }
    start_save(done, nullptr);
}

bool ApplyUndoJournal::collect_finish()
{
    if (!finishing_) {
        return false;
    }
    finishing_ = false;
    return collect_save();
}
