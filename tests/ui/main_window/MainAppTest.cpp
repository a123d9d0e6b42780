/*
 * Checks the main window through its public members: what it shows after opening, how it follows
 * translations, palettes and icon themes, and when its actions are enabled. The tests build the
 * window with the fixture's open(), drive it by direct calls, triggered actions or a lock taken
 * from outside, and then read widgets, the status line, the captured log or files on disk. Much of
 * the window's work is queued or timed, so a test runs the event loop or waits for a condition
 * before it checks the result. The analysis lock in the data folder's "runtime" directory is the
 * state shared between the window, helper processes and the tests themselves. What is set for the
 * whole application, such as a palette, a translator or an icon theme, is put back at the end of
 * the test that set it.
 */
#include "MainAppTestSupport.hpp"

#include "AnalysisLockHolder.hpp"
#include "CapturedLog.hpp"
#include "MessageBoxAnswerer.hpp"
#include "NormalUser.hpp"
#include "WaitFor.hpp"
#include "analysis/AnalysisRuntimeLock.hpp"
#include "llm/BackendHardwareMonitor.hpp"
#include "storage/LocalFsProvider.hpp"
#include "ui/widgets/BatchActivity.hpp"
#include "ui/widgets/MenuMnemonicController.hpp"
#include "ui/main_window/SortingRulesDialog.hpp"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;
using namespace tessary::test;

namespace {

// Reads the titles in menu bar order. An action without a menu or with a hidden one is skipped, so
// a menu that exists but is invisible counts as absent in the comparisons.
QStringList menu_titles(MainApp& window)
{
    QStringList titles;
    for (QAction* action : window.menuBar()->actions()) {
        if (action->menu() != nullptr && action->isVisible()) titles << action->menu()->title();
    }
    return titles;
}

QString status_text(MainApp& window) { return window.statusBar()->currentMessage(); }

// QIcon has no comparison of its own, so icons are rendered at one fixed size and compared pixel
// by pixel.
QImage image_of(const QIcon& icon) { return icon.pixmap(QSize(20, 20)).toImage(); }

TEST_F(MainAppTest, TheTestModeWindowHasItsTitleMenusAndTexts)
{
    // As the start-up builds it for "--test": development mode as well.
    MainApp& w = open(true, true);
    EXPECT_EQ(w.windowTitle(), "Tessary");
    EXPECT_EQ(w.size(), QSize(1000, 800));
    EXPECT_EQ(menu_titles(w), (QStringList{"File", "Edit", "View", "Settings", "Plugins", "Development", "Tests",
                                           "Help"}));
    ASSERT_NE(w.whitelist_llm_test_action, nullptr);
    EXPECT_EQ(w.whitelist_llm_test_action->text(), QString::fromUtf8("&Run large whitelist LLM test\u2026"));
    ASSERT_NE(w.analyze_button, nullptr);
    EXPECT_EQ(w.analyze_button->text(), "Analyze folder");
    // The restored folder is announced instead of the idle message.
    EXPECT_EQ(status_text(w), "Loaded folder " + QDir::homePath());
    // The flag goes with the idle text: it is false while the status line holds any other message,
    // here the one about the loaded folder.
    EXPECT_FALSE(w.status_ready);
    ASSERT_NE(w.results_model, nullptr);
    QStringList headers;
    for (int c = 0; c < w.results_model->columnCount(); ++c) {
        headers << w.results_model->headerData(c, Qt::Horizontal).toString();
    }
    EXPECT_EQ(headers, (QStringList{"File", "Type", "Category", "Subcategory", "Status"}));
    EXPECT_FALSE(w.whitelist_selector->isEnabled());
    // The selector must have room for sixteen of the wide letter W plus 5 pixels, measured in its
    // own font so that the check holds whatever font the machine uses.
    EXPECT_GE(w.whitelist_selector->minimumWidth(),
              w.whitelist_selector->fontMetrics().horizontalAdvance(QString(16, QLatin1Char('W'))) + 5);
    // A fresh profile sorts into the existing tree: the home folder is
    // checked first, then the label goes.
    ASSERT_TRUE(wait_for_depth_check());
    // The window has not been shown, so isVisible() would be false for every child.
    // isVisibleTo(&w) tells whether the label would appear once the window does, and so really
    // tests that it was hidden.
    EXPECT_FALSE(w.destination_depth_status_label->isVisibleTo(&w));
    EXPECT_FALSE(w.folder_structure_plugin_status_label->isVisibleTo(&w));
    EXPECT_EQ(w.results_stack->currentIndex(), w.categorized_results_page);
    EXPECT_NE(w.categorized_results_page, w.folder_contents_page);
    ASSERT_NE(w.backend_status_label, nullptr);
    EXPECT_EQ(w.backend_status_label->objectName(), "backendStatusLabel");

    // Real ellipses where a window opens, three dots where the texts have them.
    struct Text {
        QString actual;
        const char* expected;
    };
    const Text texts[] = {
        {w.browse_button->text(), "Browse\u2026"},
        {w.destination_browse_button->text(), "Browse\u2026"},
        {w.select_llm_action->text(), "Select &LLM\u2026"},
        {w.suitability_benchmark_action->text(), "System &compatibility check\u2026"},
        {w.sorting_rules_button->text(), "Sorting rules..."},
        {w.sorting_rules_action->text(), "&Sorting Rules..."},
        {w.folder_structure_action->text(), "Create &folder structure..."},
        {w.create_folder_structure_button->text(), "Create folder structure..."},
        {w.manage_local_backends_action->text(), "Manage local &backends..."},
        {w.quit_action->text(), "&Quit"},
        {w.about_action->text(), "&About Tessary"},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports all the
    // wrong texts.
    for (const Text& t : texts) EXPECT_EQ(t.actual, QString::fromUtf8(t.expected));
    EXPECT_EQ(w.quit_action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(w.manage_local_backends_action->objectName(), "manageLocalBackendsAction");
    EXPECT_EQ(w.sorting_rules_action->objectName(), "sortingRulesAction");
    EXPECT_EQ(w.help_menu->menuAction()->menuRole(), QAction::ApplicationSpecificRole);
    EXPECT_EQ(w.quit_action->menuRole(), QAction::QuitRole);
}

// Opens a window for two flag settings in turn. The fixture's window pointer follows the latest
// open(), so a reference from an earlier call is not used after the next one.
TEST_F(MainAppTest, WithoutFlagsThereIsNoDevelopmentOrTestsMenu)
{
    MainApp& plain = open(false, false);
    EXPECT_EQ(menu_titles(plain),
              (QStringList{"File", "Edit", "View", "Settings", "Plugins", "Help"}));
    EXPECT_EQ(plain.test_menu, nullptr);
    EXPECT_EQ(plain.whitelist_llm_test_action, nullptr);

    MainApp& development = open(true, false);
    EXPECT_EQ(menu_titles(development), (QStringList{"File", "Edit", "View", "Settings", "Plugins", "Development",
                                                     "Help"}));
    ASSERT_NE(development.log_prompts_action, nullptr);
    EXPECT_EQ(development.log_prompts_action->text(), "&Log prompts and responses to stdout");
    EXPECT_EQ(development.development_settings_menu->title(), "&Settings");
}

// Checks that the list of category languages and their menu agree: action i carries i as its data,
// which lets the enum value serve as index into category_language_actions. The interface languages
// are checked separately, by label order and by shortcut letters.
TEST_F(MainAppTest, LanguageMenusHoldTheirActions)
{
    MainApp& w = open();
    // 96 category-language actions, one exclusive group; a model without
    // limits puts each into one letter range of the menu.
    ASSERT_NE(w.category_language_group, nullptr);
    EXPECT_TRUE(w.category_language_group->isExclusive());
    EXPECT_EQ(w.category_language_group->actions().size(), 96);
    for (int i = 0; i < kCategoryLanguageCount; ++i) {
        QAction* action = w.category_language_actions[static_cast<std::size_t>(i)];
        ASSERT_NE(action, nullptr) << i;
        EXPECT_TRUE(action->isCheckable());
        EXPECT_EQ(action->data().toInt(), i);
        // Counts the menus that hold the action. Exactly one is right: none would make the
        // language unreachable, two would list it twice. The parent check also rules out an action
        // placed directly in the top menu instead of in a submenu.
        int menus = 0;
        for (QObject* user : action->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(user)) {
                ++menus;
                EXPECT_EQ(menu->parent(), w.category_language_menu) << "category language " << i;
            }
        }
        EXPECT_EQ(menus, 1) << "category language " << i;
    }
    // The top menu has 8 entries for the 96 languages, because the languages themselves sit one
    // level down.
    EXPECT_EQ(w.category_language_menu->actions().size(), 8);
    EXPECT_EQ(w.category_language_actions[static_cast<std::size_t>(CategoryLanguage::English)]->isChecked(), true);

    // The interface languages, sorted by their labels without markers.
    const QList<QAction*> entries = w.interface_language_menu->actions();
    // Must stop the test when it fails, since labels.first() below needs a list that is not empty.
    ASSERT_EQ(entries.size(), 19);
    QStringList labels;
    // The markers are removed before comparing because an "&" inside a label would take part in
    // the collation and could shift the entry.
    for (QAction* action : entries) labels << MenuMnemonicController::strip_mnemonic_markers(action->text());
    // Sorts a copy with the locale's collation and compares it with the menu's order, so the
    // expected order need not be written out and fits the locale the test runs in.
    QStringList sorted = labels;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    EXPECT_EQ(labels, sorted);
    // Each in its own tongue, so that a user who switched by mistake reads
    // their own language's name to get back.
    EXPECT_EQ(labels.first(), "Dansk");
    for (const char* own : {"English", "Deutsch", "Русский", "简体中文", "हिन्दी", "한국어", "Türkçe", "Українська"}) {
        EXPECT_TRUE(labels.contains(QString::fromUtf8(own))) << own;
    }
    // A name with cased letters takes one of them as its key, never a letter
    // added in brackets as names written without them do.
    for (QAction* action : entries) {
        const QString label = MenuMnemonicController::strip_mnemonic_markers(action->text());
        // A letter is cased when its lower and upper forms differ, as with "E" and "e". The
        // Chinese, Hindi and Korean names have no such letter and are left out of the check, as a
        // key in brackets is allowed there.
        const bool cased = std::any_of(label.begin(), label.end(), [](QChar c) { return c.toLower() != c.toUpper(); });
        if (cased) {
            EXPECT_FALSE(action->text().contains(QStringLiteral("(&"))) << action->text().toStdString();
        }
    }
    EXPECT_TRUE(w.language_group->isExclusive());
    EXPECT_TRUE(w.english_action->isChecked());
    const auto category_name = [&w](CategoryLanguage language) {
        return MenuMnemonicController::strip_mnemonic_markers(
            w.category_language_actions[static_cast<std::size_t>(language)]->text());
    };
    EXPECT_EQ(category_name(CategoryLanguage::Danish), "Danish");
    EXPECT_EQ(category_name(CategoryLanguage::Portuguese), "Portuguese");
}

// Installs a translator with a handful of fixed texts and checks that the window, its menus and
// the already built rules dialog take them up, then that removing it restores the English ones.
// The way back works only if texts are made anew from their source strings and not from what is on
// display.
TEST_F(MainAppTest, ALanguageChangeRetranslatesAndRemovingTheTranslatorBringsEnglishBack)
{
    MainApp& w = open();
    FixedTranslator translator({{{"UiTranslator", "Analyze folder"}, "Ordner analysieren"},
                                {{"UiTranslator", "&File"}, "&Fil"},
                                {{"UiTranslator", "&Danish"}, "&Dansk"},
                                {{"SortingRulesDialog", "Sorting Rules"}, "Sorteringsregler"},
                                {{"SortingRulesDialog", "%1 words"}, "%1 ord"}});
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // Qt posts the language change to the top-level widgets rather than delivering it at once, so
    // the texts are still the old ones until the event loop has run. The removal below needs the
    // same step.
    QCoreApplication::processEvents();
    // A lambda and not a stored string, because the action's text has to be read again after each
    // change of translator.
    const auto danish = [&w] {
        return MenuMnemonicController::strip_mnemonic_markers(
            w.category_language_actions[static_cast<std::size_t>(CategoryLanguage::Danish)]->text());
    };
    EXPECT_EQ(w.analyze_button->text(), "Ordner analysieren");
    EXPECT_EQ(w.file_menu->title(), "Fil");
    // The menu's title carries no marker while the mnemonic controller still knows it: title()
    // gives "Fil" and mnemonic_title() gives "&Fil". Both have to follow the translation.
    EXPECT_EQ(MenuMnemonicController::mnemonic_title(w.file_menu), "&Fil");
    EXPECT_EQ(w.danish_action->text(), "&Dansk");
    EXPECT_EQ(danish(), "Dansk");
    EXPECT_EQ(w.sorting_rules_dialog->windowTitle(), "Sorteringsregler");
    EXPECT_TRUE(w.sorting_rules_dialog->findChildren<QLabel*>().size() > 0);
    bool found_words = false;
    for (QLabel* label : w.sorting_rules_dialog->findChildren<QLabel*>()) {
        // The source text is "%1 words", so the number in front varies with the label. Looking for
        // the translated ending finds it without knowing the count.
        if (label->text().endsWith(" ord")) found_words = true;
    }
    EXPECT_TRUE(found_words);
    EXPECT_EQ(w.interface_language_menu->actions().first()->text(), "&Dansk") << "re-sorted";

    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.analyze_button->text(), "Analyze folder");
    EXPECT_EQ(w.file_menu->title(), "File");
    EXPECT_EQ(danish(), "Danish");
    EXPECT_EQ(w.sorting_rules_dialog->windowTitle(), "Sorting Rules");
}

TEST_F(MainAppTest, ADataFolderThatCannotBeCreatedEndsConstruction)
{
    // A regular file stands where a parent directory would be needed. Creating a directory below
    // it fails for any user, root included, which a folder without write permission would not
    // ensure.
    const fs::path file = env().root() / "plain-file";
    std::ofstream(file) << "x";
    const std::string below = Utils::path_to_utf8(file / "data");
    try {
        // Built directly instead of through open(), so that the exception from the constructor
        // arrives in this try block and its text can be compared.
        MainApp w(*settings, false, true, below);
        FAIL() << "constructed";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Could not create app data directory '" + below + "': Not a directory");
    }
}

TEST_F(MainAppTest, AnEmptyDataFolderIsTheConfigurationFolder)
{
    MainApp w(*settings, false, true, std::string());
    EXPECT_EQ(w.data_dir, settings->get_config_dir());
    EXPECT_TRUE(fs::exists(Utils::utf8_to_path(settings->get_config_dir()) / "whitelists.ini"));
    // This window is a local of the test and not the fixture's, so it is shut down here before it
    // goes out of scope.
    w.shutdown();
}

// A whitelists.ini of random bytes is kept, with its copy beside it, and the
// window says where both are.
TEST_F(MainAppTest, AnUnreadableWhitelistFileIsKeptAndReported)
{
    const fs::path file = data_dir / "whitelists.ini";
    fs::create_directories(file.parent_path());
    std::string garbage;
    // Repeatable bytes instead of truly random ones: i = 0, 1, 2 give 7, 138 and 13. As 131 is
    // odd, the sequence passes through all 256 byte values before it repeats, eight times in 2048
    // steps.
    for (int i = 0; i < 2048; ++i) garbage += static_cast<char>((i * 131 + 7) % 256);
    // Without a "[" no section header can occur by chance, so the content cannot pass for an ini
    // file. The byte occurs eight times, which leaves 2040 bytes.
    garbage.erase(std::remove(garbage.begin(), garbage.end(), '['), garbage.end());
    // Written before open(), so that the window meets the damaged file while it is being built.
    // Binary mode keeps the bytes as they are for the comparison at the end.
    std::ofstream(file, std::ios::binary) << garbage;
    MainApp& w = open();
    // Has to exist before the call below, since a message box waits for an answer. It also records
    // the title and text of each box it meets.
    MessageBoxAnswerer answerer;
    w.report_unreadable_whitelists();
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].title, "Category whitelists");
    const QString path = QString::fromStdString(Utils::path_to_utf8(file));
    EXPECT_TRUE(answerer.seen[0].text.contains(path + " could not be read")) << answerer.seen[0].text.toStdString();
    EXPECT_TRUE(answerer.seen[0].text.contains(path + ".bak")) << answerer.seen[0].text.toStdString();
    const auto bytes = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(bytes(file), garbage);
    // The += appends to the file name of a temporary copy and gives "whitelists.ini.bak"; the /
    // operator would have named a file inside a folder instead. The path in file itself stays
    // unchanged.
    EXPECT_EQ(bytes(fs::path(file) += ".bak"), garbage);
    EXPECT_EQ(w.whitelist_selector->count(), 2) << "the built-in lists serve meanwhile";
}

// Changes a setting and then ends the window in both ways, by shutdown() and by close(), first in
// test mode and then outside it, and reads the configuration file after each.
TEST_F(MainAppTest, OnlyOutsideTestModeDoesShutdownWriteTheSettings)
{
    fs::create_directories(config_path().parent_path());
    // Written without spaces around the equals sign, while a saved file has "ImageFilenameWords =
    // 5". Any rewrite would therefore change the text, even one that kept the value 4.
    std::ofstream(config_path()) << "[Settings]\nImageFilenameWords=4\n";
    const std::string before = read_text(config_path());
    open(false, true);
    settings->set_image_filename_words(5);
    window->shutdown();
    EXPECT_EQ(read_text(config_path()), before);
    window->close();
    EXPECT_EQ(read_text(config_path()), before) << "closing saves nothing in test mode either";

    open(false, false);
    settings->set_image_filename_words(5);
    window->shutdown();
    EXPECT_NE(read_text(config_path()).find("ImageFilenameWords = 5"), std::string::npos);

    // A new value after shutdown() has already saved 5. Finding 6 in the file proves that closing
    // did a save of its own.
    settings->set_image_filename_words(6);
    window->close();
    EXPECT_NE(read_text(config_path()).find("ImageFilenameWords = 6"), std::string::npos) << "closing saves too";
}

TEST_F(MainAppTest, RunShowsTheWindowAndOnlyOutsideTestModeWatchesTheHardware)
{
    MainApp& test_window = open(true, true);
    test_window.run();
    EXPECT_TRUE(test_window.isVisible());
    EXPECT_EQ(test_window.backend_hardware_monitor, nullptr);
    test_window.shutdown();
    test_window.shutdown(); // a second stop finds nothing left to do

    MainApp& plain = open(false, false);
    plain.run();
    EXPECT_NE(plain.backend_hardware_monitor, nullptr);
    EXPECT_EQ(status_text(plain), "Loaded folder " + QDir::homePath());
}

// Starting the polling again must reuse the existing timer. With a second one the lock would be
// checked twice as often, and shutdown() would have to know of both.
TEST_F(MainAppTest, PollingTwiceKeepsOneTimer)
{
    MainApp& w = open();
    const auto poll_timers = [&w] {
        int count = 0;
        // The poll timer is recognised by its interval of 2000 ms. The search covers all timers
        // below the window, whether active or not, so one that was merely stopped and replaced
        // would be counted too.
        for (QTimer* timer : w.findChildren<QTimer*>()) count += timer->interval() == 2000 ? 1 : 0;
        return count;
    };
    EXPECT_EQ(poll_timers(), 1);
    w.start_analysis_runtime_lock_polling();
    EXPECT_EQ(poll_timers(), 1);
    EXPECT_TRUE(w.runtime_lock_poll_timer->isActive());
    w.shutdown();
    EXPECT_FALSE(w.runtime_lock_poll_timer->isActive());
}

// Runs the lock through a full turn with a holder that has its own process number: the window's
// poll has to notice the taking and the release without any call from the test.
TEST_F(MainAppTest, AnotherHolderOfTheAnalysisLockDisablesAnalyzeUntilItLetsGo)
{
    CapturedLog ui_log("ui_logger");
    MainApp& w = open();
    ASSERT_TRUE(wait_for_depth_check());
    ASSERT_TRUE(w.analyze_button->isEnabled());
    AnalysisLockHolder holder(data_dir / "runtime");
    const std::string locked = holder.read_line();
    // rfind with position 0 tests for a prefix. It has to hold before the substr below, which
    // throws if the line is shorter than seven characters.
    ASSERT_EQ(locked.rfind("LOCKED ", 0), 0u) << locked;
    // "LOCKED " has seven characters, so "LOCKED 4711" leaves "4711", the number expected in the
    // status line and in the log.
    const std::string pid = locked.substr(7);

    // The poll runs every 2000 ms, so a limit of 2500 ms leaves room for one full round and some
    // delay.
    EXPECT_TRUE(wait_for([&w] { return !w.analyze_button->isEnabled(); }, std::chrono::milliseconds(2500)));
    EXPECT_EQ(status_text(w),
              QString::fromStdString("Analyzing\u2026 (held by a job without a window, process " + pid + ")"));
    EXPECT_FALSE(w.status_ready);
    EXPECT_TRUE(ui_log.contains("Analyze button disabled by shared analysis runtime lock from owner 'headless' pid " +
                                pid + "."))
        << ui_log.text();

    holder.release();
    ASSERT_EQ(holder.read_line(), "RELEASED");
    // Waits for button and text together, so the test does not depend on which of the two the
    // window updates first.
    EXPECT_TRUE(wait_for([&w] { return w.analyze_button->isEnabled() && status_text(w) == "Ready"; },
                         std::chrono::milliseconds(2500)));
    EXPECT_TRUE(w.status_ready);
    EXPECT_TRUE(ui_log.contains("Analyze button re-enabled after shared analysis runtime lock was released."));
}

// A headless job that takes the lock between two polls: Analyze finds it
// held, starts nothing and leaves the button as the poll would have.
TEST_F(MainAppTest, ALockTakenJustBeforeAnalyzeStartsNothing)
{
    CustomApiEndpoint custom;
    custom.name = "Unreached";
    custom.base_url = "http://127.0.0.1:9/v1";
    custom.model = "m";
    settings->set_active_custom_api_id(settings->upsert_custom_api_endpoint(custom));
    settings->set_llm_choice(LLMChoice::Remote_Custom);
    const fs::path folder = env().make_dir("sort-me");
    CapturedLog ui_log("ui_logger");
    MainApp& w = open();
    w.runtime_lock_poll_timer->stop(); // the poll has not seen it yet
    // The folder is entered before the wait, so that the check which follows is done for this
    // folder and Analyze is free to be clicked.
    w.folder_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(folder)));
    ASSERT_TRUE(wait_for_depth_check());
    ASSERT_TRUE(w.analyze_button->isEnabled());

    // Taken before Analyze polls, or between its poll and its attempt: the
    // poll's line is logged either way.
    for (const bool in_the_race : {false, true}) {
        std::unique_ptr<AnalysisLockHolder> holder;
        std::string pid;
        // Starts a holder and returns once it has reported the lock as taken. The ASSERT inside
        // ends just this lambda and not the test, which is why the holder is checked again before
        // it is released.
        const auto take = [&] {
            holder = std::make_unique<AnalysisLockHolder>(data_dir / "runtime");
            const std::string locked = holder->read_line();
            ASSERT_EQ(locked.rfind("LOCKED ", 0), 0u) << locked;
            pid = locked.substr(7);
        };
        if (in_the_race) {
            // The hook runs inside the window's own attempt, after its poll has found the lock
            // free. It acts only when called with true, and so reproduces a job that gets in
            // between the two steps.
            w.analysis_lock_file_step = [&take](bool taking) {
                if (taking) take();
            };
        } else {
            take();
        }
        MessageBoxAnswerer answerer;
        w.on_analyze_clicked();
        // The hook refers to take, which lives for one round of the loop, so it is removed before
        // anything else can call it.
        w.analysis_lock_file_step = nullptr;
        // A thread that is not joinable was never started or has been joined. With the flag and
        // the missing progress dialog it shows that no run was begun.
        EXPECT_FALSE(w.analysis_thread.joinable()) << in_the_race;
        EXPECT_FALSE(w.analysis_in_progress) << in_the_race;
        EXPECT_EQ(w.progress_dialog, nullptr) << in_the_race;
        EXPECT_FALSE(w.analyze_button->isEnabled()) << in_the_race;
        EXPECT_EQ(w.analyze_button->text(), "Analyze folder") << in_the_race;
        EXPECT_EQ(status_text(w),
                  QString::fromStdString("Analyzing\u2026 (held by a job without a window, process " + pid + ")"))
            << in_the_race;
        // The captured log still holds the line of the first round. The process number of the
        // present holder makes the expected line that of this round.
        EXPECT_TRUE(ui_log.contains("Analyze button disabled by shared analysis runtime lock from owner 'headless' pid " +
                                    pid + "."))
            << in_the_race << ui_log.text();
        // A lock held by somebody else is told in the status line alone. A message box is for the
        // case where the lock file itself cannot be made.
        EXPECT_TRUE(answerer.seen.empty()) << in_the_race;
        ASSERT_TRUE(holder);
        holder->release();
        ASSERT_EQ(holder->read_line(), "RELEASED");
        // The poll timer is stopped, so the release has to be picked up by hand. The next round
        // needs the button enabled again.
        w.refresh_analysis_runtime_lock_state();
        ASSERT_TRUE(w.analyze_button->isEnabled()) << in_the_race;
    }
}

// What holds the lock is named in the status line; the window's own batches
// (a review's apply, an undo, in this process) say what the window does.
TEST_F(MainAppTest, TheStatusLineNamesWhatHoldsTheLock)
{
    MainApp& w = open();
    // With the timer stopped the status line changes only when the test asks for it, and no poll
    // can slip in between taking the lock and checking the text.
    w.runtime_lock_poll_timer->stop();
    ASSERT_TRUE(wait_for_depth_check());
    const AnalysisRuntimeLock lock(data_dir / "runtime");
    const QString pid = QString::number(QCoreApplication::applicationPid());
    // Builds the expected text from the holder's name and this process's number, as the test takes
    // the lock itself: "Explorer sort" in process 4711 gives "Analyzing… (held by Explorer sort,
    // process 4711)".
    const auto held_by = [&pid](const QString& what) {
        return QStringLiteral("Analyzing\u2026 (held by %1, process %2)").arg(what, pid);
    };
    struct Case {
        std::string description;
        AnalysisRuntimeLock::Owner owner;
        QString status;
    };
    // The first five rows share the owner Gui and still differ in their texts, so the owner alone
    // cannot decide: the description is needed as well. The first two carry no process number.
    const std::vector<Case> cases = {
        {"GUI apply", AnalysisRuntimeLock::Owner::Gui, QStringLiteral("Applying changes\u2026")},
        {"GUI undo", AnalysisRuntimeLock::Owner::Gui, QStringLiteral("Undoing\u2026")},
        {"GUI analysis", AnalysisRuntimeLock::Owner::Gui, held_by("an analysis")},
        {"System compatibility check", AnalysisRuntimeLock::Owner::Gui, held_by("the compatibility check")},
        {"Folder structure translation", AnalysisRuntimeLock::Owner::Gui, held_by("a folder structure translation")},
        {"Headless categorize", AnalysisRuntimeLock::Owner::Headless, held_by("a job without a window")},
        {"Explorer sort", AnalysisRuntimeLock::Owner::ExplorerWorker, held_by("Explorer sort")},
    };
    for (const Case& c : cases) {
        AnalysisRuntimeLock::Metadata metadata;
        metadata.owner = c.owner;
        metadata.description = c.description;
        std::string error;
        auto lease = lock.try_acquire(metadata, &error);
        ASSERT_TRUE(lease) << error;
        w.refresh_analysis_runtime_lock_state();
        EXPECT_FALSE(w.analyze_button->isEnabled()) << c.description;
        EXPECT_EQ(status_text(w), c.status) << c.description;
        // Released before the refresh, so that the window returns to "Ready" and the next case
        // finds the lock free.
        lease->release();
        w.refresh_analysis_runtime_lock_state();
        EXPECT_EQ(status_text(w), "Ready") << c.description;
    }
}

// A batch of this window's review (an apply, an undo) holds the lock while
// it runs; once it has ended and let the lock go, the status line and
// Analyze follow at once, not at the poll's next round.
TEST_F(MainAppTest, TheStatusLineFollowsTheEndOfABatchThatHeldTheLock)
{
    MainApp& w = open();
    w.runtime_lock_poll_timer->stop();
    ASSERT_TRUE(wait_for_depth_check());
    const AnalysisRuntimeLock lock(data_dir / "runtime");
    for (const auto& [description, doing] : {std::pair{"GUI apply", "Applying changes\u2026"},
                                             std::pair{"GUI undo", "Undoing\u2026"}}) {
        AnalysisRuntimeLock::Metadata metadata;
        metadata.owner = AnalysisRuntimeLock::Owner::Gui;
        metadata.description = description;
        std::string error;
        auto lease = lock.try_acquire(metadata, &error);
        ASSERT_TRUE(lease) << error;
        {
            // Marks a batch as running until the closing brace. The lock is still held when it
            // ends, which is the order the test is about.
            const BatchActivity::Scope moving(true);
            // The poll, in one of the batch's breaks.
            w.refresh_analysis_runtime_lock_state();
            EXPECT_EQ(status_text(w), QString::fromUtf8(doing)) << description;
        }
        // As the review lets it go: after its batch has ended.
        lease->release();
        // Nobody calls the refresh here and the timer is stopped, so "Ready" has to come from work
        // queued at the end of the batch. Run now, it finds the lock free; done directly as the
        // scope closed, it would still have seen the lock held.
        QCoreApplication::processEvents();
        EXPECT_EQ(status_text(w), "Ready") << description;
        EXPECT_TRUE(w.analyze_button->isEnabled()) << description;
    }
}

// A runtime folder that takes no lock file (read-only, or a full disk):
// Analyze says why instead of seeming to do nothing, and as nobody holds the
// lock the button stays usable.
TEST_F(MainAppTest, AReadOnlyRuntimeFolderMakesAnalyzeSayWhy)
{
    // Permission bits do not stop root, so the lock file would be created after all. The test is
    // then run again as a normal user, its exit code is taken as the result, and the rest is not
    // run as root.
    if (NormalUser::is_root()) {
        if (!NormalUser::can_rerun_current_test()) {
            GTEST_SKIP() << "the normal user cannot reach this test program";
        }
        const auto outcome = NormalUser::rerun_current_test();
        EXPECT_EQ(outcome.exit_code, 0) << outcome.out;
        return;
    }
    CustomApiEndpoint custom;
    custom.name = "Unreached";
    custom.base_url = "http://127.0.0.1:9/v1";
    custom.model = "m";
    settings->set_active_custom_api_id(settings->upsert_custom_api_endpoint(custom));
    settings->set_llm_choice(LLMChoice::Remote_Custom);
    const fs::path folder = env().make_dir("sort-me");
    const fs::path runtime = data_dir / "runtime";
    fs::create_directories(runtime);
    // Read and execute let the folder be listed and entered, while the missing write permission
    // prevents new files in it. Set before open(), so the window never sees it writable.
    fs::permissions(runtime, fs::perms::owner_read | fs::perms::owner_exec);
    MainApp& w = open();
    w.folder_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(folder)));
    ASSERT_TRUE(wait_for_depth_check());
    ASSERT_TRUE(w.analyze_button->isEnabled());

    MessageBoxAnswerer answerer;
    w.on_analyze_clicked();
    EXPECT_FALSE(w.analysis_thread.joinable());
    EXPECT_FALSE(w.analysis_in_progress);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text.toStdString(),
              "The analysis cannot start because its lock file could not be created.\n\nCould not create the "
              "analysis lock '" + Utils::path_to_utf8(runtime / "analysis-runtime.lock") + "': Permission denied");
    EXPECT_TRUE(w.analyze_button->isEnabled());
    // Keeps a failed attempt apart from a held lock. If the flag were set, the button would be
    // disabled although there is no holder whose release could enable it again.
    EXPECT_FALSE(w.analysis_lock_held_elsewhere);
    // Gives the owner full rights again, so that the folder can be written to and cleared out
    // after the test.
    fs::permissions(runtime, fs::perms::owner_all);
}

// Prompt logging follows the action only in development mode; elsewhere the
// action is unchecked again and nothing is logged.
TEST_F(MainAppTest, PromptLoggingFollowsTheActionOnlyInDevelopmentMode)
{
    {
        MainApp& w = open(true);
        ASSERT_NE(w.log_prompts_action, nullptr);
        w.log_prompts_action->setChecked(true);
        EXPECT_TRUE(w.should_log_prompts());
        EXPECT_TRUE(settings->get_development_prompt_logging());
        w.log_prompts_action->setChecked(false);
        EXPECT_FALSE(w.should_log_prompts());
        EXPECT_FALSE(settings->get_development_prompt_logging());
    }
    {
        MainApp& w = open(false);
        // Called directly, because outside development mode the action may not exist, as the null
        // check below allows. The request must be refused by the handler and not merely be missing
        // from the menu.
        w.handle_development_prompt_logging(true);
        EXPECT_FALSE(w.should_log_prompts());
        EXPECT_FALSE(w.development_prompt_logging);
        EXPECT_FALSE(settings->get_development_prompt_logging());
        if (w.log_prompts_action) { EXPECT_FALSE(w.log_prompts_action->isChecked()); }
    }
}

// A rebuild replaces the local provider at once when the window is idle, but is put off while an
// analysis runs and made up for when it ends. Afterwards nothing may hold on to the old provider.
TEST_F(MainAppTest, ARegistryRebuildPutsInANewLocalProviderButNotDuringARun)
{
    MainApp& w = open();
    ASSERT_NE(std::dynamic_pointer_cast<LocalFsProvider>(w.storage_provider), nullptr);
    // Kept for comparing addresses and never dereferenced. Together with the weak pointer it
    // watches the provider without prolonging its life, which a shared pointer here would do.
    const IStorageProvider* first_raw = w.storage_provider.get();
    std::weak_ptr<IStorageProvider> first = w.storage_provider;

    // Puts the window into its running state without starting a worker, which is enough for the
    // rebuild to be deferred.
    w.update_analyze_button_state(true);
    w.rebuild_storage_provider_registry();
    EXPECT_EQ(w.storage_provider.get(), first_raw) << "the running analysis keeps its provider";

    w.update_analyze_button_state(false);
    EXPECT_NE(w.storage_provider.get(), first_raw) << "the deferred rebuild runs when the run ends";
    ASSERT_NE(std::dynamic_pointer_cast<LocalFsProvider>(w.storage_provider), nullptr);
    // The local provider first, then the detectors of the storage plugins
    // that can be installed; none is installed in a fresh profile.
    std::vector<std::string> ids;
    for (const auto& provider : w.storage_registry.providers()) ids.push_back(provider->id());
    ASSERT_EQ(ids, (std::vector<std::string>{w.storage_provider->id(), "dropbox_detector", "pcloud_detector",
                                             "onedrive_detector"}));
    EXPECT_EQ(w.storage_registry.providers().front(), w.storage_provider);
    // Expires only when the last shared owner has let go, so a copy left behind in any part of the
    // window would fail the check.
    EXPECT_TRUE(first.expired()) << "neither the registry nor the database keeps the old provider";

    // The results coordinator lists through the new provider.
    const fs::path folder = env().make_dir("listing");
    std::ofstream(folder / "a.txt") << "a";
    // A provider that was replaced in the window but not in the coordinator would not show in the
    // pointer checks, so the new one is used for a real listing: one file, one entry.
    EXPECT_EQ(w.results_coordinator.list_directory(Utils::path_to_utf8(folder), FileScanOptions::Files).size(), 1u);
}

// Separates two reasons for the button to be out of reach: during a run it stays in view but is
// disabled, while in the mode with generated categories it is hidden.
TEST_F(MainAppTest, TheFolderStructureButtonFollowsTheSortingModeAndTheRun)
{
    MainApp& w = open();
    w.settings.set_sorting_mode(SortingMode::ExistingFolderTree);
    w.update_settings_action_states();
    EXPECT_TRUE(w.create_folder_structure_button->isVisibleTo(&w));
    EXPECT_TRUE(w.create_folder_structure_button->isEnabled());

    w.update_analyze_button_state(true);
    EXPECT_EQ(w.analyze_button->text(), "Stop analyzing");
    EXPECT_EQ(status_text(w), "Analyzing\u2026");
    EXPECT_TRUE(w.create_folder_structure_button->isVisibleTo(&w));
    EXPECT_FALSE(w.create_folder_structure_button->isEnabled());
    // Needs a window with the test menu, as whitelist_llm_test_action is null when both flags are
    // off. These actions could change the settings, rules or caches a run is working with.
    for (QAction* action : {w.manage_local_backends_action, w.sorting_rules_action, w.folder_structure_action,
                            w.reset_learned_behavior_action, w.clear_cache_action, w.whitelist_llm_test_action}) {
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    }
    EXPECT_FALSE(w.sorting_rules_button->isEnabled());
    // The dialog is disabled as a whole, so that one already on screen cannot change the rules
    // during a run either.
    EXPECT_FALSE(w.sorting_rules_dialog->isEnabled());

    w.update_analyze_button_state(false);
    EXPECT_TRUE(w.create_folder_structure_button->isEnabled());
    EXPECT_TRUE(w.sorting_rules_action->isEnabled());
    EXPECT_TRUE(w.sorting_rules_dialog->isEnabled());

    w.settings.set_sorting_mode(SortingMode::GeneratedCategories);
    w.update_settings_action_states();
    EXPECT_FALSE(w.create_folder_structure_button->isVisibleTo(&w));
}

TEST_F(MainAppTest, EditActionsWorkOnTheFolderEntryAndErrorsShowTheirBox)
{
    MainApp& w = open();
    // The window has to be visible here, as the focus and the key press further down are meant for
    // widgets on screen.
    w.show();
    w.folder_path_edit->setText(QStringLiteral("/srv/photos"));
    // Enabled only where they would act on the folder entry: Copy, Cut and
    // Delete on its selection, Paste with text to paste.
    const auto enabled = [&w] {
        // The order is copy, cut, paste, delete, and the expected vectors below follow it.
        return std::vector<bool>{w.copy_action->isEnabled(), w.cut_action->isEnabled(), w.paste_action->isEnabled(),
                                 w.delete_action->isEnabled()};
    };
    QApplication::clipboard()->clear();
    w.folder_path_edit->deselect();
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false}));
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    // Neither the menu nor the entry was touched since the last check, so Paste has to follow the
    // clipboard's own change.
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, true, false}));
    w.folder_path_edit->setReadOnly(true);
    // Starts at position 1 and takes 3 characters, which selects "srv" in "/srv/photos". In a
    // read-only entry that permits Copy alone; even Paste is off, although the clipboard has text.
    w.folder_path_edit->setSelection(1, 3);
    // Emits the menu's signal by hand, as if the user opened it. QLineEdit has no signal for a
    // change of its read-only state, so the opening is the moment to bring the actions up to date.
    w.edit_menu->aboutToShow();
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, false}));
    w.folder_path_edit->setReadOnly(false);
    w.edit_menu->aboutToShow();
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true}));
    w.destination_path_edit->setText(QStringLiteral("/elsewhere"));
    w.destination_path_edit->selectAll();
    // Gives another entry both the selection and the focus. Actions that worked on the focused
    // widget would now copy "/elsewhere" instead of "srv".
    w.destination_path_edit->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    w.copy_action->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "srv");
    w.delete_action->trigger();
    // Deleting "srv" from "/srv/photos" leaves both slashes. The clipboard check after it tells
    // Delete from Cut.
    EXPECT_EQ(w.folder_path_edit->text(), "//photos");
    EXPECT_EQ(w.destination_path_edit->text(), "/elsewhere");
    EXPECT_EQ(QApplication::clipboard()->text(), "srv");

    // Return on a folder that does not exist.
    w.folder_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(env().root() / "missing")));
    MessageBoxAnswerer answerer;
    QTest::keyClick(w.folder_path_edit.data(), Qt::Key_Return);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].title, "Error");
    EXPECT_EQ(answerer.seen[0].text, "Invalid directory path.");
    EXPECT_EQ(answerer.seen[0].buttons, QStringList{"OK"});
}

// Covers both ways onto the window thread: run_on_ui queues its function even when called there,
// while run_on_ui_blocking called there runs it directly, as a thread that waits for its own event
// loop would never go on.
TEST_F(MainAppTest, WorkersReachTheWindowOnlyThroughItsPostingFunctions)
{
    MainApp& w = open();
    std::vector<std::string> order;
    w.run_on_ui([&order] { order.push_back("queued"); });
    order.push_back("after the call");
    w.run_on_ui_blocking([&order] { order.push_back("direct on the window thread"); });
    EXPECT_TRUE(wait_for([&order] { return order.size() == 3; }));
    // The queued function was posted first but comes last, since it has to wait for the event
    // loop, which turns only in the wait above.
    EXPECT_EQ(order, (std::vector<std::string>{"after the call", "direct on the window thread", "queued"}));

    // From a worker the blocking call runs on the window thread and returns
    // once it has run; stopping the run meanwhile still ends the wait.
    std::atomic<int> served{0};
    std::atomic<bool> wrong_thread{false};
    QThread* gui = QThread::currentThread();
    w.start_analysis_worker([&] {
        // Keeps posting until the stop flag is seen, so a blocking call is very likely under way
        // when the stop comes. The locals it refers to stay valid because the worker is joined
        // before the test ends.
        while (!w.stop_analysis.load()) {
            w.run_on_ui_blocking([&] {
                if (QThread::currentThread() != gui) wrong_thread = true;
                ++served;
            });
        }
    });
    ASSERT_TRUE(wait_for([&served] { return served.load() >= 3; }));
    const auto started = std::chrono::steady_clock::now();
    w.stop_running_analysis();
    // A watchdog: without the served posts the join would never end.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_FALSE(w.analysis_thread.joinable());
    EXPECT_FALSE(wrong_thread.load());
}

TEST_F(MainAppTest, TheWindowIconHasSixSizes)
{
    MainApp& w = open();
    // Counts the distinct sizes the icon can supply, so an image that fails to load lowers the
    // number.
    EXPECT_EQ(w.windowIcon().availableSizes().size(), 6);
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), 6);
}

TEST_F(MainAppTest, APaletteChangeReappliesTheStyleSheets)
{
    // The palette belongs to the whole application and outlives the window, so the original is
    // kept here and set again at the end for the tests that follow.
    const QPalette original = QApplication::palette();
    MainApp& w = open();
    QPalette light = original;
    light.setColor(QPalette::Window, QColor("#f0f0f0"));
    light.setColor(QPalette::WindowText, QColor("#000000"));
    light.setColor(QPalette::Base, QColor("#ffffff"));
    // The same white as Base, which would make alternating rows look alike. The style sheet has to
    // move the shade a little by itself: #ffffff becomes #fefefe here, and #101010 becomes #141414
    // in the dark palette.
    light.setColor(QPalette::AlternateBase, QColor("#ffffff"));
    // An unusual colour that is unlikely to be written into a style sheet, so finding it there
    // shows that the sheet was made from the new palette.
    light.setColor(QPalette::HighlightedText, QColor("#123456"));
    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.file_listing_panel->styleSheet().contains("color: #123456;"));
    EXPECT_TRUE(w.file_listing_panel->styleSheet().contains("alternate-background-color: #fefefe;"));
    EXPECT_TRUE(w.folder_structure_plugin_status_label->styleSheet().contains("#0b67c2"));

    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor("#202020"));
    dark.setColor(QPalette::WindowText, QColor("#ffffff"));
    dark.setColor(QPalette::Base, QColor("#101010"));
    dark.setColor(QPalette::AlternateBase, QColor("#101010"));
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.file_listing_panel->styleSheet().contains("alternate-background-color: #141414;"));
    // The label's colour is chosen by the brightness of the palette: the darker blue on the light
    // window, the lighter one on the dark window.
    EXPECT_TRUE(w.folder_structure_plugin_status_label->styleSheet().contains("#7ab7ff"));
    QApplication::setPalette(original);
}

TEST_F(MainAppTest, TheAnalyzeIconFallsBackThroughTheThemeNames)
{
    MainApp& w = open();
    // No theme icon is expected to be found at this point, so both buttons have to show the
    // style's built-in icons.
    EXPECT_EQ(image_of(w.analyze_button->icon()), image_of(w.style()->standardIcon(QStyle::SP_MediaPlay)));
    EXPECT_EQ(image_of(w.sorting_rules_button->icon()),
              image_of(w.style()->standardIcon(QStyle::SP_FileDialogDetailedView)));

    // A theme that has "applications-education" but no "sparkle".
    const fs::path icons = env().make_dir("icons");
    const fs::path theme = icons / "tsrytest";
    fs::create_directories(theme / "16x16" / "apps");
    // The smallest index that makes Qt accept the folder as an icon theme: one directory, with
    // icons of the fixed size 16.
    std::ofstream(theme / "index.theme") << "[Icon Theme]\nName=tsrytest\nDirectories=16x16/apps\n\n"
                                            "[16x16/apps]\nSize=16\nType=Fixed\n";
    QImage glyph(16, 16, QImage::Format_ARGB32);
    glyph.fill(QColor("#ff00ff"));
    ASSERT_TRUE(glyph.save(QString::fromStdString(Utils::path_to_utf8(theme / "16x16/apps/applications-education.png"))));
    // Path and name are set before the next open(), because the button gets its icon while the
    // window is being built.
    QIcon::setThemeSearchPaths({QString::fromStdString(Utils::path_to_utf8(icons))});
    QIcon::setThemeName(QStringLiteral("tsrytest"));
    MainApp& themed = open();
    // The name is that of the theme entry found, so it shows that the missing "sparkle" was passed
    // over and the later candidate taken before the built-in icon.
    EXPECT_EQ(themed.analyze_button->icon().name(), "applications-education");
    // Both theme settings are application-wide, so they are cleared again for the windows of other
    // tests.
    QIcon::setThemeName(QString());
    QIcon::setThemeSearchPaths({});
}

} // namespace
