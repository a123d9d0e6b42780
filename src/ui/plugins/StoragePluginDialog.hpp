#pragma once

#include <QDialog>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class StoragePluginManager;
struct StoragePluginManifest;

// Lists the storage plugins the shared manager can install, shows the
// selected one's description, refreshes the remote catalog on a detached
// thread (its result reaches the dialog through a guarded queued call, so
// closing the dialog meanwhile is safe) and installs, updates and uninstalls
// synchronously, reporting failures in warning boxes.
class StoragePluginDialog : public QDialog {
public:
    // Asks for a package file; an empty answer cancels. Replaceable so that
    // tests need no file dialog.
    using FileChooser = std::function<QString(QWidget* parent, const QString& title, const QString& filter)>;

    explicit StoragePluginDialog(std::shared_ptr<StoragePluginManager> manager, QWidget* parent = nullptr);

    void populate_plugins();
    void update_selection_state();
    std::string selected_plugin_id() const;
    void update_selected_plugin(const StoragePluginManifest& manifest, bool busy);
    void update_plugin_description(const StoragePluginManifest& manifest, bool supported, bool update_available);
    void start_catalog_refresh(bool show_errors);
    void finish_catalog_refresh(bool success, const std::string& error, bool show_errors);
    void install_selected_plugin();
    void update_selected_plugin(const std::string& plugin_id);
    void uninstall_selected_plugin();
    void import_plugin_archive();

    bool refresh_running() const { return refreshing_.load(); }
    void set_file_chooser(FileChooser chooser) { file_chooser_ = std::move(chooser); }

    QTreeWidget* plugin_list() const { return plugin_list_; }
    QLabel* description_label() const { return description_label_; }
    QPushButton* check_updates_button() const { return check_updates_button_; }
    QPushButton* install_file_button() const { return install_file_button_; }
    QPushButton* install_button() const { return install_button_; }
    QPushButton* uninstall_button() const { return uninstall_button_; }
    QDialogButtonBox* button_box() const { return button_box_; }

private:
    QString text(const char* source) const;
    void make_current(const std::string& plugin_id);
    void report_failure(const QString& title, const std::string& error, const QString& fallback);

    std::shared_ptr<StoragePluginManager> manager_;
    QTreeWidget* plugin_list_ = nullptr;
    QLabel* description_label_ = nullptr;
    QPushButton* check_updates_button_ = nullptr;
    QPushButton* install_file_button_ = nullptr;
    QPushButton* install_button_ = nullptr;
    QPushButton* uninstall_button_ = nullptr;
    QDialogButtonBox* button_box_ = nullptr;
    std::atomic<bool> refreshing_{false};
    FileChooser file_chooser_;
};
