#pragma once

#include "store/ReviewHistoryStore.hpp"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The review history's searches, on a thread of their own with their own
// connection to the history: a search over a long history reads many rows,
// and the window goes on answering meanwhile. One runs at a time; a newer
// request stops the one running, whose page is then never delivered. Pages
// arrive on the receiver's thread, with the ticket request gave.
class ReviewHistorySearch {
public:
    using Delivery = std::function<void(std::uint64_t ticket, std::vector<ReviewHistoryStore::Entry> page)>;

    // The receiver outlives this object (it owns it).
    ReviewHistorySearch(std::string directory, QObject* receiver, Delivery deliver);
    ~ReviewHistorySearch();
    ReviewHistorySearch(const ReviewHistorySearch&) = delete;
    ReviewHistorySearch& operator=(const ReviewHistorySearch&) = delete;

    // ReviewHistoryStore::search_page on the search's thread.
    std::uint64_t request(std::string query, std::int64_t before_id, std::size_t limit);
    // Stops the running search and drops the one waiting.
    void cancel();

private:
    struct Request {
        std::uint64_t ticket = 0;
        std::string query;
        std::int64_t before_id = 0;
        std::size_t limit = 0;
    };
    void run();

    std::string directory_;
    QObject* receiver_;
    Delivery deliver_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> waiting_;
    std::atomic<bool> stop_running_{false};
    bool quitting_ = false;
    std::uint64_t last_ticket_ = 0;
    std::thread thread_;
};
