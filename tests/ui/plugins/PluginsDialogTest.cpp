/*
 * Tests the window that holds the folder structure page and the storage page as two tabs. Each
 * test builds it through the fixture's open(), which returns once the first refresh of both pages
 * has ended, so texts and enabled states are settled. The pages are dialogs in their own right, so
 * the tests check that they behave as embedded widgets, that closing one ends the whole window,
 * and that keyboard focus runs through the visible page and the shared tab bar.
 */
#include "ui/plugins/PluginsDialog.hpp"

#include "FolderStructurePluginTestSupport.hpp"
#include "ScopedInterfaceLanguage.hpp"
#include "WaitFor.hpp"
#include "config/TranslationManager.hpp"
#include "storage/StoragePluginManager.hpp"
#include "ui/folder_structure/FolderStructurePluginDialog.hpp"
#include "ui/plugins/StoragePluginDialog.hpp"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

using tessary::test::wait_for;

namespace {

class PluginsDialogTest : public tessary::test::FolderStructurePluginFixture {
protected:
    // Each page refreshes on its own, so both have to be idle before a test reads or clicks
    // anything.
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
    // The tab widget is the sole layout item: the window has no button row of its own, and Close
    // sits inside each page.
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
        // A QDialog is a window by default. With the window type bits at Qt::Widget the page is
        // drawn inside its tab instead of floating on its own.
        EXPECT_FALSE(page->isWindow());
        EXPECT_EQ(page->windowFlags() & Qt::WindowType_Mask, Qt::Widget);
    }
    EXPECT_EQ(dialog->storage_page()->windowTitle(), "Manage Storage Plugins");
}

// The two tabs do the same things with their action buttons and word them
// alike, in every interface language.
TEST_F(PluginsDialogTest, BothTabsWordTheirActionsAlike)
{
    for (const auto& info : TranslationManager::instance().available_languages()) {
        // The language is switched before open(), so the dialog is built in it, and switched per
        // pass of the loop.
        tessary::test::ScopedInterfaceLanguage language(info.language);
        SCOPED_TRACE(info.code.toStdString());
        const auto dialog = open();
        // Generic because the two pages are unrelated types that offer the same four button
        // accessors.
        const auto texts = [](auto* page) {
            QStringList list;
            for (QPushButton* button : {page->check_updates_button(), page->install_file_button(),
                                        page->install_button(), page->uninstall_button()}) {
                list << button->text();
            }
            return list.join(QStringLiteral(" | ")).toStdString();
        };
        EXPECT_EQ(texts(dialog->folder_structure_page()), texts(dialog->storage_page()));
    }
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
        // exec() blocks, so the action is queued first and runs once the dialog's event loop has
        // started. Escape goes to the page, not to the window: a QDialog handles that key by
        // rejecting itself, which alone would hide the page and leave the window open.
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
        // Ends a dialog that did not close within ten seconds. 99 is neither Accepted nor
        // Rejected, so the comparison fails instead of the test hanging.
        QObject::connect(&watchdog, &QTimer::timeout, dialog.get(), [&] { dialog->done(99); });
        watchdog.start(10000);
        EXPECT_EQ(dialog->exec(), result) << tab << escape;
    }
}

// Tab from the tab bar goes round each page in the order it shows: the
// tab bar, the list, the buttons below it from left to right, and back to
// the tab bar; Shift+Tab goes the same way back.
TEST_F(PluginsDialogTest, TabGoesRoundEachPageInItsOrderOnScreen)
{
    const auto dialog = open();
    dialog->show();
    dialog->activateWindow();
    // Widgets get keyboard focus only in the active window.
    QApplication::setActiveWindow(dialog.get());
    QTabBar* bar = dialog->tabs()->tabBar();
    for (int tab = 0; tab < dialog->tabs()->count(); ++tab) {
        SCOPED_TRACE(tab);
        dialog->tabs()->setCurrentIndex(tab);
        // Lets the tab switch take effect before visibility and positions are read.
        QApplication::processEvents();
        QWidget* page = dialog->tabs()->widget(tab);
        // What Tab should reach on this page, as the screen shows it.
        std::vector<QWidget*> expected;
        // Starts at the parent, so the list itself still counts as a stop, while its viewport and
        // the buttons in its rows do not.
        const auto inside_view = [page](const QWidget* widget) {
            for (const QWidget* up = widget->parentWidget(); up != nullptr && up != page; up = up->parentWidget()) {
                if (qobject_cast<const QAbstractScrollArea*>(up) != nullptr) return true;
            }
            return false;
        };
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) != 0 &&
                widget->focusProxy() == nullptr && !inside_view(widget)) {
                expected.push_back(widget);
            }
        }
        // Orders by row, then from left to right. Two 24 pixel buttons at y 100 and y 102 overlap,
        // so x decides; at y 100 and y 124 the upper one comes first.
        std::sort(expected.begin(), expected.end(), [page](QWidget* a, QWidget* b) {
            const QPoint pa = a->mapTo(page, QPoint(0, 0));
            const QPoint pb = b->mapTo(page, QPoint(0, 0));
            // One row when they overlap in height.
            if (pa.y() + a->height() <= pb.y()) return true;
            if (pb.y() + b->height() <= pa.y()) return false;
            return pa.x() < pb.x();
        });
        expected.insert(expected.begin(), bar);
        // The tab bar and at least three stops on the page, so that an almost empty list cannot
        // make the comparison pass.
        ASSERT_GE(expected.size(), 4u);

        if (getenv("PROBE_CHAIN")) {
            QWidget* w = dialog.get();
            for (int i = 0; i < 40; ++i) {
                w = w->nextInFocusChain();
                auto* b = qobject_cast<QAbstractButton*>(w);
                fprintf(stderr, "chain %d %s %s %s vis=%d en=%d pol=%d\n", i, w->metaObject()->className(), qPrintable(w->objectName()), b ? qPrintable(b->text()) : "", w->isVisible(), w->isEnabled(), int(w->focusPolicy()));
                if (w == dialog.get()) break;
            }
        }
        bar->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> forward{QApplication::focusWidget()};
        // One press per stop leads back to the start: with 4 stops there are 4 presses and 5
        // entries, the tab bar first and last. That is why round gets the bar appended.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward.push_back(QApplication::focusWidget());
        }
        std::vector<QWidget*> round = expected;
        round.push_back(bar);
        // Compares readable names instead of pointers, so a failure shows which button was reached
        // out of turn.
        const auto names = [](const std::vector<QWidget*>& widgets) {
            QStringList list;
            for (QWidget* widget : widgets) {
                auto* button = qobject_cast<QAbstractButton*>(widget);
                list << (button != nullptr ? button->text() : QString::fromLatin1(widget != nullptr ? widget->metaObject()->className() : "none"));
            }
            return list.join(", ").toStdString();
        };
        EXPECT_EQ(names(forward), names(round));

        std::vector<QWidget*> backward{QApplication::focusWidget()};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            backward.push_back(QApplication::focusWidget());
        }
        // Backward starts where forward ended, on the tab bar. Reversed, round still begins and
        // ends with the bar.
        std::reverse(round.begin(), round.end());
        EXPECT_EQ(names(backward), names(round));
    }
}

} // namespace
