/*
 * Sets up a review dialog with its stores and folders, and gives tests short ways to run it and
 * look at the outcome. SetUp makes the folders and opens the three stores on one configuration
 * folder; make_dialog hands those stores to a dialog, and run shows it, lets the test act inside
 * it and accepts it. Afterwards a test reads files, undo plans and the status column. The row
 * helpers work on the dialog's model, so they need the rows that run loads.
 */
#pragma once

#include "CapturedLog.hpp"
#include "IsolatedTest.hpp"
#include "ReviewDialogFixtures.hpp"
#include "config/Utils.hpp"
#include "storage/StorageTestHooks.hpp"
#include "store/DatabaseManager.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/UserLearningStore.hpp"
#include "ui/review/CategorizationDialog.hpp"
#include "ui/widgets/TestHooks.hpp"

#include <QColor>
#include <QPushButton>
#include <QStandardItem>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace tessary::test {

// A review dialog over real stores, a temporary in/ and out/ tree and an
// undo folder, driven the way a user drives it.
class ReviewApplyTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        in = env().root() / "in";
        out = env().root() / "out";
        // Only the path is set here; unlike in and out, the folder is not created.
        undo = env().root() / "undo";
        std::filesystem::create_directories(in);
        std::filesystem::create_directories(out);
        const std::string config = Utils::path_to_utf8(env().config_dir());
        database = std::make_unique<DatabaseManager>(config);
        learning = std::make_unique<UserLearningStore>(config);
        history = std::make_unique<ReviewHistoryStore>(config);
        log = std::make_unique<CapturedLog>("core_logger");
    }

    void TearDown() override
    {
        // The hooks are set through static functions and not through this object, so they are
        // cleared here to keep one test's hooks out of the next.
        StorageTestHooks::reset();
        TestHooks::reset_categorization_move_probe();
        TestHooks::reset_categorization_cache_write_probe();
        IsolatedTest::TearDown();
    }

    // The default "use" stands for the fixture's undo folder; another value, the empty string
    // included, goes to the dialog as given. The dialog gets plain pointers, and the fixture keeps
    // ownership of the stores.
    std::unique_ptr<CategorizationDialog> make_dialog(bool subcategories = true, std::string undo_dir = "use")
    {
        if (undo_dir == "use") undo_dir = undo.string();
        return std::make_unique<CategorizationDialog>(database.get(), subcategories, undo_dir,
                                                      CategoryLanguage::English, nullptr, learning.get(),
                                                      history.get());
    }

    // Loads the files, runs inspect inside the modal dialog, then accepts it.
    static void run(CategorizationDialog& dialog, const std::vector<CategorizedFile>& files,
                    const std::filesystem::path& destination, const std::function<void()>& inspect,
                    bool include_subdirectories = false, bool auto_select = false)
    {
        // Queued before show_results blocks, so it fires once the dialog's event loop runs.
        // Capturing by reference works because this call is still on the stack then.
        QTimer::singleShot(0, &dialog, [&dialog, &inspect] {
            inspect();
            dialog.accept();
        });
        // The one auto_select flag fills both of the last two arguments.
        dialog.show_results(files, destination.string(), include_subdirectories, false, false, auto_select,
                            auto_select);
    }

    static void write(const std::filesystem::path& path, const std::string& bytes)
    {
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before a test goes on.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const std::filesystem::path& path)
    {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    std::vector<std::filesystem::path> plans() const
    {
        std::vector<std::filesystem::path> found;
        // Without this check directory_iterator would throw when no undo folder exists; a missing
        // folder means no plans.
        if (!std::filesystem::is_directory(undo)) return found;
        for (const auto& item : std::filesystem::directory_iterator(undo)) {
            const std::string name = item.path().filename().string();
            // rfind from position 0 tests the start of the name: "undo_plan_1.json" counts,
            // "old_undo_plan_1.json" does not.
            if (name.rfind("undo_plan_", 0) == 0 && item.path().extension() == ".json") found.push_back(item.path());
        }
        // Directory order is unspecified, so sorting gives tests a stable list.
        std::sort(found.begin(), found.end());
        return found;
    }

    static int status_of(const CategorizationDialog& dialog, int row)
    {
        // A missing cell gives an invalid QVariant, which toInt turns into 0.
        return role(dialog, row, CategorizationDialog::kColumnStatus, CategorizationDialog::kRoleStatus).toInt();
    }
    static QColor status_colour(const CategorizationDialog& dialog, int row)
    {
        // The row must exist, as the item is used without a null check; the same holds for
        // uncheck.
        return dialog.model->item(row, CategorizationDialog::kColumnStatus)->foreground().color();
    }
    static void uncheck(CategorizationDialog& dialog, int row)
    {
        dialog.model->item(row, CategorizationDialog::kColumnProcess)->setCheckState(Qt::Unchecked);
    }

    std::filesystem::path in;
    std::filesystem::path out;
    std::filesystem::path undo;
    std::unique_ptr<DatabaseManager> database;
    std::unique_ptr<UserLearningStore> learning;
    std::unique_ptr<ReviewHistoryStore> history;
    std::unique_ptr<CapturedLog> log;
};

} // namespace tessary::test
