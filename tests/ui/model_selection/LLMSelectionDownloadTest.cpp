// The Downloads section of the model selection dialog against a loopback
// server: downloads, resumes, the status table from files alone, deletes, a
// delete racing a running transfer, the network check and closing mid-way.

#include "ui/model_selection/LLMSelectionDialog.hpp"

#include "ColourContrast.hpp"
#include "DownloadOutcome.hpp"
#include "LLMSelectionTestSupport.hpp"
#include "MessageBoxAnswerer.hpp"
#include "ScriptedHttpServer.hpp"
#include "SelfSignedCertificate.hpp"
#include "WaitFor.hpp"
#include "llm/LLMDownloader.hpp"
#include "records/VisualModelIds.hpp"

#include "config/Utils.hpp"

#include <QLocale>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QLayout>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

// Readable failures for the dialog's texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace fs = std::filesystem;
using namespace tessary::test;
using namespace std::chrono_literals;

namespace {

// 307200 bytes, which the dialog shows as "300.00 KiB". Sent in pieces of 2048 bytes with 20 ms
// before each, this takes at least 150 x 20 ms = 3 s, the time window the slow tests work in.
constexpr std::size_t kBodySize = 300 * 1024;
// A third of the body. A transfer cut here leaves a ".part" file of exactly this size, so the
// resume has to ask for "bytes=102400-".
constexpr std::size_t kCutAfter = 102400;
// What a held transfer sends before it waits to be released: enough to reach
// the ".part" file through the write buffers.
constexpr std::size_t kHeldPrefix = 64 * 1024;

// A file that cannot be opened gives an empty string instead of an error, so comparing it with the
// expected body fails in the normal way.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Creates the missing parent folders and replaces what the file held before. With a path such as
// part() / "inside" this turns the ".part" name itself into a folder, which the delete tests use.
void write_file(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Each test gets a loopback server, a storage folder and a scripted network check. The members are
// public because the callbacks of the status table reach them through a reference to this class,
// which protected access from a derived test would not allow. The server's handlers and the
// network check run on other threads and use these members, so TearDown() has to end both before
// the object goes away.
class LLMSelectionDownloadTest : public LLMSelectionTest {
public:
    void SetUp() override
    {
        LLMSelectionTest::SetUp();
        body_ = make_download_body(kBodySize, true);
        // The flags are reset here and not just in their initialisers, because several tests call
        // TearDown() and SetUp() for each case on the same fixture object.
        cut_once_ = false;
        online_ = true;
        released_ = false;
        models_ = env().make_dir("models");
        env().set("TESSARY_LLM_STORAGE_DIR", Utils::path_to_utf8(models_));
        // This timeout and the network check below are static, so they outlive the fixture unless
        // TearDown() puts them back. Five seconds keep a stalled transfer from holding up a test
        // for the usual minute.
        LLMDownloader::set_stall_timeout(5s);
        // The check notes which thread asked before it answers from online_. It can run on a
        // thread other than the test's, hence the mutex around the set and the atomic flag.
        Utils::set_network_availability_probe([this] {
            std::lock_guard lock(probe_mutex_);
            probe_threads_.insert(std::this_thread::get_id());
            return online_.load();
        });
        auto& s = server_.server();
        // One handler serves most routes, with the flags choosing its behaviour: ranges offered or
        // refused, one cut connection, slow pieces, or a pause after the first bytes. A held
        // transfer takes its own branch first, so its slow flag has no effect on how the bytes are
        // sent.
        const auto serve = [this](const httplib::Request& req, httplib::Response& res, bool ranges, bool cut,
                                  bool slow, bool held = false) {
            if (!ranges) res.set_header("Accept-Ranges", "none");
            // Only the first GET is cut. The conditions are tested from left to right, so a HEAD
            // never reaches the exchange and cannot use up the cut: the HEAD gives false, the
            // first GET turns the flag and gives true, and the GET that resumes finds it already
            // set.
            const bool interrupt = cut && req.method == "GET" && !cut_once_.exchange(true);
            // The server calls the provider again and again with the position reached and the
            // bytes still due, after this handler has returned. That is why the flags are captured
            // by value and the bytes come from body_, which lives as long as the fixture.
            res.set_content_provider(
                body_.size(), "application/octet-stream",
                [this, interrupt, slow, held](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    if (held) {
                        // The first bytes, then nothing until the test lets the rest go.
                        if (offset < kHeldPrefix) {
                            // From position 0 this sends 65536 bytes and returns. The next call
                            // arrives with position 65536 and falls through to the wait.
                            sink.write(body_.data() + offset, std::min(length, kHeldPrefix - offset));
                            return true;
                        }
                        std::unique_lock lock(release_mutex_);
                        // The limit of 30 seconds lets the server thread end even when a test
                        // stops before releasing it. The predicate covers a release that came
                        // before the wait began as well as wakeups without a cause.
                        release_changed_.wait_for(lock, 30s, [this] { return released_; });
                        // The lock is given up before the write, so a slow receiver cannot block
                        // release_held_transfer() or another held request.
                        lock.unlock();
                        sink.write(body_.data() + offset, length);
                        return true;
                    }
                    if (interrupt) {
                        // Starting at 0, this sends 102400 of the announced 307200 bytes and then
                        // returns false, which makes the server drop the connection. The client
                        // sees a transfer that ended too early, not a finished file.
                        if (offset < kCutAfter) sink.write(body_.data() + offset, std::min(length, kCutAfter - offset));
                        return false;
                    }
                    if (slow) {
                        std::this_thread::sleep_for(20ms);
                        // Returning after a small piece gives the control back to the server,
                        // which asks for the next one until the length is reached.
                        sink.write(body_.data() + offset, std::min<std::size_t>(length, 2048));
                        return true;
                    }
                    sink.write(body_.data() + offset, length);
                    return true;
                });
        };
        // The routes copy serve, because it is a local of SetUp() that is gone when the first
        // request arrives. A Get route also answers HEAD requests, which the downloader's header
        // probe relies on.
        s.Get("/ranges/model.gguf", [serve](const auto& q, auto& r) { serve(q, r, true, false, false); });
        s.Get("/cut/model.gguf", [serve](const auto& q, auto& r) { serve(q, r, true, true, false); });
        s.Get("/cut-norange/model.gguf", [serve](const auto& q, auto& r) { serve(q, r, false, true, false); });
        s.Get("/slow/model.gguf", [serve](const auto& q, auto& r) { serve(q, r, true, false, true); });
        // Ranges promised, but a range request gets the whole body slowly and
        // without a Content-Range: the downloader starts over in full.
        s.Get("/refused/model.gguf", [this](const httplib::Request& req, httplib::Response& res) {
            // A HEAD gets the real length here and returns. A GET, with or without a Range, goes
            // on to the chunked body below, which carries no length.
            if (req.method == "HEAD" || !req.has_header("Range")) {
                if (req.method == "HEAD") {
                    res.set_content(body_, "application/octet-stream");
                    return;
                }
            }
            res.set_chunked_content_provider("application/octet-stream",
                                             [this](std::size_t offset, httplib::DataSink& sink) {
                                                 // A chunked body has no announced end, so the
                                                 // provider itself has to tell the sink that it is
                                                 // done.
                                                 if (offset >= body_.size()) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 std::this_thread::sleep_for(20ms);
                                                 sink.write(body_.data() + offset,
                                                            std::min<std::size_t>(2048, body_.size() - offset));
                                                 return true;
                                             });
        });
        // The header probe announces more than the GET sends.
        s.Get("/wrong-size/model.gguf", [this](const httplib::Request& req, httplib::Response& res) {
            // The HEAD announces 307200 + 12345 = 319545 bytes, while the GET announces and sends
            // 307200.
            const std::size_t announced = req.method == "HEAD" ? body_.size() + 12345 : body_.size();
            res.set_content_provider(announced, "application/octet-stream",
                                     [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                         // Keeps the subtraction in the next line from wrapping
                                         // around for a position at or past the end, and the
                                         // pointer inside the string.
                                         if (offset >= body_.size()) return false;
                                         sink.write(body_.data() + offset, std::min(length, body_.size() - offset));
                                         return true;
                                     });
        });
        s.Get("/ranges/mmproj.gguf", [serve](const auto& q, auto& r) { serve(q, r, true, false, false); });
        for (const char* path : {"/failing/model.gguf", "/failing/mmproj.gguf"}) {
            s.Get(path, [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        }
        // Answers nothing at all, not even the headers, until released.
        s.Get("/stalled-head/model.gguf", [this](const httplib::Request&, httplib::Response& res) {
            // Blocks the handler before it has returned, so not even a status line goes out. The
            // client can end this only by its own timeout, and the 500 after the release is for a
            // client that is no longer listening.
            std::unique_lock lock(release_mutex_);
            release_changed_.wait_for(lock, 30s, [this] { return released_; });
            res.status = 500;
        });
        // Held after its first bytes until release_held_transfer().
        s.Get("/slow/mmproj.gguf", [serve](const auto& q, auto& r) { serve(q, r, true, false, true, true); });
        // Started last, when all routes exist and the members they use are set. url() needs the
        // started server as well, since it builds on its address.
        server_.start();
    }
    void TearDown() override
    {
        // The release comes first, because stopping the server has to wait for handlers that may
        // still sit in a held request. The network check is removed after that: it holds a pointer
        // to this fixture and must not survive it.
        release_held_transfer();
        server_.stop();
        Utils::set_network_availability_probe({});
        // The timeout and the delay are shared by the whole process, so values that a single test
        // changed would otherwise carry over into the tests that follow.
        LLMDownloader::set_stall_timeout(60s);
        LLMDownloader::set_end_of_transfer_delay(0ms);
        LLMSelectionTest::TearDown();
    }

    // Choice 9, downloading from the given server path; its file is the
    // text model of the Qwen visual model, as in the program's defaults.
    void choose_qwen(const std::string& path)
    {
        // Both variables get the same address because both entries stand for one file on disk.
        // With two different addresses the built-in block and the visual block would disagree
        // about where that file comes from.
        env().set("LOCAL_LLM_QWEN35_4B_DOWNLOAD_URL", url(path));
        env().set("QWEN35_4B_MODEL_URL", url(path));
        settings->set_llm_choice(LLMChoice::Local_4b_Qwen35);
    }
    std::string url(const std::string& path) const { return server_.base_url() + path; }
    void release_held_transfer()
    {
        // The flag is changed under the mutex, so a handler that has just found it false cannot go
        // to sleep after the notification and miss it. A call with nothing held just leaves the
        // flag set for later requests.
        const std::lock_guard lock(release_mutex_);
        released_ = true;
        release_changed_.notify_all();
    }
    // The file lies in a folder named after the model id, below the storage folder, under the last
    // part of its address: "/ranges/model.gguf" becomes "qwen3.5-4b/model.gguf".
    fs::path model() const { return models_ / "qwen3.5-4b" / "model.gguf"; }
    // The suffix is added to the complete file name, giving "model.gguf.part" next to the model;
    // replacing the extension would name another file.
    fs::path part() const { return fs::path(model().string() + ".part"); }
    fs::path side() const { return fs::path(model().string() + ".tsry.meta"); }
    // Writes the record that the downloader keeps beside a model: its address and full length, one
    // per line. The length is a parameter so that a test can record a size other than the one on
    // disk.
    void write_side(const std::string& path, std::size_t length) const
    {
        write_file(side(), "url=" + url(path) + "\ncontent_length=" + std::to_string(length) + "\n");
    }

    // Lists the Range header of each GET in order of arrival, with an empty string for a request
    // without one. HEAD requests are skipped, so the length of the list is the number of transfers
    // tried. A resume refused by the server and then repeated in full reads as "bytes=307200-"
    // followed by "".
    std::vector<std::string> ranges_of_gets() const
    {
        std::vector<std::string> ranges;
        for (const auto& request : server_.requests()) {
            if (request.method != "GET") continue;
            const auto it = request.headers.find("Range");
            ranges.push_back(it == request.headers.end() ? "" : it->second);
        }
        return ranges;
    }

    std::string body_;
    fs::path models_;
    ScriptedHttpServer server_;
    std::atomic<bool> cut_once_{false};
    std::atomic<bool> online_{true};
    // Guards probe_threads_, which the network check fills from whichever thread calls it.
    std::mutex probe_mutex_;
    std::set<std::thread::id> probe_threads_;
    // Guards released_. The held transfer and the silent server wait on the same flag and
    // condition, so a single release ends both.
    std::mutex release_mutex_;
    std::condition_variable release_changed_;
    bool released_ = false;
};

// Runs the check once under a light and once under a dark application
// palette, the window colour passed in, and puts the palette back.
void in_light_and_dark(const std::function<void(const char* window)>& check)
{
    // The palette belongs to the whole application, so it is put back after each round. A failed
    // ASSERT inside the check leaves only that lambda, so the palette is still restored and the
    // dark round still runs.
    const QPalette original = QApplication::palette();
    for (const auto& [window, text] : {std::pair{"#f0f0f0", "#1b1b1b"}, std::pair{"#202020", "#f0f0f0"}}) {
        QPalette palette = original;
        palette.setColor(QPalette::Window, QColor(window));
        palette.setColor(QPalette::Text, QColor(text));
        palette.setColor(QPalette::WindowText, QColor(text));
        QApplication::setPalette(palette);
        check(window);
        QApplication::setPalette(original);
    }
}

struct View {
    explicit View(LLMSelectionDialog& d) : dialog(d) {}
    template <typename T = QWidget>
    T* get(const QString& name) const
    {
        T* widget = dialog.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QString status() const { return get<QLabel>("llmSelectionStatus")->text(); }
    QPushButton* download() const { return get<QPushButton>("downloadModelButton"); }
    QPushButton* remove() const { return get<QPushButton>("deleteDownloadedModelButton"); }
    QPushButton* ok() const { return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }
    // Reports both the awaited and the present text on a timeout, since a bare "false" would not
    // show where the dialog got stuck. The result is returned as well, so that a caller can stop
    // with ASSERT_TRUE.
    bool wait_status(const QString& text) const
    {
        const bool seen = wait_for([&] { return status() == text; });
        EXPECT_TRUE(seen) << "waited for \"" << text.toStdString() << "\", have \"" << status().toStdString() << "\"";
        return seen;
    }
    LLMSelectionDialog& dialog;
};

} // namespace

// Follows one download from the empty folder to the ready model. The checks after the wait cover
// what a finished transfer has to leave behind: OK and Delete enabled, Download hidden, the bar at
// 100, no ".part" file, the address in the side file and the model list unlocked.
TEST_F(LLMSelectionDownloadTest, ADownloadEndsReadyWithTheIdenticalFileAndItsSideFile)
{
    choose_qwen("/ranges/model.gguf");
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    EXPECT_EQ(v.status(), "Download required.");
    EXPECT_FALSE(v.ok()->isEnabled());
    EXPECT_TRUE(v.download()->isEnabled());
    EXPECT_FALSE(v.remove()->isEnabled());

    v.download()->click();
    ASSERT_TRUE(v.wait_status("Model ready."));
    EXPECT_TRUE(v.ok()->isEnabled());
    EXPECT_TRUE(dialog.selection_complete());
    EXPECT_TRUE(v.download()->isHidden());
    EXPECT_TRUE(v.remove()->isEnabled());
    EXPECT_EQ(v.get<QProgressBar>("localDownloadProgress")->value(), 100);
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both 300 KiB bodies on a
    // mismatch.
    EXPECT_TRUE(read_file(model()) == body_);
    EXPECT_FALSE(fs::exists(part()));
    EXPECT_NE(read_file(side()).find("url=" + url("/ranges/model.gguf") + "\n"), std::string::npos);
    EXPECT_TRUE(v.get<QWidget>("localModelCombo")->isEnabled());
}

// The first transfer is cut after 102400 bytes, then the dialog is opened again and the download
// repeated. With ranges the second GET asks for the rest; without them the partial file is of no
// use and the GET has to fetch the whole body. Both ways must end with an identical file.
TEST_F(LLMSelectionDownloadTest, AnInterruptedDownloadResumesWithARangeOnlyWhereTheServerOffersOne)
{
    for (const bool ranges : {true, false}) {
        SCOPED_TRACE(ranges ? "with ranges" : "without ranges");
        // Starting over sets cut_once_ back, so the first GET of the second case is cut too, and
        // it empties the storage folder and the list of requests.
        TearDown();
        SetUp();
        const std::string path = ranges ? "/cut/model.gguf" : "/cut-norange/model.gguf";
        choose_qwen(path);
        {
            // This dialog lives in its own block and is gone before the next one is built, so what
            // the second dialog shows comes from the files, not from remembered state.
            LLMSelectionDialog dialog(*settings);
            View v(dialog);
            v.download()->click();
            ASSERT_TRUE(wait_for([&] { return v.status().startsWith("Download error: "); })) << v.status().toStdString();
            EXPECT_FALSE(v.ok()->isEnabled());
            EXPECT_TRUE(v.download()->isEnabled());
            // The button says what it does next, as a reopened window does.
            EXPECT_EQ(v.download()->text(), ranges ? "Resume download" : "Download");
            EXPECT_TRUE(v.get<QWidget>("localModelCombo")->isEnabled());
        }
        // The partial file has this size in both cases. Without ranges it is kept on disk as well,
        // but the reopened dialog does not offer to resume it.
        EXPECT_EQ(fs::file_size(part()), kCutAfter);

        LLMSelectionDialog dialog(*settings);
        View v(dialog);
        if (ranges) {
            ASSERT_TRUE(v.wait_status("Partial download detected. You can resume."));
            EXPECT_EQ(v.download()->text(), "Resume download");
            EXPECT_TRUE(v.remove()->isEnabled());
        } else {
            ASSERT_TRUE(v.wait_status("Download required."));
            EXPECT_EQ(v.download()->text(), "Download");
        }
        EXPECT_FALSE(v.ok()->isEnabled());
        v.download()->click();
        ASSERT_TRUE(v.wait_status("Model ready."));
        EXPECT_TRUE(read_file(model()) == body_);
        // The last GET is the one that completed the file: "bytes=102400-" starts at the first
        // byte not yet on disk, and an empty string means a request from the beginning.
        EXPECT_EQ(ranges_of_gets().back(), ranges ? "bytes=102400-" : "");
    }
}

// Each case puts files on disk by hand and opens a dialog over them, with no earlier download in
// the same process. The row therefore has to be worked out from the file, its ".part" and its side
// file.
TEST_F(LLMSelectionDownloadTest, TheStatusRowComesFromTheFilesAlone)
{
    const std::string gguf = body_;
    // As long as the recorded size but without the GGUF header, so this case can fail on the
    // content alone and not on the length.
    const std::string plain = make_download_body(kBodySize, false);
    // The callbacks take the fixture as an argument because its paths change with each SetUp(). A
    // null button text means that the caption is not compared, as for the ready model, which needs
    // no download.
    const struct {
        const char* label;
        std::function<void(LLMSelectionDownloadTest&)> files;
        const char* status;
        const char* button;
        bool download, remove, ok;
    } cases[] = {
        {"nothing", [](auto&) {}, "Download required.", "Download", true, false, false},
        {".part only",
         [&](auto& t) {
             write_file(t.part(), gguf.substr(0, 5000));
             t.write_side("/ranges/model.gguf", kBodySize);
         },
         "Partial download detected. You can resume.", "Resume download", true, true, false},
        {"complete",
         [&](auto& t) {
             write_file(t.model(), gguf);
             t.write_side("/ranges/model.gguf", kBodySize);
         },
         "Model ready.", nullptr, false, true, true},
        {"longer than recorded",
         [&](auto& t) {
             // One byte more than recorded, 307201 against 307200. The header is valid, so the
             // length alone makes the file invalid.
             write_file(t.model(), gguf + "x");
             t.write_side("/ranges/model.gguf", kBodySize);
         },
         "Downloaded file is invalid or incomplete. Delete it and download again.", "Download", true, true, false},
        {"not GGUF",
         [&](auto& t) {
             write_file(t.model(), plain);
             t.write_side("/ranges/model.gguf", kBodySize);
         },
         "Downloaded file is invalid or incomplete. Delete it and download again.", "Download", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        choose_qwen("/ranges/model.gguf");
        // The files have to be in place before the dialog is built, because its first status is
        // read during construction.
        c.files(*this);
        LLMSelectionDialog dialog(*settings);
        View v(dialog);
        ASSERT_TRUE(v.wait_status(c.status));
        // A partial file's row waits for the header probe: let it finish.
        wait_for([] { return false; }, 400ms);
        // Checked a second time, since an answer that arrives after the first look could still
        // have changed the row.
        EXPECT_EQ(v.status(), c.status);
        EXPECT_EQ(v.download()->isEnabled(), c.download);
        if (c.button != nullptr) {
            EXPECT_EQ(v.download()->text().toStdString(), c.button);
        }
        EXPECT_EQ(v.remove()->isEnabled(), c.remove);
        EXPECT_EQ(v.ok()->isEnabled(), c.ok);
        EXPECT_EQ(dialog.selection_complete(), c.ok);
    }
}

TEST_F(LLMSelectionDownloadTest, AChoiceWithoutItsUrlVariableOffersNoDownload)
{
    // No address variable is set for this choice. The status names the variable so that the user
    // knows what to set, and each detail falls back to a fixed text instead of staying empty.
    settings->set_llm_choice(LLMChoice::Local_7b);
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    EXPECT_EQ(v.status(), "Missing download URL environment variable (LOCAL_LLM_7B_DOWNLOAD_URL).");
    EXPECT_FALSE(v.download()->isEnabled());
    EXPECT_FALSE(v.remove()->isEnabled());
    EXPECT_FALSE(v.ok()->isEnabled());
    EXPECT_EQ(v.get<QLabel>("localDownloadDetailsRemoteUrl")->text(), "Remote URL: unknown");
    EXPECT_EQ(v.get<QLabel>("localDownloadDetailsLocalPath")->text(), "Local path: unavailable");
    EXPECT_EQ(v.get<QLabel>("localDownloadFileSize")->text(), "File size: unknown");
}

TEST_F(LLMSelectionDownloadTest, TheDetailsShowEscapedValuesAndStartCollapsed)
{
    choose_qwen("/ranges/model.gguf?a=1&b=<2>");
    // The name and the address both contain characters that mean something in rich text. The
    // labels add their own tags for bold and colour, so the values have to be escaped or parts of
    // them would vanish as markup.
    env().set("LOCAL_LLM_QWEN35_4B_DISPLAY_NAME", "Qwen <fast> & small");
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    auto* content = v.get("localDownloadDetailsContent");
    auto* toggle = v.get<QToolButton>("localDownloadDetailsToggle");
    EXPECT_TRUE(content->isHidden());
    EXPECT_EQ(toggle->text(), "See details");
    toggle->click();
    EXPECT_FALSE(content->isHidden());
    EXPECT_EQ(toggle->text(), "Hide details");
    EXPECT_EQ(content->layout()->contentsMargins(), QMargins(18, 0, 0, 0));

    const QString metadata = v.get<QLabel>("localDownloadDetailsMetadata")->text();
    EXPECT_TRUE(metadata.contains("<b>Model:</b> <span style=\"color:")) << metadata.toStdString();
    EXPECT_TRUE(metadata.contains("Qwen &lt;fast&gt; &amp; small")) << metadata.toStdString();
    EXPECT_TRUE(metadata.contains("<b>File type:</b>") && metadata.contains("GGUF text model"));
    EXPECT_TRUE(metadata.contains("llama.cpp"));
    EXPECT_TRUE(metadata.contains("<b>Model ID:</b>") && metadata.contains("qwen3.5-4b"));
    const QString remote = v.get<QLabel>("localDownloadDetailsRemoteUrl")->text();
    // The expected address is written in its escaped form, "&" as "&amp;" and "<2>" as
    // "&lt;2&gt;", and the whole label is compared, so an address escaped twice would fail as
    // well.
    EXPECT_EQ(remote, QString("<b>Remote URL:</b> <span style=\"color:#1565c0\">%1</span>")
                          .arg(QString::fromStdString(url("/ranges/model.gguf?a=1&amp;b=&lt;2&gt;"))));
    EXPECT_TRUE(v.get<QLabel>("localDownloadDetailsLocalPath")->text().contains("color:#2e7d32"));
}

// The details lines stay readable on a light and on a dark window: each
// value's colour stands out from the window (contrast of at least 3:1; the
// size was "#333" on a dark grey).
TEST_F(LLMSelectionDownloadTest, TheDetailsColoursReadOnLightAndDarkWindows)
{
    const QRegularExpression colour(QStringLiteral("color:(#[0-9a-fA-F]{3,6})"));
    choose_qwen("/ranges/model.gguf");
    // With a file on disk the size line has a value to colour. Its "unknown" text carries no
    // colour, and the match below would find nothing.
    write_file(model(), body_);
    in_light_and_dark([&](const char* window) {
        LLMSelectionDialog dialog(*settings);
        View v(dialog);
        for (const char* name :
             {"localDownloadDetailsRemoteUrl", "localDownloadDetailsLocalPath", "localDownloadFileSize"}) {
            const QString line = v.get<QLabel>(name)->text();
            const QRegularExpressionMatch match = colour.match(line);
            ASSERT_TRUE(match.hasMatch()) << name << ": " << line.toStdString();
            // The colour is taken out of the label's markup and measured against the window colour
            // of the current round, so one fixed colour has to do for both palettes or the dialog
            // has to choose by palette.
            EXPECT_GE(tessary::test::contrast(QColor(match.captured(1)), QColor(window)), 3.0)
                << name << " " << match.captured(1).toStdString() << " on " << window;
        }
    });
}

// The link-like switches ("Downloads", "See details") show which of them
// has the focus, on a light and on a dark window: they draw no frame at
// rest, and the style's own focus frame is gone with it.
TEST_F(LLMSelectionDownloadTest, TheDetailsSwitchesShowTheFocus)
{
    choose_qwen("/ranges/model.gguf");
    in_light_and_dark([&](const char* window) {
        LLMSelectionDialog dialog(*settings);
        View v(dialog);
        dialog.show();
        // A widget reports the focus only in an active window, which the hasFocus() checks below
        // depend on.
        QApplication::setActiveWindow(&dialog);
        for (const char* name : {"modelDownloadsToggle", "localDownloadDetailsToggle"}) {
            SCOPED_TRACE(std::string(name) + " on " + window);
            auto* toggle = v.get<QToolButton>(name);
            ASSERT_TRUE(toggle->isVisible());
            // The focus is parked on Cancel first, so the first picture shows the switch at rest
            // even in the second round, after the other switch had it.
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->setFocus();
            QApplication::processEvents();
            ASSERT_FALSE(toggle->hasFocus());
            const QImage unfocused = toggle->grab().toImage();
            toggle->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            ASSERT_TRUE(toggle->hasFocus());
            // Any difference in the pixels is enough. The test asks that the focus can be seen,
            // not how it is drawn.
            EXPECT_NE(toggle->grab().toImage(), unfocused);
        }
    });
}

// A keyboard user whose download failed is back on Download, the control
// that tries again, not on the one the disabled button handed the focus to:
// whether the transfer failed on its way (its reason on the status line) or
// the server refused it before it began (its reason in a box).
TEST_F(LLMSelectionDownloadTest, AFailedDownloadGivesTheFocusBackToDownload)
{
    // The first server fails after the transfer has begun, the second already answers the header
    // probe with status 500. They reach the user in different ways, and the focus has to return in
    // both.
    for (const char* path : {"/wrong-size/model.gguf", "/failing/model.gguf"}) {
        SCOPED_TRACE(path);
        choose_qwen(path);
        LLMSelectionDialog dialog(*settings);
        View v(dialog);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(wait_for([&] { return v.download()->isEnabled(); }));
        v.download()->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(v.download()->hasFocus());
        MessageBoxAnswerer answerer;
        // The server is not restarted between the two rounds, so its list still holds the requests
        // of the first one. Counting from here shows that this round has really asked.
        const auto gets = server_.requests().size();
        QTest::keyClick(v.download(), Qt::Key_Space);
        // Three things have to hold together: the server was asked, the button is enabled again
        // and no message box is open. Looking at the button alone could succeed too early, since
        // it is enabled before the download starts as well.
        ASSERT_TRUE(wait_for([&] {
            return server_.requests().size() > gets && v.download()->isEnabled() &&
                   qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) == nullptr;
        })) << v.status().toStdString();
        // The control the window gives the focus to when it is active again.
        QWidget* focused = dialog.focusWidget();
        EXPECT_EQ(focused, v.download()) << "the focus is on "
                                         << (focused != nullptr ? focused->objectName().toStdString() : "nothing");
    }
}

// A download server whose certificate no trusted authority signed is named
// as the reason, not taken for a missing internet connection.
TEST_F(LLMSelectionDownloadTest, ARefusedCertificateIsSaidAsTheReason)
{
    const SelfSignedCertificate certificate = SelfSignedCertificate::create(env().root());
    // A second server beside the fixture's plain one. Its address is set by hand below, because
    // choose_qwen() puts the plain server's address in front of each path.
    ScriptedHttpServer tls(certificate.cert.string(), certificate.key.string());
    tls.server().Get("/model.gguf", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(body_, "application/octet-stream");
    });
    tls.start();
    env().set("LOCAL_LLM_QWEN35_4B_DOWNLOAD_URL", tls.base_url() + "/model.gguf");
    env().set("QWEN35_4B_MODEL_URL", tls.base_url() + "/model.gguf");
    settings->set_llm_choice(LLMChoice::Local_4b_Qwen35);
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    dialog.show();
    ASSERT_TRUE(wait_for([&] { return v.download()->isEnabled(); }));
    MessageBoxAnswerer answerer;
    v.download()->click();
    ASSERT_TRUE(wait_for([&] { return !answerer.seen.empty(); }, 30s)) << v.status().toStdString();
    // The first box is the one that counts. Its text has to mention the certificate and must not
    // mention the internet, or the user would look for the cause in the wrong place.
    const std::string said = answerer.seen.front().text.toStdString();
    EXPECT_NE(said.find("certificate"), std::string::npos) << said;
    EXPECT_EQ(said.find("internet"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(model()));
}

// Delete covers the model, its ".part" and its side file, whichever of them exist. The folder case
// makes one removal fail and shows that the others are still carried out, while the result text
// reports the failure.
TEST_F(LLMSelectionDownloadTest, DeleteRemovesWhatIsThereAndReportsWhatFailed)
{
    const struct {
        const char* label;
        bool model, partial, side, partial_is_folder;
        const char* result;
        const char* final_status;
        bool model_left;
    } cases[] = {
        {"model and side file", true, false, true, false, "Deleted downloaded model.", "Download required.", false},
        {".part only", false, true, true, false, "Deleted downloaded model.", "Download required.", false},
        // Every file is tried: the model and the side file go, the folder stays.
        {"a .part folder", true, true, true, true, "Failed to delete downloaded model.", "Download required.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        choose_qwen("/ranges/model.gguf");
        if (c.model) write_file(model(), body_);
        if (c.partial && c.partial_is_folder) {
            // A folder with a file in it cannot be removed as a plain file, which gives a reliable
            // failure without touching access rights.
            write_file(part() / "inside", "x");
        } else if (c.partial) {
            write_file(part(), body_.substr(0, 5000));
        }
        if (c.side) write_side("/ranges/model.gguf", kBodySize);
        LLMSelectionDialog dialog(*settings);
        View v(dialog);
        ASSERT_TRUE(wait_for([&] { return v.remove()->isEnabled(); }));
        MessageBoxAnswerer answers({"Yes"});
        v.remove()->click();
        ASSERT_EQ(answers.seen.size(), 1u);
        EXPECT_EQ(answers.seen[0].title.toStdString(), "Delete downloaded model?");
        EXPECT_EQ(answers.seen[0].text.toStdString(), "Delete the downloaded model Local LLM (Qwen3.5 4B Q4_K_M)?");
        // The dialog leaves the outcome of its last delete in this property. The status line
        // cannot show it, since it goes back to describing the files on disk.
        EXPECT_EQ(dialog.property("lastDeleteResult").toString().toStdString(), c.result);
        EXPECT_TRUE(v.wait_status(c.final_status));
        EXPECT_EQ(fs::exists(model()), c.model_left);
        // What stays behind in the failing case is a folder under the ".part" name. The status
        // above is still "Download required.", so a folder is not taken for a partial download.
        EXPECT_EQ(fs::exists(part()), c.partial_is_folder);
        EXPECT_FALSE(fs::exists(side()));
    }
}

// A delete cannot be taken back: the question defaults to No, so Return
// keeps the model.
TEST_F(LLMSelectionDownloadTest, ReturnInTheDeleteQuestionKeepsTheModel)
{
    choose_qwen("/ranges/model.gguf");
    write_file(model(), body_);
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    ASSERT_TRUE(wait_for([&] { return v.remove()->isEnabled(); }));
    // Presses the key instead of choosing a button, so the box's own default decides, just as for
    // a user who confirms without reading.
    MessageBoxAnswerer answers({"<Return>"});
    v.remove()->click();
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].default_button.toStdString(), "No");
    EXPECT_TRUE(fs::exists(model()));
}

// Download, then another choice before the network check has answered:
// nothing is fetched, and the choice is not locked by a transfer the user
// left behind.
TEST_F(LLMSelectionDownloadTest, AChoiceChangedBeforeTheCheckAnswersStartsNoTransfer)
{
    choose_qwen("/ranges/model.gguf");
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    // The network check runs on another thread and posts its answer to this one. No event loop
    // runs between the click and the change of choice below, so the answer can only arrive after
    // the user has already moved on.
    v.download()->click();
    // The check posts its answer back; the user acts first.
    auto* tabs = v.get<QTabWidget>("llmSourceTabs");
    tabs->setCurrentIndex(1);
    auto* provider = v.get<QComboBox>("apiProviderCombo");
    provider->setCurrentIndex(provider->findData(static_cast<int>(LLMChoice::Remote_OpenAI)));
    ASSERT_EQ(dialog.get_selected_llm_choice(), LLMChoice::Remote_OpenAI);
    // Long enough for the check and a transfer's first bytes on this server.
    QTest::qWait(1500);
    EXPECT_FALSE(fs::exists(part()));
    EXPECT_FALSE(fs::exists(model()));
    // A running transfer locks the choice. Both tabs being enabled shows that the abandoned start
    // left no such lock behind.
    EXPECT_TRUE(tabs->isTabEnabled(0));
    EXPECT_TRUE(tabs->isTabEnabled(1));
    // Back on the model, it can still be downloaded.
    tabs->setCurrentIndex(0);
    choose_qwen("/ranges/model.gguf");
    auto* local = v.get<QComboBox>("localModelCombo");
    local->setCurrentIndex(local->findData(static_cast<int>(LLMChoice::Local_4b_Qwen35)));
    ASSERT_EQ(dialog.get_selected_llm_choice(), LLMChoice::Local_4b_Qwen35);
    EXPECT_TRUE(v.download()->isEnabled());
}

TEST_F(LLMSelectionDownloadTest, DeleteWithNothingLeftSaysSo)
{
    choose_qwen("/ranges/model.gguf");
    write_file(model(), body_);
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    // The button is enabled because the file was there when the dialog opened. The next line
    // removes it behind the dialog's back, so Delete has to cope with a row that is out of date.
    ASSERT_TRUE(v.remove()->isEnabled());
    fs::remove(model());
    MessageBoxAnswerer answers({"Yes"});
    v.remove()->click();
    EXPECT_EQ(dialog.property("lastDeleteResult").toString().toStdString(), "No downloaded model found to delete.");
    EXPECT_EQ(v.status(), "Download required.");
}

// The slow route needs about three seconds for the whole body, so the delete falls into a running
// transfer. It has to stop that transfer first, or the transfer's next write could bring a file
// back after the removal.
TEST_F(LLMSelectionDownloadTest, DeleteDuringASlowTransferLeavesNoFileBehind)
{
    choose_qwen("/slow/model.gguf");
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    v.download()->click();
    // Waiting for bytes on disk, not just for the click, makes sure there is something to delete
    // and a thread still writing it.
    ASSERT_TRUE(wait_for([&] { return fs::exists(part()) && fs::file_size(part()) > 0; }));
    EXPECT_FALSE(v.get<QWidget>("localModelCombo")->isEnabled());
    EXPECT_FALSE(v.ok()->isEnabled());
    ASSERT_TRUE(v.remove()->isEnabled());
    MessageBoxAnswerer answers({"Yes"});
    v.remove()->click();
    // The handler waited for the transfer thread before removing anything.
    EXPECT_FALSE(fs::exists(model()));
    EXPECT_FALSE(fs::exists(part()));
    EXPECT_FALSE(fs::exists(side()));
    EXPECT_TRUE(v.wait_status("Download cancelled."));
    // Gives a late write or a queued callback time to do harm. The same three checks are then
    // repeated, because files that are gone right after the click could still come back.
    wait_for([] { return false; }, 300ms);
    EXPECT_FALSE(fs::exists(model()));
    EXPECT_FALSE(fs::exists(part()));
    EXPECT_FALSE(fs::exists(side()));
    EXPECT_TRUE(v.get<QWidget>("localModelCombo")->isEnabled());
    EXPECT_TRUE(v.download()->isEnabled());
}

TEST_F(LLMSelectionDownloadTest, WithoutNetworkTheStartShowsTheBoxAndSendsNothing)
{
    choose_qwen("/ranges/model.gguf");
    // Set before the click, since the check asks for this value each time it runs. Being offline
    // has to stop the start so early that not even a HEAD reaches the server, which the last line
    // of the test confirms.
    online_ = false;
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    MessageBoxAnswerer answers;
    v.download()->click();
    ASSERT_TRUE(wait_for([&] { return !answers.seen.empty(); }));
    EXPECT_EQ(answers.seen[0].text.toStdString(), "No internet connection. Please check your network and try again.");
    EXPECT_EQ(v.status(), "Download required.");
    EXPECT_TRUE(v.download()->isEnabled());
    EXPECT_TRUE(server_.requests().empty());
}

TEST_F(LLMSelectionDownloadTest, ThePartialFileProbeRunsOffTheGuiThreadOnceTheFieldsSettle)
{
    choose_qwen("/ranges/model.gguf");
    // With part of the file and its record on disk, the dialog has to ask the server without any
    // click, which is what makes the probe observable here.
    write_file(part(), body_.substr(0, 5000));
    write_side("/ranges/model.gguf", kBodySize);
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    ASSERT_TRUE(wait_for([&] { return !server_.requests().empty(); }));
    ASSERT_TRUE(v.wait_status("Partial download detected. You can resume."));
    std::lock_guard lock(probe_mutex_);
    // Without this line the next one would also pass if the check had never been called, because
    // an empty set contains no thread at all.
    ASSERT_FALSE(probe_threads_.empty());
    EXPECT_EQ(probe_threads_.count(std::this_thread::get_id()), 0u);
    // A single request, although the dialog reads its fields several times while it is set up. One
    // probe per settled state is enough, and more would load the server for nothing.
    EXPECT_EQ(server_.requests().size(), 1u);
}

TEST_F(LLMSelectionDownloadTest, ClosingMidDownloadKeepsThePartialFileAndCallsNothingLater)
{
    choose_qwen("/slow/model.gguf");
    {
        // The dialog is destroyed at the end of this block while the slow transfer is still
        // running. Its destructor has to end the transfer and keep the bytes received so far,
        // which can be resumed later.
        LLMSelectionDialog dialog(*settings);
        View v(dialog);
        v.download()->click();
        ASSERT_TRUE(wait_for([&] { return fs::exists(part()) && fs::file_size(part()) > 0; }));
    }
    // Queued callbacks of the gone dialog must be dropped, not run.
    wait_for([] { return false; }, 300ms);
    EXPECT_TRUE(fs::exists(part()));
    EXPECT_FALSE(fs::exists(model()));
}

namespace {

// The entries of the visual model files, by their URL variable.
struct VisualView : View {
    using View::View;
    using View::download;
    using View::remove;
    using View::status;
    // The object names join a fixed prefix with the address variable: "LLAVA_MMPROJ_URL" gives
    // "visualDownload_LLAVA_MMPROJ_URL". A changed prefix in the dialog shows up as a failed
    // lookup here.
    QGroupBox* box(const char* var) const { return get<QGroupBox>(QStringLiteral("visualDownload_%1").arg(var)); }
    QString status(const char* var) const
    {
        return get<QLabel>(QStringLiteral("visualDownloadStatus_%1").arg(var))->text();
    }
    QPushButton* download(const char* var) const
    {
        return get<QPushButton>(QStringLiteral("visualDownloadButton_%1").arg(var));
    }
    QPushButton* remove(const char* var) const
    {
        return get<QPushButton>(QStringLiteral("visualDeleteButton_%1").arg(var));
    }
    // The detail is appended without a separator, so ("LLAVA_MMPROJ_URL", "Metadata") looks for
    // "visualDownloadDetails_LLAVA_MMPROJ_URLMetadata".
    QString label(const char* var, const char* part) const
    {
        return get<QLabel>(QStringLiteral("visualDownloadDetails_%1%2").arg(var, part))->text();
    }
    QStringList shown_entries() const
    {
        QStringList shown;
        for (auto* box : dialog.findChildren<QGroupBox*>()) {
            // The prefix leaves out the dialog's other group boxes, such as the one around the
            // visual models. Entries of models that are not selected still exist as widgets and
            // are told apart by being hidden.
            if (box->objectName().startsWith("visualDownload_") && !box->isHidden()) shown << box->objectName();
        }
        return shown;
    }
    void choose_visual(const std::string& id) const
    {
        auto* combo = get<QComboBox>("visualBackendCombo");
        const int index = combo->findData(QString::fromStdString(id));
        ASSERT_GE(index, 0) << id;
        combo->setCurrentIndex(index);
    }
};

} // namespace

namespace {

// A name lookup that does not answer until it is released, as one does while
// the name server is gone; it gives up by itself after a while (offline), so
// a dialog that waits for it ends too, only late. The while is far longer
// than anything else in a test takes, however loaded the machine.
class HeldResolver {
public:
    // Counts itself in before it waits and out after it, both under the mutex. The wait gives the
    // mutex up, so the test can read the counters while a lookup hangs. The result is false
    // whether it was released or timed out.
    bool lookup()
    {
        std::unique_lock lock(mutex_);
        ++entered_;
        changed_.notify_all();
        changed_.wait_for(lock, std::chrono::seconds(30), [this] { return released_; });
        ++left_;
        changed_.notify_all();
        return false;
    }
    void release()
    {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    int entered() const
    {
        const std::lock_guard lock(mutex_);
        return entered_;
    }
    // How many lookups have returned.
    int left() const
    {
        const std::lock_guard lock(mutex_);
        return left_;
    }
    // Every lookup has returned.
    bool all_left() const
    {
        const std::lock_guard lock(mutex_);
        return left_ == entered_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    int entered_ = 0;
    int left_ = 0;
};

} // namespace

// Runs closing and deleting against both kinds of block while the network check hangs on another
// thread. Neither may wait for that thread, and what the check brings back later has to be dropped
// without touching the dialog, the files or the server.
TEST_F(LLMSelectionDownloadTest, ClosingOrDeletingWhileAProbeWaitsForTheResolverNeverWaitsForIt)
{
    enum class Area { BuiltIn, Visual };
    enum class Act { Close, Delete };
    const struct {
        const char* label;
        Area area;
        Act act;
    } cases[] = {
        {"closing after Download", Area::BuiltIn, Act::Close},
        {"Delete during the probe of a partial file", Area::BuiltIn, Act::Delete},
        {"closing after a visual Download", Area::Visual, Act::Close},
        {"visual Delete during the probe of a partial file", Area::Visual, Act::Delete},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        const fs::path mmproj = models_ / "llava-v1.6-mistral-7b" / "mmproj.gguf";
        // Shared ownership, because the check holds its own copy. A lookup that is still running
        // on another thread keeps the object alive, whatever the test has let go of by then.
        auto resolver = std::make_shared<HeldResolver>();
        // Takes the place of the check that SetUp() installed, so it has to come after it in each
        // round.
        Utils::set_network_availability_probe([resolver] { return resolver->lookup(); });
        choose_qwen("/ranges/model.gguf");
        env().set("LLAVA_MMPROJ_URL", url("/ranges/mmproj.gguf"));
        settings->set_visual_model_id("llava-v1.6-mistral-7b");
        if (c.act == Act::Delete) {
            // A partial file: its header probe starts by itself.
            if (c.area == Area::BuiltIn) {
                write_file(part(), body_.substr(0, 5000));
                write_side("/ranges/model.gguf", kBodySize);
            } else {
                // Placed under the visual model's own folder, so the visual entry finds a partial
                // file and starts its probe as the dialog opens.
                write_file(fs::path(mmproj.string() + ".part"), body_.substr(0, 5000));
            }
        }
        // Held by pointer so that the test can destroy the dialog at a chosen moment, in the
        // middle of the lookup.
        auto dialog = std::make_unique<LLMSelectionDialog>(*settings);
        VisualView v(*dialog);
        if (c.act == Act::Close) {
            (c.area == Area::BuiltIn ? v.download() : v.download("LLAVA_MMPROJ_URL"))->click();
        }
        // From here on a lookup is known to hang. Without this wait the close or delete could come
        // before the check had started, and the test would prove nothing.
        ASSERT_TRUE(wait_for([&] { return resolver->entered() > 0; }));

        MessageBoxAnswerer answers({"Yes"});
        if (c.act == Act::Close) {
            dialog->reject();
            // After this v refers to a dialog that no longer exists, which is why the code below
            // uses it in the Delete cases alone.
            dialog.reset();
        } else {
            QPushButton* remove = c.area == Area::BuiltIn ? v.remove() : v.remove("LLAVA_MMPROJ_URL");
            ASSERT_TRUE(remove->isEnabled());
            remove->click();
        }
        // The dialog answered while the lookup still hangs: had it waited for
        // the probe, it would have come back only once the lookup gave up.
        EXPECT_EQ(resolver->left(), 0);
        wait_for([] { return false; }, 100ms);

        // The lookup answers at last: what the probe brings back is dropped.
        resolver->release();
        ASSERT_TRUE(wait_for([&] { return resolver->all_left(); }));
        wait_for([] { return false; }, 200ms);
        if (c.act == Act::Delete) {
            ASSERT_EQ(answers.seen.size(), 1u) << "only the delete question";
            if (c.area == Area::BuiltIn) {
                EXPECT_EQ(v.status(), "Download required.");
                EXPECT_FALSE(fs::exists(part()));
                EXPECT_FALSE(fs::exists(side()));
            } else {
                EXPECT_EQ(v.status("LLAVA_MMPROJ_URL"), "Download required.");
                EXPECT_FALSE(fs::exists(mmproj.string() + ".part"));
            }
        }
        // The check answered "offline" and its dialog or partial file was gone, so no HEAD and no
        // GET may follow.
        EXPECT_TRUE(server_.requests().empty());
        dialog.reset();
    }
}

// The server answers the header probe with status 500. The block has to show that reason and then
// rest: a block that probed again on each refresh would send requests without end as long as the
// dialog is open.
TEST_F(LLMSelectionDownloadTest, AFailingProbeOfAPartialFileShowsItsReasonOnceAndOffersNoDownload)
{
    const struct {
        const char* label;
        bool builtin;
    } cases[] = {{"built-in model", true}, {"visual model file", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        fs::path partial = part();
        const std::string path = c.builtin ? "/failing/model.gguf" : "/failing/mmproj.gguf";
        if (c.builtin) {
            choose_qwen(path);
        } else {
            env().set("LLAVA_MMPROJ_URL", url(path));
            // With a remote choice the built-in block is out of play, so the request counted below
            // can come only from the visual entry.
            settings->set_llm_choice(LLMChoice::Remote_OpenAI);
            partial = models_ / "llava-v1.6-mistral-7b" / "mmproj.gguf.part";
        }
        // The partial file is what starts the probe. It also has to survive it, because an error
        // on the server's side says nothing about the bytes already received.
        write_file(partial, body_.substr(0, 5000));
        // Only the area under test shows the partial file.
        settings->set_visual_model_id("llava-v1.6-mistral-7b");
        LLMSelectionDialog dialog(*settings);
        VisualView v(dialog);
        const auto status = [&] { return c.builtin ? v.status() : v.status("LLAVA_MMPROJ_URL"); };
        // The server answered: what it answered is the reason, not libcurl's words.
        const QString reason = QString::fromStdString("Download error: the download server 127.0.0.1:" +
                                                      std::to_string(server_.port()) +
                                                      " answered with an error (HTTP 500). Try again later.");
        ASSERT_TRUE(wait_for([&] { return status() == reason; })) << status().toStdString();
        // The area goes on without a downloader and asks the server no more.
        wait_for([] { return false; }, 800ms);
        EXPECT_EQ(status(), reason);
        EXPECT_FALSE((c.builtin ? v.download() : v.download("LLAVA_MMPROJ_URL"))->isEnabled());
        EXPECT_FALSE((c.builtin ? v.remove() : v.remove("LLAVA_MMPROJ_URL"))->isEnabled());
        EXPECT_FALSE(v.ok()->isEnabled());
        const auto requests = server_.requests();
        // Counted by path, and exactly one is expected: the HEAD of the probe, with no repeat
        // during the wait above.
        EXPECT_EQ(std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.path == path; }), 1);
        EXPECT_TRUE(fs::exists(partial));
    }
}

TEST_F(LLMSelectionDownloadTest, AServerThatNeverAnswersTheProbeIsNamedWithWhatToDo)
{
    // Shorter than the five seconds of SetUp() and well within the 15 seconds of the wait below.
    // The handler stays blocked until TearDown() releases it, so the timeout is the only way out
    // for the client.
    LLMDownloader::set_stall_timeout(2s);
    choose_qwen("/stalled-head/model.gguf");
    // A partial file makes the area ask the server as it opens.
    write_file(part(), body_.substr(0, 5000));
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    const QString expected = QString::fromStdString("Download error: the download server 127.0.0.1:" +
                                                    std::to_string(server_.port()) +
                                                    " did not answer in time. Check the network connection and "
                                                    "try again.");
    ASSERT_TRUE(wait_for([&] { return v.status() == expected; }, 15s)) << v.status().toStdString();
    EXPECT_TRUE(fs::exists(part()));
}

TEST_F(LLMSelectionDownloadTest, OnlyTheSelectedVisualModelShowsItsTwoFilesTextModelFirst)
{
    // The endpoint is stored with its vision flag set and the custom model with a projector, so
    // both are offered for images. They serve as choices that need no file of their own from the
    // dialog.
    const std::string endpoint =
        settings->upsert_custom_api_endpoint({"", "Vision", "", "http://127.0.0.1:8080/v1", "", "llava", true});
    const std::string custom =
        settings->upsert_custom_llm({"", "Mine", "", "/models/mine.gguf", "/models/mine-mmproj.gguf"});
    settings->set_visual_model_id("llava-v1.6-mistral-7b");
    settings->set_llm_choice(LLMChoice::Remote_OpenAI);
    LLMSelectionDialog dialog(*settings);
    VisualView v(dialog);
    EXPECT_EQ(v.shown_entries(), (QStringList{"visualDownload_LLAVA_MODEL_URL", "visualDownload_LLAVA_MMPROJ_URL"}));
    auto* group_layout = v.get("visualModelsGroup")->layout();
    // The list above says which entries are shown; the position in the layout says which one the
    // user sees first.
    EXPECT_LT(group_layout->indexOf(v.box("LLAVA_MODEL_URL")), group_layout->indexOf(v.box("LLAVA_MMPROJ_URL")));
    EXPECT_EQ(v.box("LLAVA_MODEL_URL")->title().toStdString(), "LLaVA 1.6 Mistral 7B (text model)");
    const QString metadata = v.label("LLAVA_MMPROJ_URL", "Metadata");
    EXPECT_TRUE(metadata.contains("llava-v1.6-mistral-7b") && metadata.contains("GGUF vision projector") &&
                metadata.contains("llama.cpp (MTMD)"))
        << metadata.toStdString();
    EXPECT_TRUE(v.label("LLAVA_MODEL_URL", "Metadata").contains("GGUF text model"));
    EXPECT_EQ(v.status("LLAVA_MODEL_URL").toStdString(), "Missing download URL environment variable (LLAVA_MODEL_URL).");
    EXPECT_FALSE(v.download("LLAVA_MODEL_URL")->isEnabled());

    // A custom model brings its own files and an endpoint runs elsewhere, so choosing either has
    // to hide the entries of the model selected before.
    for (const std::string& id : {custom_visual_model_id_for_llm(custom), http_visual_model_id(endpoint)}) {
        SCOPED_TRACE(id);
        v.choose_visual(id);
        EXPECT_TRUE(v.shown_entries().isEmpty()) << v.shown_entries().join(",").toStdString();
    }
    v.choose_visual("gemma-3-4b-it");
    EXPECT_EQ(v.shown_entries(), (QStringList{"visualDownload_GEMMA3_4B_MODEL_URL", "visualDownload_GEMMA3_4B_MMPROJ_URL"}));
}

TEST_F(LLMSelectionDownloadTest, ASharedProjectorNameWithoutSideFileCountsOnlyForLlava)
{
    // The name says nothing about the model it belongs to, and no side file tells where it came
    // from. It is accepted for the LLaVA entry and refused for Gemma, which would otherwise be
    // declared ready with a projector of another model.
    write_file(models_ / "mmproj-model-f16.gguf", make_download_body(2048, true));
    env().set("LLAVA_MMPROJ_URL", url("/ranges/mmproj.gguf"));
    env().set("GEMMA3_4B_MMPROJ_URL", url("/ranges/mmproj.gguf"));
    settings->set_visual_model_id("llava-v1.6-mistral-7b");
    LLMSelectionDialog dialog(*settings);
    VisualView v(dialog);
    EXPECT_EQ(v.status("LLAVA_MMPROJ_URL").toStdString(), "Model ready.");
    EXPECT_TRUE(v.label("LLAVA_MMPROJ_URL", "LocalPath").contains("mmproj-model-f16.gguf"));
    v.choose_visual("gemma-3-4b-it");
    EXPECT_EQ(v.status("GEMMA3_4B_MMPROJ_URL").toStdString(), "Download required.");
}

TEST_F(LLMSelectionDownloadTest, AnOlderProjectorWithItsSideFileIsReadyAndDeletedWithItsSideFiles)
{
    // An older file name directly in the storage folder. Here the side file names the same address
    // as the entry, which ties the file to this model.
    const fs::path older = models_ / "mmproj-gemma-3-4b-it-Q4_0.gguf";
    write_file(older, make_download_body(4096, true));
    // A leftover ".part" beside a complete file must not turn the row into a partial download, and
    // Delete has to take it along.
    write_file(fs::path(older.string() + ".part"), "left over");
    write_file(fs::path(older.string() + ".tsry.meta"), "url=" + url("/ranges/mmproj.gguf") + "\ncontent_length=4096\n");
    env().set("GEMMA3_4B_MMPROJ_URL", url("/ranges/mmproj.gguf"));
    settings->set_visual_model_id("gemma-3-4b-it");
    LLMSelectionDialog dialog(*settings);
    VisualView v(dialog);
    EXPECT_EQ(v.status("GEMMA3_4B_MMPROJ_URL").toStdString(), "Model ready.");
    EXPECT_TRUE(v.label("GEMMA3_4B_MMPROJ_URL", "LocalPath").contains("mmproj-gemma-3-4b-it-Q4_0.gguf"));
    // 4096 bytes divided by 1024, shown with two decimals.
    EXPECT_TRUE(v.get<QLabel>("visualDownloadFileSize_GEMMA3_4B_MMPROJ_URL")->text().contains("4.00 KiB"));
    MessageBoxAnswerer answers({"Yes"});
    v.remove("GEMMA3_4B_MMPROJ_URL")->click();
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].text.toStdString(), "Delete the downloaded model Gemma 3 4B mmproj (vision encoder)?");
    EXPECT_FALSE(fs::exists(older));
    EXPECT_FALSE(fs::exists(older.string() + ".part"));
    EXPECT_FALSE(fs::exists(older.string() + ".tsry.meta"));
    EXPECT_EQ(v.box("GEMMA3_4B_MMPROJ_URL")->property("lastDeleteResult").toString().toStdString(),
              "Deleted downloaded model.");
    EXPECT_EQ(v.status("GEMMA3_4B_MMPROJ_URL").toStdString(), "Download required.");
}

TEST_F(LLMSelectionDownloadTest, AVisualDeleteStopsAtItsFirstFailingFile)
{
    const fs::path storage = models_ / "llava-v1.6-mistral-7b" / "mmproj.gguf";
    write_file(storage, make_download_body(4096, true));
    // The ".part" name is a folder with content, so its removal fails. The order of removal
    // becomes visible through what is left: the model is gone, the folder stays and the side file
    // was never reached. The built-in block differs here, as it goes on to its remaining files
    // after a failure.
    write_file(fs::path(storage.string() + ".part") / "inside", "x");
    write_file(fs::path(storage.string() + ".tsry.meta"), "url=" + url("/ranges/mmproj.gguf") + "\n");
    env().set("LLAVA_MMPROJ_URL", url("/ranges/mmproj.gguf"));
    settings->set_visual_model_id("llava-v1.6-mistral-7b");
    LLMSelectionDialog dialog(*settings);
    VisualView v(dialog);
    ASSERT_TRUE(v.remove("LLAVA_MMPROJ_URL")->isEnabled());
    MessageBoxAnswerer answers({"Yes"});
    v.remove("LLAVA_MMPROJ_URL")->click();
    EXPECT_EQ(v.box("LLAVA_MMPROJ_URL")->property("lastDeleteResult").toString().toStdString(),
              "Failed to delete downloaded model.");
    EXPECT_FALSE(fs::exists(storage));
    EXPECT_TRUE(fs::exists(storage.string() + ".part"));
    // Not tried after the failure.
    EXPECT_TRUE(fs::exists(storage.string() + ".tsry.meta"));
}

TEST_F(LLMSelectionDownloadTest, AVisualDownloadLeavesTheChoiceAloneAndKeepsItsUrlWhileRunning)
{
    // The transfer's thread ends well after its last callback: the refresh
    // after the completion, which takes up the new address, meets it still
    // running.
    LLMDownloader::set_end_of_transfer_delay(300ms);
    choose_qwen("/ranges/model.gguf");
    env().set("LLAVA_MMPROJ_URL", url("/slow/mmproj.gguf"));
    settings->set_visual_model_id("llava-v1.6-mistral-7b");
    LLMSelectionDialog dialog(*settings);
    VisualView v(dialog);
    EXPECT_TRUE(v.label("LLAVA_MMPROJ_URL", "RemoteUrl").contains("/slow/mmproj.gguf"));
    // Idle: a new address re-points the downloader at the next refresh.
    env().set("LLAVA_MMPROJ_URL", url("/ranges/mmproj.gguf"));
    // A changed variable is not noticed by itself. Selecting another model and coming back makes
    // the entry read it again, and the same pair of calls is used for each change of address in
    // this test.
    v.choose_visual("gemma-3-4b-it");
    v.choose_visual("llava-v1.6-mistral-7b");
    EXPECT_TRUE(v.label("LLAVA_MMPROJ_URL", "RemoteUrl").contains("/ranges/mmproj.gguf"));
    // Back to the held route before the download starts, so the transfer below can be caught while
    // it is running.
    env().set("LLAVA_MMPROJ_URL", url("/slow/mmproj.gguf"));
    v.choose_visual("gemma-3-4b-it");
    v.choose_visual("llava-v1.6-mistral-7b");

    const fs::path part = models_ / "llava-v1.6-mistral-7b" / "mmproj.gguf.part";
    v.download("LLAVA_MMPROJ_URL")->click();
    // The first 64 KiB are on disk and the server now waits, so the transfer stays open until the
    // test releases it.
    ASSERT_TRUE(wait_for([&] { return fs::exists(part) && fs::file_size(part) > 0; }));
    // A built-in download locks the list and the tabs. The download of a visual file must not,
    // since the text model can be chosen independently of it.
    EXPECT_TRUE(v.get<QWidget>("localModelCombo")->isEnabled());
    EXPECT_TRUE(v.get<QTabWidget>("llmSourceTabs")->isTabEnabled(1));
    EXPECT_EQ(v.status().toStdString(), "Download required.");
    // Running: the address stays until the transfer ends.
    env().set("LLAVA_MMPROJ_URL", url("/ranges/mmproj.gguf"));
    v.choose_visual("gemma-3-4b-it");
    v.choose_visual("llava-v1.6-mistral-7b");
    // The label still shows the address the running transfer uses. Switching it now would describe
    // the file by a source that it does not come from.
    EXPECT_TRUE(v.label("LLAVA_MMPROJ_URL", "RemoteUrl").contains("/slow/mmproj.gguf"));
    release_held_transfer();
    ASSERT_TRUE(wait_for([&] { return v.status("LLAVA_MMPROJ_URL") == "Model ready."; }, 30s));
    EXPECT_TRUE(read_file(models_ / "llava-v1.6-mistral-7b" / "mmproj.gguf") == body_);
}

// Both entries stand for the same file. The visual entry gets no click of its own here, so it has
// to learn from the built-in block's transfer that the model is now ready.
TEST_F(LLMSelectionDownloadTest, TheBuiltInDownloadIsSeenByTheSharedVisualEntry)
{
    choose_qwen("/ranges/model.gguf");
    LLMSelectionDialog dialog(*settings);
    VisualView v(dialog);
    EXPECT_EQ(v.status("QWEN35_4B_MODEL_URL").toStdString(), "Download required.");
    v.download()->click();
    ASSERT_TRUE(v.wait_status("Model ready."));
    EXPECT_EQ(v.status("QWEN35_4B_MODEL_URL").toStdString(), "Model ready.");
    EXPECT_TRUE(v.label("QWEN35_4B_MODEL_URL", "LocalPath").contains("qwen3.5-4b/model.gguf"));
}

TEST_F(LLMSelectionDownloadTest, ClosingDuringTheFullRetryOfARefusedResumeEndsAtOnce)
{
    choose_qwen("/refused/model.gguf");
    // The 5000 bytes make the first GET a resume. The route answers it with the whole body instead
    // of the missing part, so the downloader drops that answer and asks again without a range.
    write_file(part(), body_.substr(0, 5000));
    write_side("/refused/model.gguf", kBodySize);
    auto dialog = std::make_unique<LLMSelectionDialog>(*settings);
    View v(*dialog);
    ASSERT_TRUE(v.wait_status("Partial download detected. You can resume."));
    v.download()->click();
    // The retry is the GET without a range after the refused one.
    ASSERT_TRUE(wait_for([&] {
        const auto ranges = ranges_of_gets();
        return ranges.size() >= 2 && ranges.back().empty();
    }));
    const auto before = std::chrono::steady_clock::now();
    dialog.reset();
    // A generous watchdog: the whole slow body would take several seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
    wait_for([] { return false; }, 200ms);
    EXPECT_FALSE(fs::exists(model()));
}

TEST_F(LLMSelectionDownloadTest, DeletingAVisualFileThatIsAlsoTheChosenTextModelSaysSo)
{
    choose_qwen("/ranges/model.gguf");
    write_file(model(), body_);
    write_side("/ranges/model.gguf", kBodySize);
    settings->set_visual_model_id("qwen3.5-4b");
    LLMSelectionDialog dialog(*settings);
    VisualView v(dialog);
    ASSERT_EQ(v.status("QWEN35_4B_MODEL_URL").toStdString(), "Model ready.");
    // The answer is No, because the test is about the wording of the question. The file has to be
    // there afterwards.
    MessageBoxAnswerer answers({"No"});
    v.remove("QWEN35_4B_MODEL_URL")->click();
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].text.toStdString(),
              "Delete the downloaded model Qwen3.5 4B (text model)?\n\nThis file is also the chosen text model; it "
              "will no longer be available.");
    EXPECT_TRUE(answers.seen[0].fits_title);
    EXPECT_TRUE(fs::exists(model()));
}

namespace {

// The built-in text model and the shown visual model's text model are one
// file on disk; each test starts with both blocks over it.
class SharedFileDownloadTest : public LLMSelectionDownloadTest {
protected:
    void choose_shared(const std::string& path)
    {
        choose_qwen(path);
        settings->set_visual_model_id("qwen3.5-4b");
    }
    // The address variable by which the visual block's widgets are found. The built-in block is
    // reached through the overloads without an argument.
    static constexpr const char* kVisual = "QWEN35_4B_MODEL_URL";
};

} // namespace

// Two transfers into one ".part" file would mix their bytes. The second request therefore has to
// join the running transfer, which shows in three ways: its block displays the progress, the
// finished file is identical to the body, and the server has seen one GET.
TEST_F(SharedFileDownloadTest, BothBlocksAskingForOneFileRunOneTransfer)
{
    choose_shared("/slow/model.gguf");
    LLMSelectionDialog dialog(*settings);
    VisualView v(dialog);
    ASSERT_TRUE(v.download()->isEnabled());
    ASSERT_TRUE(v.download(kVisual)->isEnabled());
    // Both before either check has answered, as a quick user does.
    v.download()->click();
    v.download(kVisual)->click();
    ASSERT_TRUE(wait_for([&] { return fs::exists(part()) && fs::file_size(part()) > 0; }));
    // The second block shows the first one's transfer and may stop it.
    ASSERT_TRUE(wait_for([&] { return v.status(kVisual).startsWith("Downloaded "); }))
        << v.status(kVisual).toStdString();
    EXPECT_FALSE(v.download(kVisual)->isEnabled());
    // Delete stays available in the block that did not start the transfer, because it is also the
    // way to stop it.
    EXPECT_TRUE(v.remove(kVisual)->isEnabled());
    EXPECT_FALSE(v.get<QProgressBar>(QStringLiteral("visualDownloadProgress_%1").arg(kVisual))->isHidden());
    EXPECT_TRUE(v.get<QLabel>(QStringLiteral("visualDownloadFileSize_%1").arg(kVisual))->text().contains("300.00 KiB"))
        << v.get<QLabel>(QStringLiteral("visualDownloadFileSize_%1").arg(kVisual))->text().toStdString();
    ASSERT_TRUE(wait_for([&] { return v.status() == "Model ready." && v.status(kVisual) == "Model ready."; }, 30s))
        << v.status().toStdString() << " / " << v.status(kVisual).toStdString();
    EXPECT_TRUE(read_file(model()) == body_);
    EXPECT_EQ(ranges_of_gets().size(), 1u);
}

TEST_F(SharedFileDownloadTest, EachBlockShowsTheFileOnDiskAfterTheOtherChangedIt)
{
    choose_shared("/ranges/model.gguf");
    // Half of the body is 153600 of 307200 bytes. The side file supplies the full length, and both
    // bars have to come to 50.
    write_file(part(), body_.substr(0, kBodySize / 2));
    write_side("/ranges/model.gguf", kBodySize);
    LLMSelectionDialog dialog(*settings);
    VisualView v(dialog);
    ASSERT_TRUE(v.wait_status("Partial download detected. You can resume."));
    ASSERT_EQ(v.status(kVisual), "Partial download detected. You can resume.");
    // The bar stands for the half on disk, in both blocks.
    EXPECT_EQ(v.get<QProgressBar>("localDownloadProgress")->value(), 50);
    EXPECT_EQ(v.get<QProgressBar>(QStringLiteral("visualDownloadProgress_%1").arg(kVisual))->value(), 50);

    MessageBoxAnswerer answers({"Yes"});
    v.remove(kVisual)->click();
    EXPECT_FALSE(fs::exists(part()));
    EXPECT_EQ(v.status(kVisual), "Download required.");
    // The delete was made in the visual block, so this line shows that the built-in block was told
    // about it and did not keep its offer to resume.
    EXPECT_EQ(v.status(), "Download required.");
    EXPECT_EQ(v.download()->text(), "Download");
    EXPECT_TRUE(v.get<QProgressBar>("localDownloadProgress")->isHidden());
}

TEST_F(SharedFileDownloadTest, DeleteInOneBlockStopsTheOthersTransfer)
{
    choose_shared("/slow/model.gguf");
    LLMSelectionDialog dialog(*settings);
    VisualView v(dialog);
    v.download()->click();
    ASSERT_TRUE(wait_for([&] { return fs::exists(part()) && fs::file_size(part()) > 0; }));
    ASSERT_TRUE(wait_for([&] { return v.remove(kVisual)->isEnabled(); }));
    MessageBoxAnswerer answers({"Yes"});
    v.remove(kVisual)->click();
    EXPECT_FALSE(fs::exists(part()));
    // Both texts are accepted: the block may still say that its transfer was cancelled or already
    // describe the empty folder, depending on which update comes last.
    ASSERT_TRUE(wait_for([&] { return v.status() == "Download cancelled." || v.status() == "Download required."; }));
    wait_for([] { return false; }, 300ms);
    EXPECT_FALSE(fs::exists(part()));
    EXPECT_FALSE(fs::exists(model()));
    EXPECT_TRUE(v.download()->isEnabled());
    EXPECT_EQ(v.status(kVisual), "Download required.");
}

TEST_F(LLMSelectionDownloadTest, ADownloadFromALoopbackServerNeedsNoOutsideNameService)
{
    // No probe: the real rule, on a machine that may resolve no outside
    // name at all (a local mirror, a closed network).
    Utils::set_network_availability_probe({});
    choose_qwen("/ranges/model.gguf");
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    MessageBoxAnswerer answers;
    v.download()->click();
    // Ends on either outcome, so a box that should not appear fails the test at once instead of
    // after the full waiting time.
    ASSERT_TRUE(wait_for([&] { return v.status() == "Model ready." || !answers.seen.empty(); }));
    // gtest evaluates the message only when the check fails, so seen[0] is read only if there is a
    // box to quote.
    EXPECT_TRUE(answers.seen.empty()) << answers.seen[0].text.toStdString();
    EXPECT_TRUE(read_file(model()) == body_);
}

TEST_F(LLMSelectionDownloadTest, AServerThatStopsSendingIsShownWaitingAndEnds)
{
    // Long enough for the waiting notice to appear before the transfer is given up, and far below
    // the 30 seconds after which the server's handler would go on by itself.
    LLMDownloader::set_stall_timeout(9s);
    // The held mode of the visual projector sends its first bytes and then
    // nothing, like a server that announced more than it sends.
    env().set("LLAVA_MMPROJ_URL", url("/slow/mmproj.gguf"));
    settings->set_visual_model_id("llava-v1.6-mistral-7b");
    LLMSelectionDialog dialog(*settings);
    VisualView v(dialog);
    v.download("LLAVA_MMPROJ_URL")->click();
    ASSERT_TRUE(wait_for([&] { return v.status("LLAVA_MMPROJ_URL").contains("Waiting for the server"); }, 15s))
        << v.status("LLAVA_MMPROJ_URL").toStdString();
    // The waiting notice is added to the progress text and does not replace it, so the user still
    // sees how much has arrived.
    EXPECT_TRUE(v.status("LLAVA_MMPROJ_URL").startsWith("Downloaded ")) << v.status("LLAVA_MMPROJ_URL").toStdString();
    ASSERT_TRUE(wait_for([&] { return v.status("LLAVA_MMPROJ_URL").startsWith("Download error: "); }, 15s))
        << v.status("LLAVA_MMPROJ_URL").toStdString();
    // Said in the program's words, naming the server (the transfer's own
    // text is for the log).
    EXPECT_EQ(v.status("LLAVA_MMPROJ_URL").toStdString(),
              "Download error: the download server 127.0.0.1:" + std::to_string(server_.port()) +
                  " did not answer in time. Check the network connection and try again.");
    // The bytes so far stay for a resume.
    EXPECT_GT(fs::file_size(models_ / "llava-v1.6-mistral-7b" / "mmproj.gguf.part"), 0u);
}

namespace {

// Every folder below `root`, as paths relative to it.
std::set<std::string> folders_below(const fs::path& root)
{
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_directory()) found.insert(entry.path().lexically_relative(root).string());
    }
    return found;
}

} // namespace

TEST_F(LLMSelectionDownloadTest, TypingTheStorageFolderCreatesNothingAndADownloadOnlyItsModelFolder)
{
    choose_qwen("/ranges/model.gguf");
    env().set("LLAVA_MMPROJ_URL", url("/ranges/mmproj.gguf"));
    settings->set_visual_model_id("llava-v1.6-mistral-7b");
    const fs::path root = env().make_dir("typed");
    LLMSelectionDialog dialog(*settings);
    dialog.show();
    VisualView v(dialog);
    auto* edit = v.get<QLineEdit>("modelStorageDirEdit");
    // The field starts with the existing root and a slash, and the rest is typed key by key. Each
    // key changes the storage folder, passing through "s", "sr", "srv" and so on.
    edit->setText(QString::fromStdString(Utils::path_to_utf8(root)) + "/");
    // Key by key, as a user types: every prefix is a folder name for a moment.
    QTest::keyClicks(edit, "srv/models");
    QCoreApplication::processEvents();
    EXPECT_EQ(v.status(), "Download required.");
    EXPECT_EQ(v.status("LLAVA_MMPROJ_URL"), "Download required.");
    // The message reads the first folder found. It is evaluated on failure only, when the set is
    // known to hold at least one.
    EXPECT_TRUE(folders_below(root).empty()) << *folders_below(root).begin();
    // Appending to a folder that exists creates nothing either.
    fs::create_directories(root / "srv" / "models");
    // Five typed characters and five Backspaces lead back to "srv/models". On the way the folder
    // is "srv/models/m", "srv/models/mo" and so on, and none of these may be created.
    QTest::keyClicks(edit, "/more");
    QTest::keyClick(edit, Qt::Key_Backspace, Qt::NoModifier);
    QTest::keyClick(edit, Qt::Key_Backspace, Qt::NoModifier);
    QTest::keyClick(edit, Qt::Key_Backspace, Qt::NoModifier);
    QTest::keyClick(edit, Qt::Key_Backspace, Qt::NoModifier);
    QTest::keyClick(edit, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(folders_below(root), (std::set<std::string>{"srv", "srv/models"}));

    v.download()->click();
    ASSERT_TRUE(v.wait_status("Model ready."));
    EXPECT_TRUE(read_file(root / "srv" / "models" / "qwen3.5-4b" / "model.gguf") == body_);
    // The download adds the folder of the one model it fetched. The LLaVA entry is shown as well
    // and has an address, but it was not downloaded, so it gets no folder.
    EXPECT_EQ(folders_below(root), (std::set<std::string>{"srv", "srv/models", "srv/models/qwen3.5-4b"}));
    EXPECT_FALSE(fs::exists(models_ / "qwen3.5-4b"));
}

TEST_F(LLMSelectionDownloadTest, AServerWithAWrongSizeIsNamedAndTheNextDownloadStartsAfresh)
{
    choose_qwen("/wrong-size/model.gguf");
    // An earlier attempt left all the server sends: a resume asks past its end.
    write_file(part(), body_);
    write_side("/wrong-size/model.gguf", body_.size() + 12345);
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    // The sizes are formatted with the same locale functions as in the dialog's text, so the test
    // does not depend on the number format of the machine.
    const QString wrong_size =
        QString::fromStdString("Download error: the download server 127.0.0.1:" + std::to_string(server_.port()) +
                               " announced ") +
        QLocale().formattedDataSize(static_cast<qint64>(body_.size() + 12345)) + " for this file but sent " +
        QLocale().formattedDataSize(static_cast<qint64>(body_.size())) +
        ", so its size is wrong. Try again later or use another download source.";
    // The first Download resumes, is refused and starts once from byte 0;
    // the next one starts from byte 0 at once.
    for (const std::size_t gets : {2u, 3u}) {
        ASSERT_TRUE(wait_for([&] { return v.download()->isEnabled(); }));
        v.download()->click();
        ASSERT_TRUE(wait_for([&] { return ranges_of_gets().size() == gets; }));
        ASSERT_TRUE(wait_for([&] { return v.status() == wrong_size && v.download()->isEnabled(); }))
            << v.status().toStdString();
        // The partial file has to go once the size is known to be wrong. If it stayed, the next
        // click would resume at the same position and be refused again.
        EXPECT_FALSE(fs::exists(part()));
    }
    // The whole history in order. Exactly one request carries a Range, which shows that the second
    // click did not try the resume again.
    EXPECT_EQ(ranges_of_gets(), (std::vector<std::string>{"bytes=" + std::to_string(body_.size()) + "-", "", ""}));
}
