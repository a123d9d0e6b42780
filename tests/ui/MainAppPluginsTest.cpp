/*
 * Triggers the main window's manage-plugins action and looks inside the modal dialog it opens. A
 * repeating timer does the looking while the trigger call is still running, because control comes
 * back to the test only when the dialog has closed. The callback copies what it sees into locals,
 * closes the dialog, and the expectations then check those copies.
 */
#include "MainAppTestSupport.hpp"
#include "ui/FolderStructurePluginDialog.hpp"
#include "ui/PluginsDialog.hpp"
#include "ui/StoragePluginDialog.hpp"

#include <QAction>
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
    // No list has -1 rows, so a failed check can tell a callback that never read the list from an
    // empty list.
    int storage_rows = -1;
    QWidget* parent = nullptr;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<PluginsDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible() || dialog->folder_structure_page()->refresh_running()
            || dialog->storage_page()->refresh_running()) {
            return;
        }
        // Stopped before the click, so no later tick can work on a dialog that is closing.
        poll.stop();
        title = dialog->windowTitle();
        parent = dialog->parentWidget();
        for (int i = 0; i < dialog->tabs()->count(); ++i) tabs << dialog->tabs()->tabText(i);
        storage_rows = dialog->storage_page()->plugin_list()->topLevelItemCount();
        dialog->storage_page()->button_box()->button(QDialogButtonBox::Close)->click();
    });
    // Has to run before the trigger, which does not return until a tick has closed the dialog.
    poll.start();
    window.manage_plugins_action->trigger();
    EXPECT_EQ(title, "Manage plugins");
    EXPECT_EQ(parent, &window);
    EXPECT_EQ(tabs, (QStringList{"Folder structure plugins", "Storage plugins"}));
    EXPECT_EQ(storage_rows, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
