#include "WaitFor.hpp"

#include <QCoreApplication>
#include <QThread>

namespace tessary::test {

bool wait_for(const std::function<bool()>& condition, std::chrono::milliseconds watchdog)
{
    const auto deadline = std::chrono::steady_clock::now() + watchdog;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

} // namespace tessary::test
