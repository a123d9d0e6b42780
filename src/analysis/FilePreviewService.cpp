/*
 * Decides for one path whether the desktop may open it or only show its folder, and hands it over
 * accordingly. preview_file turns away paths with nothing behind them, asks preview_reveals_only
 * for the verdict and then makes one call on the opener. The verdict comes from judged_launching,
 * which goes from cheap evidence to costly: name, permission bits, then the first bytes. A
 * symbolic link is judged twice, by its own name and by its final target. Doubt counts as
 * launching, so a failed status query on a link or its target ends in showing the folder.
 */
#include "analysis/FilePreviewService.hpp"

#include "analysis/XdgOpenLauncher.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Names that launch programs, run code or install software when a desktop
// opens them.
constexpr auto kLaunchingExtensions = std::to_array<std::string_view>({
    ".desktop", ".sh",     ".bash",   ".zsh",    ".csh",      ".ksh",     ".fish",   ".command", ".tool",
    ".py",      ".pyw",    ".pyz",    ".pl",     ".rb",       ".php",     ".js",     ".mjs",     ".jar",
    ".exe",     ".msi",    ".bat",    ".cmd",    ".com",      ".ps1",     ".vbs",    ".vbe",     ".wsf",
    ".scr",     ".appimage", ".run",  ".bin",    ".deb",      ".rpm",     ".flatpakref", ".snap", ".apk",
    ".app",     ".applescript", ".scpt", ".workflow", ".action", ".pkg", ".mpkg",   ".lnk",
});

// Folders that desktops treat as one launchable item.
constexpr auto kBundleExtensions = std::to_array<std::string_view>({
    ".app", ".bundle", ".framework", ".plugin", ".kext", ".appex", ".xpc", ".pkg",
});

// Only the last suffix counts, in lower case to match the tables: "Setup.tar.SH" gives ".sh". A
// name whose only dot is its first character, such as ".profile", has no extension in
// std::filesystem and gives an empty string.
std::string lower_extension(const fs::path& path)
{
    std::string extension = path.filename().extension().string();
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes of UTF-8 names can be as plain char.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

template <std::size_t N>
bool has_extension_of(const fs::path& path, const std::array<std::string_view, N>& table)
{
    const std::string extension = lower_extension(path);
    return !extension.empty() && std::find(table.begin(), table.end(), extension) != table.end();
}

// gcount tells how much of head was really read, so a two-byte file can still match "#!" while the
// ELF test needs all four bytes.
bool starts_like_a_program(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::array<char, 4> head{};
    in.read(head.data(), head.size());
    const auto got = in.gcount();
    if (got >= 2 && head[0] == '#' && head[1] == '!') return true;
    return got == 4 && head[0] == '\x7f' && head[1] == 'E' && head[2] == 'L' && head[3] == 'F';
}

// Expects the status of the entry itself, not of a link to it. Directories are settled first
// because they normally carry execute bits, which would otherwise make every folder look like a
// program.
bool judged_launching(const fs::path& path, const fs::file_status& status)
{
    if (fs::is_directory(status)) {
        return has_extension_of(path, kBundleExtensions);
    }
    if (has_extension_of(path, kLaunchingExtensions)) {
        return true;
    }
    // One execute bit of owner, group or others is enough: mode 0654 counts because of its group
    // bit.
    constexpr auto kAnyExecute = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    if ((status.permissions() & kAnyExecute) != fs::perms::none) {
        return true;
    }
    // The type is tested before the file is opened, since opening something like a named pipe for
    // reading can block until a writer appears.
    return fs::is_regular_file(status) && starts_like_a_program(path);
}

class ExternalFilePreviewService : public IFilePreviewService {
public:
    explicit ExternalFilePreviewService(std::unique_ptr<DesktopOpener> opener) : opener_(std::move(opener)) {}

    bool preview_file(const fs::path& path, QWidget* /*parent*/) override
    {
        std::error_code ec;
        // symlink_status does not follow links, so a dangling link still counts as present here;
        // preview_reveals_only then sends it to its folder.
        if (!fs::exists(fs::symlink_status(path, ec)) || ec) {
            return false; // nothing to hand over
        }
        if (preview_reveals_only(path)) {
            return opener_->show_in_folder(path);
        }
        return opener_->open_file(path);
    }

private:
    std::unique_ptr<DesktopOpener> opener_;
};

} // namespace

bool preview_reveals_only(const fs::path& path)
{
    std::error_code ec;
    const fs::file_status own = fs::symlink_status(path, ec);
    if (ec) {
        return true; // cannot be judged: never opened
    }
    if (!fs::is_symlink(own)) {
        return judged_launching(path, own);
    }
    // The link's own name counts even when its target is harmless: "run.sh" pointing to a text
    // file is only shown.
    if (has_extension_of(path, kLaunchingExtensions) || has_extension_of(path, kBundleExtensions)) {
        return true;
    }
    // canonical follows the whole chain, so a link "notes.txt" to "setup.sh" is judged by the name
    // "setup.sh".
    const fs::path target = fs::canonical(path, ec);
    if (ec) {
        return true; // a dangling or looping link
    }
    const fs::file_status target_status = fs::status(target, ec);
    return ec || judged_launching(target, target_status);
}

std::unique_ptr<IFilePreviewService> create_file_preview_service()
{
    return create_file_preview_service(std::make_unique<XdgOpenLauncher>());
}

std::unique_ptr<IFilePreviewService> create_file_preview_service(std::unique_ptr<DesktopOpener> opener)
{
    return std::make_unique<ExternalFilePreviewService>(std::move(opener));
}
