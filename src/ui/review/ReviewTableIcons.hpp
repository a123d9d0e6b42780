#pragma once

#include <QIcon>
#include <QString>

// The icons of the review table. The picture icon falls back, past the icon
// theme and the system's file icons, to a small picture drawn here, so a
// picture row never shows an empty Type cell.
//
// Every row of a long table shows the same few icons: each is looked up
// once (again only after the icon theme or the application style changed)
// and handed out as a shared copy, so its image is decoded once and held
// once, however many cells show it. GUI thread only.
namespace ReviewTableIcons {

// The pencil that marks editable cells.
QIcon edit_icon();
// The style's folder and file icons.
QIcon folder_icon();
QIcon file_icon();
// The drawn picture (16 and 32 pixels), built once per process.
QIcon fallback_image_icon();
// The icon of a picture file: the theme's picture icons, then the system's
// icon for the file at path (skipped when path is empty, and when it is
// only the plain file icon), then the drawn picture, then the style's file
// icon. The system's answer is kept per file name extension.
QIcon image_icon(const QString& path);
// The icon of any other file: the system's icon for its type, as the
// folder views show it (an archive, a song, a document), kept per file name
// extension; the style's file icon when the system has none.
QIcon type_icon(const QString& path);

} // namespace ReviewTableIcons
