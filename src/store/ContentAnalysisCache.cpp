/*
 * Gives each file a key made of its path, the analyzer's name and a digest, and keeps one row per
 * path text and analyzer in SQLite, holding either evidence or the reason there is none. A lookup
 * matches the path by comparison key through the temporary alias table, so the callback that
 * refreshes this table runs before the statements that use it are prepared. A write makes the key
 * afresh from the file and goes ahead only if the digest still agrees. The table itself has to be
 * set up by initialize before anything else works.
 */
#include "store/ContentAnalysisCache.hpp"

#include "config/Logger.hpp"
#include "config/RegularFile.hpp"
#include "config/Utils.hpp"
#include "store/SqliteSavepoint.hpp"
#include "store/SqliteStatement.hpp"

#include <QCryptographicHash>
#include <QByteArrayView>
#include <QString>

#include <system_error>
#include <utility>

namespace {

// Completes a "WHERE column" with every known spelling of the path bound as ?1. Statements that
// use it must keep ?1 for the path.
constexpr const char* kAliasKeyMatch = "IN (SELECT path FROM temp.tsry_path_alias WHERE comparison_key = tsry_path_key(?1))";

void log_warning(const char* format, const std::string& detail)
{
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->warn(fmt::runtime(format), detail);
    }
}

// A failure is logged here and handed back as a statement that is not ok, so callers only test
// ok(). The null check comes first because there is no connection to ask for an error text.
SqliteStatement prepare(sqlite3* db, const std::string& sql)
{
    if (db == nullptr) {
        log_warning("Content analysis cache statement failed: {}", "database unavailable");
        return {};
    }
    SqliteStatement stmt(db, sql);
    if (!stmt.ok()) {
        log_warning("Content analysis cache statement failed: {}", sqlite3_errmsg(db));
    }
    return stmt;
}

// Both texts must hold something besides white space. They are decoded from UTF-8 first so that
// trimming sees characters, not bytes.
bool is_complete(const ContentAnalysisCache::Evidence& evidence)
{
    return !QString::fromUtf8(evidence.suggested_name.data(), static_cast<qsizetype>(evidence.suggested_name.size()))
                .trimmed()
                .isEmpty() &&
           !QString::fromUtf8(evidence.description.data(), static_cast<qsizetype>(evidence.description.size()))
                .trimmed()
                .isEmpty();
}

// The lookups and the upsert share this numbering: ?1 path, ?2 analyzer, ?3 digest. Renumbering
// one of them would bind values to the wrong columns without an error.
bool bind_key(SqliteStatement& stmt, const ContentAnalysisCache::Key& key)
{
    return stmt.bind_text(1, key.source_path) && stmt.bind_text(2, key.analyzer) && stmt.bind_text(3, key.sha256);
}

// Files up to this size are hashed whole, so their keys stay those of
// earlier versions; hashing one takes a tenth of a second at most. A larger
// file is keyed by its size, its modification time and evenly spread samples
// of its bytes: a bounded read however large the file is, so that a stop is
// seen soon (a 20 GB file takes minutes to hash whole). A change of such a
// file is seen through its size or time.
constexpr std::uint64_t kWholeHashLimit = 16ull * 1024 * 1024;
// Together 16 samples of 64 KiB, so 1 MiB is read from a sampled file whatever its size.
constexpr std::uint64_t kSampleCount = 16;
constexpr std::size_t kSampleBytes = 64 * 1024;
constexpr std::size_t kReadChunk = 1024 * 1024;

std::string hex_digest(const QCryptographicHash& hash)
{
    const QByteArray hex = hash.result().toHex();
    return std::string(hex.constData(), static_cast<std::size_t>(hex.size()));
}

// The offset advances by what was really read, so a short read only leads to another one. An empty
// file ends the loop at once with 0 equal to its size, and gets the digest of no bytes.
std::optional<std::string> hash_whole(const RegularFile& file)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::uint64_t offset = 0;
    for (;;) {
        const std::string chunk = file.read_at(offset, kReadChunk);
        if (chunk.empty()) break;
        hash.addData(QByteArrayView(chunk.data(), static_cast<qsizetype>(chunk.size())));
        offset += chunk.size();
    }
    if (offset != file.size()) {
        return std::nullopt; // a read failed, or the file changed while it was read
    }
    return hex_digest(hash);
}

// Needs a file of at least kSampleBytes, or the subtraction for last_start would wrap around;
// hash_file calls it only above kWholeHashLimit. Since the modification time is hashed too, a
// large file that is merely touched gets a new key.
std::string hash_sampled(const RegularFile& file)
{
    const struct stat& st = file.status();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const std::string header = "tessary-sampled-v1\n" + std::to_string(file.size()) + "\n"
                               + std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec)
                               + "\n";
    hash.addData(QByteArrayView(header.data(), static_cast<qsizetype>(header.size())));
    const std::uint64_t last_start = file.size() - kSampleBytes;
    for (std::uint64_t i = 0; i < kSampleCount; ++i) {
        // Spreads the samples from the first byte to the last. With 30,065,536 bytes last_start is
        // 30,000,000, the offsets are 0, 2,000,000 and so on up to 30,000,000, and the last sample
        // ends exactly at the end of the file. Multiplying before dividing keeps the rounding from
        // adding up, and 128 bits keep the product from overflowing.
        const auto offset = static_cast<std::uint64_t>(static_cast<unsigned __int128>(last_start) * i
                                                       / (kSampleCount - 1));
        const std::string sample = file.read_at(offset, kSampleBytes);
        hash.addData(QByteArrayView(sample.data(), static_cast<qsizetype>(sample.size())));
    }
    return hex_digest(hash);
}

// Only the bytes of a regular file count: a symbolic link is never read
// through, and a pipe or device has no key.
std::optional<std::string> hash_file(const std::filesystem::path& path)
{
    const RegularFile file = RegularFile::open(path);
    if (!file) {
        return std::nullopt;
    }
    // A file of exactly 16 MiB is still hashed whole.
    if (file.size() > kWholeHashLimit) {
        return hash_sampled(file);
    }
    return hash_whole(file);
}

// Works on the text alone: "/a/b/../c" becomes "/a/c" and links are not resolved. Keys and cleared
// directories both pass through here, so their texts have the same form.
std::optional<std::filesystem::path> absolute_normal(const std::filesystem::path& path)
{
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) {
        return std::nullopt;
    }
    return absolute.lexically_normal();
}

} // namespace

ContentAnalysisCache::ContentAnalysisCache(sqlite3* db, std::function<bool()> refresh_path_aliases)
    : db(db), refresh_path_aliases(std::move(refresh_path_aliases))
{
}

bool ContentAnalysisCache::refresh() const
{
    return !refresh_path_aliases || refresh_path_aliases();
}

std::optional<ContentAnalysisCache::Key> ContentAnalysisCache::make_key(const std::filesystem::path& path,
                                                                       const std::string& analyzer)
{
    const auto absolute = absolute_normal(path);
    // Checked before hashing, so a key that cannot be made costs no read of the file.
    if (!absolute || analyzer.empty()) {
        return std::nullopt;
    }
    auto digest = hash_file(*absolute);
    if (!digest) {
        return std::nullopt;
    }
    return Key{Utils::path_to_utf8(*absolute), analyzer, std::move(*digest)};
}

// A failed refresh, an SQL error, a changed digest and a missing row all look the same to the
// caller: nothing cached.
std::optional<ContentAnalysisCache::Evidence> ContentAnalysisCache::find(const Key& key) const
{
    if (!refresh()) {
        return std::nullopt;
    }
    // Rows with a failure reason are left to find_unavailable. Several spellings of one path may
    // each have a row, and the one inserted last wins.
    auto stmt = prepare(db, std::string("SELECT suggested_name, description FROM content_analysis_cache "
                                        "WHERE source_path ") +
                                kAliasKeyMatch +
                                " AND analyzer = ?2 AND sha256 = ?3 AND failure_reason = '' "
                                "ORDER BY rowid DESC LIMIT 1;");
    if (!stmt.ok() || !bind_key(stmt, key) || stmt.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    Evidence evidence{stmt.column_text(0), stmt.column_text(1)};
    if (!is_complete(evidence)) {
        return std::nullopt;
    }
    return evidence;
}

std::optional<std::string> ContentAnalysisCache::find_unavailable(const Key& key) const
{
    if (!refresh()) {
        return std::nullopt;
    }
    auto stmt = prepare(db, std::string("SELECT failure_reason FROM content_analysis_cache WHERE source_path ") +
                                kAliasKeyMatch +
                                " AND analyzer = ?2 AND sha256 = ?3 AND failure_reason <> '' "
                                "ORDER BY rowid DESC LIMIT 1;");
    if (!stmt.ok() || !bind_key(stmt, key) || stmt.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return stmt.column_text(0);
}

bool ContentAnalysisCache::store(const Key& key, const Evidence& evidence) const
{
    if (!is_complete(evidence)) {
        return false;
    }
    return write(key, evidence, "");
}

// A blank reason is refused because an empty failure_reason marks a row as evidence.
bool ContentAnalysisCache::store_unavailable(const Key& key, const std::string& reason) const
{
    if (QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size())).trimmed().isEmpty()) {
        return false;
    }
    // The evidence columns are NOT NULL, so they get empty texts. This replaces evidence stored
    // earlier for the same path and analyzer, just as store clears an earlier failure.
    return write(key, Evidence{"", ""}, reason);
}

bool ContentAnalysisCache::write(const Key& key, const Evidence& evidence, const std::string& failure_reason) const
{
    const std::filesystem::path source = Utils::utf8_to_path(key.source_path);
    // Reads the file again, before the savepoint opens, so that hashing does not lengthen it.
    const auto current = make_key(source, key.analyzer);
    if (!current || current->sha256 != key.sha256) {
        return false; // the file changed since its key was made
    }
    if (!refresh()) {
        return false;
    }
    // Joins the upsert and the removal of duplicates, which count only once the savepoint is
    // released at the end.
    SqliteSavepoint savepoint(db);
    if (!savepoint.active()) {
        return false;
    }
    // A conflict means the same path text, hence the same parent folder, so dir_path needs no
    // update.
    auto upsert = prepare(db,
                          "INSERT INTO content_analysis_cache "
                          "(source_path, analyzer, sha256, suggested_name, description, dir_path, failure_reason) "
                          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) "
                          "ON CONFLICT(source_path, analyzer) DO UPDATE SET sha256 = excluded.sha256, "
                          "suggested_name = excluded.suggested_name, description = excluded.description, "
                          "failure_reason = excluded.failure_reason;");
    if (!upsert.ok()) {
        return false;
    }
    const bool bound = bind_key(upsert, key) && upsert.bind_text(4, evidence.suggested_name) &&
                       upsert.bind_text(5, evidence.description) &&
                       upsert.bind_text(6, Utils::path_to_utf8(source.parent_path())) &&
                       upsert.bind_text(7, failure_reason);
    if (!bound || upsert.step() != SQLITE_DONE) {
        log_warning("Could not store content analysis evidence: {}", sqlite3_errmsg(db));
        return false;
    }
    // The upsert replaces only the identical text. Where the comparison key ignores case, a row
    // for "/a/B.txt" would survive beside "/a/b.txt"; this removes it and spares the row just
    // written. There is no ?3 here, so bind_key does not fit.
    auto duplicates = prepare(db, std::string("DELETE FROM content_analysis_cache WHERE source_path ") +
                                      kAliasKeyMatch + " AND analyzer = ?2 AND source_path <> ?1;");
    if (!duplicates.ok() || !duplicates.bind_text(1, key.source_path) || !duplicates.bind_text(2, key.analyzer) ||
        duplicates.step() != SQLITE_DONE) {
        return false;
    }
    return savepoint.release();
}

// Succeeds as well when no row matched.
bool ContentAnalysisCache::clear_directory(const std::string& directory, bool recursive) const
{
    if (!refresh()) {
        return false;
    }
    // For "/a" the recursive form also removes rows of "/a/b", calling the path function for each
    // row. The other form removes those of "/a" alone and can use the index on dir_path.
    const std::string sql = recursive
                                ? "DELETE FROM content_analysis_cache WHERE tsry_path_within(dir_path, ?1, 1);"
                                : std::string("DELETE FROM content_analysis_cache WHERE dir_path ") + kAliasKeyMatch + ";";
    auto stmt = prepare(db, sql);
    if (!stmt.ok()) {
        return false;
    }
    const auto absolute = absolute_normal(Utils::utf8_to_path(directory));
    if (!absolute) {
        return false;
    }
    return stmt.bind_text(1, Utils::path_to_utf8(*absolute)) && stmt.step() == SQLITE_DONE;
}

// Can be run at every start. It does not call refresh, because rebuilding the aliases reads this
// very table, which may not exist yet.
bool ContentAnalysisCache::initialize() const
{
    auto create = prepare(db,
                          "CREATE TABLE IF NOT EXISTS content_analysis_cache ("
                          "source_path TEXT NOT NULL, "
                          "dir_path TEXT NOT NULL, "
                          "analyzer TEXT NOT NULL, "
                          "sha256 TEXT NOT NULL, "
                          "suggested_name TEXT NOT NULL, "
                          "description TEXT NOT NULL, "
                          "failure_reason TEXT NOT NULL DEFAULT '', "
                          "PRIMARY KEY(source_path, analyzer));");
    if (!create.ok() || create.step() != SQLITE_DONE) {
        return false;
    }
    // An existing table is left as it is by the statement above, so a missing column has to be
    // found and added separately. Column 1 of each result row is the column's name.
    auto columns = prepare(db, "PRAGMA table_info(content_analysis_cache);");
    if (!columns.ok()) {
        return false;
    }
    bool has_failure_reason = false;
    int rc = SQLITE_ROW;
    while ((rc = columns.step()) == SQLITE_ROW) {
        if (columns.column_text(1) == "failure_reason") {
            has_failure_reason = true;
        }
    }
    // Without this check, a read that broke off would pass for a table lacking the column.
    if (rc != SQLITE_DONE) {
        return false;
    }
    // SQLite adds a NOT NULL column only with a default that is not null; the empty text makes the
    // existing rows count as evidence.
    if (!has_failure_reason &&
        sqlite3_exec(db, "ALTER TABLE content_analysis_cache ADD COLUMN failure_reason TEXT NOT NULL DEFAULT '';",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    return sqlite3_exec(db,
                        "CREATE INDEX IF NOT EXISTS idx_content_analysis_cache_directory "
                        "ON content_analysis_cache(dir_path);",
                        nullptr, nullptr, nullptr) == SQLITE_OK;
}
