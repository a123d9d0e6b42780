/*
 * Puts two plugin dialogs, one for folder structures and one for storage, as tabs into a single
 * window. Each page receives its manager from the constructor's arguments and is then embedded by
 * a shared helper, which also ties the page's end to that of the window.
 */
#include "ui/plugins/PluginsDialog.hpp"

#include "folder_structures/FolderStructurePluginManager.hpp"
#include "storage/StoragePluginManager.hpp"
#include "ui/folder_structure/FolderStructurePluginDialog.hpp"
#include "ui/plugins/StoragePluginDialog.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/widgets/WindowMnemonics.hpp"

#include <QCoreApplication>
#include <QTabWidget>
#include <QVBoxLayout>

PluginsDialog::PluginsDialog(std::shared_ptr<FolderStructurePluginManager> folder_structure_plugins,
                             std::shared_ptr<StoragePluginManager> storage_plugins, QWidget* parent)
    : QDialog(parent)
{
    // Set before the tab widget is built, because its accessible name is read back from this
    // title.
    setWindowTitle(QCoreApplication::translate("PluginsDialog", "Manage plugins"));
    setObjectName(QStringLiteral("pluginsDialog"));
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    // Its tab bar takes the focus, yet a screen reader meets the pane too.
    tabs_->setAccessibleName(windowTitle());
    DialogUtils::announce_tab_changes(tabs_);
    tabs_->setObjectName(QStringLiteral("pluginsDialogTabs"));
    layout->addWidget(tabs_);

    folder_structure_page_ = new FolderStructurePluginDialog(std::move(folder_structure_plugins), tabs_);
    add_plugin_tab(folder_structure_page_, QCoreApplication::translate("PluginsDialog", "Folder structure plugins"));
    storage_page_ = new StoragePluginDialog(std::move(storage_plugins), tabs_);
    add_plugin_tab(storage_page_, QCoreApplication::translate("PluginsDialog", "Storage plugins"));
    resize(760, 520);
    WindowMnemonics::enable(this);
}

void PluginsDialog::add_plugin_tab(QDialog* dialog, const QString& title)
{
    // A QDialog is a window of its own by default; as a plain widget it lies inside the tab.
    dialog->setWindowFlags(Qt::Widget);
    // A page that closes itself, by a Close button or Escape, ends the whole window with the same
    // result code; otherwise only the page would hide and leave its tab empty.
    connect(dialog, &QDialog::finished, this, &QDialog::done);
    tabs_->addTab(dialog, title);
    // The page a tab shows is read as a pane of its own: it has the tab's name.
    dialog->setAccessibleName(title);
}
