#pragma once

#include "IsolatedTest.hpp"
#include "WaitFor.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "ui/main_window/MainApp.hpp"

#include <QTranslator>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace tessary::test {

// A translator of a few fixed texts in fixed contexts.
class FixedTranslator : public QTranslator {
public:
    explicit FixedTranslator(std::map<std::pair<QString, QString>, QString> texts) : texts_(std::move(texts)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        const auto it = texts_.find({QString::fromUtf8(context), QString::fromUtf8(source)});
        return it != texts_.end() ? it->second : QString();
    }

private:
    std::map<std::pair<QString, QString>, QString> texts_;
};

inline std::string read_text(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A main window over an isolated profile: the settings of the test's
// configuration folder, the stores in their own data folder.
class MainAppTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        std::filesystem::create_directories(env().home());
        settings = std::make_unique<Settings>();
        settings->load(); // fixes where config.ini lives
        data_dir = env().make_dir("profile");
    }
    void TearDown() override
    {
        if (window) window->shutdown();
        window.reset();
        settings.reset();
        IsolatedTest::TearDown();
    }

    MainApp& open(bool development = false, bool test = true)
    {
        if (window) window->shutdown();
        window.reset();
        window = std::make_unique<MainApp>(*settings, development, test, Utils::path_to_utf8(data_dir), nullptr,
                                           services);
        return *window;
    }

    // Until the destination depth check (pending after every change of the
    // destination while sorting into an existing tree) has its outcome.
    bool wait_for_depth_check()
    {
        return wait_for([this] {
            return window && !window->depth_validation_future.valid() &&
                   (window->depth_validation_result || window->depth_validation_requested_root.empty());
        });
    }

    std::filesystem::path config_path() const { return Utils::utf8_to_path(settings->get_config_path()); }

    std::unique_ptr<Settings> settings;
    std::filesystem::path data_dir;
    // What open() builds the window with; empty members are the real services.
    MainAppServices services;
    std::unique_ptr<MainApp> window;
};

} // namespace tessary::test
