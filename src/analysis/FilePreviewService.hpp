#pragma once

#include "analysis/DesktopOpener.hpp"
#include "analysis/IFilePreviewService.hpp"

#include <filesystem>
#include <memory>

// The preview service of the system: hands the file to the desktop's default
// application, except for entries that would run something when opened
// (executables, scripts, application bundles, ".desktop" launchers): those
// are only shown in their folder.
std::unique_ptr<IFilePreviewService> create_file_preview_service();
// The same on another opener (tests pass a recording one).
std::unique_ptr<IFilePreviewService> create_file_preview_service(std::unique_ptr<DesktopOpener> opener);

// Whether preview must not open the entry but only show it in its folder.
// Looks at the name, the type and the permission bits, and at the first bytes
// of a regular file (a "#!" line or an ELF header); a symbolic link is judged
// by its own name and by what it points to.
bool preview_reveals_only(const std::filesystem::path& path);
