#include "ui/main_window/MainAppProgressController.hpp"

#include "ui/main_window/CategorizationProgressDialog.hpp"

#include <iterator>
#include <string_view>

MainAppProgressController::MainAppProgressController(Post post_async, Post post_blocking)
    : post_async_(std::move(post_async)), post_blocking_(std::move(post_blocking))
{
}

void MainAppProgressController::set_dialog(CategorizationProgressDialog* dialog)
{
    if (CategorizationProgressDialog* before = dialog_.data(); before != nullptr && before != dialog) {
        // What was reported to the dialog before it goes is its own.
        std::deque<std::string> waiting;
        {
            std::lock_guard lock(log_lines_->mutex);
            waiting.swap(log_lines_->waiting);
        }
        before->append_lines(std::move(waiting));
    }
    dialog_ = dialog;
}

CategorizationProgressDialog* MainAppProgressController::dialog() const { return dialog_.data(); }

bool MainAppProgressController::is_vision_diagnostic(const std::string& message)
{
    static constexpr std::string_view prefixes[] = {"[VISION] Decoding image batch ", "[VISION] Runtime: ",
                                                    "[VISION] Timing "};
    for (const std::string_view prefix : prefixes) {
        if (std::string_view(message).starts_with(prefix)) return true;
    }
    return false;
}

bool MainAppProgressController::should_show_message_in_dialog(const std::string& message) const
{
    return is_vision_diagnostic(message) ? show_vision_diagnostics_ : true;
}

std::function<void()> MainAppProgressController::wrap(DialogOperation operation) const
{
    return [this, operation = std::move(operation)] {
        if (CategorizationProgressDialog* dialog = dialog_.data()) operation(*dialog);
    };
}

void MainAppProgressController::dispatch_async(DialogOperation operation) const
{
    if (post_async_) post_async_(wrap(std::move(operation)));
}

void MainAppProgressController::dispatch_blocking(DialogOperation operation) const
{
    if (post_blocking_) post_blocking_(wrap(std::move(operation)));
}

void MainAppProgressController::append_message(const std::string& message) const
{
    if (!post_async_ || !should_show_message_in_dialog(message)) return;
    bool post = false;
    {
        std::lock_guard lock(log_lines_->mutex);
        log_lines_->waiting.push_back(message);
        post = !log_lines_->posted;
        log_lines_->posted = true;
    }
    if (post) post_log_delivery();
}

void MainAppProgressController::post_log_delivery() const
{
    post_async_([this] { deliver_log_lines(); });
}

void MainAppProgressController::deliver_log_lines() const
{
    std::deque<std::string> lines;
    bool more = false;
    {
        std::lock_guard lock(log_lines_->mutex);
        std::deque<std::string>& waiting = log_lines_->waiting;
        if (waiting.size() <= kLogLinesPerDelivery) {
            lines.swap(waiting);
        } else {
            const auto end = waiting.begin() + static_cast<std::ptrdiff_t>(kLogLinesPerDelivery);
            std::move(waiting.begin(), end, std::back_inserter(lines));
            waiting.erase(waiting.begin(), end);
        }
        more = !waiting.empty();
        log_lines_->posted = more;
    }
    if (CategorizationProgressDialog* dialog = dialog_.data()) dialog->append_lines(std::move(lines));
    // Behind whatever else was posted meanwhile: the window answers between.
    if (more) post_log_delivery();
}

void MainAppProgressController::configure_stages(const std::vector<AnalysisProgressStagePlan>& stages) const
{
    dispatch_blocking([stages](CategorizationProgressDialog& dialog) { dialog.configure_stages(stages); });
}

void MainAppProgressController::set_stage_items(AnalysisProgressStageId stage,
                                                const std::vector<FileEntry>& items) const
{
    dispatch_blocking([stage, items](CategorizationProgressDialog& dialog) { dialog.set_stage_items(stage, items); });
}

void MainAppProgressController::set_active_stage(AnalysisProgressStageId stage) const
{
    dispatch_blocking([stage](CategorizationProgressDialog& dialog) { dialog.set_active_stage(stage); });
}

void MainAppProgressController::mark_stage_item_in_progress(AnalysisProgressStageId stage,
                                                            const FileEntry& item) const
{
    dispatch_blocking(
        [stage, item](CategorizationProgressDialog& dialog) { dialog.mark_stage_item_in_progress(stage, item); });
}

void MainAppProgressController::mark_stage_item_completed(AnalysisProgressStageId stage, const FileEntry& item) const
{
    dispatch_blocking(
        [stage, item](CategorizationProgressDialog& dialog) { dialog.mark_stage_item_completed(stage, item); });
}

void MainAppProgressController::mark_stage_item_skipped(AnalysisProgressStageId stage, const FileEntry& item) const
{
    dispatch_blocking(
        [stage, item](CategorizationProgressDialog& dialog) { dialog.mark_stage_item_skipped(stage, item); });
}

void MainAppProgressController::mark_stage_item_failed(AnalysisProgressStageId stage, const FileEntry& item) const
{
    dispatch_blocking(
        [stage, item](CategorizationProgressDialog& dialog) { dialog.mark_stage_item_failed(stage, item); });
}
