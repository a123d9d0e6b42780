// The window's "Manage local backends..." action with the real dialog: a
// restart the dialog asks for saves config.ini and starts the new copy once.
#include "BackendDialogFixtures.hpp"
#include "ModalDialogDriver.hpp"
#include "ScriptedHttpServer.hpp"

#include "app/ApplicationRestart.hpp"
#include "config/Settings.hpp"
#include "llm/BackendMaintenance.hpp"
#include "ui/MainApp.hpp"

#include <QAction>
#include <QCoreApplication>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

class BackendDialogOpenersTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        fs::create_directories(env().home());
        feed_.server().Get("/feed.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{}", "application/json");
        });
        feed_.start();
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
    BackendMaintenance(app_, {}).schedule_remove("cpu");

    Settings settings;
    settings.load();
    const fs::path config = Utils::utf8_to_path(settings.get_config_path());
    {
        MainApp window(settings, false, false, Utils::path_to_utf8(env().make_dir("profile")));
        int launches = 0;
        int quits = 0;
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
        fs::remove(config, ec);

        QString status;
        ModalDialogDriver driver(QStringLiteral("Manage local backends..."), [&](QDialog& dialog) {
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
    ModalDialogDriver driver(QStringLiteral("Manage local backends..."), [](QDialog& dialog) { dialog.reject(); });
    window.manage_local_backends_action->trigger();
    EXPECT_TRUE(driver.acted());
    EXPECT_EQ(requests, 0);
    window.shutdown();
}
