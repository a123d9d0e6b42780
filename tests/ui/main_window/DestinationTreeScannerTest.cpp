/*
 * Checks which callbacks a scanner of folder trees calls when requests overtake, replace or cancel
 * each other. A request names a tree and a slot and is answered later, so each test waits until
 * the scanner is idle before it compares the recorded answers. The fixture's trees hold two
 * folders under "one" and one under "two", which lets the entry count in an answer show which tree
 * was walked.
 */
#include "ui/main_window/DestinationTreeScanner.hpp"

#include "WaitFor.hpp"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace tessary::test;
using Slot = DestinationTreeScanner::Slot;

namespace {

class DestinationTreeScannerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char* folder : {"one/a", "one/b", "two/c"}) fs::create_directories(fs::path(dir.path().toStdString()) / folder);
    }
    QString root(const char* name) const { return dir.path() + "/" + name; }
    // Records each answer as "<slot>:<entries>".
    DestinationTreeScanner::Done note(const char* slot)
    {
        // The callback keeps the pointer and not a copy of the text, so the name must outlive the
        // scan, as string literals do. It also writes into the fixture, which has to outlive the
        // callback.
        return [this, slot](const DestinationTreeScanner::Outcome& outcome) {
            answers.push_back(std::string(slot) + ":" + std::to_string(outcome.catalog.entries.size()));
        };
    }
    // A failed assertion here leaves only this helper; the calling test goes on to its own checks.
    void settle(DestinationTreeScanner& scanner) { ASSERT_TRUE(wait_for([&scanner] { return scanner.idle(); })); }

    QTemporaryDir dir;
    std::vector<std::string> answers;
};

TEST_F(DestinationTreeScannerTest, TheLatestRequestOfEachSlotIsAnswered)
{
    struct Case {
        const char* name;
        std::function<void(DestinationTreeScanner&)> requests;
        std::vector<std::string> answers;
    };
    const std::vector<Case> cases = {
        {"both slots share a walk", [this](DestinationTreeScanner& s) {
             // The suggestion is asked for first but answered second: the expected order is by
             // slot, status before suggestion, not by request.
             s.request(root("one"), Slot::Suggestion, note("offer"));
             s.request(root("one"), Slot::Status, note("status"));
         }, {"status:2", "offer:2"}},
        {"a later callback of a slot replaces the earlier", [this](DestinationTreeScanner& s) {
             s.request(root("one"), Slot::Status, note("first"));
             s.request(root("one"), Slot::Status, note("second"));
         }, {"second:2"}},
        {"another tree drops what waited on the first", [this](DestinationTreeScanner& s) {
             // The suggestion is dropped although the second request is for the other slot, since
             // only one tree is pursued at a time. The single answer counts 1, the one folder in
             // "two".
             s.request(root("one"), Slot::Suggestion, note("offer"));
             s.request(root("two"), Slot::Status, note("status"));
         }, {"status:1"}},
        {"a dropped slot is not answered", [this](DestinationTreeScanner& s) {
             s.request(root("one"), Slot::Status, note("status"));
             s.request(root("one"), Slot::Suggestion, note("offer"));
             s.drop(Slot::Status);
         }, {"offer:2"}},
        {"dropping the last slot ends the walk", [this](DestinationTreeScanner& s) {
             s.request(root("one"), Slot::Status, note("status"));
             s.drop(Slot::Status);
             // Checked straight after the drop, without waiting: the scanner must count as idle at
             // once.
             EXPECT_TRUE(s.idle());
         }, {}},
        {"a missing tree gives an empty catalog", [this](DestinationTreeScanner& s) {
             s.request(root("missing"), Slot::Status, note("status"));
         }, {"status:0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        // A new scanner for each case keeps requests left from one case out of the next.
        DestinationTreeScanner scanner(8, 500, nullptr);
        c.requests(scanner);
        settle(scanner);
        // Anything posted late would arrive now.
        wait_for([] { return false; }, std::chrono::milliseconds(50));
        EXPECT_EQ(answers, c.answers);
    }
}

// A scanner gone before its walk is back is never called into.
TEST_F(DestinationTreeScannerTest, AScannerGoneBeforeTheAnswerDropsIt)
{
    {
        DestinationTreeScanner scanner(8, 500, nullptr);
        scanner.request(root("one"), Slot::Status, note("status"));
    }
    // The condition is never true, so the wait runs its full 100 ms and gives a late answer the
    // chance to show itself.
    wait_for([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_TRUE(answers.empty());
}

} // namespace
