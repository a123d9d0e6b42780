/*
 * Downloads texts and package archives with libcurl, or with a download function given at
 * construction, and puts them into a cache. Both kinds go through run_download into a ".part" file
 * that is renamed only after success, so a failed fetch leaves the earlier cached file as it was.
 * Archives are also hashed, once to see whether the cached copy will do and again before a new one
 * takes its place. The transfer code reports failure by exceptions, which the fetch methods turn
 * into a false or empty result with an error text.
 */
#include "plugin_packages/PluginPackageFetcher.hpp"

#include "config/Logger.hpp"
#include "config/TextConversions.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "llm/CurlTls.hpp"
#include "llm/TransferUrlPolicy.hpp"
#include "plugin_packages/PluginPackageSignature.hpp"
#include "plugin_packages/PluginPlatform.hpp"
#include "plugin_packages/PluginSite.hpp"

#include <QFileInfo>
#include <QString>
#include <QUrl>

#include <curl/curl.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kUserAgent = "Tessary-PluginInstaller/1.0";

using text_conversions::fail;

// Used for cleaning up, where a second error must not hide the one being reported.
void remove_quietly(const fs::path& path)
{
    std::error_code ignored;
    fs::remove(path, ignored);
}

std::runtime_error too_large(const std::string& url)
{
    return std::runtime_error("Plugin download failed for " + url + ": the response is too large.");
}

// What the libcurl callbacks share with the download loop. It owns nothing: the file and both
// callbacks must outlive the transfer. The two flags record why write_body stopped, since libcurl
// reports the same write error for both.
struct TransferState {
    std::FILE* file = nullptr;
    std::uint64_t written = 0;
    std::uint64_t max_bytes = 0;
    bool too_large = false;
    bool write_failed = false;
    const PluginPackageFetcher::ProgressCallback* progress = nullptr;
    const PluginPackageFetcher::CancelPredicate* cancel = nullptr;
};

// Any return value other than the length offered makes libcurl stop the transfer. The size is
// tested before the write, so the file does not grow past max_bytes even when the server announced
// no length.
std::size_t write_body(char* data, std::size_t size, std::size_t count, void* context)
{
    auto* state = static_cast<TransferState*>(context);
    const std::size_t length = size * count;
    if (state->written + length > state->max_bytes) {
        state->too_large = true;
        return 0;
    }
    if (std::fwrite(data, 1, length, state->file) != length) {
        state->write_failed = true;
        return 0;
    }
    state->written += length;
    return length;
}

// A nonzero return makes libcurl abort, which is how a cancel request takes effect. Both the
// pointer and the function behind it are tested, because callers may pass empty functions.
int transfer_info(void* context, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t)
{
    auto* state = static_cast<TransferState*>(context);
    if (state->cancel && *state->cancel && (*state->cancel)()) return 1;
    if (state->progress && *state->progress) {
        // The total is 0 while the size is unknown, and the fraction then stays 0.0 instead of
        // dividing by zero. With 512 of 2048 bytes received it is 0.25.
        const double fraction = total < 1 ? 0.0 : static_cast<double>(now) / static_cast<double>(total);
        (*state->progress)(fraction, "Downloading plugin package");
    }
    return 0;
}

void replace_file(const fs::path& temporary, const fs::path& target, std::error_code& ec)
{
    // One rename: the old file stays whole until the new one takes its name.
    fs::rename(temporary, target, ec);
}

} // namespace

PluginPackageFetcher::PluginPackageFetcher(fs::path cache_directory, DownloadFunction download)
    : PluginPackageFetcher(std::move(cache_directory), std::move(download), PluginTransferLimits{})
{
}

PluginPackageFetcher::PluginPackageFetcher(fs::path cache_directory, DownloadFunction download,
                                           PluginTransferLimits limits)
    : cache_directory_(std::move(cache_directory)), download_(std::move(download)), limits_(limits)
{
}

void PluginPackageFetcher::default_download(const std::string& url, const fs::path& destination,
                                            const ProgressCallback& progress, const CancelPredicate& cancel)
{
    const PluginTransferLimits limits;
    download_with_limits(url, destination, progress, cancel, limits, limits.max_archive_bytes);
}

void PluginPackageFetcher::download_with_limits(const std::string& url, const fs::path& destination,
                                                const ProgressCallback& progress, const CancelPredicate& cancel,
                                                const PluginTransferLimits& limits, std::uint64_t max_bytes)
{
    // Built once for the first address and for redirects alike, so a refused redirect is reported
    // under the address the caller asked for.
    const std::string refused = "Plugin download failed for " + url + ": " + TransferUrlPolicy::rule_text() + ".";
    // Comes before any file work: a refused address neither creates a folder nor empties an
    // existing destination.
    if (!TransferUrlPolicy::is_allowed(url)) throw std::runtime_error(refused);
    std::error_code ec;
    // A bare file name has no parent, and ec then stays clear for the test below.
    if (destination.has_parent_path()) fs::create_directories(destination.parent_path(), ec);
    if (ec) throw std::runtime_error("Failed to create plugin download directory: " + ec.message());
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(Utils::path_to_utf8(destination).c_str(), "wb"),
                                                        &std::fclose);
    if (!file) throw std::runtime_error("Failed to open plugin download destination.");
    std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), &curl_easy_cleanup);
    if (!handle) throw std::runtime_error("Failed to initialize libcurl for plugin download.");

    TransferState state;
    state.file = file.get();
    state.max_bytes = max_bytes;
    state.progress = &progress;
    state.cancel = &cancel;
    CurlTls::configure(handle.get());

    // Redirects are followed here, one by one, so that every target is held
    // to the same rule as the first address.
    std::string current = url;
    long status = 0;
    // Counts the redirects already followed. With max_redirects at 3, three are followed and a
    // fourth redirect answer throws, so at most four requests are sent.
    for (int redirects = 0;; ++redirects) {
        curl_easy_setopt(handle.get(), CURLOPT_URL, current.c_str());
        TransferUrlPolicy::guard_requests(handle.get(), current);
        curl_easy_setopt(handle.get(), CURLOPT_FOLLOWLOCATION, 0L);
        // Lets an HTTP error finish as a normal transfer, so that the status test at the end can
        // name the code. The error body lands in the destination until the caller removes it.
        curl_easy_setopt(handle.get(), CURLOPT_FAILONERROR, 0L);
        // libcurl calls transfer_info only with this switched off; without it neither progress nor
        // cancelling would work.
        curl_easy_setopt(handle.get(), CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle.get(), CURLOPT_XFERINFOFUNCTION, &transfer_info);
        curl_easy_setopt(handle.get(), CURLOPT_XFERINFODATA, &state);
        curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, &write_body);
        curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &state);
        curl_easy_setopt(handle.get(), CURLOPT_USERAGENT, kUserAgent);
        curl_easy_setopt(handle.get(), CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connect_timeout.count()));
        // Works with the next option: a transfer that stays below this rate for that long is
        // aborted. There is no limit on the total time, so a slow but steady download can finish.
        curl_easy_setopt(handle.get(), CURLOPT_LOW_SPEED_LIMIT, limits.low_speed_bytes_per_second);
        curl_easy_setopt(handle.get(), CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.low_speed_time.count()));
        // Stops early when the server announces a larger body. write_body remains the check for
        // answers without a length.
        curl_easy_setopt(handle.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(max_bytes));
        const CURLcode code = curl_easy_perform(handle.get());
        // Asked before the general test, because a stop by write_body arrives as a plain write
        // error and would hide the real reason.
        if (state.too_large || code == CURLE_FILESIZE_EXCEEDED) throw too_large(url);
        if (code != CURLE_OK) {
            throw std::runtime_error("Plugin download failed for " + url + ": " + curl_easy_strerror(code));
        }
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        char* location = nullptr;
        curl_easy_getinfo(handle.get(), CURLINFO_REDIRECT_URL, &location);
        // A 3xx answer without a target also leaves the loop and is then reported by its status,
        // since it is outside 200 to 299.
        if (status < 300 || status > 399 || !location) break;
        if (redirects >= limits.max_redirects) {
            throw std::runtime_error("Plugin download failed for " + url + ": "
                                     + curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS));
        }
        // Copied at once: the string belongs to the curl handle and does not last beyond its next
        // use or cleanup.
        current = location;
        if (!TransferUrlPolicy::is_allowed(current)) throw std::runtime_error(refused);
        // Only the final answer's body is kept.
        if (std::fflush(file.get()) != 0 || ::ftruncate(fileno(file.get()), 0) != 0
            || std::fseek(file.get(), 0, SEEK_SET) != 0) {
            throw std::runtime_error("Failed to open plugin download destination.");
        }
        // Goes with the emptied file: each answer gets the full size limit, and the body of a
        // redirect does not count against the next one.
        state.written = 0;
    }
    // The handle goes first because it still refers to the file.
    handle.reset();
    // Released from the pointer so that it is not closed twice. fclose writes out what is still
    // buffered, so a full disk may show up only here.
    const bool closed = std::fclose(file.release()) == 0;
    if (state.write_failed || !closed) {
        throw std::runtime_error("Plugin download failed for " + url + ": "
                                 + curl_easy_strerror(CURLE_WRITE_ERROR));
    }
    if (status < 200 || status > 299) {
        throw std::runtime_error("Plugin download returned HTTP " + std::to_string(status) + " for " + url + ".");
    }
}

void PluginPackageFetcher::run_download(const std::string& url, const fs::path& destination,
                                        std::uint64_t max_bytes) const
{
    if (download_) {
        download_(url, destination, {}, {});
    } else {
        download_with_limits(url, destination, {}, {}, limits_, max_bytes);
    }
    // A replaced download function is held to the same size.
    std::error_code ec;
    // The built-in transfer stops at the limit while receiving; a replaced one is measured only
    // afterwards. A missing file is not reported here but fails in the caller's next step, the
    // rename or the hash check.
    const auto size = fs::file_size(destination, ec);
    if (!ec && size > max_bytes) throw too_large(url);
}

// Downloads on every call and does not look at the age or content of an existing cache file.
// Nothing is hashed here, so the size limit for texts is the only check on the content.
bool PluginPackageFetcher::fetch_to_cache(const std::string& url, const fs::path& cache_path,
                                          std::string* error) const
{
    if (url.empty()) return fail(error, "No plugin URL is configured.");
    if (cache_path.empty()) return fail(error, "No plugin cache path was provided.");
    fs::path temporary = cache_path;
    temporary += ".part";
    std::error_code ec;
    if (cache_path.has_parent_path()) fs::create_directories(cache_path.parent_path(), ec);
    if (ec) return fail(error, "Failed to create plugin cache directory: " + ec.message());
    // Clears what an interrupted run may have left under this name.
    remove_quietly(temporary);
    try {
        run_download(url, temporary, limits_.max_text_bytes);
    } catch (const std::exception& failure) {
        remove_quietly(temporary);
        return fail(error, failure.what());
    }
    replace_file(temporary, cache_path, ec);
    if (ec) {
        remove_quietly(temporary);
        return fail(error, "Failed to finalize downloaded plugin file: " + ec.message());
    }
    return true;
}

// Reads back the file just stored. When the download fails the result is empty even if an older
// copy is still in the cache; the caller has to decide whether to use that one.
std::optional<std::string> PluginPackageFetcher::fetch_text(const std::string& url, const fs::path& cache_path,
                                                            std::string* error) const
{
    if (!fetch_to_cache(url, cache_path, error)) return std::nullopt;
    std::ifstream in(cache_path, std::ios::binary);
    if (!in) {
        fail(error, "Failed to open cached plugin file.");
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Checks the inputs, tries the cache, and only then downloads. The output path is set on success
// alone, to a file that has just matched the expected digest.
bool PluginPackageFetcher::fetch_package_archive(const PluginPackageSource& source, fs::path* archive_path,
                                                 std::string* error) const
{
    if (!archive_path) return fail(error, "No archive output path was provided.");
    if (source.package_download_url.empty()) {
        return fail(error, "No plugin package URL is configured for this plugin.");
    }
    if (source.package_sha256.empty()) {
        return fail(error, "No plugin package SHA-256 is configured for this plugin.");
    }
    // The id and version name folders of the cache: only names that stay
    // inside it.
    if (!PluginPlatform::is_valid_identifier(source.id) || !PluginPlatform::is_valid_identifier(source.version)) {
        return fail(error, "The plugin id or version cannot be used as a folder name.");
    }
    const fs::path cache_path = package_cache_path(cache_directory_, source);
    fs::path temporary = cache_path;
    temporary += ".part";
    std::error_code ec;
    fs::create_directories(cache_path.parent_path(), ec);
    if (ec) return fail(error, "Failed to create plugin cache directory: " + ec.message());
    // The cached file is hashed on each call, not taken on its name. A mismatch is no error: the
    // download below replaces the file.
    if (verify_file(cache_path, source.package_sha256)) {
        *archive_path = cache_path;
        return true;
    }
    remove_quietly(temporary);
    try {
        run_download(source.package_download_url, temporary, limits_.max_archive_bytes);
    } catch (const std::exception& failure) {
        remove_quietly(temporary);
        return fail(error, failure.what());
    }
    // Must stay before the rename, so that a wrong download does not push out the cached file.
    if (!verify_file(temporary, source.package_sha256)) {
        remove_quietly(temporary);
        return fail(error, "The downloaded plugin archive failed SHA-256 verification.");
    }
    replace_file(temporary, cache_path, ec);
    if (ec) {
        remove_quietly(temporary);
        return fail(error, "Failed to finalize downloaded plugin archive: " + ec.message());
    }
    *archive_path = cache_path;
    return true;
}

// Puts id and version into the path as they are, so they have to be checked first, as
// fetch_package_archive does. For id "demo", version "1.2" and a URL ending in "/files/pack.zip"
// the result is demo/1.2/pack.zip under the cache directory.
fs::path PluginPackageFetcher::package_cache_path(const fs::path& cache_directory, const PluginPackageSource& source)
{
    const std::string fallback = source.id.empty() ? "plugin.tsryplugin" : source.id + ".tsryplugin";
    fs::path path = cache_directory;
    if (!source.id.empty()) path /= Utils::utf8_to_path(source.id);
    if (!source.version.empty()) path /= Utils::utf8_to_path(source.version);
    return path / Utils::utf8_to_path(safe_file_name_from_url(source.package_download_url, fallback));
}

// Answers false for every obstacle: no digest given, no file, a failed read or a mismatch. Callers
// cannot tell these apart; a failed read is also logged.
bool PluginPackageFetcher::verify_file(const fs::path& path, const std::string& expected_sha256)
{
    const std::string expected = normalize_sha256(expected_sha256);
    // A digest that is empty or only blanks matches nothing.
    if (expected.empty()) return false;
    std::error_code ec;
    if (!fs::exists(path, ec)) return false;
    try {
        return compute_sha256(path) == expected;
    } catch (const std::exception& failure) {
        // The logger may not be set up yet, so the message then goes to stderr.
        if (auto logger = Logger::get_logger("core_logger")) {
            logger->warn("Failed to verify plugin package '{}': {}", Utils::path_to_utf8(path), failure.what());
        } else {
            std::fprintf(stderr, "Failed to verify plugin package '%s': %s\n", Utils::path_to_utf8(path).c_str(),
                         failure.what());
        }
        return false;
    }
}

// Decodes first and splits afterwards, so an escaped slash also separates: "a%2Fb.zip" gives
// "b.zip". The query is not part of the path, and a path ending in "/" has no file name and gives
// the fallback.
std::string PluginPackageFetcher::safe_file_name_from_url(const std::string& url, const std::string& fallback)
{
    const QString path = QUrl::fromUserInput(QString::fromStdString(url)).path(QUrl::FullyDecoded);
    const std::string name = QFileInfo(path).fileName().toStdString();
    // Decoding can also yield a NUL character, which would cut the name short in calls that take C
    // strings.
    if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string::npos
        || name.find('/') != std::string::npos) {
        return fallback;
    }
    return name;
}

// Removes blanks anywhere and lowers the letters, so "AB 12" becomes "ab12". Length and digits are
// not checked; a malformed digest simply fails to match.
std::string PluginPackageFetcher::normalize_sha256(const std::string& text)
{
    std::string digest;
    for (char c : text) {
        if (!TextEncoding::is_ascii_space(c)) digest += TextEncoding::to_lower_ascii(c);
    }
    return digest;
}

std::string PluginPackageFetcher::compute_sha256(const fs::path& path)
{
    return sha256_hex_of_file(path, "Failed to open plugin package for SHA-256 verification.",
                              "Failed while reading plugin package for SHA-256 verification.");
}
