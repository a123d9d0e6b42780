// review_apply_kill_target <trial root>
// Applies the trial's 200 files through a real review dialog (stores of the
// trial's configuration folder, undo plans in its undo folder) so that a test
// can kill it part-way. Prints "APPLYING" right before the apply starts,
// "MOVING" right before its first move, "LAST MOVE" right before its last
// and "APPLIED <ms>" when it ends.
#include "KilledApplyTrial.hpp"
#include "config/Utils.hpp"
#include "storage/StorageTestHooks.hpp"
#include "store/DatabaseManager.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/UserLearningStore.hpp"
#include "ui/review/CategorizationDialog.hpp"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: review_apply_kill_target <trial root>\n");
        return 2;
    }
    QApplication app(argc, argv);
    const tessary::test::KilledApplyTrial trial{argv[1]};
    const std::string config = Utils::path_to_utf8(trial.config());
    DatabaseManager database(config);
    UserLearningStore learning(config);
    ReviewHistoryStore history(config);
    std::vector<CategorizedFile> files;
    for (int i = 0; i < tessary::test::KilledApplyTrial::kFiles; ++i) {
        CategorizedFile file;
        file.filePath = Utils::path_to_utf8(trial.in());
        file.fileName = Utils::path_to_utf8(trial.source(i).filename());
        file.category = tessary::test::KilledApplyTrial::category_of(i);
        file.subcategory = tessary::test::KilledApplyTrial::subcategory_of(i);
        files.push_back(file);
    }
    CategorizationDialog dialog(&database, true, Utils::path_to_utf8(trial.undo()), CategoryLanguage::English,
                                nullptr, &learning, &history);
    int renames = 0;
    StorageTestHooks::set_before_rename([&renames](const std::filesystem::path&, const std::filesystem::path&) {
        ++renames;
        if (renames == 1) std::printf("MOVING\n");
        if (renames == tessary::test::KilledApplyTrial::kFiles) std::printf("LAST MOVE\n");
        std::fflush(stdout);
    });
    QTimer::singleShot(0, &dialog, [&dialog] {
        std::printf("APPLYING\n");
        std::fflush(stdout);
        const auto start = std::chrono::steady_clock::now();
        dialog.confirm_button->click();
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        std::printf("APPLIED %lld\n", static_cast<long long>(took.count()));
        std::fflush(stdout);
        dialog.accept();
    });
    dialog.show_results(files, Utils::path_to_utf8(trial.out()), false, false, false, false, false);
    return 0;
}
