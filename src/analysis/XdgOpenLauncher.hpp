#pragma once

#include "analysis/DesktopOpener.hpp"

#include <QString>

// The desktop opener of Linux desktops: "xdg-open" started detached with one
// argument, a percent-encoded file URL (never a shell, so no text of a file
// name is ever interpreted, and every byte of a non-UTF-8 name survives).
class XdgOpenLauncher : public DesktopOpener {
public:
    explicit XdgOpenLauncher(QString program = QStringLiteral("xdg-open"));

    bool open_file(const std::filesystem::path& path) override;
    // Opens the entry's folder: the freedesktop opener cannot select an item.
    bool show_in_folder(const std::filesystem::path& path) override;

    // "file://" and the absolute path, each byte outside the unreserved set
    // and "/" percent-encoded.
    static QString file_url(const std::filesystem::path& path);

private:
    bool launch(const std::filesystem::path& target);

    QString program_;
};
