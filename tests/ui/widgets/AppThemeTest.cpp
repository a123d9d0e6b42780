/*
 * Checks the generated style sheets in two ways. Some tests read single values out of the sheet's
 * text through property_of and compare them with colours worked out from a hand-made palette.
 * Others put the sheet on real widgets, grab their pictures and compare pixels, which also catches
 * rules that are present but do not take effect. Most tests go through a light and a dark palette,
 * since the themes choose differently for each.
 */
#include "ui/widgets/AppTheme.hpp"

#include "ColourContrast.hpp"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Sets just the four roles that tell a light theme from a dark one. Roles left out come from the
// application's palette, so a test that depends on another role, such as Highlight, has to set it
// itself.
QPalette palette_of(const char* window, const char* window_text, const char* base, const char* alternate)
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(window));
    palette.setColor(QPalette::WindowText, QColor(window_text));
    palette.setColor(QPalette::Base, QColor(base));
    palette.setColor(QPalette::AlternateBase, QColor(alternate));
    return palette;
}

// The value of one property inside the first rule whose selector list
// contains the selector.
QString property_of(const QString& sheet, const QString& selector, const QString& property)
{
    // This is a plain text search, so a selector also matches where it begins a longer one, and
    // the first hit in the sheet wins. A caller that needs the exact rule passes more text, such
    // as the opening brace.
    const qsizetype at = sheet.indexOf(selector);
    // A miss gives a readable marker instead of an empty string, so a failed comparison names what
    // was absent. The marker is no colour name either, so a QColor made from it is invalid.
    if (at < 0) return QStringLiteral("<no %1>").arg(selector);
    const qsizetype open = sheet.indexOf(u'{', at);
    const qsizetype close = sheet.indexOf(u'}', open);
    // Takes the text between the braces without either of them. Style sheet rules do not nest, so
    // the first closing brace ends the rule.
    const QString body = sheet.mid(open + 1, close - open - 1);
    // The name must follow the start, a semicolon or white space. In "background-color: #2f6fd6;
    // color: #123456;" a search for "color" therefore skips the end of "background-color" and
    // gives #123456. The value has to end in a semicolon to be found.
    const QRegularExpression pattern(QStringLiteral("(?:^|[;\\s])%1:\\s*([^;]+);").arg(QRegularExpression::escape(property)));
    const auto match = pattern.match(body);
    return match.hasMatch() ? match.captured(1).trimmed() : QStringLiteral("<no %1>").arg(property);
}

TEST(AppTheme, AnAlternateRowEqualToTheBaseIsBlendedTowardsTheWindow)
{
    struct Case {
        const char* name;
        QPalette palette;
        // The alternate row colour expected in the sheet, which is not always the palette's own.
        const char* alternate;
    };
    // The blend is weaker in light themes. From base #ffffff towards window #f0f0f0 the row moves
    // 1 of 15 steps per channel, to #fefefe. From #101010 towards #202020 it moves 4 of 16, to
    // #141414.
    const Case cases[] = {
        {"light", palette_of("#f0f0f0", "#000000", "#ffffff", "#ffffff"), "#fefefe"},
        {"dark", palette_of("#202020", "#ffffff", "#101010", "#101010"), "#141414"},
        // A dark AlternateBase far lighter than Base is recomputed, one a
        // little darker stays.
        {"dark, much lighter", palette_of("#202020", "#ffffff", "#101010", "#707070"), "#141414"},
        {"dark, slightly darker", palette_of("#202020", "#ffffff", "#101010", "#0c0c0c"), "#0c0c0c"},
    };
    for (const Case& c : cases) {
        const QString sheet = AppTheme::file_listing_panel_style_sheet(c.palette);
        EXPECT_EQ(property_of(sheet, "QTreeView#tsryCategorizedResultsView", "alternate-background-color"),
                  c.alternate)
            << c.name;
        // The File Explorer has its own sheet, which must arrive at the same colour so that both
        // panels match.
        EXPECT_EQ(property_of(AppTheme::file_explorer_panel_style_sheet(c.palette), "QTreeView#tsryFileExplorerView",
                              "alternate-background-color"),
                  c.alternate)
            << c.name;
    }
}

TEST(AppTheme, TheTenthPlaceholderIsTheSelectionText)
{
    QPalette palette = palette_of("#f0f0f0", "#000000", "#ffffff", "#ffffff");
    palette.setColor(QPalette::Highlight, QColor("#2f6fd6"));
    // Differs from every other colour set in this test, so finding it in a rule shows that it came
    // from HighlightedText.
    palette.setColor(QPalette::HighlightedText, QColor("#123456"));
    const QString sheet = AppTheme::file_listing_panel_style_sheet(palette);
    EXPECT_EQ(property_of(sheet, "QTreeView#tsryFolderContentsView::item:selected", "color"), "#123456");
    EXPECT_EQ(property_of(sheet, "QTreeView#tsryFolderContentsView::item:selected", "background-color"), "#2f6fd6");
    // QString::arg leaves a marker it has no value for in the text, where it would spoil the rule.
    // A percentage such as "50%;" does not match, because the digit has to come after the sign.
    EXPECT_FALSE(sheet.contains(QRegularExpression("%\\d"))) << "every placeholder filled";
    for (const QString& other :
         {AppTheme::review_dialog_style_sheet(palette), AppTheme::progress_dialog_style_sheet(palette),
          AppTheme::file_explorer_panel_style_sheet(palette)}) {
        EXPECT_FALSE(other.contains(QRegularExpression("%\\d")));
    }
    // The brace in the selector ties the search to the button's plain rule, not one with a state
    // such as ":focus" after the name.
    EXPECT_EQ(property_of(AppTheme::review_dialog_style_sheet(palette), "QPushButton#tsryReviewPrimaryButton {",
                          "color"),
              "#123456");
}

TEST(AppTheme, WithoutHighlightedTextTheSelectionTextFollowsTheHighlight)
{
    QPalette palette = palette_of("#f0f0f0", "#000000", "#ffffff", "#ffffff");
    // An invalid colour stands for a theme that names no selection text. The sheet then has to
    // pick one that can be read on the highlight: white on the dark #102040, black on the pale
    // #f0f0a0 below.
    palette.setColor(QPalette::HighlightedText, QColor());
    palette.setColor(QPalette::Highlight, QColor("#102040"));
    EXPECT_EQ(property_of(AppTheme::file_listing_panel_style_sheet(palette),
                          "QTreeView#tsryFolderContentsView::item:selected", "color"),
              "#ffffff");
    palette.setColor(QPalette::Highlight, QColor("#f0f0a0"));
    EXPECT_EQ(property_of(AppTheme::file_listing_panel_style_sheet(palette),
                          "QTreeView#tsryFolderContentsView::item:selected", "color"),
              "#000000");
}

TEST(AppTheme, ThePluginStatusColourFollowsLightOrDark)
{
    // The two palettes differ in window, text and base alike, so this fixes the result for a
    // clearly light and a clearly dark theme, not the point where one turns into the other.
    const QString label = "QLabel#tsryFolderStructurePluginStatusLabel";
    EXPECT_EQ(property_of(AppTheme::folder_structure_plugin_status_style_sheet(
                              palette_of("#f0f0f0", "#000000", "#ffffff", "#ffffff")),
                          label, "color"),
              "#0b67c2");
    EXPECT_EQ(property_of(AppTheme::folder_structure_plugin_status_style_sheet(
                              palette_of("#202020", "#ffffff", "#101010", "#101010")),
                          label, "color"),
              "#7ab7ff");
}

// The review's blue "Apply changes" button looks disabled while a batch
// runs, like the other action buttons, in light and dark themes.
TEST(AppTheme, TheBlueApplyButtonLooksDisabledWhenItIs)
{
    for (const QPalette& palette : {palette_of("#f0f0f0", "#1b1b1b", "#ffffff", "#f5f5f5"),
                                    palette_of("#202020", "#ffffff", "#101010", "#181818")}) {
        // A fresh host for each palette keeps the styling of one round out of the next. It owns
        // both buttons and deletes them at the end of the round.
        QWidget host;
        host.setPalette(palette);
        host.setStyleSheet(AppTheme::review_dialog_style_sheet(palette));
        auto* primary = new QPushButton(QStringLiteral("Apply changes"), &host);
        primary->setObjectName(QStringLiteral("tsryReviewPrimaryButton"));
        auto* plain = new QPushButton(QStringLiteral("Preview"), &host);
        for (QPushButton* button : {primary, plain}) {
            // The sheet selects on this property. It is set before the first grab, when the widget
            // is polished, because a later change would not restyle the button by itself.
            button->setProperty("tsryReviewActionButton", true);
            button->resize(120, 32);
        }
        // A point inside the button's fill, clear of border, corners and text.
        const auto fill = [](QPushButton* button) {
            // grab() renders the widget without the window being shown. For a 120 by 32 button the
            // point is (4, 16) when one image pixel is one widget pixel.
            const QImage image = button->grab().toImage();
            return image.pixelColor(4, image.height() / 2);
        };
        // Has to be taken before the button is disabled, as it is the colour the disabled one is
        // compared with.
        const QColor enabled = fill(primary);
        primary->setEnabled(false);
        plain->setEnabled(false);
        EXPECT_NE(fill(primary), enabled) << palette.color(QPalette::Window).name().toStdString();
        // Being different from the enabled blue is not enough: the fill must equal that of an
        // ordinary disabled button, or the two would look unlike side by side.
        EXPECT_EQ(fill(primary), fill(plain)) << palette.color(QPalette::Window).name().toStdString();
    }
}

// Every control the themes style shows whether it has the focus, in light
// and dark: the blue Apply button, the other review buttons, the review
// table, the File Explorer tree, the folder contents list and Stop.
TEST(AppTheme, AFocusedControlLooksDifferentFromAnUnfocusedOne)
{
    // Pairs a sheet with a maker of the control it styles, so that one loop can test buttons and
    // views alike. The maker gives the host ownership of the widget.
    struct Control {
        const char* name;
        std::function<QString(const QPalette&)> sheet;
        std::function<QWidget*(QWidget&)> make;
    };
    const auto button = [](const char* object_name, bool action) {
        // Captures by value, because the returned maker is called long after button() has ended.
        return [object_name, action](QWidget& host) -> QWidget* {
            auto* made = new QPushButton(QStringLiteral("Apply changes"), &host);
            made->setObjectName(QString::fromLatin1(object_name));
            if (action) made->setProperty("tsryReviewActionButton", true);
            made->setGeometry(10, 10, 160, 34);
            return made;
        };
    };
    const auto view = [](const char* object_name, bool table) {
        return [object_name, table](QWidget& host) -> QWidget* {
            // The casts give both branches of the conditional one type; pointers to the two view
            // classes do not convert to each other.
            QAbstractItemView* made = table ? static_cast<QAbstractItemView*>(new QTableView(&host))
                                            : static_cast<QAbstractItemView*>(new QTreeView(&host));
            made->setObjectName(QString::fromLatin1(object_name));
            // The view is made the model's parent because setModel() does not take ownership;
            // without a parent the model would outlive the view.
            auto* model = new QStandardItemModel(3, 1, made);
            for (int row = 0; row < 3; ++row) model->setItem(row, new QStandardItem(QStringLiteral("row")));
            made->setModel(model);
            made->setGeometry(10, 60, 200, 120);
            return made;
        };
    };
    // Each maker sets the object name or property that the sheet's selectors look for. A control
    // with neither would be drawn without the rules meant for it.
    const std::vector<Control> controls = {
        {"primary button", AppTheme::review_dialog_style_sheet, button("tsryReviewPrimaryButton", true)},
        {"review button", AppTheme::review_dialog_style_sheet, button("", true)},
        {"review table", AppTheme::review_dialog_style_sheet, view("tsryReviewTable", true)},
        {"File Explorer", AppTheme::file_explorer_panel_style_sheet, view("tsryFileExplorerView", false)},
        {"folder contents", AppTheme::file_listing_panel_style_sheet, view("tsryFolderContentsView", false)},
        {"Stop", AppTheme::progress_dialog_style_sheet, button("stopAnalysisButton", false)},
    };
    for (const QPalette& palette : {palette_of("#f0f0f0", "#1b1b1b", "#ffffff", "#f5f5f5"),
                                    palette_of("#202020", "#ffffff", "#101010", "#181818")}) {
        for (const Control& control : controls) {
            SCOPED_TRACE(std::string(control.name) + " on " + palette.color(QPalette::Window).name().toStdString());
            QWidget host;
            host.resize(240, 200);
            host.setPalette(palette);
            host.setStyleSheet(control.sheet(palette));
            QWidget* widget = control.make(host);
            // Something else must hold the focus for the first picture. It starts at y 180, just
            // where the views end (60 + 120), so it covers none of them.
            auto* other = new QPushButton(QStringLiteral("other"), &host);
            other->setGeometry(10, 180, 60, 18);
            host.show();
            host.activateWindow();
            // A widget has the focus only while its window is the active one, so without this the
            // hasFocus() check further down could fail.
            QApplication::setActiveWindow(&host);
            other->setFocus();
            // Lets the focus change and the restyling it causes finish before the picture is
            // taken.
            QApplication::processEvents();
            // Both focus checks stop the test early, since two pictures of the same state would
            // say nothing about the ring.
            ASSERT_FALSE(widget->hasFocus());
            const QImage unfocused = widget->grab().toImage();
            // Tab is given as the reason because the ring matters most to someone moving about by
            // keyboard.
            widget->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            ASSERT_TRUE(widget->hasFocus());
            EXPECT_NE(widget->grab().toImage(), unfocused);
        }
    }
}

} // namespace

namespace {

// The colour at the end of a border value such as "2px solid #12608a".
QColor border_colour(const QString& border) { return QColor(border.section(u' ', -1)); }

// A palette with every role the themes read, as a desktop theme sets it.
QPalette full_palette(const char* window, const char* text, const char* base, const char* alternate,
                      const char* button, const char* highlight)
{
    // One text colour serves windows, fields and buttons. Highlight is set last and is the role
    // the focus ring test varies.
    QPalette palette = palette_of(window, text, base, alternate);
    palette.setColor(QPalette::Text, QColor(text));
    palette.setColor(QPalette::ButtonText, QColor(text));
    palette.setColor(QPalette::Button, QColor(button));
    palette.setColor(QPalette::Highlight, QColor(highlight));
    return palette;
}

} // namespace

// The ring round a focused button, table, cell or list is seen against what
// it is drawn on (at least 3:1, as for any control's outline) also where the
// desktop's highlight is a dark blue on a dark window, as in common dark
// colour schemes; a highlight that already stands out is kept.
TEST(AppTheme, TheFocusRingStandsOutFromWhatItIsDrawnOn)
{
    struct Theme {
        const char* name;
        QPalette palette;
        // Used as a flag as well as a value: the check at the end of the loop is skipped when it
        // is null.
        const char* kept_highlight; // the ring keeps the highlight; null: it need not
    };
    // By the usual luminance formula #2f6fd6 reaches about 3.7:1 on the button grey #e1e1e1, so it
    // can stay. #003399 on black comes to about 1.9:1, so there the ring needs another colour.
    const Theme themes[] = {
        {"light", full_palette("#f0f0f0", "#1b1b1b", "#ffffff", "#f5f5f5", "#e1e1e1", "#2f6fd6"), "#2f6fd6"},
        {"dark, light blue highlight", full_palette("#202020", "#f0f0f0", "#101010", "#181818", "#2d2d2d", "#3d7be0"),
         "#3d7be0"},
        {"dark, deep blue highlight", tessary::test::deep_highlight_dark_palette(), nullptr},
        {"dark, deep highlight on black", full_palette("#000000", "#ffffff", "#000000", "#101010", "#202020", "#003399"),
         nullptr},
    };
    // The rule is looked up as text by property_of, so it has to match the sheet to the character,
    // quotes included.
    struct Ring {
        std::function<QString(const QPalette&)> sheet;
        const char* rule;
    };
    const Ring rings[] = {
        {AppTheme::review_dialog_style_sheet, "QPushButton[tsryReviewActionButton=\"true\"]:focus"},
        {AppTheme::review_dialog_style_sheet, "QTableView#tsryReviewTable:focus"},
        {AppTheme::review_dialog_style_sheet, "QTableView#tsryReviewTable::item:focus"},
        {AppTheme::file_explorer_panel_style_sheet, "QTreeView#tsryFileExplorerView:focus"},
        {AppTheme::file_listing_panel_style_sheet, "QTreeView#tsryCategorizedResultsView:focus"},
        {AppTheme::progress_dialog_style_sheet, "QPushButton#stopAnalysisButton:focus"},
    };
    for (const Theme& theme : themes) {
        const QPalette& p = theme.palette;
        for (const Ring& ring : rings) {
            const QString rule = QString::fromLatin1(ring.rule);
            SCOPED_TRACE(std::string(theme.name) + ": " + rule.toStdString());
            // The colon in the pattern keeps "border" from matching "border-radius". The last word
            // of the value is then taken as the colour.
            const QColor colour = border_colour(property_of(ring.sheet(p), rule, "border"));
            // Also fails when the rule or its border is missing, as the marker from property_of
            // makes no valid colour.
            ASSERT_TRUE(colour.isValid());
            // Every ring is held to all four surfaces, not just the one behind its own control, so
            // one colour has to do for window, fields, striped rows and buttons.
            for (const QPalette::ColorRole surface :
                 {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button}) {
                EXPECT_GE(tessary::test::contrast(colour, p.color(surface)), 3.0)
                    << colour.name().toStdString() << " on " << p.color(surface).name().toStdString();
            }
            // QColor::name() gives lower-case "#rrggbb", so the expected highlights in the table
            // are written that way too.
            if (theme.kept_highlight != nullptr) { EXPECT_EQ(colour.name(), theme.kept_highlight); }
        }
    }
}
