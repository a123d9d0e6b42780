#pragma once

#include <functional>

class CategorizationProgressDialog;

// Forwards a running analysis' progress from its worker to the progress
// dialog through the window's two posting functions. Forwarding is not built
// yet; the controller keeps the dialog and the posting functions.
class MainAppProgressController {
public:
    using Post = std::function<void(std::function<void()>)>;

    MainAppProgressController(Post post_async, Post post_blocking);

    // Null detaches the dialog (before it is deleted).
    void set_dialog(CategorizationProgressDialog* dialog) { dialog_ = dialog; }
    CategorizationProgressDialog* dialog() const { return dialog_; }
    void set_show_vision_diagnostics(bool show) { show_vision_diagnostics_ = show; }
    bool show_vision_diagnostics() const { return show_vision_diagnostics_; }

private:
    Post post_async_;
    Post post_blocking_;
    CategorizationProgressDialog* dialog_ = nullptr;
    bool show_vision_diagnostics_ = false;
};
