#pragma once

#include "routing/FolderStructurePluginProfile.hpp"
#include "routing/FolderTreeCatalog.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

// How a destination tree names and numbers its folders (Johnny.Decimal-like
// area ranges, numeric prefixes, capital-letter codes), the guidance that
// prompts receive about it, and the names of new folders that continue the
// numbering. Static functions only; everything is a pure function of its
// arguments and touches neither the file system nor a model.
class FolderStructurePattern {
public:
    FolderStructurePattern() = delete;

    // The conventions found in one tree.
    struct Profile {
        bool detected = false;
        bool johnny_decimal_like = false;
        bool numbered_prefix = false;
        bool alphabetic_prefix = false;
        std::string guidance;
        std::vector<std::string> matched_profile_ids;
    };

    // A proposed new folder and the strategy that produced it.
    struct SuggestedPath {
        std::string path;
        std::string reason;
    };

    // Lists the existing direct sub-folders of a relative parent ("" for the
    // root); nothing on failure.
    using ListChildren = std::function<std::optional<std::vector<FolderTreeCatalog::Entry>>(std::string_view)>;

    static Profile infer_profile(const FolderTreeCatalog::Catalog& catalog,
                                 std::span<const FolderStructurePluginProfile> profiles,
                                 bool include_new_folder_guidance);

    static std::optional<SuggestedPath> suggest_new_folder(const FolderTreeCatalog::Catalog& catalog,
                                                           std::string_view parent_label,
                                                           std::string_view folder_label,
                                                           std::span<const FolderStructurePluginProfile> profiles);

    // (existing parent folder, folder label) under which a new folder would go.
    static std::optional<std::pair<std::string, std::string>> proposed_child_location(
        const FolderTreeCatalog::Catalog& catalog, std::string_view parent_label, std::string_view folder_label);

    // The path with every numbering prefix removed: "10-19 Admin/11 Contracts" gives "Admin/Contracts".
    static std::string human_label_path(std::string_view path);

    // The path actually to create for a model-proposed folder path: existing
    // segments in the tree's spelling, missing ones numbered like their siblings.
    static std::optional<std::string> allocate_proposed_path(const FolderTreeCatalog::Catalog& catalog,
                                                             std::string_view proposed,
                                                             const ListChildren& list_children);

    // --- Building blocks (shared by the proposals, the allocation and their tests)

    // Digit runs saturate here: runs of more than nine digits (time stamps used
    // as folder names) all read as this one value, and every sum made from
    // such values stays far below the 32-bit limit.
    static constexpr std::int32_t kNumberCeiling = 1'000'000'000;

    struct SegmentPattern {
        enum class Kind : std::int32_t { Plain = 0, Numbered = 1, Range = 2, AlphaCode = 3 };
        Kind kind = Kind::Plain;
        std::string text;   // the name, trimmed
        std::string prefix; // as written; a range keeps the blanks after it
        std::string label;  // the human label after the prefix
        std::int32_t number = -1;
        std::int32_t range_start = -1;
        std::int32_t range_end = -1;
        std::int32_t width = 0;
    };

    struct PathInfo {
        std::string path;
        std::vector<std::string> segments;
        std::vector<SegmentPattern> patterns;
        std::string label_path;
    };

    struct TopRangePattern {
        std::int32_t next_start = 0;
        std::int32_t span = 0;
        std::int32_t width = 0;
        bool valid = false;
    };

    static SegmentPattern parse_segment(std::string_view name);
    // Splits at "/" and backslash, dropping empty segments.
    static std::vector<std::string> split_path(std::string_view text);
    static std::vector<PathInfo> make_path_infos(const FolderTreeCatalog::Catalog& catalog);
    static std::vector<PathInfo> direct_children_of(const std::vector<PathInfo>& infos, const std::string& parent);
    static TopRangePattern infer_top_range_pattern(const std::vector<PathInfo>& top);
    // (number, width) of the next free numeric prefix among siblings.
    static std::optional<std::pair<std::int32_t, std::int32_t>> next_numbered_prefix(
        const std::vector<PathInfo>& siblings, std::optional<std::pair<std::int32_t, std::int32_t>> range);
    static std::optional<std::string> next_alpha_prefix(const std::vector<PathInfo>& siblings);
    static std::string format_number(std::int32_t value, std::int32_t width);

    // Label words, synonyms and general labels.
    static std::unordered_set<std::string> tokenize(std::string_view text);
    static void add_aliases(std::unordered_set<std::string>& tokens);
    static bool is_general_subcategory(std::string_view label);
};
