/*
 * Finds the creation date recorded inside a PDF or ".docx" and gives it as YYYY-MM-DD. The entry
 * point turns away what is not a regular file, picks a reader by the extension and turns an
 * exception into "no date". Each reader tries one source, goes on to a second when the first
 * yields nothing, and ends in the same normalising step. libzip and the outside tools are handed
 * the descriptor path of a file that is already open, so that file object has to stay in scope
 * while they work.
 */
#include "content/DocumentCreationDate.hpp"

#include "config/RegularFile.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "content/ContentToolProcess.hpp"
#include "content/DocumentFileRoutines.hpp"

#include <zip.h>

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <regex>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kZipReadBlock = 4096;

// The searches below are written out rather than left to std::regex, whose
// backtracking recurses once per character of an unbounded run and would
// overflow the stack on a crafted file of a few hundred kilobytes.

// The text between the parentheses of the first "/CreationDate (...)"
// (blanks allowed before "(").
std::optional<std::string> pdf_creation_date_value(std::string_view text)
{
    static constexpr std::string_view kKey = "/CreationDate";
    for (std::size_t at = text.find(kKey); at != std::string_view::npos; at = text.find(kKey, at + 1)) {
        std::size_t open = at + kKey.size();
        while (open < text.size() && TextEncoding::is_ascii_space(text[open])) {
            ++open;
        }
        // A key with no "(" after its blanks, as in "/CreationDate 12 0 R", holds no literal text
        // here, so the search moves on to the next key.
        if (open >= text.size() || text[open] != '(') {
            continue;
        }
        const std::size_t close = text.find(')', open + 1);
        if (close == std::string_view::npos) {
            return std::nullopt; // no later key can close either
        }
        // For "/CreationDate (D:20240131093000)" this gives "D:20240131093000"; normalize_date
        // later takes the day out of it.
        return std::string(text.substr(open + 1, close - open - 1));
    }
    return std::nullopt;
}

// The non-empty text of the first "<name ...>text</name>".
std::optional<std::string> element_text(std::string_view xml, std::string_view name)
{
    // The opener has no ">" so that a tag with attributes matches too. It therefore also matches
    // longer names: a search for "cp:created" stops at "<cp:createdBy>", which the comparison with
    // the closer below then rejects.
    const std::string opener = "<" + std::string(name);
    const std::string closer = "</" + std::string(name) + ">";
    for (std::size_t at = xml.find(opener); at != std::string_view::npos; at = xml.find(opener, at + 1)) {
        const std::size_t tag_end = xml.find('>', at + opener.size());
        if (tag_end == std::string_view::npos) {
            return std::nullopt;
        }
        const std::size_t text_end = xml.find('<', tag_end + 1);
        if (text_end == std::string_view::npos) {
            return std::nullopt;
        }
        // Passes over an empty element and one whose text is followed by another tag than its own
        // closer, such as a child element. The search then resumes one byte further on, at the
        // next opener.
        if (text_end == tag_end + 1 || xml.substr(text_end, closer.size()) != closer) {
            continue;
        }
        return std::string(xml.substr(tag_end + 1, text_end - tag_end - 1));
    }
    return std::nullopt;
}

// std::unique_ptr does not call its deleter on null, so a failed open needs no cleanup of its own.
struct ZipArchiveCloser {
    void operator()(zip_t* archive) const { zip_close(archive); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

std::string read_core_properties_with_libzip(const fs::path& path)
{
    const RegularFile file = RegularFile::open(path);
    if (!file) {
        return {};
    }
    int error = 0;
    const std::unique_ptr<zip_t, ZipArchiveCloser> archive(zip_open(file.descriptor_path().c_str(), ZIP_RDONLY, &error));
    if (!archive) {
        return {};
    }
    // Declared after the archive and so closed before it: an entry must not be used or closed once
    // its archive is gone.
    const std::unique_ptr<zip_file_t, ZipFileCloser> entry(zip_fopen(archive.get(), "docProps/core.xml", 0));
    if (!entry) {
        return {};
    }
    std::string text;
    std::array<char, kZipReadBlock> block{};
    // The size is tested before each read, so the last block can overshoot the ceiling. With full
    // blocks of 4096, 48 reads give 196608 bytes, the 49th gives 200704, and the resize below cuts
    // that to 200000.
    while (text.size() < DocumentCreationDate::kCorePropertiesBytes) {
        const zip_int64_t read = zip_fread(entry.get(), block.data(), block.size());
        // Zero is the end of the entry, a negative value a read error; both keep the text gathered
        // so far.
        if (read <= 0) {
            break;
        }
        text.append(block.data(), static_cast<std::size_t>(read));
    }
    if (text.size() > DocumentCreationDate::kCorePropertiesBytes) {
        text.resize(DocumentCreationDate::kCorePropertiesBytes);
    }
    return text;
}

std::optional<std::string> pdf_creation_date(const fs::path& path)
{
    const RegularFile file = RegularFile::open(path);
    if (!file) {
        return std::nullopt;
    }
    if (const auto program = ContentToolProcess::find_executable(QStringLiteral("pdfinfo"))) {
        if (const auto output = ContentToolProcess::run(*program, {QString::fromStdString(file.descriptor_path())},
                                                        DocumentCreationDate::kPdfinfoTimeoutMs)) {
            std::istringstream lines(*output);
            std::string line;
            while (std::getline(lines, line)) {
                // Both spellings of the label are accepted. A line whose date has none of the
                // forms normalize_date knows does not end the search: later lines follow, then the
                // raw bytes of the file.
                if (line.starts_with("CreationDate") || line.starts_with("Creation Date")) {
                    if (auto date = DocumentCreationDate::normalize_date(line)) {
                        return date;
                    }
                }
            }
        }
    }
    // Reached when pdfinfo is missing, fails or gives no usable date. Only the first 200000 bytes
    // are searched, so a key further into the file is not found.
    const std::string prefix = DocumentFileRoutines::read_file_prefix(path, DocumentCreationDate::kPdfSearchBytes);
    if (prefix.empty()) {
        return std::nullopt;
    }
    const auto value = pdf_creation_date_value(prefix);
    if (!value) {
        return std::nullopt;
    }
    return DocumentCreationDate::normalize_date(*value);
}

std::optional<std::string> docx_creation_date(const fs::path& path)
{
    std::string core = read_core_properties_with_libzip(path);
    // Empty stands for an archive libzip cannot open, a missing entry and an entry without content
    // alike; each leads to unzip. Its "-p" writes the entry to standard output, which run() cuts
    // at its default of 200000 bytes, the same ceiling as above.
    if (core.empty()) {
        const RegularFile file = RegularFile::open(path);
        const auto program = ContentToolProcess::find_executable(QStringLiteral("unzip"));
        if (file && program) {
            const QStringList arguments{QStringLiteral("-p"), QString::fromStdString(file.descriptor_path()),
                                        QStringLiteral("docProps/core.xml")};
            if (auto output = ContentToolProcess::run(*program, arguments, DocumentCreationDate::kUnzipTimeoutMs)) {
                core = std::move(*output);
            }
        }
    }
    if (core.empty()) {
        return std::nullopt;
    }
    // The second name is tried only when the first has no text at all. A first element with text
    // but no recognisable date gives no date.
    auto value = element_text(core, "dcterms:created");
    if (!value) {
        value = element_text(core, "cp:created");
    }
    if (!value) {
        return std::nullopt;
    }
    return DocumentCreationDate::normalize_date(*value);
}

} // namespace

std::optional<std::string> DocumentCreationDate::normalize_date(const std::string& text)
{
    // ASCII digits only, so the date always has the form labels and names accept.
    static const std::array<std::regex, 3> forms{
        std::regex(R"(([0-9]{4})-([0-9]{2})-([0-9]{2}))", std::regex::ECMAScript),
        std::regex(R"(D:([0-9]{4})([0-9]{2})([0-9]{2}))", std::regex::ECMAScript),
        std::regex(R"(\b([0-9]{4})([0-9]{2})([0-9]{2})\b)", std::regex::ECMAScript),
    };
    // The order of the forms decides, not the position in the text: a dashed date wins over a
    // compact one that stands before it. "D:20240131093000" needs the second form, since the third
    // wants a word boundary right after the eighth digit.
    for (const std::regex& form : forms) {
        std::smatch match;
        if (std::regex_search(text, match, form)) {
            return match[1].str() + "-" + match[2].str() + "-" + match[3].str();
        }
    }
    return std::nullopt;
}

std::optional<std::string> DocumentCreationDate::extract_creation_date(const fs::path& path)
{
    // A file named just ".pdf" has no extension for std::filesystem and ends here.
    if (!path.has_extension()) {
        return std::nullopt;
    }
    // Only regular files are read (opening a named pipe would wait for a
    // writer that never comes), and never through a symbolic link.
    if (!RegularFile::is_regular(path)) {
        return std::nullopt;
    }
    // Lower case, so that "Report.PDF" is read like "report.pdf".
    const std::string extension = TextEncoding::to_lower_ascii(Utils::path_to_utf8(path.extension()));
    try {
        if (extension == ".pdf") {
            return pdf_creation_date(path);
        }
        if (extension == ".docx") {
            return docx_creation_date(path);
        }
    } catch (const std::exception&) {
        // A regular expression that gives up on a pathological text, or a
        // failed allocation: no date, as for any other unreadable document.
    }
    return std::nullopt;
}
