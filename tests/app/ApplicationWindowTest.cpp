#include "IsolatedTest.hpp"
#include "ModalDialogDriver.hpp"
#include "WaitFor.hpp"

#include "app/Application.hpp"
#include "app/SingleInstanceCoordinator.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "ui/main_window/MainApp.hpp"

#include <QPointer>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace tessary::test;

namespace {

class ApplicationWindowTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        std::filesystem::create_directories(env().home());
        env().set("TESSARY_SINGLE_INSTANCE_RUNTIME_DIR", Utils::path_to_utf8(env().root() / "runtime"));
        settings_ = std::make_unique<Settings>();
        settings_->load();
        window_ = std::make_unique<MainApp>(*settings_, false, true, Utils::path_to_utf8(env().make_dir("data")),
                                            nullptr);
        window_->show();
    }
    void TearDown() override
    {
        window_->shutdown();
        window_.reset();
        settings_.reset();
        IsolatedTest::TearDown();
    }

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
        ModalDialogDriver driver(QString::fromLatin1(c.dialog_title), [](QDialog& dialog) { dialog.reject(); });
        {
            SingleInstanceCoordinator second(id, profile());
            second.set_activation_message(QString::fromLatin1(c.message));
            EXPECT_FALSE(second.acquire_primary_instance());
        }
        EXPECT_TRUE(wait_for([&driver] { return driver.acted(); })) << c.message;
    }
}
