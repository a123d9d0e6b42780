#include "headless/HeadlessUndoJournal.hpp"

#include "config/Utils.hpp"
#include "store/UndoManager.hpp"

#include <filesystem>
#include <system_error>

namespace {

std::string move_key(const std::string& source, const std::string& destination)
{
    std::string key = source;
    key.push_back('\0');
    key += destination;
    return key;
}

UndoManager::Entry to_undo_entry(const HeadlessUndoJournal::MoveRecord& move)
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

void HeadlessUndoJournal::include_source(const std::string& source)
{
    const std::string folder = source_folder(source);
    undo_base_ = undo_base_.empty() ? folder : common_folder(undo_base_, folder);
}

HeadlessUndoJournal::HeadlessUndoJournal(std::string undo_dir, std::string base_dir, std::string provider_id,
                                         std::shared_ptr<spdlog::logger> logger,
                                         std::chrono::milliseconds save_interval)
    : undo_dir_(std::move(undo_dir)),
      base_dir_(std::move(base_dir)),
      provider_id_(std::move(provider_id)),
      logger_(std::move(logger)),
      save_interval_(save_interval)
{
}

bool HeadlessUndoJournal::begin(std::vector<Intent> intents)
{
    intents_ = std::move(intents);
    next_intent_ = 0;
    for (const auto& intent : intents_) {
        include_source(intent.second.source);
    }
    if (intents_.empty()) {
        return true;
    }
    return save({}, nullptr);
}

bool HeadlessUndoJournal::save(const std::vector<MoveRecord>& done, const MoveRecord* extra)
{
    std::vector<UndoManager::Entry> entries;
    entries.reserve(done.size() + (intents_.size() - next_intent_) + 1);
    std::unordered_set<std::string> covered;
    covered.reserve(entries.capacity());
    const auto add = [&](const MoveRecord& move) {
        entries.push_back(to_undo_entry(move));
        covered.insert(move_key(move.source, move.destination));
    };
    for (const auto& move : done) {
        add(move);
    }
    if (extra != nullptr) {
        add(*extra);
    }
    for (std::size_t i = next_intent_; i < intents_.size(); ++i) {
        add(intents_[i].second);
    }
    if (entries.empty()) {
        return true;
    }
    const UndoManager manager(undo_dir_, nullptr);
    const bool saved = plan_path_.empty()
                           ? manager.save_plan(undo_base_, provider_id_, entries, logger_, &plan_path_)
                           : manager.replace_plan(plan_path_, undo_base_, provider_id_, entries, logger_);
    if (saved) {
        covered_ = std::move(covered);
        last_save_ = std::chrono::steady_clock::now();
        saved_done_count_ = done.size();
    }
    return saved;
}

bool HeadlessUndoJournal::before_move(std::size_t /*index*/, const MoveRecord& planned,
                                      const std::vector<MoveRecord>& done)
{
    if (!plan_path_.empty() && covered_.contains(move_key(planned.source, planned.destination))) {
        return true;
    }
    include_source(planned.source);
    return save(done, &planned);
}

void HeadlessUndoJournal::entry_finished(std::size_t index, const std::vector<MoveRecord>& done)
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

bool HeadlessUndoJournal::finish(const std::vector<MoveRecord>& done)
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
