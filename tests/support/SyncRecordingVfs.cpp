/*
 * Puts a recording layer between SQLite and its default file system. While a SyncRecordingVfs
 * lives, it is the default itself, and the files opened through it are wrappers that forward each
 * operation to the real file. Only sync_file adds something: it reports to the live instance,
 * which notes the calling thread and runs an optional hook before the real sync. The callbacks
 * find that instance through one global pointer, so only one may exist at a time.
 */
#include "SyncRecordingVfs.hpp"

#include "NextTurn.hpp"

#include <algorithm>
#include <stdexcept>

namespace {

// The live instance, or null; the file system callbacks below dereference it unchecked, so they
// may run only while one exists.
SyncRecordingVfs* current = nullptr;

// The file as SQLite sees it: the real one follows the wrapper in the same
// allocation.
struct WrappedFile {
    // Must stay the first member: SQLite handles the allocation as a plain sqlite3_file, and the
    // casts here depend on both starting at the same address.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real_of(sqlite3_file* file) { return reinterpret_cast<WrappedFile*>(file)->real; }

int close_file(sqlite3_file* f)
{
    sqlite3_file* real = real_of(f);
    // A real file without methods was never opened, so there is nothing to close.
    return real->pMethods != nullptr ? real->pMethods->xClose(real) : SQLITE_OK;
}
int read_file(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real_of(f)->pMethods->xRead(real_of(f), b, n, o); }
int write_file(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    return real_of(f)->pMethods->xWrite(real_of(f), b, n, o);
}
int truncate_file(sqlite3_file* f, sqlite3_int64 s) { return real_of(f)->pMethods->xTruncate(real_of(f), s); }
int file_size(sqlite3_file* f, sqlite3_int64* s) { return real_of(f)->pMethods->xFileSize(real_of(f), s); }
int lock_file(sqlite3_file* f, int l) { return real_of(f)->pMethods->xLock(real_of(f), l); }
int unlock_file(sqlite3_file* f, int l) { return real_of(f)->pMethods->xUnlock(real_of(f), l); }
int check_reserved(sqlite3_file* f, int* r) { return real_of(f)->pMethods->xCheckReservedLock(real_of(f), r); }
int file_control(sqlite3_file* f, int op, void* a) { return real_of(f)->pMethods->xFileControl(real_of(f), op, a); }
int sector_size(sqlite3_file* f) { return real_of(f)->pMethods->xSectorSize(real_of(f)); }
int device_characteristics(sqlite3_file* f) { return real_of(f)->pMethods->xDeviceCharacteristics(real_of(f)); }
int shm_map(sqlite3_file* f, int i, int s, int e, void volatile** p)
{
    return real_of(f)->pMethods->xShmMap(real_of(f), i, s, e, p);
}
int shm_lock(sqlite3_file* f, int o, int n, int fl) { return real_of(f)->pMethods->xShmLock(real_of(f), o, n, fl); }
void shm_barrier(sqlite3_file* f) { real_of(f)->pMethods->xShmBarrier(real_of(f)); }
int shm_unmap(sqlite3_file* f, int d) { return real_of(f)->pMethods->xShmUnmap(real_of(f), d); }
int fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return real_of(f)->pMethods->xFetch(real_of(f), o, n, p); }
int unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return real_of(f)->pMethods->xUnfetch(real_of(f), o, p); }

int sync_file(sqlite3_file* f, int flags)
{
    // Noted before the real sync, so a hook that blocks here keeps the data from being synced
    // meanwhile.
    if (current != nullptr) current->note_sync();
    return real_of(f)->pMethods->xSync(real_of(f), flags);
}

// Version 3 tells SQLite that the shared memory and the fetch entries are present. The entries are
// positional and must follow the order of sqlite3_io_methods.
const sqlite3_io_methods wrapped_methods = {
    3,         close_file,  read_file,    write_file,     truncate_file, sync_file,
    file_size, lock_file,   unlock_file,  check_reserved, file_control,  sector_size,
    device_characteristics, shm_map,      shm_lock,       shm_barrier,   shm_unmap,
    fetch,     unfetch,
};

int open_file(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags)
{
    auto* wrapped = reinterpret_cast<WrappedFile*>(file);
    // Cleared first, so that an open that fails early leaves no stale methods for SQLite to call.
    wrapped->base.pMethods = nullptr;
    // One past the wrapper is the room that szOsFile reserved for the real file.
    wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
    sqlite3_vfs* real = current->real();
    const int rc = real->xOpen(real, name, wrapped->real, flags, out_flags);
    // SQLite calls xClose only on a file whose methods are set.
    if (wrapped->real->pMethods != nullptr) wrapped->base.pMethods = &wrapped_methods;
    return rc;
}

int delete_file(sqlite3_vfs*, const char* name, int sync) { return current->real()->xDelete(current->real(), name, sync); }
int access_file(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return current->real()->xAccess(current->real(), name, flags, out);
}
int full_pathname(sqlite3_vfs*, const char* name, int n, char* out)
{
    return current->real()->xFullPathname(current->real(), name, n, out);
}
int randomness(sqlite3_vfs*, int n, char* out) { return current->real()->xRandomness(current->real(), n, out); }
int sleep_for(sqlite3_vfs*, int us) { return current->real()->xSleep(current->real(), us); }
int current_time(sqlite3_vfs*, double* out) { return current->real()->xCurrentTime(current->real(), out); }
int last_error(sqlite3_vfs*, int n, char* out) { return current->real()->xGetLastError(current->real(), n, out); }
int current_time_int64(sqlite3_vfs*, sqlite3_int64* out)
{
    return current->real()->xCurrentTimeInt64(current->real(), out);
}

} // namespace

SyncRecordingVfs::SyncRecordingVfs()
{
    if (current != nullptr) throw std::logic_error("one recording file system at a time");
    // Looked up before this one is registered as the default; afterwards the lookup would return
    // this very object, and each call would forward to itself without end.
    real_ = sqlite3_vfs_find(nullptr);
    if (real_ == nullptr) throw std::runtime_error("SQLite has no file system");
    vfs_.iVersion = 2;
    // SQLite allocates this many bytes per file: with a 16-byte wrapper and a real file of 120
    // bytes, 136.
    vfs_.szOsFile = static_cast<int>(sizeof(WrappedFile)) + real_->szOsFile;
    vfs_.mxPathname = real_->mxPathname;
    vfs_.zName = "sync-recording";
    vfs_.xOpen = open_file;
    vfs_.xDelete = delete_file;
    vfs_.xAccess = access_file;
    vfs_.xFullPathname = full_pathname;
    vfs_.xRandomness = randomness;
    vfs_.xSleep = sleep_for;
    vfs_.xCurrentTime = current_time;
    vfs_.xGetLastError = last_error;
    vfs_.xCurrentTimeInt64 = current_time_int64;
    // Set before registering, since from then on any thread that opens a database can reach
    // open_file.
    current = this;
    sqlite3_vfs_register(&vfs_, 1);
}

// Databases opened through this file system must be closed first: closing one can still delete its
// journal or log, which goes through current. Registering the real one again only makes it the
// default once more.
SyncRecordingVfs::~SyncRecordingVfs()
{
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
    current = nullptr;
}

void SyncRecordingVfs::hold_syncs_until_turns(const std::atomic<std::uint64_t>& turns, std::atomic<bool>& held,
                                              std::chrono::seconds watchdog)
{
    // turns and held are captured by reference and must outlive the hook. While held is set, each
    // sync waits for a turn; the first wait that returns false is counted and clears held, so
    // later syncs pass without waiting.
    set_before_sync([this, &turns, &held, watchdog] {
        if (!held.load() || wait_for_next_turn(turns, watchdog)) return;
        ++waited_for_;
        held = false;
    });
}

void SyncRecordingVfs::note_sync()
{
    {
        const std::lock_guard lock(mutex_);
        syncs_.push_back(std::this_thread::get_id());
    }
    // Runs outside the lock, so a hook that blocks does not stop other threads from noting or
    // counting syncs.
    if (before_sync_) before_sync_();
}

std::size_t SyncRecordingVfs::syncs_on(std::thread::id thread) const
{
    const std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count(syncs_.begin(), syncs_.end(), thread));
}

std::size_t SyncRecordingVfs::syncs_off(std::thread::id thread) const
{
    const std::lock_guard lock(mutex_);
    // Total and count are taken under one lock and so agree: of 5 syncs with 2 on the thread, 3
    // remain.
    return syncs_.size() - static_cast<std::size_t>(std::count(syncs_.begin(), syncs_.end(), thread));
}
