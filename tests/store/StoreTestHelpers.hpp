/*
 * Gives the store tests a plain SQLite connection beside the one under test, a storage provider
 * that answers path comparisons, and one accented name in two spellings. RawConnection goes
 * straight to SQLite's C interface, so it sees another connection's rows once they are committed,
 * and a transaction it opens takes real locks. Its run and rows each prepare, bind, step and
 * finalise within one call, so they leave no statement open when the destructor closes the handle.
 * KeyOnlyProvider hands a path to the function it was built with and returns that key.
 */
#pragma once

#include "CapturedLog.hpp"
#include "storage/IStorageProvider.hpp"

#include <sqlite3.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tessary::test {


// A second connection to a database file, as another process would hold it.
class RawConnection {
public:
    explicit RawConnection(const std::string& path)
    {
        // A missing file is created, but not a missing folder. The exception stops a test before
        // it uses a connection that did not open.
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            throw std::runtime_error("cannot open test database");
        }
    }
    ~RawConnection() { sqlite3_close(db_); }
    // The destructor closes the handle, so a copy would close it a second time.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    sqlite3* get() const { return db_; }

    // Runs one statement with text parameters; true when it completed.
    bool run(const std::string& sql, const std::vector<std::string>& params = {})
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return false;
        for (std::size_t i = 0; i < params.size(); ++i) {
            // SQLite counts parameters from 1 and the vector from 0. The length -1 reads up to the
            // first zero byte, and SQLITE_TRANSIENT makes SQLite take its own copy.
            sqlite3_bind_text(stmt, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
        }
        int rc;
        // Rows are stepped over and dropped, so a statement that returns some still reaches
        // SQLITE_DONE. Another code, such as SQLITE_BUSY, ends the loop and makes the result
        // false.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        sqlite3_finalize(stmt);
        return rc == SQLITE_DONE;
    }
    // Runs several statements in one text, where run prepares just the first; it takes no
    // parameters.
    bool exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Every row of a query, each column as text ("NULL" for a null).
    std::vector<std::vector<std::string>> rows(const std::string& sql, const std::vector<std::string>& params = {})
    {
        std::vector<std::vector<std::string>> out;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("bad test query: ") + sqlite3_errmsg(db_));
        }
        for (std::size_t i = 0; i < params.size(); ++i) {
            sqlite3_bind_text(stmt, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
        }
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                // SQLite's text pointer lasts until the next step or the finalise, so the row
                // takes a copy. A stored text "NULL" reads the same as a null.
                row.emplace_back(text != nullptr ? text : "NULL");
            }
            out.push_back(std::move(row));
        }
        sqlite3_finalize(stmt);
        return out;
    }
    std::int64_t count(const std::string& sql, const std::vector<std::string>& params = {})
    {
        const auto result = rows(sql, params);
        // Takes the first column of the first row. No row gives -1, which tells it from a count of
        // 0; text that is no number, such as "NULL" for a null, makes stoll throw.
        return result.empty() ? -1 : std::stoll(result.front().front());
    }

private:
    sqlite3* db_ = nullptr;
};

// A provider that only defines path equality; nothing else is called.
class KeyOnlyProvider : public IStorageProvider {
public:
    explicit KeyOnlyProvider(std::function<std::string(const std::string&)> key) : key_(std::move(key)) {}

    std::string id() const override { return "key_only"; }
    std::string comparison_key(const std::string& path) const override { return key_(path); }
    StorageProviderDetection detect(const std::string&) const override { return {}; }
    StorageProviderCapabilities capabilities() const override { return {}; }
    std::vector<FileEntry> list_directory(const std::string&, FileScanOptions) const override { return {}; }
    StoragePathStatus inspect_path(const std::string&) const override { return {}; }
    StorageMovePreflight preflight_move(const std::string&, const std::string&) const override { return {}; }
    bool path_exists(const std::string&) const override { return false; }
    bool ensure_directory(const std::string&, std::string*) const override { return false; }
    StorageMutationResult move_entry(const std::string&, const std::string&) const override { return {}; }
    StorageMutationResult undo_move(const std::string&, const std::string&) const override { return {}; }
    StorageMutationResult undo_move(const std::string&, const std::string&,
                                    const std::vector<std::string>&) const override
    {
        return {};
    }

private:
    std::function<std::string(const std::string&)> key_;
};

// "é" precomposed and decomposed.
inline const std::string kCafeNfc = "Caf\xC3\xA9";
// Both show as the same word but differ in bytes: the first ends in U+00E9 and has 5 bytes, the
// second has a plain e followed by the combining accent U+0301 and has 6.
inline const std::string kCafeNfd = "Cafe\xCC\x81";

} // namespace tessary::test
