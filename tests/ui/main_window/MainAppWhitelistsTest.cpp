/*
 * Checks that the whitelist store, the selector in the window, the settings and the learning store
 * stay in step. One test refills the selector and picks lists from it, then reads the settings and
 * a second store loaded from disk. The other adds and removes a list through the manager dialog
 * and follows the change into the selector and the learning store. The helpers turn stored entries
 * into sorted text, so that both sides can be compared whole.
 */
#include "MainAppTestSupport.hpp"

#include "MessageBoxAnswerer.hpp"
#include "ModalDialogDriver.hpp"
#include "categorize/WhitelistTaxonomyMirror.hpp"
#include "ui/main_window/WhitelistManagerDialog.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

namespace fs = std::filesystem;
using namespace tessary::test;

namespace {

QStringList items_of(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
    return items;
}

// The learning store's entries of one whitelist, sorted. (A label pair that
// two lists share is stored once, under the first list that brought it.)
std::vector<std::string> learned_from(const UserLearningStore& store, const std::string& list)
{
    // Entries are matched by their source, the mirror's prefix plus the list name. A category
    // without a subcategory gives an empty middle part, as in "A/ whitelist:Home".
    std::vector<std::string> out;
    for (const auto& e : store.taxonomy_entries()) {
        if (e.source == WhitelistTaxonomyMirror::kSourcePrefix + list) {
            out.push_back(e.category + "/" + e.subcategory + " " + e.source);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Builds the same text as learned_from, but from the candidates the mirror derives from the
// whitelists. Both formats have to change together.
std::vector<std::string> expected_from(const WhitelistStore& store, const std::string& list)
{
    std::vector<std::string> out;
    for (const auto& c : WhitelistTaxonomyMirror::candidates(store)) {
        if (c.source == WhitelistTaxonomyMirror::kSourcePrefix + list) out.push_back(c.category + "/" + c.subcategory + " " + c.source);
    }
    std::sort(out.begin(), out.end());
    return out;
}

using MainAppWhitelistsTest = MainAppTest;

TEST_F(MainAppWhitelistsTest, TheSelectorIsFilledFromTheStoreAndCopiesTheChosenList)
{
    MainApp& w = open();
    ASSERT_FALSE(w.use_whitelist_checkbox->isChecked());

    // An empty store is seeded from the legacy lists and saved.
    for (const auto& name : w.whitelist_store.list_names()) w.whitelist_store.remove(name);
    // These legacy values are what the seeded "Default" must hold. The empty active name set below
    // matches no list, so the refill has to choose one and store its name.
    settings->set_allowed_categories({"Legacy One", "Legacy Two"});
    settings->set_allowed_subcategories({"Sub"});
    settings->set_active_whitelist("");
    // The spy is attached before the refill, so any text change that is let through while the
    // items are replaced gets counted.
    QSignalSpy handler(w.whitelist_selector.data(), &QComboBox::currentTextChanged);
    w.apply_whitelist_to_selector();
    EXPECT_EQ(handler.count(), 0) << "refilling runs no handler";
    EXPECT_EQ(items_of(*w.whitelist_selector), (QStringList{"Default", "Documents"}));
    EXPECT_EQ(w.whitelist_selector->currentText(), "Default");
    EXPECT_FALSE(w.whitelist_selector->isEnabled()) << "\"Use a whitelist\" is off";
    EXPECT_EQ(settings->get_active_whitelist(), "Default");
    EXPECT_EQ(settings->get_allowed_categories(), (std::vector<std::string>{"Legacy One", "Legacy Two"}));
    // A second store that loads from the same directory sees only what was written to disk, not
    // what the window holds in memory.
    WhitelistStore on_disk(w.data_dir);
    on_disk.load();
    ASSERT_TRUE(on_disk.get("Default"));
    EXPECT_EQ(on_disk.get("Default")->categories, (std::vector<std::string>{"Legacy One", "Legacy Two"}));
    EXPECT_EQ(on_disk.get("Default")->subcategories, (std::vector<std::string>{"Sub"}));

    // The documents list chosen: copied with its per-category lists.
    w.sorting_mode_combo->setCurrentIndex(w.sorting_mode_combo->findData(0));
    // The mode with item data 0 had to be chosen first: with an existing folder tree this box is
    // disabled, and click() on a disabled button does nothing.
    w.use_whitelist_checkbox->click();
    EXPECT_TRUE(settings->get_use_whitelist());
    EXPECT_TRUE(w.whitelist_selector->isEnabled());
    // Setting the index here emits the change signal as a user's choice would, so the handler
    // copies the list into the settings.
    w.whitelist_selector->setCurrentIndex(w.whitelist_selector->findText("Documents"));
    EXPECT_EQ(settings->get_active_whitelist(), "Documents");
    EXPECT_EQ(settings->get_allowed_categories(), (std::vector<std::string>{"Documents"}));
    EXPECT_EQ(settings->get_allowed_subcategories_by_category(),
              WhitelistStore::built_in_documents().subcategories_by_category);

    // A name the store lacks is stored as chosen; the lists stay.
    w.whitelist_selector->addItem(QStringLiteral("Ghost"));
    // "Ghost" was added to the combo box alone. The handler stores the name but finds no list to
    // copy, so the categories of "Documents" remain.
    w.whitelist_selector->setCurrentIndex(w.whitelist_selector->findText("Ghost"));
    EXPECT_EQ(settings->get_active_whitelist(), "Ghost");
    EXPECT_EQ(settings->get_allowed_categories(), (std::vector<std::string>{"Documents"}));

    // Refilling finds the stored name again.
    settings->set_active_whitelist("Documents");
    w.apply_whitelist_to_selector();
    EXPECT_EQ(w.whitelist_selector->currentText(), "Documents");
}

TEST_F(MainAppWhitelistsTest, TheManagerIsOneModelessDialogWhoseChangesReachSelectorAndLearningStore)
{
    MainApp& w = open();
    w.show_whitelist_manager();
    // Kept as a raw pointer to compare identity: showing the manager again after hiding it must
    // bring back this same dialog, not build another.
    WhitelistManagerDialog* first = w.whitelist_dialog.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->parentWidget(), &w);
    first->hide();
    w.show_whitelist_manager();
    EXPECT_EQ(w.whitelist_dialog.get(), first);
    EXPECT_TRUE(first->isVisible());

    // Add "Home" (A, B; A: x, y; global g) through the form.
    ModalDialogDriver driver("Edit whitelist", [](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("whitelistNameEdit")->setText("Home");
        // The categories are entered before the rows are looked up, as the form makes one row for
        // each of them. The first row belongs to A, so "x, y" become its subcategories and B gets
        // none.
        dialog.findChild<QPlainTextEdit*>("whitelistCategoriesEdit")->setPlainText("A, B");
        dialog.findChild<QPlainTextEdit*>("whitelistGlobalSubcategoriesEdit")->setPlainText("g");
        dialog.findChild<QWidget*>("whitelistCategoryRows")->findChildren<QLineEdit*>().front()->setText("x, y");
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    // The click opens the modal form and returns after the driver has pressed OK, so the driver
    // has to exist before it.
    first->add_button->click();
    ASSERT_TRUE(driver.acted());
    EXPECT_TRUE(items_of(*w.whitelist_selector).contains("Home"));
    const auto learned = learned_from(w.learning_store, "Home");
    // Compared first with what the mirror derives, then with literal text, so a mistake shared by
    // the mirror and the store would still show.
    EXPECT_EQ(learned, expected_from(w.whitelist_store, "Home"));
    EXPECT_EQ(learned, (std::vector<std::string>{"A/ whitelist:Home", "A/x whitelist:Home", "A/y whitelist:Home",
                                                 "B/ whitelist:Home"}))
        << "the global subcategory gives none";

    // Removing it takes its candidates out again.
    first->list_widget->setCurrentItem(first->list_widget->findItems("Home", Qt::MatchExactly).front());
    MessageBoxAnswerer answerer({"Remove"});
    first->remove_button->click();
    EXPECT_FALSE(items_of(*w.whitelist_selector).contains("Home"));
    EXPECT_TRUE(learned_from(w.learning_store, "Home").empty());
    EXPECT_FALSE(learned_from(w.learning_store, "Documents").empty()) << "the other lists stay";
}

} // namespace
