#pragma once

#include <filesystem>

class QWidget;

// Shows the file of a reviewed row to the user. The review dialog asks this
// interface instead of opening files itself, so the way files are shown can
// be replaced.
class IFilePreviewService {
public:
    virtual ~IFilePreviewService() = default;
    // True when the file was handed over for display. parent may be used for
    // dialogs; it may be null.
    virtual bool preview_file(const std::filesystem::path& path, QWidget* parent) = 0;
};
