// The "Manage local backends..." dialog of the window. Its changes wait in
// the maintenance queue for the next start, so a restart it asks for saves
// the settings first and then starts the new copy of the program.
#include "ui/main_window/MainApp.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/widgets/SettingsSaver.hpp"
#include "updates/BackendDialogRunner.hpp"

#include <QCoreApplication>

#include <exception>

void MainApp::show_backend_management_dialog()
{
    if (analysis_in_progress) return;
    BackendSetupDialog::Options options;
    options.application_dir = Utils::utf8_to_path(QCoreApplication::applicationDirPath().toStdString());
    options.downloads_dir = Utils::utf8_to_path(settings.get_config_dir()) / "backend-downloads";
    bool restart = false;
    try {
        restart = BackendDialogRunner::run_management(options, this).restart_requested;
    } catch (const std::exception& e) {
        DialogUtils::show_error_dialog(this, e.what());
        return;
    }
    if (!restart) return;
    // As every opener that restarts: the settings as they stand, through
    // the one saver that reports a failure.
    const bool saved = SettingsSaver::save(settings, this);
    if (restart_requester) restart_requester(this, saved);
}
