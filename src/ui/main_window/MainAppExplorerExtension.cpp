// The Extensions menu: the file-manager extension's entries, shown as far as
// the extension manager offers them (nothing on this platform, where the
// menu stays hidden), and the three openers.
#include "ui/main_window/MainApp.hpp"

#include "ui/main_window/MainAppText.hpp"
#include "ui/widgets/MenuMnemonicController.hpp"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

namespace {

using MainAppText::tr_main;

// Visibility and enabled state follow the same flag, so an entry handled here is never left
// visible but greyed out. A null action is skipped, which lets the caller pass its pointers
// unchecked.
void show_entry(QAction* action, bool offered)
{
    if (action == nullptr) return;
    action->setVisible(offered);
    action->setEnabled(offered);
}

} // namespace

// One status snapshot drives the whole menu, so the entries cannot disagree with each other. State
// 1 offers the install entry, state 3 the same entry with the repair wording, state 2 the submenu
// with its settings and activity entries, and any other state offers nothing. The texts are set
// again on each call, along with the visibility.
void MainApp::refresh_windows_explorer_extension_actions()
{
    const ExplorerExtensionManager::Status status = explorer_extension.inspect();
    // The two flags are never true together: state 3 gives install true and settings false, state
    // 2 the reverse, and state 0 leaves both false.
    const bool install_offered = status.state == 1 || status.state == 3;
    const bool settings_offered = status.state == 2;

    if (explorer_extension_install_action != nullptr) {
        explorer_extension_install_action->setText(
            status.state == 3 ? tr_main(QT_TRANSLATE_NOOP("MainApp", "Install or Repair Windows Explorer Extension..."))
                              : tr_main(QT_TRANSLATE_NOOP("MainApp", "Install Windows Explorer Extension...")));
    }
    show_entry(explorer_extension_install_action, install_offered);
    if (explorer_extension_menu != nullptr) {
        explorer_extension_menu->setTitle(tr_main(QT_TRANSLATE_NOOP("MainApp", "Windows Explorer Extension")));
        // A submenu is shown or hidden through the action that stands for it in its parent menu,
        // not through the QMenu itself.
        show_entry(explorer_extension_menu->menuAction(), settings_offered);
    }
    if (explorer_extension_settings_action != nullptr) {
        explorer_extension_settings_action->setText(tr_main(QT_TRANSLATE_NOOP("MainApp", "Settings...")));
    }
    show_entry(explorer_extension_settings_action, settings_offered);
    if (explorer_extension_activity_action != nullptr) {
        explorer_extension_activity_action->setText(tr_main(QT_TRANSLATE_NOOP("MainApp", "Activity Window")));
    }
    show_entry(explorer_extension_activity_action, settings_offered);
    // A menu without an entry would open empty. It leaves the menu bar
    // altogether: a hidden one still stood among the bar's accessible
    // entries, where a screen reader found it.
    if (extensions_menu != nullptr) {
        MenuMnemonicController::set_mnemonic_title(extensions_menu, tr_main(QT_TRANSLATE_NOOP("MainApp", "E&xtensions")));
        const bool offered = install_offered || settings_offered;
        QAction* entry = extensions_menu->menuAction();
        entry->setVisible(offered);
        // The bar is changed only when its content differs from what is offered, so repeated
        // refreshes neither move the entry nor insert it again.
        const bool in_bar = menuBar()->actions().contains(entry);
        if (offered && !in_bar) {
            // The entry goes directly before the plugins menu; with a null position Qt appends it
            // at the end.
            menuBar()->insertAction(plugins_menu != nullptr ? plugins_menu->menuAction() : nullptr, entry);
        } else if (!offered && in_bar) {
            // Removing the action from the bar does not delete it; it still belongs to the menu
            // and can be inserted again by a later refresh.
            menuBar()->removeAction(entry);
        }
    }
}

namespace {

using Opener = bool (ExplorerExtensionManager::*)(std::string*) const;

// Shared path of the three openers, which differ only in the member function and the fallback
// text. The fallback arrives untranslated, merely marked for the catalogues, and is translated
// here when it is needed.
void open_explorer_extension_entry(MainApp& window, Opener open, const char* fallback)
{
    std::string error;
    // After a successful call the status is read again, so the menu matches whatever state the
    // extension is in by then; on failure the menu stays as it was.
    if ((window.explorer_extension.*open)(&error)) {
        window.refresh_windows_explorer_extension_actions();
        return;
    }
    QMessageBox::warning(&window, tr_main(QT_TRANSLATE_NOOP("MainApp", "Windows Explorer Extension")),
                         error.empty() ? tr_main(fallback) : QString::fromStdString(error));
}

} // namespace

void MainApp::open_windows_explorer_extension_install_page()
{
    open_explorer_extension_entry(*this, &ExplorerExtensionManager::open_install_page,
                                  QT_TRANSLATE_NOOP("MainApp", "Could not open the Windows Explorer Extension download page."));
}

void MainApp::open_windows_explorer_extension_settings()
{
    open_explorer_extension_entry(*this, &ExplorerExtensionManager::open_settings,
                                  QT_TRANSLATE_NOOP("MainApp", "Could not open the Windows Explorer Extension settings."));
}

void MainApp::open_windows_explorer_extension_activity_window()
{
    open_explorer_extension_entry(
        *this, &ExplorerExtensionManager::open_activity_window,
        QT_TRANSLATE_NOOP("MainApp", "Could not open the Windows Explorer Extension activity window."));
}
