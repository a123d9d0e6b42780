// The runtime setup dialog offscreen: the pack list of this build, downloads
// of the build's CPU pack from a loopback server, ZIP imports through the
// chooser seam, the close rules while work runs, and the opening states.
#include "BackendDialogFixtures.hpp"
#include "CapturedLog.hpp"
#include "ScriptedHttpServer.hpp"

#include "llm/BackendArchiveInstaller.hpp"
#include "llm/BackendMaintenance.hpp"

#include <QApplication>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QTest>

#include <zip.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace tessary::test;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The tests compare these texts whole, so new wording in the dialog has to be repeated here.
// kReady also marks success: waits end on it, and the table cases derive the expected button and
// result states from it.
const QString kReady = QStringLiteral("Backend changes are ready. Restart Tessary to apply them.");
const QString kHttpsOnly = QStringLiteral("Use an HTTPS download source, or install a matching ZIP pack.");
const QString kLockHeld = QStringLiteral("Another backend management operation is in progress.");

// Every ZIP chooser answer of one test, put back to the file dialog afterwards.
class ChosenZip {
public:
    // The chooser is set through a static call and captures this, so the object has to outlive the
    // dialog that may ask for a file. The tests therefore declare it before the dialog, which
    // destroys the dialog first.
    explicit ChosenZip(const fs::path& archive)
    {
        const QString path = QString::fromStdString(Utils::path_to_utf8(archive));
        BackendSetupDialog::set_zip_chooser([this, path](QWidget*, const QString& title, const QString& filter) {
            ++calls;
            last_title = title;
            last_filter = filter;
            return path;
        });
    }
    // This also runs when a failed ASSERT leaves the test early, so no chooser with a dangling
    // this stays set for the next test.
    ~ChosenZip() { BackendSetupDialog::set_zip_chooser({}); }

    // Counts the times the dialog asked, which lets a test prove that one click on the import
    // button opens the chooser once.
    int calls = 0;
    QString last_title;
    QString last_filter;
};

// A copy of the build's cpu.zip with one more file in it.
void write_pack_with_extra_entry(const fs::path& target)
{
    // libzip changes an archive in place, so the work is done on a copy and the build's own pack
    // stays as it is for the other tests.
    fs::copy_file(BuildPack::archive(), target, fs::copy_options::overwrite_existing);
    int error = 0;
    // With flags 0 libzip opens an existing archive and doesn't create one, so a failed copy shows
    // up here as a null archive.
    zip_t* archive = zip_open(target.c_str(), 0, &error);
    ASSERT_NE(archive, nullptr);
    // The buffer source does not copy its bytes, and they are read only in zip_close, so the array
    // has to live until then. The last argument 0 below tells libzip not to free it, and sizeof
    // minus 1 drops the terminating null.
    static const char kExtra[] = "not part of the pack";
    zip_source_t* source = zip_source_buffer(archive, kExtra, sizeof(kExtra) - 1, 0);
    ASSERT_NE(source, nullptr);
    // zip_file_add returns the index of the new entry, or -1 on failure. On success the archive
    // takes over the source, so it is not freed here.
    ASSERT_GE(zip_file_add(archive, "wocuda/extra.txt", source, ZIP_FL_ENC_UTF_8), 0);
    // The entry reaches the file only with this call. An ASSERT in this helper leaves the helper
    // alone, so the calling test goes on after a failure, which is still recorded.
    ASSERT_EQ(zip_close(archive), 0);
}

// Counts the entries directly below the staging folder. A folder that was never created counts as
// 0, the same as one that was emptied, so callers can expect 0 without knowing how far the work
// came.
std::size_t staging_folders(const fs::path& root)
{
    const fs::path staging = root / ".backend-maintenance" / "staging";
    std::error_code ec;
    if (!fs::is_directory(staging, ec)) return 0;
    // A default-constructed directory_iterator is the end marker, so the distance is the number of
    // entries.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(staging), fs::directory_iterator()));
}

std::string read_file(const fs::path& path) { return read_text(path); }

// Serves the build's cpu.zip under /packs/linux-x64/<build id>/cpu.zip.
class PackServer {
public:
    // The archive is read into memory and the route registered before the server starts, so the
    // first request already finds both. The handler captures this, so the object has to stay where
    // it was built.
    explicit PackServer(const std::string& build_id)
    {
        body_ = read_file(BuildPack::archive());
        // The dialog gets a base address ending in /packs and adds the rest itself: platform
        // folder, build id and file name. A request with any other layout misses this route and
        // the download fails.
        path_ = "/packs/linux-x64/" + build_id + "/cpu.zip";
        server_.server().Get(path_, [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(body_, "application/zip");
        });
        server_.start();
    }
    std::string base_url() const { return server_.base_url() + "/packs"; }
    int port() const { return server_.port(); }
    // Counts what the server has recorded since it started. A test that wants the requests of one
    // step takes the number before and after it and subtracts.
    std::size_t requests() const { return server_.requests().size(); }

private:
    ScriptedHttpServer server_;
    std::string body_;
    std::string path_;
};

// Sends the first bytes of the pack, then holds the rest back until released.
class HoldingServer {
public:
    explicit HoldingServer(const std::string& build_id)
    {
        body_ = read_file(BuildPack::archive());
        server_.server().Get("/packs/linux-x64/" + build_id + "/cpu.zip",
                             [this](const httplib::Request&, httplib::Response& res) {
                                 // With a known length httplib calls the provider again and again
                                 // with a growing offset until all bytes are sent or it returns
                                 // false. The client thus sees the full size announced but gets
                                 // only the first part.
                                 res.set_content_provider(
                                     body_.size(), "application/zip",
                                     [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         // The first call sends 4096 bytes, so the second comes
                                         // with offset 4096 and goes into the holding loop below.
                                         if (offset == 0) {
                                             sink.write(body_.data(), 4096);
                                             return true;
                                         }
                                         // Holds for at most 1000 steps of 10 ms, about 10
                                         // seconds, so a client that never goes away cannot block
                                         // the server thread for good.
                                         for (int i = 0; i < 1000 && !released_.load(); ++i) {
                                             std::this_thread::sleep_for(10ms);
                                         }
                                         // Returning false ends the transfer short of the
                                         // announced length. This server therefore never delivers
                                         // a complete pack, whether it was released or ran out of
                                         // time.
                                         return false;
                                     });
                             });
        server_.start();
    }
    // The destructor body runs before the members are destroyed, so a provider still waiting sees
    // the flag at its next 10 ms check and returns before the server goes down.
    ~HoldingServer() { released_ = true; }
    std::string base_url() const { return server_.base_url() + "/packs"; }

private:
    ScriptedHttpServer server_;
    std::string body_;
    // Atomic because the test thread sets it while a server thread reads it.
    std::atomic<bool> released_{false};
};

// Adds one wait to the shared fixture, which supplies the options, the folders and the widget
// lookups used below.
class BackendSetupDialogTest : public BackendDialogTest {
protected:
    // Waits until the dialog has left its busy state.
    static bool wait_until_idle(const BackendSetupDialog& dialog)
    {
        // The close button's text is the sign of work: it reads "Cancel" while something runs and
        // "Close" or "Restart later" otherwise. Call this only after the click that starts the
        // work, since an idle dialog satisfies it at once. It returns false after 60 seconds, so
        // callers wrap it in ASSERT_TRUE.
        return wait_for([&] { return button_text(dialog, "backendRestartLaterButton") != QStringLiteral("Cancel"); },
                        60s);
    }
};

} // namespace

TEST_F(BackendSetupDialogTest, ListsTheCpuPackOfThisBuild)
{
    BackendSetupDialog dialog(options());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Local model backends"));
    auto* combo = child<QComboBox>(dialog, "backendPackCombo");
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("CPU only (Recommended)"));
    EXPECT_EQ(combo->itemData(0).toString(), QStringLiteral("cpu"));
    EXPECT_TRUE(shows_label(dialog, QStringLiteral("Runs on the CPU. Smallest download.")));

    // The expected size comes from a second catalog over the same application folder, so the check
    // holds for whatever size the current build's pack has.
    const BackendPackCatalog catalog(app_, "");
    ASSERT_FALSE(catalog.packs().empty());
    EXPECT_TRUE(shows_label(dialog, QStringLiteral("Installed size ") + QString::fromStdString(Utils::format_size(
                                                                            catalog.packs().front().installed_size))));
    EXPECT_EQ(label_text(dialog, "backendSetupStatus"), QStringLiteral("Download required."));
    // The dialog is not shown in this test, and children of an unshown window are never visible.
    // isHidden still tells a widget that was hidden on purpose from one that would appear.
    EXPECT_TRUE(child<QPushButton>(dialog, "backendRestartButton")->isHidden());
    EXPECT_FALSE(child<QPushButton>(dialog, "backendDownloadButton")->isHidden());
    EXPECT_FALSE(child<QPushButton>(dialog, "backendImportButton")->isHidden());
    EXPECT_TRUE(child<QProgressBar>(dialog, "backendDownloadProgress")->isHidden());
    EXPECT_EQ(button_text(dialog, "backendRestartLaterButton"), QStringLiteral("Close"));
    EXPECT_FALSE(dialog.backend_ready());
}

TEST_F(BackendSetupDialogTest, DownloadsStagesAndQueuesThePackForTheNextStart)
{
    PackServer server(build_id());
    auto opts = options();
    opts.download_base_url = QString::fromStdString(server.base_url());
    BackendSetupDialog dialog(std::move(opts));
    // Shown because the checks below use isVisible, which is false for every child of an unshown
    // window.
    dialog.show();

    child<QPushButton>(dialog, "backendDownloadButton")->click();
    // The click itself has to switch the dialog to busy, so status, progress bar and Cancel are
    // checked right after it, before any waiting.
    EXPECT_EQ(label_text(dialog, "backendSetupStatus"), QStringLiteral("Downloading…"));
    EXPECT_TRUE(child<QProgressBar>(dialog, "backendDownloadProgress")->isVisible());
    EXPECT_EQ(button_text(dialog, "backendRestartLaterButton"), QStringLiteral("Cancel"));

    // Waiting for the final text rather than for idle makes a failed download run into the
    // timeout, and the message then prints the status the dialog stopped at.
    ASSERT_TRUE(wait_for([&] { return label_text(dialog, "backendSetupStatus") == kReady; }, 60s))
        << label_text(dialog, "backendSetupStatus").toStdString();
    auto* restart = child<QPushButton>(dialog, "backendRestartButton");
    EXPECT_TRUE(restart->isVisible());
    EXPECT_TRUE(restart->isEnabled());
    EXPECT_TRUE(restart->isDefault());
    EXPECT_TRUE(child<QPushButton>(dialog, "backendDownloadButton")->isHidden());
    EXPECT_TRUE(child<QPushButton>(dialog, "backendImportButton")->isHidden());
    EXPECT_EQ(button_text(dialog, "backendRestartLaterButton"), QStringLiteral("Restart later"));
    EXPECT_TRUE(dialog.backend_ready());

    // The finished archive stays in the download folder under the build id after the pack was
    // staged. A later install can start from it.
    const fs::path archive = downloads_ / build_id() / "cpu.zip";
    EXPECT_EQ(read_file(archive), read_file(BuildPack::archive()));
    // A newly built BackendMaintenance sees the install too, so the queue is kept outside the
    // dialog and survives it.
    EXPECT_EQ(BackendMaintenance(app_, {}).pending("cpu"), BackendMaintenance::PendingChange::Install);

    {
        RuntimeLog log;
        // Plays the part of the next program start within this process. The queued pack is moved
        // into the runtime folder, which the manifest check after it confirms.
        BackendMaintenance::apply_queued_changes_at_startup(app_);
        EXPECT_TRUE(log.contains("Applied queued local backend changes before runtime initialization.")) << log.text();
    }
    EXPECT_TRUE(BackendPackCatalog::matches_runtime(root() / "lib/ggml/wocuda", manifest()));

    // Both ways of leaving a ready dialog end in Accepted. restart_requested tells them apart:
    // true after this button, false after "Restart later".
    restart->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.backend_ready());
    EXPECT_TRUE(dialog.restart_requested());
}

TEST_F(BackendSetupDialogTest, PlainHttpIsAllowedOnlyToThisMachine)
{
    PackServer server(build_id());
    // Starting and stopping a server yields a port number that nobody listens on any more, so the
    // https case below fails at connecting and never reaches a real server.
    ScriptedHttpServer closed;
    closed.start();
    const int closed_port = closed.port();
    closed.stop();
    const std::string port = std::to_string(server.port());

    // starts says whether the click may begin a download at all. It says nothing about how the
    // download ends.
    struct Case {
        std::string base;
        bool starts;
    };
    const std::vector<Case> cases{
        {"http://127.0.0.1:" + port + "/packs", true},
        {"http://localhost:" + port + "/packs", true},
        {"http://[::1]:" + port + "/packs", true},
        {"http://127.0.0.2/packs", false},
        {"http://example.invalid/packs", false},
        {"ftp://127.0.0.1/packs", false},
        {"https://127.0.0.1:" + std::to_string(closed_port) + "/packs", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        auto opts = options();
        opts.download_base_url = QString::fromStdString(c.base);
        BackendSetupDialog dialog(std::move(opts));
        child<QPushButton>(dialog, "backendDownloadButton")->click();
        // A refused address is reported within the click, so there is nothing to wait for. The
        // dialog stays idle and the ZIP import remains usable.
        if (!c.starts) {
            EXPECT_EQ(label_text(dialog, "backendSetupStatus"), kHttpsOnly);
            EXPECT_TRUE(child<QPushButton>(dialog, "backendImportButton")->isEnabled());
            EXPECT_EQ(button_text(dialog, "backendRestartLaterButton"), QStringLiteral("Close"));
            continue;
        }
        EXPECT_EQ(label_text(dialog, "backendSetupStatus"), QStringLiteral("Downloading…"));
        ASSERT_TRUE(wait_until_idle(dialog));
        // Only this case has a known outcome to check, the closed port. The http cases end here
        // once the dialog is idle.
        if (c.base.starts_with("https://")) {
            // Which server, why, and what to do instead.
            const QString status = label_text(dialog, "backendSetupStatus");
            EXPECT_TRUE(status.startsWith(QStringLiteral("The pack server 127.0.0.1 could not be reached (")))
                << status.toStdString();
            EXPECT_TRUE(status.endsWith(QStringLiteral(
                "Check the network connection and try again, or use \"Install from ZIP...\" with a downloaded pack.")))
                << status.toStdString();
            // The reason in brackets has to be written for users, without the name of the transfer
            // library.
            EXPECT_FALSE(status.contains(QStringLiteral("CURL"))) << status.toStdString();
            EXPECT_TRUE(child<QPushButton>(dialog, "backendImportButton")->isEnabled());
        }
        // The next case starts from nothing queued and nothing downloaded.
        BackendMaintenance(app_, {}).cancel_pending();
        // A kept archive would be installed without asking the server, so the next case would no
        // longer test its address.
        fs::remove_all(downloads_);
    }
}

TEST_F(BackendSetupDialogTest, ImportsOnlyTheMatchingPack)
{
    const fs::path extra = env().root() / "extra.zip";
    write_pack_with_extra_entry(extra);
    const fs::path not_zip = env().root() / "not-a-zip.zip";
    write_text(not_zip, "plain text, not an archive");

    // staging_left is the number of staging folders expected afterwards. A refused archive leaves
    // none behind, while an accepted one keeps its folder, since the pack waits there for the next
    // start.
    struct Case {
        fs::path archive;
        QString status;
        std::size_t staging_left;
    };
    // The good pack has to come last. Its install stays queued, and a dialog opened after it would
    // start in the ready state with the import button hidden.
    const std::vector<Case> cases{
        {extra, QStringLiteral("Backend archive is missing required files or contains unexpected entries."), 0},
        {not_zip, QStringLiteral("Cannot open backend ZIP archive."), 0},
        {BuildPack::archive(), kReady, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive.string());
        ChosenZip chosen(c.archive);
        BackendSetupDialog dialog(options());
        child<QPushButton>(dialog, "backendImportButton")->click();
        EXPECT_EQ(chosen.calls, 1);
        EXPECT_EQ(chosen.last_title, QStringLiteral("Install from ZIP"));
        EXPECT_EQ(chosen.last_filter, QStringLiteral("ZIP (*.zip)"));
        // The chooser answers within the click, so the dialog is already verifying when click
        // returns. The verdict on the archive comes later.
        EXPECT_EQ(label_text(dialog, "backendSetupStatus"), QStringLiteral("Verifying and installing..."));
        ASSERT_TRUE(wait_until_idle(dialog));
        EXPECT_EQ(label_text(dialog, "backendSetupStatus"), c.status);
        EXPECT_EQ(staging_folders(root()), c.staging_left);
        EXPECT_EQ(dialog.backend_ready(), c.status == kReady);
        EXPECT_EQ(child<QPushButton>(dialog, "backendImportButton")->isHidden(), c.status == kReady);
    }
}

// Every wrapped line of a shown window has the height its text needs at
// the width it has.
QStringList squeezed_labels(const QWidget& window)
{
    // An empty list means that no text is cut off. Each entry names the label with its actual and
    // needed height, so a failed check shows which line was squeezed.
    QStringList squeezed;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // Hidden and empty labels take no part in what the user sees, and without word wrap the
        // height doesn't depend on the width.
        if (!label->isVisible() || !label->wordWrap() || label->text().isEmpty()) continue;
        const int needed = label->heightForWidth(label->width());
        if (label->height() < needed) {
            squeezed << QStringLiteral("\"%1\": %2 high, needs %3").arg(label->text()).arg(label->height()).arg(needed);
        }
    }
    return squeezed;
}

TEST_F(BackendSetupDialogTest, AfterAZipInstallEveryLineStillShows)
{
    ChosenZip chosen(BuildPack::archive());
    BackendSetupDialog dialog(options());
    dialog.show();
    // The layout is settled only once the events after show have run. Measuring here first proves
    // that the window was right before the install, so a later failure belongs to the install.
    QApplication::processEvents();
    ASSERT_TRUE(squeezed_labels(dialog).isEmpty()) << squeezed_labels(dialog).join('\n').toStdString();
    child<QPushButton>(dialog, "backendImportButton")->click();
    ASSERT_TRUE(wait_until_idle(dialog));
    ASSERT_EQ(label_text(dialog, "backendSetupStatus"), kReady);
    // New status text and hidden buttons cause a new layout, which is also done through events.
    // Without this call the old geometry could be measured.
    QApplication::processEvents();
    EXPECT_TRUE(squeezed_labels(dialog).isEmpty()) << squeezed_labels(dialog).join('\n').toStdString();
}

// Installed from the keyboard, a ZIP leaves the focus on the next step:
// Restart once the pack is queued, a button still there when it failed.
TEST_F(BackendSetupDialogTest, AfterAZipInstallTheFocusIsOnTheNextStep)
{
    const fs::path not_zip = env().root() / "not-a-zip.zip";
    write_text(not_zip, "plain text, not an archive");
    // A null name means that any focused widget will do as long as it is visible and enabled.
    const std::vector<std::pair<fs::path, const char*>> cases{{BuildPack::archive(), "backendRestartButton"},
                                                              {not_zip, nullptr}};
    for (const auto& [archive, next] : cases) {
        SCOPED_TRACE(archive.string());
        ChosenZip chosen(archive);
        BackendSetupDialog dialog(options());
        dialog.show();
        dialog.activateWindow();
        // Makes the dialog the active window even where no window manager does so, as when running
        // offscreen. Keyboard focus needs an active window.
        QApplication::setActiveWindow(&dialog);
        auto* import = child<QPushButton>(dialog, "backendImportButton");
        import->setFocus(Qt::TabFocusReason);
        // Space presses the focused button, as a keyboard user would. A plain click() would not go
        // through the key handling.
        QTest::keyClick(import, Qt::Key_Space);
        ASSERT_TRUE(wait_until_idle(dialog));
        QApplication::processEvents();
        // Asks the dialog for its own focus widget, so the answer does not depend on which window
        // of the application is active.
        QWidget* focused = dialog.focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(focused->isVisible() && focused->isEnabled()) << focused->objectName().toStdString();
        if (next != nullptr) { EXPECT_EQ(focused->objectName().toStdString(), next); }
    }
}

TEST_F(BackendSetupDialogTest, HeldQueueLockIsReportedAndLeavesTheStagedPack)
{
    const fs::path maintenance = BackendMaintenance(app_, {}).maintenance_folder();
    // Nothing has created the maintenance folder yet, and QLockFile does not create missing
    // folders.
    fs::create_directories(maintenance);
    QLockFile lock(QString::fromStdString(Utils::path_to_utf8(maintenance / "queue.lock")));
    // tryLock(0) does not wait. The lock then stays held until the end of the test, so every
    // attempt of the dialog to change the queue meets it.
    ASSERT_TRUE(lock.tryLock(0));

    ChosenZip chosen(BuildPack::archive());
    // The log has to exist before the dialog, because the warning is written in the constructor.
    // Failing to record the hardware is only logged and the dialog still opens.
    RuntimeLog log;
    BackendSetupDialog dialog(options());
    EXPECT_TRUE(log.contains("[warning] Could not record backend setup hardware: "
                             "Another backend management operation is in progress."))
        << log.text();

    child<QPushButton>(dialog, "backendImportButton")->click();
    ASSERT_TRUE(wait_until_idle(dialog));
    EXPECT_EQ(label_text(dialog, "backendSetupStatus"), kLockHeld);
    // Only queueing needs the lock. Unpacking had already finished, so the folder is still there
    // although the install was not queued, and the import button stays for another try.
    EXPECT_EQ(staging_folders(root()), 1u);
    EXPECT_FALSE(dialog.backend_ready());
    EXPECT_FALSE(child<QPushButton>(dialog, "backendImportButton")->isHidden());
}

TEST_F(BackendSetupDialogTest, CloseDuringADownloadCancelsItAndKeepsThePartialFile)
{
    HoldingServer server(build_id());
    auto opts = options();
    opts.download_base_url = QString::fromStdString(server.base_url());
    BackendSetupDialog dialog(std::move(opts));
    dialog.show();
    child<QPushButton>(dialog, "backendDownloadButton")->click();

    const fs::path partial = downloads_ / build_id() / "cpu.zip.part";
    // Closing before any bytes are on disk would leave no partial file to keep, so the test waits
    // until the file exists and is not empty.
    ASSERT_TRUE(wait_for([&] {
        std::error_code ec;
        return fs::exists(partial, ec) && fs::file_size(partial, ec) > 0;
    }, 30s));
    auto* close = child<QPushButton>(dialog, "backendRestartLaterButton");
    close->click();
    // The click only asks the download to stop. The dialog stays open until the work has ended,
    // with the button disabled so that the request cannot be made twice.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(close->isEnabled());

    ASSERT_TRUE(wait_for([&] { return !dialog.isVisible(); }, 30s));
    // A cancelled download ends in Rejected, unlike a close after the install was queued, which
    // ends in Accepted.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.backend_ready());
    EXPECT_TRUE(fs::exists(partial));
}

TEST_F(BackendSetupDialogTest, CloseDuringStagingWaitsForTheQueuedInstall)
{
    ChosenZip chosen(BuildPack::archive());
    BackendSetupDialog dialog(options());
    dialog.show();
    child<QPushButton>(dialog, "backendImportButton")->click();

    // The worker queues the install while the event loop does not run, so
    // its result is still on its way when the user closes.
    const BackendMaintenance maintenance(app_, {});
    // Each call looks at the queue again, so this one object notices the change the worker makes.
    const auto queued = [&] { return maintenance.pending("cpu") == BackendMaintenance::PendingChange::Install; };
    // A plain sleep loop with its own deadline, because running the event loop here would deliver
    // the worker's result to the dialog before the click.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!queued() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(queued());

    auto* close = child<QPushButton>(dialog, "backendRestartLaterButton");
    close->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(close->isEnabled());

    ASSERT_TRUE(wait_for([&] { return !dialog.isVisible(); }, 30s));
    // The close came too late to cancel anything. The dialog takes in the waiting result first and
    // then ends like "Restart later": accepted and ready, but with no restart requested.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.backend_ready());
    EXPECT_FALSE(dialog.restart_requested());
}

TEST_F(BackendSetupDialogTest, CloseAtOnceDuringStagingCancelsIt)
{
    ChosenZip chosen(BuildPack::archive());
    BackendSetupDialog dialog(options());
    dialog.show();
    child<QPushButton>(dialog, "backendImportButton")->click();
    // Follows the import click with no event loop in between, so the worker may or may not have
    // got as far as queueing. Both outcomes are accepted below, each with its own checks.
    child<QPushButton>(dialog, "backendRestartLaterButton")->click();
    EXPECT_TRUE(dialog.isVisible());

    ASSERT_TRUE(wait_for([&] { return !dialog.isVisible(); }, 30s));
    // The worker saw the request before queueing: nothing is queued and its
    // staging folder is gone.
    if (dialog.result() == QDialog::Rejected) {
        EXPECT_FALSE(dialog.backend_ready());
        EXPECT_EQ(BackendMaintenance(app_, {}).pending("cpu"), BackendMaintenance::PendingChange::None);
        EXPECT_EQ(staging_folders(root()), 0u);
    } else {
        // The worker had queued the install before it saw the request, so the dialog has to report
        // the pack as ready.
        EXPECT_TRUE(dialog.backend_ready());
    }
}

TEST_F(BackendSetupDialogTest, OpensInTheStateTheQueueAndTheInstallationGive)
{
    {
        // An install already queued: ready at once, nothing to download.
        BackendMaintenance maintenance(app_, {});
        // These steps queue an install without a dialog: make a staging folder, unpack and check
        // the archive into it, then schedule that folder. The cancel flag is required by prepare
        // and stays false.
        const fs::path staging = maintenance.create_staging_directory();
        std::atomic<bool> cancel{false};
        BackendArchiveInstaller::prepare(BuildPack::archive(), manifest(), staging, "cpu", cancel);
        maintenance.schedule_install("cpu", staging);

        BackendSetupDialog dialog(options());
        EXPECT_EQ(label_text(dialog, "backendSetupStatus"), kReady);
        EXPECT_TRUE(dialog.backend_ready());
        EXPECT_TRUE(child<QPushButton>(dialog, "backendDownloadButton")->isHidden());
        EXPECT_EQ(button_text(dialog, "backendRestartLaterButton"), QStringLiteral("Restart later"));
        // Takes the install back, so that the next block sees the installed pack and not the
        // queue.
        maintenance.cancel_pending();
    }
    install_cpu_pack(app_);
    {
        BackendSetupDialog dialog(options());
        // An installed pack and a queued one both count as ready, but each has its own text.
        EXPECT_EQ(label_text(dialog, "backendSetupStatus"),
                  QStringLiteral("Backend installed. Restart Tessary to use local models."));
        EXPECT_TRUE(dialog.backend_ready());
        dialog.show();
        child<QPushButton>(dialog, "backendRestartLaterButton")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.restart_requested());
    }
    {
        auto opts = options();
        // reinstall makes the dialog ignore the pack that is already installed, so it offers the
        // download again and is not ready. The list has no "metal" entry, so the choice falls back
        // to index 0.
        opts.reinstall = true;
        opts.preselected_backend = QStringLiteral("metal");
        BackendSetupDialog dialog(std::move(opts));
        EXPECT_EQ(label_text(dialog, "backendSetupStatus"), QStringLiteral("Download required."));
        EXPECT_FALSE(dialog.backend_ready());
        EXPECT_EQ(child<QComboBox>(dialog, "backendPackCombo")->currentIndex(), 0);
        dialog.show();
        child<QPushButton>(dialog, "backendRestartLaterButton")->click();
        // The pack is still installed, yet closing without doing anything is Rejected, because
        // this dialog was opened to install it again.
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
}

TEST_F(BackendSetupDialogTest, GpuPacksComeFirstAndThePreselectedOneIsChosen)
{
    // Replaces the build's single pack with two, so that order and preselection have something to
    // decide.
    use_fake_packs(cpu_and_vulkan_files());
    BackendHardwareSupport vulkan;
    vulkan.vulkan = true;
    struct Case {
        QString preselected;
        int index;
    };
    // The list is Vulkan at 0 and CPU at 1. "cpu" picks 1 and "vulkan" picks 0, while an empty
    // name picks the first entry. "CPU" in capitals matches neither id, so it also ends at 0
    // instead of 1.
    for (const Case& c : {Case{QString(), 0}, Case{QStringLiteral("cpu"), 1}, Case{QStringLiteral("vulkan"), 0},
                          Case{QStringLiteral("CPU"), 0}}) {
        SCOPED_TRACE(c.preselected.toStdString());
        auto opts = options(vulkan);
        opts.preselected_backend = c.preselected;
        BackendSetupDialog dialog(std::move(opts));
        auto* combo = child<QComboBox>(dialog, "backendPackCombo");
        ASSERT_EQ(combo->count(), 2);
        EXPECT_EQ(combo->itemText(0), QStringLiteral("Vulkan (Recommended)"));
        EXPECT_EQ(combo->itemText(1), QStringLiteral("CPU only"));
        EXPECT_EQ(combo->currentIndex(), c.index);
        // The description below the list has to follow the chosen entry: index 0 is the GPU pack
        // and index 1 the CPU pack.
        const bool gpu = c.index == 0;
        EXPECT_TRUE(shows_label(dialog, gpu ? QStringLiteral("Uses the selected GPU backend and includes a separate "
                                                             "CPU backend for fallback.")
                                            : QStringLiteral("Runs on the CPU. Smallest download.")));
    }
}

TEST_F(BackendSetupDialogTest, ProbesTheHardwareWhenNoneIsGiven)
{
    // Without given hardware the constructor returns while the check is still running, so the list
    // is locked and the close button reads "Cancel".
    BackendSetupDialog dialog(options(std::nullopt));
    EXPECT_EQ(label_text(dialog, "backendSetupStatus"), QStringLiteral("Checking system compatibility..."));
    EXPECT_FALSE(child<QComboBox>(dialog, "backendPackCombo")->isEnabled());
    EXPECT_EQ(button_text(dialog, "backendRestartLaterButton"), QStringLiteral("Cancel"));
    // The entry appears only when the result of the check arrives, so the count is a dependable
    // sign that the list is filled.
    ASSERT_TRUE(wait_for([&] { return child<QComboBox>(dialog, "backendPackCombo")->count() == 1; }));
    EXPECT_TRUE(child<QComboBox>(dialog, "backendPackCombo")->isEnabled());
    EXPECT_EQ(label_text(dialog, "backendSetupStatus"), QStringLiteral("Download required."));
    EXPECT_EQ(button_text(dialog, "backendDownloadButton"), QStringLiteral("Download and install"));
}

TEST_F(BackendSetupDialogTest, AnUnreadablePackListThrowsFromTheConstructor)
{
    // The manifest has to be gone before the constructor runs, since that is where the pack list
    // is read.
    fs::remove(manifest());
    // The exception leaves the constructor, so no dialog exists afterwards and the caller has to
    // catch it. Types derived from std::runtime_error pass as well.
    EXPECT_THROW(BackendSetupDialog dialog(options()), std::runtime_error);
}

TEST_F(BackendSetupDialogTest, AKeptDownloadIsInstalledWithoutAskingTheServerUnlessItFailsItsChecks)
{
    const QString kept = QStringLiteral("This pack was downloaded before and is kept on this computer. It is checked "
                                        "and installed without downloading it again.");
    struct Case {
        const char* name;
        bool tampered;
        std::size_t requests;  // what the server is asked for the install
    } cases[] = {{"the archive as it was downloaded", false, 0}, {"an archive changed on disk", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PackServer server(build_id());
        auto opts = options();
        opts.download_base_url = QString::fromStdString(server.base_url());
        const fs::path archive = downloads_ / build_id() / "cpu.zip";
        {
            // Downloaded, installed at the next start, then removed again
            // ("Remove all" and a restart): the archive stays.
            BackendSetupDialog dialog(opts);
            child<QPushButton>(dialog, "backendDownloadButton")->click();
            ASSERT_TRUE(wait_for([&] { return label_text(dialog, "backendSetupStatus") == kReady; }, 60s))
                << label_text(dialog, "backendSetupStatus").toStdString();
            // The first call installs the queued pack. The removal can then be scheduled, and the
            // second call carries it out, so neither a runtime nor a queue entry is left and only
            // the archive remains.
            BackendMaintenance::apply_queued_changes_at_startup(app_);
            BackendMaintenance(app_, {}).schedule_remove("cpu");
            BackendMaintenance::apply_queued_changes_at_startup(app_);
        }
        ASSERT_TRUE(fs::exists(archive));
        if (c.tampered) {
            // Same length, one byte of a packed file changed.
            std::string bytes = read_file(archive);
            // XOR with a value other than zero always changes the byte, and the length stays the
            // same, so a comparison of sizes alone would not notice it.
            bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5a);
            write_text(archive, bytes);
        }
        // Taken after the first download, so the difference below counts only the second install.
        const std::size_t asked_before = server.requests();

        BackendSetupDialog dialog(opts);
        // The changed archive is announced as kept too, because its contents are checked only when
        // the install starts.
        EXPECT_EQ(label_text(dialog, "backendSetupStatus"), kept);
        // The button says what happens to a kept pack.
        EXPECT_EQ(button_text(dialog, "backendDownloadButton"), QStringLiteral("Install"));
        child<QPushButton>(dialog, "backendDownloadButton")->click();
        ASSERT_TRUE(wait_for([&] { return label_text(dialog, "backendSetupStatus") == kReady; }, 60s))
            << label_text(dialog, "backendSetupStatus").toStdString();
        EXPECT_EQ(server.requests() - asked_before, c.requests);
        // In the tampered case this proves that the archive was fetched again and replaced. In the
        // other case it proves that the kept file was left as it was.
        EXPECT_EQ(read_file(archive), read_file(BuildPack::archive()));
        EXPECT_EQ(BackendMaintenance(app_, {}).pending("cpu"), BackendMaintenance::PendingChange::Install);
        BackendMaintenance(app_, {}).cancel_pending();
        fs::remove_all(downloads_);
    }
}

TEST_F(BackendSetupDialogTest, APackServerAnsweringWithAnErrorIsNotCalledUnreachable)
{
    ScriptedHttpServer failing;
    // The pattern matches every path, so whatever the dialog asks for gets status 500.
    failing.server().Get(".*", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    failing.start();
    auto opts = options();
    opts.download_base_url = QString::fromStdString(failing.base_url() + "/packs");
    BackendSetupDialog dialog(std::move(opts));
    child<QPushButton>(dialog, "backendDownloadButton")->click();
    ASSERT_TRUE(wait_until_idle(dialog));
    // A server that answers gets its own message with the host, without the port, and the HTTP
    // status. The advice to check the network is left out, since the connection worked.
    EXPECT_EQ(label_text(dialog, "backendSetupStatus"),
              QStringLiteral("The pack server 127.0.0.1 answered with an error (HTTP 500). Try again later, or use "
                             "\"Install from ZIP...\" with a downloaded pack."));
}
