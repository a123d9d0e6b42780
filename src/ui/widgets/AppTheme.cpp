/*
 * Turns a palette into style sheet text and readable colours. The panel, dialog and menu bar
 * sheets derive a ThemeColors from the palette, write its colours as hex text and let fill put
 * them into a pattern by number; the plugin status sheet picks one of two fixed blues instead.
 * Focus rings and status colours go through standing_out, which measures them with contrast. Only
 * the patterns are kept between calls, so a sheet must be asked for again after the palette
 * changes.
 */
#include "ui/widgets/AppTheme.hpp"

#include <QColor>
#include <QPalette>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace AppTheme {

// Compares relative luminances, the lighter over the darker, so the order of the arguments does
// not matter. The result runs from 1 for equal colours to 21 for black and white: (1 + 0.05) / (0
// + 0.05). Alpha is not looked at.
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& color) {
        // Undoes the sRGB curve first, since the weights on the next line hold only for linear
        // light.
        const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// One colour for each role in the sheets. build_theme_colors fills it from the palette, and some
// members are mixed from others already set.
struct ThemeColors {
    QColor panel_background;
    QColor border;
    QColor table_background;
    QColor alternate_background;
    QColor text;
    QColor selection_background;
    QColor selection_text;
    QColor header_background;
    QColor header_text;
    QColor button_background;
    QColor button_text;
    QColor button_border;
    QColor button_hover_background;
    QColor button_hover_border;
    QColor button_pressed_background;
    QColor button_pressed_border;
    QColor button_disabled_background;
    QColor button_disabled_border;
    QColor button_disabled_text;
    QColor primary_background;
    QColor primary_border;
    QColor primary_hover_background;
    QColor primary_hover_border;
    QColor primary_pressed_background;
    QColor primary_pressed_border;
    QColor primary_text;
    // The ring a focused control wears: the highlight on ordinary controls,
    // the text colour around the highlight-filled primary button.
    QColor focus_ring;
    QColor primary_focus_ring;
};

// Channel-wise a*(1-t) + b*t, rounded half away from zero, opaque.
QColor mix(const QColor& a, const QColor& b, double t)
{
    // With 40 and 200 at t = 0.25 this gives 40 * 0.75 + 200 * 0.25 = 80. An invalid colour has
    // channels of 0 and so mixes as black.
    const auto channel = [t](int x, int y) { return static_cast<int>(std::round(x * (1.0 - t) + y * t)); };
    const int r = channel(a.red(), b.red());
    const int g = channel(a.green(), b.green());
    const int bl = channel(a.blue(), b.blue());
    // A t from 0 to 1 stays between the two channels; one outside it can leave 0 to 255, and the
    // result is then an invalid colour instead of a clamped one.
    if (r < 0 || r > 255 || g < 0 || g > 255 || bl < 0 || bl > 255) return {};
    return QColor(r, g, bl);
}

// HSL lightness, the mean of the largest and smallest channel, not the luminance that contrast
// uses: pure blue has 0.5 here but a luminance of only 0.0722.
double lightness(const QColor& color) { return color.lightnessF(); }

// At least 3:1 against what it is drawn on: what a control's outline
// needs, and what the status colours have on a light window.
constexpr double kStandOut = 3.0;

// The colour itself where it stands out from every surface; otherwise the
// colour moved towards the text colour just far enough. Many dark colour
// schemes bring a deep blue highlight and mid-grey rows on which a focus
// ring or a red "Failed" would be all but unseen.
QColor standing_out(const QColor& colour, const QColor& text, std::initializer_list<QColor> surfaces)
{
    // Remembers the best attempt so far, for the case that no step reaches the limit.
    QColor best = colour;
    double best_contrast = 0.0;
    // Moves in steps of 5 percent: step 0 is the colour itself, step 4 holds 20 percent of the
    // text colour, and step 20 is the text colour.
    for (int step = 0; step <= 20; ++step) {
        const QColor candidate = mix(colour, text, step / 20.0);
        if (!candidate.isValid()) continue;
        // Starts at the highest ratio there is, so that the first surface sets the real value.
        double least = 21.0;
        // The surface with the weakest contrast decides: with ratios of 4.2, 3.5 and 2.1 the
        // candidate counts as 2.1 and the search goes on.
        for (const QColor& surface : surfaces) least = std::min(least, contrast(candidate, surface));
        if (least >= kStandOut) return candidate;
        // Strictly greater, so on a tie the earlier candidate, nearer to the original colour, is
        // kept.
        if (least > best_contrast) {
            best = candidate;
            best_contrast = least;
        }
    }
    // Reached when even the plain text colour stays below the limit on some surface; the result is
    // then the most readable step, not one that meets the limit.
    return best;
}

bool is_dark(const QPalette& palette)
{
    // Judged by the palette alone: a window darker than its text is a dark theme, and equal
    // lightness counts as light.
    return lightness(palette.color(QPalette::Window)) < lightness(palette.color(QPalette::WindowText));
}

// Derives every role from the palette. The order of the assignments matters: button_border and
// primary_border must be set before the hover, pressed and disabled borders that are mixed from
// them.
ThemeColors build_theme_colors(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor base = palette.color(QPalette::Base);
    const QColor alternate = palette.color(QPalette::AlternateBase);
    const QColor button = palette.color(QPalette::Button);
    const QColor button_text = palette.color(QPalette::ButtonText);
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor highlighted_text = palette.color(QPalette::HighlightedText);
    const QColor mid = palette.color(QPalette::Mid);
    const QColor dark_color = palette.color(QPalette::Dark);
    const QColor shadow = palette.color(QPalette::Shadow);
    const QColor text = palette.color(QPalette::Text);
    const QColor disabled_text = palette.color(QPalette::Disabled, QPalette::Text);

    const bool dark = is_dark(palette);
    // Chooses the mixing share for the theme; dark themes get the larger share wherever this is
    // used, so their shades differ more from the colour they start from.
    const auto pick = [dark](double dark_value, double light_value) { return dark ? dark_value : light_value; };

    QColor alternate_background = alternate;
    // Positive when the alternate rows are lighter than the base, negative when they are darker.
    const double alternate_shift = lightness(alternate) - lightness(base);
    // The palette's alternate colour is replaced when it is invalid, when it equals the base and
    // would show no stripes, or when it lies too far towards the text's side. In a light theme
    // with a base of 1.0, an alternate of 0.75 gives a shift of -0.25 and is replaced, while 0.90
    // is kept. In a dark theme only a lighter alternate is tested for distance.
    if (!alternate.isValid() || alternate == base || (dark && alternate_shift > 0.18) ||
        (!dark && -alternate_shift > 0.18)) {
        // In a light theme a base channel of 255 and a window channel of 240 give 255 * 0.92 + 240
        // * 0.08 = 253.8, rounded to 254: a faint stripe.
        alternate_background = mix(base, window, pick(0.22, 0.08));
    }
    QColor selection_text = highlighted_text;
    if (!selection_text.isValid()) {
        // Without a valid colour from the palette, white goes on a highlight below 0.55 lightness
        // and black on a lighter one.
        selection_text = lightness(highlight) < 0.55 ? QColor(Qt::white) : QColor(Qt::black);
    }
    // The fallback is the button's text faded about halfway into the button, so that it still
    // reads as text but looks inactive.
    const QColor disabled = disabled_text.isValid() ? disabled_text : mix(button_text, button, 0.48);

    ThemeColors c;
    c.panel_background = mix(window, base, pick(0.16, 0.06));
    c.border = mix(mid, shadow, pick(0.22, 0.10));
    c.table_background = base;
    c.alternate_background = alternate_background;
    c.text = text;
    c.selection_background = highlight;
    c.selection_text = selection_text;
    c.header_background = mix(button, window, pick(0.10, 0.03));
    c.header_text = button_text;
    c.button_background = button;
    c.button_text = button_text;
    c.button_border = mix(mid, shadow, pick(0.28, 0.14));
    // Hover takes less of the highlight than pressed does below, 10 against 18 percent in a light
    // theme, so the two states can be told apart.
    c.button_hover_background = mix(button, highlight, pick(0.18, 0.10));
    c.button_hover_border = mix(c.button_border, highlight, 0.55);
    c.button_pressed_background = mix(button, highlight, pick(0.30, 0.18));
    c.button_pressed_border = mix(c.button_border, dark_color, 0.45);
    c.button_disabled_background = mix(button, window, 0.45);
    c.button_disabled_border = mix(c.button_border, window, 0.45);
    c.button_disabled_text = disabled;
    c.primary_background = highlight;
    c.primary_border = mix(highlight, dark_color, 0.28);
    // Hover moves the highlight towards the button's text colour and pressed moves it towards the
    // shadow, since mixing in the highlight itself would change nothing here.
    c.primary_hover_background = mix(highlight, button_text, pick(0.14, 0.08));
    c.primary_hover_border = mix(c.primary_border, highlight, 0.30);
    c.primary_pressed_background = mix(highlight, shadow, pick(0.26, 0.16));
    c.primary_pressed_border = mix(c.primary_border, shadow, 0.30);
    c.primary_text = selection_text;
    // The palette's own alternate colour is tested beside the one chosen above, so the ring is
    // measured against both when they differ.
    c.focus_ring = standing_out(highlight, text, {window, base, alternate, alternate_background, button});
    c.primary_focus_ring = text;
    return c;
}

// Writes #rrggbb without alpha, so a translucent palette colour becomes opaque in the sheet.
QString hex(const QColor& color) { return color.name(QColor::HexRgb); }

// Replaces %1 ... %N in one pass; "%10" is placeholder ten when there are at
// least ten values, never placeholder one followed by a zero.
QString fill(const QString& pattern, const QStringList& values)
{
    QString out;
    out.reserve(pattern.size() + 16 * values.size());
    // Inserted values go straight to the output and are not scanned again, so a percent sign
    // inside a value is never taken for a placeholder.
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar ch = pattern[i];
        if (ch == u'%' && i + 1 < pattern.size() && pattern[i + 1].isDigit()) {
            int number = pattern[i + 1].digitValue();
            qsizetype used = 1;
            if (i + 2 < pattern.size() && pattern[i + 2].isDigit()) {
                const int two = number * 10 + pattern[i + 2].digitValue();
                // Two digits are taken together only when that many values exist: with 28 values
                // %27 is the last but one, while with nine values %10 is the first value followed
                // by a zero.
                if (two >= 1 && two <= values.size()) {
                    number = two;
                    used = 2;
                }
            }
            if (number >= 1 && number <= values.size()) {
                out += values[number - 1];
                // Skips the digits, and the loop's own step skips the percent sign: for %27, i
                // moves by 2 and then by 1.
                i += used;
                continue;
            }
        }
        // Ordinary characters end up here, and so does a percent sign without a matching value,
        // such as %0, which stays in the text as written.
        out += ch;
    }
    return out;
}

} // namespace

QString file_explorer_panel_style_sheet(const QPalette& palette)
{
    const ThemeColors c = build_theme_colors(palette);
    // Both views keep a border of 1px with and without focus, so only its colour changes and the
    // content does not shift.
    static const QString pattern = QStringLiteral(R"(
        QFrame#tsryFileExplorerPanel {
            background-color: %1;
            border: 1px solid %2;
            border-radius: 6px;
        }
        QTreeWidget#tsryNetworkLocationsView,
        QTreeView#tsryFileExplorerView {
            background-color: %3;
            alternate-background-color: %4;
            color: %5;
            border: 1px solid %6;
            border-radius: 4px;
            outline: 0;
        }
        QTreeWidget#tsryNetworkLocationsView::item:selected,
        QTreeView#tsryFileExplorerView::item:selected {
            background-color: %7;
            color: %8;
        }
        QTreeWidget#tsryNetworkLocationsView:focus,
        QTreeView#tsryFileExplorerView:focus {
            border: 1px solid %9;
        }
        QTreeWidget#tsryNetworkLocationsView::item:focus,
        QTreeView#tsryFileExplorerView::item:focus {
            border: 1px dotted %9;
        }
    )");
    // The position in this list is the placeholder's number. The focus ring is ninth and serves
    // both %9 rules, the solid one for the view and the dotted one for the item.
    return fill(pattern, {hex(c.panel_background), hex(c.border), hex(c.table_background),
                          hex(c.alternate_background), hex(c.text), hex(c.button_border),
                          hex(c.selection_background), hex(c.selection_text), hex(c.focus_ring)});
}

QString file_listing_panel_style_sheet(const QPalette& palette)
{
    const ThemeColors c = build_theme_colors(palette);
    // The selectors are placeholders too: %1 is the panel, %4 and %5 are the two views, so each
    // view's name is written once although several rules use it.
    static const QString pattern = QStringLiteral(R"(
        %1 {
            background-color: %2;
            border: 1px solid %3;
            border-radius: 6px;
        }
        %4, %5 {
            background-color: %6;
            alternate-background-color: %7;
            color: %8;
            border: none;
            outline: 0;
        }
        %4::item:selected, %5::item:selected {
            background-color: %9;
            color: %10;
        }
        %4:focus, %5:focus {
            border: 1px solid %11;
        }
        %4::item:focus, %5::item:focus {
            border: 1px dotted %11;
        }
    )");
    // Selectors and colours share one numbering, so the order must match the pattern. There are
    // eleven values, which lets %10 and %11 be read as two-digit numbers.
    return fill(pattern, {QStringLiteral("QFrame#tsryFileListingPanel"), hex(c.panel_background), hex(c.border),
                          QStringLiteral("QTreeView#tsryCategorizedResultsView"),
                          QStringLiteral("QTreeView#tsryFolderContentsView"), hex(c.table_background),
                          hex(c.alternate_background), hex(c.text), hex(c.selection_background),
                          hex(c.selection_text), hex(c.focus_ring)});
}

QString folder_structure_plugin_status_style_sheet(const QPalette& palette)
{
    static const QString pattern = QStringLiteral(R"(
        QLabel#tsryFolderStructurePluginStatusLabel {
            color: %1;
            font-weight: 600;
            padding: 4px 6px 2px 6px;
        }
    )");
    // Takes the lighter blue on a dark window and the deeper one on a light window; the palette's
    // highlight plays no part.
    return fill(pattern, {is_dark(palette) ? QStringLiteral("#7ab7ff") : QStringLiteral("#0b67c2")});
}

QString review_dialog_style_sheet(const QPalette& palette)
{
    const ThemeColors c = build_theme_colors(palette);
    // The primary button's id outranks the property selector, so its hover, pressed, disabled and
    // focus looks need rules of their own. A focused button swaps a 1px border and 5px padding for
    // 2px and 4px, 6px either way, and so keeps its size. A selected cell's focus border uses the
    // selection's text colour, because the usual ring may be the very highlight that fills the
    // cell.
    static const QString pattern = QStringLiteral(R"(
        QFrame#tsryReviewTablePanel {
            background-color: %1;
            border: 1px solid %2;
            border-radius: 6px;
        }
        QTableView#tsryReviewTable {
            background-color: %3;
            alternate-background-color: %4;
            color: %5;
            border: none;
            gridline-color: %2;
            outline: 0;
            selection-background-color: %6;
            selection-color: %7;
        }
        QTableView#tsryReviewTable QHeaderView::section {
            background-color: %8;
            color: %9;
            border: none;
            border-right: 1px solid %2;
            border-bottom: 1px solid %2;
            padding: 4px 6px;
        }
        QPushButton[tsryReviewActionButton="true"] {
            background-color: %10;
            color: %11;
            border: 1px solid %12;
            border-radius: 6px;
            padding: 5px 13px;
            min-height: 24px;
        }
        QPushButton[tsryReviewActionButton="true"]:hover {
            background-color: %13;
            border-color: %14;
        }
        QPushButton[tsryReviewActionButton="true"]:pressed {
            background-color: %15;
            border-color: %16;
        }
        QPushButton[tsryReviewActionButton="true"]:disabled {
            background-color: %17;
            border-color: %18;
            color: %19;
        }
        QPushButton#tsryReviewPrimaryButton {
            background-color: %20;
            border: 1px solid %21;
            color: %22;
            font-weight: 600;
        }
        QPushButton#tsryReviewPrimaryButton:hover {
            background-color: %23;
            border-color: %24;
        }
        QPushButton#tsryReviewPrimaryButton:pressed {
            background-color: %25;
            border-color: %26;
        }
        QPushButton#tsryReviewPrimaryButton:disabled {
            background-color: %17;
            border-color: %18;
            color: %19;
        }
        QPushButton[tsryReviewActionButton="true"]:focus {
            border: 2px solid %27;
            padding: 4px 12px;
        }
        QPushButton#tsryReviewPrimaryButton:focus {
            border: 2px solid %28;
            padding: 4px 12px;
        }
        QTableView#tsryReviewTable:focus {
            border: 1px solid %27;
        }
        QTableView#tsryReviewTable::item:focus {
            border: 2px solid %27;
        }
        QTableView#tsryReviewTable::item:selected:focus {
            border: 2px solid %7;
        }
        QLabel#tsryReviewSummaryLabel:focus {
            border: 2px solid %27;
            border-radius: 4px;
        }
    )");
    // These 28 values are numbered by position, so one added in the middle would shift every later
    // placeholder; adding at the end leaves the existing numbers alone. %17 to %19, the disabled
    // colours, serve both kinds of button.
    return fill(pattern,
                {hex(c.panel_background), hex(c.border), hex(c.table_background), hex(c.alternate_background),
                 hex(c.text), hex(c.selection_background), hex(c.selection_text), hex(c.header_background),
                 hex(c.header_text), hex(c.button_background), hex(c.button_text), hex(c.button_border),
                 hex(c.button_hover_background), hex(c.button_hover_border), hex(c.button_pressed_background),
                 hex(c.button_pressed_border), hex(c.button_disabled_background), hex(c.button_disabled_border),
                 hex(c.button_disabled_text), hex(c.primary_background), hex(c.primary_border),
                 hex(c.primary_text), hex(c.primary_hover_background), hex(c.primary_hover_border),
                 hex(c.primary_pressed_background), hex(c.primary_pressed_border), hex(c.focus_ring),
                 hex(c.primary_focus_ring)});
}

QString progress_dialog_style_sheet(const QPalette& palette)
{
    const ThemeColors c = build_theme_colors(palette);
    // The stop button keeps its size on focus by the same trade of border against padding as the
    // review's buttons: 1 + 5 and 2 + 4 vertically, 1 + 13 and 2 + 12 horizontally.
    static const QString pattern = QStringLiteral(R"(
        QDialog#analysisProgressDialog {
            background-color: %1;
            color: %2;
        }
        QFrame#analysisStatusPanel, QFrame#analysisLogPanel {
            background-color: %3;
            border: 1px solid %4;
            border-radius: 6px;
        }
        QTableWidget#analysisStatusTable {
            background-color: %5;
            alternate-background-color: %6;
            color: %2;
            border: none;
            gridline-color: %4;
            outline: 0;
            selection-background-color: %7;
            selection-color: %8;
        }
        QTableWidget#analysisStatusTable QHeaderView::section {
            background-color: %9;
            color: %10;
            border: none;
            border-right: 1px solid %4;
            border-bottom: 1px solid %4;
            padding: 4px 6px;
        }
        QLabel#analysisLogLabel {
            color: %2;
            font-weight: 600;
        }
        QPlainTextEdit#analysisLogView {
            background-color: %5;
            color: %2;
            border: none;
            border-radius: 4px;
            padding: 6px;
        }
        QPushButton#stopAnalysisButton {
            background-color: %11;
            color: %12;
            border: 1px solid %13;
            border-radius: 6px;
            padding: 5px 13px;
            min-height: 24px;
        }
        QPushButton#stopAnalysisButton:hover {
            background-color: %14;
            border-color: %15;
        }
        QPushButton#stopAnalysisButton:pressed {
            background-color: %16;
            border-color: %17;
        }
        QPushButton#stopAnalysisButton:disabled {
            background-color: %18;
            border-color: %19;
            color: %20;
        }
        QPushButton#stopAnalysisButton:focus {
            border: 2px solid %21;
            padding: 4px 12px;
        }
    )");
    // The panel background is passed twice, as %1 for the dialog and %3 for its panels, so either
    // can get another colour without renumbering the pattern.
    return fill(pattern,
                {hex(c.panel_background), hex(c.text), hex(c.panel_background), hex(c.border),
                 hex(c.table_background), hex(c.alternate_background), hex(c.selection_background),
                 hex(c.selection_text), hex(c.header_background), hex(c.header_text), hex(c.button_background),
                 hex(c.button_text), hex(c.button_border), hex(c.button_hover_background),
                 hex(c.button_hover_border), hex(c.button_pressed_background), hex(c.button_pressed_border),
                 hex(c.button_disabled_background), hex(c.button_disabled_border), hex(c.button_disabled_text),
                 hex(c.focus_ring)});
}

// Returns the colour as it is when it reaches 3:1 on plain and alternate rows, otherwise a mix
// with the text colour. Selected rows are not among the surfaces, so the result promises nothing
// for the selection background.
QColor status_colour_on_rows(const QColor& colour, const QPalette& palette)
{
    const ThemeColors c = build_theme_colors(palette);
    return standing_out(colour, c.text,
                        {c.table_background, c.alternate_background, palette.color(QPalette::AlternateBase)});
}

QString menu_bar_style_sheet(const QPalette& palette)
{
    const ThemeColors c = build_theme_colors(palette);
    static const QString pattern = QStringLiteral(R"(
        QMenuBar::item {
            padding: 4px 8px;
            background: transparent;
        }
        QMenuBar::item:selected, QMenuBar::item:pressed {
            background-color: %1;
            color: %2;
        }
    )");
    // Selected and pressed entries share the selection's pair of colours, which keeps the text
    // matched to its background.
    return fill(pattern, {hex(c.selection_background), hex(c.selection_text)});
}

} // namespace AppTheme
