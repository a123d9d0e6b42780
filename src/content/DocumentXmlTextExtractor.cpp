/*
 * Streams XML parts out of a ZIP archive and collects their text up to a byte limit. extract opens
 * the archive and tries the entry names in order, while read_entry pulls each entry through
 * XmlDevice into a QXmlStreamReader and tracks the element depth to know which characters are
 * text. The parser cannot tell why its input stopped, so the device records the cause in flags
 * that read_entry checks once the loop is over. Missing entries and entries without text lead on
 * to the next name, whereas an exception ends the whole extraction.
 */
#include "content/DocumentXmlTextExtractor.hpp"

#include "config/RegularFile.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "content/ContentAnalysisUnavailable.hpp"

#include <QIODevice>
#include <QString>
#include <QXmlStreamReader>

#include <zip.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

constexpr const char* kCancelledMessage = "Document analysis cancelled.";
const QString kOpenDocumentOfficeNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");

// A read-only sequential device over one open ZIP entry, handing the parser
// at most the scan limit and noting why it stopped.
class XmlDevice : public QIODevice {
public:
    // The entry is borrowed: the device does not close it, so the caller must keep it open while
    // the parser reads.
    XmlDevice(zip_file_t* entry, std::function<bool()> stop) : entry_(entry), stop_(std::move(stop)) {}

    bool isSequential() const override { return true; }

    std::int64_t bytes_consumed() const { return consumed_; }
    bool cancelled() const { return cancelled_; }
    bool limit_reached() const { return limit_reached_; }
    bool read_failed() const { return read_failed_; }

protected:
    qint64 readData(char* data, qint64 max_size) override
    {
        // Cancellation, the scan limit and a read error all return -1, which looks the same to the
        // parser; each sets its own flag first.
        if (stop_ && stop_()) {
            cancelled_ = true;
            return -1;
        }
        // consumed_ counts unpacked bytes, so a small archive that expands enormously is still
        // stopped at 64 MiB.
        if (consumed_ >= DocumentXmlTextExtractor::kScanLimitBytes) {
            limit_reached_ = true;
            return -1;
        }
        // Shortens the last read to what the limit leaves: after 67,100,000 of 67,108,864 bytes, a
        // request for 16,384 gets at most 8,864.
        const qint64 wanted = std::min<qint64>(max_size, DocumentXmlTextExtractor::kScanLimitBytes - consumed_);
        const zip_int64_t got = zip_fread(entry_, data, static_cast<zip_uint64_t>(std::max<qint64>(0, wanted)));
        if (got < 0) {
            read_failed_ = true;
            return -1;
        }
        consumed_ += got;
        return got;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    zip_file_t* entry_;
    std::function<bool()> stop_;
    std::int64_t consumed_ = 0;
    bool cancelled_ = false;
    bool limit_reached_ = false;
    bool read_failed_ = false;
};

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_close(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

std::string read_entry(zip_file_t* entry, std::uint64_t max_bytes, const std::function<bool()>& cancel)
{
    XmlDevice device(entry, cancel);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&device);
    reader.setEntityExpansionLimit(DocumentXmlTextExtractor::kEntityExpansionLimit);

    // The root element has depth 1, so 0 in body_depth and text_depth can mean "not inside such an
    // element".
    int depth = 0;
    int body_depth = 0;
    int text_depth = 0;
    bool open_document = false;
    std::string collected;

    while (!reader.atEnd()) {
        // Polled per token as well as in the device, because one read can supply the parser with
        // many tokens.
        if (cancel && cancel()) throw std::runtime_error(kCancelledMessage);
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const int before = depth;
            depth = before + 1;
            if (before >= DocumentXmlTextExtractor::kDepthLimit) {
                throw ContentAnalysisUnavailable("Document XML nesting is too deep.");
            }
            const QStringView name = reader.name();
            // The root's namespace decides the rules for the whole entry: OpenDocument text counts
            // only in p and h elements inside the body, other formats use t and v elements.
            if (before == 0) open_document = reader.namespaceUri() == kOpenDocumentOfficeNamespace;
            if (open_document && name == QLatin1String("body")) body_depth = before + 1;
            // Only the outermost text element is remembered. If a nested paragraph replaced it,
            // the end of the inner one would clear text_depth and the rest of the outer paragraph
            // would be lost.
            if (text_depth == 0) {
                if (open_document) {
                    if (body_depth != 0 && (name == QLatin1String("p") || name == QLatin1String("h"))) {
                        text_depth = before + 1;
                    }
                } else if (name == QLatin1String("t") || name == QLatin1String("v")) {
                    // name() is the local name without prefix, so w:t, a:t and plain t all match.
                    text_depth = before + 1;
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // Compared before depth is lowered, since an end tag closes the element at the current
            // depth.
            if (body_depth == depth) body_depth = 0;
            if (text_depth == depth) text_depth = 0;
            --depth;
        } else if (token == QXmlStreamReader::Characters) {
            if (text_depth == 0 || reader.isWhitespace()) continue;
            const QByteArray piece_bytes = reader.text().toString().simplified().toUtf8();
            if (piece_bytes.isEmpty()) continue;
            if (!collected.empty() && collected.size() < max_bytes) collected.push_back(' ');
            const std::size_t room = max_bytes > collected.size() ? max_bytes - collected.size() : 0;
            std::size_t take = static_cast<std::size_t>(piece_bytes.size());
            const bool cut = take > room;
            // With max_bytes 10 and "report" collected, the space leaves room for 3 bytes. "café"
            // adds "caf", while "zoé" adds only "zo", because its byte 3 lies inside the last
            // letter.
            if (cut) {
                take = room;
                while (take > 0 && TextEncoding::is_utf8_continuation(piece_bytes[static_cast<qsizetype>(take)])) --take;
            }
            collected.append(piece_bytes.constData(), take);
            // cut is tested too because stepping back can leave the text below max_bytes, and a
            // later piece must not be appended after the gap. Returning here leaves the rest of
            // the entry unparsed, so errors further on do not surface.
            if (cut || collected.size() >= max_bytes) return collected;
        }
    }

    // The device flags come before reader.hasError(), because input stopped by the device also
    // looks like a premature end of the XML and would be reported as invalid.
    if (device.cancelled()) throw std::runtime_error(kCancelledMessage);
    if (device.limit_reached()) {
        throw std::runtime_error("Document XML exceeds the bounded scan limit before enough text can be extracted.");
    }
    if (device.read_failed()) throw std::runtime_error("Could not read document XML.");
    // An entry of zero bytes counts as having no text, not as malformed XML, so extract goes on to
    // the next name.
    if (device.bytes_consumed() == 0) return {};
    if (reader.hasError()) {
        throw ContentAnalysisUnavailable("Invalid document XML: " + reader.errorString().toStdString());
    }
    return collected;
}

} // namespace

std::string DocumentXmlTextExtractor::extract(const std::filesystem::path& path,
                                              const std::vector<const char*>& entry_names, std::uint64_t max_bytes,
                                              const std::function<bool()>& cancel)
{
    if (max_bytes == 0) return {};
    const RegularFile file = RegularFile::open(path);
    if (!file) return {};
    // file is declared before archive and archive before entry, so they are released in reverse:
    // entry, archive, file.
    const std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(file.descriptor_path().c_str(), ZIP_RDONLY, nullptr));
    if (!archive) return {};

    for (const char* name : entry_names) {
        if (name == nullptr) continue;
        const std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen(archive.get(), name, 0));
        // An absent part is normal, such as a workbook without shared strings.
        if (!entry) continue;
        std::string text = read_entry(entry.get(), max_bytes, cancel);
        if (!text.empty()) return text;
    }
    return {};
}
