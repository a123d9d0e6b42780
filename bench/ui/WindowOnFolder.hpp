#pragma once

#include "config/Settings.hpp"
#include "ui/main_window/MainApp.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// The main window open on a folder, as a user has it while a review of that
// folder runs: the folder chosen, its contents view and the File Explorer
// dock listing every file. A profile of its own below root.
class WindowOnFolder {
public:
    // before_listing runs once the window is up, just before it is pointed
    // at the folder.
    WindowOnFolder(const std::filesystem::path& root, const std::filesystem::path& folder,
                   const std::function<void()>& before_listing = {});
    ~WindowOnFolder();
    WindowOnFolder(const WindowOnFolder&) = delete;
    WindowOnFolder& operator=(const WindowOnFolder&) = delete;

    // False, with the reason in error(), when the views did not list the
    // folder in time.
    bool ready() const { return ready_; }
    const std::string& error() const { return error_; }
    // Until both views list every entry the folder has on the disk and read
    // nothing more, the same a moment later: a view that lists a large folder
    // goes on sorting and reading details for a while (after a batch too,
    // when it reads the folder afresh), as it does for a user who has just
    // opened it; a batch's own figures start after that. Other folders the
    // views show (the File Explorer's /tmp, which other programs change all
    // the time) do not count. False, with the reason in error(), when that
    // did not come within the deadline.
    bool settle();
    MainApp& window() { return *window_; }

private:
    // What the views lack now, or an empty text once they show the folder
    // as the disk has it and read nothing.
    std::string behind() const;

    Settings settings_;
    std::unique_ptr<MainApp> window_;
    std::filesystem::path folder_;
    bool ready_ = false;
    std::string error_;
};
