/*
 * Checks which TLS backend CurlTls recognises from libcurl's version text, and that configure()
 * leaves a handle verifying its peer. The backend tests use hand-made version records, while the
 * peer tests fetch a page from a local HTTPS server with a self-signed certificate. One peer test
 * trusts that certificate on purpose, which proves that the server works and the refusals come
 * from verification.
 */
#include "IsolatedTest.hpp"
#include "ScriptedHttpServer.hpp"
#include "SelfSignedCertificate.hpp"

#include "llm/CurlTls.hpp"

#include <memory>

using namespace tessary::test;

namespace {

// Other fields stay zero. The text is borrowed, not copied, so it must outlive the returned
// record; string literals do.
curl_version_info_data version_with(const char* ssl_version, bool ssl_feature = true)
{
    curl_version_info_data info{};
    info.features = ssl_feature ? CURL_VERSION_SSL : 0;
    info.ssl_version = ssl_version;
    return info;
}

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// The deleter frees the handle when a test ends, even on an early return, and so before the global
// cleanup in TearDown.
CurlHandle new_handle()
{
    return CurlHandle(curl_easy_init(), &curl_easy_cleanup);
}

} // namespace

TEST(CurlTlsBackend, RecognisesOnlyTheActiveBackend)
{
    struct Case { const char* text; bool system; bool apple; bool windows; };
    // Names in parentheses are backends that are built in but not active, so they are skipped:
    // "(GnuTLS/3.7.9) mbedTLS/3.1" counts as mbedTLS. The name must match as a whole, which rules
    // out "GnuTLSX", and the version may be missing.
    const Case cases[] = {
        {"GnuTLS/3.7.9", true, false, false},
        {"OpenSSL/3.0.15", true, false, false},
        {"  GnuTLS/3.7.9 (OpenSSL/3.0)", true, false, false},
        {"(GnuTLS/3.7.9) mbedTLS/3.1", false, false, false},
        {"(OpenSSL/3.0) GnuTLS", true, false, false},
        {"GnuTLSX/1.0", false, false, false},
        {"mbedTLS/3.1", false, false, false},
        {"SecureTransport", false, true, false},
        {"(SecureTransport) OpenSSL/3.0", true, false, false},
        {"SecureTransportX", false, false, false},
        {"Schannel", false, false, true},
        {"(GnuTLS/3.7.9", false, false, false}, // unclosed group
        {"", false, false, false},
    };
    for (const auto& c : cases) {
        const auto info = version_with(c.text);
        EXPECT_EQ(CurlTls::supports_system_trust(&info), c.system) << c.text;
        EXPECT_EQ(CurlTls::supports_apple_trust(&info), c.apple) << c.text;
        EXPECT_EQ(CurlTls::supports_windows_trust(&info), c.windows) << c.text;
    }
    // Without the SSL feature bit a familiar backend name is not enough.
    const auto no_ssl = version_with("GnuTLS/3.7.9", false);
    EXPECT_FALSE(CurlTls::supports_system_trust(&no_ssl));
    EXPECT_FALSE(CurlTls::supports_system_trust(nullptr));
}

TEST(CurlTlsConfigure, RefusesANullHandleAsAnInvalidArgument)
{
    try {
        CurlTls::configure(nullptr);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Cannot configure TLS on a null cURL handle");
    }
}

// Each test gets a new certificate and server. The server goes first in TearDown, while the
// environment holding its certificate files still exists, and libcurl's global state is released
// after the test's own handle is gone.
class CurlTlsPeerTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        CurlTls::initialize();
        cert_ = SelfSignedCertificate::create(env().root());
        server_ = std::make_unique<ScriptedHttpServer>(cert_.cert.string(), cert_.key.string());
        server_->server().Get("/", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        server_->start();
    }
    void TearDown() override
    {
        server_.reset();
        curl_global_cleanup();
        IsolatedTest::TearDown();
    }

    CURLcode fetch(CURL* handle)
    {
        // libcurl copies string options, so the temporary URL may vanish after this call.
        curl_easy_setopt(handle, CURLOPT_URL, (server_->base_url() + "/").c_str());
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, 20L);
        // The plus sign turns the lambda into a plain function pointer, which the variadic
        // curl_easy_setopt needs. Returning the full size reports the data as consumed; any other
        // count would abort the transfer with a write error.
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t n, void*) { return size * n; });
        return curl_easy_perform(handle);
    }

    SelfSignedCertificate cert_;
    std::unique_ptr<ScriptedHttpServer> server_;
};

TEST_F(CurlTlsPeerTest, ASelfSignedServerIsRefused)
{
    auto handle = new_handle();
    CurlTls::configure(handle.get());
    EXPECT_EQ(fetch(handle.get()), CURLE_PEER_FAILED_VERIFICATION);
}

TEST_F(CurlTlsPeerTest, ConfigureUndoesEarlierWeakeningOfTheHandle)
{
    auto handle = new_handle();
    // Each of these three settings would loosen the check, the last by trusting the server's own
    // certificate. The fetch can fail verification only if configure() overrides them.
    curl_easy_setopt(handle.get(), CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(handle.get(), CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(handle.get(), CURLOPT_CAINFO, cert_.cert.c_str());
    CurlTls::configure(handle.get());
    EXPECT_EQ(fetch(handle.get()), CURLE_PEER_FAILED_VERIFICATION);
}

TEST_F(CurlTlsPeerTest, TheServerItselfWorksWhenItsCertificateIsTrusted)
{
    // Shows the refusals above come from verification, not a broken peer.
    auto handle = new_handle();
    CurlTls::configure(handle.get());
    // Must come after configure(), which discards a CA file set earlier, as the previous test
    // shows.
    curl_easy_setopt(handle.get(), CURLOPT_CAINFO, cert_.cert.c_str());
    EXPECT_EQ(fetch(handle.get()), CURLE_OK);
}
