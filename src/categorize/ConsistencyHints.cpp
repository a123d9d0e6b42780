/*
 * Builds the list of label pairs that similar entries received before, for use as hints on a new
 * entry. The signature made from entry kind and extension is the key under which a batch's pairs
 * are remembered and later looked up. Both recording and collecting pass each pair through the
 * same cleaning step, so duplicates are compared in cleaned form and a pair without a usable
 * category is dropped.
 */
#include "categorize/ConsistencyHints.hpp"

#include "categorize/CategoryLabelText.hpp"
#include "config/Utils.hpp"
#include "store/DatabaseManager.hpp"

#include <algorithm>
#include <optional>

namespace {

// Both labels cleaned for use as folder names; an empty subcategory takes the
// category. Nothing when the category cleans to nothing.
std::optional<ConsistencyHints::LabelPair> clean_pair(const ConsistencyHints::LabelPair& pair)
{
    std::string category = Utils::sanitize_path_label(pair.first);
    if (category.empty()) {
        return std::nullopt;
    }
    std::string subcategory = Utils::sanitize_path_label(pair.second);
    if (subcategory.empty()) {
        subcategory = category;
    }
    return ConsistencyHints::LabelPair{std::move(category), std::move(subcategory)};
}

} // namespace

std::string ConsistencyHints::extract_extension(const std::string& file_name)
{
    // The last dot counts, even at the start: "a.tar.gz" gives ".gz" and ".profile" gives
    // ".profile".
    const auto dot = file_name.rfind('.');
    if (dot == std::string::npos || dot + 1 == file_name.size()) {
        return {};
    }
    return CategoryLabelText::to_lower_copy(std::string_view(file_name).substr(dot));
}

std::string ConsistencyHints::make_file_signature(FileType type, const std::string& extension)
{
    std::string signature = type == FileType::Directory ? "DIR:" : "FILE:";
    signature += extension.empty() ? std::string("<none>") : extension;
    return signature;
}

void ConsistencyHints::record_session_assignment(AssignmentQueue& queue, const LabelPair& pair)
{
    auto cleaned = clean_pair(pair);
    if (!cleaned) {
        return;
    }
    // Removing an equal pair first makes a repeat move to the front instead of filling a second
    // slot. The queue therefore grows by at most one per call, and a single pop_back is enough to
    // keep the limit.
    queue.erase(std::remove(queue.begin(), queue.end(), *cleaned), queue.end());
    queue.push_front(std::move(*cleaned));
    if (queue.size() > kMaxRememberedPerSignature) {
        queue.pop_back();
    }
}

bool ConsistencyHints::append_unique_hint(std::vector<LabelPair>& hints, const LabelPair& pair)
{
    auto cleaned = clean_pair(pair);
    if (!cleaned || std::find(hints.begin(), hints.end(), *cleaned) != hints.end()) {
        return false;
    }
    hints.push_back(std::move(*cleaned));
    return true;
}

std::vector<ConsistencyHints::LabelPair> ConsistencyHints::collect_consistency_hints(
    const std::string& signature, const BatchMemory& memory, const std::string& extension, FileType type,
    const DatabaseManager* database)
{
    std::vector<LabelPair> hints;
    if (const auto found = memory.find(signature); found != memory.end()) {
        for (const auto& pair : found->second) {
            if (hints.size() >= kMaxHints) {
                break;
            }
            append_unique_hint(hints, pair);
        }
    }
    if (database != nullptr && hints.size() < kMaxHints) {
        // Asks only for the number still missing: with 3 hints from the batch it requests 2. A
        // stored pair that repeats a batch pair is dropped and not replaced, so the list can end
        // up shorter than kMaxHints.
        for (const auto& pair :
             database->get_recent_categories_for_extension(extension, type, kMaxHints - hints.size())) {
            if (hints.size() >= kMaxHints) {
                break;
            }
            append_unique_hint(hints, pair);
        }
    }
    return hints;
}
