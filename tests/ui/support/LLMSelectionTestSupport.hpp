#pragma once

#include "IsolatedTest.hpp"
#include "config/IniConfig.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "updates/BackendDialogTestHooks.hpp"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tessary::test {

// An isolated profile with loaded settings, the storage override put back
// and the runtime-pack runners reset after every test.
class LLMSelectionTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        std::filesystem::create_directories(env().home());
        for (const char* name : {"TESSARY_LLM_STORAGE_DIR", "TESSARY_LLM_DIR", "LOCAL_LLM_QWEN35_4B_DOWNLOAD_URL",
                                 "LOCAL_LLM_3B_DOWNLOAD_URL", "LOCAL_LLM_7B_DOWNLOAD_URL",
                                 "LOCAL_LLM_7B_GEMMA_DOWNLOAD_URL", "LOCAL_LLM_3B_LEGACY_DOWNLOAD_URL",
                                 "QWEN35_4B_MODEL_URL", "GEMMA3_4B_MODEL_URL"}) {
            env().set(name, std::nullopt);
        }
        Utils::set_llm_storage_directory_override("");
        settings = std::make_unique<Settings>();
        settings->load();
    }
    void TearDown() override
    {
        TestHooks::reset_backend_setup_dialog_runner();
        TestHooks::reset_backend_management_dialog_runner();
        settings.reset();
        Utils::set_llm_storage_directory_override("");
        IsolatedTest::TearDown();
    }

    std::filesystem::path config_path() const { return Utils::utf8_to_path(settings->get_config_path()); }

    // The saved file as the program reads it.
    IniConfig saved_config() const
    {
        IniConfig config;
        config.load(settings->get_config_path());
        return config;
    }

    std::unique_ptr<Settings> settings;
};

// Runs `act` on the next modal dialog of type T once it shows (from a
// timer, while the code under test waits in its exec()).
template <typename T>
void on_next_modal(std::function<void(T&)> act)
{
    auto* timer = new QTimer();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act(*dialog);
    });
    timer->start();
}

// A runtime-pack runner that answers as scripted and counts its runs.
inline TestHooks::BackendDialogRunner scripted_runner(int exec_result, bool ready, bool restart, int* runs = nullptr)
{
    return [=](const BackendSetupDialog::Options&, QWidget*) {
        if (runs != nullptr) ++*runs;
        return TestHooks::BackendDialogOutcome{exec_result, ready, restart};
    };
}

} // namespace tessary::test
