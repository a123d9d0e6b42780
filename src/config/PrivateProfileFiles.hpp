#pragma once

#include <filesystem>

// The profile holds every file name and path the user sorted (the cache,
// the history, the learned corrections, the logs): only its owner may read
// it. Its folders are 0700 and the files in them 0600, whatever the umask
// made them, including those a version before this rule left readable.
class PrivateProfileFiles {
public:
    // The folder itself, the files in it and its folders one level down
    // (with their files) lose every permission of group and others. A
    // missing folder is left to whoever makes it; links are not followed.
    // Nothing is thrown; what cannot be changed stays as it is.
    static void tighten(const std::filesystem::path& folder);
    // A file about to be opened (a database): made empty and owner-only
    // when it is missing (SQLite would make it readable by everyone, and
    // gives its journal files the database's permissions), tightened
    // otherwise.
    static void prepare_file(const std::filesystem::path& file);
};
