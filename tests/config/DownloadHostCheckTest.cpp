// The check before a download: the transfer's own host, or its proxy.

#include "IsolatedTest.hpp"

#include "config/DownloadHostCheck.hpp"

#include <optional>
#include <string>

namespace {

class DownloadHostCheckTest : public tessary::test::IsolatedTest {};

TEST_F(DownloadHostCheckTest, ADownloadIsJudgedByTheHostItWillUse)
{
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
        env().set(name, std::nullopt);
    }
    const struct {
        const char* url;
        const char* proxy_variable;
        bool reachable;
    } cases[] = {
        // A local mirror needs no outside name service.
        {"http://127.0.0.1:8765/models/model.gguf", nullptr, true},
        {"http://[::1]:8765/model.gguf", nullptr, true},
        {"https://localhost/model.gguf", nullptr, true},
        // A name that never resolves.
        {"https://downloads.invalid/model.gguf", nullptr, false},
        // Through a proxy the transfer itself tells.
        {"https://downloads.invalid/model.gguf", "https_proxy", true},
        {"http://downloads.invalid/model.gguf", "all_proxy", true},
        {"http://downloads.invalid/model.gguf", "https_proxy", false},
        {"not a url", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.url) + (c.proxy_variable ? std::string(" via ") + c.proxy_variable : ""));
        if (c.proxy_variable) env().set(c.proxy_variable, "http://127.0.0.1:3128");
        EXPECT_EQ(DownloadHostCheck::reachable(c.url), c.reachable);
        if (c.proxy_variable) env().set(c.proxy_variable, std::nullopt);
    }
}

} // namespace
