// The one rule for the addresses the program fetches from or opens: https
// anywhere, plain http only to this machine's loopback address, judged by
// the host a client really connects to.
#include "llm/TransferUrlPolicy.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TransferUrlPolicyTest, AddressesAreJudgedByTheirSchemeAndRealHost)
{
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        // https goes anywhere, in any letter case, with any port.
        {"https://plugins.example.invalid/a", true},
        {"HTTPS://Plugins.Example.Invalid:8443/a", true},
        {"https://user:secret@downloads.example.invalid/a", true},
        // Plain http: only the loopback names, with brackets, ports, any case.
        {"http://127.0.0.1/a", true},
        {"http://127.0.0.1:8080/a", true},
        {"HTTP://LOCALHOST:8080/a", true},
        {"http://localhost/a", true},
        {"http://[::1]:8080/a", true},
        {"http://[0:0:0:0:0:0:0:1]/a", true},
        {"http://user@127.0.0.1/a", true},
        // Short and numeric spellings of 127.0.0.1 are that address (URL
        // parsers and libcurl read them alike).
        {"http://127.1/a", true},
        {"http://2130706433/a", true},
        // Look-alikes and user information that names another host.
        {"http://127.0.0.2/a", false},
        {"http://localhost./a", false},
        {"http://localhost.example.invalid/a", false},
        {"http://127.0.0.1.example.invalid/a", false},
        {"http://evil.localhost/a", false},
        {"http://127.0.0.1@evil.example.invalid/a", false},
        {"http://localhost:80@evil.example.invalid/a", false},
        {"http://[::ffff:127.0.0.1]/a", false},
        {"http://[::2]/a", false},
        {"http://plugins.example.invalid/a", false},
        // Nothing but http and https, and nothing without a host.
        {"ftp://127.0.0.1/a", false},
        {"file:///etc/passwd", false},
        {"file://localhost/etc/passwd", false},
        {"gopher://localhost/", false},
        {"https:///a", false},
        {"http://", false},
        {"127.0.0.1/a", false},
        {"", false},
        {"http://exa mple.invalid/a", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TransferUrlPolicy::is_allowed(c.url), c.allowed) << c.url;
    }
}

TEST(TransferUrlPolicyTest, LoopbackHostsAndTheProtocolsATransferStartsWith)
{
    for (const char* host : {"localhost", "LocalHost", "127.0.0.1", "::1", "[::1]", "0:0:0:0:0:0:0:1"}) {
        EXPECT_TRUE(TransferUrlPolicy::is_loopback_host(host)) << host;
    }
    for (const char* host : {"", "localhost.", "127.0.0.2", "127.1", "0x7f000001", "::ffff:127.0.0.1", "[::1",
                             "::", "localhost.localdomain"}) {
        EXPECT_FALSE(TransferUrlPolicy::is_loopback_host(host)) << host;
    }
    // An https transfer stays on https; any other may move from http to https.
    EXPECT_EQ(TransferUrlPolicy::curl_protocols("https://models.example/x.gguf"), "https");
    EXPECT_EQ(TransferUrlPolicy::curl_protocols("HTTPS://models.example/x.gguf"), "https");
    EXPECT_EQ(TransferUrlPolicy::curl_protocols("http://127.0.0.1/x.gguf"), "http,https");
}

} // namespace
