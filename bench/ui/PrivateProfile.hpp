#pragma once

#include <QTemporaryDir>

#include <filesystem>

// Gives a bench process its own configuration, data, cache and home
// folders below a fresh temporary folder, for as long as it lives: the
// windows and dialogs a bench opens store their results, history and
// learning where the user's own would be, and a bench must neither fill
// the real profile nor measure against what earlier runs left there.
class PrivateProfile {
public:
    PrivateProfile();
    PrivateProfile(const PrivateProfile&) = delete;
    PrivateProfile& operator=(const PrivateProfile&) = delete;

    std::filesystem::path root() const;

private:
    QTemporaryDir dir_;
};
