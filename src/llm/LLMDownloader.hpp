#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// Fetches one large file (a GGUF model, a projector, a runtime-pack archive)
// on its own thread, with resume. The bytes received so far live in
// "<destination>.part"; "<destination>.tsry.meta" remembers the URL and the
// total length so the status can be told later without the network. A
// finished file is validated (size, and the GGUF magic for ".gguf") before it
// is moved into place. The four callbacks run on the download thread.
class LLMDownloader {
public:
    enum DownloadStatus { NotDownloaded = 0, Partial = 1, Complete = 2, Invalid = 3 };

    // An empty destination means the model folder plus the URL's file name.
    LLMDownloader(const std::string& url, std::string destination = {});
    // Cancels a running download and waits for its thread.
    ~LLMDownloader();
    LLMDownloader(const LLMDownloader&) = delete;
    LLMDownloader& operator=(const LLMDownloader&) = delete;

    // Runs the header probe once; with `check_network`, does nothing while no
    // network reaches the download's host. Throws "CURL HEAD request failed: …".
    void init_if_needed(bool check_network = true);
    bool is_inited() const { return initialised_; }

    void start_download(std::function<void(double)> on_progress, std::function<void()> on_completed,
                        std::function<void(const std::string&)> on_status,
                        std::function<void(const std::string&)> on_error);
    void cancel_download();

    int get_local_download_status() const;
    int get_download_status() const;
    bool is_download_complete() const;
    bool is_download_resumable() const;
    bool is_active() const { return active_.load(); }
    // Why the last header probe or transfer failed, for a caller that words
    // it for the user (the error texts are libcurl's and go to the log).
    struct Failure {
        enum class Kind {
            None,
            // The server sent nothing within the connect or stall limit.
            TimedOut,
            // The server answered with an HTTP error status.
            HttpError,
            // The disk of the destination folder is full.
            NoSpace,
            // A whole transfer from byte 0 gave another length than the
            // header probe announced: the server's size is wrong.
            WrongSize,
        };
        Kind kind = Kind::None;
        long http_status = 0;
        std::int64_t announced = 0;
        std::int64_t received = 0;
    };
    Failure last_failure() const;
    bool timed_out() const { return last_failure().kind == Failure::Kind::TimedOut; }

    std::int64_t get_real_content_length() const { return total_length_.load(); }
    std::string get_download_destination() const { return destination_; }
    std::string get_partial_download_destination() const { return destination_ + ".part"; }
    std::string get_download_url() const { return url_; }
    void set_download_url(const std::string& url);

    // A transfer into this destination file runs in this process (one file
    // has one transfer at a time: a second one fails at its start).
    static bool is_download_running(const std::string& destination);

    // A transfer slower than one byte per second for this long fails (a
    // stalled server). Process-wide; tests shorten it.
    static void set_stall_timeout(std::chrono::seconds timeout);
    static std::chrono::seconds stall_timeout();
    // The transfer thread ends a moment after its last callback (closing the
    // connection): until then `is_active()` holds. Tests lengthen that
    // moment; process-wide, no delay unless set.
    static void set_end_of_transfer_delay(std::chrono::milliseconds delay);

private:
    void set_up_destination();
    void read_side_file();
    void write_side_file() const;
    void migrate_legacy_partial() const;
    void discard_overlong_partial() const;
    void probe_headers();
    void transfer();
    // Validates and moves the finished file into place; false when a cancel
    // came after the last byte and the file was left as it was.
    bool finish_files();
    bool server_accepts_resume() const;
    bool partial_download_exists() const;
    std::int64_t compute_resume_offset() const;
    std::string validation_error(const std::string& file) const;
    void prepare_handle(void* handle) const;
    static std::size_t on_header(char* buffer, std::size_t size, std::size_t count, void* self);
    static int on_progress(void* self, std::int64_t expected, std::int64_t received, std::int64_t, std::int64_t);

    std::chrono::steady_clock::time_point last_progress_report_;
    bool initialised_ = false;
    std::string url_;
    std::string default_folder_;
    std::string explicit_destination_;
    std::thread worker_;
    std::map<std::string, std::string> headers_;
    mutable std::mutex mutex_;
    std::function<void(double)> progress_callback_;
    std::function<void()> completed_callback_;
    std::function<void(const std::string&)> status_callback_;
    std::function<void(const std::string&)> error_callback_;
    std::atomic<std::int64_t> total_length_{0};
    std::string destination_;
    std::atomic<bool> cancel_requested_{false};
    std::mutex side_file_mutex_;
    std::atomic<bool> active_{false};
    bool resume_needs_full_retry(int rc, long http_status) const;
    void refuse_wrong_size();
    [[noreturn]] void throw_no_space();
    void note_curl_failure(int rc, long http_status);
    void set_failure(const Failure& failure);
    mutable std::mutex failure_mutex_;
    Failure failure_;
    std::atomic<std::int64_t> resume_offset_{0};
};
