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

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr unsigned kViramaClass = 9;

bool is_pictograph(char32_t code_point)
{
    return QChar::category(code_point) == QChar::Symbol_Other;
}

// An emoji's presentation selector or skin tone, which may stand between the
// pictograph and the joiner of a sequence.
bool is_emoji_trailer(char32_t code_point)
{
    return code_point == 0xFE0F || (code_point >= 0x1F3FB && code_point <= 0x1F3FF);
}

bool is_letter_or_mark(char32_t code_point)
{
    return QChar::isLetterOrNumber(code_point) || QChar::isMark(code_point);
}

QChar::JoiningType joining_type(char32_t code_point)
{
    return QChar::joiningType(code_point);
}

// Whether the joiner at `at` is part of how its word is spelled: after a
// virama (the half forms and conjuncts of Indic scripts and Sinhala), a
// non-joiner between two letters of a joining script (Persian and Arabic
// plurals), a joiner inside an emoji sequence. These are about the contexts
// in which internationalised domain names accept them; anywhere else (alone,
// at an end, beside a space, inside Latin text) a joiner only hides
// something.
bool is_spelling_joiner(const QList<uint>& text, qsizetype at)
{
    const char32_t joiner = text[at];
    if ((joiner != kZeroWidthJoiner && joiner != kZeroWidthNonJoiner) || at == 0 || at + 1 >= text.size()) {
        return false;
    }
    const char32_t before = text[at - 1];
    const char32_t after = text[at + 1];
    if (QChar::combiningClass(before) == kViramaClass) return is_letter_or_mark(after);
    if (joiner == kZeroWidthNonJoiner) {
        qsizetype left = at - 1;
        while (left >= 0 && joining_type(text[left]) == QChar::Joining_Transparent) --left;
        qsizetype right = at + 1;
        while (right < text.size() && joining_type(text[right]) == QChar::Joining_Transparent) ++right;
        if (left < 0 || right >= text.size()) return false;
        // Writers put it after letters that join on one side only as well
        // ("فاکتور‌ها"): any two letters of a joining script.
        const auto joins = [&text](qsizetype at) {
            const QChar::JoiningType type = joining_type(text[at]);
            return QChar::isLetter(text[at]) && type != QChar::Joining_None && type != QChar::Joining_Transparent;
        };
        return joins(left) && joins(right);
    }
    return (is_pictograph(before) || is_emoji_trailer(before)) && is_pictograph(after);
}

bool is_hidden_at(const QList<uint>& text, qsizetype at)
{
    const char32_t code_point = text[at];
    if (QChar::category(code_point) == QChar::Other_Control) return true;
    return UnicodeText::is_invisible(code_point) && !is_spelling_joiner(text, at);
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
    const QList<uint> code_points = text.toUcs4();
    for (qsizetype i = 0; i < code_points.size(); ++i) {
        if (is_hidden_at(code_points, i)) {
            return true;
        }
    }
    return false;
}

QString UnicodeText::without_invisibles(const QString& text)
{
    // Most texts hold none: they come back as they are, without a copy.
    const auto has_invisible = [&text] {
        for (const QChar ch : text) {
            if (ch.unicode() >= 0x80 && (ch.isSurrogate() || is_invisible(ch.unicode()))) {
                return true;
            }
        }
        return false;
    };
    if (!has_invisible()) {
        return text;
    }
    const QList<uint> code_points = text.toUcs4();
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < code_points.size(); ++i) {
        const char32_t code_point = code_points[i];
        if (!is_invisible(code_point) || is_spelling_joiner(code_points, i)) {
            if (QChar::requiresSurrogates(code_point)) {
                kept.append(QChar(QChar::highSurrogate(code_point)));
                kept.append(QChar(QChar::lowSurrogate(code_point)));
            } else {
                kept.append(QChar(static_cast<char16_t>(code_point)));
            }
        }
    }
    return kept;
}

QString UnicodeText::visible_form(const QString& text)
{
    if (!holds_hidden_characters(text)) {
        return text;
    }
    const QList<uint> code_points = text.toUcs4();
    QString shown;
    shown.reserve(text.size() + 16);
    for (qsizetype i = 0; i < code_points.size(); ++i) {
        const char32_t code_point = code_points[i];
        if (is_hidden_at(code_points, i)) {
            const bool wide = code_point > 0xFFFF;
            shown += (wide ? QStringLiteral("\\U") : QStringLiteral("\\u")) +
                     QStringLiteral("%1").arg(static_cast<uint>(code_point), wide ? 8 : 4, 16, QLatin1Char('0')).toUpper();
        } else {
            shown.append(QString::fromUcs4(&code_point, 1));
        }
    }
    return shown;
}

namespace {

bool holds_right_to_left(QStringView text)
{
    for (const char32_t code_point : text.toUcs4()) {
        const QChar::Direction direction = QChar::direction(code_point);
        if (direction == QChar::DirR || direction == QChar::DirAL) return true;
    }
    return false;
}

// Marks, not isolates: a strong left-to-right character after each
// separator ends the right-to-left run there in every bidi implementation,
// the painter's and the tooltip's included.
constexpr char16_t kLeftToRightMark = 0x200E;

void append_in_reading_order(QString& shown, QStringView text, bool arrows)
{
    shown += QChar(kLeftToRightMark);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        shown += unit;
        const bool separator = unit == QLatin1Char('/') || unit == QLatin1Char('\\');
        const bool arrow = arrows && unit == QLatin1Char('>') && i > 0 && text[i - 1] == QLatin1Char('-');
        if (separator || arrow) shown += QChar(kLeftToRightMark);
    }
}

} // namespace

QString UnicodeText::path_in_reading_order(const QString& path)
{
    if (!holds_right_to_left(path)) return path;
    QString shown;
    shown.reserve(path.size() + 16);
    append_in_reading_order(shown, path, false);
    return shown;
}

QString UnicodeText::lines_in_reading_order(const QString& text)
{
    if (!holds_right_to_left(text)) return text;
    QString shown;
    shown.reserve(text.size() + 16);
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) end = text.size();
        const QStringView line = QStringView(text).mid(start, end - start);
        if (holds_right_to_left(line)) {
            append_in_reading_order(shown, line, true);
        } else {
            shown += line;
        }
        if (end < text.size()) shown += QLatin1Char('\n');
        start = end + 1;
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
