#include "ui/main_window/MainAppProgressController.hpp"

#include "ui/main_window/CategorizationProgressDialog.hpp"

#include <string_view>

MainAppProgressController::MainAppProgressController(Post post_async, Post post_blocking)
    : post_async_(std::move(post_async)), post_blocking_(std::move(post_blocking))
{
}

void MainAppProgressController::set_dialog(CategorizationProgressDialog* dialog) { dialog_ = dialog; }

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
    if (!should_show_message_in_dialog(message)) return;
    dispatch_async([message](CategorizationProgressDialog& dialog) { dialog.append_text(message); });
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
