// The openers with the real dialogs: the model selection's runtime set-up,
// and the window's "Manage local backends..." action, where a restart the
// dialog asks for saves config.ini and starts the new copy once.
#include "BackendDialogFixtures.hpp"
#include "ModalDialogDriver.hpp"
#include "ScriptedHttpServer.hpp"

#include "ui/widgets/ApplicationRestart.hpp"
#include "config/Settings.hpp"
#include "llm/BackendMaintenance.hpp"
#include "ui/model_selection/LLMSelectionDialog.hpp"
#include "ui/main_window/MainApp.hpp"
#include "updates/BackendDialogTestHooks.hpp"

#include <QAction>
#include <QCoreApplication>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// Gives each test a clean environment, a local update feed that answers with an empty JSON object,
// and the path of the folder the openers work on. That folder belongs to the running program and
// not to the isolated profile, so the tests read its queue through app_.
class BackendDialogOpenersTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        fs::create_directories(env().home());
        // A runner set earlier in the same process would stand in for the dialogs, so both are
        // reset before each test.
        TestHooks::reset_backend_setup_dialog_runner();
        TestHooks::reset_backend_management_dialog_runner();
        // A value inherited from the shell could point the storage or the pack address elsewhere,
        // so each variable is cleared.
        for (const char* name : {"TESSARY_LLM_STORAGE_DIR", "TESSARY_LLM_DIR", "TESSARY_BACKEND_PACK_BASE_URL"}) {
            env().set(name, std::nullopt);
        }
        feed_.server().Get("/feed.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{}", "application/json");
        });
        feed_.start();
        // The feed's address is asked for only once the server has started, and it must be set
        // before a test builds its window.
        env().set("UPDATE_SPEC_FILE_URL", feed_.base_url() + "/feed.json");
        // The window's application folder is this test program's, where the
        // build put a copy of its pack list.
        app_ = Utils::utf8_to_path(QCoreApplication::applicationDirPath().toStdString());
    }

    ScriptedHttpServer feed_;
    fs::path app_;
};

} // namespace

TEST_F(BackendDialogOpenersTest, WindowActionSavesTheSettingsAndRestartsOnce)
{
    // A queued removal, so the dialog offers its restart.
    fs::create_directories(BackendInstallPaths::root(app_) / "lib/ggml/wocuda");
    // The queue outlasts this temporary object: the dialog opened later finds the removal through
    // the same application folder.
    BackendMaintenance(app_, {}).schedule_remove("cpu");

    Settings settings;
    settings.load();
    const fs::path config = Utils::utf8_to_path(settings.get_config_path());
    {
        MainApp window(settings, false, false, Utils::path_to_utf8(env().make_dir("profile")));
        int launches = 0;
        int quits = 0;
        // The real request code runs, but its two effects are replaced by counters; otherwise the
        // test would start another program and end itself. The launcher returns true to report
        // success, so that the request goes on to quit.
        window.restart_requester = [&](QWidget* parent, bool saved) {
            return ApplicationRestart::request(
                parent, saved,
                [&](const ApplicationRestart::LaunchPlan&, QString&) {
                    ++launches;
                    return true;
                },
                [&] { ++quits; });
        };
        std::error_code ec;
        // Removes any file written so far, so that finding it after the action proves the action
        // saved it.
        fs::remove(config, ec);

        QString status;
        // The driver must exist before the trigger, which does not return until the modal dialog
        // has closed. The callback works inside that dialog, so the status is copied out to be
        // checked afterwards.
        ModalDialogDriver driver(QStringLiteral("Manage local backends"), [&](QDialog& dialog) {
            // The window passes no hardware: the dialog probes it first.
            auto* label = dialog.findChild<QLabel*>(QStringLiteral("backendManagementStatus"));
            wait_for([&] { return label->text() != QStringLiteral("Checking system compatibility..."); });
            status = label->text();
            dialog.findChild<QPushButton*>(QStringLiteral("backendManagementRestart"))->click();
        });
        ASSERT_NE(window.manage_local_backends_action, nullptr);
        window.manage_local_backends_action->trigger();

        EXPECT_TRUE(driver.acted());
        EXPECT_EQ(status, QStringLiteral("Backend changes are ready. Restart Tessary to apply them."));
        EXPECT_TRUE(fs::exists(config));
        EXPECT_EQ(launches, 1);
        EXPECT_EQ(quits, 1);
        window.shutdown();
    }
}

TEST_F(BackendDialogOpenersTest, WindowActionClosedWithoutChangesRestartsNothing)
{
    Settings settings;
    settings.load();
    MainApp window(settings, false, true, Utils::path_to_utf8(env().make_dir("profile")));
    int requests = 0;
    window.restart_requester = [&](QWidget*, bool) {
        ++requests;
        return true;
    };
    ModalDialogDriver driver(QStringLiteral("Manage local backends"), [](QDialog& dialog) { dialog.reject(); });
    window.manage_local_backends_action->trigger();
    // Without this check a count of zero would prove little, since a dialog that never opened asks
    // for no restart either.
    EXPECT_TRUE(driver.acted());
    EXPECT_EQ(requests, 0);
    window.shutdown();
}

TEST_F(BackendDialogOpenersTest, ModelSelectionSetsUpTheRuntimeAndCarriesTheRestart)
{
    const QString archive = QString::fromStdString(Utils::path_to_utf8(BuildPack::archive()));
    // The chooser takes the place of the file picker and hands over the built archive. It holds
    // the path by value because it is called later, from inside the dialog.
    BackendSetupDialog::set_zip_chooser([archive](QWidget*, const QString&, const QString&) { return archive; });
    Settings settings;
    settings.load();
    // The choice has to be a local model, because accepting it is what leads to the runtime
    // set-up.
    settings.set_llm_choice(LLMChoice::Local_4b_Qwen35);
    {
        LLMSelectionDialog selection(settings);
        ASSERT_EQ(selection.get_selected_llm_choice(), LLMChoice::Local_4b_Qwen35);
        QString status;
        ModalDialogDriver driver(QStringLiteral("Local model backends"), [&](QDialog& setup) {
            // The opener passes no hardware: the dialog probes it first.
            auto* import = setup.findChild<QPushButton*>(QStringLiteral("backendImportButton"));
            // Clicking a disabled button does nothing in Qt, so the import must wait until the
            // probe has enabled it.
            wait_for([&] { return import->isEnabled(); });
            import->click();
            auto* restart = setup.findChild<QPushButton*>(QStringLiteral("backendRestartButton"));
            // The restart button appears once the import is staged, which may take a while. If it
            // never does, the status stays empty and the check below fails.
            if (wait_for([&] { return !restart->isHidden(); }, std::chrono::seconds(60))) {
                status = setup.findChild<QLabel*>(QStringLiteral("backendSetupStatus"))->text();
                restart->click();
            }
        });
        selection.show();
        // The set-up dialog opens and closes within this call, so its outcome can be checked on
        // the next lines.
        selection.accept();
        EXPECT_TRUE(driver.acted());
        EXPECT_EQ(status, QStringLiteral("Backend changes are ready. Restart Tessary to apply them."));
        EXPECT_EQ(selection.result(), QDialog::Accepted);
        EXPECT_TRUE(selection.restart_requested);
        // The install is only queued at this point; the selection passes on the wish to restart as
        // a flag.
        EXPECT_EQ(BackendMaintenance(app_, {}).pending("cpu"), BackendMaintenance::PendingChange::Install);
    }
    // The chooser belongs to the class and not to one dialog, so it would still answer in a later
    // test.
    BackendSetupDialog::set_zip_chooser({});
    Utils::set_llm_storage_directory_override("");
}
