#pragma once

#include "ui/main_window/FolderListing.hpp"

#include <QByteArray>
#include <QLocale>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Reads the folders a view asks for on a thread of its own, one after the
// other, and hands each listing to the given function on that thread (which
// passes it on to the window's thread). Stops, dropping what was still
// asked for, when it goes.
class FolderLister {
public:
    using Listing = std::shared_ptr<const std::vector<FolderListing::Entry>>;
    using Deliver = std::function<void(const QByteArray& folder, Listing listing, bool readable)>;

    FolderLister(QLocale locale, Deliver deliver);
    ~FolderLister();
    FolderLister(const FolderLister&) = delete;
    FolderLister& operator=(const FolderLister&) = delete;

    void ask(const QByteArray& folder, FolderListing::Options options);
    // Frees a listing on the reader's thread: tens of thousands of entries
    // take a while to free.
    void dispose(Listing listing);

private:
    struct Request {
        QByteArray folder;
        FolderListing::Options options;
    };
    void run();

    const QLocale locale_;
    const Deliver deliver_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> requests_;
    std::vector<Listing> disposed_;
    bool stopping_ = false;
    std::thread thread_;
};
