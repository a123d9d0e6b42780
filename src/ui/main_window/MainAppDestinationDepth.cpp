// The background check that an existing destination tree holds no routable
// folder deeper than routing looks. The walk runs on its own task; the
// window polls it every 75 ms, so a burst of edits starts one walk, and a
// newer request marks the running walk stale through its cancel flag.
#include "ui/main_window/MainApp.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <exception>

namespace {

// Given both to the walk and to the message, so that the limit the user reads is the limit that
// was checked.
constexpr int kMaxDestinationDepth = 8;

// The mode alone is not enough: with neither files nor directories to categorize, nothing would be
// routed and no check is wanted.
bool sorts_into_existing_tree(const Settings& settings)
{
    return settings.get_sorting_mode() == SortingMode::ExistingFolderTree &&
           (settings.get_categorize_files() || settings.get_categorize_directories());
}

// Turns an exception into an ordinary result, so that a failed check is shown through the same
// message as others and blocks analysis like any status but Ok.
FolderTreeCatalog::DepthValidationResult error_outcome(const std::string& root, const std::exception& e)
{
    FolderTreeCatalog::DepthValidationResult result;
    result.status = FolderTreeCatalog::DepthValidationResult::Status::Error;
    result.path = root;
    result.error = e.what();
    return result;
}

} // namespace

// The timer must be stored before the first request, because scheduling does nothing without it.
// Requests read the mode and the two categorize flags from the settings, not from the widgets, so
// a slot that stores them has to be connected earlier: Qt calls slots in the order of their
// connection.
void MainApp::initialize_destination_depth_validation()
{
    auto* timer = new QTimer(this);
    timer->setInterval(75);
    connect(timer, &QTimer::timeout, this, [this] { poll_destination_depth_validation(); });
    depth_validation_timer = timer;

    const auto schedule = [this] { schedule_destination_depth_validation(); };
    if (destination_path_edit) connect(destination_path_edit, &QLineEdit::textChanged, this, schedule);
    if (folder_path_edit) connect(folder_path_edit, &QLineEdit::textChanged, this, schedule);
    if (sorting_mode_combo) connect(sorting_mode_combo, &QComboBox::currentIndexChanged, this, schedule);
    if (categorize_files_checkbox) connect(categorize_files_checkbox, &QCheckBox::toggled, this, schedule);
    if (categorize_directories_checkbox) {
        connect(categorize_directories_checkbox, &QCheckBox::toggled, this, schedule);
    }
    schedule_destination_depth_validation();
}

void MainApp::schedule_destination_depth_validation()
{
    if (!depth_validation_timer) return;
    // This only asks the running walk to end. Its future stays in place until a poll collects it,
    // so the window does not wait here.
    if (depth_validation_cancel) depth_validation_cancel->store(true, std::memory_order_release);
    // An empty root means that no check is wanted; the poll then starts no walk and the status
    // label is hidden.
    depth_validation_requested_root = sorts_into_existing_tree(settings) ? get_destination_folder_path() : std::string();
    depth_validation_result.reset();
    // Starting a running timer begins its interval again: edits at 0, 30 and 60 ms lead to a first
    // poll at about 135 ms, with the last path.
    depth_validation_timer->start();
    update_destination_depth_status();
}

// Works in two steps: collect a finished walk, then start one if the requested root still has no
// result. A new walk starts only once the old future is empty, because replacing the future of a
// running std::async task would block the window until that task ended.
void MainApp::poll_destination_depth_validation()
{
    if (depth_validation_future.valid()) {
        if (depth_validation_future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        FolderTreeCatalog::DepthValidationResult outcome;
        try {
            outcome = depth_validation_future.get();
        } catch (const std::exception& e) {
            outcome = error_outcome(depth_validation_running_root, e);
        }
        depth_validation_future = {};
        // Comparing roots is not enough. If the path goes from A to B and back to A during a walk
        // of A, the roots match but the flag is set, so the outcome is dropped and A is walked
        // again.
        const bool stale = depth_validation_cancel && depth_validation_cancel->load(std::memory_order_acquire);
        if (!stale && depth_validation_running_root == depth_validation_requested_root) {
            depth_validation_result = std::move(outcome);
        }
    }

    if (!depth_validation_requested_root.empty() && !depth_validation_result) {
        depth_validation_running_root = depth_validation_requested_root;
        // Each walk gets its own flag, since the previous one may already be set and would mark
        // the new walk stale from the start.
        depth_validation_cancel = std::make_shared<std::atomic<bool>>(false);
        try {
            // The task owns its root and its flag: the window may change both
            // members, or go away, while it walks.
            depth_validation_future =
                std::async(std::launch::async, [root = Utils::utf8_to_path(depth_validation_running_root),
                                                cancel = depth_validation_cancel, step = depth_validation_step] {
                    return FolderTreeCatalog::validate_depth(
                        root,
                        [cancel, step] {
                            if (step) step();
                            return cancel->load(std::memory_order_acquire);
                        },
                        kMaxDestinationDepth);
                });
            ++depth_validation_checks_started;
        } catch (const std::exception& e) {
            // A task that could not be started counts as a finished check with an error, so the
            // next tick does not try again.
            depth_validation_result = error_outcome(depth_validation_running_root, e);
        }
    }

    // With a walk under way the timer keeps ticking, as a later poll has to collect it.
    if (!depth_validation_future.valid() && depth_validation_timer) depth_validation_timer->stop();
    update_destination_depth_status();
}

void MainApp::update_destination_depth_status()
{
    if (!destination_depth_status_label) return;
    QString text;
    if (!depth_validation_requested_root.empty()) {
        if (depth_validation_result) {
            text = QString::fromStdString(
                FolderTreeCatalog::depth_validation_message(*depth_validation_result, kMaxDestinationDepth));
        } else {
            text = QCoreApplication::translate("MainApp", "Checking destination folder depth...");
        }
    }
    destination_depth_status_label->setText(text);
    destination_depth_status_label->setVisible(!text.isEmpty());
    // Only the button's enabled state follows the check: the full button
    // update would also put "Ready" over the status bar's folder message.
    if (depth_validation_timer && analyze_button && !analysis_in_progress && !analysis_lock_held_elsewhere) {
        analyze_button->setEnabled(!destination_depth_blocks_analysis());
    }
}

// The result counts only for the path it was made for, so an Ok for one folder does not admit
// another. A check that is pending, failed or found a folder too deep blocks the analysis; an
// empty destination does not.
bool MainApp::destination_depth_blocks_analysis() const
{
    if (!sorts_into_existing_tree(settings)) return false;
    const std::string destination = get_destination_folder_path();
    if (destination.empty()) return false;
    return !(destination == depth_validation_requested_root && depth_validation_result &&
             depth_validation_result->status == FolderTreeCatalog::DepthValidationResult::Status::Ok);
}
