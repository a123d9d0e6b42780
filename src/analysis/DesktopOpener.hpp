#pragma once

#include <filesystem>

// Hands a path to the desktop. Both calls return whether the hand-over was
// started; neither waits for an application to appear.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // Opens the file with the desktop's default application for its type.
    virtual bool open_file(const std::filesystem::path& path) = 0;
    // Shows the folder that holds the entry, without opening the entry.
    virtual bool show_in_folder(const std::filesystem::path& path) = 0;
};
