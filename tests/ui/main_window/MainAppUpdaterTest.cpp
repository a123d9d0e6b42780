// The window starts one update check unless it runs in test mode; the
// development flag picks the development feed.
#include "MainAppTestSupport.hpp"
#include "ScriptedHttpServer.hpp"
#include "WaitFor.hpp"

#include <gtest/gtest.h>

#include <chrono>

using namespace tessary::test;
using namespace std::chrono_literals;

namespace {

class MainAppUpdaterTest : public MainAppTest {
protected:
    void SetUp() override
    {
        MainAppTest::SetUp();
        // Both feeds answer alike, so a check sent to the wrong one still succeeds and shows up by
        // its path.
        for (const char* path : {"/feed.json", "/dev-feed.json"}) {
            server.server().Get(path, [](const httplib::Request&, httplib::Response& res) {
                res.set_content(R"({"update": {"current_version": "2.1.2",
                                    "download_url": "https://tessary.invalid/download"}})",
                                "application/json");
            });
        }
        server.start();
        // Both addresses are set before any window is opened, and they need the started server's
        // base URL.
        env().set("UPDATE_SPEC_FILE_URL", server.base_url() + "/feed.json");
        env().set("UPDATE_SPEC_FILE_URL_DEVELOPMENT", server.base_url() + "/dev-feed.json");
    }

    std::vector<std::string> requested_paths() const
    {
        std::vector<std::string> paths;
        for (const auto& request : server.requests()) paths.push_back(request.path);
        return paths;
    }

    ScriptedHttpServer server;
};

TEST_F(MainAppUpdaterTest, WindowChecksForUpdatesOnceUnlessInTestMode)
{
    struct Case {
        bool development;
        bool test;
        // The exact requests expected, in order; empty means that no check may be sent.
        std::vector<std::string> paths;
    };
    const Case cases[] = {
        {false, true, {}},
        {true, true, {}},
        {false, false, {"/feed.json"}},
        {true, false, {"/dev-feed.json"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.development ? "development " : "") + (c.test ? "test" : "windowed"));
        // The server keeps its requests across the cases, so each case compares only what came
        // after this count.
        const std::size_t before = server.requests().size();
        open(c.development, c.test);
        if (c.paths.empty()) {
            // The condition is never true, so this simply waits the full 300 ms, giving an
            // unwanted check time to arrive.
            wait_for([] { return false; }, 300ms);
        } else {
            EXPECT_TRUE(wait_for([&] { return server.requests().size() > before; }));
            // A further 100 ms after the first request lets a second one arrive, which the
            // comparison of the full list would then catch.
            wait_for([] { return false; }, 100ms);
        }
        auto paths = requested_paths();
        EXPECT_EQ(std::vector<std::string>(paths.begin() + static_cast<std::ptrdiff_t>(before), paths.end()),
                  c.paths);
    }
}

} // namespace
