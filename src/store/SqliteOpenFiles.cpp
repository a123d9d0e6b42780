/*
 * Counts, per resolved path, how many live registrations name a database file in this process.
 * Registrations raise and lower the counts in one mutex-guarded map, and is_open looks for the key
 * there. Paths are resolved before the mutex is taken, so slow file system access does not hold up
 * other threads.
 */
#include "store/SqliteOpenFiles.hpp"

#include "config/Utils.hpp"

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

std::mutex& registry_mutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, int>& registry()
{
    static std::map<std::string, int> counts;
    return counts;
}

} // namespace

std::string SqliteOpenFiles::key_for(const std::string& path)
{
    if (path.empty()) return {};
    const fs::path native = Utils::utf8_to_path(path);
    std::error_code error;
    // Resolves links and "..", so two spellings of one file share a key.
    fs::path resolved = fs::weakly_canonical(native, error);
    // When resolving fails, the path is only made absolute and tidied as text, so links in it stay
    // unresolved.
    if (error) {
        resolved = fs::absolute(native, error);
        if (error) resolved = native;
        resolved = resolved.lexically_normal();
    }
    return Utils::path_to_utf8(resolved);
}

bool SqliteOpenFiles::is_open(const std::string& path)
{
    const std::string key = key_for(path);
    if (key.empty()) return false;
    std::lock_guard lock(registry_mutex());
    return registry().count(key) != 0;
}

SqliteOpenFiles::Registration::Registration(const std::string& path) : key_(key_for(path))
{
    if (key_.empty()) return;
    std::lock_guard lock(registry_mutex());
    ++registry()[key_];
}

SqliteOpenFiles::Registration::~Registration()
{
    reset();
}

SqliteOpenFiles::Registration::Registration(Registration&& other) noexcept : key_(std::exchange(other.key_, {})) {}

SqliteOpenFiles::Registration& SqliteOpenFiles::Registration::operator=(Registration&& other) noexcept
{
    if (this != &other) {
        reset();
        key_ = std::exchange(other.key_, {});
    }
    return *this;
}

void SqliteOpenFiles::Registration::reset()
{
    if (key_.empty()) return;
    std::lock_guard lock(registry_mutex());
    auto& counts = registry();
    const auto it = counts.find(key_);
    // With two registrations of one file, the first reset leaves a count of 1 and the second
    // erases the key; is_open tests for presence, so a zero entry must not stay.
    if (it != counts.end() && --it->second <= 0) counts.erase(it);
    key_.clear();
}
