// Starts an update check against a feed that answers only after 3 s, quits
// the application after 100 ms and ends. The checker outlives the
// application, as the main window's does (it is released at exit), so its
// check finishes after the application object is gone. Exits 0 when nothing
// was shown or opened and the program ended by itself; built with
// AddressSanitizer, any late use of the application or the checker fails it.
#include "IsolatedEnvironment.hpp"
#include "ScriptedHttpServer.hpp"

#include "config/Settings.hpp"
#include "updates/Updater.hpp"

#include <QApplication>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

namespace {

std::atomic<int> user_visible_steps{0};

// Released at exit, after main has returned: the same order as the window's
// checkers (settings first in, last out).
std::unique_ptr<tessary::test::IsolatedEnvironment> environment;
std::unique_ptr<Settings> settings;
std::unique_ptr<Updater> updater;

} // namespace

int main(int argc, char** argv)
{
    using namespace std::chrono_literals;
    environment = std::make_unique<tessary::test::IsolatedEnvironment>();

    tessary::test::ScriptedHttpServer server;
    server.server().Get("/feed.json", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(3s);
        res.set_content(R"({"update": {"current_version": "9.0.0", "min_version": "9.0.0",
                            "download_url": "https://tessary.invalid/download"}})",
                        "application/json");
    });
    server.start();
    environment->set("UPDATE_SPEC_FILE_URL", server.base_url() + "/feed.json");

    const auto started = std::chrono::steady_clock::now();
    {
        QApplication application(argc, argv);
        settings = std::make_unique<Settings>();
        updater = std::make_unique<Updater>(
            *settings, false,
            [](const std::string&) {
                ++user_visible_steps;
                return true;
            },
            [] { ++user_visible_steps; });
        updater->begin();
        QTimer::singleShot(100, &application, &QCoreApplication::quit);
        QApplication::exec();
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    std::printf("application gone after %lld ms\n", static_cast<long long>(elapsed.count()));
    if (user_visible_steps != 0) {
        std::fprintf(stderr, "the check acted after the application had quit\n");
        return 1;
    }
    if (elapsed > 2s) {
        std::fprintf(stderr, "quitting waited for the check\n");
        return 1;
    }
    return 0;
}
