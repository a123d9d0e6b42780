#include "ui/widgets/ReleaseInTurns.hpp"

#include "WaitFor.hpp"

#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

int freed = 0;

struct Record {
    ~Record() { ++freed; }
};

// A list handed over is let go of after the caller's step, a slice at a
// time with the loop turning between the slices, until none is left.
TEST(ReleaseInTurnsTest, TheListGoesASliceATurnAfterTheCallersStep)
{
    constexpr int kRecords = 10000;
    freed = 0;
    std::vector<std::unique_ptr<Record>> records;
    for (int i = 0; i < kRecords; ++i) records.push_back(std::make_unique<Record>());
    int turns_between = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (freed > 0 && freed < kRecords) ++turns_between;
    });
    ticker.start();
    release_in_turns(std::move(records), 1000);
    EXPECT_EQ(freed, 0);
    EXPECT_TRUE(tessary::test::wait_for([] { return freed == kRecords; }));
    ticker.stop();
    EXPECT_GT(turns_between, 0);
}

} // namespace
