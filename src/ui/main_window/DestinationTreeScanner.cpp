#include "ui/main_window/DestinationTreeScanner.hpp"

#include "config/Utils.hpp"

#include <QMetaObject>
#include <QThreadPool>

#include <atomic>
#include <exception>
#include <mutex>
#include <utility>

struct DestinationTreeScanner::Walk {
    QString root;
    std::atomic<bool> cancelled{false};
    std::map<Slot, Done> waiting; // the owner's thread only
};

// Where a finished walk posts its outcome: the scanner, or nobody once it is
// gone (the pool thread may outlive it).
struct DestinationTreeScanner::Mailbox {
    std::mutex mutex;
    DestinationTreeScanner* receiver = nullptr;
};

DestinationTreeScanner::DestinationTreeScanner(int max_depth, std::uint64_t max_entries, QObject* parent)
    : QObject(parent),
      max_depth_(max_depth),
      max_entries_(max_entries),
      mailbox_(std::make_shared<Mailbox>())
{
    mailbox_->receiver = this;
}

DestinationTreeScanner::~DestinationTreeScanner()
{
    if (current_) current_->cancelled.store(true, std::memory_order_release);
    const std::lock_guard lock(mailbox_->mutex);
    mailbox_->receiver = nullptr;
}

void DestinationTreeScanner::request(const QString& root, Slot slot, Done done)
{
    if (current_ && current_->root == root) {
        current_->waiting[slot] = std::move(done);
        return;
    }
    if (current_) current_->cancelled.store(true, std::memory_order_release);
    auto walk = std::make_shared<Walk>();
    walk->root = root;
    walk->waiting[slot] = std::move(done);
    current_ = walk;
    QThreadPool::globalInstance()->start([walk, mailbox = mailbox_, path = Utils::utf8_to_path(root.toStdString()),
                                          depth = max_depth_, limit = max_entries_] {
        auto outcome = std::make_shared<Outcome>();
        try {
            outcome->catalog = FolderTreeCatalog::Catalog::scan(
                path, depth, limit, [&walk] { return walk->cancelled.load(std::memory_order_acquire); });
        } catch (const std::exception& error) {
            outcome->error = error.what();
        }
        const std::lock_guard lock(mailbox->mutex);
        DestinationTreeScanner* receiver = mailbox->receiver;
        if (receiver == nullptr || walk->cancelled.load(std::memory_order_acquire)) return;
        // Posted under the lock: the scanner cannot go before the call is
        // queued, and a queued call to a deleted object is dropped.
        QMetaObject::invokeMethod(
            receiver, [receiver, walk, outcome] { receiver->finish(walk, *outcome); }, Qt::QueuedConnection);
    });
}

void DestinationTreeScanner::drop(Slot slot)
{
    if (!current_) return;
    current_->waiting.erase(slot);
    if (current_->waiting.empty()) {
        current_->cancelled.store(true, std::memory_order_release);
        current_.reset();
    }
}

void DestinationTreeScanner::finish(const std::shared_ptr<Walk>& walk, const Outcome& outcome)
{
    if (walk != current_) return;
    current_.reset();
    // The callbacks may ask for another walk, or run a modal box.
    const std::map<Slot, Done> waiting = std::move(walk->waiting);
    for (const auto& [slot, done] : waiting) {
        if (done) done(outcome);
    }
}
