#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class LLMDownloader;

namespace tessary::test {

// What the four callbacks of one download saw; the callbacks may run on any
// thread. `on_status`, when set, runs inside the status callback (a test
// cancels from there).
class DownloadOutcome {
public:
    void completed();
    void error(const std::string& text);
    void status(const std::string& text);
    void progress(double fraction);

    // Waits for the end of the download (a guard against a hang, not a measurement).
    bool wait_for_end();
    bool wait_for_status();

    bool was_completed() const;
    std::vector<std::string> errors() const;
    std::vector<std::string> statuses() const;
    std::vector<double> fractions() const;

    void start(LLMDownloader& downloader);

    std::function<void(const std::string&)> on_status;

private:
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    bool completed_ = false;
    bool ended_ = false;
    std::vector<std::string> errors_;
    std::vector<std::string> statuses_;
    std::vector<double> progress_;
};

// A body of the given length that begins with the GGUF magic (or not).
std::string make_download_body(std::size_t size, bool gguf);

} // namespace tessary::test
