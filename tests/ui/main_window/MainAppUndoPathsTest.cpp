// Every way of taking an applied batch back, through the window: the files
// come back byte for byte under their exact names (names that are not valid
// UTF-8 included), and their cached answers come back with them, so a new
// analysis of the folder asks the model nothing.
#include "MainAppTestSupport.hpp"

#include "MessageBoxAnswerer.hpp"
#include "ModalDialogDriver.hpp"
#include "ScriptedModelEndpoint.hpp"
#include "WaitFor.hpp"
#include "analysis/ApplyUndoJournal.hpp"
#include "storage/LocalFsProvider.hpp"
#include "ui/review/CategorizationDialog.hpp"
#include "ui/review/ReviewHistoryDialog.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>

namespace fs = std::filesystem;
using namespace tessary::test;
using namespace std::chrono_literals;

namespace {

// Names as the file system holds them: raw bytes.
const std::vector<std::string> kNames = {"caf\xe9 notes.txt", "photo \xff\xfe bad.png", "plain report.txt"};
// Must stay equal to the targetFolder of the scripted answer in SetUp. The killed-window row
// builds its moves from this path, and the check for an emptied target looks here.
constexpr const char* kTarget = "20-29 Finance/21 Invoices";

// The ways back. InTheDialog undoes before the review closes, the other three in a window opened
// afterwards. KilledWindowPlan gets its journal from the test body instead of from a review.
enum class Undo { InTheDialog, LastRunAfterRestart, HistoryAfterRestart, KilledWindowPlan };

class MainAppUndoPathsTest : public MainAppTest {
protected:
    // The base runs first because settings and env() are used from here on. The scripted answer
    // says createFolder false, so the folder it names has to exist in the destination before any
    // analysis.
    void SetUp() override
    {
        MainAppTest::SetUp();
        endpoint = std::make_unique<ScriptedModelEndpoint>(
            R"({"targetFolder":"20-29 Finance/21 Invoices","createFolder":false})");
        CustomApiEndpoint custom;
        custom.name = "Scripted";
        custom.base_url = endpoint->base_url();
        custom.model = "scripted";
        // The upsert returns the endpoint's id and that id is made active, so the remote custom
        // choice on the next line leads to the scripted server.
        settings->set_active_custom_api_id(settings->upsert_custom_api_endpoint(custom));
        settings->set_llm_choice(LLMChoice::Remote_Custom);
        // A fresh profile's mode: into the folders the destination has.
        settings->set_sorting_mode(SortingMode::ExistingFolderTree);
        settings->set_hide_johnny_decimal_plugin_suggestion(true);
        folder = env().make_dir("sort-me");
        destination = env().make_dir("dest");
        fs::create_directories(destination / "10-19 Admin" / "11 Letters");
        fs::create_directories(destination / kTarget);
        // The index in the text makes the three files differ, so two files restored under each
        // other's names would show. The closing 0xff byte keeps the contents from being valid
        // UTF-8.
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            std::ofstream(folder / kNames[i], std::ios::binary) << "bytes of file " << i << '\xff';
        }
    }
    void TearDown() override
    {
        // Held answers are let go before the base tears down, and the endpoint is destroyed only
        // after that, so it outlives whatever the base still has to stop. The pointer is null if
        // SetUp ended early.
        if (endpoint) endpoint->release_answers();
        MainAppTest::TearDown();
        endpoint.reset();
    }

    // The folder's entries by their exact names, with their bytes.
    std::map<std::string, std::string> contents() const
    {
        std::map<std::string, std::string> found;
        for (const auto& item : fs::directory_iterator(folder)) {
            // A directory is entered as "<dir>", so a folder left behind by an apply or an undo
            // makes the map differ from the one taken before.
            found[item.path().filename().string()] = fs::is_regular_file(item.path()) ? read_text(item.path()) : "<dir>";
        }
        return found;
    }

    // A window on the folder and the destination tree, as after a start.
    MainApp& restart()
    {
        MainApp& w = open();
        w.folder_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(folder)));
        if (w.use_analyzed_folder_checkbox) w.use_analyzed_folder_checkbox->setChecked(false);
        w.destination_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(destination)));
        return w;
    }

    // Analyses the folder; the review applies every row (then, when asked,
    // takes the batch back with "Undo this change") or only looks.
    void analyse(MainApp& w, bool apply, bool undo_in_dialog, QStringList* statuses = nullptr)
    {
        // Set before the dialog is touched: the clicks below may run an event loop in which the
        // timer fires again, and a second pass would confirm the same batch twice.
        bool reviewed = false;
        QTimer driver;
        driver.setInterval(20);
        // The review is modal and its own event loop runs until it closes, so a timer has to act
        // from inside that loop. Ticks that find no CategorizationDialog on top do nothing.
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* dialog = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || reviewed) return;
            reviewed = true;
            if (!apply) {
                dialog->reject();
                return;
            }
            dialog->confirm_button->click();
            // Read between confirming and undoing, so the texts are the outcome of the moves and
            // not of the undo. Without a statuses pointer the loop doesn't run.
            for (int row = 0; statuses != nullptr && row < dialog->model->rowCount(); ++row) {
                *statuses << dialog->model->item(row, CategorizationDialog::kColumnStatus)->text();
            }
            if (undo_in_dialog) dialog->undo_button->click();
            // The dialog has to end by one route or the other, or its modal loop would go on and
            // the wait below would run out.
            dialog->close_button->isVisible() ? dialog->close_button->click() : dialog->reject();
        });
        driver.start();
        // ASSERT_TRUE can only stand in a function that returns void, which is why the status
        // texts leave through a pointer.
        ASSERT_TRUE(wait_for_depth_check());
        w.on_analyze_clicked();
        // Seeing the review is not enough: the analysis thread must have been joined too, so that
        // callers can count requests or reopen the window with no work still running.
        ASSERT_TRUE(wait_for([&] { return reviewed && !w.analysis_thread.joinable(); }, 20s));
    }

    std::unique_ptr<ScriptedModelEndpoint> endpoint;
    fs::path folder;
    fs::path destination;
};

// The rows share one folder and one endpoint, so each undo must leave the three files ready for
// the next row. The profile in data_dir is wiped between rows.
TEST_F(MainAppUndoPathsTest, EveryUndoBringsTheExactFilesAndTheirCachedAnswersBack)
{
    struct Row {
        const char* name;
        Undo undo;
    };
    const Row rows[] = {
        {"Undo this change", Undo::InTheDialog},
        {"Undo last run after a restart", Undo::LastRunAfterRestart},
        {"the history's undo after a restart", Undo::HistoryAfterRestart},
        {"Undo last run of a plan a killed window left", Undo::KilledWindowPlan},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::map<std::string, std::string> before = contents();
        ASSERT_EQ(before.size(), kNames.size());

        MainApp* w = &restart();
        // With the cache empty, the first analysis of the row has to ask the model, which is what
        // makes an unchanged request count at the end of the row mean something.
        ASSERT_TRUE(w->database.clear_all_categorizations(true));
        if (row.undo == Undo::KilledWindowPlan) {
            // The review's journal saved its plan ahead of the moves and the
            // window died after the first two: the plan lists all three.
            analyse(*w, false, false);
            // The journal goes under data_dir / "undo", where the window opened later finds it
            // when asked to undo the last run.
            ApplyUndoJournal journal(Utils::path_to_utf8(data_dir / "undo"), Utils::path_to_utf8(destination),
                                     "local_fs", nullptr, 0ms);
            std::vector<ApplyUndoJournal::Intent> intents;
            for (std::size_t i = 0; i < kNames.size(); ++i) {
                ApplyMoveRecord move;
                move.source = Utils::path_to_utf8(folder / kNames[i]);
                move.destination = Utils::path_to_utf8(destination / kTarget / kNames[i]);
                intents.emplace_back(i, move);
            }
            // The whole plan is written before the first file moves. Its third entry is never
            // carried out, and the undo counts it neither as restored nor as skipped: "Restored 2
            // file(s). Skipped 0."
            ASSERT_TRUE(journal.begin(intents));
            LocalFsProvider provider;
            std::vector<ApplyMoveRecord> done;
            for (std::size_t i = 0; i < 2; ++i) {
                // The order is before_move, the move, then entry_finished. The list passed along
                // holds the moves completed so far: empty for the first file, one record for the
                // second.
                ASSERT_TRUE(journal.before_move(i, intents[i].second, done));
                const auto moved = provider.move_entry(intents[i].second.source, intents[i].second.destination);
                ASSERT_TRUE(moved.success) << moved.message;
                ApplyMoveRecord record = intents[i].second;
                // Size and time come from the file as it lies at its destination, so the record
                // describes what an undo will find there.
                record.size = static_cast<std::int64_t>(moved.metadata.size_bytes);
                record.mtime = moved.metadata.mtime;
                done.push_back(record);
                journal.entry_finished(i, done);
            }
        } else {
            QStringList statuses;
            analyse(*w, true, row.undo == Undo::InTheDialog, &statuses);
            EXPECT_EQ(statuses, (QStringList{"Moved", "Moved", "Moved"}));
        }
        // The endpoint lives through all rows and its count keeps growing, so the row is measured
        // against this snapshot, not against a fixed number.
        const std::size_t asked = endpoint->chat_requests();
        if (row.undo != Undo::KilledWindowPlan) { EXPECT_GE(asked, kNames.size()); }

        if (row.undo != Undo::InTheDialog) w = &restart();
        if (row.undo == Undo::LastRunAfterRestart || row.undo == Undo::KilledWindowPlan) {
            // The first box is answered to go ahead, and the second carries the counts. The size
            // is asserted before seen[1] is read.
            MessageBoxAnswerer answerer({"OK", "OK"});
            w->undo_last_run();
            ASSERT_EQ(answerer.seen.size(), 2u);
            EXPECT_TRUE(answerer.seen[1].text.startsWith(row.undo == Undo::KilledWindowPlan
                                                             ? "Restored 2 file(s). Skipped 0."
                                                             : "Restored 3 file(s). Skipped 0."))
                << answerer.seen[1].text.toStdString();
        }
        if (row.undo == Undo::HistoryAfterRestart) {
            QString summary;
            // The driver is set up before the history opens because that call returns only once
            // the dialog is closed, which accept() does. If the undo doesn't show exactly two
            // boxes, summary stays empty and the check below fails.
            ModalDialogDriver driver("Rename and Categorization History", [&summary](QDialog& dialog) {
                auto& history = static_cast<ReviewHistoryDialog&>(dialog);
                history.table_view->selectAll();
                MessageBoxAnswerer answerer({"OK", "OK"});
                history.undo_button->click();
                if (answerer.seen.size() == 2) summary = answerer.seen[1].text;
                dialog.accept();
            });
            w->show_review_history_dialog();
            ASSERT_TRUE(driver.acted());
            EXPECT_TRUE(summary.startsWith("Restored 3 item(s). Skipped 0.")) << summary.toStdString();
        }
        EXPECT_EQ(contents(), before);
        // The target folder itself must survive the undo: this overload of is_empty throws when
        // the path doesn't exist.
        EXPECT_TRUE(fs::is_empty(destination / kTarget));
        // The cache is asked under the source folder and the raw name, so an answer still filed
        // under the destination would not be found.
        for (const auto& name : kNames) {
            EXPECT_TRUE(w->database.get_categorized_file(Utils::path_to_utf8(folder), name, FileType::File))
                << name;
        }

        // The next analysis takes every answer from the cache.
        if (row.undo != Undo::InTheDialog) w = &restart();
        // In the restart rows this runs in a newly opened window, so the answers have to come from
        // what was stored. The review is only looked at, which leaves the files in place for the
        // next row.
        analyse(*w, false, false);
        EXPECT_EQ(endpoint->chat_requests(), asked);

        // The window is shut down and destroyed before its data directory is removed under it. The
        // empty directory is made again because the next row opens a window on it.
        window->shutdown();
        window.reset();
        fs::remove_all(data_dir);
        fs::create_directories(data_dir);
    }
}

} // namespace
