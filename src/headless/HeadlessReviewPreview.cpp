#include "headless/HeadlessReviewPreview.hpp"

#include "analysis/ReviewFileNaming.hpp"
#include "config/Utils.hpp"
#include "headless/HeadlessEntrySources.hpp"
#include "headless/HeadlessStatusJson.hpp"

#include <QJsonDocument>

#include <algorithm>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

// Whether the batch's proposed names take part in being made unique (as
// ReviewFileNaming::ensure_unique_suggested_names decides).
bool takes_part_in_naming(const CategorizedFile& file)
{
    return file.type == FileType::File && !file.suggestedName.empty() && !file.renameApplied &&
           ReviewFileNaming::to_lower_copy_str(file.suggestedName) !=
               ReviewFileNaming::to_lower_copy_str(file.fileName);
}

} // namespace

struct HeadlessReviewPreview::State {
    HeadlessReviewApplyService service;
    HeadlessReviewApplyService::Options options;

    // By batch position: the entry as given, the proposed name the dry run
    // works with (made unique) and whether its result skips it. A result
    // itself is made again when a status lists it (most are never listed
    // by a running status, and a whole batch of them is hundreds of bytes
    // an entry); its JSON likewise.
    std::vector<CategorizedFile> given;
    std::vector<std::string> working_names;
    std::vector<bool> skipped_at;
    std::size_t skipped = 0;

    HeadlessEntrySources sources;
    HeadlessReviewApplyService::DestinationChecks destination_checks;

    // Proposed names, made unique per target folder in batch order. How a
    // proposal comes out depends on the proposals before it in its folder
    // and on whether another entry of the batch shares it; the second entry
    // with a proposal makes the first one take a number too, and with it
    // whatever came after in that folder is worked out again.
    struct Folder {
        fs::path path;
        std::vector<std::size_t> members; // batch positions, in order
        ReviewFileNaming::UsedNames used_names;
        ReviewFileNaming::SuffixCounters counters;
        std::size_t named = 0; // members whose names are worked out
    };
    std::unordered_map<std::string, Folder> folders;
    std::unordered_map<std::string, int> shared; // folder + '\0' + lower-cased proposal
    std::vector<std::string> share_keys;          // by batch position; empty: takes no part

    explicit State(HeadlessReviewApplyService service_, HeadlessReviewApplyService::Options options_)
        : service(std::move(service_)), options(std::move(options_)), sources(options.allowed_source_roots)
    {
        options.apply_changes = false;
    }

    // Works out the names of the folder's members from position from of its
    // list on; collects the batch positions whose name changed.
    void name_members(Folder& folder, std::size_t from, std::vector<std::size_t>& changed)
    {
        if (from == 0) {
            folder.used_names.clear();
            folder.counters.clear();
        }
        for (std::size_t m = from; m < folder.members.size(); ++m) {
            const std::size_t i = folder.members[m];
            const std::string name = ReviewFileNaming::build_unique_suggested_name(
                given[i].suggestedName, folder.path, folder.used_names, folder.counters, shared[share_keys[i]] > 1);
            folder.used_names.insert(ReviewFileNaming::to_lower_copy_str(name));
            if (name != working_names[i] || m >= folder.named) {
                working_names[i] = name;
                changed.push_back(i);
            }
        }
        folder.named = folder.members.size();
    }

    // The dry run's result of the entry at batch position i, as the batch
    // stands now.
    HeadlessReviewApplyService::EntryResult result_of(std::size_t i)
    {
        if (working_names[i] == given[i].suggestedName) {
            return service.preview_entry(given[i], options, i, sources.refusal(i), destination_checks);
        }
        CategorizedFile working = given[i];
        working.suggestedName = working_names[i];
        return service.preview_entry(working, options, i, sources.refusal(i), destination_checks);
    }

    void preview(std::size_t i)
    {
        const bool now = result_of(i).skipped;
        if (i < skipped_at.size()) {
            skipped -= skipped_at[i] ? 1 : 0;
            skipped_at[i] = now;
        } else {
            skipped_at.push_back(now);
        }
        skipped += now ? 1 : 0;
    }
};

HeadlessReviewPreview::HeadlessReviewPreview(DatabaseManager* database, IStorageProvider& provider,
                                             std::shared_ptr<spdlog::logger> logger,
                                             HeadlessReviewApplyService::Options options)
    : state_(std::make_unique<State>(HeadlessReviewApplyService(database, provider, std::move(logger), nullptr),
                                     std::move(options)))
{
}

HeadlessReviewPreview::~HeadlessReviewPreview() = default;

void HeadlessReviewPreview::add(std::vector<CategorizedFile> entries)
{
    State& s = *state_;
    const std::size_t first = s.given.size();
    // Earlier entries whose result the newcomers change.
    std::vector<std::size_t> changed;
    for (auto& entry : entries) {
        for (const std::size_t earlier : s.sources.add(entry)) {
            changed.push_back(earlier);
        }
        s.working_names.push_back(entry.suggestedName);
        s.given.push_back(std::move(entry));
    }

    if (s.options.apply_suggested_names) {
        std::vector<State::Folder*> touched;
        std::unordered_map<State::Folder*, std::size_t> replay_from; // position in members
        for (std::size_t i = first; i < s.given.size(); ++i) {
            s.share_keys.emplace_back();
            if (!takes_part_in_naming(s.given[i])) {
                continue;
            }
            const fs::path target = ReviewFileNaming::build_suggested_target_dir(
                s.given[i], s.options.base_dir, s.options.use_subcategories, s.options.move_categorized_entries);
            const std::string folder_text = Utils::path_to_utf8(target);
            auto [at, fresh] = s.folders.try_emplace(folder_text);
            State::Folder& folder = at->second;
            if (fresh) {
                folder.path = target;
            }
            if (std::find(touched.begin(), touched.end(), &folder) == touched.end()) {
                touched.push_back(&folder);
                replay_from[&folder] = folder.named;
            }
            s.share_keys[i] = folder_text + '\0' + ReviewFileNaming::to_lower_copy_str(s.given[i].suggestedName);
            if (++s.shared[s.share_keys[i]] == 2) {
                // The one earlier entry with this proposal, if it is not a
                // newcomer, now takes a number: its folder is named again.
                for (std::size_t m = 0; m < folder.named; ++m) {
                    if (s.share_keys[folder.members[m]] == s.share_keys[i]) {
                        replay_from[&folder] = 0;
                        break;
                    }
                }
            }
            folder.members.push_back(i);
        }
        for (State::Folder* folder : touched) {
            s.name_members(*folder, replay_from[folder], changed);
        }
    }

    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (const std::size_t i : changed) {
        if (i < first) {
            s.preview(i);
        }
    }
    for (std::size_t i = first; i < s.given.size(); ++i) {
        s.preview(i);
    }
}

void HeadlessReviewPreview::reserve(std::size_t entries)
{
    State& s = *state_;
    s.given.reserve(entries);
    s.working_names.reserve(entries);
    s.skipped_at.reserve(entries);
    if (s.options.apply_suggested_names) {
        s.share_keys.reserve(entries);
    }
}

std::size_t HeadlessReviewPreview::size() const
{
    return state_->skipped_at.size();
}

QJsonObject HeadlessReviewPreview::members_from(std::size_t first, std::size_t budget, std::size_t* listed) const
{
    State& s = *state_;
    HeadlessReviewApplyService::Result counts;
    counts.entry_count = s.skipped_at.size();
    counts.skipped_count = s.skipped;
    QJsonArray entries;
    std::size_t used = 0;
    for (std::size_t i = first; i < s.skipped_at.size(); ++i) {
        QJsonObject entry = HeadlessStatusJson::entry_result_to_json(s.result_of(i));
        const auto size = static_cast<std::size_t>(QJsonDocument(entry).toJson(QJsonDocument::Compact).size()) + 1;
        if (i > first && used + size > budget) {
            break;
        }
        used += size;
        entries.append(std::move(entry));
    }
    if (listed != nullptr) {
        *listed = static_cast<std::size_t>(entries.size());
    }
    return HeadlessStatusJson::apply_result_to_json(counts, entries, false);
}

std::vector<HeadlessReviewApplyService::EntryResult> HeadlessReviewPreview::results() const
{
    std::vector<HeadlessReviewApplyService::EntryResult> results;
    results.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) {
        results.push_back(state_->result_of(i));
    }
    return results;
}
