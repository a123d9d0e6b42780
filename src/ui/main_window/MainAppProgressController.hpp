#pragma once

#include "analysis/AnalysisProgressStageId.hpp"
#include "analysis/AnalysisProgressStagePlan.hpp"
#include "records/FileEntry.hpp"

#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CategorizationProgressDialog;

// Forwards a running analysis' progress from its worker to the progress
// dialog through the window's two posting functions: log lines go through
// the asynchronous one, everything that changes the stage table through the
// blocking one (so the table is always at least as far as the run). Each
// report copies its data into its closure; the closure reads the dialog
// guard on the window thread, and does nothing once the dialog is detached
// or gone. Log lines wait in one queue, delivered by one post at a time a
// share of them each: a run that reports faster than the window takes the
// lines in (a cached run lists every file) leaves one post waiting, not a
// hundred thousand to be handled in one go. The lines still waiting when the
// dialog is detached go to it all the same. Vision diagnostics reach the
// dialog only when asked for.
class MainAppProgressController {
public:
    using Post = std::function<void(std::function<void()>)>;
    using DialogOperation = std::function<void(CategorizationProgressDialog&)>;

    MainAppProgressController(Post post_async, Post post_blocking);
    MainAppProgressController(const MainAppProgressController&) = delete;
    MainAppProgressController& operator=(const MainAppProgressController&) = delete;

    // Window thread. Null detaches the dialog (before it is deleted).
    void set_dialog(CategorizationProgressDialog* dialog);
    CategorizationProgressDialog* dialog() const;
    void set_show_vision_diagnostics(bool show) { show_vision_diagnostics_ = show; }
    bool show_vision_diagnostics() const { return show_vision_diagnostics_; }

    bool should_show_message_in_dialog(const std::string& message) const;
    // The batch, runtime and timing lines of the picture analyzer.
    static bool is_vision_diagnostic(const std::string& message);

    // Any thread.
    void append_message(const std::string& message) const;
    void configure_stages(const std::vector<AnalysisProgressStagePlan>& stages) const;
    void set_stage_items(AnalysisProgressStageId stage, const std::vector<FileEntry>& items) const;
    void set_active_stage(AnalysisProgressStageId stage) const;
    void mark_stage_item_in_progress(AnalysisProgressStageId stage, const FileEntry& item) const;
    void mark_stage_item_completed(AnalysisProgressStageId stage, const FileEntry& item) const;
    void mark_stage_item_skipped(AnalysisProgressStageId stage, const FileEntry& item) const;
    void mark_stage_item_failed(AnalysisProgressStageId stage, const FileEntry& item) const;
    void dispatch_async(DialogOperation operation) const;
    void dispatch_blocking(DialogOperation operation) const;

private:
    struct LogLines {
        std::mutex mutex;
        std::deque<std::string> waiting;
        // A delivery is posted and has not taken the last line yet.
        bool posted = false;
    };
    // Lines handed to the dialog by one delivery.
    static constexpr std::size_t kLogLinesPerDelivery = 1000;

    std::function<void()> wrap(DialogOperation operation) const;
    // Window thread.
    void deliver_log_lines() const;
    void post_log_delivery() const;

    std::shared_ptr<LogLines> log_lines_ = std::make_shared<LogLines>();
    Post post_async_;
    Post post_blocking_;
    QPointer<CategorizationProgressDialog> dialog_;
    bool show_vision_diagnostics_ = false;
};
