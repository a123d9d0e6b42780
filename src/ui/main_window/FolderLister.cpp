/*
 * Runs a worker thread over two queues, folders to read and listings to free, both guarded by one
 * mutex together with the stop flag. Callers add to a queue and wake the worker, which does the
 * slow reading, freeing and delivering with the mutex released.
 */
#include "ui/main_window/FolderLister.hpp"

#include <utility>

FolderLister::FolderLister(QLocale locale, Deliver deliver)
    : locale_(std::move(locale)), deliver_(std::move(deliver)), thread_([this] { run(); })
{
}

FolderLister::~FolderLister()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, or the reader could miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
        requests_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void FolderLister::ask(const QByteArray& folder, FolderListing::Options options)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(Request{folder, options});
    }
    wake_.notify_one();
}

void FolderLister::dispose(Listing listing)
{
    if (!listing) return;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        disposed_.push_back(std::move(listing));
    }
    wake_.notify_one();
}

void FolderLister::run()
{
    while (true) {
        Request request;
        std::vector<Listing> disposed;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !requests_.empty() || !disposed_.empty(); });
            if (stopping_) return;
            disposed.swap(disposed_);
            if (requests_.empty()) continue;
            request = std::move(requests_.front());
            requests_.pop_front();
        }
        // Freed outside the lock, so that callers of ask and dispose do not wait for it.
        disposed.clear();
        bool readable = false;
        auto listing = std::make_shared<const std::vector<FolderListing::Entry>>(
            FolderListing::read(request.folder, request.options, locale_, &readable));
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) return;
        }
        // No lock is held here, so the function may itself call ask or dispose.
        deliver_(request.folder, std::move(listing), readable);
    }
}
