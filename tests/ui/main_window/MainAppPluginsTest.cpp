/*
 * Exercises the modal plugin window from inside its own event loop. Triggering
 * manage_plugins_action does not return until the dialog closes, so both tests start a QTimer
 * beforehand whose slot finds the dialog, reads or changes it, and clicks Close. What the slot
 * learns travels out through locals captured by reference and is asserted after trigger() returns.
 * The first test looks at the dialog's shape, the second at the effect that enabling a plugin
 * there has on the main window's status label.
 */
#include "MainAppTestSupport.hpp"
#include "PluginPackageBuilder.hpp"
#include "folder_structures/FolderStructurePluginManager.hpp"
#include "ui/folder_structure/FolderStructurePluginDialog.hpp"
#include "ui/plugins/PluginsDialog.hpp"
#include "ui/plugins/StoragePluginDialog.hpp"
#include "ui/main_window/DestinationTreeScanner.hpp"
#include "WaitFor.hpp"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using tessary::test::MainAppTest;

TEST_F(MainAppTest, ManagePluginsOpensThePluginWindowOverTheWindowsManagers)
{
    env().set("TESSARY_FOLDER_STRUCTURE_PLUGIN_CATALOG_URL", " ");
    MainApp& window = open();
    ASSERT_NE(window.manage_plugins_action, nullptr);

    QString title;
    QStringList tabs;
    // No row count can be -1, so if the slot never reaches the dialog the comparison with 2 fails
    // instead of passing by accident.
    int storage_rows = -1;
    QWidget* parent = nullptr;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<PluginsDialog*>(QApplication::activeModalWidget());
        // An early return leaves the timer running, so the next tick, 10 ms later, tries again
        // until the dialog is visible and neither page is refreshing.
        if (dialog == nullptr || !dialog->isVisible() || dialog->folder_structure_page()->refresh_running()
            || dialog->storage_page()->refresh_running()) {
            return;
        }
        // Stopped before the click, so no later tick handles the dialog a second time while it
        // closes.
        poll.stop();
        title = dialog->windowTitle();
        parent = dialog->parentWidget();
        for (int i = 0; i < dialog->tabs()->count(); ++i) tabs << dialog->tabs()->tabText(i);
        storage_rows = dialog->storage_page()->plugin_list()->topLevelItemCount();
        dialog->storage_page()->button_box()->button(QDialogButtonBox::Close)->click();
    });
    poll.start();
    // Blocks until the slot has clicked Close, which is why the timer has to be running already.
    window.manage_plugins_action->trigger();
    EXPECT_EQ(title, "Manage plugins");
    EXPECT_EQ(parent, &window);
    EXPECT_EQ(tabs, (QStringList{"Folder structure plugins", "Storage plugins"}));
    // The sync plugin and the free compatibility bundle, before either is installed.
    EXPECT_EQ(storage_rows, 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainAppTest, EnablingThePluginInTheWindowShowsItOnTheStatusLineAfterwards)
{
    env().set("TESSARY_FOLDER_STRUCTURE_PLUGIN_CATALOG_URL", " ");
    tessary::test::TestSigningKey key("test-key");
    const auto package = env().make_dir("packages") / "jd.tsryplugin";
    tessary::test::PluginPackageBuilder::folder_structure_plugin("johnny_decimal_support", "1.0.0",
                                                                 "Johnny.Decimal Support")
        .write_archive(package, key);
    // The manager gets the public half of the key that signed the archive above.
    auto manager = std::make_shared<FolderStructurePluginManager>(Utils::path_to_utf8(data_dir),
                                                                  std::vector{key.public_key()});
    std::string error;
    ASSERT_TRUE(manager->install_from_archive(package, nullptr, &error)) << error;
    // Switched off after the install, so that ticking the box in the dialog has something to
    // change.
    ASSERT_TRUE(manager->set_enabled("johnny_decimal_support", false, &error)) << error;
    // Handed over before open(), so the window works on the same manager object that the test
    // queries.
    services.folder_structure_plugins = manager;

    const auto destination = env().make_dir("archive");
    // Johnny.Decimal naming: an area holds the categories whose numbers fall in its range, as 11
    // lies in 10-19 and 21 in 20-29.
    for (const char* folder : {"10-19 Admin/11 Contracts", "20-29 Finance/21 Invoices"}) {
        std::filesystem::create_directories(destination / folder);
    }
    settings->set_sorting_mode(SortingMode::ExistingFolderTree);
    settings->set_hide_johnny_decimal_plugin_suggestion(true);
    MainApp& window = open();
    window.settings.set_sorting_mode(SortingMode::ExistingFolderTree);
    window.settings.set_hide_johnny_decimal_plugin_suggestion(true);
    window.destination_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(destination)));
    window.results_stack->setCurrentIndex(window.folder_contents_page);
    window.update_folder_structure_plugin_status({});
    // A hidden label proves nothing while a scan is still running, so the check below waits until
    // there is no scanner or it is idle.
    ASSERT_TRUE(tessary::test::wait_for([&] { return window.destination_tree_scanner == nullptr || window.destination_tree_scanner->idle(); }));
    EXPECT_TRUE(window.folder_structure_plugin_status_label->isHidden()) << "disabled";

    bool checked = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<PluginsDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible() || dialog->folder_structure_page()->refresh_running()) return;
        QTreeWidget* list = dialog->folder_structure_page()->plugin_list();
        // An empty list would make topLevelItem(0) null, so the slot waits for the single row.
        if (list->topLevelItemCount() != 1) return;
        poll.stop();
        list->topLevelItem(0)->setCheckState(0, Qt::Checked);
        // Read before Close is clicked: the tick itself must enable the plugin, not the closing of
        // the dialog.
        checked = manager->is_enabled("johnny_decimal_support");
        dialog->folder_structure_page()->button_box()->button(QDialogButtonBox::Close)->click();
    });
    poll.start();
    window.manage_plugins_action->trigger();
    EXPECT_TRUE(checked);
    // The label may appear some time after the dialog has closed, so it is waited for and not read
    // at once.
    ASSERT_TRUE(tessary::test::wait_for([&] { return !window.folder_structure_plugin_status_label->isHidden(); }));
    EXPECT_EQ(window.folder_structure_plugin_status_label->text(), "Plugin used: Johnny.Decimal");
}

} // namespace
