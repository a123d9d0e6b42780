/*
 * Shows a tree of folder-structure plugins, one row for an entry the manager offers, and lets the
 * user enable, install, update or uninstall them. The manager owns the real state: the handlers
 * change it there, then rebuild the rows with populate_plugins() and recompute labels and buttons
 * with update_selection_state(). The rebuild runs with the tree's signals blocked, so the second
 * call has to follow the first. A catalog refresh starts with the dialog or from its button, and
 * its running state, shared through refresh_busy_, disables the list and the actions. Publisher
 * captions come from the signing key id for installed plugins and from the package or catalog
 * address for the others.
 */
#include "ui/folder_structure/FolderStructurePluginDialog.hpp"

#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "folder_structures/FolderStructurePluginManager.hpp"
#include "plugin_packages/PluginSite.hpp"
#include "ui/plugins/BackgroundCatalogRefresh.hpp"
#include "ui/folder_structure/FolderStructurePluginInstallFlow.hpp"
#include "ui/folder_structure/FolderStructureUiText.hpp"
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
#include <QUrl>
#include <QVBoxLayout>

#include <map>

namespace {

// Has to equal the context literal in the QT_TRANSLATE_NOOP marks below. Those marks only let the
// extraction tool find the strings; the lookup at run time uses this value, and a mismatch would
// leave the texts in their source language.
constexpr const char* kContext = "FolderStructurePluginDialog";
// Column 0 of a row carries both roles, and the handlers read them from there. They identify a
// plugin by this id, not by its row number, because a rebuild replaces the items.
constexpr int kIdRole = Qt::UserRole;
constexpr int kInstalledRole = Qt::UserRole + 1;

QString translated(const char* source) { return QCoreApplication::translate(kContext, source); }

std::string lower_trimmed(const std::string& text)
{
    return TextEncoding::to_lower_ascii(TextEncoding::trim_ascii(text));
}

// The host of the catalog built into this program (not the one a variable
// may point at): only packages published there are the maker's.
QString builtin_catalog_host()
{
    // Lowercased because the callers compare it with lowercased text. The result is empty when the
    // address has no host, and callers that would match on it have to test for that first.
    return QUrl(QString::fromStdString(PluginSite::default_folder_structure_catalog_url())).host().toLower();
}

// The publisher named by the key id of a trusted key.
QString known_publisher_display_name(const std::string& text)
{
    const std::string value = lower_trimmed(text);
    // No key id means no known name; the caller then picks a generic caption.
    if (value.empty()) return {};
    if (value == "johnny_decimal_support" || value.find("quennet") != std::string::npos) {
        return QStringLiteral("Quennet");
    }
    const std::string host = builtin_catalog_host().toStdString();
    // The empty test matters: find() with an empty string returns 0, not npos, so without it a
    // missing host would match whatever key id came in.
    if ((!host.empty() && value.find(host) != std::string::npos)
        || value.find("tessary") != std::string::npos) {
        return QStringLiteral("Tessary");
    }
    // An empty result tells installed_publisher() that the key has no name of its own here.
    return {};
}

QString default_file_chooser(QWidget* parent, const QString& title, const QString& filter)
{
    // Returns an empty string when the user cancels, which import_plugin_archive() takes as "do
    // nothing".
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

} // namespace

QString FolderStructurePluginDialog::text(const char* source) const { return translated(source); }

QString FolderStructurePluginDialog::installed_publisher(const std::string& signing_key_id)
{
    // A known name wins. Otherwise the caption depends on whether a key id exists: "abc" gives
    // "Verified publisher" and an empty id gives "Verified package". update_selection_state()
    // relies on these two outcomes to recognise a generic caption.
    const QString known = known_publisher_display_name(signing_key_id);
    if (!known.isEmpty()) return known;
    return signing_key_id.empty() ? translated(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Verified package")) : translated(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Verified publisher"));
}

namespace {

// The host of a catalog other than the program's own; empty for its own.
QString third_party_catalog_host(const std::string& catalog_url)
{
    // An address that strict parsing rejects has an empty host, so it yields an empty result just
    // like the program's own catalog. Callers treat empty as "no other catalog to name".
    const QString host = QUrl(QString::fromStdString(catalog_url), QUrl::StrictMode).host().toLower();
    return host == builtin_catalog_host() ? QString() : host;
}

} // namespace

QString FolderStructurePluginDialog::catalog_publisher(const std::string& id, const std::string& package_download_url,
                                                       const std::string& catalog_url)
{
    // The checks run from most to least specific: a fixed id, the host of the package download,
    // the host of the catalog, then a general caption. The first match returns, so reordering them
    // changes what is shown.
    if (id == "johnny_decimal_support") return QStringLiteral("Quennet");
    const QUrl url(QString::fromStdString(package_download_url), QUrl::StrictMode);
    const QString host = builtin_catalog_host();
    // Hosts are compared whole here, so a subdomain of the catalog host does not match. An empty
    // download address is not a valid QUrl and falls through to the catalog checks.
    if (url.isValid() && !host.isEmpty() && url.host().toLower() == host) return QStringLiteral("Tessary");
    // Nothing names the publisher: the catalog the entry came from does.
    if (const QString other = third_party_catalog_host(catalog_url); !other.isEmpty()) {
        return translated(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Catalog at %1")).arg(other);
    }
    return translated(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Tessary catalog"));
}

FolderStructurePluginDialog::FolderStructurePluginDialog(std::shared_ptr<FolderStructurePluginManager> manager,
                                                         QWidget* parent)
    : QDialog(parent), manager_(std::move(manager)), file_chooser_(&default_file_chooser)
{
    setWindowTitle(text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Manage Folder Structure Plugins")));
    setObjectName(QStringLiteral("folderStructurePluginDialog"));

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Install signed folder-structure packs for templates and smarter sorting guidance. "
                                  "Tessary verifies each pack before enabling it.")),
                             this);
    intro->setWordWrap(true);
    intro->setObjectName(QStringLiteral("folderStructurePluginIntroLabel"));
    layout->addWidget(intro);

    plugin_list_ = new QTreeWidget(this);
    plugin_list_->setObjectName(QStringLiteral("folderStructurePluginList"));
    // Looked up directly because this caption belongs to the PluginsDialog context, while text()
    // searches this dialog's own context.
    plugin_list_->setAccessibleName(QCoreApplication::translate("PluginsDialog", "Folder structure plugins"));
    plugin_list_->setColumnCount(4);
    plugin_list_->setHeaderLabels({text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Enabled")), text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Plugin")), text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Version")), text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Publisher"))});
    plugin_list_->setRootIsDecorated(false);
    plugin_list_->setUniformRowHeights(true);
    plugin_list_->setSelectionMode(QAbstractItemView::SingleSelection);
    plugin_list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    plugin_list_->setAllColumnsShowFocus(true);
    QHeaderView* header = plugin_list_->header();
    // Stretching the last section is on by default in a tree's header. Turned off, the spare width
    // goes to the Plugin column, and the other three stay as wide as their contents.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    layout->addWidget(plugin_list_, 1);

    auto* header_row = new QHBoxLayout();
    header_label_ = new QLabel(this);
    header_label_->setObjectName(QStringLiteral("folderStructurePluginHeaderLabel"));
    header_label_->setWordWrap(false);
    // Plugin names reach this label. Plain text shows them literally, whereas the default format
    // would render a name that looks like markup.
    header_label_->setTextFormat(Qt::PlainText);
    header_row->addWidget(header_label_);
    header_row->addStretch(1);
    layout->addLayout(header_row);

    details_label_ = new QLabel(this);
    details_label_->setObjectName(QStringLiteral("folderStructurePluginDetailsLabel"));
    details_label_->setWordWrap(true);
    details_label_->setTextFormat(Qt::PlainText);
    layout->addWidget(details_label_);

    const DialogUtils::ActionRow row = DialogUtils::add_action_row(
        *layout, *this,
        {text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Check for Updates")), text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Install from File...")),
         text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Install")), text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Uninstall"))});
    // The indexes follow the order of the four captions passed above, so a caption that moves has
    // to take its index with it.
    check_updates_button_ = row.actions[0];
    install_file_button_ = row.actions[1];
    install_button_ = row.actions[2];
    uninstall_button_ = row.actions[3];
    button_box_ = row.close_box;
    check_updates_button_->setObjectName(QStringLiteral("folderStructurePluginCheckUpdatesButton"));
    install_file_button_->setObjectName(QStringLiteral("folderStructurePluginInstallFileButton"));
    install_button_->setObjectName(QStringLiteral("folderStructurePluginInstallButton"));
    uninstall_button_->setObjectName(QStringLiteral("folderStructurePluginUninstallButton"));

    // Enabling, installing and uninstalling take effect as they happen, so closing has nothing to
    // discard and ends the dialog as accepted.
    connect(button_box_, &QDialogButtonBox::rejected, this, &QDialog::accept);
    connect(plugin_list_, &QTreeWidget::currentItemChanged, this, [this] { update_selection_state(); });
    // itemChanged also fires for changes made by code and for other columns, so the handler
    // filters by column, and code that edits rows blocks the tree's signals.
    connect(plugin_list_, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item, int column) { update_plugin_enabled_state(item, column); });
    connect(check_updates_button_, &QPushButton::clicked, this, [this] { start_catalog_refresh(true); });
    connect(install_file_button_, &QPushButton::clicked, this, [this] { import_plugin_archive(); });
    connect(install_button_, &QPushButton::clicked, this, [this] { install_selected_plugin(); });
    connect(uninstall_button_, &QPushButton::clicked, this, [this] { uninstall_selected_plugin(); });

    resize(720, 460);
    // The rows are filled before the state is computed, since that reads the current row, and both
    // happen before the refresh starts. The list therefore shows what the manager already knows
    // without waiting for the catalog. This refresh passes false for show_errors, while the button
    // passes true.
    populate_plugins();
    update_selection_state();
    start_catalog_refresh(false);
}

std::string FolderStructurePluginDialog::selected_plugin_id() const
{
    // With no current row the id is empty, and the install and uninstall handlers return early on
    // that.
    const QTreeWidgetItem* item = plugin_list_ ? plugin_list_->currentItem() : nullptr;
    return item ? item->data(0, kIdRole).toString().toStdString() : std::string();
}

void FolderStructurePluginDialog::populate_plugins()
{
    if (!manager_ || !plugin_list_) return;
    // Read before clear(), which deletes the items and with them the selection. The id is looked
    // up again among the new rows further down.
    const std::string remembered = selected_plugin_id();
    // Without this, filling the rows would send itemChanged to update_plugin_enabled_state() as if
    // the user had clicked the check boxes. It also silences currentItemChanged, which is why
    // callers run update_selection_state() themselves.
    const QSignalBlocker blocker(plugin_list_);
    plugin_list_->clear();

    std::map<std::string, FolderStructurePluginManifest> installed;
    // Keyed by id for the lookup in the next loop. If an id occurs twice, emplace keeps the first
    // manifest.
    for (auto& manifest : manager_->installed_plugins()) installed.emplace(manifest.id, std::move(manifest));

    // Rows come from available_plugins() alone. The installed manifests add the version and key to
    // a row but do not create one.
    for (const auto& entry : manager_->available_plugins()) {
        auto* item = new QTreeWidgetItem(plugin_list_);
        const QString id = QString::fromStdString(entry.id);
        const auto found = installed.find(entry.id);
        const bool is_installed = found != installed.end();
        if (is_installed) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, manager_->is_enabled(entry.id) ? Qt::Checked : Qt::Unchecked);
        } else {
            // No check state is set here, so the row shows the word "Available" where an installed
            // plugin has a check box.
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            item->setText(0, text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Available")));
        }
        item->setData(0, kIdRole, id);
        item->setData(1, kIdRole, id);
        item->setData(0, kInstalledRole, is_installed);
        item->setText(1, FolderStructureUiText::plugin_name(entry.id, entry.name));
        item->setToolTip(1, FolderStructureUiText::plugin_description(entry.id, entry.description));
        // An installed plugin shows its own version; the catalog's newer
        // one is an update on offer, not what runs.
        const QString installed_version = is_installed ? QString::fromStdString(found->second.version) : QString();
        // With 1.0 installed and 1.1 in the catalog the cell reads "1.0 (update 1.1 available)".
        // Without an update it shows the installed version, and for a plugin that is not installed
        // the catalog's.
        if (is_installed && manager_->can_update(entry.id)) {
            item->setText(2, text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "%1 (update %2 available)"))
                                 .arg(installed_version, QString::fromStdString(entry.version)));
        } else {
            item->setText(2, is_installed ? installed_version : QString::fromStdString(entry.version));
        }
        // An installed plugin is described by the key that signed it, a listed one by where it is
        // published, since a catalog entry has no verified signature to show yet.
        if (is_installed) {
            const std::string& key_id = found->second.signing_key_id;
            item->setText(3, installed_publisher(key_id));
            if (!key_id.empty()) {
                item->setToolTip(
                    3, text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Signature verified with trusted key %1.")).arg(QString::fromStdString(key_id)));
            }
        } else {
            item->setText(3, catalog_publisher(entry.id, entry.package_download_url, manager_->catalog_url()));
            const QString other = third_party_catalog_host(manager_->catalog_url());
            item->setToolTip(3, other.isEmpty()
                                    ? text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Listed in the Tessary plugin catalog."))
                                    : text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Listed in the plugin catalog at %1."))
                                          .arg(other));
        }
    }

    if (!remembered.empty()) {
        for (int row = 0; row < plugin_list_->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = plugin_list_->topLevelItem(row);
            if (item->data(0, kIdRole).toString().toStdString() == remembered) {
                plugin_list_->setCurrentItem(item);
                break;
            }
        }
    }
    // Covers the first fill and the case where the remembered plugin is no longer listed. After
    // this the current item is null only if the list is empty.
    if (plugin_list_->topLevelItemCount() > 0 && plugin_list_->currentItem() == nullptr) {
        plugin_list_->setCurrentItem(plugin_list_->topLevelItem(0));
    }
}

void FolderStructurePluginDialog::update_selection_state()
{
    // While a refresh runs, the list and the four action buttons are disabled, so the user cannot
    // start a change to the plugins from here in the meantime. The labels are still updated.
    const bool busy = refresh_busy_.load();
    const bool has_manager = manager_ != nullptr;
    plugin_list_->setEnabled(!busy);
    check_updates_button_->setEnabled(has_manager && !busy && manager_->remote_catalog_configured());
    install_file_button_->setEnabled(has_manager && !busy);
    // Both start disabled because the early returns below leave the function without a usable
    // plugin. They are enabled at the end, once the entry is known.
    install_button_->setEnabled(false);
    uninstall_button_->setEnabled(false);

    QTreeWidgetItem* item = plugin_list_->currentItem();
    if (item == nullptr) {
        header_label_->clear();
        details_label_->setText(text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "No verified folder-structure plugins are installed or listed. Check for "
                                     "updates or install a signed plugin package from file.")));
        return;
    }
    const std::string id = item->data(0, kIdRole).toString().toStdString();
    // A missing manager is treated like an unknown id. Past the check below, manager_ is therefore
    // known to be set and can be used without another test.
    const auto entry = has_manager ? manager_->find_plugin(id) : std::nullopt;
    if (!entry) {
        header_label_->clear();
        details_label_->setText(text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Unknown folder-structure plugin.")));
        return;
    }
    const bool installed = manager_->is_installed(id);
    const bool updatable = manager_->can_update(id);
    // The enabled state is taken from the row's check box, so a failed switch has to put the box
    // back before this runs.
    QString status = installed ? (item->checkState(0) == Qt::Checked ? text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Enabled")) : text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Disabled")))
                               : text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Available to install"));
    std::string shown_version = entry->version;
    if (installed) {
        // The entry carries the catalog's version. For an installed plugin the manifest's version
        // replaces it, and the catalog's appears only in the update notice; if no manifest has
        // this id, the catalog's version stays.
        for (const auto& manifest : manager_->installed_plugins()) {
            if (manifest.id == id) shown_version = manifest.version;
        }
        if (updatable) {
            status = text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "%1; update to %2 available"))
                         .arg(status, QString::fromStdString(entry->version));
        }
    }
    // Both the address and the checksum have to be present; an entry with just one of them counts
    // as not downloadable.
    const bool has_package = !entry->package_download_url.empty() && !entry->package_sha256.empty();

    QString details = FolderStructureUiText::plugin_description(id, entry->description);
    // A package signed by a key without a known name is shown as "Verified
    // publisher" (or "Verified package") already: said once, not twice.
    const QString shown_publisher = item->text(3);
    // "-" stands for a key id that matches no known name and "" for none at all, which yields the
    // two generic captions. Comparing the finished texts works in whichever language they were
    // translated to. A generic caption is shown alone, so the user does not read "Verified
    // publisher: Verified publisher".
    const bool generic = shown_publisher == installed_publisher("-") || shown_publisher == installed_publisher("");
    const QString publisher =
        installed && generic
            ? shown_publisher
            : (installed ? text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Verified publisher: %1"))
                         : text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Publisher: %1")))
                  .arg(shown_publisher);
    // Tells the user why the Install button stays disabled for this entry.
    if (!installed && !has_package) {
        details += QStringLiteral("\n\n")
                   + text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "This plugin is listed by the server catalog, but the downloadable package is not "
                          "available from the catalog yet."));
    }
    details_label_->setText(details);
    // Passing the values in one arg() call fills the places in a single pass, so a plugin name
    // containing "%2" is not filled in again. The last two places receive empty strings and
    // trimmed() removes the blank lines they leave: "Pack", 1.2, a generic publisher and an
    // enabled plugin give the three lines "Pack 1.2", "Verified publisher" and "Status: Enabled".
    header_label_->setText(text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "%1 %2\n%3\nStatus: %4%5\n\n%6"))
                               .arg(FolderStructureUiText::plugin_name(id, entry->name),
                                    QString::fromStdString(shown_version), publisher, status, QString(), QString())
                               .trimmed());

    install_button_->setText(installed ? text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Update")) : text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Install")));
    // An installed plugin without an update keeps a disabled button labelled "Update". A plugin
    // that is not installed needs just a downloadable package, and neither case is enabled during
    // a refresh.
    install_button_->setEnabled(!busy && has_package && (!installed || updatable));
    uninstall_button_->setEnabled(!busy && installed);
}

void FolderStructurePluginDialog::start_catalog_refresh(bool show_errors)
{
    // show_errors travels with the request and comes back in finish_catalog_refresh(), so the
    // outcome can be handled according to who asked for the refresh.
    BackgroundCatalogRefresh::start_unless_running(this, manager_, refresh_busy_, show_errors);
}

void FolderStructurePluginDialog::finish_catalog_refresh(bool success, const std::string& error, bool show_errors)
{
    // The warning is handed over as a callback, so the shared helper decides whether it is shown.
    // An empty error text falls back to a general message.
    BackgroundCatalogRefresh::finish(this, refresh_busy_, success, show_errors, [this, &error] {
        show_plugin_warning(this, text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Update check failed")),
                            error.empty() ? text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Failed to check for folder-structure plugin updates."))
                                          : QString::fromStdString(error));
    });
}

void FolderStructurePluginDialog::update_plugin_enabled_state(QTreeWidgetItem* item, int column)
{
    // Column 0 also holds the "Available" text of plugins that are not installed, so the installed
    // role is checked too. Only a check box of an installed plugin gets past this line.
    if (column != 0 || item == nullptr || !manager_ || !item->data(0, kInstalledRole).toBool()) return;
    const std::string id = item->data(0, kIdRole).toString().toStdString();
    if (id.empty()) return;
    const bool checked = item->checkState(0) == Qt::Checked;
    std::string error;
    if (!manager_->set_enabled(id, checked, &error)) {
        {
            // Putting the box back would otherwise emit itemChanged and call set_enabled() a
            // second time with the opposite value. The inner block ends the blocking before the
            // warning opens.
            const QSignalBlocker blocker(plugin_list_);
            item->setCheckState(0, checked ? Qt::Unchecked : Qt::Checked);
        }
        show_plugin_warning(this, text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Update failed")),
                            error.empty() ? text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Failed to update folder-structure plugin state."))
                                          : QString::fromStdString(error));
    }
    // Runs after success and failure alike, because the status line is built from the check box,
    // which now agrees with the outcome.
    update_selection_state();
}

void FolderStructurePluginDialog::install_selected_plugin()
{
    const std::string id = selected_plugin_id();
    if (id.empty()) return;
    // Zero is the result that counts as installed; any other leaves the rows as they are. The same
    // call serves the Update button.
    if (install_folder_structure_plugin_from_catalog(this, manager_, id) == 0) {
        populate_plugins();
        update_selection_state();
    }
}

void FolderStructurePluginDialog::import_plugin_archive()
{
    // The chooser is a replaceable callable, set to the file dialog by the constructor. If it is
    // empty the result is an empty name, handled like a cancelled choice.
    const QString file = file_chooser_ ? file_chooser_(this, text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Install Folder Structure Plugin")),
                                                       text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Tessary plugins (*.tsryplugin *.zip);;All files (*)")))
                                       : QString();
    if (file.isEmpty()) return;
    FolderStructurePluginInstallError error;
    std::string installed_id;
    // toStdString() gives UTF-8, hence the explicit conversion: a path built straight from those
    // bytes would be read in the local code page on Windows and lose non-ASCII names.
    if (manager_ && manager_->install_from_archive(Utils::utf8_to_path(file.toStdString()), &installed_id, &error)) {
        populate_plugins();
        // populate_plugins() has just restored the earlier selection, so the new plugin is
        // selected afterwards. The signal is blocked because the single update_selection_state()
        // call below covers the change.
        if (!installed_id.empty()) {
            for (int row = 0; row < plugin_list_->topLevelItemCount(); ++row) {
                QTreeWidgetItem* item = plugin_list_->topLevelItem(row);
                if (item->data(0, kIdRole).toString().toStdString() == installed_id) {
                    const QSignalBlocker blocker(plugin_list_);
                    plugin_list_->setCurrentItem(item);
                    break;
                }
            }
        }
        update_selection_state();
        return;
    }
    // Also reached when there is no manager; the error message is then still empty and the general
    // text appears.
    show_plugin_warning(this, text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Install failed")),
                        error.message.empty() ? text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Failed to install folder-structure plugin."))
                                              : QString::fromStdString(error.message));
}

void FolderStructurePluginDialog::uninstall_selected_plugin()
{
    const std::string id = selected_plugin_id();
    if (id.empty()) return;
    // The current item cannot be null here, because the id that passed the test above was read
    // from it.
    if (!confirm_plugin_uninstall(this, plugin_list_->currentItem()->text(1))) return;
    std::string error;
    if (manager_ && manager_->uninstall(id, &error)) {
        // A plugin that is still offered keeps its row and selection but turns into an available
        // one; if it is gone from the list, the first row becomes current.
        populate_plugins();
        update_selection_state();
        return;
    }
    show_plugin_warning(this, text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Uninstall failed")),
                        error.empty() ? text(QT_TRANSLATE_NOOP("FolderStructurePluginDialog", "Failed to uninstall folder-structure plugin."))
                                      : QString::fromStdString(error));
}
