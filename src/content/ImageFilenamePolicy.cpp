/*
 * Reduces free text to a few slug words and attaches the image's extension. sanitize_filename
 * takes the first line, drops filler and repeated words, and applies the word limit before the
 * character limit. It may return an empty string, which lets a caller try another text, whereas
 * slugify always yields something. normalize_filename comes last and treats its stem as finished.
 */
#include "content/ImageFilenamePolicy.hpp"

#include "config/UnicodeText.hpp"
#include "config/Utils.hpp"

#include <QSet>
#include <QString>
#include <QStringList>

#include <cstring>

namespace {

// The entries are lower case to match the slug words they are compared with, and include words
// such as "image" and "png" that say nothing about the content.
const QSet<QString>& stopwords()
{
    static const QSet<QString> words{
        "a",        "an",       "and",         "are",     "as",      "at",       "based",   "be",
        "by",       "category", "describes",   "description", "depicts", "details", "document", "file",
        "filename", "for",      "from",        "gif",     "has",     "image",    "in",      "is",
        "it",       "jpeg",     "jpg",         "of",      "on",      "only",     "photo",   "picture",
        "png",      "shows",    "the",         "this",    "to",      "txt",      "unknown", "webp",
        "with",
    };
    return words;
}

// The text up to its first NUL, decoded as UTF-8 with undecodable bytes
// dropped, in composed form so a combining accent joins its letter.
QString sanitize_utf8_text(const std::string& text)
{
    const std::size_t length = ::strnlen(text.data(), text.size());
    QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(length));
    decoded.remove(QChar(0xFFFD));
    return decoded.normalized(QString::NormalizationForm_C);
}

} // namespace

std::string ImageFilenamePolicy::sanitize_filename(const std::string& text, std::size_t max_words,
                                                   std::size_t max_chars)
{
    // The word limit below is tested after a word is added, so a limit of 0 would otherwise let
    // one word through.
    if (max_words == 0 || max_chars == 0) {
        return {};
    }
    QString cleaned = sanitize_utf8_text(text).trimmed();
    if (cleaned.startsWith(QStringLiteral("filename:"), Qt::CaseInsensitive)) {
        // Skips the nine characters of "filename:". Trimming again before the line cut keeps an
        // answer whose stem follows on the next line.
        cleaned = cleaned.mid(9).trimmed();
    }
    if (const auto lf = cleaned.indexOf(QChar('\n')); lf >= 0) cleaned.truncate(lf);
    if (const auto cr = cleaned.indexOf(QChar('\r')); cr >= 0) cleaned.truncate(cr);

    QStringList kept;
    // With a limit of 3, "the red car and the red barn" gives "red_car_barn"; skipped words do not
    // use up the limit.
    for (const QString& word : UnicodeText::slug_words(cleaned)) {
        if (!stopwords().contains(word) && !kept.contains(word)) {
            kept.push_back(word);
            if (kept.size() >= static_cast<qsizetype>(max_words)) break;
        }
    }
    QString joined = kept.join(QChar('_'));
    if (static_cast<std::size_t>(joined.size()) > max_chars) {
        joined = UnicodeText::truncated_at_cluster(joined, static_cast<qsizetype>(max_chars));
    }
    // A cut can fall just behind a separator: "red_car" cut to 4 units is "red_", which becomes
    // "red".
    while (joined.endsWith(QChar('_'))) {
        joined.chop(1);
    }
    return joined.toStdString();
}

std::string ImageFilenamePolicy::slugify(const std::string& text)
{
    // A run of separators becomes one "_", never leading or trailing.
    const QString out = UnicodeText::slug_words(sanitize_utf8_text(text)).join(QChar('_'));
    if (out.isEmpty()) {
        return "item";
    }
    return out.toStdString();
}

std::string ImageFilenamePolicy::normalize_filename(const std::string& stem, const std::filesystem::path& image_path)
{
    if (stem.empty()) {
        return Utils::path_to_utf8(image_path.filename());
    }
    // The extension includes its dot and keeps its case: "red_car" for photo.JPG gives
    // "red_car.JPG". An image without an extension gets the bare stem.
    return stem + Utils::path_to_utf8(image_path.extension());
}
