#pragma once

#include <string>

// The database files that this process holds a connection to. Deleting such
// a file (or its journal and write-ahead log) under an open connection would
// leave the connection writing into an unlinked file and a stale log beside
// a new database; cache clearing asks here first.
class SqliteOpenFiles {
public:
    // Marks a path as open while the object lives. Move-only.
    class Registration {
    public:
        Registration() = default;
        explicit Registration(const std::string& path);
        ~Registration();
        Registration(Registration&& other) noexcept;
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

        void reset();

    private:
        std::string key_;
    };

    // True while some Registration of this process names the same file.
    static bool is_open(const std::string& path);

private:
    static std::string key_for(const std::string& path);
};
