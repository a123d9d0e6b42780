#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

// Whether a long batch runs on the GUI thread (a review being loaded,
// applied or undone between short breaks). Parts of the window that would
// otherwise react to every file the batch moves hold still meanwhile and
// catch up once after it; a request that would open a window of its own
// (another start asking for a dialog) waits until the batch has ended, so
// that no second event loop ever runs inside a batch's break.
class BatchActivity {
public:
    // Kept by a batch while it runs; batches may nest. A batch that moves
    // files says so.
    class Scope {
    public:
        explicit Scope(bool moves_files);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool moves_files_;
    };

    static bool running();
    // Runs call once no batch runs: at once when none does, otherwise from
    // the event loop after the last one has ended (still later when another
    // has begun by then). Dropped when context goes first.
    static void when_idle(QObject* context, std::function<void()> call);
    // Told true as the first batch that moves files begins and false once
    // the last one has ended, for as long as context lives.
    static void watch(QObject* context, std::function<void(bool moving)> listener);
};
