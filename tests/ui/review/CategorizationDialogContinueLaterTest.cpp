#include "ReviewApplyFixture.hpp"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using tessary::test::entry;

class CategorizationDialogContinueLaterTest : public tessary::test::ReviewApplyTest {};

TEST_F(CategorizationDialogContinueLaterTest, RecordsTheTableAndClosesWithoutChangingAnything)
{
    write(in / "a.pdf", "A");
    write(in / "b.pdf", "B");
    auto dialog = make_dialog();
    bool visible_after = true;
    run(*dialog, {entry(in, "a.pdf", "Finance", "Taxes"), entry(in, "b.pdf", "Travel", "Tickets", "ticket.pdf")}, out,
        [&] {
            dialog->continue_later_button->click();
            visible_after = dialog->isVisible();
        });
    EXPECT_FALSE(visible_after);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    const auto a = database->get_categorized_file(in.string(), "a.pdf", FileType::File);
    const auto b = database->get_categorized_file(in.string(), "b.pdf", FileType::File);
    ASSERT_TRUE(a.has_value());
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(a->category, "Finance");
    EXPECT_EQ(a->subcategory, "Taxes");
    EXPECT_EQ(b->suggestedName, "ticket.pdf");
    EXPECT_EQ(learning->approved_example_count(), 0u);
    EXPECT_TRUE(history->entries(0).empty());
    EXPECT_EQ(read(in / "a.pdf"), "A");
    EXPECT_EQ(read(in / "b.pdf"), "B");
    EXPECT_FALSE(fs::exists(out / "Finance"));
    EXPECT_TRUE(plans().empty());
}

} // namespace
