#pragma once

#include "config/Settings.hpp"
#include "ui/main_window/MainApp.hpp"

#include <filesystem>
#include <functional>
#include <memory>

// The main window open on a folder, as a user has it while a review of that
// folder runs: the folder chosen, its contents view and the File Explorer
// dock listing every file. A profile of its own below root.
class WindowOnFolder {
public:
    // before_listing runs once the window is up, just before it is pointed
    // at the folder.
    WindowOnFolder(const std::filesystem::path& root, const std::filesystem::path& folder, int files,
                   const std::function<void()>& before_listing = {});
    ~WindowOnFolder();
    WindowOnFolder(const WindowOnFolder&) = delete;
    WindowOnFolder& operator=(const WindowOnFolder&) = delete;

    // False when the views did not list the folder in time.
    bool ready() const { return ready_; }
    // Until the views have been quiet for a moment: a view that lists a
    // large folder goes on sorting and reading details for a while (after
    // a batch too, when it reads the folder afresh), as it does for a user
    // who has just opened it; a batch's own figures start after that.
    void settle();
    MainApp& window() { return *window_; }

private:
    Settings settings_;
    std::unique_ptr<MainApp> window_;
    bool ready_ = false;
};
