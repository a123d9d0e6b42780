/*
 * Reads an item's facts through statx and turns them into an identity, a write revision, move
 * blocks and listing flags. Each query fills one record, and the path and descriptor forms share
 * the same conversion, so their tokens can be compared directly. Content hashing builds on this:
 * it takes a snapshot before and after reading and gives up the digest if anything differs.
 * Inspection reports failures inside its result, listing throws, and hashing returns an empty
 * string. No state is kept between calls.
 */
#include "storage/one_drive/MacPathInspection.hpp"

#include "storage/DisableMaterialization.hpp"

#include <QCryptographicHash>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <vector>

namespace one_drive {

namespace {

constexpr auto kContentRevisionBudget = std::chrono::nanoseconds(2'500'000'000);
// Also bounds how much is read between two deadline checks in hash_bytes.
constexpr std::size_t kHashBufferSize = 262'144;

// One item's facts as this platform reports them.
struct ItemRecord {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    std::int64_t size = 0;
    struct timespec mtime{};
    struct timespec ctime{};
    struct timespec btime{};
    // Immutable or append-only: nothing may rename or remove it.
    bool locked = false;
    // Linux has no online-only items.
    bool dataless = false;
};

struct timespec to_timespec(const struct statx_timestamp& t)
{
    struct timespec result{};
    result.tv_sec = t.tv_sec;
    result.tv_nsec = t.tv_nsec;
    return result;
}

// statx without following a final link (or of the descriptor itself when
// name is empty); 0 or the errno.
int read_record(int directory, const char* name, ItemRecord& record)
{
    struct statx stx{};
    const int flags = AT_SYMLINK_NOFOLLOW | (*name == '\0' ? AT_EMPTY_PATH : 0);
    if (::statx(directory, name, flags, STATX_BASIC_STATS | STATX_BTIME, &stx) != 0) return errno;
    record.device = makedev(stx.stx_dev_major, stx.stx_dev_minor);
    record.inode = stx.stx_ino;
    record.mode = stx.stx_mode;
    record.size = static_cast<std::int64_t>(stx.stx_size);
    record.mtime = to_timespec(stx.stx_mtime);
    record.ctime = to_timespec(stx.stx_ctime);
    // Not every file system records a birth time. Without the mask bit the field stays zero, which
    // still compares equal between two readings of the same item.
    if (stx.stx_mask & STATX_BTIME) record.btime = to_timespec(stx.stx_btime);
    const std::uint64_t lock_bits = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
    // An attribute bit has meaning only where the file system declares support for it in the mask,
    // so both must be set.
    record.locked = (stx.stx_attributes & stx.stx_attributes_mask & lock_bits) != 0;
    return 0;
}

int read_path_record(const std::filesystem::path& path, ItemRecord& record)
{
    return read_record(AT_FDCWD, path.c_str(), record);
}

// Nanoseconds are not padded: 5 s and 7 ns gives "5.7". The token is therefore good for equality
// only, not for ordering or for reading as a decimal number.
QString time_token(const struct timespec& t)
{
    return QStringLiteral("%1.%2").arg(static_cast<qint64>(t.tv_sec)).arg(static_cast<qint64>(t.tv_nsec));
}

QString volume_key(const ItemRecord& record)
{
    return QStringLiteral("dev-%1").arg(static_cast<quint64>(record.device));
}

// Pure conversion without system calls. It sets no block, so callers that decide about moves must
// add their own checks on top.
PathInspection describe(const ItemRecord& record)
{
    PathInspection inspection;
    inspection.exists = true;
    const bool regular = S_ISREG(record.mode);
    // Folders and special files report 0 here, while the write revision below uses the raw size
    // from the record.
    inspection.size_bytes = regular ? static_cast<std::uint64_t>(record.size) : 0;
    inspection.mtime = record.mtime.tv_sec;
    inspection.info.hydration_required = record.dataless;
    // Symbolic links, sockets, pipes and devices leave here with exists set but with an empty
    // identity and an empty write revision.
    if (!regular && !S_ISDIR(record.mode)) return inspection;
    // Inode numbers are unique only within one file system, hence the device prefix. Device 2049
    // and inode 77 give "dev-2049:77", used in both the identity and the revision.
    const QString item = volume_key(record) + QLatin1Char(':') + QString::number(static_cast<quint64>(record.inode));
    inspection.info.stable_identity = QStringLiteral("onedrive:mac-fileid:") + item;
    const QString change = QStringLiteral("c") + time_token(record.ctime);
    // The status-change time makes the revision move even when only permissions change, whereas
    // the identity survives an edit in place. Changing this layout makes previously issued
    // revisions compare unequal.
    inspection.info.write_revision = QStringLiteral("mac-write-v1:%1:%2:%3:%4:%5")
                                         .arg(item, QString::number(record.size), time_token(record.btime),
                                              time_token(record.mtime), change);
    inspection.info.content_hashable = regular && !record.dataless;
    return inspection;
}

// Maps an errno to three kinds of outcome: needs a download, simply absent, or blocked with a
// message. Only the last can ask for a retry.
PlatformFileInfo lookup_failure(int error_number)
{
    PlatformFileInfo info;
    if (error_number == EDEADLK) {
        info.hydration_required = true;
        info.blocked = true;
        info.message = QStringLiteral("Download the containing folder in Finder before moving this item.");
        return info;
    }
    // A missing path is an ordinary answer, not a block: the caller sees exists false and blocked
    // false.
    if (error_number == ENOENT) return info;
    info.blocked = true;
    info.message = QStringLiteral("Could not inspect this path: %1")
                       .arg(QString::fromStdString(std::generic_category().message(error_number)));
    if (is_retryable_macos_error(error_number)) {
        info.sync_locked = true;
        info.should_retry = true;
        info.retry_after_ms = 2000;
    }
    return info;
}

// Linux keeps no File Provider collision marks.
bool has_filename_collision(const std::filesystem::path& /*path*/)
{
    return false;
}

// Mode is not compared; a permission change still shows through the status-change time.
bool same_snapshot(const ItemRecord& a, const ItemRecord& b)
{
    const auto same = [](const struct timespec& x, const struct timespec& y) {
        return x.tv_sec == y.tv_sec && x.tv_nsec == y.tv_nsec;
    };
    return a.device == b.device && a.inode == b.inode && a.size == b.size && same(a.btime, b.btime)
           && same(a.mtime, b.mtime) && same(a.ctime, b.ctime);
}

// Network file systems, whose bytes may come from elsewhere and change under us.
bool is_local_volume(int descriptor)
{
    struct statfs fs{};
    // An unknown file system type counts as not local, so no content revision is given.
    if (::fstatfs(descriptor, &fs) != 0) return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case NFS_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case AFS_SUPER_MAGIC:
    case CODA_SUPER_MAGIC:
    case V9FS_MAGIC:
    case NCP_SUPER_MAGIC:
    case 0x00C36400UL: // Ceph
    case 0x65735546UL: // FUSE, which may be any remote service
        return false;
    default:
        return true;
    }
}

// Owns the descriptor and closes it on every return path. A failed open may be passed in, since
// negative values are never closed; copying is barred because two owners would close it twice.
class ReadHandle {
public:
    explicit ReadHandle(int descriptor) : descriptor_(descriptor) {}
    ~ReadHandle()
    {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    ReadHandle(const ReadHandle&) = delete;
    ReadHandle& operator=(const ReadHandle&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_ = -1;
};

// Hashes exactly count bytes from the descriptor's current position, or returns empty on failure.
// A count of 0 skips the loop and still yields the digest of no bytes, so an empty file is
// distinct from an error.
QString hash_bytes(int descriptor, std::int64_t count, std::chrono::steady_clock::time_point deadline)
{
    std::vector<char> buffer(kHashBufferSize);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::int64_t taken = 0;
    while (taken < count) {
        if (std::chrono::steady_clock::now() >= deadline) return {};
        // With 600,000 bytes to hash, the requests are at most 262,144, 262,144 and 75,712.
        // Capping at the remainder keeps bytes appended meanwhile out of the digest.
        const std::size_t wanted = static_cast<std::size_t>(std::min<std::int64_t>(buffer.size(), count - taken));
        const ssize_t n = ::read(descriptor, buffer.data(), wanted);
        if (n < 0) {
            if (errno == EINTR) continue;
            return {};
        }
        // End of file before count bytes means the file shrank, so the partial hash is dropped.
        if (n == 0) return {};
        hash.addData(QByteArrayView(buffer.data(), n));
        taken += n;
    }
    return QStringLiteral("onedrive:sha256:") + QString::fromLatin1(hash.result().toHex());
}

} // namespace

// EDEADLK is not listed because lookup_failure handles it before asking here.
bool is_retryable_macos_error(int error_number)
{
    switch (error_number) {
    case EINTR:
    case EBUSY:
    case EAGAIN:
    case ENETDOWN:
    case ENETUNREACH:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ESTALE:
        return true;
    default:
        return false;
    }
}

FinderFlags read_macos_finder_flags(const std::filesystem::path& /*path*/, std::error_code& error)
{
    // No Finder information on this platform, which is the normal case of
    // an item without any.
    error.clear();
    return {};
}

PathInspection inspect_macos_path(const std::filesystem::path& path)
{
    PathInspection inspection;
    // A path with an embedded NUL would be cut short at c_str() and a different item inspected.
    // EINVAL is not retryable, so this gives a permanent block.
    if (path.empty() || path.native().find('\0') != std::string::npos) {
        inspection.info = lookup_failure(EINVAL);
        return inspection;
    }
    // The guard must live until the function returns, so that it covers every lookup below.
    const mac_dataless::DisableMaterialization guard;
    if (!guard.in_force()) {
        inspection.info.blocked = true;
        inspection.info.message = QStringLiteral("Could not disable automatic downloads while inspecting this path.");
        return inspection;
    }
    ItemRecord record;
    if (const int error = read_path_record(path, record); error != 0) {
        inspection.info = lookup_failure(error);
        return inspection;
    }
    inspection = describe(record);
    PlatformFileInfo& info = inspection.info;
    if (info.hydration_required) {
        info.blocked = true;
        info.message = QStringLiteral("This item is online-only. Download it in Finder before moving it.");
    }
    // The checks run in order and later ones overwrite the message, while flags already set
    // remain. A locked symbolic link thus keeps sync_locked but reports the link message.
    if (record.locked) {
        info.sync_locked = true;
        info.blocked = true;
        info.message = QStringLiteral("macOS has locked this item against moves.");
    }
    if (S_ISLNK(record.mode)) {
        info.blocked = true;
        info.message = QStringLiteral("Symbolic links cannot be moved by this connector.");
        return inspection;
    }
    if (S_ISREG(record.mode)) {
        std::error_code error;
        const FinderFlags flags = read_macos_finder_flags(path, error);
        // For an item already blocked as online-only, a flag-reading error is ignored so that the
        // download message is not replaced.
        if (error && !info.hydration_required) {
            info = lookup_failure(error.value());
            return inspection;
        }
        if (flags.alias) {
            info.blocked = true;
            info.message = QStringLiteral("Finder aliases cannot be moved by this connector.");
            return inspection;
        }
    }
    if (has_filename_collision(path)) {
        info.conflict_copy = true;
        info.blocked = true;
    }
    return inspection;
}

// An empty result, neither folder nor regular file, stands for entries such as links or pipes.
// Other lookup errors throw, including an entry that vanished after it was listed.
ScanEntryInfo scan_macos_entry(const std::filesystem::path& path, bool hidden_by_name)
{
    ItemRecord record;
    if (const int error = read_path_record(path, record); error != 0) {
        if (error == EDEADLK) return {};
        throw std::filesystem::filesystem_error("Read directory entry", path,
                                                std::error_code(error, std::generic_category()));
    }
    if (record.dataless) return {};
    const bool regular = S_ISREG(record.mode);
    const bool directory = S_ISDIR(record.mode);
    if (!regular && !directory) return {};
    std::error_code error;
    const FinderFlags flags = read_macos_finder_flags(path, error);
    if (error) {
        if (error == std::errc::resource_deadlock_would_occur) return {};
        throw std::filesystem::filesystem_error("Read Finder metadata", path, error);
    }
    ScanEntryInfo info;
    info.hidden = hidden_by_name || flags.invisible;
    info.directory = directory;
    // An alias is reported as neither file nor folder, though its hidden flag is still filled in.
    info.regular_file = regular && !flags.alias;
    return info;
}

ScanEntryInfo scan_entry_info(const std::filesystem::path& path)
{
    const std::string name = path.filename().native();
    return scan_macos_entry(path, !name.empty() && name.front() == '.');
}

PathInspection macos_metadata_for_path(const std::filesystem::path& path)
{
    ItemRecord record;
    // Any error gives the default result, so a missing item and an unreadable one look alike here;
    // inspect_macos_path tells them apart.
    if (read_path_record(path, record) != 0) return {};
    return describe(record);
}

PathInspection macos_metadata_for_descriptor(int descriptor)
{
    ItemRecord record;
    if (read_record(descriptor, "", record) != 0) {
        PathInspection unavailable;
        // This marker cannot equal a real revision, which begins with "mac-write-v1:", so
        // comparing against one fails.
        unavailable.info.write_revision = QStringLiteral("mac-unavailable-v1");
        return unavailable;
    }
    return describe(record);
}

QString macos_content_revision(const std::filesystem::path& path, const QString& expected_identity,
                               const QString& expected_write_revision)
{
    // The clock starts before the lookups, so their time counts against the budget too.
    const auto deadline = std::chrono::steady_clock::now() + kContentRevisionBudget;
    const mac_dataless::DisableMaterialization guard;
    if (!guard.in_force()) return {};
    if (path.empty() || path.native().find('\0') != std::string::npos) return {};
    ItemRecord by_path;
    if (read_path_record(path, by_path) != 0 || !S_ISREG(by_path.mode) || by_path.dataless) return {};

    // The name may be swapped after the lookup above. O_NOFOLLOW refuses a link put in its place,
    // and O_NONBLOCK keeps the open from waiting on a pipe.
    const ReadHandle handle(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (handle.get() < 0) return {};
    ItemRecord first;
    if (read_record(handle.get(), "", first) != 0 || !S_ISREG(first.mode) || first.dataless
        || !same_snapshot(by_path, first)) {
        return {};
    }
    if (!is_local_volume(handle.get())) return {};
    const PathInspection described = describe(first);
    // An empty expectation means the caller does not care. Both are checked before hashing, so a
    // stale request costs no reading.
    if (!expected_identity.isEmpty() && expected_identity != described.info.stable_identity) return {};
    if (!expected_write_revision.isEmpty() && expected_write_revision != described.info.write_revision) return {};

    const QString digest = hash_bytes(handle.get(), first.size, deadline);
    if (digest.isEmpty()) return {};
    // The loop tests the time only before each read, so a slow last read could otherwise pass the
    // limit.
    if (std::chrono::steady_clock::now() >= deadline) return {};
    ItemRecord second;
    ItemRecord second_by_path;
    // Both views are needed: the descriptor shows whether the file read was changed, the path
    // whether the name now leads to another file.
    if (read_record(handle.get(), "", second) != 0 || read_path_record(path, second_by_path) != 0) return {};
    if (!S_ISREG(second.mode) || second.dataless || !S_ISREG(second_by_path.mode) || second_by_path.dataless) return {};
    if (!same_snapshot(first, second) || !same_snapshot(second, second_by_path)) return {};
    if (describe(second).info.write_revision != described.info.write_revision) return {};
    return digest;
}

QString local_content_revision(const std::filesystem::path& path, const QString& expected_identity,
                               const QString& expected_write_revision)
{
    return macos_content_revision(path, expected_identity, expected_write_revision);
}

} // namespace one_drive
