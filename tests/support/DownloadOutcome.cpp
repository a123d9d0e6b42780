/*
 * Records what a download reports through its callbacks and lets a test wait for it. start() hands
 * the downloader four lambdas that point to this object, so it must outlive the download. The
 * waits check stored state under the mutex, so an event that came before the wait is not missed.
 */
#include "DownloadOutcome.hpp"

#include "llm/LLMDownloader.hpp"

#include <chrono>

namespace tessary::test {

using namespace std::chrono_literals;

void DownloadOutcome::completed()
{
    std::lock_guard<std::mutex> lock(mutex_);
    completed_ = true;
    ended_ = true;
    cv_.notify_all();
}

void DownloadOutcome::error(const std::string& text)
{
    std::lock_guard<std::mutex> lock(mutex_);
    errors_.push_back(text);
    ended_ = true;
    cv_.notify_all();
}

void DownloadOutcome::status(const std::string& text)
{
    // Called before the lock is taken, so the hook may read this object without a deadlock; the
    // new status is not in the list yet.
    if (on_status) on_status(text);
    std::lock_guard<std::mutex> lock(mutex_);
    statuses_.push_back(text);
    cv_.notify_all();
}

void DownloadOutcome::progress(double fraction)
{
    std::lock_guard<std::mutex> lock(mutex_);
    progress_.push_back(fraction);
}

bool DownloadOutcome::wait_for_end()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // An error ends the wait as well as a completion; false means 120 seconds passed without
    // either.
    return cv_.wait_for(lock, 120s, [&] { return ended_; });
}

bool DownloadOutcome::wait_for_status()
{
    std::unique_lock<std::mutex> lock(mutex_);
    return cv_.wait_for(lock, 120s, [&] { return !statuses_.empty(); });
}

bool DownloadOutcome::was_completed() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return completed_;
}

std::vector<std::string> DownloadOutcome::errors() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return errors_;
}

std::vector<std::string> DownloadOutcome::statuses() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return statuses_;
}

std::vector<double> DownloadOutcome::fractions() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return progress_;
}

void DownloadOutcome::start(LLMDownloader& downloader)
{
    downloader.start_download([this](double f) { progress(f); }, [this] { completed(); },
                              [this](const std::string& s) { status(s); }, [this](const std::string& e) { error(e); });
}

std::string make_download_body(std::size_t size, bool gguf)
{
    std::string body(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        // Steps of 7 through 26 letters visit all of them before repeating: a, h, o, v, c for i =
        // 0 to 4.
        body[i] = static_cast<char>('a' + (i * 7) % 26);
    }
    if (gguf) {
        body.replace(0, 4, "GGUF");
    }
    return body;
}

} // namespace tessary::test
