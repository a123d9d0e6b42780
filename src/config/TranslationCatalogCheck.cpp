/*
 * Reads a Qt translation catalogue (.ts) into a flat list of messages and judges such lists. One
 * judgement holds each translation against its source for what must survive translating:
 * placeholders, mnemonics, line feeds, tags, outer spaces and the ellipsis. The other holds the
 * source texts of two catalogues against each other. Both return their findings as problems, an
 * empty list meaning none, while reading reports failure through its return value and the error
 * text.
 */
#include "config/TranslationCatalogCheck.hpp"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <set>
#include <utility>

namespace {

// Sorted but with repeats kept: "%1 of %2" agrees with "%2: %1", since a translation may reorder
// its parts, but "%1 %1" does not agree with "%1". Two digits are taken where they stand, so "%10"
// is 10. The count marker "%n" is not looked at.
std::vector<int> placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%([1-9][0-9]?)"));
    std::vector<int> numbers;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        numbers.push_back(it.next().captured(1).toInt());
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// "&&" is a literal ampersand and "&amp;", "&#38;" are entities of rich
// text; every other "&" marks a mnemonic ("文件(&F)" has one).
int mnemonic_count(const QString& text)
{
    static const QRegularExpression entity(QStringLiteral("^&(?:[A-Za-z][A-Za-z0-9]*|#[0-9]+|#x[0-9A-Fa-f]+);"));
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        // Both characters of a pair are stepped over together, so "&&&File" holds one literal
        // ampersand and one mnemonic.
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        // The view starts at this ampersand, which ties the anchored pattern to it and not to a
        // later entity. "&File" has no closing semicolon and is counted.
        if (entity.match(QStringView(text).mid(i)).hasMatch()) continue;
        ++count;
    }
    return count;
}

// A closing tag keeps its slash, so "<b>x</b>" gives "/b" and "b", and a lost end tag shows as a
// difference. Attributes are ignored, and sorting lets the tags come in another order.
std::vector<QString> tags(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("<\\s*(/?)\\s*([A-Za-z][A-Za-z0-9]*)[^<>]*>"));
    std::vector<QString> names;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        const QString name = match.captured(2).toLower();
        if (name == QLatin1String("br")) continue; // counted on their own
        names.push_back(match.captured(1) + name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

int breaks(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("<\\s*br\\s*/?\\s*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    return static_cast<int>(text.count(pattern));
}

// The single character and the three dots count as different endings, so a translation has to keep
// the form its source uses.
QString ellipsis_at_end(const QString& text)
{
    if (text.endsWith(QChar(0x2026))) return QString(QChar(0x2026));
    if (text.endsWith(QStringLiteral("..."))) return QStringLiteral("...");
    return {};
}

} // namespace

// Messages are appended to what the list already holds, and those read before an XML error stay in
// it when false is returned. A message is stored at its translation element, so its source has to
// come before that, and one without a translation element is not stored.
bool TranslationCatalogCheck::read(const QString& path, std::vector<Message>& messages, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open %1").arg(path);
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message{context, {}, {}, false};
            } else if (name == QLatin1String("source")) {
                // A child element inside the source raises a reader error here, which ends the
                // loop and makes the read fail.
                message.source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                message.unfinished = type == QLatin1String("unfinished");
                // Entries whose source has left the program are still read through to their end
                // tag, but not stored.
                const bool gone = type == QLatin1String("obsolete") || type == QLatin1String("vanished");
                message.forms.clear();
                message.translation.clear();
                // Text can arrive in several pieces, so it is added up until the end tag. A broken
                // file ends this loop too, because atEnd() is also true after an error.
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (xml.isEndElement() && xml.name() == QLatin1String("translation")) break;
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                        message.forms.push_back(xml.readElementText(QXmlStreamReader::IncludeChildElements));
                    } else if (xml.isCharacters()) {
                        message.translation += xml.text();
                    }
                }
                // With plural forms, the text gathered so far is only what stood between them,
                // such as indentation. It is replaced by the forms joined together, so the
                // translation is empty only if every form is.
                if (!message.forms.empty()) {
                    message.translation.clear();
                    for (const QString& form : message.forms) message.translation += form;
                }
                if (!gone) messages.push_back(message);
            }
        }
    }
    // The loops end in the same way for a complete file and a malformed one; only this tells them
    // apart.
    if (xml.hasError()) {
        error = QStringLiteral("%1: line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

// All checks run, so one translation can give several reasons. The counts must match both ways,
// but the spaces and the ellipsis are asked for only where the source has them: a translation that
// adds one is not reported.
std::vector<QString> TranslationCatalogCheck::check_translation(const QString& source, const QString& translation)
{
    std::vector<QString> reasons;
    if (placeholders(source) != placeholders(translation)) {
        reasons.push_back(QStringLiteral("the placeholders %1 to %99 differ from the source"));
    }
    if (mnemonic_count(source) != mnemonic_count(translation)) {
        reasons.push_back(QStringLiteral("the number of mnemonic '&' differs from the source"));
    }
    if (source.count(QLatin1Char('\n')) != translation.count(QLatin1Char('\n'))) {
        reasons.push_back(QStringLiteral("the number of line feeds differs from the source"));
    }
    if (breaks(source) != breaks(translation)) {
        reasons.push_back(QStringLiteral("the number of <br> differs from the source"));
    }
    if (tags(source) != tags(translation)) {
        reasons.push_back(QStringLiteral("the HTML tags differ from the source"));
    }
    if (source.startsWith(QLatin1Char(' ')) && !translation.startsWith(QLatin1Char(' '))) {
        reasons.push_back(QStringLiteral("the leading space is lost"));
    }
    if (source.endsWith(QLatin1Char(' ')) && !translation.endsWith(QLatin1Char(' '))) {
        reasons.push_back(QStringLiteral("the trailing space is lost"));
    }
    const QString ellipsis = ellipsis_at_end(source);
    if (!ellipsis.isEmpty() && ellipsis_at_end(translation) != ellipsis) {
        reasons.push_back(QStringLiteral("the ellipsis \"%1\" at the end is lost").arg(ellipsis));
    }
    return reasons;
}

// With complete set, an unfinished or empty translation gives one problem and is not compared
// further. Without it such a message is passed over in silence, so a catalogue still being worked
// on can be checked. Finished translations are compared in both cases.
std::vector<TranslationCatalogCheck::Problem> TranslationCatalogCheck::check_messages(
    const std::vector<Message>& messages, bool complete)
{
    std::vector<Problem> problems;
    for (const Message& message : messages) {
        if (!message.forms.empty()) {
            // A text with a count: every plural form is a translation of
            // its own, none may be left empty.
            const bool any_empty =
                std::any_of(message.forms.begin(), message.forms.end(), [](const QString& f) { return f.isEmpty(); });
            if (message.unfinished || any_empty) {
                if (complete) {
                    problems.push_back({message.context, message.source,
                                        any_empty ? QStringLiteral("a plural form is empty")
                                                  : QStringLiteral("the translation is unfinished")});
                }
                continue;
            }
            // Each form is held against the same source, so a fault shared by three forms is
            // reported three times.
            for (const QString& form : message.forms) {
                for (const QString& reason : check_translation(message.source, form)) {
                    problems.push_back({message.context, message.source, reason});
                }
            }
            continue;
        }
        if (message.unfinished || message.translation.isEmpty()) {
            if (complete) {
                problems.push_back({message.context, message.source,
                                    message.translation.isEmpty() ? QStringLiteral("the translation is empty")
                                                                  : QStringLiteral("the translation is unfinished")});
            }
            continue;
        }
        for (const QString& reason : check_translation(message.source, message.translation)) {
            problems.push_back({message.context, message.source, reason});
        }
    }
    return problems;
}

// A text is known by its context and source together, so the same words in two contexts are two
// entries, while repeats within one context count once. Translations play no part. A source
// changed from "Open" to "Open file" gives two problems: the new text is missing from the
// committed list, and the old one no longer exists.
std::vector<TranslationCatalogCheck::Problem> TranslationCatalogCheck::compare_sources(
    const std::vector<Message>& committed, const std::vector<Message>& updated)
{
    using Key = std::pair<QString, QString>;
    std::set<Key> before;
    std::set<Key> after;
    for (const Message& m : committed) before.insert({m.context, m.source});
    for (const Message& m : updated) after.insert({m.context, m.source});
    std::vector<Problem> problems;
    for (const Key& key : after) {
        if (!before.count(key)) problems.push_back({key.first, key.second, QStringLiteral("a source text is missing")});
    }
    for (const Key& key : before) {
        if (!after.count(key)) {
            problems.push_back({key.first, key.second, QStringLiteral("the source text no longer exists")});
        }
    }
    return problems;
}
