#include "config/UnicodeText.hpp"

#include <QList>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

QStringDecoder make_decoder()
{
    return QStringDecoder(QStringConverter::Utf8,
                          QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
}

bool starts_word(const QString& text, qsizetype at)
{
    const QChar unit = text.at(at);
    const char16_t code = unit.unicode();
    if (code < 0x80) {
        return (code >= '0' && code <= '9') || (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
    }
    char32_t code_point = code;
    if (unit.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
        code_point = QChar::surrogateToUcs4(unit, text.at(at + 1));
    }
    return QChar::isLetterOrNumber(code_point);
}

} // namespace

QString UnicodeText::decode_lossy(std::string_view utf8)
{
    auto decoder = make_decoder();
    return decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::optional<QString> UnicodeText::decode_strict(std::string_view utf8)
{
    auto decoder = make_decoder();
    QString text = decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

std::string UnicodeText::to_utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string UnicodeText::make_valid_utf8(std::string_view bytes)
{
    if (decode_strict(bytes)) {
        return std::string(bytes);
    }
    return to_utf8(decode_lossy(bytes));
}

bool UnicodeText::is_invisible(char32_t code_point)
{
    if (QChar::category(code_point) == QChar::Other_Format) {
        return true;
    }
    switch (code_point) {
    case 0x034F:  // combining grapheme joiner
    case 0x115F:  // Hangul choseong filler
    case 0x1160:  // Hangul jungseong filler
    case 0x17B4:  // Khmer vowel inherent AQ
    case 0x17B5:  // Khmer vowel inherent AA
    case 0x180B:  // Mongolian free variation selectors
    case 0x180C:
    case 0x180D:
    case 0x180F:
    case 0x2800:  // braille pattern blank
    case 0x3164:  // Hangul filler
    case 0xFFA0:  // halfwidth Hangul filler
        return true;
    default:
        return false;
    }
}

bool UnicodeText::holds_hidden_characters(const QString& text)
{
    for (const char32_t code_point : text.toUcs4()) {
        if (is_invisible(code_point) || QChar::category(code_point) == QChar::Other_Control) {
            return true;
        }
    }
    return false;
}

QString UnicodeText::without_invisibles(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const char32_t code_point : text.toUcs4()) {
        if (!is_invisible(code_point)) {
            kept.append(QString::fromUcs4(&code_point, 1));
        }
    }
    return kept;
}

QString UnicodeText::visible_form(const QString& text)
{
    if (!holds_hidden_characters(text)) {
        return text;
    }
    QString shown;
    shown.reserve(text.size() + 16);
    for (const char32_t code_point : text.toUcs4()) {
        if (is_invisible(code_point) || QChar::category(code_point) == QChar::Other_Control) {
            const bool wide = code_point > 0xFFFF;
            shown += (wide ? QStringLiteral("\\U") : QStringLiteral("\\u")) +
                     QStringLiteral("%1").arg(static_cast<uint>(code_point), wide ? 8 : 4, 16, QLatin1Char('0')).toUpper();
        } else {
            shown.append(QString::fromUcs4(&code_point, 1));
        }
    }
    return shown;
}

QStringList UnicodeText::slug_words(const QString& text)
{
    QStringList words;
    QString current;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end > start; start = end, end = clusters.toNextBoundary()) {
        if (starts_word(text, start)) {
            // Simple case mapping, code point by code point: a full mapping
            // would give a Turkish capital I a combining dot of its own.
            for (const char32_t code_point : text.mid(start, end - start).toUcs4()) {
                const char32_t lower = QChar::toLower(code_point);
                current += QString::fromUcs4(&lower, 1);
            }
        } else if (!current.isEmpty()) {
            words.push_back(current);
            current.clear();
        }
    }
    if (!current.isEmpty()) {
        words.push_back(current);
    }
    return words;
}

QString UnicodeText::truncated_at_cluster(const QString& text, qsizetype max_units)
{
    if (text.size() <= max_units) {
        return text;
    }
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    clusters.setPosition(std::max<qsizetype>(max_units, 0));
    if (!clusters.isAtBoundary()) {
        clusters.toPreviousBoundary();
    }
    return text.left(std::max<qsizetype>(clusters.position(), 0));
}
