/*
 * Drives a real main window in this process through two triggers from outside: the request of a
 * second program instance, and termination signals. The fixture builds settings and window inside
 * an isolated environment, and each test then causes the trigger and spins the event loop with
 * wait_for until the effect shows. Callbacks hold the window through a QPointer, which turns null
 * once the window is destroyed.
 */
#include "IsolatedTest.hpp"
#include "ModalDialogDriver.hpp"
#include "WaitFor.hpp"

#include "app/Application.hpp"
#include "app/SingleInstanceCoordinator.hpp"
#include "app/WindowCloseSignals.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "ui/main_window/MainApp.hpp"

#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

using namespace tessary::test;

namespace {

// Owns the settings and the window built on them; the order of set-up and tear-down matters.
class ApplicationWindowTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        std::filesystem::create_directories(env().home());
        // Keeps the single-instance files below the test's own root and must be set before any
        // coordinator is created, so that the coordinators here meet only each other.
        env().set("TESSARY_SINGLE_INSTANCE_RUNTIME_DIR", Utils::path_to_utf8(env().root() / "runtime"));
        settings_ = std::make_unique<Settings>();
        settings_->load();
        window_ = std::make_unique<MainApp>(*settings_, false, true, Utils::path_to_utf8(env().make_dir("data")),
                                            nullptr);
        window_->show();
    }
    // Takes things down in the reverse order of their making: the window is shut down and
    // destroyed while its settings still exist, and the environment is restored last.
    void TearDown() override
    {
        window_->shutdown();
        window_.reset();
        settings_.reset();
        IsolatedTest::TearDown();
    }

    // Both coordinators must be given the same profile as well as the same id; otherwise the
    // second would not find the first.
    QString profile() const { return QString::fromStdString(settings_->get_config_dir()); }

    std::unique_ptr<Settings> settings_;
    std::unique_ptr<MainApp> window_;
};

} // namespace

// A second start hands its request to the running window, which opens the
// dialog asked for, not the one its own start asked for.
TEST_F(ApplicationWindowTest, ASecondStartsRequestOpensItsDialogInTheRunningWindow)
{
    const QString id = QStringLiteral("dev.quennet.Tessary.Test");
    SingleInstanceCoordinator primary(id, profile());
    // The callback may be called for as long as the coordinator lives, so it holds a guarded
    // pointer rather than a raw one.
    QPointer<MainApp> guarded(window_.get());
    primary.set_activation_callback([guarded](QString message) { handle_window_activation(guarded, message); });
    ASSERT_TRUE(primary.acquire_primary_instance());

    struct Case {
        const char* message;
        const char* dialog_title;
    };
    const Case cases[] = {
        {"show-review-history", "Rename and Categorization History"},
        {"show-cache-maintenance", "Clear cache"},
    };
    for (const Case& c : cases) {
        // In place before the request is sent, because the modal dialog runs its own event loop
        // and would wait there for someone to close it. The driver looks for the title, so the
        // wrong dialog would not count.
        ModalDialogDriver driver(QString::fromLatin1(c.dialog_title), [](QDialog& dialog) { dialog.reject(); });
        {
            // The second coordinator is gone before the wait begins, so the request has to outlive
            // its sender. A false result means that another instance already holds the profile.
            SingleInstanceCoordinator second(id, profile());
            second.set_activation_message(QString::fromLatin1(c.message));
            EXPECT_FALSE(second.acquire_primary_instance());
        }
        EXPECT_TRUE(wait_for([&driver] { return driver.acted(); })) << c.message;
    }
}

// A termination signal closes the window the way its close button does: a
// dialog open over it closes first, the changed settings are saved. Before,
// the process simply ended and config.ini kept what it held.
TEST_F(ApplicationWindowTest, TerminationSignalsCloseTheWindowAsItsCloseButtonDoes)
{
    // A window that saves its settings (the fixture's runs in test mode,
    // which saves nothing).
    window_->shutdown();
    // Resetting first destroys the old window before the new one is built; assigning alone would
    // have both alive for a moment.
    window_.reset();
    window_ = std::make_unique<MainApp>(*settings_, false, false, Utils::path_to_utf8(env().make_dir("saving")), nullptr);
    const std::filesystem::path config = Utils::utf8_to_path(settings_->get_config_path());
    // Reads the file afresh at each call. It answers "none" when the file or the entry does not
    // exist yet, which also counts as not saved in the check before each signal.
    const auto saved_whitelist_use = [&config] {
        std::ifstream in(config);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string content = text.str();
        if (content.find("UseWhitelist = true") != std::string::npos) return std::string("true");
        if (content.find("UseWhitelist = false") != std::string::npos) return std::string("false");
        return std::string("none");
    };
    QPointer<MainApp> guarded(window_.get());
    WindowCloseSignals close_signals([guarded] { WindowCloseSignals::close_window(guarded.data()); });
    struct Case {
        const char* name;
        int signal_number;
        bool dialog_open;
    };
    const Case cases[] = {{"SIGTERM", SIGTERM, false}, {"SIGINT", SIGINT, false}, {"SIGHUP with a dialog open", SIGHUP, true}};
    // Flipped in each round so that every signal has a change to save: starting from false, the
    // three rounds must save true, false and true.
    bool use = settings_->get_use_whitelist();
    for (const Case& test_case : cases) {
        SCOPED_TRACE(test_case.name);
        // The round before closed this same window, so it has to be shown again.
        window_->show();
        ASSERT_TRUE(wait_for([&] { return window_->isVisible(); }));
        use = !use;
        window_->use_whitelist_checkbox->setChecked(use);
        // Shows that the file does not hold the new value yet, so finding it later proves that
        // closing saved it.
        ASSERT_NE(saved_whitelist_use(), use ? "true" : "false") << "nothing saved the change yet";
        bool dialog_closed = !test_case.dialog_open;
        if (test_case.dialog_open) {
            // exec() blocks until the dialog closes, so it is started from a timer inside the
            // event loop that wait_for runs below. The signal follows 50 ms later from the
            // dialog's own nested loop, when the dialog is already open.
            QTimer::singleShot(0, window_.get(), [&] {
                QDialog dialog(window_.get());
                dialog.setWindowTitle(QStringLiteral("Open over the window"));
                QTimer::singleShot(50, &dialog, [signal_number = test_case.signal_number] { std::raise(signal_number); });
                dialog.exec();
                dialog_closed = true;
            });
        } else {
            std::raise(test_case.signal_number);
        }
        // Both conditions matter: the dialog's exec() must have returned and the window must be
        // hidden. Without a dialog, the first holds from the start.
        EXPECT_TRUE(wait_for([&] { return dialog_closed && !window_->isVisible(); }));
        EXPECT_EQ(saved_whitelist_use(), use ? "true" : "false");
    }
}
