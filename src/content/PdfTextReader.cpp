#include "content/PdfTextReader.hpp"

#include "config/RegularFile.hpp"
#include "config/Utils.hpp"

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-page.h>

#include <QString>

#include <memory>
#include <mutex>

namespace {

// Process-wide state of the PDF library: its diagnostics are silenced once,
// and the mutex keeps extractions from running on two threads at once.
class PdfLibraryGuard {
public:
    PdfLibraryGuard() { poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr); }

    std::mutex& mutex() { return mutex_; }

private:
    std::mutex mutex_;
};

PdfLibraryGuard& library_guard()
{
    static PdfLibraryGuard guard;
    return guard;
}

std::string to_utf8(const poppler::ustring& text)
{
    if (text.empty()) return {};
    const QString decoded =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(text.data()), static_cast<qsizetype>(text.size()));
    const QByteArray bytes = decoded.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

std::string PdfTextReader::read_text(const std::filesystem::path& path, std::size_t max_bytes)
{
    PdfLibraryGuard& guard = library_guard();
    const std::lock_guard<std::mutex> lock(guard.mutex());

    std::string collected;
    if (max_bytes == 0) return collected;
    const RegularFile file = RegularFile::open(path);
    if (!file) return collected;
    const std::unique_ptr<poppler::document> document(poppler::document::load_from_file(file.descriptor_path()));
    if (!document || document->is_locked()) return collected;

    const int page_count = document->pages();
    for (int index = 0; index < page_count && collected.size() < max_bytes; ++index) {
        const std::unique_ptr<poppler::page> page(document->create_page(index));
        if (!page) continue;
        poppler::ustring text = page->text(poppler::rectf(), poppler::page::raw_order_layout);
        // The library closes every page's text with a form feed of its own;
        // it is no text of the document (an empty page must stay empty).
        if (!text.empty() && text.back() == 0x0C) text.pop_back();
        collected += to_utf8(text);
        if (collected.size() >= max_bytes) {
            collected.resize(max_bytes);
            break;
        }
    }
    return collected;
}
