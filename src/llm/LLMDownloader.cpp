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
constexpr auto kProgressInterval = std::chrono::nanoseconds(101000000);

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
        if (!claimed_) return;
        std::lock_guard lock(running_mutex());
        running_destinations().erase(key_);
        claimed_ = false;
    }

private:
    std::string key_;
    bool claimed_ = false;
};

std::atomic<long>& end_of_transfer_delay_ms()
{
    static std::atomic<long> milliseconds{0};
    return milliseconds;
}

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

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

std::size_t discard_body(char*, std::size_t size, std::size_t count, void*)
{
    return size * count;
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
    if (!explicit_destination_.empty()) {
        const fs::path parent = Utils::utf8_to_path(explicit_destination_).parent_path();
        default_folder_ = Utils::path_to_utf8(parent);
        if (!parent.empty()) {
            fs::create_directories(parent);
        }
        destination_ = explicit_destination_;
    } else {
        fs::create_directories(Utils::utf8_to_path(default_folder_));
        destination_ = Utils::make_default_path_to_file_from_download_url(url_);
    }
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
    if (stored_length > 0 && (stored_url.empty() || stored_url == url_)) {
        total_length_ = stored_length;
    }
}

void LLMDownloader::write_side_file() const
{
    const std::int64_t total = total_length_.load();
    if (total < 1) {
        return;
    }
    std::ofstream out(Utils::utf8_to_path(destination_ + ".tsry.meta"), std::ios::binary | std::ios::trunc);
    out << "url=" << url_ << "\n" << "content_length=" << total << "\n";
}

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

void LLMDownloader::prepare_handle(void* raw) const
{
    CURL* handle = static_cast<CURL*>(raw);
    CurlTls::configure(handle);
    curl_easy_setopt(handle, CURLOPT_URL, url_.c_str());
    TransferUrlPolicy::guard_requests(handle, url_);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // No total time-out (a model takes long), but a stalled peer must not
    // hold the probe or the transfer for ever.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, stall_seconds().load());
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &LLMDownloader::on_header);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &LLMDownloader::on_progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
}

std::size_t LLMDownloader::on_header(char* buffer, std::size_t size, std::size_t count, void* self)
{
    auto* downloader = static_cast<LLMDownloader*>(self);
    const std::size_t length = size * count;
    const std::string line(buffer, length);
    const auto colon = line.find(':');
    if (colon == std::string::npos) {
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

int LLMDownloader::on_progress(void* self, std::int64_t expected, std::int64_t received, std::int64_t, std::int64_t)
{
    auto* downloader = static_cast<LLMDownloader*>(self);
    if (downloader->cancel_requested_.load()) {
        return 1;
    }
    const std::int64_t done = received + downloader->resume_offset_.load();
    const std::int64_t total = downloader->total_length_.load();
    if (expected > 0 && downloader->status_callback_) {
        downloader->status_callback_("Downloaded " + Utils::format_size(done) + " / " + Utils::format_size(total));
    }
    if (total == 0) {
        return 0;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - downloader->last_progress_report_ < kProgressInterval) {
        return 0;
    }
    downloader->last_progress_report_ = now;
    if (downloader->progress_callback_) {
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
    total_length_ = 0;
    timed_out_ = false;
    prepare_handle(handle.get());
    curl_easy_setopt(handle.get(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, &discard_body);
    const CURLcode rc = curl_easy_perform(handle.get());
    curl_off_t length = -1;
    if (curl_easy_getinfo(handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0) {
        total_length_ = static_cast<std::int64_t>(length);
    }
    if (const auto refused = TransferUrlPolicy::refused_address(handle.get())) {
        throw std::runtime_error("CURL HEAD request failed: " + TransferUrlPolicy::refusal_text(*refused));
    }
    if (rc != CURLE_OK) {
        timed_out_ = rc == CURLE_OPERATION_TIMEDOUT;
        throw std::runtime_error(std::string("CURL HEAD request failed: ") + curl_easy_strerror(rc));
    }
    // A probe given up on (its files may be gone meanwhile) leaves nothing.
    if (cancel_requested_.load()) {
        throw std::runtime_error("Download cancelled");
    }
    write_side_file();
}

void LLMDownloader::init_if_needed(bool check_network)
{
    if (initialised_) {
        return;
    }
    if (check_network && !DownloadHostCheck::reachable(url_)) {
        return;
    }
    probe_headers();
    set_up_destination();
    initialised_ = true;
}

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
    if (worker_.joinable()) {
        worker_.join();
    }
    cancel_requested_ = false;
    timed_out_ = false;
    progress_callback_ = std::move(on_progress);
    completed_callback_ = std::move(on_completed);
    status_callback_ = std::move(on_status);
    error_callback_ = std::move(on_error);
    active_ = true;
    worker_ = std::thread([this]() {
        try {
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
    migrate_legacy_partial();
    discard_overlong_partial();
    resume_offset_ = compute_resume_offset();
    const std::int64_t total = total_length_.load();
    if (total > 0 && resume_offset_.load() >= total) {
        report_end(finish_files());
        return;
    }

    const std::string partial = get_partial_download_destination();
    const auto perform = [&](CURL* curl, std::int64_t offset) {
        FileHandle file(std::fopen(partial.c_str(), offset > 0 ? "ab" : "wb"));
        if (!file) {
            throw std::runtime_error("Failed to open file: " + partial);
        }
        prepare_handle(curl);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, nullptr);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, file.get());
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
        if (offset >= 1) {
            curl_easy_setopt(curl, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(offset));
        }
        const CURLcode rc = curl_easy_perform(curl);
        file.reset();
        return rc;
    };

    CURLcode rc = perform(handle.get(), resume_offset_.load());
    if (rc != CURLE_OK) {
        // A cancel that is pending here (a delete, a closing dialog) must
        // also stop the full retry, or its caller waits for a whole file.
        if (rc != CURLE_ABORTED_BY_CALLBACK && !cancel_requested_.load() && resume_offset_.load() > 0 &&
            (rc == CURLE_RANGE_ERROR || rc == CURLE_BAD_DOWNLOAD_RESUME)) {
            log_warning("Range resume failed ({}). Retrying full download.", curl_easy_strerror(rc));
            resume_offset_ = 0;
            std::error_code ignored;
            fs::remove(Utils::utf8_to_path(partial), ignored);
            handle.reset(curl_easy_init());
            if (!handle) {
                throw std::runtime_error("Failed to initialize curl");
            }
            rc = perform(handle.get(), 0);
        }
    }
    if (const auto refused = TransferUrlPolicy::refused_address(handle.get())) {
        throw std::runtime_error("Download failed: " + TransferUrlPolicy::refusal_text(*refused));
    }
    if (rc == CURLE_ABORTED_BY_CALLBACK) {
        report_end(false);
        return;
    }
    if (rc != CURLE_OK) {
        timed_out_ = rc == CURLE_OPERATION_TIMEDOUT;
        throw std::runtime_error(std::string("Download failed: ") + curl_easy_strerror(rc));
    }
    report_end(finish_files());
}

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
    if (total <= 0 || size_of(partial) <= total) {
        return;
    }
    std::error_code ec;
    fs::remove(Utils::utf8_to_path(partial), ec);
    log_warning("Discarded partial download '{}': longer than the whole file ({} bytes)", partial, total);
}

bool LLMDownloader::finish_files()
{
    const std::string partial = get_partial_download_destination();
    const bool has_partial = exists(partial);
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
            fs::remove(to, ec);
            if (!ec) {
                LocalFileTransfer::rename_exclusively(from, to, ec);
            }
        }
        if (ec) {
            throw std::runtime_error("Failed to finalize download: " + ec.message());
        }
    } else {
        const std::string error = validation_error(destination_);
        if (!error.empty()) {
            throw std::runtime_error(error);
        }
    }
    write_side_file();
    return true;
}

void LLMDownloader::cancel_download()
{
    cancel_requested_ = true;
}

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
    if (!initialised_) {
        return Partial;
    }
    if (get_local_download_status() == Complete) {
        return Complete;
    }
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
    if (active_.load()) {
        throw std::logic_error("Cannot change the download URL while a download is active.");
    }
    url_ = url;
    initialised_ = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        headers_.clear();
    }
    total_length_ = 0;
    resume_offset_ = 0;
    try {
        set_up_destination();
    } catch (...) {
    }
}
