// Resumable downloads against a scripted loopback server: with and without
// byte ranges, interrupted and stalled bodies, refused resumes, redirects,
// validation of the finished file and the side files.

#include "DownloadOutcome.hpp"
#include "FullFileSystem.hpp"
#include "IsolatedTest.hpp"
#include "ScriptedHttpServer.hpp"
#include "support/FakeBackendPacks.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "config/Utils.hpp"
#include "llm/LLMDownloader.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>

using namespace tessary::test;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using Outcome = DownloadOutcome;

// Added to the real size by the "/wrong-size" handlers when they answer a HEAD: with a body of
// 300000 bytes the probe reads 312345, while a GET still delivers 300000.
constexpr std::size_t kOverAnnounced = 12345;

// Fixture with one scripted server for the downloads and a second one that must not be contacted.
// The routes are registered in SetUp and read the bodies and the stall state from the fixture
// while the server runs, so those members have to stay valid until it has stopped. GoogleTest
// builds a new fixture for each test, so the one-shot interruption, the stall flag and the request
// records start fresh.
class LLMDownloaderTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // The flag decides whether the body passes the GGUF header check. plain_ is made without
        // it and serves as the rejected file.
        body_ = make_download_body(300000, true);
        models_ = env().make_dir("models");
        // The timeout is a static setting, so it applies to the downloaders a test creates later.
        // One second keeps the stall test short; tests that need a stalled transfer to stay alive
        // raise it to 60 s first.
        LLMDownloader::set_stall_timeout(1s);

        auto& s = server_.server();
        // Byte ranges offered; the first GET of "/interrupted/" ends half-way.
        const auto serve = [this](const httplib::Request& req, httplib::Response& res, bool ranges) {
            // httplib offers byte ranges by itself when it answers a HEAD, unless the handler has
            // set this header. Without the explicit "none" the downloader would take the
            // "-norange" route for a resumable one.
            if (!ranges) {
                res.set_header("Accept-Ranges", "none");
            }
            // The order of the conditions matters. The HEAD probe reaches this handler too, and
            // exchange() sits last so that only a GET uses up the one interruption. The prefix
            // also matches "/interrupted-norange". The first GET sees false and is cut; later ones
            // see true and run to the end.
            const bool interrupt = req.path.starts_with("/interrupted") && req.method == "GET" &&
                                   interrupted_once_.exchange(true) == false;
            // The provider below runs after this handler has returned. Capturing the reference is
            // sound because both choices are fixture members, so it names a member and not a
            // temporary.
            const std::string& body = req.path.find("not-gguf") != std::string::npos ? plain_ : body_;
            res.set_content_provider(body.size(), "application/octet-stream",
                                     [this, interrupt, &body](std::size_t offset, std::size_t length,
                                                              httplib::DataSink& sink) {
                                         if (interrupt) {
                                             // Returning false ends the answer early, so the
                                             // client receives at most 150000 of the 300000
                                             // announced bytes and must treat the transfer as
                                             // failed.
                                             sink.write(body.data() + offset, std::min<std::size_t>(length, half()));
                                             return false;
                                         }
                                         // For a range request httplib passes the offset and
                                         // length of the range: "bytes=1000-" arrives as offset
                                         // 1000 and length 299000. The handler needs no range
                                         // arithmetic of its own.
                                         sink.write(body.data() + offset, length);
                                         return true;
                                     });
        };
        // serve is local to SetUp, so the handlers that outlive it capture a copy, which holds
        // only the fixture pointer.
        s.Get("/ranges/model.gguf", [serve](const auto& req, auto& res) { serve(req, res, true); });
        s.Get("/interrupted/model.gguf", [serve](const auto& req, auto& res) { serve(req, res, true); });
        s.Get("/interrupted-norange/model.gguf", [serve](const auto& req, auto& res) { serve(req, res, false); });
        s.Get("/ranges/not-gguf.gguf", [serve](const auto& req, auto& res) { serve(req, res, true); });
        // Ranges promised, but a range request gets the whole body without a
        // Content-Range (a server that cannot resume).
        s.Get("/broken-ranges/model.gguf", [this](const httplib::Request& req, httplib::Response& res) {
            if (req.method == "HEAD" || !req.has_header("Range")) {
                res.set_content(body_, "application/octet-stream");
                return;
            }
            // With set_content httplib would cut the body to the requested range, which is a
            // working resume. A chunked answer has no length known in advance, so the provider
            // starts at offset 0 and the body goes out whole.
            res.set_chunked_content_provider("application/octet-stream",
                                             [this](std::size_t offset, httplib::DataSink& sink) {
                                                 if (offset >= body_.size()) {
                                                     // A chunked answer ends only when the provider says
                                                     // so. The 300000 bytes go out as four pieces of
                                                     // 65536 and one of 37856; the call after that finds
                                                     // offset 300000 and finishes.
                                                     sink.done();
                                                 } else {
                                                     sink.write(body_.data() + offset,
                                                                std::min<std::size_t>(65536, body_.size() - offset));
                                                 }
                                                 return true;
                                             });
        });
        // Half the body, then nothing until the test lets go.
        s.Get("/stalled/model.gguf", [this](const httplib::Request& req, httplib::Response& res) {
            if (req.method == "HEAD") {
                res.set_content(body_, "application/octet-stream");
                return;
            }
            res.set_content_provider(body_.size(), "application/octet-stream",
                                     [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                         // The write is clamped to the middle so that the next
                                         // call starts exactly there and waits. A resume from
                                         // 100000 gets 50000 bytes here before it reaches the
                                         // stall.
                                         if (offset < half()) {
                                             sink.write(body_.data() + offset, std::min(length, half() - offset));
                                             return true;
                                         }
                                         std::unique_lock<std::mutex> lock(stall_mutex_);
                                         // The 30 s limit keeps a failed test from blocking the
                                         // server thread for good. It is far above the 1 s stall
                                         // timeout, so in the stall test the client gives up
                                         // first. Once released_ is set the predicate holds at
                                         // once and later requests pass without waiting.
                                         stall_cv_.wait_for(lock, 30s, [this] { return released_; });
                                         sink.write(body_.data() + offset, length);
                                         return true;
                                     });
        });
        s.Get("/stalled-head/model.gguf", [this](const httplib::Request&, httplib::Response& res) {
            // Waiting before anything is set in the response means that not even headers go out,
            // so the HEAD probe itself runs into the timeout.
            std::unique_lock<std::mutex> lock(stall_mutex_);
            stall_cv_.wait_for(lock, 30s, [this] { return released_; });
            res.set_content(body_, "application/octet-stream");
        });
        s.Get("/hop/model.gguf", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/ranges/model.gguf");
        });
        s.Get("/to-file/model.gguf", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        // Another loopback name is still this machine; 127.0.0.2 stands for a
        // host elsewhere, which plain http must never reach. "/switch/" sends
        // only the transfer itself there, after an honest probe.
        s.Get("/by-name/model.gguf", [this](const httplib::Request&, httplib::Response& res) {
            // The address is put together per request because the routes are registered before
            // server_ starts and its port is settled.
            res.set_redirect("http://localhost:" + std::to_string(server_.port()) + "/ranges/model.gguf");
        });
        s.Get("/elsewhere/model.gguf", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(elsewhere_.base_url() + "/model.gguf");
        });
        s.Get("/switch/model.gguf", [this, serve](const httplib::Request& req, httplib::Response& res) {
            if (req.method == "HEAD") return serve(req, res, true);
            res.set_redirect(elsewhere_.base_url() + "/model.gguf");
        });
        // The header probe announces more than any GET sends, as a mirror
        // whose index is out of date does; "-416" also refuses every range.
        const auto wrong_size = [this](const httplib::Request& req, httplib::Response& res, bool refuse_ranges) {
            // Only a GET with a Range is refused. The probe and the plain GET that follows a
            // refused resume fall through to the normal answer.
            if (refuse_ranges && req.method == "GET" && req.has_header("Range")) {
                res.status = 416;
                res.set_header("Content-Range", "bytes */" + std::to_string(body_.size()));
                return;
            }
            // The two methods disagree on purpose: HEAD says 312345, GET says 300000. A GET is
            // therefore complete by its own Content-Length, and only a comparison with the probed
            // total can reveal the mismatch.
            const std::size_t announced = req.method == "HEAD" ? body_.size() + kOverAnnounced : body_.size();
            res.set_content_provider(announced, "application/octet-stream",
                                     [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                         if (offset >= body_.size()) return false;
                                         sink.write(body_.data() + offset, std::min(length, body_.size() - offset));
                                         return true;
                                     });
        };
        s.Get("/wrong-size/model.gguf", [wrong_size](const auto& req, auto& res) { wrong_size(req, res, false); });
        s.Get("/wrong-size-416/model.gguf", [wrong_size](const auto& req, auto& res) { wrong_size(req, res, true); });
        s.Get("/error-500/model.gguf", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        s.Get("/get-500/model.gguf", [this](const httplib::Request& req, httplib::Response& res) {
            // The probe succeeds, so the error status first appears in the transfer. "/error-500/"
            // fails at the probe already.
            if (req.method == "HEAD") {
                res.set_content(body_, "application/octet-stream");
                return;
            }
            res.status = 500;
        });
        // Answers whatever path arrives with a valid body. If the address rule let a request
        // through, the download would succeed and the request would be on record, so a test can
        // see the breach instead of a mere connection error.
        elsewhere_.server().Get(".*", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(body_, "application/octet-stream");
        });
        // Started first, so its address is there by the time server_ can hand out redirects to it.
        elsewhere_.start("127.0.0.2");
        server_.start();
    }

    void TearDown() override
    {
        // Must come before stop(): a handler still waiting in the stall would otherwise occupy its
        // server thread for up to 30 s.
        release_stall();
        server_.stop();
        // The timeout outlives the fixture because it is static. Without this the 1 s value would
        // carry over to whatever runs next in the same process.
        LLMDownloader::set_stall_timeout(60s);
        IsolatedTest::TearDown();
    }

    void release_stall()
    {
        // The flag changes under the mutex the waiting handlers use, so a handler cannot miss the
        // wake-up between testing the flag and going to sleep. It is not set back, so after the
        // release the stalled routes send whole bodies.
        std::lock_guard<std::mutex> lock(stall_mutex_);
        released_ = true;
        stall_cv_.notify_all();
    }

    std::size_t half() const { return body_.size() / 2; }

    // Waits until the stalled transfer has written most of what comes before
    // the stall (the rest may sit in the file's buffer).
    bool wait_for_partial_bytes() const
    {
        // 12000 rounds of 10 ms give up after about two minutes.
        for (int i = 0; i < 12000; ++i) {
            std::error_code ec;
            // The error code has to be tested as well. While the ".part" file does not exist yet,
            // file_size() returns the largest possible value, which would pass the comparison. The
            // threshold is 75000 bytes, half of what is sent before the stall.
            if (fs::file_size(Utils::utf8_to_path(part()), ec) >= half() / 2 && !ec) {
                return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
    std::string url(const std::string& path) const { return server_.base_url() + path; }
    fs::path destination() const { return models_ / "model.gguf"; }
    std::string dest() const { return Utils::path_to_utf8(destination()); }
    std::string part() const { return dest() + ".part"; }

    // The Range headers of the GET requests server_ received, in the order of its record, with ""
    // for a GET that had none. HEAD probes are left out, so an empty result means that no transfer
    // was asked for. Requests to elsewhere_ are not included.
    std::vector<std::string> ranges_of_gets() const
    {
        std::vector<std::string> ranges;
        for (const auto& request : server_.requests()) {
            if (request.method == "GET") {
                const auto it = request.headers.find("Range");
                ranges.push_back(it == request.headers.end() ? "" : it->second);
            }
        }
        return ranges;
    }

    std::string body_;
    std::string plain_ = make_download_body(1000, false);
    fs::path models_;
    ScriptedHttpServer server_;
    ScriptedHttpServer elsewhere_;
    // Atomic because request handlers run on the server's threads.
    std::atomic<bool> interrupted_once_{false};
    std::mutex stall_mutex_;
    std::condition_variable stall_cv_;
    // Guarded by stall_mutex_ and waited on through stall_cv_.
    bool released_ = false;
};

} // namespace

TEST_F(LLMDownloaderTest, CompleteDownloadIsValidatedAndRecorded)
{
    // The route redirects to "/ranges/", so both the probe and the transfer have to follow it. The
    // side file checked further down must hold the address that was asked for, not the redirect's
    // target.
    LLMDownloader downloader(url("/hop/model.gguf"), dest());
    downloader.init_if_needed(false);
    EXPECT_TRUE(downloader.is_inited());
    EXPECT_EQ(downloader.get_real_content_length(), static_cast<std::int64_t>(body_.size()));
    EXPECT_EQ(downloader.get_download_status(), LLMDownloader::NotDownloaded);

    Outcome outcome;
    outcome.start(downloader);
    ASSERT_TRUE(outcome.wait_for_end());
    EXPECT_TRUE(outcome.was_completed()) << (outcome.errors().empty() ? "" : outcome.errors().front());
    EXPECT_EQ(read_text(destination()), body_);
    EXPECT_FALSE(fs::exists(part()));
    EXPECT_EQ(read_text(dest() + ".tsry.meta"),
              "url=" + url("/hop/model.gguf") + "\ncontent_length=" + std::to_string(body_.size()) + "\n");
    EXPECT_EQ(downloader.get_local_download_status(), LLMDownloader::Complete);
    EXPECT_TRUE(downloader.is_download_complete());
    ASSERT_FALSE(outcome.statuses().empty());
    EXPECT_TRUE(outcome.statuses().back().starts_with("Downloaded ")) << outcome.statuses().back();
    for (double fraction : outcome.fractions()) {
        EXPECT_LE(fraction, 1.0);
    }

    // A new downloader knows the total from the side file alone.
    LLMDownloader later(url("/hop/model.gguf"), dest());
    // init_if_needed() has not been called on this object, so the total can only come from the
    // side file, which counts because its recorded address equals this one.
    EXPECT_EQ(later.get_real_content_length(), static_cast<std::int64_t>(body_.size()));
    EXPECT_EQ(later.get_download_status(), LLMDownloader::Complete);
}

TEST_F(LLMDownloaderTest, InterruptedDownloadResumesWhereItStopped)
{
    LLMDownloader downloader(url("/interrupted/model.gguf"), dest());
    downloader.init_if_needed(false);
    Outcome first;
    first.start(downloader);
    ASSERT_TRUE(first.wait_for_end());
    ASSERT_EQ(first.errors().size(), 1u);
    EXPECT_TRUE(first.errors().front().starts_with("Download failed: ")) << first.errors().front();
    // Measured rather than taken as 150000, since the client may have written less than the server
    // sent when the connection broke. The second request must start at exactly this size.
    const auto kept = fs::file_size(Utils::utf8_to_path(part()));
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, body_.size());
    EXPECT_FALSE(fs::exists(destination()));
    EXPECT_EQ(downloader.get_download_status(), LLMDownloader::Partial);
    EXPECT_TRUE(downloader.is_download_resumable());

    Outcome second;
    // The same downloader is started again without another probe: what it learned about ranges and
    // the total still holds after a failure.
    second.start(downloader);
    ASSERT_TRUE(second.wait_for_end());
    EXPECT_TRUE(second.was_completed());
    EXPECT_EQ(read_text(destination()), body_);
    // Two GETs in all: a plain one, then one from the kept size. With 150000 bytes kept the second
    // header is "bytes=150000-".
    EXPECT_EQ(ranges_of_gets(), (std::vector<std::string>{"", "bytes=" + std::to_string(kept) + "-"}));
}

TEST_F(LLMDownloaderTest, WithoutByteRangesAPartialFileStartsOver)
{
    LLMDownloader downloader(url("/interrupted-norange/model.gguf"), dest());
    downloader.init_if_needed(false);
    Outcome first;
    first.start(downloader);
    ASSERT_TRUE(first.wait_for_end());
    // The leftover file is there, yet the status below is not Partial, because without ranges
    // those bytes cannot be continued.
    ASSERT_TRUE(fs::exists(part()));
    EXPECT_FALSE(downloader.is_download_resumable());
    EXPECT_EQ(downloader.get_download_status(), LLMDownloader::NotDownloaded) << "the download would start over";

    Outcome second;
    second.start(downloader);
    ASSERT_TRUE(second.wait_for_end());
    EXPECT_TRUE(second.was_completed());
    EXPECT_EQ(read_text(destination()), body_);
    // The second GET carries no Range, and the file still equals the body, so the old partial
    // bytes were replaced and not appended to.
    EXPECT_EQ(ranges_of_gets(), (std::vector<std::string>{"", ""}));
}

TEST_F(LLMDownloaderTest, RefusedResumeWarnsOnceAndFetchesTheWholeFile)
{
    // Written before the downloader exists, as if left by an earlier run. The 1000 bytes are a
    // true prefix of the body, so only the server's answer can spoil the resume.
    write_text(Utils::utf8_to_path(part()), body_.substr(0, 1000));
    LLMDownloader downloader(url("/broken-ranges/model.gguf"), dest());
    downloader.init_if_needed(false);
    EXPECT_TRUE(downloader.is_download_resumable());

    RuntimeLog log;
    Outcome outcome;
    outcome.start(downloader);
    ASSERT_TRUE(outcome.wait_for_end());
    EXPECT_TRUE(outcome.was_completed()) << (outcome.errors().empty() ? "" : outcome.errors().front());
    EXPECT_EQ(read_text(destination()), body_);
    const std::string text = log.text();
    const auto first = text.find("Range resume failed (");
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find("). Retrying full download."), std::string::npos) << text;
    // Searches on from behind the first hit, so a second warning fails the test. If there was no
    // first hit, npos + 1 wraps to 0 and the search simply covers the whole text.
    EXPECT_EQ(text.find("Range resume failed", first + 1), std::string::npos);
    EXPECT_EQ(ranges_of_gets(), (std::vector<std::string>{"bytes=1000-", ""}));
}

TEST_F(LLMDownloaderTest, PartialFileAsLongAsTheTotalIsFinishedWithoutATransfer)
{
    // The partial file already has the 300000 bytes that the probe reports, so what remains is
    // validation and the rename. A range request from 300000 would ask for bytes beyond the end.
    write_text(Utils::utf8_to_path(part()), body_);
    LLMDownloader downloader(url("/ranges/model.gguf"), dest());
    downloader.init_if_needed(false);
    Outcome outcome;
    outcome.start(downloader);
    ASSERT_TRUE(outcome.wait_for_end());
    EXPECT_TRUE(outcome.was_completed());
    EXPECT_EQ(read_text(destination()), body_);
    EXPECT_TRUE(ranges_of_gets().empty());
}

TEST_F(LLMDownloaderTest, GgufBodyWithoutTheMagicIsRejected)
{
    // The 1000 bytes arrive complete, so the size check has nothing to object to and the missing
    // header alone causes the failure. The ".part" file stays, but it must not get the final name.
    LLMDownloader downloader(url("/ranges/not-gguf.gguf"), dest());
    downloader.init_if_needed(false);
    Outcome outcome;
    outcome.start(downloader);
    ASSERT_TRUE(outcome.wait_for_end());
    const std::string expected = "Downloaded file is invalid or incomplete (expected GGUF header): " + part();
    EXPECT_EQ(outcome.errors(), std::vector<std::string>{expected});
    ASSERT_FALSE(outcome.statuses().empty());
    EXPECT_EQ(outcome.statuses().back(), "Download error: " + expected);
    EXPECT_FALSE(downloader.timed_out());
    EXPECT_FALSE(fs::exists(destination()));
    EXPECT_TRUE(fs::exists(part()));
    EXPECT_FALSE(outcome.was_completed());
}

TEST_F(LLMDownloaderTest, StalledServerEndsWithAnError)
{
    RuntimeLog log;
    // The server would go on after 30 s, so an error under the 1 s timeout set by SetUp must come
    // from the client's own stall detection.
    LLMDownloader downloader(url("/stalled/model.gguf"), dest());
    downloader.init_if_needed(false);
    Outcome outcome;
    outcome.start(downloader);
    ASSERT_TRUE(outcome.wait_for_end());
    ASSERT_EQ(outcome.errors().size(), 1u);
    EXPECT_TRUE(outcome.errors().front().starts_with("Download failed: ")) << outcome.errors().front();
    // Told apart from other failures, so the window can say what to do;
    // the transfer's own words go to the log.
    EXPECT_TRUE(downloader.timed_out());
    // "Timeout was reached" is libcurl's text for an operation that timed out.
    EXPECT_NE(log.text().find("LLM download failed: Download failed: Timeout was reached"), std::string::npos)
        << log.text();
    EXPECT_FALSE(downloader.is_active());
    EXPECT_TRUE(fs::exists(part()));

    // Uses another destination so that the partial file of the first half plays no part. The probe
    // has to report a stall the same way as the transfer, though it throws instead of calling
    // back.
    LLMDownloader probe(url("/stalled-head/model.gguf"), Utils::path_to_utf8(models_ / "other.gguf"));
    try {
        probe.init_if_needed(false);
        ADD_FAILURE() << "the probe of a stalled server returned";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("CURL HEAD request failed: ")) << e.what();
    }
    EXPECT_TRUE(probe.timed_out());
    EXPECT_FALSE(probe.is_inited());
}

TEST_F(LLMDownloaderTest, CancelKeepsThePartialFileForALaterResume)
{
    // With the 1 s timeout the stall could end the transfer before the cancel does, and the test
    // would see the wrong error.
    LLMDownloader::set_stall_timeout(60s);
    LLMDownloader downloader(url("/stalled/model.gguf"), dest());
    downloader.init_if_needed(false);
    Outcome first;
    first.start(downloader);
    ASSERT_TRUE(wait_for_partial_bytes());
    downloader.cancel_download();
    ASSERT_TRUE(first.wait_for_end());
    EXPECT_EQ(first.errors(), std::vector<std::string>{"Download cancelled"});
    // A cancel is the user's own act: it arrives through the error callback but must not be shown
    // as a failed download in the status text.
    for (const auto& status : first.statuses()) {
        EXPECT_FALSE(status.starts_with("Download error")) << status;
    }
    const auto kept = fs::file_size(Utils::utf8_to_path(part()));
    EXPECT_GT(kept, 0u);

    // Must precede the second start, or the resumed transfer would wait at the middle of the body
    // as the first one did.
    release_stall();
    Outcome second;
    second.start(downloader);
    ASSERT_TRUE(second.wait_for_end());
    EXPECT_TRUE(second.was_completed());
    EXPECT_EQ(read_text(destination()), body_);
    EXPECT_EQ(ranges_of_gets().back(), "bytes=" + std::to_string(kept) + "-");
}

TEST_F(LLMDownloaderTest, DestroyingARunningDownloaderCancelsIt)
{
    LLMDownloader::set_stall_timeout(60s);
    // Declared outside the block because the downloader still reports to it while being destroyed.
    Outcome outcome;
    {
        LLMDownloader downloader(url("/stalled/model.gguf"), dest());
        downloader.init_if_needed(false);
        outcome.start(downloader);
        // Waits for a first status so that the destructor meets a running download and not one
        // that has yet to begin.
        ASSERT_TRUE(outcome.wait_for_status());
    }
    // There is no wait for the end here: by the time the destructor returns, the error must have
    // been delivered.
    EXPECT_EQ(outcome.errors(), std::vector<std::string>{"Download cancelled"});
    EXPECT_FALSE(fs::exists(destination()));
}

TEST_F(LLMDownloaderTest, RedirectsStayOnAllowedProtocols)
{
    // Nowhere but http and https (the address rule has its own table).
    LLMDownloader downloader(url("/to-file/model.gguf"), dest());
    try {
        downloader.init_if_needed(false);
        ADD_FAILURE() << "a redirect to file:// was followed";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("CURL HEAD request failed: ")) << e.what();
    }
    EXPECT_FALSE(fs::exists(destination()));
}

TEST_F(LLMDownloaderTest, RedirectsAreHeldToTheAddressRule)
{
    {
        LLMDownloader downloader(url("/by-name/model.gguf"), dest());
        Outcome outcome;
        downloader.init_if_needed(false);
        outcome.start(downloader);
        ASSERT_TRUE(outcome.wait_for_end());
        EXPECT_TRUE(outcome.was_completed()) << (outcome.errors().empty() ? "" : outcome.errors().front());
        // The model and its side file are removed so that the refused cases start without a
        // finished file and the last check of the test can show that they produced none.
        fs::remove(destination());
        fs::remove(dest() + ".tsry.meta");
    }
    const std::string refused = "only HTTPS sources are allowed";
    {
        LLMDownloader downloader(url("/elsewhere/model.gguf"), dest());
        try {
            downloader.init_if_needed(false);
            ADD_FAILURE() << "a redirect to plain http elsewhere was followed";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(refused), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(elsewhere_.base_url()), std::string::npos) << e.what();
        }
    }
    {
        // The probe succeeds, so the transfer cannot rely on it having checked the address: its
        // own redirect has to be tested again.
        LLMDownloader downloader(url("/switch/model.gguf"), dest());
        downloader.init_if_needed(false);
        Outcome outcome;
        outcome.start(downloader);
        ASSERT_TRUE(outcome.wait_for_end());
        EXPECT_FALSE(outcome.was_completed());
        ASSERT_FALSE(outcome.errors().empty());
        EXPECT_NE(outcome.errors().front().find(refused), std::string::npos) << outcome.errors().front();
    }
    // The refusal must come before anything is sent. elsewhere_ answers any GET, so an empty
    // record shows that no request got through to it.
    EXPECT_TRUE(elsewhere_.requests().empty());
    EXPECT_FALSE(fs::exists(destination()));
}

TEST_F(LLMDownloaderTest, SideFileAndLegacyPartialFile)
{
    const std::string address = url("/ranges/model.gguf");
    struct Case {
        std::string side_file;
        std::int64_t length;
    };
    // A length counts if the recorded address matches or if none is recorded; one noted for
    // another address yields 0. Leading spaces, a plus sign and trailing text are tolerated, so "
    // +77 bytes" gives 77, and the last of several lengths wins, here 9. Text without a number
    // gives 0, and so does a value too large for 64 bits.
    const std::vector<Case> cases{
        {"url=" + address + "\ncontent_length=123\n", 123},
        {"url=https://elsewhere/model.gguf\ncontent_length=123\n", 0},
        {"content_length=  +77 bytes\n", 77},
        {"url=\ncontent_length=5\ncontent_length=9\n", 9},
        {"content_length=many\n", 0},
        {"content_length=99999999999999999999999\n", 0},
    };
    for (const auto& c : cases) {
        write_text(Utils::utf8_to_path(dest() + ".tsry.meta"), c.side_file);
        LLMDownloader downloader(address, dest());
        EXPECT_EQ(downloader.get_real_content_length(), c.length) << c.side_file;
    }

    // A destination shorter than the recorded total and no partial file: an
    // older version's partial download, moved aside to be resumed.
    write_text(Utils::utf8_to_path(dest() + ".tsry.meta"),
               "url=" + address + "\ncontent_length=" + std::to_string(body_.size()) + "\n");
    write_text(destination(), body_.substr(0, 5000));
    // The move happens in the constructor: the checks that follow run before any probe, so the
    // recorded total of 300000 against 5000 bytes on disk is all it has to go by.
    LLMDownloader downloader(address, dest());
    EXPECT_FALSE(fs::exists(destination()));
    EXPECT_EQ(read_text(Utils::utf8_to_path(part())), body_.substr(0, 5000));
    EXPECT_EQ(downloader.get_local_download_status(), LLMDownloader::Partial);
    downloader.init_if_needed(false);
    Outcome outcome;
    outcome.start(downloader);
    ASSERT_TRUE(outcome.wait_for_end());
    EXPECT_TRUE(outcome.was_completed());
    EXPECT_EQ(read_text(destination()), body_);
    EXPECT_EQ(ranges_of_gets(), std::vector<std::string>{"bytes=5000-"});

    // Longer than recorded: invalid.
    write_text(destination(), body_ + "x");
    // The same downloader notices the 300001 bytes, so the local status is worked out from the
    // file as it is now and not from the finished transfer.
    EXPECT_EQ(downloader.get_local_download_status(), LLMDownloader::Invalid);
}

TEST_F(LLMDownloaderTest, DownloadUrlCannotChangeWhileActive)
{
    LLMDownloader::set_stall_timeout(60s);
    const std::string address = url("/stalled/model.gguf");
    LLMDownloader downloader(address, dest());
    downloader.init_if_needed(false);
    Outcome outcome;
    outcome.start(downloader);
    ASSERT_TRUE(outcome.wait_for_status());
    // Setting the address it already has is accepted during a transfer; only a different one is a
    // logic error.
    EXPECT_NO_THROW(downloader.set_download_url(address));
    EXPECT_THROW(downloader.set_download_url(url("/ranges/model.gguf")), std::logic_error);
    downloader.cancel_download();
    ASSERT_TRUE(outcome.wait_for_end());
    // The end callback can arrive slightly before the downloader stops counting as active, and a
    // new address would still be refused in that gap.
    while (downloader.is_active()) {
        std::this_thread::yield();
    }
    downloader.set_download_url(url("/ranges/model.gguf"));
    // What the probe learned belonged to the old address, so a new one requires another
    // init_if_needed().
    EXPECT_FALSE(downloader.is_inited());
    EXPECT_EQ(downloader.get_download_url(), url("/ranges/model.gguf"));
}

TEST_F(LLMDownloaderTest, DestinationFromTheUrlLiesInTheModelFolder)
{
    // Both variables are cleared so that a folder set in the surrounding environment cannot decide
    // the destination.
    env().set("TESSARY_LLM_STORAGE_DIR", std::nullopt);
    env().set("TESSARY_LLM_DIR", std::nullopt);
    LLMDownloader downloader(url("/ranges/model.gguf"));
    const fs::path expected = Utils::utf8_to_path(Utils::get_default_llm_destination()) / "model.gguf";
    EXPECT_EQ(downloader.get_download_destination(), Utils::path_to_utf8(expected));
    EXPECT_EQ(downloader.get_partial_download_destination(), Utils::path_to_utf8(expected) + ".part");
    // An address ending in a slash has no last segment to take a file name from, so the
    // constructor throws.
    EXPECT_THROW(LLMDownloader(url("/ranges/")), std::runtime_error);
}

// A cancel that arrives after the last byte but before the final rename (for
// example while a dialog deletes the files) must not bring the model back.
TEST_F(LLMDownloaderTest, CancelAfterTheLastByteLeavesNoModelBehind)
{
    LLMDownloader downloader(url("/ranges/model.gguf"), dest());
    Outcome outcome;
    const std::string last = "Downloaded " + Utils::format_size(static_cast<std::int64_t>(body_.size()));
    // The cancel is issued from inside the status callback, at the moment the text reports the
    // full size. That puts it between the last byte and the rename without depending on timing.
    outcome.on_status = [&](const std::string& text) {
        if (text.starts_with(last)) downloader.cancel_download();
    };
    outcome.start(downloader);
    ASSERT_TRUE(outcome.wait_for_end());
    EXPECT_FALSE(outcome.was_completed());
    EXPECT_EQ(outcome.errors(), std::vector<std::string>{"Download cancelled"});
    EXPECT_FALSE(fs::exists(destination()));
    // The side file counts as well: left behind, it would record a total for a model that is not
    // there.
    EXPECT_FALSE(fs::exists(Utils::utf8_to_path(dest() + ".tsry.meta")));
}

TEST_F(LLMDownloaderTest, OneFileHasOneTransferAtATime)
{
    // Two downloaders of one file, as two dialog blocks hold them: the
    // second start fails while the first runs, and the file ends whole.
    LLMDownloader first(url("/stalled/model.gguf"), dest());
    LLMDownloader second(url("/stalled/model.gguf"), dest());
    first.init_if_needed(false);
    // Both probes succeed because preparing a download does not claim the file. The claim is made
    // at the start of the transfer and concerns the destination, not the downloader object.
    second.init_if_needed(false);
    Outcome running;
    running.start(first);
    // Makes sure the first transfer is really writing before the second one tries.
    ASSERT_TRUE(wait_for_partial_bytes());
    EXPECT_TRUE(LLMDownloader::is_download_running(dest()));
    Outcome refused;
    refused.start(second);
    ASSERT_TRUE(refused.wait_for_end());
    EXPECT_EQ(refused.errors(), std::vector<std::string>{"Another download of this file is already running: " + dest()});
    release_stall();
    ASSERT_TRUE(running.wait_for_end());
    EXPECT_TRUE(running.was_completed()) << (running.errors().empty() ? "" : running.errors().front());
    EXPECT_EQ(read_text(destination()), body_);
    // The refused start must not even have asked the server, so the only GET belongs to the first
    // downloader.
    EXPECT_EQ(ranges_of_gets().size(), 1u);
    EXPECT_FALSE(LLMDownloader::is_download_running(dest()));
}

TEST_F(LLMDownloaderTest, APartialFileLongerThanTheWholeIsDiscardedNotFailedOnForEver)
{
    // What two interleaved transfers leave: more bytes than the file has.
    write_text(Utils::utf8_to_path(part()), body_ + body_.substr(0, 262144));
    LLMDownloader downloader(url("/ranges/model.gguf"), dest());
    // There is no side file here, so the total that exposes the partial file as too long comes
    // from this probe.
    downloader.init_if_needed(false);
    EXPECT_EQ(downloader.get_local_download_status(), LLMDownloader::Invalid);
    // Only the combination is ruled out, since that is what would offer a resume: the server does
    // support ranges, so the first part may well be true by itself.
    EXPECT_FALSE(downloader.is_download_resumable() && downloader.get_download_status() == LLMDownloader::Partial);
    Outcome outcome;
    outcome.start(downloader);
    ASSERT_TRUE(outcome.wait_for_end());
    EXPECT_TRUE(outcome.was_completed()) << (outcome.errors().empty() ? "" : outcome.errors().front());
    EXPECT_EQ(read_text(destination()), body_);
    EXPECT_EQ(ranges_of_gets(), std::vector<std::string>{""});
}

TEST_F(LLMDownloaderTest, OnlyTheTransferCreatesAFolderAndOnlyTheOneItWritesInto)
{
    const fs::path folder = models_ / "srv" / "models" / "one-model";
    const std::string destination = Utils::path_to_utf8(folder / "model.gguf");
    {
        // Standing behind a status line: named, asked, probed, never written.
        LLMDownloader idle(url("/ranges/model.gguf"), destination);
        EXPECT_EQ(idle.get_download_status(), LLMDownloader::NotDownloaded);
        idle.init_if_needed(false);
        EXPECT_EQ(idle.get_download_status(), LLMDownloader::NotDownloaded);
        idle.set_download_url(url("/hop/model.gguf"));
    }
    {
        // The destination from the URL, below a model folder still to come.
        Utils::set_llm_storage_directory_override(Utils::path_to_utf8(models_ / "typed"));
        LLMDownloader from_url(url("/ranges/model.gguf"));
        EXPECT_EQ(from_url.get_local_download_status(), LLMDownloader::NotDownloaded);
        Utils::set_llm_storage_directory_override("");
    }
    // Covers files as well as folders, so neither a side file nor an empty ".part" may appear
    // before a transfer.
    EXPECT_TRUE(fs::is_empty(models_));

    LLMDownloader downloader(url("/ranges/model.gguf"), destination);
    downloader.init_if_needed(false);
    Outcome outcome;
    outcome.start(downloader);
    ASSERT_TRUE(outcome.wait_for_end());
    EXPECT_TRUE(outcome.was_completed()) << (outcome.errors().empty() ? "" : outcome.errors().front());
    EXPECT_EQ(read_text(folder / "model.gguf"), body_);
    std::vector<fs::path> folders;
    for (const auto& entry : fs::recursive_directory_iterator(models_)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    // The order of the entries is dependable here because each folder has just one subfolder, so
    // the walk goes straight down. "typed" must not be among them.
    EXPECT_EQ(folders, (std::vector<fs::path>{models_ / "srv", models_ / "srv" / "models", folder}));
}

TEST_F(LLMDownloaderTest, AServerThatAnnouncesMoreThanItSendsIsNamedOnceAndNeverLeavesAStuckResume)
{
    const std::string announced = std::to_string(body_.size() + kOverAnnounced);
    const std::string sent = std::to_string(body_.size());
    // With the fixture's sizes: expected 312345 bytes, got 300000.
    const std::string wrong_size = "Downloaded file size mismatch for '" + part() + "': expected " + announced +
                                   " bytes, got " + sent + " bytes. The server's size for this file is wrong.";
    struct Case {
        const char* name;
        const char* path;
        std::size_t kept;  // bytes already in the ".part" file
        // The GETs the first attempt should make, in order. A resume that still ends short is
        // followed by one plain GET for the whole file: 1000 kept bytes plus 299000 received make
        // 300000, not 312345.
        std::vector<std::string> ranges;
    } cases[] = {
        {"a fresh download", "/wrong-size/model.gguf", 0, {""}},
        {"a partial file holding all the server sends", "/wrong-size/model.gguf", 300000, {"bytes=300000-", ""}},
        {"a partial file shorter than that", "/wrong-size/model.gguf", 1000, {"bytes=1000-", ""}},
        {"a range answered with HTTP 416", "/wrong-size-416/model.gguf", 300000, {"bytes=300000-", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case without a recorded total, so the length checked below is the one this
        // downloader's own probe found.
        fs::remove(Utils::utf8_to_path(dest() + ".tsry.meta"));
        // The server's record grows over all the cases, so the position is noted to compare only
        // the requests of this one.
        const std::size_t asked_before = ranges_of_gets().size();
        if (c.kept > 0) write_text(Utils::utf8_to_path(part()), body_.substr(0, c.kept));
        LLMDownloader downloader(url(c.path), dest());
        downloader.init_if_needed(false);
        ASSERT_EQ(downloader.get_real_content_length(), static_cast<std::int64_t>(body_.size() + kOverAnnounced));
        // The second attempt shows that the failure leaves nothing behind: it must report the same
        // error after a single plain GET.
        for (int attempt = 0; attempt < 2; ++attempt) {
            Outcome outcome;
            outcome.start(downloader);
            ASSERT_TRUE(outcome.wait_for_end());
            EXPECT_FALSE(outcome.was_completed());
            EXPECT_EQ(outcome.errors(), std::vector<std::string>{wrong_size});
            const auto failure = downloader.last_failure();
            EXPECT_EQ(failure.kind, LLMDownloader::Failure::Kind::WrongSize);
            EXPECT_EQ(failure.announced, static_cast<std::int64_t>(body_.size() + kOverAnnounced));
            EXPECT_EQ(failure.received, static_cast<std::int64_t>(body_.size()));
            // Nothing is left that would be offered for a resume.
            EXPECT_FALSE(fs::exists(part()));
            EXPECT_FALSE(fs::exists(destination()));
            EXPECT_EQ(downloader.get_download_status(), LLMDownloader::NotDownloaded);
        }
        // One whole transfer per Download after the first: never a range again.
        std::vector<std::string> expected = c.ranges;
        // The second attempt's request. The third case, for instance, expects "bytes=1000-", ""
        // and "" in total.
        expected.push_back("");
        const std::vector<std::string> asked = ranges_of_gets();
        EXPECT_EQ(std::vector<std::string>(asked.begin() + static_cast<std::ptrdiff_t>(asked_before), asked.end()),
                  expected);
    }
}

TEST_F(LLMDownloaderTest, AnHttpErrorIsToldAsTheServersAnswer)
{
    {
        LLMDownloader probe_fails(url("/error-500/model.gguf"), dest());
        EXPECT_THROW(probe_fails.init_if_needed(false), std::runtime_error);
        EXPECT_EQ(probe_fails.last_failure().kind, LLMDownloader::Failure::Kind::HttpError);
        EXPECT_EQ(probe_fails.last_failure().http_status, 500);
    }
    LLMDownloader transfer_fails(url("/get-500/model.gguf"), dest());
    transfer_fails.init_if_needed(false);
    // A successful probe leaves no failure recorded, so the HttpError seen later stems from the
    // transfer.
    EXPECT_EQ(transfer_fails.last_failure().kind, LLMDownloader::Failure::Kind::None);
    Outcome outcome;
    outcome.start(transfer_fails);
    ASSERT_TRUE(outcome.wait_for_end());
    EXPECT_EQ(transfer_fails.last_failure().kind, LLMDownloader::Failure::Kind::HttpError);
    EXPECT_EQ(transfer_fails.last_failure().http_status, 500);
    EXPECT_FALSE(transfer_fails.timed_out());
}

TEST_F(LLMDownloaderTest, AFullDiskIsToldAsNoSpaceInTheFolder)
{
    for (const bool full_before : {true, false}) {
        SCOPED_TRACE(full_before ? "full before the transfer" : "full during the transfer");
        // 128 KiB are 131072 bytes, less than the 300000 of the body, so the disk runs full
        // part-way even when it starts out empty. The disk is declared before the downloader and
        // is therefore destroyed after it.
        FullFileSystem disk(128u << 10);
        // Skipping leaves the whole test, not just this round of the loop.
        if (!disk.mounted()) GTEST_SKIP() << "no file system of limited size can be mounted here";
        if (full_before) disk.fill();
        const std::string destination = Utils::path_to_utf8(disk.root() / "model.gguf");
        LLMDownloader downloader(url("/ranges/model.gguf"), destination);
        downloader.init_if_needed(false);
        Outcome outcome;
        outcome.start(downloader);
        ASSERT_TRUE(outcome.wait_for_end());
        // Both rounds expect the same text, whether the first write or a later one fails, and it
        // names the folder rather than the file.
        EXPECT_EQ(outcome.errors(), std::vector<std::string>{"Download failed: no space left on the disk of '" +
                                                             Utils::path_to_utf8(disk.root()) + "'"});
        EXPECT_EQ(downloader.last_failure().kind, LLMDownloader::Failure::Kind::NoSpace);
        EXPECT_FALSE(fs::exists(destination));
    }
}
