/*
 * Turns a document file into bounded plain text, has a language model summarise it and builds a
 * file name from the answer. extract_text chooses an extraction route by lower-cased extension,
 * and empty text means that nothing could be read. analyze then runs the steps in a fixed order:
 * extract, bound, summarise, clean the proposed name, put the extension back. The settings are
 * fixed by the constructor, which replaces zero limits, so the later steps can rely on usable
 * values. Cancellation is polled before extraction and after the summary, and the same callback is
 * handed to the office reader and the summary service.
 */
#include "content/DocumentTextAnalyzer.hpp"

#include "config/Logger.hpp"
#include "config/RegularFile.hpp"
#include "config/TextConversions.hpp"
#include "config/TextEncoding.hpp"
#include "config/UnicodeText.hpp"
#include "config/Utils.hpp"
#include "content/ContentAnalysisUnavailable.hpp"
#include "content/ContentToolProcess.hpp"
#include "content/DocumentCreationDate.hpp"
#include "content/DocumentFileRoutines.hpp"
#include "content/DocumentSummaryService.hpp"
#include "content/DocumentXmlTextExtractor.hpp"
#include "content/PdfTextReader.hpp"
#include "llm/ILLMClient.hpp"

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// The same text is defined in DocumentXmlTextExtractor.cpp, so callers see one message wherever
// the run is cancelled. Change both together.
constexpr const char* kCancelledMessage = "Document analysis cancelled.";
constexpr int kPdfToTextTimeoutMs = 15000;

const std::unordered_set<std::string> kPlainTextExtensions{
    ".txt", ".md",  ".markdown", ".rtf", ".csv", ".tsv", ".log",  ".json", ".xml",
    ".yml", ".yaml", ".ini",     ".cfg", ".conf", ".html", ".htm", ".tex",  ".rst",
};

// Built from kPlainTextExtensions, which must stay above it: globals of one source file are
// initialised in order of declaration. A new plain-text kind needs an entry only there, while a
// new office kind needs one here and one in kOfficeEntries.
const std::unordered_set<std::string> kSupportedDocumentExtensions = [] {
    std::unordered_set<std::string> extensions = kPlainTextExtensions;
    extensions.insert({".pdf", ".docx", ".xlsx", ".pptx", ".odt", ".ods", ".odp"});
    return extensions;
}();

// The order within a list matters, because the extractor returns the first entry that yields text
// and does not join entries. For ".xlsx" the sheets are read only when the shared strings give
// nothing, and slide 2 of a ".pptx" only when slide 1 has no text.
const std::unordered_map<std::string, std::vector<const char*>> kOfficeEntries{
    {".docx", {"word/document.xml"}},
    {".xlsx", {"xl/sharedStrings.xml", "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"}},
    {".pptx", {"ppt/slides/slide1.xml", "ppt/slides/slide2.xml"}},
    {".odt", {"content.xml"}},
    {".ods", {"content.xml"}},
    {".odp", {"content.xml"}},
};

// Looked up by exact match after the words are slugged, so entries must be lower case. Only
// sanitize_filename filters by this set; slugify keeps these words.
const std::unordered_set<std::string> kStopWords{
    "a",       "an",          "and",     "are",      "as",       "at",       "based",    "be",
    "by",      "category",    "chapter", "description", "details", "document", "documents", "file",
    "files",   "filename",    "for",     "from",     "has",      "in",       "is",       "it",
    "of",      "on",          "only",    "page",     "pages",    "pdf",      "doc",      "docx",
    "rtf",     "text",        "this",    "to",       "txt",      "with",     "report",   "notes",
    "note",    "summary",     "overview", "information", "data",  "untitled", "ppt",      "pptx",
    "xls",     "xlsx",        "odt",     "ods",      "odp",      "presentation", "slides", "spreadsheet",
};

// The result keeps its leading dot, as the keys of the tables above do: "Scan.PDF" gives ".pdf".
std::string extension_lower(const std::filesystem::path& path)
{
    return TextEncoding::to_lower_ascii(Utils::path_to_utf8(path.extension()));
}

// Decoded with undecodable bytes dropped, in composed form.
QString sanitize_utf8_text(const std::string& text)
{
    QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // fromUtf8 puts U+FFFD in place of bytes it cannot decode, so removing that character drops
    // them.
    decoded.remove(QChar(QChar::ReplacementCharacter));
    // Composed form makes a letter followed by a combining accent equal to its single-character
    // form, so duplicate words are recognised and lengths are counted alike.
    return decoded.normalized(QString::NormalizationForm_C);
}

using text_conversions::to_utf8;

// Tries the reader first and starts the external tool only when that yields nothing. A missing
// tool, a file that does not open and a failed run all end in an empty string, which analyze
// reports as "No extractable text".
std::string pdf_text(const std::filesystem::path& path, std::uint64_t max_chars)
{
    const std::string collected = PdfTextReader::read_text(path, static_cast<std::size_t>(max_chars));
    if (!collected.empty()) return DocumentFileRoutines::collapse_whitespace(collected);

    // A scanned PDF without a text layer: the command-line tool may still find text.
    const std::optional<QString> tool = ContentToolProcess::find_executable(QStringLiteral("pdftotext"));
    if (!tool) return {};
    const RegularFile file = RegularFile::open(path);
    if (!file) return {};
    // The tool gets a path derived from the open file, so file has to stay in scope until run
    // returns. The final "-" makes pdftotext write to standard output.
    const std::optional<std::string> output = ContentToolProcess::run(
        *tool,
        {QStringLiteral("-layout"), QStringLiteral("-q"), QString::fromStdString(file.descriptor_path()),
         QStringLiteral("-")},
        kPdfToTextTimeoutMs);
    if (!output) return {};
    // The cut is made at a byte position and may split the last character; analyze passes the text
    // through bound_text, which drops such a remainder.
    return DocumentFileRoutines::collapse_whitespace(output->substr(0, static_cast<std::size_t>(max_chars)));
}

} // namespace

DocumentTextAnalyzer::DocumentTextAnalyzer() : DocumentTextAnalyzer(Settings{}) {}

DocumentTextAnalyzer::DocumentTextAnalyzer(Settings settings) : settings_(std::move(settings))
{
    // The replacement values come from the member initialisers of Settings, so each default is
    // stated in one place. For example, max_filename_words 0 becomes 3.
    const Settings defaults;
    if (settings_.max_chars == 0) settings_.max_chars = defaults.max_chars;
    if (settings_.max_filename_words == 0) settings_.max_filename_words = defaults.max_filename_words;
    if (settings_.max_filename_length == 0) settings_.max_filename_length = defaults.max_filename_length;
    if (settings_.max_tokens < 1) settings_.max_tokens = defaults.max_tokens;
}

bool DocumentTextAnalyzer::is_supported_document(const std::filesystem::path& path)
{
    // std::filesystem treats a name such as ".pdf" as a stem without extension, so such a file is
    // not supported.
    if (!path.has_extension()) return false;
    return kSupportedDocumentExtensions.count(extension_lower(path)) != 0;
}

std::optional<std::string> DocumentTextAnalyzer::extract_creation_date(const std::filesystem::path& path)
{
    return DocumentCreationDate::extract_creation_date(path);
}

std::string DocumentTextAnalyzer::extract_text(const std::filesystem::path& path) const
{
    if (!path.has_extension()) return {};
    const std::string extension = extension_lower(path);
    if (kPlainTextExtensions.count(extension) != 0) {
        // These kinds get no parsing here, so the markup of an ".html" or ".xml" file counts
        // towards max_chars like any other text.
        return DocumentFileRoutines::collapse_whitespace(
            DocumentFileRoutines::read_file_prefix(path, static_cast<std::size_t>(settings_.max_chars)));
    }
    if (extension == ".pdf") return pdf_text(path, settings_.max_chars);
    const auto office = kOfficeEntries.find(extension);
    if (office != kOfficeEntries.end()) {
        return DocumentXmlTextExtractor::extract(path, office->second, settings_.max_chars,
                                                 settings_.cancel_requested);
    }
    // Reached for an extension in neither table; analyze turns the empty text into
    // ContentAnalysisUnavailable.
    return {};
}

std::string DocumentTextAnalyzer::bound_text(const std::string& text, std::uint64_t max_bytes)
{
    if (text.empty()) return {};
    // Drop an incomplete last character.
    std::size_t lead = text.size() - 1;
    while (lead > 0 && TextEncoding::is_utf8_continuation(text[lead])) --lead;
    const auto lead_byte = static_cast<unsigned char>(text[lead]);
    // One byte is assumed for ASCII and for a byte that is no valid lead byte, so such an ending
    // is kept as it is.
    std::size_t announced = 1;
    if (lead_byte >= 0xF0 && lead_byte <= 0xF7) {
        announced = 4;
    } else if (lead_byte >= 0xE0 && lead_byte <= 0xEF) {
        announced = 3;
    } else if (lead_byte >= 0xC0 && lead_byte <= 0xDF) {
        announced = 2;
    }
    // m is the length without an incomplete last character. A text ending in E2 82 has a lead byte
    // announcing 3 bytes with only 2 present, so m stops before E2.
    const std::size_t m = text.size() - lead < announced ? lead : text.size();
    if (m <= max_bytes) return text.substr(0, m);

    const auto limit = static_cast<std::size_t>(max_bytes);
    // The separator "\n...\n" alone takes 5 bytes, so limits up to 5 get a plain prefix instead.
    // The loop steps back to a character boundary: with limit 5 and a two-byte character at
    // offsets 4 and 5, the first 4 bytes are returned.
    if (limit <= 5) {
        for (std::size_t back = 0; back <= 4 && back <= limit; ++back) {
            if (!TextEncoding::is_utf8_continuation(text[limit - back])) return text.substr(0, limit - back);
        }
        return {};
    }

    // The head gets three quarters of what the separator leaves, (limit - 5) * 3 / 4. With limit
    // 8000 and m 10000 that is 5996 bytes; the tail starts at 8001 and has 1999, and 5996 + 5 +
    // 1999 = 8000.
    std::size_t head = 3 * limit - 15 < 4 ? 0 : (3 * limit - 15) / 4;
    while (head > 0 && TextEncoding::is_utf8_continuation(text[head])) --head;
    // Computed after head has moved back to a boundary, so bytes given up there go to the tail.
    // Moving tail forward can only shorten the result, which therefore stays within limit.
    std::size_t tail = m - limit + head + 5;
    while (tail < m && TextEncoding::is_utf8_continuation(text[tail])) ++tail;
    return text.substr(0, head) + "\n...\n" + text.substr(tail, m - tail);
}

DocumentAnalysisResult DocumentTextAnalyzer::analyze(const std::filesystem::path& path, ILLMClient& llm) const
{
    DocumentAnalysisResult result;
    const auto& cancel = settings_.cancel_requested;
    // An empty std::function throws when called, so the callback is tested before use.
    if (cancel && cancel()) throw std::runtime_error(kCancelledMessage);

    const std::string text = extract_text(path);
    if (text.empty()) throw ContentAnalysisUnavailable("No extractable text");
    const std::string bounded = bound_text(text, settings_.max_chars);

    const std::string file_name = Utils::path_to_utf8(path.filename());
    // Captures file_name and this by reference, so the builder must not be kept beyond this call.
    const DocumentSummaryService::PromptBuilder prompt_builder = [&](const std::string& excerpt, bool combine) {
        return build_prompt(excerpt, file_name, combine);
    };
    const DocumentSummaryResult summary =
        DocumentSummaryService::summarize(bounded, llm, prompt_builder, settings_.max_tokens, cancel);
    result.summary_attempts = summary.attempts;
    result.excerpt_summaries = summary.excerpt_requests;
    result.extractive_fallback = summary.extractive_fallback;
    // A cancellation that arrives during the last model request discards the finished summary.
    if (cancel && cancel()) throw std::runtime_error(kCancelledMessage);

    std::string name = sanitize_filename(summary.filename, settings_.max_filename_words, settings_.max_filename_length);
    // The name comes from the first source that leaves a usable word: the proposed file name, then
    // the summary text, then the original stem. A stem without any slug word gives
    // "document_document", since slugify itself answers "document".
    if (name.empty()) {
        name = sanitize_filename(summary.summary, settings_.max_filename_words, settings_.max_filename_length);
    }
    if (name.empty()) name = "document_" + slugify(Utils::path_to_utf8(path.stem()));

    result.summary = summary.summary;
    result.suggested_name = normalize_filename(name, path);

    if (result.extractive_fallback) {
        if (const auto logger = Logger::get_logger("core_logger")) {
            logger->warn("Using bounded extracted text as document evidence for '{}' after {} summary attempts",
                         file_name, result.summary_attempts);
        }
    }
    return result;
}

std::string DocumentTextAnalyzer::build_prompt(const std::string& excerpt, const std::string& file_name,
                                               bool combine) const
{
    std::string prompt;
    prompt += combine ? "Combine these summaries of parts of one document into a summary of at most 120 words. "
                      : "Summarize the document excerpt below in at most 120 words. ";
    // The model is merely asked to keep this limit; analyze enforces it by passing the same
    // setting to sanitize_filename.
    prompt += "Then propose a short descriptive filename (max " + std::to_string(settings_.max_filename_words) +
              " words). ";
    prompt += "Use concise descriptive words that identify the document's subject. ";
    prompt += "Use English descriptive words regardless of the document's language. ";
    prompt += "Preserve proper nouns and identifiers without translating them. ";
    prompt += "Use underscores between words, avoid generic words like 'document', 'file', or extensions. ";
    prompt += "Return JSON only in the format: {\"summary\":\"...\",\"filename\":\"...\"}.\n\n";
    prompt += "Document filename: " + file_name + "\n";
    prompt += combine ? "Part summaries:\n" : "Document excerpt:\n";
    prompt += excerpt + "\n\n";
    prompt += "JSON:";
    return prompt;
}

std::string DocumentTextAnalyzer::sanitize_filename(const std::string& raw, std::uint64_t max_words,
                                                    std::uint64_t max_length) const
{
    QString s = sanitize_utf8_text(raw).trimmed();
    // mid(9) skips the nine characters of "filename:".
    if (s.startsWith(QLatin1String("filename:"), Qt::CaseInsensitive)) s = s.mid(9).trimmed();
    if (s.isEmpty()) return {};
    // indexOf answers -1 when there is no line feed, and QString::left returns the whole string
    // for a negative count, so a one-line text passes unchanged. The same holds for the carriage
    // return below.
    s = s.left(s.indexOf(QLatin1Char('\n')));
    s = s.left(s.indexOf(QLatin1Char('\r')));
    if (s.isEmpty()) return {};
    // The size check keeps a lone quote character from being taken as both ends of a pair.
    if (s.size() > 1 && (s.front() == QLatin1Char('\'') || s.front() == QLatin1Char('"')) && s.front() == s.back()) {
        s = s.mid(1, s.size() - 2);
    }

    std::vector<std::string> words;
    for (const QString& word : UnicodeText::slug_words(s)) words.push_back(to_utf8(word));

    std::vector<std::string> selected;
    std::unordered_set<std::string> seen;
    for (const std::string& word : words) {
        if (selected.size() >= max_words) break;
        // Skipped words do not count towards max_words. With a limit of 3, the words report, of,
        // solar, panel, panel, output give solar_panel_output.
        if (word.empty() || kStopWords.count(word) != 0 || seen.count(word) != 0) continue;
        seen.insert(word);
        selected.push_back(word);
    }
    if (selected.empty()) return {};

    std::string joined;
    for (const std::string& word : selected) {
        if (!joined.empty()) joined += '_';
        joined += word;
    }
    QString name = QString::fromUtf8(joined.data(), static_cast<qsizetype>(joined.size()));
    // The length is measured in UTF-16 units, hence the way back to QString. A cut can leave an
    // underscore at the end, which the loop below removes: "solar_panel_output" cut to 12 units is
    // "solar_panel_" and becomes "solar_panel".
    if (static_cast<std::uint64_t>(name.size()) > max_length) {
        name = UnicodeText::truncated_at_cluster(name, static_cast<qsizetype>(max_length));
    }
    while (name.endsWith(QLatin1Char('_'))) name.chop(1);
    return to_utf8(name);
}

std::string DocumentTextAnalyzer::trim(const std::string& text)
{
    return DocumentFileRoutines::trim_copy(text);
}

std::string DocumentTextAnalyzer::slugify(const std::string& text)
{
    // Unlike sanitize_filename, this neither drops stop words or duplicates nor limits the length.
    const QString out = UnicodeText::slug_words(sanitize_utf8_text(text)).join(QLatin1Char('_'));
    if (out.isEmpty()) return "document";
    return to_utf8(out);
}

std::string DocumentTextAnalyzer::normalize_filename(const std::string& name, const std::filesystem::path& path)
{
    if (name.empty()) return Utils::path_to_utf8(path.filename());
    // path.extension() brings its own dot: "solar_panel" with "Scan.PDF" gives "solar_panel.PDF".
    return name + Utils::path_to_utf8(path.extension());
}
