/*
 * Reads the folder descriptions of a destination root from a small JSON file and checks them
 * strictly. load deals with the file system and reads a bounded number of bytes, then hands them
 * to parse, which checks encoding, JSON shape, version and each entry. A missing file is a normal,
 * empty result. Anything else that fails gives an error and no descriptions at all, so one bad
 * entry rejects the whole file.
 */
#include "routing/FolderPurposeMetadata.hpp"

#include "config/UnicodeText.hpp"
#include "routing/FolderTreeCatalog.hpp"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Starts from a fresh Result, so descriptions gathered before the failure are not passed on.
FolderPurposeMetadata::Result failure(const char* message)
{
    FolderPurposeMetadata::Result result;
    result.error = message;
    return result;
}

constexpr const char* kNotRegular = "Folder-purpose metadata must be a readable regular file, not a symlink";
constexpr const char* kTooLarge = "Folder-purpose metadata exceeds the size limit";

// Closes a descriptor when it goes out of scope.
struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor()
    {
        // A failed open leaves a negative value, which must not be closed.
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

} // namespace

FolderPurposeMetadata::Result FolderPurposeMetadata::load(const fs::path& root)
{
    const fs::path path = root / kFileName;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    // Must come before the test of ec below, since a lookup of a missing file can set ec as well
    // and would then be reported as an error.
    if (status.type() == fs::file_type::not_found || ec == std::make_error_code(std::errc::no_such_file_or_directory)) {
        return {};
    }
    if (ec || status.type() != fs::file_type::regular) {
        return failure(kNotRegular);
    }

    // The file may be swapped between the check above and the open: refuse a
    // link here too, never block on a pipe, and check the opened file itself.
    FileDescriptor file;
    file.fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file.fd < 0) {
        // ELOOP is how open reports that O_NOFOLLOW met a symlink.
        return failure(errno == ELOOP ? kNotRegular : "Cannot open folder-purpose metadata");
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        return failure("Cannot read folder-purpose metadata");
    }
    if (!S_ISREG(info.st_mode)) {
        return failure(kNotRegular);
    }
    if (static_cast<std::uint64_t>(info.st_size) > kMaxFileBytes) {
        return failure(kTooLarge);
    }

    // One byte more than the limit, so a file that grew after the size check
    // is still refused by parse.
    std::string bytes(kMaxFileBytes + 1, '\0');
    std::size_t filled = 0;
    // read may deliver less than asked for, so reading goes on until the end of the file or a full
    // buffer; an interruption by a signal is simply retried.
    while (filled < bytes.size()) {
        const ssize_t count = ::read(file.fd, bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failure("Cannot read folder-purpose metadata");
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return parse(bytes);
}

FolderPurposeMetadata::Result FolderPurposeMetadata::parse(std::string_view bytes)
{
    // 131072 bytes pass. load can hand over at most 131073, which is enough to be refused here.
    if (bytes.size() > kMaxFileBytes) {
        return failure(kTooLarge);
    }
    const std::optional<QString> text = UnicodeText::decode_strict(bytes);
    if (!text) {
        return failure("Folder-purpose metadata is not valid UTF-8");
    }
    QJsonParseError parse_error{};
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &parse_error);
    if (parse_error.error != QJsonParseError::NoError || !document.isObject()) {
        return failure("Folder-purpose metadata must be a JSON object");
    }
    const QJsonObject top = document.object();
    const QJsonValue version = top.value(QStringLiteral("version"));
    const QJsonValue folders = top.value(QStringLiteral("folders"));
    // JSON has one number type, so 1 and 1.0 are both accepted, while the string "1" is not.
    if (!version.isDouble() || version.toDouble() != 1.0 || !folders.isObject()) {
        return failure("Folder-purpose metadata requires version:1 and a folders object");
    }
    const QJsonObject entries = folders.toObject();
    if (entries.size() > kMaxDescriptions) {
        return failure("Too many folder-purpose descriptions");
    }

    Result result;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const std::string name = UnicodeText::to_utf8(it.key());
        const FolderTreeCatalog::ValidationResult validation = FolderTreeCatalog::validate_relative_folder_path(name);
        // The key must already be in normalized form. Correcting it silently could make two
        // different keys mean the same folder.
        bool acceptable = validation.valid && validation.normalized_path == name && it.value().isString();
        std::string description;
        if (acceptable) {
            description = UnicodeText::to_utf8(it.value().toString().trimmed());
            // Measured after trimming and in UTF-8 bytes, not characters. A NUL can arrive through
            // a JSON escape even though the text is valid.
            acceptable = !description.empty() && description.size() <= kMaxDescriptionBytes
                && description.find('\0') == std::string::npos;
        }
        if (!acceptable) {
            return failure(
                "Folder-purpose entry has an unsafe/nonliteral path or an invalid, empty or oversized description");
        }
        result.descriptions.emplace(name, std::move(description));
    }
    return result;
}
