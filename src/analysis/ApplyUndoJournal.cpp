#include "analysis/ApplyUndoJournal.hpp"

#include "config/Utils.hpp"
#include "store/UndoManager.hpp"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

UndoManager::Entry to_undo_entry(const ApplyUndoJournal::MoveRecord& move)
{
    return UndoManager::Entry{move.source,          move.destination,    move.size, move.mtime,
                              move.stable_identity, move.revision_token, move.created_directories};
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
                                         std::chrono::milliseconds save_interval)
    : undo_dir_(std::move(undo_dir)),
      base_dir_(std::move(base_dir)),
      provider_id_(std::move(provider_id)),
      logger_(std::move(logger)),
      save_interval_(save_interval)
{
}

bool ApplyUndoJournal::begin(std::vector<Intent> intents, const std::vector<MoveRecord>& done,
                             std::string plan_path)
{
    intents_ = std::move(intents);
    next_intent_ = 0;
    plan_path_ = std::move(plan_path);
    intent_texts_.clear();
    intent_texts_.reserve(intents_.size());
    for (const MoveRecord& move : done) {
        include_source(move.source);
    }
    for (const auto& intent : intents_) {
        include_source(intent.second.source);
        intent_texts_.push_back(UndoManager::serialize_entry(to_undo_entry(intent.second)));
    }
    if (intents_.empty()) {
        return true;
    }
    return save(done, nullptr);
}

void ApplyUndoJournal::serialize_new_moves(const std::vector<MoveRecord>& done)
{
    // The done list only grows; a shorter one is another list.
    if (done.size() < done_texts_.size()) {
        done_texts_.clear();
    }
    while (done_texts_.size() < done.size()) {
        done_texts_.push_back(UndoManager::serialize_entry(to_undo_entry(done[done_texts_.size()])));
    }
}

bool ApplyUndoJournal::save(const std::vector<MoveRecord>& done, const MoveRecord* extra)
{
    std::vector<const QByteArray*> texts;
    texts.reserve(done.size() + (intents_.size() - next_intent_) + 1);
    serialize_new_moves(done); // before any text is pointed at: the list may grow
    for (std::size_t i = 0; i < done.size(); ++i) {
        texts.push_back(&done_texts_[i]);
    }
    QByteArray extra_text;
    if (extra != nullptr) {
        extra_text = UndoManager::serialize_entry(to_undo_entry(*extra));
        texts.push_back(&extra_text);
    }
    for (std::size_t i = next_intent_; i < intents_.size(); ++i) {
        texts.push_back(&intent_texts_[i]);
    }
    if (texts.empty()) {
        return true;
    }
    const UndoManager manager(undo_dir_, nullptr);
    save_error_.clear();
    const bool saved =
        plan_path_.empty()
            ? manager.save_serialized_plan(undo_base_, provider_id_, texts, logger_, &plan_path_, &save_error_)
            : manager.replace_serialized_plan(plan_path_, undo_base_, provider_id_, texts, logger_);
    if (!saved && save_error_.empty()) {
        // The reason of a replace is in the log.
        save_error_ = plan_path_.empty() ? "Could not write an undo plan in '" + undo_dir_ + "'."
                                         : "Could not write the undo plan '" + plan_path_ + "'.";
    }
    if (saved) {
        last_save_ = std::chrono::steady_clock::now();
        saved_done_count_ = done.size();
    }
    return saved;
}

bool ApplyUndoJournal::before_move(std::size_t index, const MoveRecord& planned,
                                      const std::vector<MoveRecord>& done)
{
    // Every saved plan lists the intents of the entries not finished yet,
    // this one's included: its own planned move needs no new save.
    if (!plan_path_.empty() && next_intent_ < intents_.size() && intents_[next_intent_].first == index) {
        const MoveRecord& intent = intents_[next_intent_].second;
        if (intent.source == planned.source && intent.destination == planned.destination) {
            return true;
        }
    }
    include_source(planned.source);
    return save(done, &planned);
}

void ApplyUndoJournal::entry_finished(std::size_t index, const std::vector<MoveRecord>& done)
{
    while (next_intent_ < intents_.size() && intents_[next_intent_].first <= index) {
        ++next_intent_;
    }
    if (plan_path_.empty() || done.size() == saved_done_count_) {
        return;
    }
    if (std::chrono::steady_clock::now() - last_save_ >= save_interval_) {
        save(done, nullptr);
    }
}

bool ApplyUndoJournal::finish(const std::vector<MoveRecord>& done)
{
    next_intent_ = intents_.size();
    if (done.empty()) {
        if (!plan_path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove(Utils::utf8_to_path(plan_path_), ignored);
            plan_path_.clear();
        }
        return false;
    }
    return save(done, nullptr);
}
