/*
 * Compares what the main window hands to a screen reader with the texts its controls show. A table
 * pairs controls with their expected name and description, both read from the live widgets, and
 * literal strings check selected controls on their own. The other tests change a text, a tool tip,
 * the Analyze button's state or the sorting mode, then read the accessible data again. Widget
 * properties are enough for most checks; the combo box and menu bar tests query Qt's accessibility
 * interface instead. Tests that depend on what is visible show the window first.
 */
#include "AccessibleNames.hpp"
#include "MainAppTestSupport.hpp"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace tessary::test;

namespace {

// One expected announcement. The name is the raw source text, mnemonic markers included; the test
// runs it through accessible_name_text before comparing.
struct Row {
    QWidget* control;
    QString name;
    QString description; // empty: none expected
};

// QAbstractButton covers push buttons, tool buttons, check boxes and radio buttons alike. Null or
// any other widget type gives an empty string, which fails the name check if the control exists.
QString text_of(QWidget* widget)
{
    if (widget == nullptr) return {};
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
    return {};
}

// The 31 controls with the texts their names and descriptions come from
// (the two Browse buttons and the sorting-mode box are named for what they
// pick or set).
std::vector<Row> rows_of(MainApp& w)
{
    // A control the builder did not make stays null (and is skipped).
    const auto tip = [](QWidget* widget) { return widget != nullptr ? widget->toolTip() : QString(); };
    const auto own = [&](QWidget* widget) { return Row{widget, text_of(widget), tip(widget)}; };
    const auto no_tip = [](QWidget* widget) { return Row{widget, text_of(widget), QString()}; };
    // An expander's tool tip serves as both its name and its description, so the button's own text
    // plays no part.
    const auto expander = [&](QWidget* widget) { return Row{widget, tip(widget), tip(widget)}; };
    // The path edits and their labels, the sorting-mode box, the whitelist selector and its check
    // box are dereferenced while the list is built, so they must exist. Only controls passed to
    // the helpers, and the two Browse buttons, may be null. The order matters for reading
    // failures: "row 3" is the third entry here.
    return {
        Row{w.folder_path_edit, w.folder_label->text(), w.folder_path_edit->toolTip()},
        Row{w.destination_path_edit, w.destination_label->text(), w.destination_path_edit->toolTip()},
        Row{w.browse_button, "Browse for the folder to sort", QString()},
        Row{w.destination_browse_button, "Browse for the destination folder", QString()},
        own(w.use_analyzed_folder_checkbox),
        own(w.use_subcategories_checkbox),
        own(w.categorize_files_checkbox),
        own(w.categorize_directories_checkbox),
        own(w.include_subdirectories_checkbox),
        own(w.categorization_style_refined_radio),
        own(w.categorization_style_consistent_radio),
        Row{w.sorting_mode_combo, "Sorting mode", w.sorting_mode_combo->toolTip()},
        own(w.suggest_new_folders_checkbox),
        own(w.create_folder_structure_button),
        own(w.use_whitelist_checkbox),
        Row{w.whitelist_selector, w.use_whitelist_checkbox->text(), w.whitelist_selector->toolTip()},
        own(w.analyze_images_checkbox),
        own(w.process_images_only_checkbox),
        own(w.add_image_date_to_category_checkbox),
        own(w.add_image_date_place_to_filename_checkbox),
        own(w.add_audio_video_metadata_checkbox),
        own(w.offer_rename_images_checkbox),
        own(w.rename_images_only_checkbox),
        expander(w.image_options_toggle),
        own(w.analyze_documents_checkbox),
        own(w.process_documents_only_checkbox),
        own(w.offer_rename_documents_checkbox),
        own(w.rename_documents_only_checkbox),
        own(w.add_document_date_to_category_checkbox),
        expander(w.document_options_toggle),
        no_tip(w.analyze_button),
    };
}

TEST_F(MainAppTest, EveryListedControlIsAnnouncedByItsOwnTexts)
{
    MainApp& w = open();
    const auto rows = rows_of(w);
    // A null control still takes up a row, so this count changes only when the list above does.
    ASSERT_EQ(rows.size(), 31u);
    int present = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (row.control == nullptr) continue;
        ++present;
        EXPECT_FALSE(row.name.isEmpty()) << "row " << i + 1;
        // Both sides depend on accessible_name_text here; the literal names after the loop would
        // still catch a mistake in it.
        EXPECT_EQ(row.control->accessibleName(), MainApp::accessible_name_text(row.name)) << "row " << i + 1;
        // A row without a description is not compared, which is how the Browse and Analyze buttons
        // are listed.
        if (!row.description.isEmpty()) {
            EXPECT_EQ(row.control->accessibleDescription(), row.description.trimmed()) << "row " << i + 1;
        }
    }
    // Keeps the null skip from hiding missing controls: of 31 rows, at most one may be absent.
    EXPECT_GE(present, 30);
    EXPECT_EQ(w.whitelist_selector->accessibleName(), "Use a whitelist");
    EXPECT_EQ(w.image_options_toggle->accessibleName(), "Show or hide picture analysis options");
    // The buddy link is what sends a label's mnemonic to its edit field.
    EXPECT_EQ(w.folder_label->buddy(), w.folder_path_edit.data());
    EXPECT_EQ(w.destination_label->buddy(), w.destination_path_edit.data());
    EXPECT_EQ(w.backend_status_label->accessibleName(), w.backend_status_label->text());
    EXPECT_EQ(w.backend_status_label->accessibleDescription(), w.backend_status_label->text());
}

// Every control Tab reaches is announced by a name, the views and the
// whitelist combo box included, and the two Browse buttons say which
// folder each one picks.
TEST_F(MainAppTest, EveryControlTabReachesHasANameForAScreenReader)
{
    MainApp& w = open();
    // Tab passes over widgets that are not visible, so the window has to be shown before its
    // controls are examined.
    w.show();
    // Joined into one string so that a failure prints the controls lacking a name.
    EXPECT_EQ(unnamed_controls(&w).join(", ").toStdString(), "");
    EXPECT_EQ(announced_name(w.whitelist_selector), "Use a whitelist");
    for (QWidget* view : {static_cast<QWidget*>(w.file_explorer_view.data()), static_cast<QWidget*>(w.folder_contents_view.data()),
                          static_cast<QWidget*>(w.categorized_results_view.data())}) {
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(announced_name(view).isEmpty()) << view->objectName().toStdString();
    }
    EXPECT_EQ(announced_name(w.file_explorer_view), "File Explorer");
    // The table test leaves these two descriptions unchecked; here they must equal the label
    // beside each path field.
    EXPECT_EQ(w.browse_button->accessibleDescription(), "Folder:");
    EXPECT_EQ(w.destination_browse_button->accessibleDescription(), "Destination:");
}

TEST_F(MainAppTest, NamesLoseTheirMnemonicMarkersAndEmptyTextsKeepWhatWasSet)
{
    // In "  &&&Sort  " the outer blanks go, the first two markers become one literal ampersand and
    // the third, which marks the S, is dropped, leaving "&Sort". A lone "&" leaves nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"&Folder:", "Folder:"}, {"A && B", "A & B"}, {"  &&&Sort  ", "&Sort"}, {"&", ""}, {"Plain", "Plain"},
    };
    for (const auto& [text, name] : cases) EXPECT_EQ(MainApp::accessible_name_text(text), name) << text;

    MainApp& w = open();
    w.folder_label->setText("&Folder:");
    w.whitelist_selector->setAccessibleDescription("Earlier description");
    w.whitelist_selector->setToolTip(QString());
    // A tool tip of blanks alone has to count as empty; otherwise it would replace the description
    // set on the next line.
    w.use_subcategories_checkbox->setToolTip("  ");
    w.use_subcategories_checkbox->setAccessibleDescription("Kept too");
    w.apply_accessibility_metadata();
    EXPECT_EQ(w.folder_path_edit->accessibleName(), "Folder:");
    EXPECT_EQ(w.whitelist_selector->accessibleDescription(), "Earlier description");
    EXPECT_EQ(w.use_subcategories_checkbox->accessibleDescription(), "Kept too");

    w.use_subcategories_checkbox->setText(QString());
    w.apply_accessibility_metadata();
    // The expected name is the one applied before the text was emptied.
    EXPECT_EQ(w.use_subcategories_checkbox->accessibleName(), "Use subcategories") << "an empty text clears nothing";
}

// No call to apply_accessibility_metadata is made here: update_analyze_button_state has to renew
// the name by itself, in both directions.
TEST_F(MainAppTest, TheAnalyzeButtonIsAnnouncedAsWhatItDoesNow)
{
    MainApp& w = open();
    EXPECT_EQ(w.analyze_button->accessibleName(), "Analyze folder");
    w.update_analyze_button_state(true);
    EXPECT_EQ(w.analyze_button->accessibleName(), "Stop analyzing");
    w.update_analyze_button_state(false);
    EXPECT_EQ(w.analyze_button->accessibleName(), "Analyze folder");
}

// Changed from the keyboard, the sorting-mode box keeps its name and
// reports its new item as its value and its text (it was named by the item
// it had when the texts were last applied, and kept saying that one).
TEST_F(MainAppTest, TheSortingModeBoxSaysWhatItIsAndItsCurrentItem)
{
    MainApp& w = open();
    w.show();
    QComboBox* combo = w.sorting_mode_combo;
    ASSERT_NE(combo, nullptr);
    // With two items and a start at index 0, Down moves to index 1 and Up returns to 0, so both
    // keys change the selection.
    ASSERT_GE(combo->count(), 2);
    combo->setCurrentIndex(0);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
        const QString before = combo->currentText();
        QTest::keyClick(combo, key);
        // Proves that the key took effect; without a change, a stale value would pass the checks
        // below.
        ASSERT_NE(combo->currentText(), before);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(combo);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), "Sorting mode");
        EXPECT_EQ(accessible->text(QAccessible::Value), combo->currentText());
        // Where a screen reader on Linux reads what the box shows.
        ASSERT_NE(accessible->textInterface(), nullptr);
        // The range 0 to -1 is expected to yield the whole text.
        EXPECT_EQ(accessible->textInterface()->text(0, -1), combo->currentText());
    }
}

// The accessible menu bar lists the menus a user can open, by their
// titles as shown: no menu this platform hides, no invisible character.
TEST_F(MainAppTest, TheMenuBarOffersOnlyItsShownMenusByTheirTitles)
{
    MainApp& w = open();
    w.show();
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w.menuBar());
    ASSERT_NE(bar, nullptr);
    QStringList names;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* item = bar->child(i);
        ASSERT_NE(item, nullptr);
        names << item->text(QAccessible::Name);
        EXPECT_FALSE(item->state().invisible) << names.back().toStdString();
        // Other_Format is the Unicode category of invisible characters such as the zero-width
        // joiner.
        for (const QChar c : names.back()) EXPECT_NE(c.category(), QChar::Other_Format) << names.back().toStdString();
    }
    QStringList shown;
    for (QAction* action : w.menuBar()->actions()) {
        // Builds the expected list from the actions themselves, leaving out hidden ones and those
        // that open no menu.
        if (action->isVisible() && action->menu() != nullptr) shown << action->menu()->title().remove(QLatin1Char('&'));
    }
    // Only the counts are compared, so a hidden menu that is still listed makes the first one
    // larger.
    EXPECT_EQ(names.size(), shown.size()) << names.join(", ").toStdString();
    // Two empty lists would have equal counts; requiring one known title rules that out.
    EXPECT_TRUE(names.contains("Help")) << names.join(", ").toStdString();
}

} // namespace
