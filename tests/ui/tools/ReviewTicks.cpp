// review_ticks <folder>
// Shows the review of three files of <folder>/in over a window, as the
// program does after an analysis, until it is closed.
#include "config/Utils.hpp"
#include "records/CategorizedFile.hpp"
#include "store/DatabaseManager.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/UserLearningStore.hpp"
#include "ui/review/CategorizationDialog.hpp"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: review_ticks <folder>\n");
        return 2;
    }
    QApplication app(argc, argv);
    const fs::path root(argv[1]);
    const fs::path in = root / "in";
    const fs::path out = root / "out";
    fs::create_directories(in);
    fs::create_directories(out);
    std::vector<CategorizedFile> files;
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        CategorizedFile file;
        file.filePath = Utils::path_to_utf8(in);
        file.fileName = name;
        std::ofstream(in / file.fileName) << name;
        file.category = "Finance";
        file.subcategory = "Taxes";
        files.push_back(file);
    }
    const std::string config = Utils::path_to_utf8(root / "config");
    DatabaseManager database(config);
    UserLearningStore learning(config);
    ReviewHistoryStore history(config);
    QWidget host;
    host.setWindowTitle(QStringLiteral("Host"));
    host.resize(900, 700);
    host.show();
    CategorizationDialog dialog(&database, true, Utils::path_to_utf8(root / "undo"), CategoryLanguage::English, &host,
                                &learning, &history);
    dialog.show_results(files, Utils::path_to_utf8(out), false, false, false, false, false);
    return 0;
}
