// The runtime setup and management dialogs over the build's pack list: the
// setup dialog before a download and with an install queued, and the
// inventory with the CPU runtime installed.
#include "ScreenshotScenes.hpp"

#include "WaitFor.hpp"
#include "config/Utils.hpp"
#include "llm/BackendArchiveInstaller.hpp"
#include "llm/BackendInstallPaths.hpp"
#include "llm/BackendMaintenance.hpp"
#include "updates/BackendManagementDialog.hpp"
#include "updates/BackendSetupDialog.hpp"

#include <QPushButton>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace tessary::screenshots {
namespace {

// The condition never holds, so the wait lasts its full 150 ms and the shown window has time to
// lay itself out and paint.
void settle()
{
    test::wait_for([] { return false; }, std::chrono::milliseconds(150));
}

// An application folder holding the build's pack list, below the run's own
// configuration folder, so the backends root is the run's too.
fs::path config_folder()
{
    // With the variable unset the path is empty, and the folders built from it are relative to the
    // working directory.
    return Utils::utf8_to_path(Utils::getenv_utf8("TESSARY_CONFIG_DIR").value_or(""));
}

// The scenes share this one folder, so the copy must be allowed to overwrite: without that option
// the second scene's copy_file would throw. Sharing also means that each scene has to take back
// what it installs or queues.
fs::path application_folder()
{
    const fs::path folder = config_folder() / "screenshot-application";
    fs::create_directories(folder);
    fs::copy_file(TESSARY_SCREENSHOT_PACKS_JSON, folder / "BackendPacks.json", fs::copy_options::overwrite_existing);
    return folder;
}

BackendSetupDialog::Options options(const fs::path& app)
{
    BackendSetupDialog::Options options;
    options.application_dir = app;
    options.downloads_dir = config_folder() / "backend-downloads";
    // Default values instead of this machine's hardware, so that the picture does not depend on
    // where it is taken.
    options.hardware = BackendHardwareSupport{};
    return options;
}

// Works for both dialog types. The size is adjusted to the content before the wait, so the grab
// shows the final layout.
template <typename Dialog>
QImage grab_dialog(Dialog& dialog)
{
    dialog.show();
    dialog.adjustSize();
    settle();
    return dialog.grab().toImage();
}

QImage backend_setup(Theme theme)
{
    apply_theme(theme);
    const fs::path app = application_folder();
    BackendSetupDialog dialog(options(app));
    return grab_dialog(dialog);
}

// Queues a real install of the pack archive without applying it: the archive is prepared in a
// staging folder, and the dialog is built only after the install is scheduled, so it opens in its
// ready state.
QImage backend_setup_ready(Theme theme)
{
    apply_theme(theme);
    const fs::path app = application_folder();
    BackendMaintenance maintenance(app, {});
    const fs::path staging = maintenance.create_staging_directory();
    const std::atomic<bool> cancel{false};
    BackendArchiveInstaller::prepare(TESSARY_SCREENSHOT_PACK_ARCHIVE, BackendInstallPaths::manifest_path(app), staging,
                                     "cpu", cancel);
    maintenance.schedule_install("cpu", staging);
    QImage image;
    {
        // The dialog is gone before the queued install is cancelled below. Left queued, the
        // install would show up in the next scene's dialog.
        BackendSetupDialog dialog(options(app));
        image = grab_dialog(dialog);
    }
    maintenance.cancel_pending();
    return image;
}

// After a ZIP install in the shown dialog: the ready state's texts and
// buttons arrive in a window sized for the first state.
QImage backend_setup_after_zip(Theme theme)
{
    apply_theme(theme);
    const fs::path app = application_folder();
    const QString archive = QString::fromStdString(TESSARY_SCREENSHOT_PACK_ARCHIVE);
    // Stands in for the file chooser, which would wait for a user. The path is captured by value
    // because the function stays set after this statement.
    BackendSetupDialog::set_zip_chooser([archive](QWidget*, const QString&, const QString&) { return archive; });
    QImage image;
    {
        BackendSetupDialog dialog(options(app));
        // No adjustSize() here, unlike in grab_dialog(): the point is how the later texts fit the
        // size of the first state.
        dialog.show();
        settle();
        if (auto* import = dialog.findChild<QPushButton*>(QStringLiteral("backendImportButton"))) import->click();
        test::wait_for([&dialog] { return dialog.backend_ready(); }, std::chrono::seconds(60));
        settle();
        image = dialog.grab().toImage();
    }
    // The chooser is shared by all setup dialogs, so it is cleared along with the queued install.
    BackendSetupDialog::set_zip_chooser({});
    BackendMaintenance(app, {}).cancel_pending();
    if (image.isNull()) throw std::runtime_error("the dialog did not show");
    return image;
}

QImage backend_management(Theme theme)
{
    apply_theme(theme);
    const fs::path app = application_folder();
    // An empty folder is enough for this picture. It is removed again after the grab, so the setup
    // scenes do not find a runtime.
    const fs::path cpu = BackendInstallPaths::root(app) / "lib/ggml/wocuda";
    fs::create_directories(cpu);
    QImage image;
    {
        BackendManagementDialog dialog(options(app));
        image = grab_dialog(dialog);
    }
    fs::remove_all(cpu);
    return image;
}

} // namespace

// Nothing is opened here: each function runs when its scene is grabbed. The name is both the
// argument that selects a scene and the name of its PNG, so it has to be unique.
std::vector<Scene> backend_scenes()
{
    return {
        {QStringLiteral("backend-setup-light"), [] { return backend_setup(Theme::Light); }},
        {QStringLiteral("backend-setup-dark"), [] { return backend_setup(Theme::Dark); }},
        {QStringLiteral("backend-setup-ready-light"), [] { return backend_setup_ready(Theme::Light); }},
        {QStringLiteral("backend-setup-ready-dark"), [] { return backend_setup_ready(Theme::Dark); }},
        {QStringLiteral("backend-setup-after-zip-light"), [] { return backend_setup_after_zip(Theme::Light); }},
        {QStringLiteral("backend-setup-after-zip-dark"), [] { return backend_setup_after_zip(Theme::Dark); }},
        {QStringLiteral("backend-management-light"), [] { return backend_management(Theme::Light); }},
        {QStringLiteral("backend-management-dark"), [] { return backend_management(Theme::Dark); }},
    };
}

} // namespace tessary::screenshots
