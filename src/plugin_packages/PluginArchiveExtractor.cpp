/*
 * Unpacks a ZIP package entry by entry with libzip and reports where its manifest landed. Each
 * file entry is streamed in blocks into a temporary beside its target, given its mode, closed and
 * then renamed, so a target name does not show a half-written file. The byte total runs across all
 * entries, while the per-entry count starts again for each. The first failure ends the extraction,
 * and a result counts as good only when the whole archive was read and one manifest was found.
 */
#include "plugin_packages/PluginArchiveExtractor.hpp"

#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "plugin_packages/PluginPackageSignature.hpp"

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kTooLarge = "The plugin archive is larger than plugin packages may be.";
constexpr std::size_t kBlockSize = 65536;

// Discards instead of closing: zip_discard frees the archive without trying to write anything
// back, which suits an archive opened for reading.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using EntryHandle = std::unique_ptr<zip_file_t, EntryCloser>;

// Copies the text, because libzip owns the string and it is gone once the archive is closed.
// Accepts null and then gives the general text.
std::string archive_error_text(zip_t* archive)
{
    const char* text = archive ? zip_strerror(archive) : nullptr;
    return text && *text ? std::string(text) : std::string("Unknown ZIP archive error.");
}

// A unique temporary beside the target, so that entries named "x" and
// "x.part" never share one.
std::optional<std::pair<fs::path, int>> create_temporary(const fs::path& target)
{
    std::string pattern = Utils::path_to_utf8(target) + ".XXXXXX.part";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // The 5 is the length of ".part". mkstemps expects the six X characters right before a suffix
    // of that length, so the pattern and this number must change together. It writes the chosen
    // name into the buffer, which is why a writable copy is passed.
    const int fd = ::mkstemps(buffer.data(), 5);
    if (fd < 0) return std::nullopt;
    return std::make_pair(Utils::utf8_to_path(std::string(buffer.data())), fd);
}

// Loops because write may take only part of the data: of 65536 bytes it may accept 40960, and the
// next turn offers the other 24576. A call interrupted by a signal is repeated; other errors end
// it.
bool write_all(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

PluginArchiveExtractor::ExtractionResult PluginArchiveExtractor::ExtractionResult::success(fs::path root,
                                                                                          fs::path manifest)
{
    return ExtractionResult{std::move(root), std::move(manifest), {}};
}

// Leaves both paths empty, which is what makes ok() false; the error text itself is not consulted
// there.
PluginArchiveExtractor::ExtractionResult PluginArchiveExtractor::ExtractionResult::failure(std::string text)
{
    return ExtractionResult{{}, {}, std::move(text)};
}

// Judges the name alone, so "Pack.ZIP" passes whatever it holds. Content that is no archive is
// refused later by zip_open.
bool PluginArchiveExtractor::supports_archive(const fs::path& archive)
{
    const std::string extension = TextEncoding::to_lower_ascii(Utils::path_to_utf8(archive.extension()));
    return extension == ".tsryplugin" || extension == ".zip";
}

PluginArchiveExtractor::ExtractionResult PluginArchiveExtractor::extract_archive(const fs::path& archive_path,
                                                                                const fs::path& destination)
{
    return extract_archive(archive_path, destination, Limits{});
}

PluginArchiveExtractor::ExtractionResult PluginArchiveExtractor::extract_archive(const fs::path& archive_path,
                                                                                const fs::path& destination,
                                                                                const Limits& limits)
{
    if (!supports_archive(archive_path)) {
        return ExtractionResult::failure("Only .tsryplugin and .zip plugin packages are supported.");
    }
    int open_error = 0;
    ArchiveHandle archive(zip_open(Utils::path_to_utf8(archive_path).c_str(), ZIP_RDONLY, &open_error));
    if (!archive) {
        // With no archive handle to ask, the code from zip_open is wrapped in a zip_error_t to get
        // its text. The text is copied before zip_error_fini, which may free it.
        zip_error_t error;
        zip_error_init_with_code(&error, open_error);
        const char* text = zip_error_strerror(&error);
        std::string message = text && *text ? std::string(text) : std::string("Failed to open plugin archive.");
        zip_error_fini(&error);
        return ExtractionResult::failure(message);
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0) {
        return ExtractionResult::failure(archive_error_text(archive.get()));
    }
    if (count == 0) {
        return ExtractionResult::failure("The plugin archive does not contain a manifest.json file.");
    }
    // Folder entries count too. The check comes before the loop, so an archive with too many
    // entries leaves nothing on disk.
    if (static_cast<std::uint64_t>(count) > limits.max_entries) {
        return ExtractionResult::failure(kTooLarge);
    }

    std::uint64_t total_written = 0;
    std::optional<fs::path> manifest;
    std::array<char, kBlockSize> block{};
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* raw_name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(index), ZIP_FL_ENC_GUESS);
        if (!raw_name) continue;
        std::string name(raw_name);
        // Done before the path check, so that "..\x" is judged as "../x". A trailing backslash
        // also marks a folder from here on.
        std::replace(name.begin(), name.end(), '\\', '/');
        const auto safe = safe_relative_package_path(name);
        if (!safe) {
            return ExtractionResult::failure("The plugin archive contains an unsafe path.");
        }
        const fs::path relative = Utils::utf8_to_path(*safe);
        const fs::path target = destination / relative;
        std::error_code ec;
        if (name.ends_with('/')) {
            fs::create_directories(target, ec);
            if (ec) {
                return ExtractionResult::failure("Failed to create extracted plugin directory: " + ec.message());
            }
            continue;
        }
        // An archive may hold "a/b.txt" without an entry for "a/", so the parent is made here.
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            return ExtractionResult::failure("Failed to create plugin extraction directory: " + ec.message());
        }
        EntryHandle entry(zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(index), 0));
        if (!entry) {
            return ExtractionResult::failure("Failed to open archive entry.");
        }
        const auto temporary = create_temporary(target);
        if (!temporary) {
            return ExtractionResult::failure("Failed to create extracted plugin asset.");
        }
        const auto& [temporary_path, fd] = *temporary;
        // For failures while the temporary is still open: closes it, removes it and builds the
        // result. After the close further down it must not be used, since it would close the
        // descriptor a second time; those steps clean up by themselves.
        const auto fail_entry = [&, fd = fd](std::string text) {
            ::close(fd);
            std::error_code ignored;
            fs::remove(temporary_path, ignored);
            return ExtractionResult::failure(std::move(text));
        };
        std::uint64_t entry_written = 0;
        for (;;) {
            const zip_int64_t read = zip_fread(entry.get(), block.data(), block.size());
            if (read == 0) break;
            if (read < 0) {
                const char* text = zip_file_strerror(entry.get());
                return fail_entry(text && *text ? std::string(text) : archive_error_text(archive.get()));
            }
            const auto size = static_cast<std::uint64_t>(read);
            // Tested before the write, so the limits are not passed even by one block. With the
            // default entry limit of 16777216 bytes, 256 full blocks of 65536 fit exactly and one
            // more byte is refused.
            if (entry_written + size > limits.max_entry_bytes || total_written + size > limits.max_total_bytes) {
                return fail_entry(kTooLarge);
            }
            if (!write_all(fd, block.data(), static_cast<std::size_t>(read))) {
                return fail_entry("Failed while writing extracted plugin data.");
            }
            entry_written += size;
            total_written += size;
        }
        entry.reset();

        // Modes from the archive: executable or not, nothing more. Set-id
        // and sticky bits, and odd group or world write bits, never arrive.
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        mode_t mode = 0644;
        // For entries made on Unix the upper 16 bits hold the file mode. A stored 0100755 gives
        // 0755, 0100640 gives 0644, and 0104711 gives 0755 without its set-id bit. Entries from
        // other systems keep 0644.
        if (zip_file_get_external_attributes(archive.get(), static_cast<zip_uint64_t>(index), 0, &opsys,
                                             &attributes) == 0
            && opsys == ZIP_OPSYS_UNIX) {
            const mode_t stored = static_cast<mode_t>((attributes >> 16) & 07777);
            if (stored != 0 && (stored & 0111) != 0) mode = 0755;
        }
        // mkstemps creates the file for its owner alone (0600), so the mode must be set even for
        // plain files. fchmod is not subject to the umask.
        if (::fchmod(fd, mode) != 0) {
            return fail_entry("Failed to apply archive permissions to extracted plugin asset.");
        }
        // Closed before the rename because close can still report a failed write; such a file must
        // not get its final name.
        if (::close(fd) != 0) {
            std::error_code ignored;
            fs::remove(temporary_path, ignored);
            return ExtractionResult::failure("Failed while writing extracted plugin data.");
        }
        // Replaces an existing file, so of two entries with the same path the later one stays.
        fs::rename(temporary_path, target, ec);
        if (ec) {
            std::error_code ignored;
            fs::remove(temporary_path, ignored);
            return ExtractionResult::failure("Failed to finalize extracted plugin asset: " + ec.message());
        }
        // Compares the last component only, at any depth: "manifest.json" together with
        // "docs/manifest.json" is refused as two manifests.
        if (relative.filename() == "manifest.json") {
            if (manifest) {
                return ExtractionResult::failure("The plugin archive contains multiple manifest.json files.");
            }
            manifest = destination / relative;
        }
    }
    archive.reset();
    if (!manifest) {
        return ExtractionResult::failure("The plugin archive does not contain a manifest.json file.");
    }
    // The root is the destination itself, even when the manifest lies in a subfolder.
    return ExtractionResult::success(destination, *manifest);
}
