/*
 * Builds a working folder, the stores and a host window, then hands out one review dialog wired to
 * them all. Callers queue rows with add(), may reach the dialog early through review() to attach
 * their own handlers, and finish with show(), which passes the queued rows to that same dialog. A
 * QApplication has to exist before a ReviewTrial, because it holds a QWidget.
 */
#pragma once

#include "config/Utils.hpp"
#include "records/CategorizedFile.hpp"
#include "store/DatabaseManager.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/UserLearningStore.hpp"
#include "ui/review/CategorizationDialog.hpp"

#include <QWidget>

#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

// A review as the real display tools show it: files written into
// <root>/in, the stores in <root>/config and the review over a window.
struct ReviewTrial {
    explicit ReviewTrial(const std::filesystem::path& folder)
        : root(folder),
          in(prepared(folder / "in")),
          out(prepared(folder / "out")),
          database(Utils::path_to_utf8(folder / "config")),
          learning(Utils::path_to_utf8(folder / "config")),
          history(Utils::path_to_utf8(folder / "config"))
    {
        host.setWindowTitle(QStringLiteral("Host"));
        host.resize(900, 700);
        host.show();
    }

    // Writes the file and gives it a row.
    void add(const std::string& name, const std::string& bytes, const std::string& category,
             const std::string& subcategory)
    {
        CategorizedFile file;
        file.filePath = Utils::path_to_utf8(in);
        file.fileName = name;
        // The stream is a temporary, so the file is closed when this statement ends, before its
        // row is queued.
        std::ofstream(in / name) << bytes;
        file.category = category;
        file.subcategory = subcategory;
        files.push_back(file);
    }

    // The review of the rows over the window, until it closes.
    CategorizationDialog& review()
    {
        // Created on first use and then reused, so what a caller connects before show() acts on
        // the dialog that is shown.
        if (!dialog) {
            dialog = std::make_unique<CategorizationDialog>(&database, true, Utils::path_to_utf8(root / "undo"),
                                                            CategoryLanguage::English, &host, &learning, &history);
        }
        return *dialog;
    }
    void show() { review().show_results(files, Utils::path_to_utf8(out), false, false, false, false, false); }

    static std::filesystem::path prepared(const std::filesystem::path& folder)
    {
        std::filesystem::create_directories(folder);
        return folder;
    }

    // Members are built in this order: prepared() creates the folders named by in and out before
    // the stores are opened.
    std::filesystem::path root;
    std::filesystem::path in;
    std::filesystem::path out;
    DatabaseManager database;
    UserLearningStore learning;
    ReviewHistoryStore history;
    QWidget host;
    std::vector<CategorizedFile> files;
    // Declared last, so destroyed first: host is the dialog's parent and would otherwise delete it
    // before this pointer did.
    std::unique_ptr<CategorizationDialog> dialog;
};
