/*
 * Unpacks the single installer of a ZIP package into a destination folder and reports the outcome
 * as a path or an error text. A first pass looks only at entry names and collects the installer
 * candidates; nothing is written to disk until exactly one with an acceptable path remains. Its
 * bytes then go block by block, against a size limit, into a ".part" file beside the target, which
 * is renamed once it is complete. So a file under the final name comes from a run that read its
 * entry to the end.
 */
#include "updates/UpdateArchiveExtractor.hpp"

#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"

#include <zip.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kUnsafePath = "The ZIP archive contains an unsafe installer path.";
constexpr std::size_t kBlockSize = 65536;

// The archive is only read, so it is discarded rather than closed: zip_discard frees the handle
// without trying to write anything back, and it cannot fail.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// The text belongs to the archive handle, so it is copied into a string that outlives it.
std::string archive_error(zip_t* archive)
{
    const char* text = zip_strerror(archive);
    return text != nullptr && *text != '\0' ? std::string(text) : std::string("Unknown ZIP archive error.");
}

// Asks the entry first, since a read or decompression error is recorded there, and falls back to
// the archive's own error when the entry has no text.
std::string entry_error(zip_file_t* file, zip_t* archive)
{
    const char* text = zip_file_strerror(file);
    return text != nullptr && *text != '\0' ? std::string(text) : archive_error(archive);
}

// Lowering the case lets "Setup.EXE" and "PACKAGE.Zip" pass the same comparisons as their
// lower-case forms.
std::string lower_extension(const fs::path& path)
{
    return TextEncoding::to_lower_ascii(Utils::path_to_utf8(path.extension()));
}

// The entry name as a relative path inside the destination, or nothing when
// it could leave it. A backslash is refused too: on another system it is a
// separator, and such a name means something else there than here.
std::optional<fs::path> safe_relative_path(const std::string& name)
{
    if (name.find('\\') != std::string::npos) {
        return std::nullopt;
    }
    // Normalising resolves inner steps first: "a/../setup.exe" becomes "setup.exe" and is
    // accepted, while "../setup.exe" keeps its leading ".." and is refused in the loop below.
    // Rooted names are refused here because appending an absolute path with "/" would replace the
    // destination instead of extending it.
    const fs::path normal = Utils::utf8_to_path(name).lexically_normal();
    if (normal.empty() || normal.has_root_name() || normal.has_root_directory()) {
        return std::nullopt;
    }
    fs::path rebuilt;
    for (const fs::path& part : normal) {
        const std::string text = Utils::path_to_utf8(part);
        if (text.empty() || text == ".") {
            continue;
        }
        if (text == "..") {
            return std::nullopt;
        }
        rebuilt /= part;
    }
    if (rebuilt.empty()) {
        return std::nullopt;
    }
    return rebuilt;
}

// The empty path marks the result as failed; success is the reverse, a path with an empty error.
UpdateArchiveExtractor::ExtractionResult failure(std::string text)
{
    return {{}, std::move(text)};
}

} // namespace

bool UpdateArchiveExtractor::supports_archive(const fs::path& path)
{
    return lower_extension(path) == ".zip";
}

UpdateArchiveExtractor::ExtractionResult UpdateArchiveExtractor::extract_installer(const fs::path& archive_path,
                                                                                   const fs::path& destination,
                                                                                   std::uint64_t max_installer_bytes)
{
    if (!supports_archive(archive_path)) {
        return failure("Only ZIP update packages are supported.");
    }
    int open_error = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open(Utils::path_to_utf8(archive_path).c_str(), ZIP_RDONLY, &open_error));
    if (!archive) {
        // Without an archive there is no handle to ask, so the text is built from the open code.
        // It belongs to the error object and must be copied before zip_error_fini releases it.
        zip_error_t error;
        zip_error_init_with_code(&error, open_error);
        const char* text = zip_error_strerror(&error);
        std::string message = text != nullptr && *text != '\0' ? text : "Failed to open ZIP archive.";
        zip_error_fini(&error);
        return failure(std::move(message));
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0) {
        return failure(archive_error(archive.get()));
    }

    struct Candidate {
        zip_uint64_t index;
        fs::path relative;
    };
    std::vector<Candidate> candidates;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        // The raw flag returns the stored name bytes without libzip's character set conversion;
        // the code below reads them as UTF-8.
        const char* raw_name = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
        if (raw_name == nullptr || *raw_name == '\0') {
            continue;
        }
        const std::string name(raw_name);
        // A trailing slash marks a directory entry, so a folder called "tools.exe/" does not count
        // as an installer.
        if (name.back() == '/') {
            continue;
        }
        const std::string extension = lower_extension(Utils::utf8_to_path(name));
        if (extension != ".exe" && extension != ".msi") {
            continue;
        }
        // The path check comes after the extension filter: an odd name on a readme is ignored
        // because that entry is never written, but one on an installer fails the whole package,
        // even if another installer is fine.
        const auto relative = safe_relative_path(name);
        if (!relative) {
            return failure(kUnsafePath);
        }
        candidates.push_back({index, *relative});
    }
    if (candidates.empty()) {
        return failure("The ZIP archive does not contain an installer (.exe or .msi).");
    }
    // Candidates count across all folders, so "x64/setup.exe" together with "arm/setup.msi" is
    // refused rather than guessed at.
    if (candidates.size() > 1) {
        return failure("The ZIP archive contains multiple installer candidates. Keep only one .exe or .msi file in "
                       "the package.");
    }

    const Candidate& candidate = candidates.front();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), candidate.index, 0, &stat) != 0) {
        return failure(archive_error(archive.get()));
    }
    // The size field means something only when libzip sets its valid bit. A size equal to the
    // maximum still passes.
    const bool size_known = (stat.valid & ZIP_STAT_SIZE) != 0;
    if (size_known && stat.size > max_installer_bytes) {
        return failure("The installer inside the ZIP archive is too large.");
    }

    // Folders inside the archive are kept: "bin/setup.exe" lands in destination/bin, which is why
    // the target's parent is created and not just the destination.
    const fs::path target = destination / candidate.relative;
    fs::path temporary = target;
    temporary += ".part";
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        return failure("Failed to create archive extraction directory: " + ec.message());
    }
    // Opened by index, so the entry read is the one whose name and size were checked, even if
    // another entry has the same name. Declared after the archive, it is also closed before it on
    // every return.
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive.get(), candidate.index, 0));
    if (!entry) {
        return failure("Failed to open installer inside the ZIP archive.");
    }
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
        return failure("Failed to create the extracted installer file.");
    }
    // Closes the stream before removing the partial file, because Windows does not delete a file
    // that is still open this way.
    const auto discard = [&](std::string text) {
        out.close();
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return failure(std::move(text));
    };
    // The declared size bounds what is written: an entry that inflates to
    // more than its header says is damaged or hostile.
    const std::uint64_t limit = size_known ? stat.size : max_installer_bytes;
    std::uint64_t written = 0;
    std::vector<char> block(kBlockSize);
    for (;;) {
        const zip_int64_t read = zip_fread(entry.get(), block.data(), block.size());
        if (read < 0) {
            return discard(entry_error(entry.get(), archive.get()));
        }
        if (read == 0) {
            break;
        }
        // The count is raised before the write, so the block that crosses the limit never reaches
        // the disk. With a limit of 100000, a first block of 65536 is written and a second full
        // one, making 131072, ends the extraction.
        written += static_cast<std::uint64_t>(read);
        if (written > limit) {
            return discard(size_known ? std::string("The ZIP archive entry is larger than its declared size.")
                                      : std::string("The installer inside the ZIP archive is too large."));
        }
        out.write(block.data(), read);
        if (!out) {
            return discard("Failed while writing the extracted installer.");
        }
    }
    // Closing flushes what the stream still buffers, so a full disk may show up only here; the
    // state is therefore tested again before the rename.
    out.close();
    if (!out) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return failure("Failed while writing the extracted installer.");
    }
    entry.reset();
    // An installer left from an earlier run is removed first. The result of that is dropped, since
    // a target that is still in the way makes the rename fail, and that error is reported.
    fs::remove(target, ec);
    ec.clear();
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return failure("Failed to finalize the extracted installer: " + ec.message());
    }
    return {target, {}};
}
