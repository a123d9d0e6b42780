#pragma once

#include "llm/FolderSelectionPromptText.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct FolderStructurePluginProfile;

// The shared picture of an existing destination folder tree and the one rule
// for relative folder paths that enter the program (model replies, review
// plans, table edits, purpose files, plugin profiles, templates). Only
// static functions and record types; nothing here throws for bad input or
// file-system failures, and nothing keeps state between calls.
class FolderTreeCatalog {
public:
    FolderTreeCatalog() = delete;

    // One existing destination folder.
    struct Entry {
        std::string relative_path; // normalized: "/" separated, no empty, "." or ".." segment
        std::int32_t depth = 0;    // number of segments; 1 for a direct child of the root
        std::string purpose;       // from the folder-purpose file; empty when none

        bool operator==(const Entry&) const = default;
    };

    // A scanned tree; entries are kept sorted byte-wise by relative_path.
    struct Catalog {
        std::vector<Entry> entries;

        Catalog() = default;
        explicit Catalog(std::vector<Entry> entries);

        // Routable folders below root, walk depth below max_depth, at most
        // max_entries of them. A missing or unusable root gives an empty catalog.
        static Catalog scan(const std::filesystem::path& root, int max_depth, std::uint64_t max_entries);
        // The same, asked before each walked entry whether to give up; a walk
        // given up gives an empty catalog.
        static Catalog scan(const std::filesystem::path& root, int max_depth, std::uint64_t max_entries,
                            const std::function<bool()>& should_cancel);

        // "<16 hex digits>:<entry count>"; routing decisions are cached under it.
        std::string fingerprint() const;

        // The catalog's own spelling of path (exact match first, else the first
        // ASCII-case-insensitive one), or nothing.
        std::optional<std::string> find_existing(std::string_view path) const;

        // Entries ordered by their token score against the labels, best first.
        std::vector<Entry> ranked_candidates(const std::string& category, const std::string& subcategory,
                                             std::uint64_t limit) const;
    };

    // A chosen destination: an existing folder, or a new one to create.
    struct Selection {
        std::string target_path;
        bool create_folder = false;
        bool existing = false;
    };

    struct SemanticMatch {
        Entry entry;
        std::int32_t score = 0;
    };

    // The catalog with the folder side of the semantic score worked out
    // once, for scoring many category pairs against one tree (a batch of
    // rows): best_match gives what best_semantic_match gives.
    class SemanticIndex {
    public:
        explicit SemanticIndex(const Catalog& catalog);
        ~SemanticIndex();
        SemanticIndex(SemanticIndex&&) noexcept = default;
        SemanticIndex& operator=(SemanticIndex&&) noexcept = default;

        std::optional<SemanticMatch> best_match(std::string_view category, std::string_view subcategory) const;

        struct PathSide;

    private:
        std::vector<std::pair<Entry, std::shared_ptr<const PathSide>>> entries_;
    };

    struct ValidationResult {
        bool valid = false;
        std::string normalized_path;
        std::string error;
    };

    struct DepthValidationResult {
        enum class Status : std::int32_t { Ok = 0, TooDeep = 1, Cancelled = 2, Error = 3 };
        Status status = Status::Ok;
        std::string path;  // TooDeep: the first folder at or beyond the limit; Error: the root
        std::string error; // Error: the system's text
        // Entries below the root that could not be read (a dangling link, a
        // folder that cannot be opened): left out of the walk, which went on.
        std::vector<std::string> unreadable;
    };

    static constexpr std::size_t kMaxPathBytes = 240;
    static constexpr std::size_t kMaxSegmentBytes = 100;
    static constexpr std::int32_t kStrongMatchScore = 12;

    // --- Paths and walks --------------------------------------------------

    static ValidationResult validate_relative_folder_path(std::string_view text);

    // validate_relative_folder_path, and then whether root/text stays inside
    // root on disk: the deepest existing ancestor of the target (links
    // resolved, a dangling link through what it names) must lie at or below
    // the canonical root, else "Target folder lies outside the destination
    // folder.". Every move into a typed, planned or proposed target checks
    // this; only the catalog scan refuses such links by itself.
    static ValidationResult validate_target_within_root(const std::filesystem::path& root, std::string_view text);
    // A valid relative folder path as it is spelled on disk below root: a
    // name that does not exist as written becomes the existing sibling with
    // the same composed form (NFC), where there is one, so that a typed
    // "Bücher" finds the decomposed folder a Mac made. The rest stays.
    static std::string spelled_on_disk(const std::filesystem::path& root, std::string_view relative);

    // The routable direct sub-folders of root/parent (parent empty: the root).
    // An existing-but-missing parent gives an empty list; failures give no list
    // and, when error is given, the reason in it.
    static std::optional<std::vector<Entry>> scan_direct_children(const std::filesystem::path& root,
                                                                  std::string_view parent,
                                                                  std::string* error);

    // Whether any routable folder lies max_depth or more levels below root.
    static DepthValidationResult validate_depth(const std::filesystem::path& root,
                                                const std::function<bool()>& should_cancel,
                                                int max_depth);
    static std::string depth_validation_message(const DepthValidationResult& result, int max_depth);

    // --- Semantic matching -------------------------------------------------

    // The folder path that a category pair names by itself; empty when none.
    static std::string semantic_target_path(std::string_view category, std::string_view subcategory);
    static std::int32_t semantic_match_score(std::string_view path, std::string_view category,
                                             std::string_view subcategory);
    static std::optional<SemanticMatch> best_semantic_match(const Catalog& catalog, std::string_view category,
                                                            std::string_view subcategory);
    static bool is_strong_semantic_match(int score);
    static std::int32_t content_match_score(std::string_view path, std::string_view content);
    static bool prefer_existing_semantic_match(const Selection& selection, const std::optional<SemanticMatch>& match,
                                               std::string_view category, std::string_view subcategory,
                                               std::string_view content);
    // (category, subcategory) that a folder path stands for.
    static std::pair<std::string, std::string> derive_category_pair(std::string_view path);

    // --- Folder selection prompts and replies ----------------------------------

    // Whole lines of a folder-selection context. The mode marker is its first
    // line, the Johnny.Decimal marker (existing-folder requests only) its
    // second; the proposal marker opens the proposal instruction. Every
    // outside text placed in such a context has its marker openings broken
    // up, so these lines come only from the routing itself.
    static constexpr std::string_view kFolderTreeModeMarker = FolderSelectionPromptText::kFolderTreeModeMarker;
    static constexpr std::string_view kJohnnyDecimalTreeMarker = FolderSelectionPromptText::kJohnnyDecimalTreeMarker;
    static constexpr std::string_view kNewFolderProposalMarker = FolderSelectionPromptText::kNewFolderProposalMarker;

    static std::string_view selection_system_prompt(bool proposal, bool johnny_decimal);
    static std::string_view selection_response_instruction(bool create_allowed);

    // The request context listing candidates (the whole catalog gives the
    // conventions and the purposes of the candidates' ancestors).
    static std::string build_candidate_prompt_context(const Catalog& catalog, std::span<const Entry> candidates,
                                                      bool proposal, std::string_view category,
                                                      std::string_view subcategory,
                                                      std::span<const FolderStructurePluginProfile> profiles);
    // The same over every catalog entry; the two texts and the third label
    // are accepted for the callers' convenience and do not enter the result.
    static std::string build_prompt_context(const Catalog& catalog, std::string_view first_text,
                                            std::string_view second_text, bool proposal, std::string_view category,
                                            std::string_view subcategory, std::string_view third_label,
                                            std::span<const FolderStructurePluginProfile> profiles);

    // Lenient reading of a model's folder choice: a JSON object, a fenced or
    // embedded one, key/value prose or a bare path. Never throws.
    static std::optional<Selection> parse_selection(std::string_view reply, const Catalog& catalog,
                                                    bool allow_create);
    // A listed folder (in the catalog's spelling) for path, else a new folder
    // when allow_create, else nothing.
    static std::optional<Selection> resolve_target_path(std::string_view path, const Catalog& catalog,
                                                        bool allow_create);
};
