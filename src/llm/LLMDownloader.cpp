/*
 * Downloads one model file over libcurl into a partial file, resumes it where the server allows,
 * and moves it to its destination once its size and header pass. A probe learns the length and the
 * response headers, and a side file keeps that length for later runs without network. The transfer
 * runs on a worker thread that reports through callbacks, while atomics and mutexes carry the
 * cancel request, length, headers and last failure between threads. A process-wide set of
 * destinations keeps two transfers off the same file. Probe before starting: without headers from
 * the server, a transfer begins at byte 0.
 */
#include "llm/LLMDownloader.hpp"

#include "config/Logger.hpp"
#include "config/DownloadHostCheck.hpp"
#include "config/Utils.hpp"
#include "llm/CurlTls.hpp"
#include "llm/GgufHeader.hpp"
#include "llm/TransferUrlPolicy.hpp"
#include "storage/LocalFileTransfer.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr long kConnectTimeoutSeconds = 15;
// Progress reports are at least 101 ms apart, so a fast transfer does not flood its listener.
constexpr auto kProgressInterval = std::chrono::nanoseconds(101000000);

// One value for the whole process, created at first use. It is atomic because a worker may read it
// while another thread sets it.
std::atomic<long>& stall_seconds()
{
    static std::atomic<long> seconds{30};
    return seconds;
}

// The destination files with a transfer running in this process. Two
// transfers appending to one ".part" file would interleave their bytes and
// leave a file that can never validate.
std::mutex& running_mutex()
{
    static std::mutex mutex;
    return mutex;
}

std::set<std::string>& running_destinations()
{
    static std::set<std::string> destinations;
    return destinations;
}

// Two spellings of one path must give one key, or both could be claimed at once. weakly_canonical
// also works for a file that is not there yet; if it fails, the absolute path with its dots
// resolved stands in.
std::string destination_key(const std::string& destination)
{
    std::error_code ec;
    const fs::path path = Utils::utf8_to_path(destination);
    fs::path key = fs::weakly_canonical(path, ec);
    if (ec) key = fs::absolute(path, ec).lexically_normal();
    return Utils::path_to_utf8(key);
}

// Holds one destination for the life of a transfer.
class RunningTransfer {
public:
    explicit RunningTransfer(const std::string& destination) : key_(destination_key(destination))
    {
        std::lock_guard lock(running_mutex());
        // insert() reports false when the key is already there. This object then owns nothing, and
        // its release() leaves the other transfer's entry alone.
        claimed_ = running_destinations().insert(key_).second;
    }
    ~RunningTransfer() { release(); }
    RunningTransfer(const RunningTransfer&) = delete;
    RunningTransfer& operator=(const RunningTransfer&) = delete;
    bool claimed() const { return claimed_; }
    // Gives the destination up before the transfer's end is reported, so a
    // block that reads the file's state on that report never sees it running.
    void release()
    {
        // Makes a second call harmless: after an early release the destructor must not erase a
        // claim that a newer transfer has made on the same file.
        if (!claimed_) return;
        std::lock_guard lock(running_mutex());
        running_destinations().erase(key_);
        claimed_ = false;
    }

private:
    std::string key_;
    bool claimed_ = false;
};

// A pause in milliseconds between the end of a successful transfer() and the moment the worker
// clears active_; 0 means none.
std::atomic<long>& end_of_transfer_delay_ms()
{
    static std::atomic<long> milliseconds{0};
    return milliseconds;
}

// The message is formatted first and then passed as an argument to "{}", so braces in a path or a
// server's text are not read as format fields. With no logger registered it goes to stderr.
template <typename... Args>
void log_warning(fmt::format_string<Args...> format, Args&&... args)
{
    const std::string text = fmt::format(format, std::forward<Args>(args)...);
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->warn("{}", text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

template <typename... Args>
void log_info(fmt::format_string<Args...> format, Args&&... args)
{
    const std::string text = fmt::format(format, std::forward<Args>(args)...);
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->info("{}", text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

template <typename... Args>
void log_error(fmt::format_string<Args...> format, Args&&... args)
{
    const std::string text = fmt::format(format, std::forward<Args>(args)...);
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->error("{}", text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

struct CurlCleanup {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlCleanup>;

// Claims to have consumed everything: libcurl takes any other count as a write error and ends the
// request.
std::size_t discard_body(char*, std::size_t size, std::size_t count, void*)
{
    return size * count;
}

// The ".part" file a transfer writes, with the first error a write met:
// libcurl's own words for it ("Failed writing received data to
// disk/application") do not tell a full disk from anything else.
struct PartFile {
    explicit PartFile(std::FILE* opened) : file(opened) {}
    ~PartFile()
    {
        if (file != nullptr) std::fclose(file);
    }
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;
    std::FILE* file = nullptr;
    int error = 0;
};

std::size_t write_part(char* data, std::size_t size, std::size_t count, void* target)
{
    auto* part = static_cast<PartFile*>(target);
    const std::size_t length = size * count;
    errno = 0;
    if (std::fwrite(data, 1, length, part->file) != length) {
        // A short write need not set errno, so EIO stands in and error is never left at 0 after a
        // failure. Returning 0 makes libcurl stop the transfer.
        part->error = errno != 0 ? errno : EIO;
        return 0;
    }
    return length;
}

// Closes the file; a buffered write that fails only now is an error too.
void close_part(PartFile& part)
{
    errno = 0;
    // The first error is kept, since a failed write often makes the flush and the close fail as
    // well, perhaps with a less telling code.
    if (std::fflush(part.file) != 0 && part.error == 0) part.error = errno != 0 ? errno : EIO;
    errno = 0;
    if (std::fclose(part.file) != 0 && part.error == 0) part.error = errno != 0 ? errno : EIO;
    // Without this the destructor of PartFile would close the same file a second time.
    part.file = nullptr;
}

// A used-up disk quota counts as a full disk.
bool is_no_space(int error) { return error == ENOSPC || error == EDQUOT; }

long response_code(CURL* handle)
{
    // Stays 0 when no response arrived, which callers can tell from any real HTTP status.
    long code = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

// Leading blanks and a sign allowed, trailing text ignored; 0 when there is
// no number or it is out of range.
std::int64_t parse_side_file_length(const std::string& text)
{
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE) {
        return 0;
    }
    return static_cast<std::int64_t>(value);
}

// The extension is compared in lower case, so "model.GGUF" counts too.
bool is_gguf_file_path(const std::string& path)
{
    std::string extension = Utils::path_to_utf8(Utils::utf8_to_path(path).extension());
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".gguf";
}

bool exists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(Utils::utf8_to_path(path), ec);
}

// The size of a file; -1 when it cannot be read.
std::int64_t size_of(const std::string& path)
{
    std::error_code ec;
    const auto size = fs::file_size(Utils::utf8_to_path(path), ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

} // namespace

LLMDownloader::LLMDownloader(const std::string& url, std::string destination)
    : last_progress_report_(std::chrono::steady_clock::now()),
      url_(url),
      default_folder_(Utils::get_default_llm_destination()),
      explicit_destination_(std::move(destination))
{
    set_up_destination();
}

LLMDownloader::~LLMDownloader()
{
    // A running transfer stops at its next progress call; joining without
    // asking first would wait for the whole file.
    cancel_requested_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
}

void LLMDownloader::set_stall_timeout(std::chrono::seconds timeout)
{
    // At least 1, because libcurl reads a low-speed time of 0 as no stall check at all. The new
    // value applies to handles prepared from now on, for every downloader in the process.
    stall_seconds() = static_cast<long>(std::max<std::chrono::seconds::rep>(1, timeout.count()));
}

void LLMDownloader::set_end_of_transfer_delay(std::chrono::milliseconds delay)
{
    end_of_transfer_delay_ms() = static_cast<long>(std::max<std::chrono::milliseconds::rep>(0, delay.count()));
}

std::chrono::seconds LLMDownloader::stall_timeout()
{
    return std::chrono::seconds(stall_seconds().load());
}

void LLMDownloader::set_up_destination()
{
    // Only names the files: a downloader also stands behind a status line
    // that follows a folder field as it is typed, and each prefix typed
    // would otherwise become a folder on disk. The transfer makes the one
    // folder it writes into.
    if (!explicit_destination_.empty()) {
        default_folder_ = Utils::path_to_utf8(Utils::utf8_to_path(explicit_destination_).parent_path());
        destination_ = explicit_destination_;
    } else {
        destination_ = Utils::make_default_path_to_file_from_download_url(url_);
    }
    // A length already learned from the server is kept. The side file fills the gap when there is
    // none, as in a new object or after a probe whose response gave no length.
    if (total_length_.load() <= 0) {
        read_side_file();
    }
    migrate_legacy_partial();
}

void LLMDownloader::read_side_file()
{
    std::ifstream in(Utils::utf8_to_path(destination_ + ".tsry.meta"), std::ios::binary);
    if (!in) {
        return;
    }
    std::string stored_url;
    std::int64_t stored_length = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("url=")) {
            stored_url = line.substr(4);
        } else if (line.starts_with("content_length=")) {
            stored_length = parse_side_file_length(line.substr(15));
        }
    }
    // The length counts only for the URL it was stored with, so another model's total is not
    // applied to this file. A side file that has no url line is accepted as it is.
    if (stored_length > 0 && (stored_url.empty() || stored_url == url_)) {
        total_length_ = stored_length;
    }
}

void LLMDownloader::write_side_file() const
{
    const std::int64_t total = total_length_.load();
    // With no known total an existing side file is left untouched rather than truncated.
    if (total < 1) {
        return;
    }
    std::ofstream out(Utils::utf8_to_path(destination_ + ".tsry.meta"), std::ios::binary | std::ios::trunc);
    out << "url=" << url_ << "\n" << "content_length=" << total << "\n";
}

// Moves an unfinished file that sits under the final name to the partial name, so that it can be
// resumed. With a total of 1000, a 400-byte file is moved, while one of 1000 bytes or more stays.
// Nothing happens when the total is unknown or a partial file already exists.
void LLMDownloader::migrate_legacy_partial() const
{
    const std::int64_t total = total_length_.load();
    const std::string partial = get_partial_download_destination();
    if (total <= 0 || exists(partial) || !exists(destination_)) {
        return;
    }
    const std::int64_t size = size_of(destination_);
    if (size <= 0 || size >= total) {
        return;
    }
    std::error_code ec;
    LocalFileTransfer::rename_exclusively(Utils::utf8_to_path(destination_), Utils::utf8_to_path(partial), ec);
    if (ec) {
        log_warning("Failed to migrate legacy partial download '{}' to '{}': {}", destination_, partial, ec.message());
        return;
    }
    log_info("Migrated legacy partial download '{}' to '{}'", destination_, partial);
}

// Sets what the probe and the transfer share. The callbacks get this object as their context, so
// it must outlive the request; the destructor's join sees to that for the worker.
void LLMDownloader::prepare_handle(void* raw) const
{
    CURL* handle = static_cast<CURL*>(raw);
    CurlTls::configure(handle);
    curl_easy_setopt(handle, CURLOPT_URL, url_.c_str());
    TransferUrlPolicy::guard_requests(handle, url_);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    // An HTTP status of 400 or more becomes a curl error, so a server's error page is not written
    // into the model file.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // No total time-out (a model takes long), but a stalled peer must not
    // hold the probe or the transfer for ever.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Together with the limit above, a rate under 1 byte per second for this long ends the request
    // with CURLE_OPERATION_TIMEDOUT. With the default that is 30 seconds.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, stall_seconds().load());
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &LLMDownloader::on_header);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    // libcurl calls the progress function only when this is 0, and that function is where a cancel
    // takes effect.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &LLMDownloader::on_progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
}

// libcurl calls this once for each header line. "Accept-Ranges: bytes" is stored as
// "accept-ranges" with the value "bytes", so lookups need not care about case. When redirects are
// followed, the headers of each response come through here, and a later one replaces an earlier
// one of the same name.
std::size_t LLMDownloader::on_header(char* buffer, std::size_t size, std::size_t count, void* self)
{
    auto* downloader = static_cast<LLMDownloader*>(self);
    const std::size_t length = size * count;
    const std::string line(buffer, length);
    const auto colon = line.find(':');
    if (colon == std::string::npos) {
        // Status lines and the blank end line have no colon. They are still reported as consumed,
        // since a different count would abort the request.
        return length;
    }
    std::string name;
    for (char c : line.substr(0, colon)) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    std::string value = line.substr(colon + 1);
    const char* blanks = " \t\r\n";
    value.erase(0, value.find_first_not_of(blanks));
    const auto last = value.find_last_not_of(blanks);
    value.erase(last == std::string::npos ? 0 : last + 1);
    std::lock_guard<std::mutex> lock(downloader->mutex_);
    downloader->headers_[name] = value;
    return length;
}

// Runs inside curl_easy_perform, on the thread that makes the request. A non-zero return aborts it
// with CURLE_ABORTED_BY_CALLBACK, which is how a cancel reaches a running transfer.
int LLMDownloader::on_progress(void* self, std::int64_t expected, std::int64_t received, std::int64_t, std::int64_t)
{
    auto* downloader = static_cast<LLMDownloader*>(self);
    if (downloader->cancel_requested_.load()) {
        return 1;
    }
    // libcurl counts the bytes of this request alone. A resume at 600 that has received 100 of a
    // 1000-byte file stands at 700, reported as 0.7.
    const std::int64_t done = received + downloader->resume_offset_.load();
    const std::int64_t total = downloader->total_length_.load();
    if (expected > 0 && downloader->status_callback_) {
        downloader->status_callback_("Downloaded " + Utils::format_size(done) + " / " + Utils::format_size(total));
    }
    // Without a total there is no fraction to report, and the division below would be by zero. The
    // status text above does not depend on this or on the interval.
    if (total == 0) {
        return 0;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - downloader->last_progress_report_ < kProgressInterval) {
        return 0;
    }
    downloader->last_progress_report_ = now;
    if (downloader->progress_callback_) {
        // Capped at 1.0, because a server may send more than it announced.
        downloader->progress_callback_(std::min(1.0, static_cast<double>(done) / static_cast<double>(total)));
    }
    return 0;
}

void LLMDownloader::probe_headers()
{
    CurlHandle handle(curl_easy_init());
    if (!handle) {
        throw std::runtime_error("Failed to initialize CURL");
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        headers_.clear();
    }
    // Forgets the old length first, so a response without one leaves 0 here and not the length of
    // an earlier probe.
    total_length_ = 0;
    set_failure({});
    prepare_handle(handle.get());
    curl_easy_setopt(handle.get(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, &discard_body);
    const CURLcode rc = curl_easy_perform(handle.get());
    curl_off_t length = -1;
    // libcurl gives -1 for an unknown length; that and 0 both leave the total unknown.
    if (curl_easy_getinfo(handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0) {
        total_length_ = static_cast<std::int64_t>(length);
    }
    // Asked before the curl result, because a refused address also shows up there as a failed
    // request, with a less exact message.
    if (const auto refused = TransferUrlPolicy::refused_address(handle.get())) {
        throw std::runtime_error("CURL HEAD request failed: " + TransferUrlPolicy::refusal_text(*refused));
    }
    if (rc != CURLE_OK) {
        note_curl_failure(rc, response_code(handle.get()));
        throw std::runtime_error(std::string("CURL HEAD request failed: ") + curl_easy_strerror(rc));
    }
    // A probe given up on (its files may be gone meanwhile) leaves nothing:
    // the check and the write hold the lock cancel_download waits for.
    std::lock_guard lock(side_file_mutex_);
    if (cancel_requested_.load()) {
        throw std::runtime_error("Download cancelled");
    }
    write_side_file();
}

// Probes at most once with success. An unreachable host returns quietly and a failed probe throws;
// both leave initialised_ false, so a later call tries again.
void LLMDownloader::init_if_needed(bool check_network)
{
    if (initialised_) {
        return;
    }
    if (check_network && !DownloadHostCheck::reachable(url_)) {
        return;
    }
    probe_headers();
    // Repeated because the probe may have brought the total, without which a file under the final
    // name cannot be recognised as unfinished.
    set_up_destination();
    initialised_ = true;
}

// Judges by the headers stored from the latest responses. Before a probe the map is empty and the
// answer is no. The server must name "bytes" as its range unit and give a length above 0; a length
// that is not a number counts as no.
bool LLMDownloader::server_accepts_resume() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto ranges = headers_.find("accept-ranges");
    const auto length = headers_.find("content-length");
    if (ranges == headers_.end() || ranges->second != "bytes" || length == headers_.end()) {
        return false;
    }
    try {
        return std::stoll(length->second) > 0;
    } catch (const std::exception& e) {
        log_warning("Invalid Content-Length header '{}': {}", length->second, e.what());
        return false;
    }
}

bool LLMDownloader::partial_download_exists() const
{
    try {
        const fs::path partial = Utils::utf8_to_path(get_partial_download_destination());
        // A partial file settles the question alone, even an empty one. The final name is looked
        // at only when there is none.
        if (fs::exists(partial)) {
            return fs::file_size(partial) > 0;
        }
        const fs::path destination = Utils::utf8_to_path(destination_);
        const std::int64_t total = total_length_.load();
        if (fs::exists(destination) && total > 0) {
            const auto size = static_cast<std::int64_t>(fs::file_size(destination));
            return size > 0 && size < total;
        }
        return false;
    } catch (const fs::filesystem_error& e) {
        log_warning("Unable to inspect download destination '{}': {}", destination_, e.what());
        return false;
    }
}

// Gives the byte to continue from: the size of the partial file, or 0 for a fresh start when there
// is nothing to resume, the server does not offer ranges or the file cannot be opened.
std::int64_t LLMDownloader::compute_resume_offset() const
{
    if (!partial_download_exists() || !server_accepts_resume()) {
        return 0;
    }
    std::ifstream in(Utils::utf8_to_path(get_partial_download_destination()), std::ios::binary | std::ios::ate);
    if (!in) {
        return 0;
    }
    const auto end = in.tellg();
    return end < 0 ? 0 : static_cast<std::int64_t>(end);
}

void LLMDownloader::start_download(std::function<void(double)> on_progress, std::function<void()> on_completed,
                                   std::function<void(const std::string&)> on_status,
                                   std::function<void(const std::string&)> on_error)
{
    // Waits for the previous worker, so this must not be called from a callback, which runs on
    // that very thread. The cancel flag is reset only after the join; reset earlier, a cancelled
    // worker could miss the request and carry on.
    if (worker_.joinable()) {
        worker_.join();
    }
    cancel_requested_ = false;
    set_failure({});
    progress_callback_ = std::move(on_progress);
    completed_callback_ = std::move(on_completed);
    status_callback_ = std::move(on_status);
    error_callback_ = std::move(on_error);
    // Set before the thread starts, so the caller sees the download as active as soon as this
    // returns.
    active_ = true;
    worker_ = std::thread([this]() {
        try {
            // The completion callback, and the error callback after a cancel, run inside this
            // call, while active_ is still true. A thrown failure is reported below, after active_
            // is cleared and the claim on the destination has been given up by unwinding.
            transfer();
            if (const long delay = end_of_transfer_delay_ms().load(); delay > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            }
            active_ = false;
        } catch (const std::exception& e) {
            active_ = false;
            log_error("LLM download failed: {}", e.what());
            if (status_callback_) {
                status_callback_(std::string("Download error: ") + e.what());
            }
            if (error_callback_) {
                error_callback_(e.what());
            }
        }
    });
}

void LLMDownloader::transfer()
{
    RunningTransfer running(destination_);
    if (!running.claimed()) {
        throw std::runtime_error("Another download of this file is already running: " + destination_);
    }
    const auto report_end = [&](bool completed) {
        running.release();
        if (completed) {
            if (completed_callback_) completed_callback_();
        } else if (error_callback_) {
            error_callback_("Download cancelled");
        }
    };
    CurlHandle handle(curl_easy_init());
    if (!handle) {
        throw std::runtime_error("Failed to initialize curl");
    }
    // The order matters: an old file must first have the partial name, then an overlong one is
    // dropped, and only what is left decides the offset.
    migrate_legacy_partial();
    discard_overlong_partial();
    resume_offset_ = compute_resume_offset();
    const std::int64_t total = total_length_.load();
    // All bytes are already on disk, for example after a stop between the last byte and the final
    // rename. No request is made; the file is checked and moved.
    if (total > 0 && resume_offset_.load() >= total) {
        report_end(finish_files());
        return;
    }

    if (const fs::path folder = Utils::utf8_to_path(destination_).parent_path(); !folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            throw std::runtime_error("Failed to create folder '" + Utils::path_to_utf8(folder) + "': " + ec.message());
        }
    }
    // The probe ran before the folder was there: the side file, which tells
    // an interrupted download's total without the network, is written now.
    write_side_file();

    const std::string partial = get_partial_download_destination();
    struct Attempt {
        CURLcode rc = CURLE_OK;
        long http_status = 0;
        int write_error = 0;
    };
    const auto perform = [&](CURL* curl, std::int64_t offset) {
        // Appending must go with the range request below: bytes from the offset on belong after
        // those already there. Offset 0 opens with "wb", which empties whatever the file held.
        PartFile part(std::fopen(partial.c_str(), offset > 0 ? "ab" : "wb"));
        if (part.file == nullptr) {
            if (is_no_space(errno)) throw_no_space();
            throw std::runtime_error("Failed to open file: " + partial);
        }
        prepare_handle(curl);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &write_part);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &part);
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
        if (offset >= 1) {
            curl_easy_setopt(curl, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(offset));
        }
        Attempt attempt;
        attempt.rc = curl_easy_perform(curl);
        // Closed before anyone looks at the result, so that buffered bytes are on file for the
        // size checks and a failed flush is included in write_error.
        close_part(part);
        attempt.http_status = response_code(curl);
        attempt.write_error = part.error;
        return attempt;
    };

    Attempt attempt = perform(handle.get(), resume_offset_.load());
    // A cancel that is pending here (a delete, a closing dialog) must also
    // stop the full retry, or its caller waits for a whole file.
    if (resume_offset_.load() > 0 && attempt.rc != CURLE_ABORTED_BY_CALLBACK && !cancel_requested_.load() &&
        attempt.write_error == 0 && resume_needs_full_retry(attempt.rc, attempt.http_status)) {
        const std::string reason = attempt.http_status == 416 ? std::string("HTTP 416")
                                   : attempt.rc == CURLE_OK   ? std::string("the resumed file has another length")
                                                              : std::string(curl_easy_strerror(attempt.rc));
        log_warning("Range resume failed ({}). Retrying full download.", reason);
        // The retry starts from nothing: progress counts from 0 again, and the size check for
        // whole transfers further down applies to it.
        resume_offset_ = 0;
        std::error_code ignored;
        fs::remove(Utils::utf8_to_path(partial), ignored);
        // A new handle, because the old one still carries the resume offset, which
        // prepare_handle() does not reset.
        handle.reset(curl_easy_init());
        if (!handle) {
            throw std::runtime_error("Failed to initialize curl");
        }
        attempt = perform(handle.get(), 0);
    }
    if (const auto refused = TransferUrlPolicy::refused_address(handle.get())) {
        throw std::runtime_error("Download failed: " + TransferUrlPolicy::refusal_text(*refused));
    }
    // A cancel is an end, not an exception: the listener hears "Download cancelled", and the
    // partial file stays for a later resume.
    if (attempt.rc == CURLE_ABORTED_BY_CALLBACK) {
        report_end(false);
        return;
    }
    // Must precede the check of the curl result, as a full disk reaches libcurl as a plain write
    // error whose text does not name the cause.
    if (is_no_space(attempt.write_error)) {
        throw_no_space();
    }
    if (attempt.rc != CURLE_OK) {
        note_curl_failure(attempt.rc, attempt.http_status);
        throw std::runtime_error(std::string("Download failed: ") + curl_easy_strerror(attempt.rc));
    }
    // Reached when the request itself succeeded but the last buffered bytes could not be written
    // at closing.
    if (attempt.write_error != 0) {
        throw std::runtime_error("Download failed: " + std::system_category().message(attempt.write_error));
    }
    if (resume_offset_.load() == 0 && !cancel_requested_.load()) {
        refuse_wrong_size();
    }
    report_end(finish_files());
}

// True when the server rejected the range, or when the request succeeded but the file has not the
// announced size. If a resume at 600 ends without error at 900 of 1000 bytes, the whole file is
// fetched again. Other errors, such as a time-out, keep the partial file for another resume.
bool LLMDownloader::resume_needs_full_retry(int rc, long http_status) const
{
    if (rc == CURLE_RANGE_ERROR || rc == CURLE_BAD_DOWNLOAD_RESUME || http_status == 416) {
        return true;
    }
    // The ".part" already held all the server sends (or a file that changed
    // meanwhile): resuming cannot give the announced length, a whole
    // transfer tells whether the server's size is right.
    const std::int64_t total = total_length_.load();
    return rc == CURLE_OK && total > 0 && size_of(get_partial_download_destination()) != total;
}

void LLMDownloader::refuse_wrong_size()
{
    const std::int64_t total = total_length_.load();
    const std::string partial = get_partial_download_destination();
    const std::int64_t size = size_of(partial);
    // A missing or empty file is left to validation_error(), which has its own message for it.
    if (total <= 0 || size <= 0 || size == total) {
        return;
    }
    // The server ended a whole transfer of its own accord: what it sends is
    // the file as it has it, and no resume can ever reach the length it
    // announced. Keeping the bytes would only offer a resume that fails.
    std::error_code ignored;
    fs::remove(Utils::utf8_to_path(partial), ignored);
    Failure failure;
    failure.kind = Failure::Kind::WrongSize;
    failure.announced = total;
    failure.received = size;
    set_failure(failure);
    throw std::runtime_error("Downloaded file size mismatch for '" + partial + "': expected " + std::to_string(total) +
                             " bytes, got " + std::to_string(size) +
                             " bytes. The server's size for this file is wrong.");
}

void LLMDownloader::throw_no_space()
{
    Failure failure;
    failure.kind = Failure::Kind::NoSpace;
    // Stored before the throw, so that an error callback that asks last_failure() already finds
    // the kind.
    set_failure(failure);
    throw std::runtime_error("Download failed: no space left on the disk of '" +
                             Utils::path_to_utf8(Utils::utf8_to_path(destination_).parent_path()) + "'");
}

// Sorts out time-outs and HTTP errors, the latter with their status. Any other curl error stores a
// default Failure, which also replaces an earlier one.
void LLMDownloader::note_curl_failure(int rc, long http_status)
{
    Failure failure;
    if (rc == CURLE_OPERATION_TIMEDOUT) {
        failure.kind = Failure::Kind::TimedOut;
    } else if (rc == CURLE_HTTP_RETURNED_ERROR && http_status >= 400) {
        failure.kind = Failure::Kind::HttpError;
        failure.http_status = http_status;
    }
    set_failure(failure);
}

// The lock lets another thread read the whole struct while the worker replaces it.
void LLMDownloader::set_failure(const Failure& failure)
{
    std::lock_guard lock(failure_mutex_);
    failure_ = failure;
}

LLMDownloader::Failure LLMDownloader::last_failure() const
{
    std::lock_guard lock(failure_mutex_);
    return failure_;
}

// Returns an empty string when the file passes. The cheap size checks come first, and a total of 0
// or less skips the comparison.
std::string LLMDownloader::validation_error(const std::string& file) const
{
    const std::int64_t size = size_of(file);
    if (size <= 0) {
        return "Downloaded file is missing or empty: " + file;
    }
    const std::int64_t total = total_length_.load();
    if (total > 0 && total != size) {
        return "Downloaded file size mismatch for '" + file + "': expected " + std::to_string(total) +
               " bytes, got " + std::to_string(size) + " bytes.";
    }
    // The name of the destination is asked as well, because a partial file does not end in ".gguf"
    // itself and would otherwise escape the header check.
    if ((is_gguf_file_path(destination_) || is_gguf_file_path(file)) && !has_gguf_header(Utils::utf8_to_path(file))) {
        return "Downloaded file is invalid or incomplete (expected GGUF header): " + file;
    }
    return {};
}

bool LLMDownloader::is_download_running(const std::string& destination)
{
    const std::string key = destination_key(destination);
    std::lock_guard lock(running_mutex());
    return running_destinations().contains(key);
}

void LLMDownloader::discard_overlong_partial() const
{
    // Longer than the whole file: no resume can make it right.
    const std::int64_t total = total_length_.load();
    const std::string partial = get_partial_download_destination();
    // A missing file has size -1 and so returns here too.
    if (total <= 0 || size_of(partial) <= total) {
        return;
    }
    std::error_code ec;
    fs::remove(Utils::utf8_to_path(partial), ec);
    log_warning("Discarded partial download '{}': longer than the whole file ({} bytes)", partial, total);
}

// Turns the partial file into the finished one. Returns false if a cancel came before the move,
// true when the destination is ready, and throws when the file fails its checks or cannot be
// moved.
bool LLMDownloader::finish_files()
{
    const std::string partial = get_partial_download_destination();
    const bool has_partial = exists(partial);
    // When the server gave no length, the size on disk becomes the total. The size comparison then
    // cannot fail, and the side file gets a length to store.
    if (total_length_.load() <= 0) {
        const std::int64_t size = size_of(has_partial ? partial : destination_);
        if (size >= 0) {
            total_length_ = size;
        }
    }
    if (has_partial) {
        // A cancel after the last byte (the caller may be deleting the files
        // right now) must not bring the model back by the final rename.
        if (cancel_requested_.load()) {
            return false;
        }
        const std::string error = validation_error(partial);
        if (!error.empty()) {
            // A file that came out longer than the whole can never be
            // resumed into a valid one: it goes, so the next attempt starts
            // afresh instead of failing the same way for ever.
            const std::int64_t total = total_length_.load();
            if (total > 0 && size_of(partial) > total) {
                std::error_code ignored;
                fs::remove(Utils::utf8_to_path(partial), ignored);
                throw std::runtime_error(error + " The broken partial file was deleted; download it again.");
            }
            throw std::runtime_error(error);
        }
        // The finished file replaces an earlier one at the destination, which
        // is removed first: the move itself never replaces.
        const fs::path from = Utils::utf8_to_path(partial);
        const fs::path to = Utils::utf8_to_path(destination_);
        std::error_code ec;
        LocalFileTransfer::rename_exclusively(from, to, ec);
        if (ec == std::errc::file_exists) {
            // remove() clears ec on success, so the second move runs only then; a failed removal
            // is reported below as the reason.
            fs::remove(to, ec);
            if (!ec) {
                LocalFileTransfer::rename_exclusively(from, to, ec);
            }
        }
        if (ec) {
            throw std::runtime_error("Failed to finalize download: " + ec.message());
        }
    } else {
        // With no partial file the destination must already be the finished model, and it has to
        // pass the same checks.
        const std::string error = validation_error(destination_);
        if (!error.empty()) {
            throw std::runtime_error(error);
        }
    }
    write_side_file();
    return true;
}

// Does not wait for the transfer: the worker stops at its next progress call, and its end is
// reported through the error callback.
void LLMDownloader::cancel_download()
{
    cancel_requested_ = true;
    // A probe that was writing its side file has done so once this returns,
    // and one that had not yet begun sees the request: files deleted after
    // the cancel stay deleted.
    const std::lock_guard lock(side_file_mutex_);
}

// Works from the files and the known total, without the network. A non-empty partial file outranks
// a finished one at the destination. With a total of 1000, a partial file of 400 bytes gives
// Partial and one of 1200 gives Invalid; with no total, both give Partial.
int LLMDownloader::get_local_download_status() const
{
    if (const std::int64_t partial = size_of(get_partial_download_destination()); partial > 0) {
        const std::int64_t total = total_length_.load();
        return total > 0 && partial > total ? Invalid : Partial;
    }
    const std::int64_t size = size_of(destination_);
    if (size <= 0) {
        return NotDownloaded;
    }
    const std::int64_t total = total_length_.load();
    if (total > 0 && size < total) {
        return Partial;
    }
    if (total > 0 && size > total) {
        return Invalid;
    }
    return validation_error(destination_).empty() ? Complete : Invalid;
}

int LLMDownloader::get_download_status() const
{
    const int local = get_local_download_status();
    if (local != Partial) {
        return local;
    }
    // Before a probe nothing is known of the server, so a partial file is taken as resumable.
    if (!initialised_) {
        return Partial;
    }
    if (get_local_download_status() == Complete) {
        return Complete;
    }
    // After a probe, a partial file the server will not resume counts as not downloaded, since the
    // next transfer would begin at 0 anyway.
    return partial_download_exists() && server_accepts_resume() ? Partial : NotDownloaded;
}

bool LLMDownloader::is_download_complete() const
{
    return get_local_download_status() == Complete;
}

bool LLMDownloader::is_download_resumable() const
{
    return partial_download_exists() && server_accepts_resume();
}

void LLMDownloader::set_download_url(const std::string& url)
{
    if (url == url_) {
        return;
    }
    // The worker reads url_ and the paths without a lock, so they must not change under it.
    if (active_.load()) {
        throw std::logic_error("Cannot change the download URL while a download is active.");
    }
    url_ = url;
    initialised_ = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        headers_.clear();
    }
    // Must be cleared before set_up_destination(), which reads the side file only when no total is
    // set; otherwise the old URL's length would be applied to the new file. Clearing initialised_
    // above makes the next init_if_needed() probe the new address.
    total_length_ = 0;
    resume_offset_ = 0;
    try {
        set_up_destination();
    } catch (...) {
    }
}
