/*
 * Checks the update feed on a background thread and tells the user about a newer version on the
 * thread that owns the updater. begin starts the check, which stores its finding in offer_ and
 * only then queues the next step on receiver_, so the dialogs read the offer after it is written.
 * A process-wide state tracks the application object: once that is ending, steps are dropped and a
 * running feed transfer is told to stop. The dialogs lead to the download page, to a stored
 * skipped version or to quitting.
 */
#include "updates/Updater.hpp"

#include "config/Logger.hpp"
#include "config/Settings.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "config/Version.hpp"
#include "llm/CurlTls.hpp"
#include "llm/TransferUrlPolicy.hpp"
#include "updates/UpdateFeed.hpp"
#include "ui/widgets/SettingsSaver.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace {

constexpr long kFeedTimeoutSeconds = 5;
constexpr const char* kFeedVariable = "UPDATE_SPEC_FILE_URL";
constexpr const char* kDevelopmentFeedVariable = "UPDATE_SPEC_FILE_URL_DEVELOPMENT";

void log_error(const std::string& message)
{
    if (auto logger = Logger::get_logger("core_logger")) {
        // The message is passed as an argument, not as the format, so braces in a URL or an
        // exception text are printed as they are.
        logger->error("{}", message);
    } else {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

void log_warning(const std::string& message)
{
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->warn("{}", message);
    } else {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

void print_line(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// Whether the application object the checks post to is still there. Its
// destruction clears the flag (a post routine runs at the start of
// QCoreApplication's destructor) and asks running feed transfers to stop,
// so a check that outlives the application neither posts to a dead object
// nor keeps the ending process waiting for its answer. Never destroyed: the
// window's checkers are released at exit, after function-local statics.
struct ApplicationLifetime {
    // Guards registered and alive. post holds it while it queues a step, so the application's end
    // cannot slip in between the test and the queueing.
    std::mutex mutex;
    // Keeps the post routine from being added twice for one application object. It is cleared when
    // that object ends, so a later one can be watched again.
    bool registered = false;
    bool alive = false;
    // Atomic because the transfer callback reads it without taking the mutex.
    std::atomic<bool> ending{false};
};

ApplicationLifetime& lifetime()
{
    static auto* state = new ApplicationLifetime;
    return *state;
}

// Waits for a post in progress to leave the lock; after this, post queues nothing more. Setting
// ending makes a running feed transfer stop at its next progress call.
void application_ending()
{
    ApplicationLifetime& state = lifetime();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.alive = false;
    state.registered = false;
    state.ending = true;
}

// Without an application object this does nothing, alive stays false and post drops its steps, so
// the application must exist before begin is called.
void watch_application()
{
    ApplicationLifetime& state = lifetime();
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (state.registered || QCoreApplication::instance() == nullptr) {
        return;
    }
    qAddPostRoutine(&application_ending);
    state.registered = true;
    state.alive = true;
    // An earlier application object may have left this set, which would abort the new one's feed
    // transfers.
    state.ending = false;
}

// An unset variable and one holding only blanks both count as absent, which lets the constructor
// fall back to the other variable.
std::optional<std::string> url_variable(const char* name)
{
    const auto value = Utils::getenv_utf8(name);
    if (!value) {
        return std::nullopt;
    }
    std::string trimmed = TextEncoding::trim_ascii(*value);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    return trimmed;
}

bool default_open_url(const std::string& url)
{
    if (QDesktopServices::openUrl(QUrl(QString::fromStdString(url)))) {
        return true;
    }
    log_error(fmt::format("Failed to open URL: {}", url));
    return false;
}

void default_quit()
{
    QCoreApplication::quit();
}

// Returning the full size tells libcurl that the whole block was taken; any other number would end
// the transfer with an error.
std::size_t append_body(char* data, std::size_t size, std::size_t count, void* user)
{
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// libcurl calls this regularly, also while no data arrives, so a stalled feed transfer ends soon
// after the application does.
int stop_when_application_ends(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return lifetime().ending.load() ? 1 : 0;
}

// Plain text throughout: feed texts are never read as markup. The
// informative label does not always take the box's format, so it is set on
// the label too.
void use_plain_text(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
    if (auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        informative->setTextFormat(Qt::PlainText);
    }
}

void add_changelog(QMessageBox& box, const UpdateInfo& info)
{
    if (!info.changelog.empty()) {
        QStringList lines;
        lines << QCoreApplication::translate("QObject", "What's new in version %1:")
                     .arg(QString::fromStdString(info.current_version));
        for (const std::string& item : info.changelog) {
            lines << QCoreApplication::translate("QObject", "- %1").arg(QString::fromStdString(item));
        }
        box.setInformativeText(lines.join(QLatin1Char('\n')));
    }
    // Must follow setInformativeText: the box creates the informative label only when it gets such
    // a text, and before that there is no label to find.
    use_plain_text(box);
}

// The version offered against the running one, so that "Skip This Version"
// never skips a version the user has not seen.
QString offered_version_line(const UpdateInfo& info)
{
    // Passing both texts to one arg call fills the two places in a single pass, so a "%2" inside
    // the feed's version text is not taken for a placeholder.
    return QCoreApplication::translate("QObject", "Version %1 is available; this is version %2.")
        .arg(QString::fromStdString(info.current_version), QString::fromStdString(APP_VERSION.to_string()));
}

// Keeps a box open against Escape and the window's close button: on the
// required-update box both would quit the program without a word.
class IgnoreEscapeAndClose : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            return true;
        }
        if (event->type() == QEvent::Close) {
            // Returning true only keeps the event from the box. A close event starts out accepted,
            // and Qt would still close the box unless it is ignored here.
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

Updater::Updater(Settings& settings, bool development) : Updater(settings, development, {}, {}, {}) {}

// receiver_ belongs to the thread that runs this constructor, and posted steps run there. Since
// they open dialogs, the updater has to be created on the GUI thread. Settings is kept by
// reference and must outlive it.
Updater::Updater(Settings& settings, bool development, OpenUrlFunction open_url, QuitFunction quit,
                 UpdateInstaller::DownloadFunction download)
    : settings_(settings),
      installer_(settings, std::move(download), {}),
      open_url_(open_url ? std::move(open_url) : OpenUrlFunction(&default_open_url)),
      quit_(quit ? std::move(quit) : QuitFunction(&default_quit)),
      receiver_(std::make_unique<QObject>())
{
    // A development run prefers its own variable and falls back to the general one; other runs
    // read only the general one. With neither set nothing fails here: fetch_update_metadata throws
    // when a check runs.
    if (development) {
        feed_url_ = url_variable(kDevelopmentFeedVariable);
    }
    if (!feed_url_) {
        feed_url_ = url_variable(kFeedVariable);
    }
}

Updater::~Updater()
{
    // The check uses this object; it ends before anything goes. A step it
    // posted and that has not run yet is dropped with the receiver.
    if (check_.valid()) {
        // The future is empty if begin was never called or could not start a thread, and waiting
        // on an empty one is not allowed.
        check_.wait();
    }
}

// Returns without waiting for the feed; the result arrives later as a queued step. offer_ has no
// lock, so only one check may run at a time.
void Updater::begin()
{
    // Comes before the thread starts, or a quick check could find alive still false and lose its
    // step.
    watch_application();
    try {
        // The async policy forces a separate thread. The default policy may defer the work until
        // someone waits, which here could be as late as the destructor.
        check_ = std::async(std::launch::async, [this] {
            try {
                check_updates();
                if (offer_) {
                    post([this] { prompt(); });
                } else {
                    post([] { print_line("No updates available."); });
                }
            } catch (const std::exception& e) {
                // The text is copied into the step because the exception object is gone by the
                // time the step runs.
                post([message = std::string(e.what())] {
                    log_error(fmt::format("Updater encountered an error: {}", message));
                });
            } catch (...) {
                post([] { log_error("Updater encountered an error: unknown error"); });
            }
        });
    } catch (const std::exception& e) {
        // std::async throws when no thread can be started. check_ then stays as it was and no step
        // is queued.
        log_error(fmt::format("Updater encountered an error: {}", e.what()));
    }
}

// Polls with a zero wait and so does not block. False also means that no check was started; true
// does not mean that the posted step has run already.
bool Updater::check_finished() const
{
    return check_.valid() && check_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Updater::post(std::function<void()> step)
{
    ApplicationLifetime& state = lifetime();
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.alive) {
        return;
    }
    // Queued delivery runs the step from the event loop of the receiver's thread, not on the
    // checking thread.
    QMetaObject::invokeMethod(receiver_.get(), std::move(step), Qt::QueuedConnection);
}

std::optional<UpdateInfo> Updater::resolve_live_test_update() const
{
    // Live-test offers install through the installer path, which this
    // platform does not take; the check always reads the published feed.
    return std::nullopt;
}

void Updater::check_updates()
{
    // Cleared first, so a check that throws leaves no offer of an earlier one behind. The new
    // offer is stored only after all tests have passed.
    offer_.reset();
    std::optional<UpdateInfo> offer = resolve_live_test_update();
    if (!offer) {
        offer = UpdateFeed::parse_for_current_platform(fetch_update_metadata());
    }
    if (offer) {
        // Both versions are judged here, off the GUI thread: a feed that
        // names something that is not a version is a failed check.
        const Version offered = Version::parse(offer->current_version);
        (void)Version::parse(offer->min_version);
        // An offer of the running version or an older one is dropped: at 1.4.0, an offer of 1.4.0
        // counts as no update, while 1.4.1 is kept.
        if (APP_VERSION >= offered) {
            offer.reset();
        }
    }
    offer_ = std::move(offer);
}

// Blocks for the transfer and returns the body as received. Each failure is thrown as a
// runtime_error whose text starts with its kind; begin's thread catches it and has it logged.
std::string Updater::fetch_update_metadata() const
{
    if (!feed_url_) {
        throw std::runtime_error(std::string("Update feed URL is not configured. Set ") + kFeedVariable + " or " +
                                 kDevelopmentFeedVariable + ".");
    }
    const std::string& url = *feed_url_;
    if (!TransferUrlPolicy::is_allowed(url)) {
        throw std::runtime_error("Network Error: The update feed must use HTTPS (plain HTTP only on this "
                                 "machine's loopback address): " +
                                 url);
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    if (!handle) {
        throw std::runtime_error("Initialization Error: Failed to initialize cURL.");
    }
    CURL* h = handle.get();
    CurlTls::configure(h);
    // libcurl keeps only a pointer to this list, so it must live until the transfer is over.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), &curl_slist_free_all);
    std::string body;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    TransferUrlPolicy::guard_requests(h, url);
    // Redirects are not followed, so the feed has to answer at the configured URL itself.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    // Limits the whole transfer, connecting included, not just one phase of it.
    curl_easy_setopt(h, CURLOPT_TIMEOUT, kFeedTimeoutSeconds);
    // libcurl may otherwise use signals for timeouts, which does not suit a transfer on a
    // background thread.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &append_body);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    // Turns on the progress callback, which libcurl leaves off by default; without it the
    // application's end could not stop the transfer.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &stop_when_application_ends);
    const CURLcode code = curl_easy_perform(h);
    if (code != CURLE_OK) {
        throw std::runtime_error(std::string("Network Error: ") + curl_easy_strerror(code));
    }
    // Without CURLOPT_FAILONERROR a reply such as 404 still counts as CURLE_OK, so the status is
    // judged here. 403 and 401 come before the range tests, which would otherwise give them the
    // general client text.
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (status == 403) {
        throw std::runtime_error("Authorization Error: API key does not have sufficient permissions.");
    }
    if (status == 401) {
        throw std::runtime_error("Authentication Error: Invalid or missing API key.");
    }
    if (status >= 500) {
        throw std::runtime_error(fmt::format("Server Error: The server returned an error. Status code: {}", status));
    }
    if (status >= 400) {
        throw std::runtime_error(fmt::format("Client Error: The server returned an error. Status code: {}", status));
    }
    return body;
}

// Runs the check on the calling thread, blocks for the network and lets its exceptions out. It
// writes offer_, so it must not overlap with a check started by begin.
bool Updater::is_update_available()
{
    check_updates();
    return offer_.has_value();
}

// Required means the running version is below the offer's minimum: with a minimum of 2.0.0,
// version 1.9.0 must update and 2.0.0 need not. Without an offer 0.0.0 stands in as the minimum. A
// version that cannot be parsed requires nothing.
bool Updater::is_update_required() const
{
    try {
        return Version::parse(offer_ ? offer_->min_version : std::string("0.0.0")) > APP_VERSION;
    } catch (const std::exception&) {
        return false;
    }
}

bool Updater::is_update_skipped() const
{
    if (!offer_) {
        return false;
    }
    try {
        // A stored value that is not a version skips nothing.
        const Version skipped = Version::parse(settings_.get_skipped_version());
        // Skipping covers the stored version and older ones: after 2.3.0 was skipped, an offer of
        // 2.2.0 stays silent too, while 2.3.1 is shown.
        return Version::parse(offer_->current_version) <= skipped;
    } catch (const std::exception&) {
        return false;
    }
}

void Updater::prompt()
{
    // Runs inside a queued call: nothing may leave it.
    try {
        if (!offer_) {
            return;
        }
        // Asked before the skipped version, so an earlier skip cannot hide an update that has
        // become required.
        if (is_update_required()) {
            display_update_dialog(true);
        } else if (!is_update_skipped()) {
            display_update_dialog(false);
        }
    } catch (const std::exception& e) {
        log_error(fmt::format("Updater encountered an error: {}", e.what()));
    } catch (...) {
        log_error("Updater encountered an error: unknown error");
    }
}

void Updater::display_update_dialog(bool required)
{
    if (!offer_) {
        log_warning("No update information available.");
        return;
    }
    // A copy, because the dialogs run their own event loop and offer_ could be replaced while one
    // is open.
    const UpdateInfo info = *offer_;
    // Null when no window of the application is active; the dialogs then open without a parent.
    QWidget* parent = QApplication::activeWindow();
    if (required) {
        show_required_update_dialog(info, parent);
    } else {
        show_optional_update_dialog(info, parent);
    }
}

// Builds a new box for each round and leaves the loop only when the download page was opened or
// Quit was pressed. After a failed try the user is asked again.
void Updater::show_required_update_dialog(const UpdateInfo& info, QWidget* parent)
{
    for (;;) {
        QMessageBox box(parent);
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QCoreApplication::translate("QObject", "Required Update Available"));
        box.setText(QCoreApplication::translate(
                        "QObject", "A new update is available. It is required because of major improvements.") +
                    QLatin1Char('\n') +
                    QCoreApplication::translate(
                        "QObject", "Please update to continue. If you choose to quit, the application will close.") +
                    QLatin1Char('\n') + offered_version_line(info));
        add_changelog(box, info);
        QPushButton* update =
            box.addButton(QCoreApplication::translate("QObject", "Update Now"), QMessageBox::AcceptRole);
        QPushButton* quit = box.addButton(QCoreApplication::translate("QObject", "Quit"), QMessageBox::RejectRole);
        box.setDefaultButton(update);
        // Only Quit quits: Escape and the close button leave the box open.
        IgnoreEscapeAndClose keep_open;
        box.installEventFilter(&keep_open);
        box.exec();
        if (box.clickedButton() == update) {
            // With required set, true means the page is open and quit_ has already been called
            // further down, so there is nothing left to do here.
            if (trigger_update_action(info, parent, true)) {
                return;
            }
        } else if (box.clickedButton() == quit) {
            quit_();
            return;
        }
    }
}

// Only Skip This Version is remembered. Cancel stores nothing, so a later check can offer the same
// version again.
void Updater::show_optional_update_dialog(const UpdateInfo& info, QWidget* parent)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(QCoreApplication::translate("QObject", "Optional Update Available"));
    box.setText(
        QCoreApplication::translate("QObject", "An optional update is available. Would you like to update now?") +
        QLatin1Char('\n') + offered_version_line(info));
    add_changelog(box, info);
    QPushButton* update = box.addButton(QCoreApplication::translate("QObject", "Update Now"), QMessageBox::AcceptRole);
    // The one reject-role button also answers Escape and the close button.
    QPushButton* skip =
        box.addButton(QCoreApplication::translate("QObject", "Skip This Version"), QMessageBox::RejectRole);
    // A second reject role would leave Qt unable to choose a button for Escape, so Cancel gets a
    // different role.
    box.addButton(QCoreApplication::translate("QObject", "Cancel"), QMessageBox::DestructiveRole);
    box.setDefaultButton(update);
    box.exec();
    if (box.clickedButton() == update) {
        trigger_update_action(info, parent, false);
    } else if (box.clickedButton() == skip) {
        settings_.set_skipped_version(info.current_version);
        if (SettingsSaver::save(settings_, parent)) {
            print_line("User chose to skip version " + info.current_version + ".");
        } else {
            log_error("Failed to save skipped version to settings.");
        }
    }
}

// True means that a page was opened, either directly or from the error box. The URL comes from the
// feed, so it must pass the transfer rule before the desktop is asked to open it.
bool Updater::trigger_update_action(const UpdateInfo& info, QWidget* parent, bool required)
{
    if (!TransferUrlPolicy::is_allowed(info.download_url)) {
        return handle_update_error(
            info, QCoreApplication::translate("QObject", "No download target is available for this update."), parent,
            required);
    }
    return open_download_page(info, parent, required);
}

bool Updater::open_download_page(const UpdateInfo& info, QWidget* parent, bool required)
{
    if (!open_url_(info.download_url)) {
        return handle_update_error(
            info,
            QCoreApplication::translate("QObject",
                                        "The download page could not be opened. Open %1 in a browser to update.")
                .arg(QString::fromStdString(info.download_url)),
            parent, required);
    }
    // A required update ends the application only once the page is open.
    if (required) {
        quit_();
    }
    return true;
}

// Returns true only if the user chose to update manually and the page then opened. Otherwise false
// goes back up, and the required dialog shows its box again.
bool Updater::handle_update_error(const UpdateInfo& info, const QString& message, QWidget* parent, bool required)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(QCoreApplication::translate("QObject", "Update Failed"));
    box.setText(message);
    use_plain_text(box);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // Stays null when the URL is not allowed, so no button is offered for a page that would be
    // refused.
    QPushButton* manual = nullptr;
    if (TransferUrlPolicy::is_allowed(info.download_url)) {
        manual = box.addButton(QCoreApplication::translate("QObject", "Update manually"), QMessageBox::ActionRole);
    }
    box.exec();
    // clickedButton can be null as well and would then equal a null manual, hence the separate
    // test.
    if (manual == nullptr || box.clickedButton() != manual) {
        return false;
    }
    // A second failure opens no further error box; the caller only learns that nothing was opened.
    if (!open_url_(info.download_url)) {
        return false;
    }
    if (required) {
        quit_();
    }
    return true;
}

// Runs the preparation on the calling thread, which must be the GUI thread. The dialog stays alive
// only because the two callbacks below process events while the download goes on.
UpdatePreparationResult Updater::prepare_installer_update(const UpdateInfo& info, QWidget* parent)
{
    QProgressDialog dialog(QCoreApplication::translate("QObject", "Downloading the update installer..."),
                           QCoreApplication::translate("QObject", "Cancel"), 0, 100, parent);
    dialog.setWindowTitle(QCoreApplication::translate("QObject", "Downloading Update"));
    dialog.setMinimumDuration(0);
    // Reaching 100 while the installer is verified or extracted must not
    // hide or reset the dialog; it closes when the preparation ends.
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.setValue(0);
    // Events are processed during the download, so the other windows are blocked to keep the user
    // from starting something else in the middle of it.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    // Gives the dialog a chance to appear before the cached package is hashed, which reports
    // nothing until it is done.
    QCoreApplication::processEvents();

    const auto progress = [&dialog](double fraction, const std::string& label) {
        // NaN fails every comparison, so the negated test catches it where "fraction < 0.0" would
        // not; converting NaN to int below would be undefined. A fraction of 0.256 shows as 25.
        if (!(fraction >= 0.0)) {
            fraction = 0.0; // also NaN
        }
        if (fraction > 1.0) {
            fraction = 1.0;
        }
        dialog.setValue(static_cast<int>(fraction * 100.0));
        if (!label.empty()) {
            dialog.setLabelText(QString::fromStdString(label));
        }
        QCoreApplication::processEvents();
    };
    const auto cancel = [&dialog] {
        // A click on Cancel waits in the event queue, so it has to be delivered before wasCanceled
        // can report it.
        QCoreApplication::processEvents();
        return dialog.wasCanceled();
    };
    UpdatePreparationResult result = installer_.prepare(info, progress, cancel);
    if (result.status == UpdatePreparationResult::Status::Ready) {
        // A cached package skips the download and its progress reports, so the bar is brought to
        // its end here.
        dialog.setValue(100);
    }
    dialog.close();
    return result;
}
