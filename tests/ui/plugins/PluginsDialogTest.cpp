#include "ui/plugins/PluginsDialog.hpp"

#include "FolderStructurePluginTestSupport.hpp"
#include "WaitFor.hpp"
#include "storage/StoragePluginManager.hpp"
#include "ui/folder_structure/FolderStructurePluginDialog.hpp"
#include "ui/plugins/StoragePluginDialog.hpp"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using tessary::test::wait_for;

namespace {

class PluginsDialogTest : public tessary::test::FolderStructurePluginFixture {
protected:
    std::unique_ptr<PluginsDialog> open()
    {
        auto dialog = std::make_unique<PluginsDialog>(
            make_manager(), std::make_shared<StoragePluginManager>(Utils::path_to_utf8(env().config_dir())));
        EXPECT_TRUE(wait_for([&] {
            return !dialog->folder_structure_page()->refresh_running() && !dialog->storage_page()->refresh_running();
        }));
        return dialog;
    }
};

TEST_F(PluginsDialogTest, HoldsBothPagesAsPlainTabs)
{
    const auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), "Manage plugins");
    ASSERT_EQ(dialog->layout()->count(), 1);
    EXPECT_EQ(dialog->layout()->itemAt(0)->widget(), dialog->tabs());
    ASSERT_EQ(dialog->tabs()->count(), 2);
    EXPECT_EQ(dialog->tabs()->tabText(0), "Folder structure plugins");
    EXPECT_EQ(dialog->tabs()->tabText(1), "Storage plugins");
    EXPECT_EQ(dialog->tabs()->widget(0), dialog->folder_structure_page());
    EXPECT_EQ(dialog->tabs()->widget(1), dialog->storage_page());
    dialog->show();
    for (QWidget* page : {static_cast<QWidget*>(dialog->folder_structure_page()),
                          static_cast<QWidget*>(dialog->storage_page())}) {
        EXPECT_FALSE(page->isWindow());
        EXPECT_EQ(page->windowFlags() & Qt::WindowType_Mask, Qt::Widget);
    }
    EXPECT_EQ(dialog->storage_page()->windowTitle(), "Manage Storage Plugins");
}

TEST_F(PluginsDialogTest, CloseInEitherTabAcceptsTheWindowAndEscapeRejectsIt)
{
    struct Case {
        int tab;
        bool escape;
        int result;
    };
    for (const auto& [tab, escape, result] :
         std::vector<Case>{{0, false, QDialog::Accepted}, {1, false, QDialog::Accepted},
                           {0, true, QDialog::Rejected}, {1, true, QDialog::Rejected}}) {
        const auto dialog = open();
        dialog->tabs()->setCurrentIndex(tab);
        QDialog* page = tab == 0 ? static_cast<QDialog*>(dialog->folder_structure_page())
                                 : static_cast<QDialog*>(dialog->storage_page());
        QTimer::singleShot(0, dialog.get(), [&] {
            if (escape) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(page, &press);
            } else {
                page->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click();
            }
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, dialog.get(), [&] { dialog->done(99); });
        watchdog.start(10000);
        EXPECT_EQ(dialog->exec(), result) << tab << escape;
    }
}

} // namespace
