// Which storage provider lists and moves the files of the chosen folder,
// and what the window tells the user about it: the offer to install the
// storage plugin of a detected cloud folder, the warning that none can
// handle it, and the notice that a compatibility mode took over. Each
// message is shown once in a row per folder and plugin or provider.
#include "ui/main_window/MainApp.hpp"

#include "config/TextConversions.hpp"
#include "folder_structures/FolderStructurePluginManager.hpp"
#include "storage/IStorageProvider.hpp"
#include "storage/StoragePluginManager.hpp"
#include "ui/main_window/MainAppText.hpp"
#include "ui/plugins/PluginsDialog.hpp"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <spdlog/spdlog.h>

namespace {

using MainAppText::tr_main;
using text_conversions::from_utf8;

QString display_name_for_provider_id(const std::string& id)
{
    if (id == "onedrive") return QStringLiteral("OneDrive");
    if (id == "dropbox" || id == "dropbox_native") return QStringLiteral("Dropbox");
    if (id == "pcloud") return QStringLiteral("pCloud");
    return from_utf8(id);
}

QString display_name_for_detection_source(const std::string& source)
{
    if (source == "windows_sync_root") return QStringLiteral("Windows sync-root detection");
    if (source == "path_heuristic") return QStringLiteral("path matching");
    if (source == "default_fallback") return QStringLiteral("default fallback");
    return from_utf8(source);
}

// The install offer has one button. A message box makes a lone button its
// escape button too, so Escape or closing the box would "click" Install:
// a dismissed offer must install nothing.
class InstallOfferBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool dismissed = false;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel)) dismissed = true;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        dismissed = true;
        QMessageBox::closeEvent(event);
    }
};

} // namespace

bool MainApp::storage_switch_held_back() const { return analysis_in_progress || analysis_thread.joinable(); }

void MainApp::finish_held_back_storage_rebuild()
{
    if (!storage_registry_rebuild_pending || storage_switch_held_back()) return;
    rebuild_storage_provider_registry();
    // The review that may follow applies the run's results through the
    // provider of the folder the run analysed.
    const std::string folder = current_run ? current_run->folder : get_folder_path();
    if (!folder.empty()) refresh_active_storage_provider(folder, false);
}

void MainApp::resolve_held_back_folder_choice()
{
    finish_held_back_storage_rebuild();
    if (!held_back_folder_choice || storage_switch_held_back() || window_closing.load()) return;
    const HeldBackFolderChoice choice = std::move(*held_back_folder_choice);
    held_back_folder_choice.reset();
    refresh_active_storage_provider(choice.path, choice.prompt);
}

void MainApp::refresh_active_storage_provider(const std::string& path, bool prompt)
{
    if (storage_switch_held_back()) {
        // The latest choice wins; a prompt asked for it is kept.
        if (held_back_folder_choice && held_back_folder_choice->path == path) {
            held_back_folder_choice->prompt = held_back_folder_choice->prompt || prompt;
        } else {
            held_back_folder_choice = HeldBackFolderChoice{path, prompt};
        }
        return;
    }

    StorageProviderDetection detection = storage_registry.detect(path);
    const StorageSupportResolution resolution = resolve_storage_support(detection);
    if (prompt) {
        if (resolution.action == StorageSupportAction::WarnUnavailable) {
            maybe_warn_about_storage_detection(detection, path);
        } else if (resolution.action == StorageSupportAction::OfferInstall) {
            if (maybe_install_storage_support(detection, path)) detection = storage_registry.detect(path);
        }
    }

    std::shared_ptr<IStorageProvider> provider = storage_registry.resolve_for(path);
    if (provider && provider != storage_provider) {
        storage_provider = provider;
        results_coordinator.set_storage_provider(*provider);
        database.set_storage_provider(provider);
        if (!detection.detection_source.empty()) {
            core_logger->info("Selected storage provider '{}' for '{}' using {}", provider->id(), path,
                              detection.detection_source);
        } else {
            core_logger->info("Selected storage provider '{}' for '{}'", provider->id(), path);
        }
    }
    if (prompt) maybe_notify_storage_provider_switch(detection, path);
}

StorageSupportResolution MainApp::resolve_storage_support(const StorageProviderDetection& detection) const
{
    StorageSupportResolution resolution;
    if (!detection.matched || detection.provider_id.empty() || detection.provider_id == "local_fs") {
        return resolution;
    }
    if (storage_plugins) resolution.plugin = storage_plugins->find_plugin_for_provider(detection.provider_id);
    if (!resolution.plugin) resolution.plugin = storage_plugin_loader.find_plugin_for_provider(detection.provider_id);
    if (resolution.plugin) {
        resolution.plugin_supported = storage_plugins ? storage_plugins->supports_plugin(resolution.plugin->id)
                                                      : storage_plugin_loader.supports_plugin(*resolution.plugin);
        resolution.plugin_installed =
            storage_plugins && resolution.plugin_supported && storage_plugins->is_installed(resolution.plugin->id);
    }
    if (resolution.plugin_supported && resolution.plugin_installed) {
        resolution.action = StorageSupportAction::Ready;
    } else if (detection.detection_only) {
        resolution.action =
            resolution.plugin_supported ? StorageSupportAction::OfferInstall : StorageSupportAction::WarnUnavailable;
    }
    return resolution;
}

bool MainApp::maybe_install_storage_support(const StorageProviderDetection& detection, const std::string& path)
{
    if (!storage_plugins || !detection.matched || !detection.detection_only) return false;
    const StorageSupportResolution resolution = resolve_storage_support(detection);
    if (resolution.action != StorageSupportAction::OfferInstall || !resolution.plugin) return false;
    const StoragePluginManifest& plugin = *resolution.plugin;
    const std::string key = plugin.id + "|" + path;
    if (key == last_storage_support_prompt) return false;
    last_storage_support_prompt = key;

    const QString plugin_name = from_utf8(plugin.name);
    InstallOfferBox box(QMessageBox::Information,
                        tr_main(QT_TRANSLATE_NOOP("MainApp", "Install Compatibility Support")),
                        tr_main(QT_TRANSLATE_NOOP("MainApp", "Detected a %1 folder."))
                            .arg(display_name_for_provider_id(detection.provider_id)),
                        QMessageBox::NoButton, this);
    box.setInformativeText(
        tr_main(QT_TRANSLATE_NOOP("MainApp", "Install the \"%1\" plugin mode now to enable provider-specific "
                                             "compatibility mode for this folder."))
            .arg(plugin_name));
    if (!detection.detection_source.empty()) {
        box.setDetailedText(tr_main(QT_TRANSLATE_NOOP("MainApp", "Detection source: %1"))
                                .arg(display_name_for_detection_source(detection.detection_source)));
    }
    QPushButton* install = box.addButton(
        tr_main(QT_TRANSLATE_NOOP("MainApp", "Install the %1 plugin mode")).arg(plugin_name), QMessageBox::AcceptRole);
    box.setDefaultButton(install);
    box.exec();
    if (box.clickedButton() != install || box.dismissed) return false;

    std::string error;
    if (storage_plugins->install(plugin.id, error)) {
        rebuild_storage_provider_registry();
        QMessageBox::information(
            this, tr_main(QT_TRANSLATE_NOOP("MainApp", "Compatibility Support Installed")),
            tr_main(QT_TRANSLATE_NOOP("MainApp", "Installed \"%1\". The app will now switch to compatibility mode "
                                                 "for detected cloud folders."))
                .arg(plugin_name));
        return true;
    }
    QMessageBox::warning(this, tr_main(QT_TRANSLATE_NOOP("MainApp", "Install failed")),
                         error.empty() ? tr_main(QT_TRANSLATE_NOOP("MainApp", "Failed to install compatibility support."))
                                       : from_utf8(error));
    return false;
}

void MainApp::maybe_warn_about_storage_detection(const StorageProviderDetection& detection, const std::string& path)
{
    if (!detection.matched || !detection.detection_only) return;
    const StorageSupportResolution resolution = resolve_storage_support(detection);
    if (resolution.action != StorageSupportAction::WarnUnavailable) return;
    const std::string key = detection.provider_id + "|" + path;
    if (key == last_storage_support_prompt) return;
    last_storage_support_prompt = key;

    const QString title = tr_main(QT_TRANSLATE_NOOP("MainApp", "Native Plugin Support Unavailable"));
    const QString provider = display_name_for_provider_id(detection.provider_id);
    QString text =
        resolution.plugin
            ? tr_main(QT_TRANSLATE_NOOP("MainApp", "A %1 folder has been detected, but the \"%2\" plugin mode is not "
                                                   "available on this build. The app will continue in local "
                                                   "filesystem mode."))
                  .arg(provider, from_utf8(resolution.plugin->name))
            : tr_main(QT_TRANSLATE_NOOP("MainApp", "A %1 folder has been detected. Sorting on it is not currently "
                                                   "supported in native mode via a plugin. The app will continue in "
                                                   "local filesystem mode."))
                  .arg(provider);
    if (!detection.message.empty()) text += QStringLiteral("\n\n%1").arg(from_utf8(detection.message));

    if (!detection.detection_source.empty()) {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
        box.setDetailedText(tr_main(QT_TRANSLATE_NOOP("MainApp", "Detection source: %1"))
                                .arg(display_name_for_detection_source(detection.detection_source)));
        box.exec();
    } else {
        QMessageBox::warning(this, title, text);
    }
}

void MainApp::maybe_notify_storage_provider_switch(const StorageProviderDetection& detection, const std::string& path)
{
    if (resolve_storage_support(detection).action != StorageSupportAction::Ready || !storage_provider) return;
    const std::string provider_id = storage_provider->id();
    if (provider_id == "local_fs" || provider_id != detection.provider_id) return;
    const std::string key = provider_id + "|" + path;
    if (key == last_storage_provider_notice) return;
    last_storage_provider_notice = key;

    const QString provider = display_name_for_provider_id(provider_id);
    const QString text =
        detection.detection_source.empty()
            ? tr_main(QT_TRANSLATE_NOOP("MainApp",
                                        "Detected a supported cloud folder. The app switched to %1 compatibility mode."))
                  .arg(provider)
            : tr_main(QT_TRANSLATE_NOOP("MainApp", "Detected a supported cloud folder using %1. The app switched to "
                                                   "%2 compatibility mode."))
                  .arg(display_name_for_detection_source(detection.detection_source), provider);
    QMessageBox::information(this, tr_main(QT_TRANSLATE_NOOP("MainApp", "Compatibility Mode Active")), text);
}

void MainApp::show_plugins_dialog()
{
    {
        PluginsDialog dialog(folder_structure_plugins, storage_plugins, this);
        dialog.exec();
    }
    // Whatever changed in either tab takes effect at once, silently.
    update_folder_structure_plugin_status(folder_path_edit ? folder_path_edit->text() : QString());
    rebuild_storage_provider_registry();
    const std::string folder = get_folder_path();
    if (!folder.empty()) refresh_active_storage_provider(folder, false);
}
