#pragma once

#include "updates/UpdateInfo.hpp"
#include "updates/UpdateInstaller.hpp"

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

class QObject;
class QString;
class QWidget;
class Settings;

// Asks the maker's update feed once per start whether a newer release is
// out and, when one is, sends the user to its download page: a blocking
// dialog when the running version is below the release's minimum version,
// a dismissible one otherwise, nothing when the user skipped that version.
// The check runs on its own thread; every dialog runs on the GUI thread.
class Updater {
public:
    // Opens the page in the browser; false when it could not be opened.
    using OpenUrlFunction = std::function<bool(const std::string& url)>;
    using QuitFunction = std::function<void()>;

    Updater(Settings& settings, bool development);
    // Tests replace the browser, the application's quit and the installer
    // download; empty functions keep the defaults.
    Updater(Settings& settings, bool development, OpenUrlFunction open_url, QuitFunction quit,
            UpdateInstaller::DownloadFunction download = {});
    ~Updater();
    Updater(const Updater&) = delete;
    Updater& operator=(const Updater&) = delete;

    // Starts the check on a new thread and returns at once. Its outcome
    // reaches the GUI thread as a queued call, and only while the
    // application object lives.
    void begin();
    // Whether the check begin() started has ended; its outcome is then
    // posted (or dropped because the application is gone).
    bool check_finished() const;

    // Runs the check on the calling thread.
    bool is_update_available();
    bool is_update_required() const;
    bool is_update_skipped() const;

    void display_update_dialog(bool required);
    void show_required_update_dialog(const UpdateInfo& info, QWidget* parent);
    void show_optional_update_dialog(const UpdateInfo& info, QWidget* parent);
    bool trigger_update_action(const UpdateInfo& info, QWidget* parent, bool required);
    bool handle_update_error(const UpdateInfo& info, const QString& message, QWidget* parent, bool required);
    UpdatePreparationResult prepare_installer_update(const UpdateInfo& info, QWidget* parent);

    std::optional<UpdateInfo> resolve_live_test_update() const;
    std::string fetch_update_metadata() const;

    const std::optional<std::string>& feed_url() const { return feed_url_; }
    const std::optional<UpdateInfo>& offer() const { return offer_; }

private:
    void check_updates();
    void prompt();
    void post(std::function<void()> step);
    // Opens the offer's page when its address may be opened at all.
    bool open_download_page(const UpdateInfo& info, QWidget* parent, bool required);

    Settings& settings_;
    UpdateInstaller installer_;
    std::optional<std::string> feed_url_;
    OpenUrlFunction open_url_;
    QuitFunction quit_;
    std::optional<UpdateInfo> offer_;
    std::future<void> check_;
    // Lives on the GUI thread; queued steps are delivered to it, so a step
    // still waiting when the Updater goes is dropped with it.
    std::unique_ptr<QObject> receiver_;
};
