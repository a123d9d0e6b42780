#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Checks whether a folder tree is a well-formed Johnny.Decimal archive
// (decade areas, two-digit categories inside their range, optionally item
// folders) and reports every problem with a fixed code, a title, the folder,
// details and a fix. Reads the tree, never changes it.
class JohnnyDecimalValidator {
public:
    enum class Scope : int { Archive = 0, ArchiveAndItems = 1 };
    enum class Severity : int { Info = 0, Warning = 1, Error = 2 };

    struct Issue {
        Severity severity = Severity::Info;
        std::string code;
        std::string title;
        std::string path; // relative to the root; empty for the whole archive
        std::string details;
        std::string suggested_fix;
    };

    struct Report {
        std::filesystem::path root;
        bool root_exists = false;
        bool structure_recognized = false;
        int area_count = 0;
        int category_count = 0;
        std::uint64_t items_checked = 0;
        bool item_checks_run = false;
        std::vector<Issue> issues;

        bool has_errors() const;
    };

    static Report validate_archive(const std::filesystem::path& root, Scope scope, int max_depth,
                                   std::uint64_t max_entries);
    static Report validate_archive(const std::filesystem::path& root, int max_depth, std::uint64_t max_entries);

    static std::string severity_label(Severity severity);
    static std::string format_report(const Report& report);
};
