// The two folders a user chooses: the folder to analyse and the
// destination, their entries and dependent controls, the folder-contents
// view, and the forwarders to the settings binder.
#include "ui/main_window/MainApp.hpp"

#include "config/Settings.hpp"
#include "config/TextConversions.hpp"
#include "ui/main_window/FolderContentsModel.hpp"
#include "ui/main_window/FolderViewModel.hpp"
#include "ui/main_window/MainAppText.hpp"
#include "ui/main_window/MainWindowStateBinder.hpp"

#include <QCheckBox>
#include <QDir>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>

namespace {

using MainAppText::tr_main;
using text_conversions::to_utf8;

// Name, size and type as wide as the folder's entries need ("plain text
// document" was cut at the default width); the date takes the rest.
void fit_contents_columns(QTreeView& view)
{
    for (const int column : {0, 1, 2}) view.resizeColumnToContents(column);
}

} // namespace

QString MainApp::normalized_existing_directory_path(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    const QDir dir(trimmed);
    if (!dir.exists()) return {};
    return QDir::cleanPath(dir.absolutePath());
}

void MainApp::on_directory_selected(const QString& path, bool from_folder_view)
{
    if (folder_path_edit) folder_path_edit->setText(path);
    settings.set_sort_folder(to_utf8(path));
    if (use_analyzed_folder_checkbox && use_analyzed_folder_checkbox->isChecked()) {
        settings.set_destination_folder(std::string());
    }
    update_destination_folder_controls();
    statusBar()->showMessage(tr_main(QT_TRANSLATE_NOOP("MainApp", "Folder selected: %1")).arg(path), 3000);
    status_ready = false;
    refresh_active_storage_provider(to_utf8(path), from_folder_view);
    if (!from_folder_view) focus_file_explorer_on_path(path);
    update_folder_contents(path);
    maybe_suggest_johnny_decimal_plugin_for_current_folder_tree();
}

void MainApp::update_destination_folder_controls()
{
    const bool mirroring = use_analyzed_folder_checkbox ? use_analyzed_folder_checkbox->isChecked()
                                                        : settings.get_destination_folder().empty();
    const bool enabled = !use_analyzed_folder_checkbox || !use_analyzed_folder_checkbox->isChecked();
    if (destination_path_edit) {
        if (mirroring && folder_path_edit) destination_path_edit->setText(folder_path_edit->text());
        destination_path_edit->setEnabled(enabled);
    }
    if (destination_label) destination_label->setEnabled(enabled);
    if (destination_browse_button) destination_browse_button->setEnabled(enabled);
}

void MainApp::update_folder_contents(const QString& folder)
{
    if (!folder_contents_view || !folder_contents_model || folder.isEmpty() || !QDir(folder).exists()) {
        update_folder_structure_plugin_status(folder);
        return;
    }
    update_folder_structure_plugin_status(folder);
    refresh_active_storage_provider(to_utf8(folder), false);
    // Still there after the plugin status and the provider's answer?
    if (!folder_contents_view || !folder_contents_model) return;

    const bool was_syncing = syncing_folder_contents;
    syncing_folder_contents = true;
    const QModelIndex root = folder_contents_model->setRootPath(folder);
    folder_contents_view->setRootIndex(root);
    folder_contents_view->scrollToTop();
    fit_contents_columns(*folder_contents_view);
    syncing_folder_contents = was_syncing;
}

void MainApp::retranslate_folder_views()
{
    for (FolderViewModel* model : {folder_contents_model.data(), file_explorer_model.data()}) {
        if (model != nullptr) model->retranslate();
    }
    if (folder_contents_view) fit_contents_columns(*folder_contents_view);
}

void MainApp::connect_folder_contents_signals()
{
    if (!folder_contents_view || !folder_contents_model || folder_contents_view->selectionModel() == nullptr) return;
    folder_contents_view->setExpandsOnDoubleClick(true);
    // Only the user's own choice in the view changes the folder; a current
    // row moved by focus, by removed rows or by input meant for a box that
    // has just closed does not (see FolderTreeView).
    folder_contents_view->set_choice_handler([this](const QModelIndex& current) {
        if (syncing_folder_contents || !folder_contents_model || !current.isValid()) return;
        if (!folder_contents_model->isDir(current)) return;
        on_directory_selected(folder_contents_model->filePath(current), true);
    });
    connect_folder_contents_model_signals();
}

void MainApp::connect_folder_contents_model_signals()
{
    folder_contents_model->on_directory_loaded(this, [this](const QString& path) {
        // On the next turn: the listing's last batch has just been handled
        // in this one.
        if (folder_contents_model && folder_contents_view && path == folder_contents_model->rootPath()) {
            QTimer::singleShot(0, this, [this, path] {
                if (folder_contents_model && folder_contents_view && path == folder_contents_model->rootPath()) {
                    fit_contents_columns(*folder_contents_view);
                }
            });
        }
    });
}

void MainApp::hold_folder_views(bool holding)
{
    // While a batch moves files the views do not follow each one; once it
    // has ended they read the folders they show again, once.
    for (FolderViewModel* model : {folder_contents_model.data(), file_explorer_model.data()}) {
        if (model != nullptr) model->setOption(QFileSystemModel::DontWatchForChanges, holding);
    }
}

// --- Forwarders to the settings binder ---------------------------------------

void MainApp::sync_settings_to_ui()
{
    state_binder->sync_settings_to_ui();
    refresh_category_language_menu();
}

void MainApp::sync_ui_to_settings() { state_binder->sync_ui_to_settings(); }
void MainApp::restore_tree_settings() { state_binder->restore_tree_settings(); }
void MainApp::restore_sort_folder_state() { state_binder->restore_sort_folder_state(); }
void MainApp::restore_file_scan_options() { state_binder->restore_file_scan_options(); }
void MainApp::restore_file_explorer_visibility() { state_binder->restore_file_explorer_visibility(); }
void MainApp::restore_development_preferences() { state_binder->restore_development_preferences(); }
