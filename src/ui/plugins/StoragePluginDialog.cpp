/*
 * Shows one tree row per plugin the manager offers and turns the buttons into manager calls. The
 * manager holds the plugin state; the dialog keeps only widgets and the refreshing flag, and finds
 * the selected plugin through the id stored on its row. After a successful install, update,
 * uninstall or import the list is rebuilt first and the buttons and description are recomputed
 * second, in that order, because the rebuild emits no selection signal. A failed operation leaves
 * the list alone and shows a warning. While a catalog refresh runs, the flag keeps the list and
 * the action buttons disabled.
 */
#include "ui/plugins/StoragePluginDialog.hpp"

#include "config/Utils.hpp"
#include "storage/StoragePluginManager.hpp"
#include "ui/plugins/BackgroundCatalogRefresh.hpp"
#include "ui/plugins/PluginUninstallQuestion.hpp"
#include "ui/plugins/PluginWarningBox.hpp"

#include "ui/widgets/DialogUtils.hpp"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Has to equal the context given in the QT_TRANSLATE_NOOP marks below: those only mark a string
// for extraction, and text() looks it up under this name.
constexpr const char* kContext = "StoragePluginDialog";
// Column 0 of each row carries its plugin id under this role, so the visible name can be
// translated or get a suffix without affecting lookups.
constexpr int kIdRole = Qt::UserRole;

QString default_file_chooser(QWidget* parent, const QString& title, const QString& filter)
{
    // A cancelled file dialog returns a null string, which import_plugin_archive() takes as "do
    // nothing".
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

} // namespace

QString StoragePluginDialog::text(const char* source) const { return QCoreApplication::translate(kContext, source); }

StoragePluginDialog::StoragePluginDialog(std::shared_ptr<StoragePluginManager> manager, QWidget* parent)
    : QDialog(parent), manager_(std::move(manager)), file_chooser_(&default_file_chooser)
{
    setWindowTitle(text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Manage Storage Plugins")));
    setObjectName(QStringLiteral("storagePluginDialog"));

    auto* layout = new QVBoxLayout(this);
    auto* intro =
        new QLabel(text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Install optional storage plugins to enable compatibility support for cloud-backed folders.")),
                   this);
    intro->setWordWrap(true);
    intro->setObjectName(QStringLiteral("storagePluginIntroLabel"));
    layout->addWidget(intro);

    plugin_list_ = new QTreeWidget(this);
    plugin_list_->setObjectName(QStringLiteral("storagePluginList"));
    // Looked up under the "PluginsDialog" context, so it bypasses text(), which would search this
    // dialog's own context.
    plugin_list_->setAccessibleName(QCoreApplication::translate("PluginsDialog", "Storage plugins"));
    plugin_list_->setColumnCount(2);
    plugin_list_->setHeaderLabels({text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Plugin")), text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Action"))});
    plugin_list_->setRootIsDecorated(false);
    plugin_list_->setUniformRowHeights(true);
    plugin_list_->setSelectionMode(QAbstractItemView::SingleSelection);
    QHeaderView* header = plugin_list_->header();
    // With the last section stretching, the Action column would take the spare width; here the
    // plugin name gets it and Action stays as wide as its contents.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    layout->addWidget(plugin_list_, 1);

    description_label_ = new QLabel(this);
    description_label_->setObjectName(QStringLiteral("storagePluginDescriptionLabel"));
    // Manifest descriptions are shown literally, so any markup in one appears as typed characters.
    description_label_->setTextFormat(Qt::PlainText);
    description_label_->setWordWrap(true);
    layout->addWidget(description_label_);

    // The labels' order fixes the indexes read below: 0 is the update check, 1 install from file,
    // 2 install, 3 uninstall. Moving a label without its index would wire a button to the wrong
    // action.
    const DialogUtils::ActionRow row = DialogUtils::add_action_row(
        *layout, *this,
        {text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Check for Updates")), text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Install from File...")),
         text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Install")), text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Uninstall"))});
    check_updates_button_ = row.actions[0];
    install_file_button_ = row.actions[1];
    install_button_ = row.actions[2];
    uninstall_button_ = row.actions[3];
    button_box_ = row.close_box;
    check_updates_button_->setObjectName(QStringLiteral("storagePluginCheckUpdatesButton"));
    install_file_button_->setObjectName(QStringLiteral("storagePluginInstallFileButton"));
    install_button_->setObjectName(QStringLiteral("storagePluginInstallButton"));
    uninstall_button_->setObjectName(QStringLiteral("storagePluginUninstallButton"));

    // The close box reports rejected, but closing is the normal way out here, so the dialog
    // finishes with the Accepted result.
    connect(button_box_, &QDialogButtonBox::rejected, this, &QDialog::accept);
    connect(plugin_list_, &QTreeWidget::currentItemChanged, this, [this] { update_selection_state(); });
    connect(check_updates_button_, &QPushButton::clicked, this, [this] { start_catalog_refresh(true); });
    connect(install_file_button_, &QPushButton::clicked, this, [this] { import_plugin_archive(); });
    connect(install_button_, &QPushButton::clicked, this, [this] { install_selected_plugin(); });
    connect(uninstall_button_, &QPushButton::clicked, this, [this] { uninstall_selected_plugin(); });

    resize(640, 420);
    // Filling the list emits no currentItemChanged, so the state update has to follow by hand. The
    // refresh starts last, when the widgets are in place, and passes false for show_errors, while
    // the button's refresh passes true.
    populate_plugins();
    update_selection_state();
    start_catalog_refresh(false);
}

// Empty when no row is current; the install and uninstall handlers take that as nothing to do.
std::string StoragePluginDialog::selected_plugin_id() const
{
    const QTreeWidgetItem* item = plugin_list_ ? plugin_list_->currentItem() : nullptr;
    return item ? item->data(0, kIdRole).toString().toStdString() : std::string();
}

// Selects the first row with this id. When no row has it, the current row stays as it was.
void StoragePluginDialog::make_current(const std::string& plugin_id)
{
    for (int row = 0; row < plugin_list_->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = plugin_list_->topLevelItem(row);
        if (item->data(0, kIdRole).toString().toStdString() == plugin_id) {
            plugin_list_->setCurrentItem(item);
            return;
        }
    }
}

void StoragePluginDialog::populate_plugins()
{
    if (!manager_ || !plugin_list_) return;
    // Read before clear(), which drops the current row and its id with it.
    const std::string remembered = selected_plugin_id();
    // Without the blocker, clearing and refilling would run update_selection_state() on a
    // half-built list. The price is that callers have to run it themselves afterwards.
    const QSignalBlocker blocker(plugin_list_);
    plugin_list_->clear();
    for (const auto& manifest : manager_->available_plugins()) {
        const bool installed = manager_->is_installed(manifest.id);
        const bool supported = manager_->supports_plugin(manifest.id);
        const bool updatable = manager_->can_update(manifest.id);
        auto* item = new QTreeWidgetItem(plugin_list_);
        QString name = QString::fromStdString(manifest.name);
        if (installed) name += text(QT_TRANSLATE_NOOP("StoragePluginDialog", " (Installed)"));
        item->setText(0, name);
        item->setData(0, kIdRole, QString::fromStdString(manifest.id));
        // What the buttons do for this row, in words where no row button
        // stands.
        if (!supported) {
            item->setText(1, text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Not supported")));
        } else if (installed && !updatable) {
            item->setText(1, text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Uninstall removes it")));
        } else if (!installed && manager_->installs_without_a_file(manifest.id)) {
            item->setText(1, text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Install adds it")));
        } else if (!installed) {
            item->setText(1, text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Install from File... with its signed package")));
        }
        if (supported && installed && updatable) {
            auto* container = new QWidget(plugin_list_);
            auto* row = new QHBoxLayout(container);
            row->setContentsMargins(0, 0, 0, 0);
            auto* button = new QPushButton(text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Update")), container);
            button->setObjectName(QStringLiteral("storagePluginRowUpdateButton"));
            // Push buttons in a dialog are auto-default unless told otherwise; this keeps a row's
            // Update from becoming the button that Return presses.
            button->setAutoDefault(false);
            row->addWidget(button, 0, Qt::AlignCenter);
            plugin_list_->setItemWidget(item, 1, container);
            // The click comes long after this loop pass, so the handler holds its own copy of the
            // id and not a reference into the manifest.
            const std::string id = manifest.id;
            connect(button, &QPushButton::clicked, this, [this, item, id] {
                // Selecting the row first makes the description match the plugin being updated,
                // also when the update fails and the list is not rebuilt.
                plugin_list_->setCurrentItem(item);
                update_selected_plugin(id);
            });
        }
    }
    if (!remembered.empty()) make_current(remembered);
    // Covers the first fill and a remembered plugin that is no longer listed: the first row
    // becomes current. An empty list keeps no current row.
    if (plugin_list_->currentItem() == nullptr && plugin_list_->topLevelItemCount() > 0) {
        plugin_list_->setCurrentItem(plugin_list_->topLevelItem(0));
    }
}

void StoragePluginDialog::update_selection_state()
{
    const bool busy = refreshing_.load();
    // Disabling the list also disables the Update buttons inside its rows, so no update can be
    // started from there during a refresh.
    plugin_list_->setEnabled(!busy);
    check_updates_button_->setEnabled(!busy && manager_ && manager_->can_check_for_updates());
    install_file_button_->setEnabled(!busy);
    // Both start disabled so that the early returns below, for no selection or an unknown id,
    // leave nothing to click.
    install_button_->setEnabled(false);
    uninstall_button_->setEnabled(false);
    const std::string id = selected_plugin_id();
    if (!manager_ || plugin_list_->currentItem() == nullptr) {
        description_label_->clear();
        return;
    }
    const auto manifest = manager_->find_plugin(id);
    if (!manifest) {
        description_label_->setText(text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Unknown plugin.")));
        return;
    }
    update_selected_plugin(*manifest, busy);
}

// This overload only refreshes the display for a plugin; the one taking an id performs the update.
// The manager is used unchecked, so callers have to make sure it is set.
void StoragePluginDialog::update_selected_plugin(const StoragePluginManifest& manifest, bool busy)
{
    const bool installed = manager_->is_installed(manifest.id);
    const bool supported = manager_->supports_plugin(manifest.id);
    const bool update_available = installed && manager_->can_update(manifest.id);
    update_plugin_description(manifest, supported, update_available);
    // A plugin that needs a package file leaves this disabled and goes through "Install from
    // File..." instead.
    install_button_->setEnabled(!busy && supported && !installed && manager_->installs_without_a_file(manifest.id));
    // Support is not required here: an installed plugin that this app cannot run can still be
    // removed.
    uninstall_button_->setEnabled(installed && !busy);
}

void StoragePluginDialog::update_plugin_description(const StoragePluginManifest& manifest, bool supported,
                                                    bool update_available)
{
    // At most one extra paragraph follows, since the update note needs a supported plugin and the
    // other note an unsupported one.
    QString description = QString::fromStdString(manifest.description);
    if (supported && update_available) {
        description += QStringLiteral("\n\n")
                       + text(QT_TRANSLATE_NOOP("StoragePluginDialog", "A newer or refreshed package can be installed from the configured plugin source."));
    }
    if (!supported) {
        description +=
            QStringLiteral("\n\n") + text(QT_TRANSLATE_NOOP("StoragePluginDialog", "This plugin entry point is not supported by this version of the app."));
    }
    description_label_->setText(description);
}

void StoragePluginDialog::start_catalog_refresh(bool show_errors)
{
    BackgroundCatalogRefresh::start_unless_running(this, manager_, refreshing_, show_errors);
}

void StoragePluginDialog::finish_catalog_refresh(bool success, const std::string& error, bool show_errors)
{
    // The callback holds the error by reference, so it may run only while the caller's string is
    // alive.
    BackgroundCatalogRefresh::finish(this, refreshing_, success, show_errors, [this, &error] {
        report_failure(text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Update check failed")), error, text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Failed to check for storage plugin updates.")));
    });
}

void StoragePluginDialog::report_failure(const QString& title, const std::string& error, const QString& fallback)
{
    // The manager's own message wins; the translated fallback appears only when a call failed
    // without giving one.
    show_plugin_warning(this, title, error.empty() ? fallback : QString::fromStdString(error));
}

void StoragePluginDialog::install_selected_plugin()
{
    const std::string id = selected_plugin_id();
    if (id.empty() || !manager_) return;
    std::string error;
    if (manager_->install(id, error)) {
        populate_plugins();
        update_selection_state();
        return;
    }
    report_failure(text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Install failed")), error, text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Failed to install plugin.")));
}

void StoragePluginDialog::update_selected_plugin(const std::string& plugin_id)
{
    if (plugin_id.empty() || !manager_) return;
    std::string error;
    if (manager_->update(plugin_id, &error)) {
        populate_plugins();
        update_selection_state();
        return;
    }
    report_failure(text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Update failed")), error, text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Failed to update plugin.")));
}

void StoragePluginDialog::uninstall_selected_plugin()
{
    const std::string id = selected_plugin_id();
    if (id.empty() || !manager_) return;
    // The question shows the plugin's name, or the bare id when the manager has no manifest for
    // it. Declining returns before anything is removed.
    const auto manifest = manager_->find_plugin(id);
    if (!confirm_plugin_uninstall(this, QString::fromStdString(manifest ? manifest->name : id))) return;
    std::string error;
    if (manager_->uninstall(id, &error)) {
        populate_plugins();
        update_selection_state();
        return;
    }
    report_failure(text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Uninstall failed")), error, text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Failed to uninstall plugin.")));
}

void StoragePluginDialog::import_plugin_archive()
{
    // An empty chooser function counts as a cancelled choice, the same as an empty file name.
    const QString file = file_chooser_ ? file_chooser_(this, text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Install Storage Plugin")),
                                                       text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Tessary plugins (*.tsryplugin *.zip);;All files (*)")))
                                       : QString();
    if (file.isEmpty()) return;
    std::string installed_id;
    std::string error;
    // Without a manager this falls through with an empty error, so the user sees the fallback
    // text.
    if (manager_ && manager_->install_from_archive(Utils::utf8_to_path(file.toStdString()), &installed_id, &error)) {
        populate_plugins();
        if (!installed_id.empty()) {
            // The rebuild restored the earlier selection; this moves it to the new plugin
            // silently, and the single state update below covers both changes.
            const QSignalBlocker blocker(plugin_list_);
            make_current(installed_id);
        }
        update_selection_state();
        return;
    }
    report_failure(text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Install failed")), error, text(QT_TRANSLATE_NOOP("StoragePluginDialog", "Failed to install plugin archive.")));
}
