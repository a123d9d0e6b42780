/*
 * Passes searches from the calling thread to one worker thread through a single waiting slot
 * guarded by the mutex. A request fills the slot and raises the stop flag; the worker empties the
 * slot, lowers the flag, searches without holding the lock and posts the page back with its
 * ticket.
 */
#include "ui/review/ReviewHistorySearch.hpp"

#include <QMetaObject>

#include <memory>
#include <utility>

ReviewHistorySearch::ReviewHistorySearch(std::string directory, QObject* receiver, Delivery deliver)
    : directory_(std::move(directory)), receiver_(receiver), deliver_(std::move(deliver))
{
    thread_ = std::thread([this] { run(); });
}

ReviewHistorySearch::~ReviewHistorySearch()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        quitting_ = true;
        waiting_.reset();
        // The running search is given this flag, so the join below need not wait for a full read
        // of the history.
        stop_running_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::uint64_t ReviewHistorySearch::request(std::string query, std::int64_t before_id, std::size_t limit)
{
    std::uint64_t ticket = 0;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ticket = ++last_ticket_;
        // Replaces a request not yet taken: if 5 is asked before the worker picks up 4, ticket 4
        // is never answered.
        waiting_ = Request{ticket, std::move(query), before_id, limit};
        stop_running_ = true;
    }
    wake_.notify_all();
    return ticket;
}

void ReviewHistorySearch::cancel()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    waiting_.reset();
    stop_running_ = true;
}

void ReviewHistorySearch::run()
{
    // Opened on this thread, at the first search.
    std::unique_ptr<ReviewHistoryStore> reader;
    for (;;) {
        Request next;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return quitting_ || waiting_.has_value(); });
            if (quitting_) return;
            next = std::move(*waiting_);
            waiting_.reset();
            // Lowered under the lock that took the request, so a stop raised by a later request or
            // cancel is kept.
            stop_running_ = false;
        }
        if (!reader) reader = std::make_unique<ReviewHistoryStore>(directory_);
        std::vector<ReviewHistoryStore::Entry> page =
            reader->search_page(next.query, next.before_id, next.limit, &stop_running_);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            // Catches a stop that came as the search was finishing. A page already posted still
            // arrives; its ticket tells the receiver which request it answers.
            if (stop_running_ || quitting_) continue;
        }
        // A receiver gone by then takes nothing: Qt drops calls to an object
        // that was destroyed.
        QMetaObject::invokeMethod(
            receiver_,
            [deliver = deliver_, ticket = next.ticket, page = std::move(page)]() mutable {
                deliver(ticket, std::move(page));
            },
            Qt::QueuedConnection);
    }
}
