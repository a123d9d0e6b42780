#include "ui/review/ReviewProcessItem.hpp"

#include <QModelRoleData>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <array>

namespace {

struct Fixture {
    QStandardItemModel model{0, 1};
    ReviewProcessItem* item = new ReviewProcessItem();
    QSignalSpy changes{&model, &QStandardItemModel::itemChanged};

    Fixture() { model.appendRow(item); }

    // The tick as each way of reading it gives it.
    std::array<int, 3> read() const
    {
        std::array<QModelRoleData, 1> roles{QModelRoleData(Qt::CheckStateRole)};
        model.multiData(model.index(0, 0), roles);
        return {item->checkState(), model.index(0, 0).data(Qt::CheckStateRole).toInt(), roles[0].data().toInt()};
    }
};

std::array<int, 3> all(Qt::CheckState state) { return {state, state, state}; }

} // namespace

// A tick changed through the model (a click) or the cell is told once, the
// same tick again not at all; each way of reading it agrees.
TEST(ReviewProcessItemTest, ATickChangeIsToldOnceAndReadAlike)
{
    Fixture f;
    EXPECT_TRUE(f.item->isCheckable());
    EXPECT_EQ(f.read(), all(Qt::Checked));
    const struct Step {
        Qt::CheckState state;
        bool by_model;
        int told;
    } steps[] = {
        {Qt::Unchecked, true, 1},
        {Qt::Unchecked, true, 1},
        {Qt::Checked, false, 2},
        {Qt::Checked, false, 2},
        {Qt::Unchecked, false, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.state << (step.by_model ? " by the model" : " by the cell"));
        if (step.by_model) {
            EXPECT_TRUE(f.model.setData(f.model.index(0, 0), step.state, Qt::CheckStateRole));
        } else {
            f.item->setCheckState(step.state);
        }
        EXPECT_EQ(f.changes.count(), step.told);
        EXPECT_EQ(f.read(), all(step.state));
    }
    // Not a tick: kept as any cell keeps it.
    f.item->setData(QStringLiteral("note"), Qt::ToolTipRole);
    EXPECT_EQ(f.item->toolTip(), QStringLiteral("note"));
    EXPECT_EQ(f.changes.count(), 4);
}

// Select all sets every row's tick quietly and tells the views once itself.
TEST(ReviewProcessItemTest, AQuietTickIsReadButNotTold)
{
    Fixture f;
    f.item->set_tick_quietly(Qt::Unchecked);
    EXPECT_EQ(f.changes.count(), 0);
    EXPECT_EQ(f.read(), all(Qt::Unchecked));
    EXPECT_EQ(f.item->tick(), Qt::Unchecked);
}
