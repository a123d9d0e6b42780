#pragma once

#include <functional>

// Work a thread may do while its own remote request is out and the answer is
// not yet in: a pass hands over the bookkeeping of the entry before (its
// progress line, its stored result), which then costs the pass no time of its
// own. The work belongs to the thread that installs it; a request made on any
// other thread (a worker of a local model) never runs it.
class RequestWaitWork {
public:
    // Installs work for this thread while the scope lasts (the scope before
    // is restored after it). The work must not throw; it may be called any
    // number of times, each time to do what has piled up since.
    class Scope {
    public:
        explicit Scope(std::function<void()> work);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::function<void()> work_;
        std::function<void()>* previous_;
    };

    // Called by a transfer once its request has gone out, and by a caller
    // whose request will not call it: runs this thread's work, if any. A call
    // made from inside the work does nothing.
    static void run() noexcept;
};
