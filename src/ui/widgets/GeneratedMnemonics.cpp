#include "ui/widgets/GeneratedMnemonics.hpp"

#include "ui/widgets/MenuMnemonicController.hpp"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <set>

namespace GeneratedMnemonics {
namespace {

// The position of the marked character in text with its markers, or -1.
qsizetype marked_position(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return i + 1;
    }
    return -1;
}

QString escaped(const QString& plain)
{
    QString out = plain;
    out.replace(QStringLiteral("&"), QStringLiteral("&&"));
    return out;
}

// A character typed with one key on common layouts: a digit or a cased letter.
bool usable(QChar c) { return c.isDigit() || (c.isLetter() && c.toLower() != c.toUpper()); }

// A plain text with a marker before its character at position.
QString marked(const QString& plain, qsizetype position)
{
    return escaped(plain.left(position)) + u'&' + escaped(plain.mid(position));
}

} // namespace

QString plain_text(const QString& text)
{
    return MenuMnemonicController::strip_mnemonic_markers(text);
}

void assign(QMenu* menu)
{
    if (menu == nullptr) return;
    std::set<QChar> used;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->text().isEmpty()) continue;
        const QString given = action->text();
        const QString plain = plain_text(given);
        const auto take = [&](QChar c) { return usable(c) && used.insert(c.toLower()).second; };

        QString result;
        // The translator's letter, when it is still free.
        const qsizetype at = marked_position(given);
        if (at >= 0 && given.size() > at && take(given[at])) result = given;
        // The first free initial of a word, then any free letter or digit.
        for (int pass = 0; pass < 2 && result.isEmpty(); ++pass) {
            for (qsizetype i = 0; i < plain.size(); ++i) {
                const bool initial = i == 0 || !plain[i - 1].isLetterOrNumber();
                if ((pass == 1 || initial) && take(plain[i])) {
                    result = marked(plain, i);
                    break;
                }
            }
        }
        // A name with cased letters, all of them taken, has no key: a letter
        // added in brackets is for names written without any.
        const bool cased = std::any_of(plain.begin(), plain.end(), [](QChar c) { return usable(c) && !c.isDigit(); });
        // A name written without Latin, Cyrillic or other cased letters.
        if (result.isEmpty() && !cased) {
            for (char16_t c = u'a'; c <= u'z' && result.isEmpty(); ++c) {
                if (take(QChar(c))) result = escaped(plain) + QStringLiteral("(&") + QChar(c).toUpper() + u')';
            }
        }
        if (result.isEmpty()) result = escaped(plain);
        if (result != given) action->setText(result);
    }
}

} // namespace GeneratedMnemonics
