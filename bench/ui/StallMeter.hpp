#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// The longest lateness of a 10 ms timer while it lives. With
// TESSARY_BENCH_STALLS set, each lateness of 50 ms or more goes to standard
// error with its start and end on the system's monotonic clock, to be
// matched with a profile recorded on that clock (perf record -k mono).
class StallMeter {
public:
    StallMeter()
    {
        since_.start();
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 late = since_.elapsed() - 10;
            if (late >= 50 && std::getenv("TESSARY_BENCH_STALLS") != nullptr) {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                const double end = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
                std::fprintf(stderr, "stall %.3f %.3f %lld\n", end - static_cast<double>(late + 10) / 1000.0, end,
                             static_cast<long long>(late));
            }
            longest_ = std::max(longest_, late);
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
