/*
 * Drives the cache dialog against a real maintenance service on temporary folders, and checks both
 * what the dialog shows and what remains on disk. Each test prepares files first, then builds the
 * service and the dialog, because the dialog reads paths and sizes while it is built. The service
 * must outlive the dialog, which works on a reference to it. Clicks that open message boxes need
 * an answerer created beforehand; it replies in order and records each box for the checks that
 * follow.
 */
#include "ui/main_window/CacheMaintenanceDialog.hpp"
#include "IsolatedTest.hpp"
#include "MessageBoxAnswerer.hpp"
#include "config/Utils.hpp"
#include "store/CacheMaintenanceService.hpp"

#include <QLocale>
#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QtTest/QTest>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Target = CacheMaintenanceTarget;

using tessary::test::MessageBoxAnswerer;

// The stream is a temporary, so it is flushed and closed at the end of the statement and the size
// on disk is final when a dialog reads it.
void write_file(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A failed ASSERT leaves this helper but not the calling test. The connection is closed at the
// end, so the service finds a database that no one else holds open.
void make_database(const fs::path& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Ties a target to the object names under which findChild locates its widgets. These names are
// part of what the tests fix: renaming a widget in the dialog breaks the lookup.
struct Names {
    Target target;
    const char* panel;
    const char* title;
    const char* description;
    const char* path;
    const char* button;
    const char* title_text;
};

const std::vector<Names>& all_names()
{
    static const std::vector<Names> names{
        {Target::CategorizationCache, "categorizationCachePanel", "categorizationTitleLabel",
         "categorizationDescriptionLabel", "categorizationPathValueLabel", "categorizationClearButton",
         "Categorization cache"},
        {Target::ImageLocationCache, "imageLocationCachePanel", "imageLocationTitleLabel",
         "imageLocationDescriptionLabel", "imageLocationPathValueLabel", "imageLocationClearButton",
         "Image location cache"},
        {Target::LogFiles, "logsCachePanel", "logsTitleLabel", "logsDescriptionLabel", "logsPathValueLabel",
         "logsClearButton", "Logs"},
    };
    return names;
}

class CacheMaintenanceDialogTest : public tessary::test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // An override from the surrounding environment could move the cache away from the path
        // that categorization_db() builds.
        env().set("CATEGORIZATION_CACHE_FILE", std::nullopt);
        config = env().config_dir();
        fs::create_directories(config);
        logs = env().make_dir("logs");
    }

    std::unique_ptr<CacheMaintenanceService> make_service(CacheMaintenanceService::Callbacks callbacks = {},
                                                          bool log_path_known = true)
    {
        // An empty path stands for an unknown log location. The lambda below keeps its own copy,
        // as it is called after this function has returned.
        const fs::path folder = log_path_known ? logs : fs::path();
        return std::make_unique<CacheMaintenanceService>(Utils::path_to_utf8(config), std::move(callbacks),
                                                         [folder] { return folder; });
    }

    // The value label is found by position: it is the label right after the "Estimated size:"
    // caption among the panel's direct children. The bound i + 1 keeps the access inside the list,
    // also when the list is empty. A missing panel or caption gives null.
    static QLabel* size_label(QWidget& dialog, const char* panel_name)
    {
        auto* panel = dialog.findChild<QFrame*>(panel_name);
        if (panel == nullptr) return nullptr;
        const auto labels = panel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i + 1 < labels.size(); ++i) {
            if (labels[i]->text() == "Estimated size:") return labels[i + 1];
        }
        return nullptr;
    }

    // A missing label yields a marker with its name, so a failed comparison says which widget is
    // absent instead of crashing on null.
    static QString text_of(QWidget& dialog, const char* name)
    {
        auto* label = dialog.findChild<QLabel*>(name);
        return label != nullptr ? label->text() : QString("<missing %1>").arg(name);
    }

    static QPushButton* button(QWidget& dialog, const char* name) { return dialog.findChild<QPushButton*>(name); }

    fs::path categorization_db() const { return config / "categorization_results.db"; }

    fs::path config;
    fs::path logs;
};

TEST_F(CacheMaintenanceDialogTest, BuildsThePanelsWithTheirNamesAndTexts)
{
    write_file(logs / "core.log", std::string(2048, 'l'));
    auto service = make_service();
    CacheMaintenanceDialog dialog(*service, false);
    EXPECT_EQ(dialog.windowTitle(), "Clear cache");
    EXPECT_EQ(dialog.minimumWidth(), 680);
    EXPECT_EQ(dialog.size(), QSize(760, 520));
    EXPECT_EQ(dialog.findChild<QLabel*>("cacheBusyLabel"), nullptr);
    ASSERT_NE(dialog.findChild<QScrollArea*>(), nullptr);

    for (const auto& names : all_names()) {
        SCOPED_TRACE(names.panel);
        auto* panel = dialog.findChild<QFrame*>(names.panel);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(text_of(dialog, names.title), names.title_text);
        EXPECT_EQ(dialog.target_title(names.target), names.title_text);
        EXPECT_EQ(text_of(dialog, names.description), dialog.target_description(names.target));
        EXPECT_EQ(panel->toolTip(), dialog.target_description(names.target));
        EXPECT_EQ(dialog.findChild<QLabel*>(names.title)->font().weight(), 700);
        // The expected path comes from the service itself, so the test checks that the dialog
        // shows the right target's path without repeating how paths are built.
        EXPECT_EQ(text_of(dialog, names.path),
                  QString::fromStdString(Utils::path_to_utf8(service->target_path(names.target))));
        ASSERT_NE(button(dialog, names.button), nullptr);
        EXPECT_TRUE(button(dialog, names.button)->isEnabled());
        EXPECT_EQ(button(dialog, names.button)->text(), "Clear");
    }
    EXPECT_EQ(dialog.target_description(Target::CategorizationCache),
              "Saves earlier sorting suggestions so files and folders can be analyzed faster next time.");
    // 7 matches none of the targets in the table; such a value gives an empty title.
    EXPECT_EQ(dialog.target_title(static_cast<Target>(7)), "");
    // No database was created in this test, and a cache without a file shows "None", not a size of
    // zero.
    EXPECT_EQ(size_label(dialog, "categorizationCachePanel")->text(), "None");
    // The log file has 2048 bytes, and 2048 / 1024 = 2, written with two decimals.
    EXPECT_EQ(size_label(dialog, "logsCachePanel")->text(), "2.00 KiB");
    // Sizes are written in the interface language, as in the folder views.
    const QLocale before;
    // The default locale is read while a dialog is being built, hence the second dialog. It is
    // global to the process, so the copy taken above is put back for later tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CacheMaintenanceDialog german(*service, false);
    EXPECT_EQ(size_label(german, "logsCachePanel")->text(), "2,00 KiB");
    QLocale::setDefault(before);
}

TEST_F(CacheMaintenanceDialogTest, WhileAnalysisRunsNothingCanBeCleared)
{
    make_database(categorization_db(), "CREATE TABLE file_categorization (f TEXT); INSERT INTO file_categorization "
                                       "VALUES ('a');");
    auto service = make_service();
    CacheMaintenanceDialog dialog(*service, true);
    auto* busy = dialog.findChild<QLabel*>("cacheBusyLabel");
    ASSERT_NE(busy, nullptr);
    EXPECT_EQ(busy->text(), "Cache cleanup is unavailable while analysis is running.");
    for (const auto& names : all_names()) {
        ASSERT_NE(button(dialog, names.button), nullptr);
        EXPECT_FALSE(button(dialog, names.button)->isEnabled()) << names.button;
        // Blocking the clear must not hide information: paths and sizes stay visible while the
        // buttons are disabled.
        EXPECT_NE(text_of(dialog, names.path), "None") << names.path;
    }
    // Computed from the file, because SQLite decides how large a database with one row becomes.
    EXPECT_EQ(size_label(dialog, "categorizationCachePanel")->text(),
              QLocale().formattedDataSize(static_cast<qint64>(fs::file_size(categorization_db()))));

    // The dialog is shown so that the click goes to a visible button. No answerer exists here: the
    // disabled button must swallow the click before any box opens, and the file must survive.
    dialog.show();
    QTest::mouseClick(button(dialog, "categorizationClearButton"), Qt::LeftButton);
    EXPECT_TRUE(fs::exists(categorization_db()));
}

TEST_F(CacheMaintenanceDialogTest, ClearingAPopulatedCacheConfirmsAndReportsWhatItFreed)
{
    make_database(categorization_db(), "CREATE TABLE file_categorization (f TEXT); INSERT INTO file_categorization "
                                       "VALUES ('a');");
    // Path and size are taken now, since the file is gone once the clear has run.
    const QString path = QString::fromStdString(Utils::path_to_utf8(categorization_db()));
    const QString size =
        QLocale().formattedDataSize(static_cast<qint64>(fs::file_size(categorization_db())));
    auto service = make_service();
    CacheMaintenanceDialog dialog(*service, false);
    ASSERT_EQ(size_label(dialog, "categorizationCachePanel")->text(), size);

    // Has to exist before the click, because click() returns only after the modal boxes are
    // closed. "Clear" answers the question and "OK" the report.
    MessageBoxAnswerer answerer({"Clear", "OK"});
    button(dialog, "categorizationClearButton")->click();

    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[0].title, "Confirm cache clear");
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Question);
    EXPECT_EQ(answerer.seen[0].text, "Clear Categorization cache?");
    // The question repeats the size from the panel, so the user confirms the same figure that was
    // shown before.
    EXPECT_EQ(answerer.seen[0].informative,
              "Path: " + path + "\nEstimated reclaimed space: " + size + "\n\nThis cannot be undone.");
    EXPECT_EQ(answerer.seen[0].buttons, (QStringList{"Clear", "Cancel"}));
    EXPECT_EQ(answerer.seen[1].title, "Clear cache");
    EXPECT_EQ(answerer.seen[1].icon, QMessageBox::Information);
    EXPECT_EQ(answerer.seen[1].text, "Cleared Categorization cache.");
    EXPECT_EQ(answerer.seen[1].buttons, QStringList{"OK"});
    // The file itself has to go, not just its rows, and the open dialog must update its size label
    // without being rebuilt.
    EXPECT_FALSE(fs::exists(categorization_db()));
    EXPECT_EQ(size_label(dialog, "categorizationCachePanel")->text(), "None");
}

// Cancel, and Return (the question's default, since the clear cannot be
// undone), keep the cache.
TEST_F(CacheMaintenanceDialogTest, CancelAndReturnLeaveThePanelAsItWas)
{
    // Each answer gets a new file, service and dialog, so the second round does not depend on the
    // first.
    for (const char* answer : {"Cancel", "<Return>"}) {
        SCOPED_TRACE(answer);
        write_file(config / "image_place_cache.db", std::string(1536, 'x')); // not a database: its file size counts
        auto service = make_service();
        CacheMaintenanceDialog dialog(*service, false);
        // 1536 / 1024 = 1.5, shown with two decimals.
        EXPECT_EQ(size_label(dialog, "imageLocationCachePanel")->text(), "1.50 KiB");
        MessageBoxAnswerer answerer({answer});
        button(dialog, "imageLocationClearButton")->click();
        // One box means that a refusal ends the matter: no report follows the question.
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].text, "Clear Image location cache?");
        EXPECT_EQ(answerer.seen[0].default_button, "Cancel");
        EXPECT_TRUE(fs::exists(config / "image_place_cache.db"));
        EXPECT_EQ(size_label(dialog, "imageLocationCachePanel")->text(), "1.50 KiB");
    }
}

TEST_F(CacheMaintenanceDialogTest, AMissingCacheIsAlreadyEmptyAndAnUnknownPathCannotBeCleared)
{
    auto service = make_service({}, false);
    CacheMaintenanceDialog dialog(*service, false);
    EXPECT_EQ(size_label(dialog, "imageLocationCachePanel")->text(), "None");
    // A known path without a file keeps its button enabled, and the click explains that there is
    // nothing to clear. An unknown path has nothing to act on, so its button is disabled.
    EXPECT_TRUE(button(dialog, "imageLocationClearButton")->isEnabled());
    EXPECT_EQ(text_of(dialog, "logsPathValueLabel"), "None");
    EXPECT_FALSE(button(dialog, "logsClearButton")->isEnabled());

    // A single "OK" is enough, because an empty cache skips the question and goes straight to the
    // message.
    MessageBoxAnswerer answerer({"OK"});
    button(dialog, "imageLocationClearButton")->click();
    ASSERT_EQ(answerer.seen.size(), 1u) << "no confirmation for an empty cache";
    EXPECT_EQ(answerer.seen[0].title, "Clear cache");
    EXPECT_EQ(answerer.seen[0].text, "This cache is already empty.");
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Information);
}

TEST_F(CacheMaintenanceDialogTest, FailuresShowTheirTextOrAGenericOne)
{
    write_file(categorization_db(), std::string(100, 'x'));
    write_file(logs / "core.log", "lines");
    // These callbacks take over the clearing of their target, so both failures happen without
    // making any file hard to delete.
    CacheMaintenanceService::Callbacks callbacks;
    callbacks.clear_categorization_cache = [](std::string& error) {
        error = "Failed to clear the categorization database.";
        return false;
    };
    // Leaves the error text empty on purpose, which has to bring up the dialog's generic sentence
    // instead of a blank warning.
    callbacks.clear_log_files = [](std::string&) { return false; };
    auto service = make_service(callbacks);
    CacheMaintenanceDialog dialog(*service, false);

    // Each clear opens a question and then a warning, so the two warnings are at seen[1] and
    // seen[3].
    MessageBoxAnswerer answerer({"Clear", "OK", "Clear", "OK"});
    button(dialog, "categorizationClearButton")->click();
    button(dialog, "logsClearButton")->click();
    ASSERT_EQ(answerer.seen.size(), 4u);
    EXPECT_EQ(answerer.seen[1].icon, QMessageBox::Warning);
    EXPECT_EQ(answerer.seen[1].title, "Clear cache");
    EXPECT_EQ(answerer.seen[1].text, "Failed to clear the categorization database.");
    EXPECT_EQ(answerer.seen[3].icon, QMessageBox::Warning);
    EXPECT_EQ(answerer.seen[3].text, "The selected cache could not be removed.");
    // "lines" has five characters, and sizes under 1 KiB are written in bytes. The log is still
    // there after the failed clear, so the label must not turn to "None".
    EXPECT_EQ(size_label(dialog, "logsCachePanel")->text(), "5 bytes");
}

} // namespace
