/*
 * Polls a condition while pumping the calling thread's events; the posted-call wait queues a
 * marker and polls for it.
 */
#include "WaitFor.hpp"

#include <QCoreApplication>
#include <QThread>

#include <memory>

namespace tessary::test {

bool wait_for(const std::function<bool()>& condition, std::chrono::milliseconds watchdog)
{
    const auto deadline = std::chrono::steady_clock::now() + watchdog;
    while (!condition()) {
        // Tested after the condition, so one that already holds succeeds even with a zero
        // watchdog.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

bool deliver_posted_calls(std::chrono::milliseconds watchdog)
{
    // Shared ownership, because after a timeout the queued marker can still run once this function
    // has returned.
    auto delivered = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [delivered] { *delivered = true; }, Qt::QueuedConnection);
    return wait_for([delivered] { return *delivered; }, watchdog);
}

} // namespace tessary::test
