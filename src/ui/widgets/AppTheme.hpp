#pragma once

#include <QColor>
#include <QString>

class QPalette;

// Style sheets for the framed panels, tables and buttons of the main window,
// the review dialog and the progress dialog. The colours follow the palette
// passed in, so light and dark themes both read well; nothing is cached.
namespace AppTheme {

QString file_explorer_panel_style_sheet(const QPalette& palette);
QString file_listing_panel_style_sheet(const QPalette& palette);
QString folder_structure_plugin_status_style_sheet(const QPalette& palette);
QString review_dialog_style_sheet(const QPalette& palette);
QString progress_dialog_style_sheet(const QPalette& palette);
// A status colour (a done row's green, a failed row's red) as the rows of
// an item view in this palette can show it: the colour itself where it
// stands out from both row shades, as on a light window, otherwise moved
// towards the text colour just far enough.
QColor status_colour_on_rows(const QColor& colour, const QPalette& palette);
// WCAG's contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b);
// The menu bar's titles: the one the keyboard is on stands out even while
// no menu is open (after Escape from a menu, or Tab along the titles).
QString menu_bar_style_sheet(const QPalette& palette);

} // namespace AppTheme
