/*
 * Turns an area label and a folder label into the next numbered folder of an archive, as a preview
 * or as directories on disk. Both public methods go through build_suggestion, which checks the
 * input, scans the tree, asks FolderStructurePattern for a proposal and tests that proposal for
 * collisions. Its variant result holds either the suggestion or a message for the user. Creation
 * starts only from a suggestion, walks its path from the root down and makes the levels that are
 * missing.
 */
#include "folder_structures/JohnnyDecimalFolderSuggester.hpp"

#include "config/Utils.hpp"
#include "folder_structures/JohnnyDecimalNames.hpp"
#include "routing/FolderStructurePattern.hpp"
#include "routing/FolderTreeCatalog.hpp"

#include <limits>
#include <variant>

namespace fs = std::filesystem;

namespace {

using Suggestion = JohnnyDecimalFolderSuggester::Suggestion;



// Looks for a folder beside the proposed one that has the same label under another number, and
// returns its relative path. For a proposed "10-19 Finance/12 Taxes" the parent is "10-19
// Finance", and "10-19 Finance/11 Taxes" matches if human_label_path reduces its name to "Taxes".
// A path of one segment or a label that normalizes to nothing gives no match.
std::optional<std::string> find_duplicate_sibling_label(const FolderTreeCatalog::Catalog& catalog,
                                                        std::string_view normalized_path,
                                                        std::string_view folder_label)
{
    const std::vector<std::string> segments = JohnnyDecimalNames::split_path(normalized_path);
    if (segments.size() < 2) {
        return std::nullopt;
    }
    std::string parent;
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        if (!parent.empty()) {
            parent += '/';
        }
        parent += segments[i];
    }
    const std::string wanted = JohnnyDecimalNames::normalized_label(folder_label);
    if (wanted.empty()) {
        return std::nullopt;
    }
    // The trailing slash keeps the match to whole segments: without it "10-19 Fin" would also
    // claim the children of "10-19 Finance".
    const std::string prefix = parent + "/";
    for (const auto& entry : catalog.entries) {
        if (entry.depth != static_cast<std::int32_t>(segments.size()) || !entry.relative_path.starts_with(prefix)) {
            continue;
        }
        const auto own = JohnnyDecimalNames::split_path(entry.relative_path);
        if (own.empty()) {
            continue;
        }
        if (JohnnyDecimalNames::normalized_label(FolderStructurePattern::human_label_path(own.back())) == wanted) {
            return entry.relative_path;
        }
    }
    return std::nullopt;
}

// The suggestion, or the reason there is none.
std::variant<Suggestion, std::string> build_suggestion(const fs::path& root, std::string_view area_label,
                                                       std::string_view folder_label,
                                                       std::span<const FolderStructurePluginProfile> profiles)
{
    if (root.empty()) {
        return std::string("Choose a destination folder.");
    }
    if (!root.has_root_directory()) {
        return std::string("Choose an absolute destination folder.");
    }
    std::error_code ec;
    const fs::file_status status = fs::status(root, ec);
    if (ec || !fs::is_directory(status)) {
        return std::string("Choose an existing Johnny.Decimal archive folder.");
    }
    const std::string area = Utils::sanitize_path_label(std::string(area_label));
    if (area.empty()) {
        return std::string("Enter an area name.");
    }
    const std::string folder = Utils::sanitize_path_label(std::string(folder_label));
    if (folder.empty()) {
        return std::string("Enter a folder name.");
    }
    // Two levels are enough, areas and their categories; the entry limit is set so high that no
    // folder is left out by count.
    const auto catalog =
        FolderTreeCatalog::Catalog::scan(root, 2, std::numeric_limits<std::uint64_t>::max());
    if (!FolderStructurePattern::infer_profile(catalog, profiles, true).johnny_decimal_like) {
        return std::string("The destination does not contain a recognizable Johnny.Decimal-like folder structure.");
    }
    const auto proposal = FolderStructurePattern::suggest_new_folder(catalog, area, folder, profiles);
    if (!proposal) {
        return std::string("Could not find an unused Johnny.Decimal number for this folder.");
    }
    const auto validated = FolderTreeCatalog::validate_relative_folder_path(proposal->path);
    if (!validated.valid) {
        return validated.error.empty() ? std::string("The suggested folder path is not valid.") : validated.error;
    }
    // A new number with an old label would pass the path check below, so the label is compared
    // separately.
    if (const auto duplicate = find_duplicate_sibling_label(catalog, validated.normalized_path, folder)) {
        return "A folder with that label already exists: " + *duplicate;
    }
    const fs::path target = root / Utils::utf8_to_path(validated.normalized_path);
    // symlink_status does not follow links, so even a dangling link counts as taken. A missing
    // target may set ec to no_such_file_or_directory, which is the wanted outcome here and not a
    // failure.
    const bool exists = fs::exists(fs::symlink_status(target, ec));
    if (ec && ec != std::errc::no_such_file_or_directory) {
        return std::string("Could not inspect the suggested folder path.");
    }
    if (exists) {
        return std::string("A file or folder already exists at the suggested path.");
    }
    return Suggestion{validated.normalized_path, target, proposal->reason};
}

} // namespace

std::optional<Suggestion> JohnnyDecimalFolderSuggester::preview_next_folder(
    const fs::path& root, std::string_view area_label, std::string_view folder_label,
    std::span<const FolderStructurePluginProfile> profiles, std::string* error)
{
    auto built = build_suggestion(root, area_label, folder_label, profiles);
    if (auto* message = std::get_if<std::string>(&built)) {
        if (error != nullptr) {
            *error = std::move(*message);
        }
        return std::nullopt;
    }
    return std::get<Suggestion>(std::move(built));
}

// Runs the full check again and takes no earlier preview, so the number can differ from a
// previewed one if the tree has changed. On failure only error and created are filled, and levels
// already made are not removed.
JohnnyDecimalFolderSuggester::CreationResult JohnnyDecimalFolderSuggester::create_next_folder(
    const fs::path& root, std::string_view area_label, std::string_view folder_label,
    std::span<const FolderStructurePluginProfile> profiles, const MakeDirectory& make_directory)
{
    CreationResult result;
    auto built = build_suggestion(root, area_label, folder_label, profiles);
    if (auto* message = std::get_if<std::string>(&built)) {
        result.error = std::move(*message);
        return result;
    }
    Suggestion suggestion = std::get<Suggestion>(std::move(built));
    const MakeDirectory mkdir_one = make_directory ? make_directory : MakeDirectory([](const fs::path& path,
                                                                                       std::error_code& ec) {
        return fs::create_directory(path, ec);
    });
    fs::path current = root;
    for (const std::string& segment : JohnnyDecimalNames::split_path(suggestion.relative_path)) {
        current /= Utils::utf8_to_path(segment);
        std::error_code ec;
        // fs::status follows links, so an area that is a link to a directory is entered like a
        // real one.
        if (fs::is_directory(fs::status(current, ec)) && !ec) {
            continue;
        }
        ec.clear();
        // The second look does not follow links: it separates a missing level, which may be made,
        // from a file or dangling link that occupies the name.
        const fs::file_status status = fs::symlink_status(current, ec);
        if (ec && ec != std::errc::no_such_file_or_directory) {
            result.error = "Could not inspect a folder on the suggested path.";
            return result;
        }
        if (fs::exists(status)) {
            result.error = "A file already exists where a Johnny.Decimal folder should be created.";
            return result;
        }
        ec.clear();
        // create_directory returns false without an error when the directory already exists, for
        // example because another process made it after the check above; that too ends the run as
        // a failure.
        if (!mkdir_one(current, ec) || ec) {
            result.error = "Could not create the suggested Johnny.Decimal folder.";
            return result;
        }
        result.created.push_back(current);
    }
    result.success = true;
    result.relative_path = std::move(suggestion.relative_path);
    result.target = std::move(suggestion.target);
    result.reason = std::move(suggestion.reason);
    return result;
}
