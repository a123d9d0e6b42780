#include "ui/review/ReviewFileItem.hpp"

#include "ui/review/CategorizationDialog.hpp"

#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

using Dialog = CategorizationDialog;

struct Fixture {
    QStandardItemModel model{0, 1};
    ReviewFileItem* item = new ReviewFileItem(QStringLiteral("report.pdf"));
    QSignalSpy changes{&model, &QStandardItemModel::itemChanged};

    Fixture() { model.appendRow(item); }
};

} // namespace

// The roles the cell keeps as members read back as they were set, each as
// its own kind; one never set reads as nothing, as in a plain item.
TEST(ReviewFileItemTest, EachKeptRoleReadsBackWhatWasSet)
{
    const QVariantList reviewed{2, QVariant(qlonglong(4096)), QVariant(), QVariant(qlonglong(17))};
    const struct Case {
        int role;
        QVariant value;
    } cases[] = {
        {Dialog::kRoleDirPath, QStringLiteral("/home/a/in")},
        {Dialog::kRoleDirPathBytes, QByteArray("/home/a/in")},
        {Dialog::kRoleFileName, QStringLiteral("report.pdf")},
        {Dialog::kRoleFileNameBytes, QByteArray("caf\xe9.pdf")},
        {Dialog::kRoleFileType, 1},
        {Dialog::kRoleReviewedState, reviewed},
        {Dialog::kRoleUsedConsistencyHints, true},
        {Dialog::kRoleRenameOnly, false},
        {Dialog::kRoleRenameApplied, true},
        {Dialog::kRoleRenameSettled, true},
        // Not one of the kept roles, and a kept role given another kind:
        // both stay with the base.
        {Dialog::kRoleLearningContext, QStringLiteral("context")},
        {Dialog::kRoleDirPath, QByteArray("bytes where text is kept")},
    };
    for (const Case& c : cases) {
        Fixture f;
        SCOPED_TRACE(c.role);
        EXPECT_FALSE(f.item->data(c.role).isValid());
        f.item->setData(c.value, c.role);
        EXPECT_EQ(f.item->data(c.role), c.value);
        EXPECT_EQ(f.item->data(c.role).typeId(), c.value.typeId());
        EXPECT_EQ(f.item->text(), QStringLiteral("report.pdf"));
        std::unique_ptr<QStandardItem> copy(f.item->clone());
        EXPECT_EQ(copy->data(c.role), c.value);
        f.item->setData(QVariant(), c.role);
        EXPECT_FALSE(f.item->data(c.role).isValid());
    }
}

// The table follows a cell through itemChanged: a change is told once, the
// same value again not at all.
TEST(ReviewFileItemTest, AChangeIsToldOnceAndTheSameValueNotAtAll)
{
    Fixture f;
    f.item->setData(QByteArray("a.txt"), Dialog::kRoleFileNameBytes);
    EXPECT_EQ(f.changes.count(), 1);
    f.item->setData(QByteArray("a.txt"), Dialog::kRoleFileNameBytes);
    EXPECT_EQ(f.changes.count(), 1);
    f.item->setData(QByteArray("b.txt"), Dialog::kRoleFileNameBytes);
    EXPECT_EQ(f.changes.count(), 2);
    f.item->setData(false, Dialog::kRoleRenameApplied);
    EXPECT_EQ(f.changes.count(), 3);
    f.item->setData(false, Dialog::kRoleRenameApplied);
    EXPECT_EQ(f.changes.count(), 3);
    f.item->setData(QVariant(), Dialog::kRoleRenameApplied);
    EXPECT_EQ(f.changes.count(), 4);
    // A value first kept by the base moves to the member when it can.
    f.item->setData(QByteArray("x"), Dialog::kRoleDirPath);
    f.item->setData(QStringLiteral("/in"), Dialog::kRoleDirPath);
    EXPECT_EQ(f.item->data(Dialog::kRoleDirPath), QVariant(QStringLiteral("/in")));
    EXPECT_EQ(f.changes.count(), 6);
}
