#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The evidence of the content analyzers per file and analyzer, keyed by the
// SHA-256 of the file's bytes (of its size, time and samples of its bytes
// when it is very large), in the categorization database. A small value
// object on the database's connection; it must not outlive the manager that
// handed it out.
class ContentAnalysisCache {
public:
    struct Key {
        std::string source_path; // absolute, lexically normal, UTF-8
        std::string analyzer;
        std::string sha256;      // lower-case hexadecimal
    };

    struct Evidence {
        std::string suggested_name;
        std::string description;
    };

    // refresh_path_aliases runs before every lookup, write and delete; false
    // stops the operation. An empty callable lets them go ahead.
    ContentAnalysisCache(sqlite3* db, std::function<bool()> refresh_path_aliases);

    // Nothing for a path that is not a regular file (a symbolic link is not
    // followed) or cannot be read. The read is bounded for a large file.
    static std::optional<Key> make_key(const std::filesystem::path& path, const std::string& analyzer);

    std::optional<Evidence> find(const Key& key) const;
    bool store(const Key& key, const Evidence& evidence) const;
    std::optional<std::string> find_unavailable(const Key& key) const;
    bool store_unavailable(const Key& key, const std::string& reason) const;
    bool clear_directory(const std::string& directory, bool recursive) const;
    bool initialize() const;
    bool write(const Key& key, const Evidence& evidence, const std::string& failure_reason) const;

private:
    bool refresh() const;

    sqlite3* db;
    std::function<bool()> refresh_path_aliases;
};
