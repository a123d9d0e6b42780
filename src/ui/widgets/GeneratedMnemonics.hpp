#pragma once

#include <QChar>
#include <QString>

#include <set>

class QMenu;

// Mnemonics for menus whose entries the program composes and orders at run
// time (the language menus, sorted by their names in the current language):
// no translator can choose letters for them that stay unique in every
// order. Each entry keeps its given letter while no earlier entry took it,
// else takes the first free initial of one of its words, else any free
// letter or digit; a name with no usable character gets a free Latin
// letter as a "(&X)" suffix, as Chinese, Japanese and Korean menus do.
namespace GeneratedMnemonics {

// The entries' texts, re-marked; separators and empty texts are left alone.
void assign(QMenu* menu);

// The text marked with a letter not in used (which takes it): the given
// letter while it is free, else as for a menu entry; with
// suffix_before_colon a "(&X)" suffix goes before a closing colon or
// ellipsis, as a field's label has it; with bracket_when_cased a name with
// cased letters, all taken, gets the suffix too instead of no key.
QString marked_with_free_letter(const QString& given, std::set<QChar>& used, bool suffix_before_colon = false,
                                bool bracket_when_cased = false);

// The text without its markers: a single "&" and a "(&X)" suffix go, "&&"
// becomes "&".
QString plain_text(const QString& text);

} // namespace GeneratedMnemonics
