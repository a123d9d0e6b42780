/*
 * Queues pack installs and removals while the program runs and carries them out at a later start.
 * The queue, pending.json, maps a pack id to the id of a staging folder for an install, or to null
 * for a removal. Applying it moves whole folders by rename under a journal in the "previous"
 * folder, and committed.json there decides whether a later start undoes the moves or finishes the
 * clean-up. Code that changes the queue holds the queue lock, and applying also takes the
 * installation lock.
 */
#include "llm/BackendMaintenance.hpp"

#include "config/AtomicFileWriter.hpp"
#include "config/Logger.hpp"
#include "config/TextConversions.hpp"
#include "config/TextEncoding.hpp"
#include "config/UnicodeText.hpp"
#include "config/Utils.hpp"
#include "llm/BackendInstallPaths.hpp"
#include "llm/BackendPackCatalog.hpp"
#include "storage/LocalFileTransfer.hpp"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLockFile>
#include <QUuid>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <regex>
#include <set>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kUnknownBackend = "Unknown local backend.";
constexpr const char* kBusy = "Another backend management operation is in progress.";
constexpr const char* kRecoverBeforeScheduling =
    "Restart the app to recover interrupted backend changes before scheduling more changes.";
constexpr const char* kRecoverBeforeCancelling =
    "Restart the app to recover interrupted backend changes before cancelling them.";
constexpr const char* kOutsideRoot = "Backend maintenance path is outside its installation root.";
constexpr const char* kLinkOnPath = "Backend maintenance paths must not contain symbolic links or junctions.";
constexpr const char* kCannotRead = "Cannot read backend maintenance data.";
constexpr const char* kInvalidData = "Invalid backend maintenance data.";
constexpr const char* kCannotSave = "Cannot save backend maintenance data.";
constexpr const char* kCannotReadManifest = "Cannot read the backend manifest.";
constexpr const char* kOtherRelease =
    "Queued backend changes belong to a different release. Cancel them and download matching packs.";
constexpr const char* kInvalidStagingId = "Invalid queued backend staging directory.";
constexpr const char* kOutsideStaging = "Backend staging directory is outside managed storage.";
constexpr const char* kMissingMetadata = "Missing matching backend metadata.";
constexpr const char* kInvalidFileName = "Invalid backend file name.";
constexpr const char* kVerificationFailed =
    "Staged backend files failed verification. Download the matching pack again.";
constexpr const char* kCpuFallback =
    "CPU fallback is required by installed GPU backends. Remove those first, or remove all backends.";
constexpr const char* kCannotOpenInstallLock = "Cannot open the backend installation lock.";
constexpr const char* kOtherInstances = "Close other Tessary instances before applying backend changes.";
constexpr const char* kOtherReleaseJournal = "Cannot recover backend changes from a different release.";
constexpr const char* kInvalidTransaction = "Invalid interrupted backend transaction.";
constexpr const char* kOverwritten = "Cannot recover a backend overwritten by another program.";

std::mutex& hook_mutex()
{
    static std::mutex mutex;
    return mutex;
}

// One hook for the whole process; read or change it only with hook_mutex held.
BackendMaintenance::StepHook& hook_slot()
{
    static BackendMaintenance::StepHook hook;
    return hook;
}

// Copies the hook under the lock and calls it after the lock is released, so a hook may itself
// call set_step_hook without blocking on the mutex. What the hook throws reaches the caller and
// acts there like a failure of that step.
void reach(std::string_view step)
{
    BackendMaintenance::StepHook hook;
    {
        std::lock_guard<std::mutex> lock(hook_mutex());
        hook = hook_slot();
    }
    if (hook) {
        hook(step);
    }
}

const std::regex& staging_id_pattern()
{
    static const std::regex pattern("^[a-f0-9]{32}$");
    return pattern;
}

// A text that matches is one plain folder name, without separators or dots, so it can be appended
// to the staging path.
bool is_staging_id(const std::string& text)
{
    return std::regex_match(text, staging_id_pattern());
}

using text_conversions::qpath;

// Absolute and lexically normal, without a trailing separator.
fs::path normal_absolute(const fs::path& path)
{
    fs::path result = fs::absolute(path).lexically_normal();
    // A path such as /data/packs/ has an empty last part and becomes /data/packs;
    // has_relative_path leaves a bare / as it is.
    if (result.filename().empty() && result.has_relative_path()) {
        result = result.parent_path();
    }
    return result;
}

// Throws unless target is root itself or lies below it and no existing part of its path is a
// symbolic link. The comparison works on the normalized text, so it also serves for paths that are
// still to be created.
void require_safe_path(const fs::path& root, const fs::path& target)
{
    const fs::path base = normal_absolute(root);
    const fs::path full = normal_absolute(target);
    const fs::path relative = full.lexically_relative(base);
    // With root /p, the target /p/lib gives "lib" and passes, while /q gives "../q" and is
    // refused.
    if (relative.empty() || relative.has_root_directory() || *relative.begin() == "..") {
        throw std::runtime_error(kOutsideRoot);
    }
    fs::path prefix;
    // The walk starts at the filesystem root, so links above the installation root count too. The
    // constructor resolves those beforehand; otherwise an installation below a linked folder would
    // be refused.
    for (const fs::path& component : full) {
        prefix /= component;
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(prefix, ec);
        // Tested before ec, because a missing part may set ec as well and is no error here.
        if (status.type() == fs::file_type::not_found) {
            continue;
        }
        if (ec) {
            throw fs::filesystem_error("Cannot inspect backend path", prefix, ec);
        }
        if (fs::is_symlink(status)) {
            throw std::runtime_error(kLinkOnPath);
        }
    }
}

// Reads a file that must hold one JSON object. A missing file throws just as bad content does, so
// callers for which the file is optional test path_exists first.
QJsonObject read_json(const fs::path& path)
{
    QFile file(qpath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(kCannotRead);
    }
    const QByteArray bytes = file.readAll();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        throw std::runtime_error(kInvalidData);
    }
    return document.object();
}

// Replaces the file through AtomicFileWriter and throws if that fails. A step, if given, is
// announced from the before_replace callback, so a hook can interrupt the save there.
void save_json(const fs::path& path, const QJsonObject& object, std::string_view step = {})
{
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    AtomicFileWriter::Options options;
    if (!step.empty()) {
        options.before_replace = [step] { reach(step); };
    }
    if (!AtomicFileWriter::write(path, bytes, options, nullptr)) {
        throw std::runtime_error(kCannotSave);
    }
}

// Hashes the present pack list. Unlike BackendInstallPaths::root, which falls back to the program
// folder, this throws when the list cannot be read, since a queue or journal could then not be
// matched to its build.
std::string build_id(const fs::path& application_folder)
{
    std::ifstream in(BackendInstallPaths::manifest_path(application_folder), std::ios::binary);
    if (!in) {
        throw std::runtime_error(kCannotReadManifest);
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw std::runtime_error(kCannotReadManifest);
    }
    return BackendInstallPaths::build_id_of(bytes);
}

// Throws at the first key that is no known pack id, or value that is neither null nor a staging
// id. Paths are built from these keys and values, so run this on changes read from disk before
// using them.
void validate_changes(const QJsonObject& changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        BackendMaintenance::runtime_name(it.key().toStdString());
        if (it.value().isNull()) {
            continue;
        }
        if (!it.value().isString() || !is_staging_id(it.value().toString().toStdString())) {
            throw std::runtime_error(kInvalidStagingId);
        }
    }
}

// The queue lock: a lock file in the maintenance folder, taken without waiting.
std::unique_ptr<QLockFile> queue_lock(const fs::path& root, const fs::path& maintenance)
{
    require_safe_path(root, maintenance);
    fs::create_directories(maintenance);
    auto lock = std::make_unique<QLockFile>(qpath(maintenance / "queue.lock"));
    if (!lock->tryLock(0)) {
        throw std::runtime_error(kBusy);
    }
    return lock;
}

// The installation lock, exclusively: no running instance has a pack loaded.
class ExclusiveInstallLock {
public:
    explicit ExclusiveInstallLock(const fs::path& root)
    {
        const fs::path path = root / "backend-install.lock";
        require_safe_path(root, path);
        // O_CREAT makes the file but not its folder. In apply_pending the queue lock is taken
        // first, and that creates the maintenance folder and with it the root.
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            throw std::runtime_error(kCannotOpenInstallLock);
        }
        // LOCK_NB fails at once instead of holding up the start while another process has the
        // lock. The destructor does not run when the constructor throws, so the descriptor must be
        // closed here.
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd_);
            fd_ = -1;
            throw std::runtime_error(kOtherInstances);
        }
    }
    ~ExclusiveInstallLock()
    {
        // Closing the descriptor gives up the lock; the file itself stays for the next start.
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    ExclusiveInstallLock(const ExclusiveInstallLock&) = delete;
    ExclusiveInstallLock& operator=(const ExclusiveInstallLock&) = delete;

private:
    int fd_ = -1;
};

fs::path target_path(const fs::path& root, const std::string& id)
{
    const fs::path path = root / "lib/ggml" / BackendMaintenance::runtime_name(id);
    require_safe_path(root, path);
    return path;
}

// Mirrors the layout of target_path below the staging folder, so one rename of the pack folder
// installs it and one rename back undoes that.
fs::path staged_path(const fs::path& root, const std::string& staging_id, const std::string& id)
{
    const fs::path path =
        root / ".backend-maintenance/staging" / staging_id / "lib/ggml" / BackendMaintenance::runtime_name(id);
    require_safe_path(root, path);
    return path;
}

// Does not follow links: a link whose target is missing still counts as present, so it is not
// mistaken for an absent pack.
bool path_exists(const fs::path& path)
{
    return fs::exists(fs::symlink_status(path));
}

// A queued change outranks what is on disk: a string means the pack will be there, null that it
// will not. The contains test is needed because a missing key reads as undefined, not null, and
// would otherwise count as an install.
bool remains_installed(const fs::path& root, const QJsonObject& changes, const std::string& id)
{
    const QString key = QString::fromStdString(id);
    if (changes.contains(key)) {
        return !changes.value(key).isNull();
    }
    return path_exists(target_path(root, id));
}

// Judges the state after the queue is applied, not the present one. With cpu and cuda installed, a
// queue of cpu: null would leave cuda without its fallback and throws, while cpu: null together
// with cuda: null passes.
void require_cpu_fallback(const fs::path& root, const QJsonObject& changes)
{
    bool gpu_remains = false;
    for (const auto& id : BackendMaintenance::backend_ids()) {
        if (id != "cpu" && remains_installed(root, changes, id)) {
            gpu_remains = true;
        }
    }
    if (gpu_remains && !remains_installed(root, changes, "cpu")) {
        throw std::runtime_error(kCpuFallback);
    }
}

// Deletes the staging folders that only the old queue names. Packs can share a folder, so it goes
// only when its last user does. Say cpu and cuda come from A, and then cpu and vulkan are queued
// from B: A stays, as cuda still names it. Once cpu and cuda are queued from C, A is deleted and B
// stays for vulkan. Callers change the queue file first, so a crash in between leaves a spare
// folder rather than a queue that names a deleted one.
void clean_stages(const fs::path& root, const QJsonObject& old_changes, const QJsonObject& new_changes)
{
    std::set<std::string> keep;
    for (const QJsonValue& value : new_changes) {
        if (value.isString()) {
            keep.insert(value.toString().toStdString());
        }
    }
    std::set<std::string> dropped;
    for (const QJsonValue& value : old_changes) {
        if (value.isString() && keep.count(value.toString().toStdString()) == 0) {
            dropped.insert(value.toString().toStdString());
        }
    }
    for (const auto& staging_id : dropped) {
        const fs::path path = root / ".backend-maintenance/staging" / staging_id;
        require_safe_path(root, path);
        fs::remove_all(path);
    }
}

// Deletes the transaction folder in an order that a crash cannot turn into an
// unrecoverable state: pack backups first, then the journal, then the rest.
// A folder left with neither journal nor backups is removed at the next start.
void remove_transaction_folder(const fs::path& root, const fs::path& previous, bool announce = false)
{
    require_safe_path(root, previous);
    for (const auto& id : BackendMaintenance::backend_ids()) {
        const fs::path backup = previous / id;
        require_safe_path(root, backup);
        fs::remove_all(backup);
    }
    if (announce) {
        reach("cleanup-backups-removed");
    }
    const fs::path journal = previous / "journal.json";
    require_safe_path(root, journal);
    fs::remove(journal);
    if (announce) {
        reach("cleanup-journal-removed");
    }
    fs::remove_all(previous);
}

// Tells a folder that needs recovery from an empty shell. Backups count even without a journal:
// apply_pending then fails on reading the journal and leaves them on disk instead of deleting the
// only copy of a pack.
bool holds_journal_or_backups(const fs::path& previous)
{
    if (path_exists(previous / "journal.json")) {
        return true;
    }
    for (const auto& id : BackendMaintenance::backend_ids()) {
        if (path_exists(previous / id)) {
            return true;
        }
    }
    return false;
}

// Turns the error code into an exception that carries both paths; apply_pending relies on it to
// start the rollback.
void rename_folder(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    LocalFileTransfer::rename_exclusively(from, to, ec);
    if (ec) {
        throw fs::filesystem_error("Cannot move backend folder", from, to, ec);
    }
}

// Puts the folders back as they were before the journalled changes, from whatever point the
// renames reached. It can be run again after being cut short, because each step is chosen by what
// is on disk. The new packs return to their staging folders, so the same queue can be tried again.
void rollback_transaction(const fs::path& root, const QJsonObject& journal)
{
    const QJsonObject changes = journal.value("changes").toObject();
    validate_changes(changes);
    const QJsonObject originals = journal.value("originals").toObject();
    // All entries are checked before the first rename, so a malformed journal moves nothing.
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (!originals.value(it.key()).isBool()) {
            throw std::runtime_error(kInvalidTransaction);
        }
    }
    const fs::path previous = root / ".backend-maintenance/previous";
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        const std::string id = it.key().toStdString();
        const fs::path backup = previous / id;
        require_safe_path(root, backup);
        const fs::path target = target_path(root, id);
        const bool original = originals.value(it.key()).toBool();
        const bool backup_exists = path_exists(backup);
        // The pack was there before and has no backup, so either it was never moved or it is
        // already back. What lies at the target is the original and must stay.
        if (original && !backup_exists) {
            continue;
        }
        // Past the check above, a folder at the target of an install is the new pack. If cuda was
        // replaced, it moves from the target to staging first and the backup then takes its place;
        // if the run stopped between the two renames, the target is empty and only the backup
        // moves.
        if (it.value().isString() && path_exists(target)) {
            const fs::path staged = staged_path(root, it.value().toString().toStdString(), id);
            // Installing empties the staged place, so a pack in both places means the one at the
            // target did not come from there. Nothing is overwritten; the rollback stops.
            if (path_exists(staged)) {
                throw std::runtime_error(kOverwritten);
            }
            fs::create_directories(staged.parent_path());
            rename_folder(target, staged);
        }
        if (backup_exists) {
            rename_folder(backup, target);
        }
    }
    remove_transaction_folder(root, previous);
}

// Expects a file open for reading and hashes from its current position to the end. When ok comes
// back false the read failed and the digest must not be used.
std::string sha256_hex(QFile& file, bool& ok)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    ok = hash.addData(&file);
    return hash.result().toHex().toStdString();
}

} // namespace

// An empty backends_root selects the default of BackendInstallPaths::root. Links are resolved once
// here, because require_safe_path later refuses any link it meets on the way.
BackendMaintenance::BackendMaintenance(const fs::path& application_folder, const fs::path& backends_root)
    : application_folder_(application_folder)
{
    root_ = fs::weakly_canonical(backends_root.empty() ? BackendInstallPaths::root(application_folder)
                                                       : backends_root);
    if (root_.filename().empty() && root_.has_relative_path()) {
        root_ = root_.parent_path();
    }
    maintenance_ = root_ / ".backend-maintenance";
}

std::vector<std::string> BackendMaintenance::backend_ids()
{
    return {"cpu", "cuda", "vulkan", "metal"};
}

// Throws for an unknown id, so other methods also call it just to check one and ignore the result.
std::string BackendMaintenance::runtime_name(const std::string& id)
{
    std::string name = BackendPackCatalog::runtime_name_for(id);
    if (name.empty()) {
        throw std::runtime_error(kUnknownBackend);
    }
    return name;
}

// Replaces the hook for every instance in the process; an empty hook turns the announcements off.
void BackendMaintenance::set_step_hook(StepHook hook)
{
    std::lock_guard<std::mutex> lock(hook_mutex());
    hook_slot() = std::move(hook);
}

fs::path BackendMaintenance::runtime_path(const std::string& id) const
{
    return root_ / "lib/ggml" / runtime_name(id);
}

// Looks only for the folder; its files are not checked.
bool BackendMaintenance::installed(const std::string& id) const
{
    return path_exists(runtime_path(id));
}

// A left-over transaction folder counts as well: after a commit pending.json may already be gone
// while the clean-up still has to be finished.
bool BackendMaintenance::has_pending() const
{
    return path_exists(maintenance_ / "pending.json") || path_exists(maintenance_ / "previous");
}

// No file means an empty queue. A queue written under a different pack list is refused, because
// its staged files would be checked against the wrong sizes and digests.
QJsonObject BackendMaintenance::read_changes() const
{
    const fs::path path = maintenance_ / "pending.json";
    if (!path_exists(path)) {
        return {};
    }
    require_safe_path(root_, path);
    const QJsonObject object = read_json(path);
    const bool same_release = object.value("schema_version").toInteger(0) == 1 &&
                              object.value("build_id").toString().toStdString() == build_id(application_folder_) &&
                              object.value("changes").isObject();
    if (!same_release) {
        throw std::runtime_error(kOtherRelease);
    }
    const QJsonObject changes = object.value("changes").toObject();
    validate_changes(changes);
    return changes;
}

void BackendMaintenance::write_changes(const QJsonObject& changes) const
{
    const fs::path path = maintenance_ / "pending.json";
    require_safe_path(root_, path);
    save_json(path, QJsonObject{{"schema_version", 1},
                                {"build_id", QString::fromStdString(build_id(application_folder_))},
                                {"changes", changes}});
}

// The contains test must come first: a missing key is undefined, not null, and would be reported
// as Install.
BackendMaintenance::PendingChange BackendMaintenance::pending(const std::string& id) const
{
    runtime_name(id);
    const QJsonObject changes = read_changes();
    const QString key = QString::fromStdString(id);
    if (!changes.contains(key)) {
        return PendingChange::None;
    }
    return changes.value(key).isNull() ? PendingChange::Remove : PendingChange::Install;
}

// The queue decides if it names the pack; otherwise the folder on disk does. The answer assumes
// that the queue is applied without error.
bool BackendMaintenance::installed_after_restart(const std::string& id) const
{
    switch (pending(id)) {
    case PendingChange::Install: return true;
    case PendingChange::Remove: return false;
    case PendingChange::None: break;
    }
    return installed(id);
}

fs::path BackendMaintenance::create_staging_directory() const
{
    // Id128 gives 32 hexadecimal digits without braces or dashes, the form is_staging_id asks for.
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    const fs::path path = maintenance_ / "staging" / id.toStdString();
    require_safe_path(root_, path);
    fs::create_directories(path);
    return path;
}

// Checks each file the pack list names for this pack against the staged copy and throws at the
// first that is missing or differs. It runs when an install is queued and again before it is
// applied, as the files may have changed in between.
void BackendMaintenance::verify_staged(const std::string& id, const fs::path& staging_folder) const
{
    const fs::path folder = staging_folder / "lib/ggml" / runtime_name(id);
    require_safe_path(root_, folder);
    const QJsonObject manifest = read_json(BackendInstallPaths::manifest_path(application_folder_));
    const QJsonArray entries =
        manifest.value("runtimes").toObject().value(QString::fromStdString(runtime_name(id))).toArray();
    if (entries.isEmpty()) {
        throw std::runtime_error(kMissingMetadata);
    }
    static const std::regex kNamePattern("^[A-Za-z0-9_+.-]+$");
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        const std::string name = entry.value("name").toString().toStdString();
        // The pattern allows dots, so "." and ".." would match it and need their own test. A
        // separator never matches, which keeps each name inside the pack folder.
        if (!std::regex_match(name, kNamePattern) || name == "." || name == "..") {
            throw std::runtime_error(kInvalidFileName);
        }
        const fs::path file_path = folder / name;
        require_safe_path(root_, file_path);
        QFile file(qpath(file_path));
        // An entry without a size yields -1, which no file has, so it fails. Comparing sizes first
        // avoids hashing a file that is already known to be wrong.
        if (!file.open(QIODevice::ReadOnly) || file.size() != entry.value("size").toInteger(-1)) {
            throw std::runtime_error(kVerificationFailed);
        }
        bool hashed = false;
        const std::string digest = sha256_hex(file, hashed);
        // sha256_hex gives lower-case digits, so the listed digest is lowered to allow either case
        // there.
        if (!hashed || digest != TextEncoding::to_lower_ascii(entry.value("sha256").toString().toStdString())) {
            throw std::runtime_error(kVerificationFailed);
        }
    }
}

// Queues the pack together with the cpu pack, both from the same staging folder, which must
// therefore hold both. Everything is verified before the queue is written, so a failure leaves the
// old queue in force.
void BackendMaintenance::schedule_install(const std::string& id, const fs::path& staging_folder)
{
    const auto lock = queue_lock(root_, maintenance_);
    // Recovery rewrites pending.json from the journal or deletes it, so a change queued now would
    // be lost.
    if (path_exists(maintenance_ / "previous")) {
        throw std::runtime_error(kRecoverBeforeScheduling);
    }
    fs::path given = staging_folder.lexically_normal();
    if (given.filename().empty() && given.has_relative_path()) {
        given = given.parent_path();
    }
    const std::string staging_id = Utils::path_to_utf8(given.filename());
    // Accepts just the folders that create_staging_directory makes. The paths are compared as
    // text, so the folder has to be passed in the form that method returned.
    if (!is_staging_id(staging_id) || given != (maintenance_ / "staging" / staging_id).lexically_normal()) {
        throw std::runtime_error(kOutsideStaging);
    }
    runtime_name(id);
    const QJsonObject old_changes = read_changes();
    QJsonObject new_changes = old_changes;
    // For cuda the list is cpu, cuda; for cpu it stays at one entry, so nothing is verified twice.
    std::vector<std::string> ids{"cpu"};
    if (id != "cpu") {
        ids.push_back(id);
    }
    for (const auto& each : ids) {
        verify_staged(each, given);
        new_changes.insert(QString::fromStdString(each), QString::fromStdString(staging_id));
    }
    write_changes(new_changes);
    clean_stages(root_, old_changes, new_changes);
}

// Takes a pack id or "all". A removal replaces a queued install of the same pack, and the staging
// folder goes too unless another queued pack still uses it.
void BackendMaintenance::schedule_remove(const std::string& id)
{
    const auto lock = queue_lock(root_, maintenance_);
    if (path_exists(maintenance_ / "previous")) {
        throw std::runtime_error(kRecoverBeforeScheduling);
    }
    const QJsonObject old_changes = read_changes();
    QJsonObject new_changes = old_changes;
    const bool all = id == "all";
    const std::vector<std::string> ids = all ? backend_ids() : std::vector<std::string>{id};
    for (const auto& each : ids) {
        runtime_name(each);
        const QString key = QString::fromStdString(each);
        // Removing everything removes what is there: a pack this computer
        // never had is no change (a queued install of it is dropped), so
        // it is not listed as a removal to come.
        if (all && !installed(each)) {
            new_changes.remove(key);
            continue;
        }
        // A single pack is entered even if it is not installed; applying then finds no folder to
        // move.
        new_changes.insert(key, QJsonValue::Null);
    }
    // Runs on the complete new queue and before it is saved, so a refused removal changes nothing
    // on disk.
    require_cpu_fallback(root_, new_changes);
    write_changes(new_changes);
    clean_stages(root_, old_changes, new_changes);
}

void BackendMaintenance::cancel_pending()
{
    const auto lock = queue_lock(root_, maintenance_);
    if (path_exists(maintenance_ / "previous")) {
        throw std::runtime_error(kRecoverBeforeCancelling);
    }
    const fs::path path = maintenance_ / "pending.json";
    require_safe_path(root_, path);
    QJsonObject changes;
    if (path_exists(path)) {
        // A queue that cannot be read is cancelled all the same: otherwise a
        // damaged file would keep failing every start with no way out. The
        // staging folders it may have named cannot be known and stay behind.
        try {
            // Read directly and not through read_changes, which would refuse a queue of another
            // build; cancelling is the way out of that state too.
            changes = read_json(path).value("changes").toObject();
            validate_changes(changes);
        } catch (const std::runtime_error&) {
            changes = QJsonObject();
        }
    }
    // The queue goes before its staging folders; in the other order a crash could leave a queue
    // that names deleted files.
    fs::remove(path);
    clean_stages(root_, changes, QJsonObject());
}

// Stores the text and returns true if it differs from the stored one, provided the caller asked to
// compare and nothing is pending. Going from "cpu" to "vulkan,cpu" gives true once; the next call
// with the same text finds it stored and gives false.
bool BackendMaintenance::observe_hardware(const std::string& text, bool compare)
{
    const auto lock = queue_lock(root_, maintenance_);
    const fs::path path = maintenance_ / "hardware.json";
    require_safe_path(root_, path);
    std::string previous_text;
    if (path_exists(path)) {
        previous_text = read_json(path).value("capabilities").toString().toStdString();
    }
    save_json(path, QJsonObject{{"capabilities", QString::fromStdString(text)}});
    return compare && text != previous_text && !has_pending();
}

// Returns an empty text on success or when there is nothing to do, otherwise the message of the
// failure. It first settles a transaction that an earlier run left behind, then checks the whole
// queue, and only then moves folders.
std::string BackendMaintenance::apply_pending()
{
    try {
        // Leaves before any lock is taken, so a start without changes creates no folder and is not
        // held up by other instances.
        if (!has_pending()) {
            return {};
        }
        const auto lock = queue_lock(root_, maintenance_);
        const ExclusiveInstallLock install_lock(root_);

        const fs::path previous = maintenance_ / "previous";
        const fs::path pending_path = maintenance_ / "pending.json";
        if (path_exists(previous)) {
            const fs::path journal_path = previous / "journal.json";
            require_safe_path(root_, journal_path);
            if (!holds_journal_or_backups(previous)) {
                // The transaction never got past saving its journal (or its
                // clean-up was cut short): nothing in it needs undoing.
                remove_transaction_folder(root_, previous);
            } else {
                const QJsonObject journal = read_json(journal_path);
                // Checked before anything is undone or cleaned; the folder of another build's
                // transaction stays as it is.
                if (journal.value("build_id").toString().toStdString() != build_id(application_folder_)) {
                    throw std::runtime_error(kOtherReleaseJournal);
                }
                // Without the marker the moves may be incomplete, so they are undone. The code
                // below then reads the restored queue and tries the same changes again in this
                // run.
                if (!path_exists(previous / "committed.json")) {
                    rollback_transaction(root_, journal);
                    require_safe_path(root_, pending_path);
                    // The journal has the fields read_changes looks for, so it can serve as the
                    // queue file; its extra "originals" entry is ignored.
                    save_json(pending_path, journal);
                } else {
                    // The changes are already in place and only the clean-up is repeated. With
                    // pending.json gone, read_changes below returns an empty queue and the method
                    // ends there.
                    require_safe_path(root_, pending_path);
                    fs::remove(pending_path);
                    remove_transaction_folder(root_, previous);
                    const QJsonObject changes = journal.value("changes").toObject();
                    validate_changes(changes);
                    clean_stages(root_, changes, QJsonObject());
                }
            }
        }

        const QJsonObject changes = read_changes();
        if (changes.isEmpty()) {
            return {};
        }
        // Every pack is checked before the first rename, so a damaged download leaves the
        // installed packs and the queue untouched.
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            const std::string id = it.key().toStdString();
            require_safe_path(root_, runtime_path(id));
            if (it.value().isString()) {
                verify_staged(id, maintenance_ / "staging" / it.value().toString().toStdString());
            }
        }
        require_cpu_fallback(root_, changes);

        require_safe_path(root_, previous);
        // Records which packs exist before any move. Rollback needs this to tell an original that
        // was never moved from a new pack where there was none before.
        QJsonObject originals;
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            originals.insert(it.key(), path_exists(target_path(root_, it.key().toStdString())));
        }
        const QJsonObject journal{{"schema_version", 1},
                                  {"build_id", QString::fromStdString(build_id(application_folder_))},
                                  {"changes", changes},
                                  {"originals", originals}};
        reach("before-journal");
        fs::create_directories(previous);
        try {
            // The journal must be on disk before the first rename, or a crash would leave moved
            // folders with no record. If saving fails nothing has moved yet, so the folder can
            // simply be deleted.
            save_json(previous / "journal.json", journal, "journal-written");
        } catch (...) {
            remove_transaction_folder(root_, previous);
            throw;
        }

        try {
            bool first = true;
            for (auto it = changes.begin(); it != changes.end(); ++it) {
                const std::string id = it.key().toStdString();
                const fs::path target = target_path(root_, id);
                fs::create_directories(target.parent_path());
                // The old pack moves aside to clear the target for the staged one. For a removal
                // this is the only rename, and the backup is deleted after the commit.
                if (originals.value(it.key()).toBool()) {
                    const fs::path backup = previous / id;
                    require_safe_path(root_, backup);
                    rename_folder(target, backup);
                    if (first) {
                        reach("after-first-rename");
                    }
                    first = false;
                }
                if (it.value().isString()) {
                    rename_folder(staged_path(root_, it.value().toString().toStdString(), id), target);
                    // Reached with first still set when no earlier pack had a folder to move
                    // aside, as with a new install of cpu alone. The step is thus announced at
                    // most once per run.
                    if (first) {
                        reach("after-first-rename");
                    }
                    first = false;
                    reach("after-staged-rename");
                }
            }
            // Saving this file is the commit. Only its presence counts, so it holds an empty
            // object; until it exists, a failure or a crash leads back to the old packs.
            const fs::path marker = previous / "committed.json";
            require_safe_path(root_, marker);
            save_json(marker, QJsonObject());
        } catch (...) {
            // pending.json has not been touched so far, so after the rollback the same changes are
            // tried again at the next start.
            rollback_transaction(root_, journal);
            throw;
        }
        // Outside the try block on purpose of order: a failure from here on must not undo
        // committed changes, and the next start finishes the clean-up.
        reach("after-commit");

        require_safe_path(root_, pending_path);
        // The queue must go while the marker still exists. In the other order a crash would leave
        // a queue whose staged packs have already moved, and each later start would fail to verify
        // them.
        fs::remove(pending_path);
        remove_transaction_folder(root_, previous, true);
        reach("cleanup");
        // The packs have moved out, so just the remains of the staging folders are deleted.
        clean_stages(root_, changes, QJsonObject());
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Applies the queue and reports the outcome in the log and, on failure, in an environment
// variable. Errors of the maintenance work are caught here, so the start goes on with the packs
// that are in place.
void BackendMaintenance::apply_queued_changes_at_startup(const fs::path& application_folder)
{
    // Cleared first, so a value inherited from the parent process is not taken for a failure of
    // this start.
    Utils::unsetenv_utf8("TESSARY_BACKEND_MAINTENANCE_ERROR");
    std::string error;
    bool applied = false;
    try {
        // Inside the try block because the constructor resolves paths on disk and can throw.
        BackendMaintenance maintenance(application_folder, fs::path());
        if (maintenance.has_pending()) {
            error = maintenance.apply_pending();
            applied = error.empty();
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    const auto logger = Logger::get_logger("core_logger");
    if (applied) {
        if (logger) {
            logger->info("Applied queued local backend changes before runtime initialization.");
        } else {
            std::fprintf(stderr, "Applied queued local backend changes before runtime initialization.\n");
        }
    } else if (!error.empty()) {
        if (logger) {
            logger->warn("Could not apply queued backend changes: {}", error);
        } else {
            std::fprintf(stderr, "Could not apply queued backend changes: %s\n", error.c_str());
        }
        // The message may contain path bytes that are not valid UTF-8, so it is repaired before it
        // is stored.
        Utils::setenv_utf8("TESSARY_BACKEND_MAINTENANCE_ERROR", UnicodeText::make_valid_utf8(error));
    }
}
