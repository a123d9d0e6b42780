#pragma once

#include "content/DocumentAnalysisResult.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class ILLMClient;

// Turns a document into bounded plain text, has a language model summarise
// it and proposes a short, safe file name from the model's answer.
class DocumentTextAnalyzer {
public:
    struct Settings {
        // Byte limit (UTF-8 bytes) of the text given to the model.
        std::uint64_t max_chars = 8000;
        std::uint64_t max_filename_words = 3;
        // UTF-16 code units of a suggested stem, the extension not counted.
        std::uint64_t max_filename_length = 50;
        std::int32_t max_tokens = 256;
        std::function<bool()> cancel_requested;
    };

    DocumentTextAnalyzer();
    // Zero limits (and max_tokens below 1) take their defaults.
    explicit DocumentTextAnalyzer(Settings settings);

    // Whether the file is one of the document kinds whose text is extracted.
    static bool is_supported_document(const std::filesystem::path& path);

    // The creation date the document itself records (a PDF's "CreationDate",
    // a ".docx" file's core properties) as YYYY-MM-DD; nothing for other
    // kinds or when no date can be read. Never throws for missing tools or
    // unreadable files.
    static std::optional<std::string> extract_creation_date(const std::filesystem::path& path);

    // The bounded text of the document, empty when none can be extracted.
    // Throws only what the office XML reader throws.
    std::string extract_text(const std::filesystem::path& path) const;

    // Throws ContentAnalysisUnavailable "No extractable text" for a document
    // without text, std::runtime_error "Document analysis cancelled." when
    // cancel_requested answers true, what the office XML reader throws and the
    // model client's own failures.
    DocumentAnalysisResult analyze(const std::filesystem::path& path, ILLMClient& llm) const;

    std::string build_prompt(const std::string& excerpt, const std::string& file_name, bool combine) const;
    // A file-name stem from model text; empty when no usable word remains.
    std::string sanitize_filename(const std::string& raw, std::uint64_t max_words, std::uint64_t max_length) const;

    // Without leading and trailing ASCII whitespace.
    static std::string trim(const std::string& text);
    // A lower-case slug joined by underscores; "document" when nothing is left.
    static std::string slugify(const std::string& text);
    // name with the path's extension (its case kept); the path's file name
    // when name is empty.
    static std::string normalize_filename(const std::string& name, const std::filesystem::path& path);

    // The document text sent to the model: the first m bytes when they fit
    // max_bytes, else a head and a tail joined by "\n...\n". An incomplete
    // last character is dropped first.
    static std::string bound_text(const std::string& text, std::uint64_t max_bytes);

    const Settings& settings() const { return settings_; }

private:
    Settings settings_;
};
