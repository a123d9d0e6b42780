#pragma once

#include <QDialog>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class FolderStructurePluginManager;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Lists the installed folder-structure plugins and those of the remote
// catalog; enables, disables, installs, updates and uninstalls them through
// the shared manager, which does all the work. The catalog refresh runs on a
// detached thread that keeps the manager alive and reaches the dialog only
// through a guarded queued call, so closing the dialog meanwhile is safe.
class FolderStructurePluginDialog : public QDialog {
public:
    // Asks for a package file; an empty answer cancels. Replaceable so that
    // tests need no file dialog.
    using FileChooser = std::function<QString(QWidget* parent, const QString& title, const QString& filter)>;

    explicit FolderStructurePluginDialog(std::shared_ptr<FolderStructurePluginManager> manager,
                                         QWidget* parent = nullptr);

    void populate_plugins();
    void update_selection_state();
    void start_catalog_refresh(bool show_errors);
    void finish_catalog_refresh(bool success, const std::string& error, bool show_errors);
    void update_plugin_enabled_state(QTreeWidgetItem* item, int column);
    void import_plugin_archive();
    void install_selected_plugin();
    void uninstall_selected_plugin();
    std::string selected_plugin_id() const;

    bool refresh_running() const { return refresh_busy_.load(); }
    void set_file_chooser(FileChooser chooser) { file_chooser_ = std::move(chooser); }

    QTreeWidget* plugin_list() const { return plugin_list_; }
    QLabel* header_label() const { return header_label_; }
    QLabel* details_label() const { return details_label_; }
    QPushButton* check_updates_button() const { return check_updates_button_; }
    QPushButton* install_file_button() const { return install_file_button_; }
    QPushButton* install_button() const { return install_button_; }
    QPushButton* uninstall_button() const { return uninstall_button_; }
    QDialogButtonBox* button_box() const { return button_box_; }

    // The publisher shown for a plugin. Installed plugins are named by the key
    // id of the trusted key that verified them; catalog rows come from
    // unsigned data and name a publisher only for an exact id or a package on
    // the host of the built-in catalog.
    static QString installed_publisher(const std::string& signing_key_id);
    // catalog_url: the catalog the entry was listed in; a catalog other than
    // the program's own is named by its host.
    static QString catalog_publisher(const std::string& id, const std::string& package_download_url,
                                     const std::string& catalog_url = {});

private:
    QString text(const char* source) const;

    std::shared_ptr<FolderStructurePluginManager> manager_;
    QTreeWidget* plugin_list_ = nullptr;
    QLabel* header_label_ = nullptr;
    QLabel* details_label_ = nullptr;
    QPushButton* check_updates_button_ = nullptr;
    QPushButton* install_file_button_ = nullptr;
    QPushButton* install_button_ = nullptr;
    QPushButton* uninstall_button_ = nullptr;
    std::atomic<bool> refresh_busy_{false};
    QDialogButtonBox* button_box_ = nullptr;
    FileChooser file_chooser_;
};
