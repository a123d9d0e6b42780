// The update check against a scripted feed on loopback, offscreen: what the
// user sees (or does not see), what reaches config.ini, standard output and
// core.log, and the order of opening the page and quitting. The browser and
// the application's quit are replaced by recorders.
#include "CapturedLog.hpp"
#include "IsolatedTest.hpp"
#include "MessageBoxAnswerer.hpp"
#include "ScriptedHttpServer.hpp"
#include "WaitFor.hpp"

#include "config/Settings.hpp"
#include "config/Version.hpp"
#include "updates/UpdateFeed.hpp"
#include "updates/Updater.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QProgressDialog>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

using namespace tessary::test;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The .invalid domain is reserved and never resolves, so this address reaches nothing even if a
// real browser were given it. It is HTTPS because the updater refuses plain HTTP pages that are
// not on loopback.
const std::string kPage = "https://tessary.invalid/download";

// Builds the JSON by joining strings, with no escaping. current, min and page go inside quotes,
// while changelog is raw JSON and brings its own brackets. An empty min or changelog leaves the
// key out altogether, so feed("2.1.3") is an optional offer and feed("2.1.3", "2.1.3") a required
// one.
std::string feed(const std::string& current, const std::string& min = "",
                 const std::string& changelog = R"(["a", "b"])", const std::string& page = kPage)
{
    std::string offer = R"("current_version": ")" + current + R"(", "download_url": ")" + page + R"(")";
    if (!min.empty()) offer += R"(, "min_version": ")" + min + R"(")";
    if (!changelog.empty()) offer += R"(, "changelog": )" + changelog;
    return R"({"update": {)" + offer + "}}";
}

// Reads in binary so line endings arrive as stored. A file that cannot be opened gives an empty
// string, which makes a later search fail its expectation instead of throwing.
std::string read_text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Every box names the version it offers beside the running one.
std::string offered_line() { return "Version 2.1.3 is available; this is version " + APP_VERSION.to_string() + "."; }
// Compared as a whole with the text of the box, so any change of wording or line break in the
// dialog has to be repeated here. The running version comes from APP_VERSION and follows it by
// itself.
std::string required_text()
{
    return "A new update is available. It is required because of major improvements.\n"
           "Please update to continue. If you choose to quit, the application will close.\n" +
           offered_line();
}
std::string optional_text() { return "An optional update is available. Would you like to update now?\n" + offered_line(); }

// serve() sets the reply and the feed address, make_updater() builds a checker whose page opening
// and quitting only append to events_, and run_check() drives it to its end. Updaters work on
// *settings_ and their callbacks capture the fixture, so an updater must be gone before settings_
// is replaced or the test ends.
class UpdaterTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // Clears both addresses, so a value from the shell that runs the tests cannot choose the
        // feed. A test that never calls serve() or sets an address itself therefore has none.
        env().set("UPDATE_SPEC_FILE_URL", std::nullopt);
        env().set("UPDATE_SPEC_FILE_URL_DEVELOPMENT", std::nullopt);
        settings_ = std::make_unique<Settings>();
    }

    // The feed answers every GET of /feed.json with this status and body.
    void serve(std::string body, int status = 200)
    {
        {
            // The handler runs on a thread of the server. Changing body and status under one lock
            // means that a request sees the old pair or the new one, never a mix.
            std::lock_guard lock(mutex_);
            body_ = std::move(body);
            status_ = status;
        }
        // Later calls only swap the reply. The route reads the members at each request, so a test
        // can offer 2.1.3, then 2.1.4, from the same running server and address.
        if (started_) return;
        server_.server().Get("/feed.json", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            res.status = status_;
            res.set_content(body_, "application/json");
        });
        server_.start();
        started_ = true;
        env().set("UPDATE_SPEC_FILE_URL", server_.base_url() + "/feed.json");
    }

    // Callers own the updater. It sees later changes to *settings_, which lets a test set a
    // skipped version after building it.
    std::unique_ptr<Updater> make_updater(bool development = false)
    {
        return std::make_unique<Updater>(
            *settings_, development,
            [this](const std::string& url) {
                // Recorded before the result is known, so events_ counts attempts to open the
                // page, failed ones included.
                events_.push_back("open " + url);
                // Each call uses up the front result, and an empty list means success. With
                // {false, true} the first attempt fails, the second succeeds, and so would any
                // after that.
                const bool opened = open_results_.empty() || open_results_.front();
                if (!open_results_.empty()) open_results_.erase(open_results_.begin());
                return opened;
            },
            [this] { events_.push_back("quit"); });
    }

    // Starts the check and runs the step it posts (dialogs included);
    // returns what reached standard output meanwhile.
    std::string run_check(Updater& updater, std::chrono::milliseconds watchdog = 15s)
    {
        // The capture is closed before the wait is judged below. GoogleTest prints failures to
        // standard output, so a failure reported earlier would end up in the returned text instead
        // of on the console.
        testing::internal::CaptureStdout();
        updater.begin();
        const bool finished = wait_for([&] { return updater.check_finished(); }, watchdog);
        // check_finished() can turn true while the step that acts on the result is still queued
        // for this thread. These two calls deliver it; without them a test would look at boxes and
        // events before anything had been shown.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(finished) << "the check did not end";
        return out;
    }

    // The updater is destroyed on return, so each call behaves like a new start of the application
    // that shares only settings_ and the feed with the one before.
    std::string run_check_with_new_updater()
    {
        auto updater = make_updater();
        return run_check(*updater);
    }

    // Goes through a second Settings object, so it reports what was written to disk and not what
    // settings_ holds in memory. With nothing skipped the answer is "0.0.0".
    std::string stored_skipped_version()
    {
        Settings reread;
        reread.load();
        return reread.get_skipped_version();
    }

    std::atomic<bool> release_{false}; // outlives the server's handlers
    ScriptedHttpServer server_;
    std::mutex mutex_;
    std::string body_;
    int status_ = 200;
    bool started_ = false;
    std::unique_ptr<Settings> settings_;
    std::vector<std::string> events_;
    std::vector<bool> open_results_;
};

TEST_F(UpdaterTest, SameVersionPrintsNoUpdatesAndShowsNothing)
{
    // The fixed versions in these tests sit around APP_VERSION: 2.1.2 must not be newer than it,
    // and 2.1.3 must be. Once APP_VERSION reaches 2.1.3, the offers of 2.1.3 stop being updates
    // and the tests that expect a box need higher numbers.
    serve(feed("2.1.2"));
    CapturedLog log;
    MessageBoxAnswerer answerer;
    EXPECT_EQ(run_check_with_new_updater(), "No updates available.\n");
    EXPECT_TRUE(answerer.seen.empty());
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(log.lines().empty()) << log.text();
    // One plain GET with the JSON content type, no redirects followed.
    const auto requests = server_.requests();
    // ASSERT and not EXPECT, since the next lines index the list. The same holds for the size
    // checks on answerer.seen further down.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].headers.find("Content-Type")->second, "application/json");
    EXPECT_EQ(requests[0].headers.count("User-Agent"), 0u);
}

TEST_F(UpdaterTest, RequiredUpdateShowsEvenWhenSkippedThenOpensThePageAndQuits)
{
    // A stored 2.1.3 would silence an optional offer of 2.1.3. The minimum of 2.1.3 lies above the
    // running version, which makes the update required and the stored choice irrelevant.
    settings_->set_skipped_version("2.1.3");
    serve(feed("2.1.3", "2.1.3", R"(["a", "b"])"));
    MessageBoxAnswerer answerer({"Update Now"});
    run_check_with_new_updater();
    ASSERT_EQ(answerer.seen.size(), 1u);
    const SeenBox& box = answerer.seen[0];
    EXPECT_EQ(box.title, "Required Update Available");
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.text.toStdString(), required_text());
    EXPECT_EQ(box.informative, "What's new in version 2.1.3:\n- a\n- b");
    EXPECT_EQ(box.text_format, Qt::PlainText);
    EXPECT_EQ(box.informative_format, Qt::PlainText);
    EXPECT_EQ(box.buttons, QStringList({"Update Now", "Quit"}));
    EXPECT_EQ(box.default_button, "Update Now");
    // Comparing the whole list also fixes the order: the page is opened first, and quitting comes
    // after it.
    EXPECT_EQ(events_, (std::vector<std::string>{"open " + kPage, "quit"}));
}

TEST_F(UpdaterTest, EscapeOnTheRequiredDialogIsIgnoredAndOnlyQuitQuits)
{
    serve(feed("2.1.3", "2.1.3"));
    // Answers are used in order. If Escape or the close request ended the dialog, "Quit" would not
    // be the third entry for the same box.
    MessageBoxAnswerer answerer({"<Escape>", "<Close>", "Quit"});
    run_check_with_new_updater();
    // The same box, still open after Escape and the close request.
    ASSERT_EQ(answerer.seen.size(), 3u);
    EXPECT_EQ(answerer.seen[2].text.toStdString(), required_text());
    EXPECT_EQ(events_, std::vector<std::string>{"quit"});
}

TEST_F(UpdaterTest, ChangelogMarkupStaysTextAndAnEmptyChangelogAddsNothing)
{
    auto updater = make_updater();
    UpdateInfo info;
    info.current_version = "2.1.3";
    info.download_url = kPage;
    info.changelog = {"<b>bold</b>"};
    {
        MessageBoxAnswerer answerer({"Cancel"});
        updater->show_optional_update_dialog(info, nullptr);
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].informative, "What's new in version 2.1.3:\n- <b>bold</b>");
        // With Qt's automatic format a text such as <b>bold</b> would be taken for rich text and
        // lose its tags, letting the feed style the dialog. PlainText shows it letter for letter.
        EXPECT_EQ(answerer.seen[0].informative_format, Qt::PlainText);
    }
    // Without entries the heading "What's new" has to go as well, not just the list below it.
    info.changelog.clear();
    MessageBoxAnswerer answerer({"Cancel"});
    updater->show_optional_update_dialog(info, nullptr);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_TRUE(answerer.seen[0].informative.isEmpty());
}

// Translates every text of the context "QObject" into upper case.
class UpperCaseQObjectTranslator : public QTranslator {
public:
    // A QTranslator without a loaded file counts as empty, and installTranslator() returns false
    // for such a one and announces no language change.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // The null string for other contexts means "not found", and Qt then falls back to the
        // source text. A text looked up outside "QObject" would therefore stay in mixed case and
        // fail the comparisons.
        return QByteArray(context) == "QObject" ? QString::fromUtf8(source).toUpper() : QString();
    }
};

TEST_F(UpdaterTest, TextsAreTranslatedInTheQObjectContext)
{
    UpperCaseQObjectTranslator translator;
    QCoreApplication::installTranslator(&translator);
    auto updater = make_updater();
    UpdateInfo info;
    info.current_version = "2.1.3";
    // Plain HTTP away from loopback is refused, which is what brings up the "Update Failed" box
    // without any attempt to open a page.
    info.download_url = "http://tessary.invalid/download";
    info.changelog = {"a"};
    // The buttons are matched by their translated names. CANCEL closes the optional box; UPDATE
    // NOW on the required box leads to the refused page, OK closes that message, the required box
    // returns and QUIT ends it. That makes four boxes and a single quit.
    MessageBoxAnswerer answerer({"CANCEL", "UPDATE NOW", "OK", "QUIT"});
    updater->show_optional_update_dialog(info, nullptr);
    updater->show_required_update_dialog(info, nullptr); // the page may not be opened: the dialog returns
    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(answerer.seen.size(), 4u);
    EXPECT_EQ(answerer.seen[0].title, "OPTIONAL UPDATE AVAILABLE");
    EXPECT_EQ(answerer.seen[0].buttons, QStringList({"UPDATE NOW", "SKIP THIS VERSION", "CANCEL"}));
    // The heading goes through the translator, but the changelog entry comes from the feed and
    // keeps its lower case "a".
    EXPECT_EQ(answerer.seen[0].informative, "WHAT'S NEW IN VERSION 2.1.3:\n- a");
    EXPECT_EQ(answerer.seen[1].title, "REQUIRED UPDATE AVAILABLE");
    EXPECT_EQ(answerer.seen[1].buttons, QStringList({"UPDATE NOW", "QUIT"}));
    EXPECT_EQ(answerer.seen[2].title, "UPDATE FAILED");
    EXPECT_EQ(answerer.seen[2].text, "NO DOWNLOAD TARGET IS AVAILABLE FOR THIS UPDATE.");
    EXPECT_EQ(events_, std::vector<std::string>{"quit"});
}

TEST_F(UpdaterTest, SkippingAnOptionalUpdateHoldsUntilANewerRelease)
{
    serve(feed("2.1.3"));
    MessageBoxAnswerer answerer({"Skip This Version"});
    EXPECT_EQ(run_check_with_new_updater(), "User chose to skip version 2.1.3.\n");
    ASSERT_EQ(answerer.seen.size(), 1u);
    const SeenBox& box = answerer.seen[0];
    EXPECT_EQ(box.title, "Optional Update Available");
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.text.toStdString(), optional_text());
    EXPECT_EQ(box.buttons, QStringList({"Update Now", "Skip This Version", "Cancel"}));
    EXPECT_EQ(box.default_button, "Update Now");
    EXPECT_TRUE(events_.empty());
    // Looks at the raw file as well as at the reread value, so a change to the key's spelling in
    // config.ini shows up even if Settings still reads back what it wrote.
    EXPECT_NE(read_text(fs::path(settings_->get_config_path())).find("SkippedVersion = 2.1.3"), std::string::npos);
    EXPECT_EQ(stored_skipped_version(), "2.1.3");

    // The next start reads the stored version and asks nothing.
    settings_ = std::make_unique<Settings>();
    settings_->load();
    // A skipped offer prints nothing at all, not even "No updates available.", because an update
    // does exist. The box count below stays at 1 since the same answerer is still recording.
    EXPECT_EQ(run_check_with_new_updater(), "");
    EXPECT_EQ(answerer.seen.size(), 1u);

    // 2.1.4 ranks above the stored 2.1.3, so the earlier choice no longer covers it and the
    // question returns.
    serve(feed("2.1.4"));
    answerer.seen.clear();
    run_check_with_new_updater();
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].title, "Optional Update Available");
}

TEST_F(UpdaterTest, OptionalDialogAnswers)
{
    struct Case {
        const char* answer;
        std::string skipped_after;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"Cancel", "0.0.0", {}},
        {"<Escape>", "2.1.3", {}}, // Escape answers with the one reject-role button
        {"Update Now", "0.0.0", {"open " + kPage}},
    };
    serve(feed("2.1.3"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Resets memory and disk before each case. The Escape case stores 2.1.3, and without the
        // reset the "Update Now" case after it would be skipped silently and show no box.
        settings_->set_skipped_version("0.0.0");
        ASSERT_TRUE(settings_->save());
        events_.clear();
        MessageBoxAnswerer answerer({c.answer});
        run_check_with_new_updater();
        EXPECT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(stored_skipped_version(), c.skipped_after);
        EXPECT_EQ(events_, c.events); // an optional update never quits
    }
}

TEST_F(UpdaterTest, SkipThatCannotBeSavedIsLoggedAndKeptInMemory)
{
    serve(feed("2.1.3"));
    // A folder where config.ini belongs: the save cannot replace it.
    fs::create_directories(fs::path(settings_->get_config_path()) / "blocked");
    CapturedLog log;
    MessageBoxAnswerer answerer({"Skip This Version"});
    // The line "User chose to skip version" is printed only when the save worked, so here standard
    // output stays empty and the log carries the failure.
    EXPECT_EQ(run_check_with_new_updater(), "");
    EXPECT_TRUE(log.has_line("error|Failed to save skipped version to settings.")) << log.text();
    EXPECT_EQ(settings_->get_skipped_version(), "2.1.3");
}

TEST_F(UpdaterTest, SkippedVersionRules)
{
    struct Case {
        const char* offered;
        const char* skipped;
        bool prompts;
    };
    // The user is asked only if the offer ranks above the skipped version. All offers here are
    // newer than the running version, so the skipped value alone decides: 2.1.3 against 2.1.4
    // stays silent, 2.2.0 against 2.2.0-beta asks. A stored value that does not parse is passed
    // over without a log line.
    const Case cases[] = {
        {"2.2.0-beta", "2.2.0", false}, // a tagged version ranks below the release
        {"2.2.0", "2.2.0-beta", true},
        {"2.1.3", "2.1.4", false},
        {"2.1.3", "not a version", true}, // a bad stored value skips nothing
        {"2.1.3", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.offered) + " / " + c.skipped);
        serve(feed(c.offered));
        settings_->set_skipped_version(c.skipped);
        CapturedLog log;
        MessageBoxAnswerer answerer({"Cancel"});
        run_check_with_new_updater();
        EXPECT_EQ(answerer.seen.size(), c.prompts ? 1u : 0u);
        EXPECT_TRUE(log.lines().empty()) << log.text();
    }
}

TEST_F(UpdaterTest, CheckErrorsLogOneLineAndShowNothing)
{
    // Takes the message from the parser itself, so the table below does not repeat wording that
    // belongs to the JSON library. If nothing is thrown, "no error" comes back and the comparison
    // with the log fails.
    const auto type_error = [] {
        try {
            UpdateFeed::parse_for_current_platform("[]");
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    }();
    const auto parse_error = [] {
        try {
            UpdateFeed::parse_for_current_platform("Moved elsewhere");
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    }();
    // rfind with position 0 tests for a prefix. It makes sure the text really came from the parser
    // before it is used as an expected value.
    ASSERT_EQ(parse_error.rfind("JSON Parse Error: ", 0), 0u);
    struct Case {
        int status;
        std::string body;
        std::string message;
    };
    // The 4xx and 503 replies carry a valid offer, which shows that the status is judged before
    // the body. The 301 is not followed, and its body is parsed as a feed and fails. A bad minimum
    // is an error even when 2.1.2 offers nothing new, and a leading "v" is not accepted in a
    // version.
    const Case cases[] = {
        {404, feed("2.1.3"), "Client Error: The server returned an error. Status code: 404"},
        {401, feed("2.1.3"), "Authentication Error: Invalid or missing API key."},
        {403, feed("2.1.3"), "Authorization Error: API key does not have sufficient permissions."},
        {503, feed("2.1.3"), "Server Error: The server returned an error. Status code: 503"},
        {301, "Moved elsewhere", parse_error},
        {200, "[]", type_error},
        {200, feed("abc"), "Invalid version string: abc"},
        {200, feed("2.1.3", "abc"), "Invalid version string: abc"},
        {200, feed("2.1.2", "abc"), "Invalid version string: abc"},
        {200, feed("v2.1.3", "2.1.3"), "Invalid version string: v2.1.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        serve(c.body, c.status);
        CapturedLog log;
        MessageBoxAnswerer answerer;
        EXPECT_EQ(run_check_with_new_updater(), "");
        // One record (a parse error's own text spans lines).
        EXPECT_EQ(log.text(), "error|Updater encountered an error: " + c.message + "\n");
        EXPECT_TRUE(answerer.seen.empty());
        EXPECT_TRUE(events_.empty());
        EXPECT_EQ(stored_skipped_version(), "0.0.0");
    }
}

TEST_F(UpdaterTest, FeedThatDoesNotAnswerTimesOutAfterFiveSeconds)
{
    server_.server().Get("/silent.json", [this](const httplib::Request&, httplib::Response& res) {
        // Waits at most 200 times 50 ms, about 10 s, well past the expected timeout of 5 s.
        // Setting release_ ends the wait early, so the server need not sit out the rest when the
        // test is over.
        for (int i = 0; i < 200 && !release_; ++i) std::this_thread::sleep_for(50ms);
        res.set_content(feed("2.1.3"), "application/json");
    });
    server_.start();
    env().set("UPDATE_SPEC_FILE_URL", server_.base_url() + "/silent.json");
    CapturedLog log;
    MessageBoxAnswerer answerer;
    auto updater = make_updater();
    const auto started = std::chrono::steady_clock::now();
    // The watchdog of 20 s is longer than the handler's 10 s. A check that wrongly waited for the
    // reply would still finish and then fail on the elapsed time, which says more than a check
    // that did not end.
    run_check(*updater, 20s);
    const auto elapsed = std::chrono::steady_clock::now() - started;
    release_ = true;
    // The lower bound leaves half a second of slack for timers. The upper one of 9 s stays below
    // the handler's 10 s, so passing proves that the check gave up on its own.
    EXPECT_GE(elapsed, 4500ms);
    EXPECT_LT(elapsed, 9s);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"error|Updater encountered an error: Network Error: Timeout was reached"});
    EXPECT_TRUE(answerer.seen.empty());
}

TEST_F(UpdaterTest, FeedAddressComesFromTheEnvironment)
{
    struct Case {
        bool development;
        std::optional<std::string> released;
        std::optional<std::string> dev;
        std::optional<std::string> expected;
    };
    // Development mode prefers its own address but falls back to the released one when that is
    // unset or blank. Outside development mode the development address is ignored, even if it is
    // the only one set. Surrounding spaces, tabs, line breaks, \v and \f are trimmed, and a value
    // that is blank after that counts as unset.
    const Case cases[] = {
        {false, "https://a.invalid/f.json", "https://d.invalid/f.json", "https://a.invalid/f.json"},
        {true, "https://a.invalid/f.json", "https://d.invalid/f.json", "https://d.invalid/f.json"},
        {true, "https://a.invalid/f.json", " \t ", "https://a.invalid/f.json"},
        {true, "https://a.invalid/f.json", std::nullopt, "https://a.invalid/f.json"},
        {false, " \r\n https://a.invalid/f.json \v\f", std::nullopt, "https://a.invalid/f.json"},
        {false, std::nullopt, "https://d.invalid/f.json", std::nullopt},
        {false, "   ", std::nullopt, std::nullopt},
        {true, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.development ? "dev " : "") + c.released.value_or("-") + " / " +
                     c.dev.value_or("-"));
        // Both variables are written in every round, so a nullopt case does not inherit the
        // address of the case before.
        env().set("UPDATE_SPEC_FILE_URL", c.released);
        env().set("UPDATE_SPEC_FILE_URL_DEVELOPMENT", c.dev);
        Updater updater(*settings_, c.development);
        EXPECT_EQ(updater.feed_url(), c.expected);
    }
}

TEST_F(UpdaterTest, DevelopmentModeWithABlankDevelopmentAddressReadsTheReleasedFeed)
{
    serve(feed("2.1.2"));
    env().set("UPDATE_SPEC_FILE_URL_DEVELOPMENT", "   ");
    auto updater = make_updater(true);
    EXPECT_EQ(run_check(*updater), "No updates available.\n");
    EXPECT_EQ(server_.requests().size(), 1u);
}

TEST_F(UpdaterTest, FeedAddressesThatAreNotAllowed)
{
    const std::string missing =
        "Update feed URL is not configured. Set UPDATE_SPEC_FILE_URL or UPDATE_SPEC_FILE_URL_DEVELOPMENT.";
    struct Case {
        std::optional<std::string> url;
        std::string message;
    };
    // Unset and blank addresses share one message. The other two are refused for their scheme or
    // host, with the address quoted in the log. Plain HTTP is accepted on loopback only, which is
    // what lets serve() work without a certificate.
    const Case cases[] = {
        {std::nullopt, missing},
        {"  ", missing},
        {"http://updates.example.invalid/feed.json",
         "Network Error: The update feed must use HTTPS (plain HTTP only on this machine's loopback address): "
         "http://updates.example.invalid/feed.json"},
        {"file:///etc/hostname", "Network Error: The update feed must use HTTPS (plain HTTP only on this "
                                 "machine's loopback address): file:///etc/hostname"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.value_or("(unset)"));
        env().set("UPDATE_SPEC_FILE_URL", c.url);
        CapturedLog log;
        MessageBoxAnswerer answerer;
        EXPECT_EQ(run_check_with_new_updater(), "");
        EXPECT_EQ(log.lines(), std::vector<std::string>{"error|Updater encountered an error: " + c.message});
        EXPECT_TRUE(answerer.seen.empty());
    }
}

TEST_F(UpdaterTest, RequiredUpdateWhosePageDoesNotOpenDoesNotQuit)
{
    serve(feed("2.1.3", "2.1.3"));
    // The first "Update Now" fails to open the page and brings up the error box; OK returns to the
    // required dialog; the second "Update Now" succeeds and only then is quit recorded.
    open_results_ = {false, true};
    MessageBoxAnswerer answerer({"Update Now", "OK", "Update Now"});
    run_check_with_new_updater();
    ASSERT_EQ(answerer.seen.size(), 3u);
    EXPECT_EQ(answerer.seen[0].title, "Required Update Available");
    const SeenBox& failed = answerer.seen[1];
    EXPECT_EQ(failed.title, "Update Failed");
    EXPECT_EQ(failed.icon, QMessageBox::Critical);
    EXPECT_EQ(failed.text.toStdString(),
              "The download page could not be opened. Open " + kPage + " in a browser to update.");
    // "Update manually" is offered because there is an acceptable address to try again. For a
    // refused address the box has OK alone.
    EXPECT_EQ(failed.buttons, QStringList({"OK", "Update manually"}));
    EXPECT_EQ(failed.default_button, "OK");
    // The required dialog came back; only the page that opened ended the run.
    EXPECT_EQ(answerer.seen[2].title, "Required Update Available");
    EXPECT_EQ(events_, (std::vector<std::string>{"open " + kPage, "open " + kPage, "quit"}));
}

TEST_F(UpdaterTest, UpdateManuallyRetriesOpeningThePage)
{
    struct Case {
        std::vector<bool> opens;
        QStringList answers;
        std::size_t boxes;
        std::vector<std::string> events;
    };
    const std::string open = "open " + kPage;
    // In the first case "Update manually" tries the page again straight from the error box: two
    // attempts, two boxes, then quit. In both cases the second "open" comes from that button and
    // not from another "Update Now".
    const Case cases[] = {
        {{false, true}, {"Update Now", "Update manually"}, 2, {open, open, "quit"}},
        // Still no browser: back to the required dialog, which then quits.
        {{false, false}, {"Update Now", "Update manually", "Quit"}, 3, {open, open, "quit"}},
    };
    serve(feed("2.1.3", "2.1.3"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.join(", ").toStdString());
        open_results_ = c.opens;
        events_.clear();
        MessageBoxAnswerer answerer(c.answers);
        run_check_with_new_updater();
        EXPECT_EQ(answerer.seen.size(), c.boxes);
        EXPECT_EQ(events_, c.events);
    }
}

TEST_F(UpdaterTest, OnlyHttpsPagesOrLoopbackOnesAreOpened)
{
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://tessary.invalid/download", true},
        {"HTTPS://tessary.invalid/download", true},
        {"http://127.0.0.1:8080/download", true},
        {"http://localhost/download", true},
        {"http://[::1]/download", true},
        {"http://tessary.invalid/download", false},
        {"ftp://tessary.invalid/download", false},
        {"file:///etc/hostname", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"", false},
    };
    auto updater = make_updater();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        events_.clear();
        UpdateInfo info;
        info.current_version = "2.1.3";
        info.download_url = c.url;
        MessageBoxAnswerer answerer;
        // The return value tells whether the page was opened. Called this way it records no quit,
        // even after a success.
        const bool done = updater->trigger_update_action(info, nullptr, false);
        EXPECT_EQ(done, c.opens);
        if (c.opens) {
            EXPECT_EQ(events_, std::vector<std::string>{std::string("open ") + c.url});
            EXPECT_TRUE(answerer.seen.empty());
        } else {
            EXPECT_TRUE(events_.empty());
            ASSERT_EQ(answerer.seen.size(), 1u);
            EXPECT_EQ(answerer.seen[0].title, "Update Failed");
            EXPECT_EQ(answerer.seen[0].text, "No download target is available for this update.");
            EXPECT_EQ(answerer.seen[0].buttons, QStringList{"OK"});
        }
    }
}

TEST_F(UpdaterTest, DisplayWithoutAnOfferOnlyWarns)
{
    auto updater = make_updater();
    CapturedLog log;
    MessageBoxAnswerer answerer;
    // No check has run on this updater, so it holds no offer to show.
    updater->display_update_dialog(false);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"warning|No update information available."});
    EXPECT_TRUE(answerer.seen.empty());
}

TEST_F(UpdaterTest, SynchronousCheckAndItsQuestions)
{
    serve(feed("2.1.3", "2.1.3"));
    auto updater = make_updater();
    // begin() is not called here: the questions fetch the feed themselves and answer directly, and
    // after the feed changes to 2.1.2 they answer anew.
    EXPECT_TRUE(updater->is_update_available());
    EXPECT_TRUE(updater->is_update_required());
    EXPECT_FALSE(updater->is_update_skipped());
    settings_->set_skipped_version("2.1.3");
    // The question only compares versions, so it says yes even for a required update. Ignoring the
    // skip for required updates happens where the dialog is chosen.
    EXPECT_TRUE(updater->is_update_skipped());
    serve(feed("2.1.2"));
    EXPECT_FALSE(updater->is_update_available());
    EXPECT_FALSE(updater->is_update_required());
    // The stored 2.1.3 would cover 2.1.2, but with no update available there is nothing to skip.
    EXPECT_FALSE(updater->is_update_skipped());
}

// Gives 64 lower-case hex digits, the form used for installer_sha256. The fake download and the
// expected digest can then be built from the same text.
std::string sha256_hex(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// A copy of what the dialog showed at one moment, since the dialog itself is gone once the
// preparation returns. An empty title with value -1 means that no progress dialog was open, which
// differs from one standing at 0.
struct ProgressView {
    QString title;
    QString label;
    int value = -1;
    bool visible = false;
};

ProgressView view_of_progress_dialog()
{
    // Finds the dialog from outside through its modality. The cast gives null both when nothing
    // modal is open and when the modal widget is of another kind.
    auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return {};
    return {dialog->windowTitle(), dialog->labelText(), dialog->value(), dialog->isVisible()};
}

TEST_F(UpdaterTest, InstallerPreparationShowsItsProgressAndItsCancelCancels)
{
    ProgressView first;
    std::atomic<bool> pressed{false};
    // Takes the place of the network transfer. It leaves a partial file behind, then reports
    // progress until the cancel query turns true, and throws the error that the updater turns into
    // the status Canceled.
    auto download = [&](const std::string&, const fs::path& destination, const auto& progress, const auto& cancel) {
        first = view_of_progress_dialog();
        std::ofstream(destination, std::ios::binary) << "partial";
        // The loop below handles no events itself, so this press takes effect only if the
        // updater's callbacks keep the dialog's events running during a download.
        QTimer::singleShot(20, [] {
            if (auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())) dialog->cancel();
        });
        // A cancel button that stopped working ends the test with an error after 10 s instead of
        // hanging it.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            progress(0.25, "Downloaded 1.00 KB / 4.00 KB");
            if (cancel()) {
                pressed = true;
                throw UpdateInstaller::DownloadCanceledError();
            }
            std::this_thread::sleep_for(2ms);
        }
        throw std::runtime_error("the cancel button was never seen");
    };
    Updater updater(*settings_, false, [](const std::string&) { return true; }, [] {}, download);
    UpdateInfo info;
    info.current_version = "2.1.3";
    info.installer_url = "https://tessary.invalid/v2.1.3/Setup.exe";
    info.installer_sha256 = sha256_hex("installer");
    // Runs while the shown dialog processes its events, before the
    // preparation reports anything.
    ProgressView shown;
    QTimer::singleShot(0, [&] { shown = view_of_progress_dialog(); });
    const UpdatePreparationResult result = updater.prepare_installer_update(info, nullptr);
    EXPECT_EQ(shown.title, "Downloading Update");
    EXPECT_EQ(shown.label, "Downloading the update installer...");
    EXPECT_EQ(shown.value, 0);
    EXPECT_TRUE(shown.visible);
    EXPECT_EQ(first.label, "Checking cached installer");
    EXPECT_TRUE(first.visible);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(result.status, UpdatePreparationResult::Status::Canceled);
    EXPECT_EQ(result.message, "Download cancelled");
    // Cancelling has to clean up the "partial" bytes written above: no .part file may remain
    // anywhere below the configuration folder.
    for (const auto& entry : fs::recursive_directory_iterator(env().config_dir())) {
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(UpdaterTest, InstallerPreparationFollowsTheDownloadAndEndsReady)
{
    std::vector<ProgressView> views;
    auto download = [&](const std::string&, const fs::path& destination, const auto& progress, const auto&) {
        // Fractions become whole percentages held between 0 and 100: 0.5 gives 50, -1.0 gives 0
        // and 1.7 gives 100. NaN needs its own care, as every ordered comparison with it is false
        // and converting it to an integer is undefined; it must show as 0.
        const std::pair<double, const char*> steps[] = {
            {0.5, "Downloaded 2.00 KB / 4.00 KB"}, {-1.0, ""}, {std::nan(""), ""}, {1.7, "Downloaded 4.00 KB / 4.00 KB"}};
        for (const auto& [fraction, label] : steps) {
            progress(fraction, label);
            // Read right after each report, so the dialog has to be updated before progress()
            // returns.
            views.push_back(view_of_progress_dialog());
        }
        // These bytes match the digest in installer_sha256 below, which the result Ready depends
        // on. Change one and the other must follow.
        std::ofstream(destination, std::ios::binary) << "installer";
    };
    Updater updater(*settings_, false, [](const std::string&) { return true; }, [] {}, download);
    UpdateInfo info;
    info.current_version = "2.1.3";
    info.installer_url = "https://tessary.invalid/v2.1.3/Setup.exe";
    info.installer_sha256 = sha256_hex("installer");
    const UpdatePreparationResult result = updater.prepare_installer_update(info, nullptr);
    ASSERT_EQ(views.size(), 4u);
    EXPECT_EQ(views[0].value, 50);
    EXPECT_EQ(views[0].label, "Downloaded 2.00 KB / 4.00 KB");
    EXPECT_EQ(views[1].value, 0);
    EXPECT_EQ(views[1].label, "Downloaded 2.00 KB / 4.00 KB"); // an empty label keeps the last one
    EXPECT_EQ(views[2].value, 0);
    EXPECT_EQ(views[3].value, 100);
    EXPECT_TRUE(views[3].visible); // reaching 100 neither resets nor closes it
    EXPECT_EQ(result.status, UpdatePreparationResult::Status::Ready);
    // The version stands before the file name Setup.exe from the address, so installers of
    // different releases get different names in the updates folder.
    EXPECT_EQ(result.installer_path, fs::path(settings_->get_config_dir()) / "updates" / "v2.1.3-Setup.exe");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
