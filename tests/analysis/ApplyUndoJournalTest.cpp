#include "IsolatedTest.hpp"

#include "analysis/ApplyUndoJournal.hpp"
#include "config/Utils.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class ApplyUndoJournalTest : public tessary::test::IsolatedTest {
protected:
    fs::path undo_dir() const { return env().root() / "undo"; }

    ApplyMoveRecord move(std::size_t i, const std::string& folder = "Cat/Sub") const
    {
        ApplyMoveRecord record;
        record.source = Utils::path_to_utf8(env().root() / "in" / ("file" + std::to_string(i) + ".txt"));
        record.destination =
            Utils::path_to_utf8(env().root() / "out" / folder / ("file" + std::to_string(i) + ".txt"));
        return record;
    }

    // The moves the plan on disk lists, read as any later undo reads it: by
    // parsing the file, not by trusting the journal's own account.
    std::set<std::pair<std::string, std::string>> saved_moves(const std::string& plan_path) const
    {
        QFile file(QString::fromStdString(plan_path));
        if (!file.open(QIODevice::ReadOnly)) return {};
        const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).object().value("entries").toArray();
        std::set<std::pair<std::string, std::string>> moves;
        for (const auto& entry : entries) {
            moves.emplace(entry.toObject().value("source").toString().toStdString(),
                          entry.toObject().value("destination").toString().toStdString());
        }
        return moves;
    }
};

// Whatever the save interval, the plan on disk lists a move before the
// batch is allowed to make it, also a move that differs from the one
// announced at the start (a name numbered again, another folder); finish
// leaves exactly the moves made. A batch that lets go of its records once
// the plan keeps their texts gets the same plans.
TEST_F(ApplyUndoJournalTest, ThePlanOnDiskListsEveryMoveBeforeItIsMade)
{
    struct Case {
        const char* name;
        std::chrono::milliseconds interval;
        bool moves_change; // every odd entry goes somewhere the start did not announce
        bool release = false;
    };
    const Case cases[] = {
        {"saved at every step", 0ms, false},
        {"saved only when needed", 24h, false},
        {"moves that the start did not announce", 24h, true},
        {"saved at every step, records let go", 0ms, false, true},
        {"moves that the start did not announce, records let go", 0ms, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(undo_dir());
        ApplyUndoJournal journal(Utils::path_to_utf8(undo_dir()), Utils::path_to_utf8(env().root() / "out"),
                                 "local_fs", nullptr, c.interval);
        std::vector<ApplyUndoJournal::Intent> intents;
        for (std::size_t i = 0; i < 6; ++i) intents.emplace_back(i, move(i));
        ASSERT_TRUE(journal.begin(intents));
        ASSERT_FALSE(journal.plan_path().empty());

        std::vector<ApplyMoveRecord> done;
        std::set<std::pair<std::string, std::string>> made;
        for (std::size_t i = 0; i < intents.size(); ++i) {
            const ApplyMoveRecord planned = c.moves_change && i % 2 == 1 ? move(i, "Other/Place") : intents[i].second;
            ASSERT_TRUE(journal.before_move(i, planned, done)) << i;
            const auto on_disk = saved_moves(journal.plan_path());
            EXPECT_TRUE(on_disk.contains({planned.source, planned.destination})) << i;
            for (const auto& move : made) EXPECT_TRUE(on_disk.contains(move)) << i;
            done.push_back(planned);
            made.emplace(planned.source, planned.destination);
            journal.entry_finished(i, done);
            if (c.release) journal.release_kept(done);
        }
        ASSERT_TRUE(journal.finish(done));
        EXPECT_EQ(saved_moves(journal.plan_path()), made);
    }
}

// An undo folder that takes no plan stops the batch before its first move,
// and the reason is kept for the user; a batch that moved nothing leaves no
// plan behind.
TEST_F(ApplyUndoJournalTest, NoPlanNoMoveAndNoMovesNoPlan)
{
    {
        fs::create_directories(undo_dir().parent_path());
        std::ofstream(undo_dir()) << "a file where the undo folder should be";
        ApplyUndoJournal journal(Utils::path_to_utf8(undo_dir()), Utils::path_to_utf8(env().root() / "out"),
                                 "local_fs", nullptr, 0ms);
        const bool begun = journal.begin({{0, move(0)}});
        EXPECT_FALSE(begun && journal.before_move(0, move(0), {}));
        EXPECT_FALSE(journal.save_error().empty());
        fs::remove(undo_dir());
    }
    ApplyUndoJournal journal(Utils::path_to_utf8(undo_dir()), Utils::path_to_utf8(env().root() / "out"), "local_fs",
                             nullptr, 0ms);
    ASSERT_TRUE(journal.begin({{0, move(0)}, {1, move(1)}}));
    ASSERT_TRUE(fs::exists(Utils::utf8_to_path(journal.plan_path())));
    journal.entry_finished(0, {});
    journal.entry_finished(1, {});
    EXPECT_FALSE(journal.finish({}));
    EXPECT_TRUE(!fs::exists(undo_dir()) || fs::is_empty(undo_dir()));
}

} // namespace
