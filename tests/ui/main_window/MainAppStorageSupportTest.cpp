/*
 * Follows a folder choice from the click to the storage provider that serves it. Choosing a folder
 * runs detection, which may offer a plugin, warn, or stay quiet, and an accepted install rebuilds
 * the provider registry and switches the window, its database and its results coordinator to one
 * new provider. The later tests place a folder choice or a rebuild in the middle of an analysis,
 * held open by a ScriptedModelEndpoint, and check that the switch waits. MessageBoxAnswerer
 * replies to the modal boxes in order and keeps what they said, so it has to exist before the
 * click that raises them.
 */
#include "FolderViewClick.hpp"
#include "MainAppTestSupport.hpp"

#include "CapturedLog.hpp"
#include "MessageBoxAnswerer.hpp"
#include "ScriptedModelEndpoint.hpp"
#include "WaitFor.hpp"
#include "ui/main_window/FolderViewModel.hpp"
#include "storage/CloudPathDetectorProvider.hpp"
#include "storage/LocalFsProvider.hpp"
#include "storage/StoragePluginManager.hpp"
#include "ui/review/CategorizationDialog.hpp"
#include "ui/plugins/PluginsDialog.hpp"
#include "ui/plugins/StoragePluginDialog.hpp"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace tessary::test;
using namespace std::chrono_literals;

namespace {

// A manager whose installs fail with a fixed text (empty: no text).
class FailingInstallManager : public StoragePluginManager {
public:
    FailingInstallManager(std::string config_dir, std::string text)
        : StoragePluginManager(std::move(config_dir)), text_(std::move(text))
    {
    }
    bool install(const std::string&, std::string& error) override
    {
        // Overwrites whatever the caller's string held, so an empty text_ reaches the window as an
        // empty error and brings out its fallback wording.
        error = text_;
        return false;
    }

private:
    std::string text_;
};

// Claims every folder for the local provider, detection-only.
class LocalClaimingDetector : public LocalFsProvider {
public:
    // Differs from the id that detect() reports: the registry can hold this object beside the real
    // local provider, while its detection still points to local_fs.
    std::string id() const override { return "local_claims"; }
    StorageProviderDetection detect(const std::string&) const override
    {
        return {"local_fs", true, true, 100, "path_heuristic", "Looks local."};
    }
};

class MainAppStorageSupportTest : public MainAppTest {
protected:
    void SetUp() override
    {
        MainAppTest::SetUp();
        env().set("TESSARY_STORAGE_PLUGIN_CATALOG_URL", " ");
        env().set("TESSARY_FOLDER_STRUCTURE_PLUGIN_CATALOG_URL", " ");
        settings->set_sorting_mode(SortingMode::GeneratedCategories);
        const fs::path root = env().make_dir("cloud");
        // Detection goes by the path, so the folder names matter: two have a provider's name as a
        // component, and the third has none.
        dropbox = make_dir(root / "Dropbox" / "Papers");
        pcloud = make_dir(root / "pCloud" / "Inbox");
        plain = make_dir(root / "plain");
    }
    void TearDown() override
    {
        // Held answers are let go first, so that a run still waiting for one can end during the
        // base teardown. The endpoint itself is destroyed last, after whatever may still be
        // talking to it.
        if (endpoint) endpoint->release_answers();
        MainAppTest::TearDown();
        endpoint.reset();
    }

    static QString make_dir(const fs::path& path)
    {
        fs::create_directories(path);
        return QString::fromStdString(Utils::path_to_utf8(path));
    }

    // Chooses the folder in the folder-contents view with a click on its row.
    void choose_in_contents_view(const QString& folder)
    {
        click_folder_row(*window->folder_contents_view, window->folder_contents_model->index(folder));
    }

    // Gives an empty string when there is no provider, so a comparison fails with a readable value
    // instead of dereferencing null.
    std::string provider_id() const { return window->storage_provider ? window->storage_provider->id() : ""; }
    // Compares addresses and not ids, because a rebuild makes a new object with the same id and a
    // stale holder would otherwise go unnoticed.
    bool one_provider_everywhere() const
    {
        return window->database.storage_provider_in_use().get() == window->storage_provider.get() &&
               &window->results_coordinator.storage_provider() == window->storage_provider.get();
    }

    QString dropbox, pcloud, plain;
    std::unique_ptr<ScriptedModelEndpoint> endpoint;
};

// Serves both as the expected label and as the scripted answer that tells the answerer which
// button to press.
const QString kOfferButton = QStringLiteral("Install the Brevant plugin mode");

TEST_F(MainAppStorageSupportTest, ADetectedDropboxFolderOffersTheCompatibilityPlugin)
{
    MainApp& w = open();
    // The box opens and is answered inside the click below, so its record can be read as soon as
    // the click returns.
    MessageBoxAnswerer answerer({"<Escape>"});
    choose_in_contents_view(dropbox);

    ASSERT_EQ(answerer.seen.size(), 1u);
    const SeenBox& offer = answerer.seen[0];
    EXPECT_EQ(offer.title, "Install Compatibility Support");
    EXPECT_EQ(offer.text, "Detected a Dropbox folder.");
    EXPECT_EQ(offer.informative, "Install the \"Brevant\" plugin mode now to enable provider-specific compatibility "
                                 "mode for this folder.");
    EXPECT_EQ(offer.detailed, "Detection source: path matching");
    EXPECT_EQ(offer.icon, QMessageBox::Information);
    // One answer; the other button is the box's own for the detailed text.
    EXPECT_EQ(offer.buttons, (QStringList{kOfferButton, "Show Details..."}));
    EXPECT_EQ(offer.default_button, kOfferButton);
    // Escape dismisses the offer, although its one button is the box's
    // escape button: nothing is installed and the provider stays local.
    EXPECT_FALSE(w.storage_plugins->is_installed("cloud_storage_compat"));
    EXPECT_EQ(provider_id(), "local_fs");
    // Declining the plugin does not undo the choice of folder: it is still shown in the window and
    // stored in the settings.
    EXPECT_EQ(w.folder_path_edit->text(), dropbox);
    EXPECT_EQ(w.settings.get_sort_folder(), dropbox.toStdString());
}

TEST_F(MainAppStorageSupportTest, AnOfferIsShownOnceInARowPerFolderAndPlugin)
{
    // The choices are made in order in one window, and boxes is the total expected after the last
    // of them.
    struct Case {
        const char* name;
        std::vector<std::pair<QString, bool>> choices; // folder, from a folder view
        std::size_t boxes;
    };
    // What counts is the last prompt shown. The plain folder raises none, so the memory still
    // holds A and the second A is silent: 1 box. pCloud raises its own offer, which replaces A, so
    // A is offered again: 3 boxes. A choice that does not come from a folder view raises no box.
    const std::vector<Case> cases = {
        {"A twice", {{dropbox, true}, {dropbox, true}}, 1},
        {"A, a plain folder, A", {{dropbox, true}, {plain, true}, {dropbox, true}}, 1},
        {"A, pCloud, A", {{dropbox, true}, {pcloud, true}, {dropbox, true}}, 3},
        {"A through Browse", {{dropbox, false}}, 0},
    };
    for (const Case& c : cases) {
        // A window opened for each case starts with no remembered offer. Otherwise the second
        // case, which begins with the folder the first ended on, would count 0 boxes.
        MainApp& w = open();
        // Three answers cover the largest count in the table; cases with fewer boxes leave the
        // rest unused.
        MessageBoxAnswerer answerer({"<Escape>", "<Escape>", "<Escape>"});
        for (const auto& [folder, from_view] : c.choices) {
            if (from_view) {
                choose_in_contents_view(folder);
            } else {
                w.on_directory_selected(folder, false);
            }
        }
        EXPECT_EQ(answerer.seen.size(), c.boxes) << c.name;
        EXPECT_EQ(provider_id(), "local_fs") << c.name;
    }
}

TEST_F(MainAppStorageSupportTest, AFolderNoPluginHandlesIsWarnedAboutAndLocalOnesNeverPrompt)
{
    MainApp& w = open();
    // Added to this window's registry after opening. It recognises a folder for which there is no
    // plugin to offer, which leads to the warning.
    w.storage_registry.register_builtin(
        std::make_shared<CloudPathDetectorProvider>("boxnet_detector", "boxnet", "boxnet",
                                                    std::vector<std::string>{"BoxNet"}, std::vector<std::string>{}));
    const QString boxnet = make_dir(env().root() / "cloud" / "BoxNet" / "Docs");
    {
        MessageBoxAnswerer answerer;
        choose_in_contents_view(boxnet);
        // The same folder again: the count of 1 below shows that warnings, like offers, are not
        // repeated in a row.
        choose_in_contents_view(boxnet);
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].title, "Native Plugin Support Unavailable");
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Warning);
        EXPECT_EQ(answerer.seen[0].text,
                  "A boxnet folder has been detected. Sorting on it is not currently supported in native mode via a "
                  "plugin. The app will continue in local filesystem mode.\n\nDetected a boxnet folder. Dedicated "
                  "compatibility support is not installed, so the app will continue in local filesystem mode.");
        EXPECT_EQ(answerer.seen[0].detailed, "Detection source: path matching");
        EXPECT_EQ(provider_id(), "local_fs");
    }
    // The warning and the offer share one memory: after the warning the
    // Dropbox offer comes, and after the offer the warning again.
    {
        // One scripted answer for two boxes: Escape goes to the Dropbox offer, and the warning is
        // closed without a script.
        MessageBoxAnswerer answerer({"<Escape>"});
        choose_in_contents_view(dropbox);
        choose_in_contents_view(boxnet);
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_EQ(answerer.seen[0].title, "Install Compatibility Support");
        EXPECT_EQ(answerer.seen[1].title, "Native Plugin Support Unavailable");
    }

    // Empties the registry of its cloud detectors, so what is detected for the plain folder comes
    // from the two local entries registered next.
    w.storage_registry.clear();
    w.storage_registry.register_builtin(std::make_shared<LocalFsProvider>());
    w.storage_registry.register_builtin(std::make_shared<LocalClaimingDetector>());
    MessageBoxAnswerer answerer;
    choose_in_contents_view(plain);
    EXPECT_TRUE(answerer.seen.empty());
    // Asks for the decision itself, since the absence of a box could also come from the memory of
    // earlier prompts.
    EXPECT_EQ(w.resolve_storage_support(w.storage_registry.detect(plain.toStdString())).action,
              StorageSupportAction::NoPrompt);
}

TEST_F(MainAppStorageSupportTest, InstallingSwitchesToTheDropboxProviderOnce)
{
    CapturedLog log("core_logger");
    MainApp& w = open();
    // Holding a share keeps the old local provider alive, so its address cannot be reused and the
    // comparison at the end of the test really tells two objects apart.
    const std::shared_ptr<IStorageProvider> local = w.storage_provider;
    // One answer per box, in order: accept the offer, confirm the install notice, confirm the
    // notice that the mode is active.
    MessageBoxAnswerer answerer({kOfferButton, "OK", "OK"});
    choose_in_contents_view(dropbox);

    ASSERT_EQ(answerer.seen.size(), 3u);
    EXPECT_EQ(answerer.seen[1].title, "Compatibility Support Installed");
    EXPECT_EQ(answerer.seen[1].text,
              "Installed \"Brevant\". The app will now switch to compatibility mode for detected cloud folders.");
    EXPECT_EQ(answerer.seen[2].title, "Compatibility Mode Active");
    EXPECT_EQ(answerer.seen[2].text,
              "Detected a supported cloud folder using path matching. The app switched to Dropbox compatibility mode.");
    const std::string line = "Selected storage provider 'dropbox' for '" + dropbox.toStdString() + "' using path_heuristic";
    EXPECT_EQ(log.count(line), 1u) << log.text();
    EXPECT_EQ(provider_id(), "dropbox");
    EXPECT_TRUE(one_provider_everywhere());
    EXPECT_TRUE(w.storage_plugins->is_installed("cloud_storage_compat"));

    // The same folder again: the same provider object, no second line, and
    // the notice is not repeated.
    const IStorageProvider* in_use = w.storage_provider.get();
    choose_in_contents_view(dropbox);
    EXPECT_EQ(w.storage_provider.get(), in_use);
    EXPECT_EQ(log.count("Selected storage provider"), 1u);
    EXPECT_EQ(answerer.seen.size(), 3u);

    // Leaving the plugins dialog rebuilds the registry and finds the
    // folder's provider again, without a word.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<PluginsDialog*>(QApplication::activeModalWidget());
        // Closing waits until the storage page has finished refreshing; until then each tick
        // returns and the timer fires again.
        if (dialog == nullptr || !dialog->isVisible() || dialog->storage_page()->refresh_running()) return;
        closer.stop();
        dialog->storage_page()->button_box()->button(QDialogButtonBox::Close)->click();
    });
    closer.start();
    w.manage_plugins_action->trigger();
    EXPECT_NE(w.storage_provider.get(), in_use);
    EXPECT_EQ(provider_id(), "dropbox");
    EXPECT_TRUE(one_provider_everywhere());
    // The rebuild selects the provider anew and logs it, so the single line from before becomes
    // two, while the boxes stay at three.
    EXPECT_EQ(log.count(line), 2u);
    EXPECT_EQ(answerer.seen.size(), 3u);
    // The local provider is first again, under the same id but as a new object.
    EXPECT_EQ(w.storage_registry.providers().front()->id(), "local_fs");
    EXPECT_NE(w.storage_registry.providers().front(), local);
}

TEST_F(MainAppStorageSupportTest, AFailedInstallShowsTheManagersTextOrTheFallback)
{
    for (const std::string& text : {std::string("The disk is full."), std::string()}) {
        // Replaced before open(), so the window takes the failing manager; the last check in the
        // loop confirms that it holds this one.
        services.storage_plugins = std::make_shared<FailingInstallManager>(Utils::path_to_utf8(data_dir), text);
        MainApp& w = open();
        MessageBoxAnswerer answerer({kOfferButton});
        choose_in_contents_view(dropbox);
        // The accepted offer and the failure message, with no success notice between or after
        // them.
        ASSERT_EQ(answerer.seen.size(), 2u) << text;
        EXPECT_EQ(answerer.seen[1].title, "Install failed");
        EXPECT_EQ(answerer.seen[1].icon, QMessageBox::Warning);
        EXPECT_EQ(answerer.seen[1].text,
                  text.empty() ? QString("Failed to install compatibility support.") : QString::fromStdString(text));
        EXPECT_EQ(provider_id(), "local_fs");
        EXPECT_EQ(w.storage_plugins, services.storage_plugins);
    }
}

// A folder chosen while a run lists and keys paths through the provider
// waits: the entry and the contents follow at once, the provider and its
// prompts after the run.
TEST_F(MainAppStorageSupportTest, AFolderChosenDuringARunGetsItsProviderAfterTheRun)
{
    // Kept in the fixture and not in a local, so that TearDown can release held answers even when
    // an assertion ends the test early.
    endpoint = std::make_unique<ScriptedModelEndpoint>("Finance : Taxes");
    CustomApiEndpoint custom;
    custom.name = "Scripted";
    custom.base_url = endpoint->base_url();
    custom.model = "scripted";
    settings->set_active_custom_api_id(settings->upsert_custom_api_endpoint(custom));
    settings->set_llm_choice(LLMChoice::Remote_Custom);
    const fs::path folder = env().make_dir("sort-me");
    std::ofstream(folder / "note.txt") << "text";
    MainApp& w = open();
    w.folder_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(folder)));
    const IStorageProvider* before = w.storage_provider.get();

    // Set before the run starts, so its first request stays unanswered and the analysis is still
    // active when the folder is clicked.
    endpoint->hold_until_released();
    w.on_analyze_clicked();
    // Without this wait the click could come before the run has got as far as the model.
    ASSERT_TRUE(wait_for([&] { return endpoint->started_requests() >= 1; }));
    MessageBoxAnswerer answerer({kOfferButton, "OK", "OK"});
    // Goes through the explorer tree this time, the other view in which a folder can be clicked.
    click_folder_row(*w.file_explorer_view, w.file_explorer_model->index(dropbox));
    EXPECT_EQ(w.folder_path_edit->text(), dropbox);
    EXPECT_EQ(w.folder_contents_model->rootPath(), dropbox);
    // Lets the event loop run for 50 ms, so a prompt or a switch that was merely queued would show
    // up before the checks that nothing happened.
    QTest::qWait(50);
    EXPECT_TRUE(answerer.seen.empty());
    EXPECT_EQ(w.storage_provider.get(), before);

    w.on_analyze_clicked(); // Stop
    // The stop has joined the thread by the time the call returns, and the postponed provider
    // choice with its three boxes has run as well.
    EXPECT_FALSE(w.analysis_thread.joinable());
    ASSERT_EQ(answerer.seen.size(), 3u);
    EXPECT_EQ(answerer.seen[0].title, "Install Compatibility Support");
    EXPECT_EQ(provider_id(), "dropbox");
    EXPECT_TRUE(one_provider_everywhere());
}

// A registry rebuild asked for during a run waits for its end; the analysed
// folder's provider is then found again before the review opens on it.
TEST_F(MainAppStorageSupportTest, ARebuildDuringARunIsFollowedByTheFoldersProviderBeforeTheReview)
{
    endpoint = std::make_unique<ScriptedModelEndpoint>("Finance : Taxes");
    CustomApiEndpoint custom;
    custom.name = "Scripted";
    custom.base_url = endpoint->base_url();
    custom.model = "scripted";
    settings->set_active_custom_api_id(settings->upsert_custom_api_endpoint(custom));
    settings->set_llm_choice(LLMChoice::Remote_Custom);
    std::ofstream(Utils::utf8_to_path(dropbox.toStdString()) / "paper.txt") << "text";
    MainApp& w = open();
    std::string error;
    // Installed through the manager and not through the window's offer, so no box appears. The
    // registry has to be rebuilt before choosing the folder can find the new provider.
    ASSERT_TRUE(w.storage_plugins->install("cloud_storage_compat", error)) << error;
    w.rebuild_storage_provider_registry();
    w.on_directory_selected(dropbox, false);
    ASSERT_EQ(provider_id(), "dropbox");
    const IStorageProvider* running_with = w.storage_provider.get();

    // Stays null until the slot has seen the review, which makes it the signal for the wait below.
    const IStorageProvider* reviewed_with = nullptr;
    std::string id_at_review;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dialog = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget())) {
            reviewed_with = dialog->storage_provider.get();
            id_at_review = provider_id();
            // Checked while the dialog is open, before reject(), because this is the moment when
            // review and window have to agree.
            EXPECT_EQ(reviewed_with, w.storage_provider.get());
            EXPECT_TRUE(one_provider_everywhere());
            dialog->reject();
        }
    });
    closer.start();
    endpoint->hold_until_released();
    w.on_analyze_clicked();
    ASSERT_TRUE(wait_for([&] { return endpoint->started_requests() >= 1; }));
    // Asked for while the request is held: the call returns with the running provider still in
    // place.
    w.rebuild_storage_provider_registry();
    EXPECT_EQ(w.storage_provider.get(), running_with);
    endpoint->release_answers();
    // Both conditions are needed: the review has been seen, and the analysis thread has been
    // joined.
    ASSERT_TRUE(wait_for([&] { return reviewed_with != nullptr && !w.analysis_thread.joinable(); }, 20s));
    closer.stop();
    EXPECT_EQ(id_at_review, "dropbox");
    EXPECT_NE(reviewed_with, running_with) << "the held-back rebuild ran before the review";
}

// The review dialog the window keeps shares the provider it was given: a
// registry rebuild afterwards leaves it a living one.
TEST_F(MainAppStorageSupportTest, AKeptReviewOutlivesARegistryRebuild)
{
    endpoint = std::make_unique<ScriptedModelEndpoint>("Finance : Taxes");
    CustomApiEndpoint custom;
    custom.name = "Scripted";
    custom.base_url = endpoint->base_url();
    custom.model = "scripted";
    settings->set_active_custom_api_id(settings->upsert_custom_api_endpoint(custom));
    settings->set_llm_choice(LLMChoice::Remote_Custom);
    const fs::path folder = env().make_dir("sort-me");
    std::ofstream(folder / "note.txt") << "text";
    MainApp& w = open();
    w.folder_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(folder)));

    bool reviewed = false;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dialog = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget())) {
            reviewed = true;
            dialog->reject();
        }
    });
    closer.start();
    w.on_analyze_clicked();
    ASSERT_TRUE(wait_for([&] { return reviewed && !w.analysis_thread.joinable(); }, 20s));
    closer.stop();
    // Rejecting the review closes it but does not destroy it; the window still owns the dialog.
    ASSERT_NE(w.review_dialog, nullptr);

    // A weak pointer watches the provider without keeping it alive, so expired() tells whether
    // anyone else still shares it.
    std::weak_ptr<IStorageProvider> reviewed_with = w.storage_provider;
    w.rebuild_storage_provider_registry();
    // The window has moved on to a rebuilt provider, so the kept dialog's share is what holds the
    // old one.
    EXPECT_FALSE(reviewed_with.expired());
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the dialog handles the language change here, after the
    // rebuild, while it still holds the old provider.
    QApplication::sendEvent(w.review_dialog.get(), &change);
    w.review_dialog.reset();
    // With the dialog gone nobody holds the old provider, which shows that the window, database
    // and coordinator let go of it in the rebuild.
    EXPECT_TRUE(reviewed_with.expired());
}

} // namespace
