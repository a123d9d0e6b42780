#pragma once

#include "config/Language.hpp"

#include <QString>

// The release notes shown once after an update: Markdown compiled in per
// version and language, one "## " heading and a short bullet list.
namespace WhatsNewContent {

// The English notes of a version; empty when it has none.
QString markdown_for_version(const QString& version);

// The notes in the given language, else the English ones, else empty.
QString markdown_for_version(const QString& version, Language language);

// The version whose notes a version shows: the version trimmed; empty
// unless it is made of digits and dots only. 2.1.1 and 2.1.2 have no notes
// of their own and show 2.1.0's.
QString notes_version(const QString& version);

// The resource of a version's notes with a language suffix; empty when
// notes_version is.
QString resource_path_for_version(const QString& version, const QString& suffix);

// The title over a version's notes, in the interface language: it names the
// version the notes are for, which is not always the running one.
QString title_for_version(const QString& version);

} // namespace WhatsNewContent
