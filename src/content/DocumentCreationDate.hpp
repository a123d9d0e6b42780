#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The date a document was created, as the document itself records it: the
// "CreationDate" of a PDF (pdfinfo when installed, else the file's first
// bytes) and the creation time in the core properties of a ".docx" (libzip,
// else unzip). Given as YYYY-MM-DD in ASCII digits; nothing when there is no
// such date. No model is involved.
class DocumentCreationDate {
public:
    static constexpr std::size_t kPdfSearchBytes = 200000;
    static constexpr std::size_t kCorePropertiesBytes = 200000;
    static constexpr int kPdfinfoTimeoutMs = 4000;
    static constexpr int kUnzipTimeoutMs = 5000;

    // Never throws for missing tools or unreadable files.
    static std::optional<std::string> extract_creation_date(const std::filesystem::path& path);
    // The first of the forms YYYY-MM-DD, D:YYYYMMDD and a standalone
    // YYYYMMDD found in the text, as YYYY-MM-DD; no range check.
    static std::optional<std::string> normalize_date(const std::string& text);
};
