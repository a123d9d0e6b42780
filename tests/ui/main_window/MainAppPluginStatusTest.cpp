/*
 * Drives a main window wired to a scripted plugin manager and checks the plugin status label, the
 * offer to install or enable the plugin, the catalog refresh behind an install, and the model
 * recommendation. A test typically scripts the manager, opens the window in existing-tree mode,
 * picks a destination or asks for the offer directly, and then reads the label and the message
 * boxes that were recorded. The window and the test hold the same manager object, so its profiles,
 * installed ids and failure settings can be changed while the window is open. A box answerer has
 * to be alive before the action that raises a box, because the box blocks in its own event loop
 * until something answers it.
 */
#include "MainAppTestSupport.hpp"

#include "CapturedLog.hpp"
#include "MessageBoxAnswerer.hpp"
#include "ScriptedFolderStructurePluginManager.hpp"
#include "WaitFor.hpp"

#include "ui/main_window/DestinationTreeScanner.hpp"
#include "routing/FolderPurposeMetadata.hpp"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <QUrl>

#include <gtest/gtest.h>
#include <spdlog/details/os.h>

#include <optional>
#include <thread>

namespace fs = std::filesystem;
using namespace tessary::test;

namespace {

using namespace std::chrono_literals;

// Used for installed ids, catalog entries and searches in the state file. The first status
// profile's id, "johnny_decimal_support/jd", starts with the same text.
constexpr const char* kPluginId = "johnny_decimal_support";

// Fixture that puts the scripted manager into the services before a test opens the window, and
// gives each test one archive-shaped destination.
class MainAppPluginStatusTest : public MainAppTest {
protected:
    void SetUp() override
    {
        // Comes first because the environment, data directory and services used below belong to
        // the base fixture.
        MainAppTest::SetUp();
        // Set before the manager is constructed, so the variable is already in place for whatever
        // reads it from then on.
        env().set("TESSARY_FOLDER_STRUCTURE_PLUGIN_CATALOG_URL", " ");
        manager = std::make_shared<ScriptedFolderStructurePluginManager>(Utils::path_to_utf8(data_dir));
        services.folder_structure_plugins = manager;
        archive = make_archive("archive");
    }

    // Builds a destination that has to be recognised as an archive: range folders on the first
    // level, and in each a numbered folder that falls inside the range, 11 under 10-19 and 21
    // under 20-29.
    fs::path make_archive(const std::string& name) const
    {
        const fs::path root = env().make_dir(name);
        for (const char* folder : {"10-19 Admin/11 Contracts", "20-29 Finance/21 Invoices"}) {
            fs::create_directories(root / folder);
        }
        return root;
    }
    // The counterexample to make_archive: folders without numbers, which must bring neither a
    // label nor an offer.
    fs::path make_plain(const std::string& name) const
    {
        const fs::path root = env().make_dir(name);
        fs::create_directories(root / "Photos");
        fs::create_directories(root / "Letters");
        return root;
    }

    // Sets the mode before opening, so the window starts in it, and again on the window's own
    // settings, so it holds on return whatever opening did. Tests that need generated categories
    // switch away afterwards.
    MainApp& open_existing_tree()
    {
        settings->set_sorting_mode(SortingMode::ExistingFolderTree);
        MainApp& w = open();
        w.settings.set_sorting_mode(SortingMode::ExistingFolderTree);
        return w;
    }

    // The destination is walked off the window thread; the label and the
    // offer follow once the walk is back.
    static void walked(MainApp& w)
    {
        // A window without a scanner counts as finished. The assertion leaves just this helper, so
        // after a timeout the calling test carries on with the failure recorded.
        ASSERT_TRUE(wait_for([&w] { return w.destination_tree_scanner == nullptr || w.destination_tree_scanner->idle(); }));
    }
    // Selects a destination through the window's handler and returns once the walk is back. The
    // offer can come up inside this call, so create the answerer first.
    void choose(MainApp& w, const fs::path& destination)
    {
        w.on_destination_directory_selected(QString::fromStdString(Utils::path_to_utf8(destination)));
        walked(w);
    }
    // Recomputes the label for the path now in the destination edit and waits for the walk, so a
    // check right after it does not see the previous answer.
    void update_status(MainApp& w)
    {
        w.update_folder_structure_plugin_status({});
        walked(w);
    }

    // Replaces the manager's profiles with two that match the archive in different ways, the first
    // by its structure kind and the second by a detector. The order matters: the label lists them
    // as given, and a test reads the second by index.
    void add_status_profiles()
    {
        FolderStructurePluginProfile jd;
        jd.id = "johnny_decimal_support/jd";
        jd.name = "Johnny Decimal profile";
        // The label shows this kind as "Johnny.Decimal" and does not use the profile's own name,
        // while the second profile appears under its name.
        jd.structure_kind = "Johnny_Decimal";
        FolderStructurePluginProfile codes;
        codes.id = "client_codes/codes";
        codes.name = "Client Codes";
        codes.detectors = {"johnny_decimal_like"};
        manager->profiles = {jd, codes};
    }

    // Reads the file again on each call, so a check made after a click sees what the manager has
    // written since.
    std::string state_json() const { return read_text(manager->state_file()); }

    // Shared with the window through the services; changing its fields changes what the window is
    // told next.
    std::shared_ptr<ScriptedFolderStructurePluginManager> manager;
    fs::path archive;
};

// Breaks one condition at a time: page, sorting mode, profiles, then destination. Each step first
// restores what the one before it broke, so a hidden label has a single cause.
TEST_F(MainAppPluginStatusTest, TheStatusLineNamesThePluginsGuidingTheDestination)
{
    add_status_profiles();
    MainApp& w = open_existing_tree();
    w.destination_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(archive)));
    QLabel* label = w.folder_structure_plugin_status_label;
    ASSERT_NE(label, nullptr);
    // The categorization service asks the same manager.
    ASSERT_EQ(w.categorization_service.folder_structure_profiles().size(), 2u);
    EXPECT_EQ(w.categorization_service.folder_structure_profiles()[1].name, "Client Codes");

    w.results_stack->setCurrentIndex(w.folder_contents_page);
    update_status(w);
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), "Plugin used: Johnny.Decimal, Client Codes");
    EXPECT_EQ(label->toolTip(), "Folder-structure guidance is active for the destination folder.");

    w.results_stack->setCurrentIndex(w.categorized_results_page);
    update_status(w);
    EXPECT_TRUE(label->isHidden()) << "results page";
    EXPECT_TRUE(label->text().isEmpty());

    w.results_stack->setCurrentIndex(w.folder_contents_page);
    w.settings.set_sorting_mode(SortingMode::GeneratedCategories);
    update_status(w);
    EXPECT_TRUE(label->isHidden()) << "mode 0";

    w.settings.set_sorting_mode(SortingMode::ExistingFolderTree);
    manager->profiles.clear();
    update_status(w);
    EXPECT_TRUE(label->isHidden()) << "no profiles";

    // A destination that matches nothing shows nothing either.
    add_status_profiles();
    w.destination_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(make_plain("plain"))));
    update_status(w);
    EXPECT_TRUE(label->isHidden()) << "plain tree";
}

// The walk of a destination visits every file of the levels it reads; a
// folder of many files must not hold the window while it runs. The folder-
// purpose file being a folder makes the walk log a warning, whose thread
// tells where the walk ran.
TEST_F(MainAppPluginStatusTest, TheDestinationIsWalkedOffTheWindowThread)
{
    // The pattern puts the thread id first, then level and message, so a captured line begins like
    // "4711|warning|".
    CapturedLog log("core_logger", "%t|%l|%v");
    add_status_profiles();
    fs::create_directories(archive / FolderPurposeMetadata::kFileName);
    MainApp& w = open_existing_tree();
    w.results_stack->setCurrentIndex(w.folder_contents_page);
    // The trailing bar ends the number; without it, thread 47 would also match a line from thread
    // 4711.
    const std::string window_thread = std::to_string(spdlog::details::os::thread_id()) + "|";
    {
        MessageBoxAnswerer answerer({"Later"});
        choose(w, archive);
        ASSERT_EQ(answerer.seen.size(), 1u) << "the offer still comes";
    }
    EXPECT_EQ(w.folder_structure_plugin_status_label->text(), "Plugin used: Johnny.Decimal, Client Codes");
    std::size_t walks = 0;
    for (const std::string& line : log.lines()) {
        if (line.find("Ignoring folder-purpose metadata") == std::string::npos) continue;
        ++walks;
        // Searching backwards from position 0 can match only at the start of the line, so a result
        // of 0 would mean the window thread wrote it.
        EXPECT_NE(line.rfind(window_thread, 0), 0u) << "walked on the window thread: " << line;
    }
    // Also guards the loop above, which would pass without checking anything if no such line had
    // been logged.
    EXPECT_EQ(walks, 1u) << "the label and the offer share one walk";
}

// What a walk finds is shown only for the destination still chosen.
TEST_F(MainAppPluginStatusTest, ADestinationChosenDuringTheWalkReplacesTheOlderAnswer)
{
    add_status_profiles();
    MainApp& w = open_existing_tree();
    w.results_stack->setCurrentIndex(w.folder_contents_page);
    const fs::path plain = make_plain("plain");
    // Lives to the end of the test, so the later count of one covers both halves: none for the
    // abandoned archive and one after the return to it.
    MessageBoxAnswerer answerer({"Later"});
    // The two selections follow each other with no wait between them, so the second arrives while
    // the first answer is still outstanding.
    w.on_destination_directory_selected(QString::fromStdString(Utils::path_to_utf8(archive)));
    w.on_destination_directory_selected(QString::fromStdString(Utils::path_to_utf8(plain)));
    walked(w);
    EXPECT_TRUE(answerer.seen.empty()) << "no offer for the archive left behind";
    EXPECT_TRUE(w.folder_structure_plugin_status_label->isHidden());

    // Back to the archive: offered and named, once each.
    choose(w, archive);
    EXPECT_EQ(answerer.seen.size(), 1u);
    EXPECT_FALSE(w.folder_structure_plugin_status_label->isHidden());
    // A page switch before the walk is back leaves the label hidden.
    w.update_folder_structure_plugin_status({});
    // The switch has to fall between the two requests: the first is made while the label may be
    // shown, the second when it may not, and the first answer must not bring the label back.
    w.results_stack->setCurrentIndex(w.categorized_results_page);
    w.update_folder_structure_plugin_status({});
    walked(w);
    EXPECT_TRUE(w.folder_structure_plugin_status_label->isHidden());
}

// Choosing archive, archive, other, archive gives 1, 0, 0 and 1 offers. A repeat is judged against
// the destination chosen just before, so "Later" does not silence the archive for good.
TEST_F(MainAppPluginStatusTest, TheOfferComesOncePerDestinationInARow)
{
    CapturedLog log;
    MainApp& w = open_existing_tree();
    const std::string root = Utils::path_to_utf8(archive);
    {
        MessageBoxAnswerer answerer({"Later"});
        choose(w, archive);
        ASSERT_EQ(answerer.seen.size(), 1u);
        const SeenBox& box = answerer.seen[0];
        EXPECT_EQ(box.title, "Ordwick: available");
        EXPECT_EQ(box.text, "The destination folder looks like a Johnny.Decimal archive.");
        EXPECT_EQ(box.informative, "Ordwick can add dedicated starter folders and routing guidance.");
        EXPECT_EQ(box.icon, QMessageBox::Information);
        // Shown in the platform's order of their roles.
        QStringList buttons = box.buttons;
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{"Install Ordwick", "Later", "Not interested", "Read More"}));
        EXPECT_EQ(box.default_button, "Install Ordwick");
    }
    EXPECT_EQ(log.count("Offering Johnny.Decimal folder-structure plugin for destination '" + root + "'"), 1u);
    {
        MessageBoxAnswerer answerer({"Later"});
        choose(w, archive);
        EXPECT_TRUE(answerer.seen.empty()) << "the same destination again";
        choose(w, make_plain("other"));
        EXPECT_TRUE(answerer.seen.empty()) << "not an archive";
        choose(w, archive);
        ASSERT_EQ(answerer.seen.size(), 1u) << "back again";
    }
    // In the generated-categories mode nothing is offered.
    w.settings.set_sorting_mode(SortingMode::GeneratedCategories);
    MessageBoxAnswerer none;
    // A new archive, so the silence comes from the mode and not from a repeated destination.
    choose(w, make_archive("second"));
    EXPECT_TRUE(none.seen.empty());
}

TEST_F(MainAppPluginStatusTest, AnInstalledButDisabledPluginIsOfferedForEnabling)
{
    manager->installed_ids = {kPluginId};
    std::string error;
    ASSERT_TRUE(manager->set_enabled(kPluginId, false, &error)) << error;
    // Makes sure the id is in the file beforehand, so its absence after the click is the work of
    // "Enable".
    ASSERT_NE(state_json().find(kPluginId), std::string::npos);
    MainApp& w = open_existing_tree();
    {
        MessageBoxAnswerer answerer({"Enable"});
        choose(w, archive);
        // One answer is scripted but two boxes are recorded: the offer, then the confirmation.
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_EQ(answerer.seen[0].title, "Ordwick: disabled");
        EXPECT_EQ(answerer.seen[0].informative,
                  "Ordwick is installed but disabled. Enable it to load its folder guidance.");
        QStringList buttons = answerer.seen[0].buttons;
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{"Do not suggest", "Enable", "Ignore"}));
        EXPECT_EQ(answerer.seen[0].default_button, "Enable");
        EXPECT_EQ(answerer.seen[1].title, "Plugin enabled");
        EXPECT_EQ(answerer.seen[1].text, "Ordwick is enabled. Run the analysis again to use the folder guidance.");
    }
    EXPECT_EQ(state_json().find(kPluginId), std::string::npos);
    // The key must still be there; otherwise a missing or empty file would also pass the check
    // above.
    EXPECT_NE(state_json().find("disabled_plugin_ids"), std::string::npos);
    EXPECT_TRUE(w.johnny_decimal_plugin_active());
    MessageBoxAnswerer quiet;
    EXPECT_FALSE(w.maybe_show_johnny_decimal_plugin_suggestion({})) << "active now";
    EXPECT_TRUE(quiet.seen.empty());
}

TEST_F(MainAppPluginStatusTest, AFailingEnableSaysSo)
{
    manager->installed_ids = {kPluginId};
    // Disabling has to come before the failure is scripted, or this set-up call would meet the
    // failure itself.
    ASSERT_TRUE(manager->set_enabled(kPluginId, false, nullptr));
    manager->set_enabled_failure = "Failed to save folder-structure plugin state.";
    MainApp& w = open_existing_tree();
    {
        MessageBoxAnswerer answerer({"Enable"});
        EXPECT_FALSE(w.maybe_show_johnny_decimal_plugin_suggestion({}));
        ASSERT_EQ(answerer.seen.size(), 2u);
        // Without a folder description the text says "This folder"; a chosen destination gives
        // "The destination folder".
        EXPECT_EQ(answerer.seen[0].text, "This folder looks like a Johnny.Decimal archive.");
        EXPECT_EQ(answerer.seen[1].title, "Enable failed");
        EXPECT_EQ(answerer.seen[1].text, "Failed to save folder-structure plugin state.");
        EXPECT_EQ(answerer.seen[1].icon, QMessageBox::Warning);
    }

    // An empty message still counts as a failure, so the window has to fall back on its own
    // wording.
    manager->set_enabled_failure = "";
    MessageBoxAnswerer again({"Enable"});
    EXPECT_FALSE(w.maybe_show_johnny_decimal_plugin_suggestion({}));
    ASSERT_EQ(again.seen.size(), 2u);
    EXPECT_EQ(again.seen[1].text, "Failed to enable Ordwick.");
}

TEST_F(MainAppPluginStatusTest, NotInterestedIsSavedAndSilencesTheWindowAndRuns)
{
    MainApp& w = open_existing_tree();
    {
        MessageBoxAnswerer answerer({"Not interested"});
        choose(w, archive);
        ASSERT_EQ(answerer.seen.size(), 1u);
    }
    EXPECT_TRUE(w.settings.get_hide_johnny_decimal_plugin_suggestion());
    const std::string config = read_text(config_path());
    const auto key = config.find("HideJohnnyDecimalPluginSuggestion");
    ASSERT_NE(key, std::string::npos) << config;
    // Looks from the key to the end of its line, so a "true" belonging to another setting does not
    // count. If the key is on the last line with no newline, the length is cut at the end of the
    // text.
    EXPECT_EQ(config.substr(key, config.find('\n', key) - key).find("true") == std::string::npos, false);

    MessageBoxAnswerer answerer;
    choose(w, make_archive("another"));
    EXPECT_FALSE(w.should_offer_johnny_decimal_plugin_for_root(QString::fromStdString(Utils::path_to_utf8(archive))));
    // As a run asks, from its worker.
    std::atomic<bool> answer{true};
    std::thread worker([&] { answer = w.maybe_show_johnny_decimal_plugin_suggestion({}); });
    // Waits before joining, because a join would block the window thread while the worker may
    // still need it for an answer.
    ASSERT_TRUE(wait_for([&] { return !answer; }, 5s));
    worker.join();
    EXPECT_TRUE(answerer.seen.empty());
}

// The returned value tells whether the user was sent to a page: false after "Cancel", true after
// "Open Plugin Page" or "Read More".
TEST_F(MainAppPluginStatusTest, APackageTheCatalogLacksLeadsToThePluginPage)
{
    manager->entries = {FolderStructurePluginCatalogEntry{kPluginId, "Johnny.Decimal Support", "", "1.0.0", "", ""}};
    MainApp& w = open_existing_tree();
    QStringList opened;
    // Records the address and reports success, so no browser is started.
    w.url_opener = [&opened](const QString& url) { opened << url; return true; };
    {
        MessageBoxAnswerer answerer({"Install Ordwick", "Cancel"});
        EXPECT_FALSE(w.maybe_show_johnny_decimal_plugin_suggestion("destination folder"));
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_EQ(answerer.seen[1].title, "Plugin package unavailable");
        EXPECT_EQ(answerer.seen[1].text, "The Ordwick plugin package is not available from the plugin catalog yet.");
        EXPECT_EQ(answerer.seen[1].informative, "Open the plugin page instead?");
        EXPECT_EQ(answerer.seen[1].buttons, (QStringList{"Open Plugin Page", "Cancel"}));
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(manager->installs.load(), 0);
    {
        MessageBoxAnswerer answerer({"Install Ordwick", "Open Plugin Page"});
        EXPECT_TRUE(w.maybe_show_johnny_decimal_plugin_suggestion({}));
    }
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith("/plugins/johnny-decimal-support/")) << opened[0].toStdString();
    {
        MessageBoxAnswerer answerer({"Read More"});
        EXPECT_TRUE(w.maybe_show_johnny_decimal_plugin_suggestion({}));
    }
    EXPECT_EQ(opened.size(), 2);
    // Three offers were made in this test; a fourth refresh would mean that one of them asked the
    // catalog twice.
    EXPECT_EQ(manager->refreshes.load(), 3);
}

TEST_F(MainAppPluginStatusTest, APublishedPackageIsInstalledThroughTheManager)
{
    manager->entries = {FolderStructurePluginCatalogEntry{kPluginId, "Johnny.Decimal Support", "", "1.0.0",
                                                          "https://downloads.tessary.invalid/jd.tsryplugin", "ab12"}};
    MainApp& w = open_existing_tree();
    {
        MessageBoxAnswerer answerer({"Install Ordwick"});
        EXPECT_TRUE(w.maybe_show_johnny_decimal_plugin_suggestion({}));
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_EQ(answerer.seen[1].title, "Plugin installed");
        EXPECT_EQ(answerer.seen[1].text, "Ordwick is installed. Run the analysis again to use the new folder guidance.");
    }
    EXPECT_EQ(manager->installs.load(), 1);
    EXPECT_TRUE(w.johnny_decimal_plugin_active());

    // Takes the plugin away again; while it is active no offer is made and the failure path could
    // not be reached.
    manager->installed_ids.clear();
    manager->install_succeeds = false;
    MessageBoxAnswerer answerer({"Install Ordwick"});
    EXPECT_FALSE(w.maybe_show_johnny_decimal_plugin_suggestion({}));
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[1].title, "Install failed");
    EXPECT_EQ(answerer.seen[1].text, "Scripted install failure.");
}

TEST_F(MainAppPluginStatusTest, ASlowCatalogRefreshKeepsTheWindowServingEvents)
{
    // With a tick each 50 ms, 3 s allow about 60 ticks. The check below asks for 10, which leaves
    // room for a slow machine.
    manager->refresh_time = 3s;
    MainApp& w = open_existing_tree();
    int ticks = 0;
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    MessageBoxAnswerer answerer({"Install Ordwick", "Cancel"});
    EXPECT_FALSE(w.maybe_show_johnny_decimal_plugin_suggestion({}));
    EXPECT_EQ(manager->refreshes.load(), 1);
    // A download on the GUI thread would let it fire once at most.
    EXPECT_GE(ticks, 10) << "the timer kept firing during the 3 s refresh";
    // The wait must leave no busy cursor behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// While the catalog refresh waits (its loop keeps the window painting),
// the window takes no input: Analyze starts nothing, another folder brings no
// second offer. Closing the window ends the wait at once, without a box.
TEST_F(MainAppPluginStatusTest, DuringAHeldCatalogRefreshOnlyACloseGetsThrough)
{
    // Gives the window a selected model, so that Analyze has something it could start.
    CustomApiEndpoint custom;
    custom.name = "Unreached";
    custom.base_url = "http://127.0.0.1:9/v1";
    custom.model = "m";
    settings->set_active_custom_api_id(settings->upsert_custom_api_endpoint(custom));
    settings->set_llm_choice(LLMChoice::Remote_Custom);
    manager->entries = {FolderStructurePluginCatalogEntry{kPluginId, "Johnny.Decimal Support", "", "1.0.0", "", ""}};
    const QString first = QString::fromStdString(Utils::path_to_utf8(archive));
    const QString second = QString::fromStdString(Utils::path_to_utf8(make_archive("second")));
    settings->set_sort_folder(first.toStdString());
    MainApp& w = open_existing_tree();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(wait_for_depth_check());
    // A disabled button would ignore the click anyway, and the check that no analysis started
    // would prove nothing.
    ASSERT_TRUE(w.analyze_button->isEnabled());
    const std::string stored = settings->get_sort_folder();
    QStringList opened;
    w.url_opener = [&opened](const QString& url) { opened << url; return true; };

    // Set before the offer, so the refresh stays open until the test lets it go.
    manager->hold_refresh = true;
    bool acted = false;
    bool analysis_started = false;
    // Fallback that frees the refresh after 30 s, so a wait that ignores the close ends in a
    // failed check and not in a hang.
    QTimer release;
    release.setSingleShot(true);
    release.setInterval(30000);
    QObject::connect(&release, &QTimer::timeout, [this] { manager->hold_refresh = false; });
    QTimer during;
    during.setInterval(10);
    // Fires from the event loop that runs inside the offer call below. It acts once, and not
    // before the refresh has really begun.
    QObject::connect(&during, &QTimer::timeout, [&] {
        if (acted || !manager->refreshing.load()) return;
        acted = true;
        QTest::mouseClick(w.analyze_button, Qt::LeftButton);
        // Taken right after the click, before the close below can end or clear anything the click
        // had started.
        analysis_started = w.analysis_thread.joinable() || w.progress_dialog != nullptr;
        w.folder_path_edit->setFocus();
        w.folder_path_edit->setText(second);
        QTest::keyClick(w.folder_path_edit, Qt::Key_Return);
        w.close();
        // A refresh that ignored the close would wait for this.
        release.start();
    });
    during.start();
    MessageBoxAnswerer answerer({"Install Ordwick"});
    EXPECT_FALSE(w.maybe_show_johnny_decimal_plugin_suggestion({}));
    // Read before the timer is stopped: a single-shot timer that has fired is no longer active, so
    // true means the wait ended by the close.
    const bool still_held = release.isActive();
    during.stop();
    release.stop();
    manager->hold_refresh = false;
    ASSERT_TRUE(acted);
    EXPECT_TRUE(still_held) << "the close did not end the wait";
    EXPECT_FALSE(analysis_started);
    EXPECT_EQ(settings->get_sort_folder(), stored);
    // One box in all: no second offer for the other folder, and no message about the package after
    // the close.
    ASSERT_EQ(answerer.seen.size(), 1u) << answerer.seen.back().title.toStdString();
    EXPECT_EQ(answerer.seen[0].title, "Ordwick: available");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(wait_for([&] { return !w.isVisible(); })) << "the window did not close";
    EXPECT_EQ(manager->installs.load(), 0);
    EXPECT_TRUE(opened.isEmpty());
    // The helper ends on its own once the catalog answers.
    manager->hold_refresh = false;
    EXPECT_TRUE(wait_for([&] { return !manager->refreshing.load(); }));
    // Gives a late result from the helper time to reach the event loop, so that a box it raised
    // would be counted below.
    QTest::qWait(50);
    EXPECT_EQ(answerer.seen.size(), 1u);
}

// What a run asks through its context's callback, from the worker.
TEST_F(MainAppPluginStatusTest, ARunWaitsOnTheOfferAndAClosingWindowEndsTheWait)
{
    MainApp& w = open_existing_tree();
    w.folder_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(archive)));
    // Asks as a run does. The answer is -1 while pending, 0 when the run goes on and 1 when it
    // stops. The worker shares ownership of the context, which therefore outlives this lambda.
    const auto ask_from_worker = [&w](std::atomic<int>& answer) {
        answer = -1;
        auto context = std::make_shared<AnalysisWorkflowContext>(w.make_analysis_workflow_context());
        w.start_analysis_worker([context, &answer] { answer = context->offer_johnny_decimal_plugin() ? 1 : 0; });
    };
    std::atomic<int> answer{-1};
    {
        MessageBoxAnswerer answerer({"Later"});
        ask_from_worker(answer);
        ASSERT_TRUE(wait_for([&] { return answer.load() != -1; }));
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].title, "Ordwick: available");
        EXPECT_EQ(answerer.seen[0].text, "This folder looks like a Johnny.Decimal archive.");
        EXPECT_EQ(answer.load(), 0) << "Later: the run goes on";
    }
    {
        QStringList opened;
        w.url_opener = [&opened](const QString& url) { opened << url; return true; };
        MessageBoxAnswerer answerer({"Read More"});
        ask_from_worker(answer);
        ASSERT_TRUE(wait_for([&] { return answer.load() != -1; }));
        EXPECT_EQ(answer.load(), 1) << "Read More: the run stops";
        EXPECT_EQ(opened.size(), 1);
    }
    // Closing while the worker waits on the box (the box runs its own loop,
    // so the close comes from a timer): the box goes, the wait ends.
    std::optional<std::chrono::steady_clock::time_point> closed_at;
    bool worker_done_at_close_return = false;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Waits until the worker's question is really on screen. The earlier answerers are gone by
        // now, so the box stays open until the close.
        if (closed_at || qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) == nullptr) return;
        closed_at = std::chrono::steady_clock::now();
        w.close();
        // Read as soon as close() returns: a thread that is no longer joinable shows that the
        // window did not leave its worker running.
        worker_done_at_close_return = !w.analysis_thread.joinable();
    });
    closer.start();
    ask_from_worker(answer);
    ASSERT_TRUE(wait_for([&] { return closed_at && answer.load() != -1; }));
    EXPECT_LT(std::chrono::steady_clock::now() - *closed_at, 2s);
    closer.stop();
    EXPECT_TRUE(worker_done_at_close_return);
    // A close counts like "Later" and not as a request to stop for the plugin.
    EXPECT_EQ(answer.load(), 0);
    EXPECT_FALSE(w.analysis_thread.joinable());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainAppPluginStatusTest, TheModelRecommendationFitsExistingTreesAndWeakerModels)
{
    MainApp& w = open_existing_tree();
    // Pairs each model choice with whether the recommendation is expected for it.
    const std::pair<LLMChoice, bool> cases[] = {
        {LLMChoice::Local_4b_Gemma, true}, {LLMChoice::Local_3b_legacy, true}, {LLMChoice::Local_7b, true},
        {LLMChoice::Custom, true},         {LLMChoice::Local_7b_Gemma, false}, {LLMChoice::Local_4b_Qwen35, false},
        {LLMChoice::Remote_OpenAI, false}, {LLMChoice::Remote_Gemini, false}, {LLMChoice::Remote_Custom, false},
    };
    for (const auto& [choice, shown] : cases) {
        w.settings.set_llm_choice(choice);
        QString name;
        // Catches the box's object name while the box is open, since it can no longer be asked
        // once it has been answered.
        QTimer probe;
        probe.setInterval(5);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) name = box->objectName();
        });
        probe.start();
        // A new answerer for each choice, so the count belongs to that choice alone.
        MessageBoxAnswerer answerer;
        w.maybe_recommend_existing_folder_llm();
        ASSERT_EQ(answerer.seen.size(), shown ? 1u : 0u) << static_cast<int>(choice);
        if (shown) {
            EXPECT_EQ(answerer.seen[0].title, "Recommended model for existing folders");
            EXPECT_TRUE(answerer.seen[0].text.startsWith("Not all LLMs handle existing folder structures"));
            EXPECT_EQ(name, "existingFolderLlmRecommendation");
        }
    }
    w.settings.set_sorting_mode(SortingMode::GeneratedCategories);
    // This choice does bring the box in the table above, so the silence here is due to the sorting
    // mode.
    w.settings.set_llm_choice(LLMChoice::Local_7b);
    MessageBoxAnswerer answerer;
    w.maybe_recommend_existing_folder_llm();
    EXPECT_TRUE(answerer.seen.empty());
}

} // namespace

