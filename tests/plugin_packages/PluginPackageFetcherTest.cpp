/*
 * Tests the download and caching of plugin catalogs and archives against two local HTTP servers.
 * The first server has a path for each behaviour, such as an error, a redirect, a large body or a
 * stall; the second stands for a host that must not be contacted. Each test goes through the
 * fetcher and then compares the error text, the files in the cache folder and often the requests
 * the servers recorded. What the cache held before a failed transfer must still be there
 * afterwards, with no temporary file beside it.
 */
#include "plugin_packages/PluginPackageFetcher.hpp"

#include "plugin_packages/PluginSite.hpp"

#include "IsolatedTest.hpp"
#include "PluginPackageBuilder.hpp"
#include "ScriptedHttpServer.hpp"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using tessary::test::PluginPackageBuilder;
using tessary::test::ScriptedHttpServer;

namespace {

// Not a real ZIP file: the fetcher compares the digest of the bytes and does not need to open the
// archive.
const std::string kArchive = "PK-archive-bytes";

std::string read_text(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates the parent folders, so a test can place an old cache file before the fetcher has made
// its folders.
void write_text(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A missing folder counts as holding none; without this check the directory iterator would throw.
bool holds_temporary(const fs::path& root)
{
    if (!fs::exists(root)) return false;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".part") return true;
    }
    return false;
}

class PluginPackageFetcherTest : public tessary::test::IsolatedTest {
protected:
    // The handlers are registered before their server starts. Those that build a redirect ask for
    // the address or port inside the handler, because the port is known only once the server runs.
    void SetUp() override
    {
        IsolatedTest::SetUp();
        auto& server = server_.server();
        server.Get("/catalog.json", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"plugins": []})", "application/json");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("not here", "text/plain");
        });
        // The redirect has a body of its own, so a test can tell whether it leaked into the text
        // that is returned.
        server.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.status = 301;
            response.set_header("Location", "/catalog.json");
            response.set_content("moved body", "text/plain");
        });
        // The "invalid" top-level domain is reserved and never resolves, so even a followed
        // redirect could not reach a real host.
        server.Get("/away", [](const httplib::Request&, httplib::Response& response) {
            response.status = 302;
            response.set_header("Location", "http://plugins.example.invalid/catalog.json");
        });
        // 127.0.0.2 stands for a host elsewhere that plain http must not
        // reach; another loopback name is still this machine.
        server.Get("/elsewhere", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(elsewhere_.base_url() + "/catalog.json");
        });
        // Leads back to the same server under another host name, which tests that the rule for
        // plain HTTP accepts loopback by name as well as by number.
        server.Get("/by-name", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("http://localhost:" + std::to_string(server_.port()) + "/catalog.json");
        });
        // Answers on each path, so a request that slipped through would succeed and be recorded
        // rather than fail unnoticed.
        elsewhere_.server().Get(".*", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("[]", "application/json");
        });
        elsewhere_.start("127.0.0.2");
        // The same bytes come back whatever the name, so cases that differ only in their URL can
        // share one digest.
        server.Get(R"(/packages/.*)", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(kArchive, "application/zip");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(5000, 'x'), "text/plain");
        });
        // Sends 10 blocks of 1000 bytes without announcing a length, so the limit can only be
        // found by counting what arrives. "/big" is the counterpart whose length is known in
        // advance.
        server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                const std::string block(1000, 'y');
                for (int i = 0; i < 10; ++i) {
                    // A failed write means the client has gone, which is expected once the limit
                    // stops the transfer.
                    if (!sink.write(block.data(), block.size())) return false;
                }
                sink.done();
                return true;
            });
        });
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                // One byte gets the transfer going; the silence after it is what the client has to
                // notice.
                sink.write("x", 1);
                // Waits at most 100 times 50 ms, about 5 seconds, and ends early once TearDown()
                // sets released_. Tests measure their own time limits against these 5 seconds.
                for (int i = 0; i < 100 && !released_.load(); ++i) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
                sink.done();
                return true;
            });
        });
        server_.start();
        cache_ = env().make_dir("downloads");
    }

    void TearDown() override
    {
        // Set before the servers stop, so a handler still waiting in "/stall" can finish instead
        // of holding up the shutdown.
        released_ = true;
        server_.stop();
        elsewhere_.stop();
        IsolatedTest::TearDown();
    }

    std::string url(const std::string& path) const { return server_.base_url() + path; }

    // The empty second argument leaves the download function at its default, so these tests run
    // the real transfer code.
    PluginPackageFetcher fetcher(PluginTransferLimits limits = {}) const { return {cache_, {}, limits}; }

    // The fixed id and version become the two folder levels below the cache folder, which the
    // expected paths in the tests repeat.
    PluginPackageSource source(const std::string& path, const std::string& digest) const
    {
        return {"johnny_decimal_support", "1.0.0", url(path), digest};
    }

    ScriptedHttpServer server_;
    ScriptedHttpServer elsewhere_;
    fs::path cache_;
    // Atomic because the test's thread writes it while a server thread reads it.
    std::atomic<bool> released_{false};
};

// Uses one cache file throughout: a success fills it, a 404 must leave that content alone, and a
// redirected success is read in full. The body "not here" of the 404 answer must reach neither the
// result nor the cache.
TEST_F(PluginPackageFetcherTest, TextFetchReplacesTheCacheOnlyWhenComplete)
{
    const fs::path cache_file = cache_ / "catalog" / "catalog.json";
    std::string error;
    auto text = fetcher().fetch_text(url("/catalog.json"), cache_file, &error);
    ASSERT_TRUE(text) << error;
    EXPECT_EQ(*text, R"({"plugins": []})");
    EXPECT_EQ(read_text(cache_file), *text);

    text = fetcher().fetch_text(url("/missing"), cache_file, &error);
    EXPECT_FALSE(text);
    EXPECT_EQ(error, "Plugin download returned HTTP 404 for " + url("/missing") + ".");
    EXPECT_EQ(read_text(cache_file), R"({"plugins": []})");
    EXPECT_FALSE(holds_temporary(cache_));

    // A redirect to the real file: only the final answer's body is kept.
    write_text(cache_file, "old");
    text = fetcher().fetch_text(url("/moved"), cache_file, &error);
    ASSERT_TRUE(text) << error;
    EXPECT_EQ(*text, R"({"plugins": []})");

    // Covers the redirected fetch too, so the header has to be present on the recorded requests of
    // both hops.
    const auto requests = server_.requests();
    ASSERT_FALSE(requests.empty());
    for (const auto& request : requests) {
        EXPECT_EQ(request.headers.find("User-Agent")->second, "Tessary-PluginInstaller/1.0");
    }
}

// Each hop is checked, not just the first address. "/elsewhere" itself is allowed, but its target
// is plain HTTP on a host that does not count as this machine. The message names the address that
// was asked for, not the target.
TEST_F(PluginPackageFetcherTest, RedirectsAreHeldToTheAddressRule)
{
    const fs::path cache_file = cache_ / "catalog" / "catalog.json";
    std::string error;
    auto text = fetcher().fetch_text(url("/by-name"), cache_file, &error);
    ASSERT_TRUE(text) << error;
    EXPECT_EQ(*text, R"({"plugins": []})");

    text = fetcher().fetch_text(url("/elsewhere"), cache_file, &error);
    EXPECT_FALSE(text);
    EXPECT_EQ(error, "Plugin download failed for " + url("/elsewhere") +
                         ": only HTTPS sources are allowed (plain HTTP only on this machine's loopback address).");
    EXPECT_EQ(read_text(cache_file), R"({"plugins": []})");
    // An empty list shows that the target was refused before a request was sent, not after its
    // answer came.
    EXPECT_TRUE(elsewhere_.requests().empty());
}

TEST_F(PluginPackageFetcherTest, ArchiveCacheIsCheckedBeforeAndAfterTheDownload)
{
    const std::string good = PluginPackageBuilder::sha256_hex(kArchive);
    const auto package = source("/packages/jd-1.0.0.tsryplugin", good);
    // The layout is cache folder, plugin id, version, and then the last part of the URL as the
    // file name.
    const fs::path expected_path = cache_ / "johnny_decimal_support" / "1.0.0" / "jd-1.0.0.tsryplugin";
    fs::path archive;
    std::string error;
    ASSERT_TRUE(fetcher().fetch_package_archive(package, &archive, &error)) << error;
    EXPECT_EQ(archive, expected_path);
    EXPECT_EQ(read_text(archive), kArchive);
    // Kept as a baseline: an unchanged count later proves a cache hit, and a higher one proves a
    // new download.
    const auto requests_after_download = server_.requests().size();

    // A matching cached archive is used without a request; the digest may be
    // written in capitals with blanks.
    std::string loud = good;
    for (char& c : loud) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto cached = package;
    // The 64 digits are split into two halves with a line feed between them and blanks around, so
    // the digest must be normalised before it is compared.
    cached.package_sha256 = " " + loud.substr(0, 32) + "\n" + loud.substr(32) + " ";
    fs::path again;
    ASSERT_TRUE(fetcher().fetch_package_archive(cached, &again, &error)) << error;
    EXPECT_EQ(again, expected_path);
    EXPECT_EQ(server_.requests().size(), requests_after_download);

    // A wrong digest downloads again, refuses the download and keeps the
    // old archive.
    auto wrong = package;
    // A well-formed digest of other bytes. It matches neither the cached file nor the download, so
    // both checks are exercised: the first causes the request, the second refuses its result.
    wrong.package_sha256 = PluginPackageBuilder::sha256_hex("another archive");
    // The output path must keep this marker on failure, so a caller cannot pick up a path to an
    // archive that was not accepted.
    fs::path untouched = "unchanged";
    EXPECT_FALSE(fetcher().fetch_package_archive(wrong, &untouched, &error));
    EXPECT_EQ(error, "The downloaded plugin archive failed SHA-256 verification.");
    EXPECT_EQ(untouched, "unchanged");
    EXPECT_EQ(read_text(expected_path), kArchive);
    EXPECT_FALSE(holds_temporary(cache_));
    EXPECT_GT(server_.requests().size(), requests_after_download);
}

TEST_F(PluginPackageFetcherTest, CacheFileNamesComeFromTheUrl)
{
    const std::string good = PluginPackageBuilder::sha256_hex(kArchive);
    struct Case {
        std::string path;
        std::string file_name;
    };
    // An empty last part, or one that means the parent folder, falls back to the plugin id plus
    // ".tsryplugin". The encoded form "%2E%2E" shows that the name is decoded before it is judged.
    // The last two rows lead to the file the first row stored, and since its digest matches they
    // are answered from the cache.
    const Case cases[] = {
        {"/packages/", "johnny_decimal_support.tsryplugin"},
        {"/packages/my%20plugin.zip", "my plugin.zip"},
        {"/packages/..", "johnny_decimal_support.tsryplugin"},
        {"/packages/%2E%2E", "johnny_decimal_support.tsryplugin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        fs::path archive;
        std::string error;
        ASSERT_TRUE(fetcher().fetch_package_archive(source(c.path, good), &archive, &error)) << error;
        EXPECT_EQ(archive, cache_ / "johnny_decimal_support" / "1.0.0" / c.file_name);
        EXPECT_TRUE(fs::is_regular_file(archive));
    }
    // With an empty id and version both folder levels drop out, and without an id the fallback
    // name is "plugin". This only computes a path, so nothing is contacted.
    EXPECT_EQ(PluginPackageFetcher::package_cache_path(cache_, {"", "", "https://h.invalid/", "x"}),
              cache_ / "plugin.tsryplugin");
}

TEST_F(PluginPackageFetcherTest, RefusesIdsAndSourcesThatLeaveTheRules)
{
    const std::string good = PluginPackageBuilder::sha256_hex(kArchive);
    const std::string only_https =
        ": only HTTPS sources are allowed (plain HTTP only on this machine's loopback address).";
    struct Case {
        PluginPackageSource source;
        std::string error;
    };
    // The first two rows have a good URL and digest, so only the id or version can be the reason.
    // The "ftp" row uses the loopback address to show that the exception there is for plain HTTP
    // alone. "/away" starts at an allowed address and is stopped at its redirect.
    const Case cases[] = {
        {{"../x", "1.0", url("/packages/a.zip"), good}, "The plugin id or version cannot be used as a folder name."},
        {{"x", "../../1", url("/packages/a.zip"), good}, "The plugin id or version cannot be used as a folder name."},
        {{"x", "1.0", "ftp://127.0.0.1/a.zip", good}, "Plugin download failed for ftp://127.0.0.1/a.zip" + only_https},
        {{"x", "1.0", "http://plugins.example.invalid/a.zip", good},
         "Plugin download failed for http://plugins.example.invalid/a.zip" + only_https},
        {{"x", "1.0", url("/away"), good}, "Plugin download failed for " + url("/away") + only_https},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.package_download_url);
        fs::path archive;
        std::string error;
        EXPECT_FALSE(fetcher().fetch_package_archive(c.source, &archive, &error));
        EXPECT_EQ(error, c.error);
    }
    // The id "../x" joined to the cache folder would lead here, one level above it.
    EXPECT_FALSE(fs::exists(env().root() / "x"));
    EXPECT_FALSE(holds_temporary(cache_));
    // Only the redirect row may reach the server; a request for "/packages/a.zip" would mean that
    // a bad id was noticed after the download.
    for (const auto& request : server_.requests()) EXPECT_EQ(request.path, "/away");
}

TEST_F(PluginPackageFetcherTest, StalledAndOversizedTransfersEndWithTheirTexts)
{
    PluginTransferLimits limits;
    limits.low_speed_time = std::chrono::seconds(1);
    // Lies below both bodies, which have 5000 and 10000 bytes, so each has to be cut off.
    limits.max_text_bytes = 4000;
    const fs::path cache_file = cache_ / "text.json";
    write_text(cache_file, "previous");
    std::string error;
    for (const char* path : {"/big", "/big-chunked"}) {
        EXPECT_FALSE(fetcher(limits).fetch_text(url(path), cache_file, &error));
        EXPECT_EQ(error, "Plugin download failed for " + url(path) + ": the response is too large.");
    }
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(fetcher(limits).fetch_text(url("/stall"), cache_file, &error));
    // The reason is taken from libcurl at run time, so the test does not depend on the wording of
    // the installed library.
    EXPECT_EQ(error, "Plugin download failed for " + url("/stall") + ": " + curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
    // The handler would end by itself after about 5 seconds, so finishing within 4 shows that the
    // client gave up, with the low-speed time of 1 second leaving room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
    EXPECT_EQ(read_text(cache_file), "previous");
    EXPECT_FALSE(holds_temporary(cache_));

    // The transfer of the update and plugin dialogs reports progress and
    // stops when asked.
    std::vector<double> fractions;
    std::string label;
    // This function reports failure by throwing, unlike the fetch methods, which return false or
    // an empty result and fill an error text. The last argument is the question whether to cancel,
    // left empty here.
    PluginPackageFetcher::default_download(
        url("/catalog.json"), cache_ / "progress.json",
        [&](double fraction, const std::string& text) {
            fractions.push_back(fraction);
            label = text;
        },
        {});
    ASSERT_FALSE(fractions.empty());
    EXPECT_EQ(label, "Downloading plugin package");
    EXPECT_LE(fractions.back(), 1.0);
    try {
        // Asks to cancel from the first time it is consulted. The empty progress function shows
        // that a caller may go without reports.
        PluginPackageFetcher::default_download(url("/stall"), cache_ / "cancelled.json", {}, [] { return true; });
        ADD_FAILURE() << "a cancelled transfer must throw";
    } catch (const std::exception& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  "Plugin download failed for " + url("/stall") + ": " + curl_easy_strerror(CURLE_ABORTED_BY_CALLBACK));
    }

    // A replaced download function is held to the same size.
    const PluginPackageFetcher replaced(cache_, [](const std::string&, const fs::path& destination, const auto&,
                                                   const auto&) { write_text(destination, std::string(5000, 'z')); },
                                        limits);
    // The replacement writes 5000 bytes and knows nothing of the limit of 4000, so the fetcher
    // itself has to check the finished file. It makes no connection, which is why the made-up host
    // does not matter.
    EXPECT_FALSE(replaced.fetch_text("https://plugins.example.invalid/c.json", cache_file, &error));
    EXPECT_EQ(error, "Plugin download failed for https://plugins.example.invalid/c.json: the response is too large.");
    // The content written at the start has outlived the oversized, stalled and replaced transfers
    // to this cache file.
    EXPECT_EQ(read_text(cache_file), "previous");
}

} // namespace
