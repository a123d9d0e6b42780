/*
 * Checks that leaving the review by Continue Later, by closing the window or by Escape stores the
 * rows in the database. Each test loads rows through the fixture's run, leaves from inside the
 * callback and reads the rows back once run has returned. The second test also counts cache writes
 * through a global probe, which has to be installed before the dialog runs and reset before the
 * locals it captures go out of scope.
 */
#include "ReviewApplyFixture.hpp"

#include "ui/widgets/BatchActivity.hpp"
#include "ui/widgets/TestHooks.hpp"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tessary::test::entry;

class CategorizationDialogContinueLaterTest : public tessary::test::ReviewApplyTest {};

TEST_F(CategorizationDialogContinueLaterTest, RecordsTheTableAndClosesWithoutChangingAnything)
{
    write(in / "a.pdf", "A");
    write(in / "b.pdf", "B");
    auto dialog = make_dialog();
    // Starts as true, so the later check also fails if the callback never runs.
    bool visible_after = true;
    run(*dialog, {entry(in, "a.pdf", "Finance", "Taxes"), entry(in, "b.pdf", "Travel", "Tickets", "ticket.pdf")}, out,
        [&] {
            dialog->continue_later_button->click();
            // Read inside the callback, before run returns, so it shows that the click itself has
            // closed the window.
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
    // Recording is not approving: no example is learned, no history entry or plan is written, and
    // no category folder appears.
    EXPECT_EQ(learning->approved_example_count(), 0u);
    EXPECT_TRUE(history->entries(0).empty());
    EXPECT_EQ(read(in / "a.pdf"), "A");
    EXPECT_EQ(read(in / "b.pdf"), "B");
    EXPECT_FALSE(fs::exists(out / "Finance"));
    EXPECT_TRUE(plans().empty());
}

// Leaving a long review records every row it shows; the window answers
// meanwhile, and the window can go away as soon as it has closed.
TEST_F(CategorizationDialogContinueLaterTest, LeavingRecordsEveryRowWhileTheWindowAnswers)
{
    using Dialog = CategorizationDialog;
    struct Case {
        const char* name;
        std::function<void(Dialog&)> leave;
    };
    const std::vector<Case> cases = {
        {"Continue Later", [](Dialog& dialog) { dialog.continue_later_button->click(); }},
        {"window close", [](Dialog& dialog) { dialog.close(); }},
        {"Escape", [](Dialog& dialog) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(&dialog, &escape);
         }},
    };
    constexpr int kRows = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(in);
        std::vector<CategorizedFile> files;
        for (int i = 0; i < kRows; ++i) {
            const std::string name = "file" + std::to_string(i) + ".pdf";
            write(in / name, name);
            // The database is not emptied between cases and the file names repeat, so the case
            // name goes into the subcategory. A row left by "window close" cannot pass for one
            // written by "Escape".
            files.push_back(entry(in, name, "Finance", std::string("Taxes ") + c.name));
        }
        bool answered = false;
        bool answered_before_last_row = false;
        int writes = 0;
        // The first row takes longer than the window may wait between two
        // paints.
        TestHooks::set_categorization_cache_write_probe([&](const std::string&) {
            ++writes;
            if (writes == 1) std::this_thread::sleep_for(std::chrono::milliseconds(120));
            // The zero timer fires only when events are processed, so a true value at the sixth
            // write means the window handled events before the last row was stored.
            if (writes == kRows) answered_before_last_row = answered;
        });
        auto dialog = make_dialog();
        // Nothing moves: the folder views are not held and read again.
        bool told_moving = false;
        QObject listener;
        // Latches: one true report sticks, even if a false one follows.
        BatchActivity::watch(&listener, [&](bool moving) { told_moving = told_moving || moving; });
        run(*dialog, files, out, [&] {
            // Closing again meanwhile changes nothing: the window closes already.
            QTimer::singleShot(0, dialog.get(), [&] {
                answered = true;
                dialog->close();
            });
            c.leave(*dialog);
        });
        // The program goes away right after: the review is already kept.
        dialog.reset();
        TestHooks::reset_categorization_cache_write_probe();
        EXPECT_TRUE(answered_before_last_row);
        EXPECT_FALSE(told_moving);
        // Exactly six: a second pass started by the extra close would raise the count.
        EXPECT_EQ(writes, kRows);
        for (int i = 0; i < kRows; ++i) {
            const auto row = database->get_categorized_file(in.string(), "file" + std::to_string(i) + ".pdf",
                                                            FileType::File);
            ASSERT_TRUE(row.has_value()) << i;
            EXPECT_EQ(row->subcategory, std::string("Taxes ") + c.name);
        }
    }
}

} // namespace
