#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

// The longest lateness of a 10 ms timer while it lives.
class StallMeter {
public:
    StallMeter()
    {
        since_.start();
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, since_.elapsed() - 10);
            since_.restart();
        });
        timer_.start();
    }
    qint64 longest_ms()
    {
        longest_ = std::max(longest_, since_.elapsed() - 10);
        return longest_;
    }

private:
    QTimer timer_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};
