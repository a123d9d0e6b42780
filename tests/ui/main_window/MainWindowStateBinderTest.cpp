/*
 * Checks how the main window's controls and the settings follow each other: at start, on a click,
 * after a silent restore and when the window shuts down. Several tests change controls with their
 * signals blocked or write settings directly, then call one update method, so that its result can
 * be seen without the handlers. The round trip goes through config.ini: the file is written, a
 * window loads it and shuts down, and a second Settings object reads the file back. Other tests
 * cover the scan options, the rename pairs, the question about visual model files and the sorting
 * mode.
 */
#include "MainAppTestSupport.hpp"

#include "CapturedLog.hpp"
#include "LLMSelectionTestSupport.hpp"
#include "MessageBoxAnswerer.hpp"
#include "TinyModel.hpp"
#include "WaitFor.hpp"
#include "categorize/WhitelistStore.hpp"
#include "ui/model_selection/LLMSelectionDialog.hpp"
#include "ui/main_window/MainWindowStateBinder.hpp"
#include "ui/main_window/SortingRulesDialog.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <thread>

namespace fs = std::filesystem;
using namespace tessary::test;

namespace {

// The configuration has to be written before open(), because a window that is already open has
// loaded its settings.
class MainWindowStateBinderTest : public MainAppTest {
protected:
    // Writes config.ini's [Settings] section before the window loads it.
    void write_config(const std::string& lines)
    {
        fs::create_directories(config_path().parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a window reads it. Opening it also drops what an earlier case left there.
        std::ofstream(config_path()) << "[Settings]\n" << lines;
    }

    // What a fresh program would read back from config.ini.
    std::unique_ptr<Settings> reread() const
    {
        // A separate object, not the fixture's settings, so a value that was changed in memory but
        // never saved doesn't pass.
        auto fresh = std::make_unique<Settings>();
        fresh->load();
        return fresh;
    }

    // A window outside test mode, shut down so it writes config.ini.
    MainApp& open_and_shut(const std::string& config_lines)
    {
        write_config(config_lines);
        MainApp& w = open(false, false);
        // After shutdown the window still exists, so a test can look at its controls beside the
        // saved file. The reference holds until the fixture's window is reset.
        w.shutdown();
        return w;
    }

    // Sets a control with its signals blocked, as a restore does.
    template <typename Control>
    static void set_quietly(const QPointer<Control>& control, bool checked)
    {
        // While the blocker lives, the toggled handlers don't run: nothing is stored and dependent
        // controls keep their state. A test then has to call the update method itself.
        const QSignalBlocker blocker(control.data());
        control->setChecked(checked);
    }
};

TEST_F(MainWindowStateBinderTest, SettingsRoundTripThroughConfigIni)
{
    const fs::path sort_folder = env().make_dir("to-sort");
    const fs::path regular_file = sort_folder / "not-a-folder.txt";
    std::ofstream(regular_file) << "x";
    const std::string folder = Utils::path_to_utf8(sort_folder);
    const QString home = QDir::homePath();

    struct Case {
        const char* what;
        std::string config;
        // Gets the shut-down window, the settings read back from disk and the log since before the
        // start, so one case can compare all three.
        std::function<void(MainApp&, Settings&, const CapturedLog&)> check;
    };
    const std::vector<Case> cases = {
        {"both sorts off: unchecking \"Sort files\" at start checks \"Sort folders\"",
         "CategorizeFiles = false\nCategorizeDirectories = false\n",
         [](MainApp& w, Settings& saved, const CapturedLog&) {
             // Both sorts off would leave nothing to sort, so the start turns folders on. The
             // corrected pair is what gets saved: files false, folders true.
             EXPECT_FALSE(w.categorize_files_checkbox->isChecked());
             EXPECT_TRUE(w.categorize_directories_checkbox->isChecked());
             EXPECT_EQ(w.scan_options, FileScanOptions::Directories);
             EXPECT_FALSE(saved.get_categorize_files());
             EXPECT_TRUE(saved.get_categorize_directories());
             EXPECT_FALSE(saved.get_include_subdirectories());
         }},
        {"subfolders with sorted folders: refused",
         "CategorizeDirectories = true\nIncludeSubdirectories = true\n",
         [](MainApp& w, Settings& saved, const CapturedLog&) {
             // Sorting folders and scanning subfolders exclude each other. Folders win: the other
             // box is unchecked and disabled, and false is written back over the true in the file.
             EXPECT_FALSE(w.include_subdirectories_checkbox->isChecked());
             EXPECT_FALSE(w.include_subdirectories_checkbox->isEnabled());
             EXPECT_TRUE(saved.get_categorize_directories());
             EXPECT_FALSE(saved.get_include_subdirectories());
         }},
        {"the sort folder deleted: the home folder instead",
         "SortFolder = " + folder + "/gone\n",
         [home](MainApp& w, Settings& saved, const CapturedLog&) {
             // The missing path is replaced everywhere: in the edit, in the status message and in
             // the saved settings.
             EXPECT_EQ(w.folder_path_edit->text(), home);
             EXPECT_EQ(w.statusBar()->currentMessage(), "Loaded folder " + home);
             EXPECT_FALSE(w.status_ready);
             EXPECT_EQ(saved.get_sort_folder(), home.toStdString());
         }},
        {"a destination that is a regular file: cleared",
         "SortFolder = " + folder + "\nDestinationFolder = " + Utils::path_to_utf8(regular_file) + "\n",
         [folder, regular_file](MainApp& w, Settings& saved, const CapturedLog& log) {
             EXPECT_TRUE(log.has_line("warning|Destination folder path is invalid: " + Utils::path_to_utf8(regular_file)));
             // An empty stored destination means the sort folder itself, so the edit shows that
             // folder while the setting stays empty.
             EXPECT_EQ(w.destination_path_edit->text().toStdString(), folder);
             EXPECT_EQ(saved.get_sort_folder(), folder);
             EXPECT_EQ(saved.get_destination_folder(), "");
         }},
        {"a destination equal to the folder: saved empty",
         "SortFolder = " + folder + "\nDestinationFolder = " + folder + "\n",
         [folder](MainApp& w, Settings& saved, const CapturedLog& log) {
             // Equal folders are a valid choice, so there is no warning. The destination is saved
             // as empty and the edit still shows the path.
             EXPECT_FALSE(log.contains("Destination folder path is invalid"));
             EXPECT_EQ(w.destination_path_edit->text().toStdString(), folder);
             EXPECT_EQ(saved.get_destination_folder(), "");
         }},
        {"an active whitelist that is gone: \"Default\" with its lists",
         "UseWhitelist = true\nSortingMode = GeneratedCategories\nActiveWhitelist = Gone\n",
         [](MainApp& w, Settings& saved, const CapturedLog&) {
             EXPECT_EQ(w.whitelist_selector->currentText(), "Default");
             // The selector is usable because this configuration also turns whitelists on and
             // picks generated categories; an existing folder tree would disable it.
             EXPECT_TRUE(w.whitelist_selector->isEnabled());
             const auto default_list = w.whitelist_store.get("Default");
             // Stops only this check if the list is missing, before the optional is dereferenced
             // below.
             ASSERT_TRUE(default_list);
             EXPECT_EQ(saved.get_active_whitelist(), "Default");
             EXPECT_EQ(saved.get_allowed_categories(), default_list->categories);
             EXPECT_EQ(saved.get_allowed_subcategories(), default_list->subcategories);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made before the window opens, since the warnings looked for are written while it starts.
        CapturedLog log;
        MainApp& w = open_and_shut(c.config);
        // Read only after open_and_shut has returned, because the shutdown is what writes the
        // file.
        auto saved = reread();
        c.check(w, *saved, log);
        // The old window goes before the next case rewrites config.ini, and before the log of this
        // case goes out of scope.
        window.reset();
    }
}

TEST_F(MainWindowStateBinderTest, TheLoadedFolderMessageGoesAfterThreeSeconds)
{
    MainApp& w = open();
    w.show();
    const QString shown = w.statusBar()->currentMessage();
    EXPECT_EQ(shown, "Loaded folder " + QDir::homePath());
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(wait_for([&w] { return w.statusBar()->currentMessage().isEmpty(); }, std::chrono::seconds(8)));
    // The message was put up inside open(), before this clock started, so slightly less than three
    // seconds can be measured. The limit of 2500 ms leaves room for that.
    EXPECT_GE(clock.elapsed(), 2500);
}

TEST_F(MainWindowStateBinderTest, EffectiveScanOptions)
{
    MainApp& w = open();
    struct Case {
        const char* what;
        // Each "only" flag counts just together with the analysis before it, as the last row
        // shows.
        bool pictures, pictures_only, documents, documents_only, subfolders;
        FileScanOptions sorted; // the window's files/folders bits
        // The result as a number made of bits: 1 for files, 2 for folders, 8 for subfolders. So 3
        // is files and folders, and 9 is files in subfolders as well.
        int expected;
    };
    using F = FileScanOptions;
    // The rows give the rules. An active "only" option replaces the sorts by files alone, so Files
    // and Directories with subfolders become 1 + 8 = 9. Content analysis without "only" adds files
    // to folders, 2 + 1 = 3. Subfolders add 8 only when files are scanned and folders are not, so
    // folders alone stay at 2 and nothing sorted stays at 0.
    const Case cases[] = {
        {"only pictures with subfolders, folders sorted too", true, true, false, false, true, F::Files | F::Directories, 9},
        {"only pictures with subfolders, folders alone", true, true, false, false, true, F::Directories, 9},
        {"only pictures", true, true, false, false, false, F::Files | F::Directories, 1},
        {"\"Sort folders\" alone", false, false, false, false, false, F::Directories, 2},
        {"\"Sort folders\" alone never recursive", false, false, false, false, true, F::Directories, 2},
        {"subfolders, both sorts off, no content analysis", false, false, false, false, true, F::None, 0},
        {"documents by content with only \"Sort folders\"", false, false, true, false, false, F::Directories, 3},
        {"documents by content, both sorts off, subfolders", false, false, true, false, true, F::None, 9},
        {"\"only\" without its analysis counts for nothing", false, true, false, true, false, F::Directories, 2},
    };
    for (const Case& c : cases) {
        Settings& s = *settings;
        // Held at false in every row: whether folders are sorted comes from scan_options here, not
        // from this setting.
        s.set_categorize_directories(false);
        s.set_analyze_images_by_content(c.pictures);
        s.set_process_images_only(c.pictures_only);
        s.set_analyze_documents_by_content(c.documents);
        s.set_process_documents_only(c.documents_only);
        s.set_include_subdirectories(c.subfolders);
        // Assigned directly, not through the boxes, whose handlers would correct combinations such
        // as both sorts off.
        w.scan_options = c.sorted;
        EXPECT_EQ(static_cast<int>(w.effective_scan_options()), c.expected) << c.what;
    }

    // Asked from another thread, it is answered on the GUI thread.
    settings->set_analyze_documents_by_content(true);
    settings->set_process_documents_only(true);
    settings->set_include_subdirectories(true);
    // Starts with a value other than the expected one, so a worker that never got its answer fails
    // the comparison below.
    FileScanOptions from_worker = F::Hidden;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        from_worker = w.effective_scan_options();
        done.store(true);
    });
    // The wait keeps this thread handling events, which the worker's call depends on. Joining
    // first would block both: the worker waits for the GUI thread and the GUI thread for the
    // worker.
    EXPECT_TRUE(wait_for([&done] { return done.load(); }));
    worker.join();
    // The last row left Directories in scan_options. Document analysis with its "only" option
    // replaces that by files, 1, and subfolders add 8.
    EXPECT_EQ(static_cast<int>(from_worker), 9);
}

// The enabled states that decide each case, from the seven inputs.
TEST_F(MainWindowStateBinderTest, TheFullPassEnablesByTheSevenInputs)
{
    // Most cases list only the controls that their inputs decide; a control that is not listed is
    // not checked there.
    MainApp& w = open();
    SortingRulesDialog* dialog = w.sorting_rules_dialog.data();
    // The labels are looked up with at(), which throws on a name missing from this map, so a
    // misspelt label in a case can't pass unnoticed.
    const std::map<std::string, QWidget*> control = {
        {"sort files", w.categorize_files_checkbox},
        {"sort folders", w.categorize_directories_checkbox},
        {"mode", w.sorting_mode_combo},
        {"subcategories", w.use_subcategories_checkbox},
        {"style", w.categorization_style_consistent_radio},
        {"style label", w.categorization_style_label},
        {"use whitelist", w.use_whitelist_checkbox},
        {"suggest new folders", w.suggest_new_folders_checkbox},
        {"documents", w.analyze_documents_checkbox},
        {"document options", w.process_documents_only_checkbox},
        {"audio/video", w.add_audio_video_metadata_checkbox},
        {"pictures", w.analyze_images_checkbox},
    };
    struct Case {
        const char* what;
        // The order matters, as the cases fill these seven flags by position; the strings in a
        // case are followed by them and then by the expected states.
        bool pictures, pictures_only, rename_pictures, documents, documents_only, rename_documents, existing_tree;
        std::map<std::string, bool> enabled;
    };
    // When only pictures are processed and they are renamed in place, nothing is moved, so the
    // sorting controls go off. With both "only" options and just the pictures renamed in place,
    // documents are still moved, and the same controls stay on.
    const Case cases[] = {
        {"only pictures, renamed without moving", true, true, true, false, false, false, false,
         {{"sort files", false}, {"mode", false}, {"subcategories", false}, {"style", false}, {"style label", false},
          {"use whitelist", false}, {"suggest new folders", false}, {"sort folders", false}, {"documents", false},
          {"audio/video", false}, {"pictures", true}}},
        {"only pictures, moved", true, true, false, false, false, false, false,
         {{"sort folders", false}, {"documents", false}, {"document options", false}, {"mode", true},
          {"sort files", true}, {"subcategories", true}}},
        {"both only-options, pictures alone renamed without moving", true, true, true, true, true, false, false,
         {{"subcategories", true}, {"style", true}, {"use whitelist", true}, {"sort files", true}, {"mode", true}}},
        {"existing folder tree", false, false, false, false, false, false, true,
         {{"subcategories", false}, {"style", false}, {"use whitelist", false}, {"suggest new folders", true},
          {"sort folders", true}, {"documents", true}, {"pictures", true}}},
        {"everything off, category folders", false, false, false, false, false, false, false,
         {{"subcategories", true}, {"style", true}, {"use whitelist", true}, {"suggest new folders", false},
          {"document options", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All boxes are set silently first, so no handler changes a neighbour halfway. The single
        // call of update_image_only_controls then sees the finished combination.
        set_quietly(w.analyze_images_checkbox, c.pictures);
        set_quietly(w.process_images_only_checkbox, c.pictures_only);
        set_quietly(w.rename_images_only_checkbox, c.rename_pictures);
        // The offer is set with its rename-only box because the two belong together: rename-only
        // without the offer is not a state the window shows.
        set_quietly(w.offer_rename_images_checkbox, c.rename_pictures);
        set_quietly(w.analyze_documents_checkbox, c.documents);
        set_quietly(w.process_documents_only_checkbox, c.documents_only);
        set_quietly(w.rename_documents_only_checkbox, c.rename_documents);
        set_quietly(w.offer_rename_documents_checkbox, c.rename_documents);
        // The mode goes in through the settings and not through the combo box, so the pass has to
        // read it from there.
        settings->set_sorting_mode(c.existing_tree ? SortingMode::ExistingFolderTree : SortingMode::GeneratedCategories);
        w.update_image_only_controls();
        for (const auto& [name, enabled] : c.enabled) EXPECT_EQ(control.at(name)->isEnabled(), enabled) << name;
        // isVisibleTo tells whether the button would be visible if the window were shown, so the
        // window needn't be on screen.
        EXPECT_EQ(w.create_folder_structure_button->isVisibleTo(&w), c.existing_tree);
    }

    // During an analysis the button stays but cannot be used.
    settings->set_sorting_mode(SortingMode::ExistingFolderTree);
    // Changing the flag refreshes nothing by itself; the pass on the next line reads it. It is put
    // back afterwards so that the later checks don't run as if an analysis were going on.
    w.analysis_in_progress = true;
    w.update_image_only_controls();
    EXPECT_TRUE(w.create_folder_structure_button->isVisibleTo(&w));
    EXPECT_FALSE(w.create_folder_structure_button->isEnabled());
    w.analysis_in_progress = false;

    // "Sort folders" checked disables "Scan subfolders" through the setting.
    w.categorize_directories_checkbox->click();
    EXPECT_TRUE(settings->get_categorize_directories());
    EXPECT_FALSE(w.include_subdirectories_checkbox->isEnabled());
    // The box is still checked here while the setting says false, which sets the two apart.
    settings->set_categorize_directories(false);
    w.update_image_only_controls();
    EXPECT_TRUE(w.include_subdirectories_checkbox->isEnabled()) << "the setting decides, not the box";

    // The picture group shows only while picture analysis is on.
    set_quietly(w.process_images_only_checkbox, false);
    set_quietly(w.analyze_images_checkbox, false);
    // Expanding the group is stored at once, though the group can't show yet. That is why it
    // appears as soon as picture analysis comes on, without another click.
    w.image_options_toggle->setChecked(true);
    EXPECT_FALSE(w.image_options_container->isVisibleTo(dialog)) << "hidden though expanded";
    EXPECT_FALSE(w.rename_images_only_checkbox->isEnabled());
    set_quietly(w.analyze_images_checkbox, true);
    // The box was checked with its signals blocked, so the group has to be updated by hand.
    w.update_image_analysis_controls();
    EXPECT_TRUE(w.image_options_container->isVisibleTo(dialog));
    EXPECT_TRUE(settings->get_image_options_expanded());
}

TEST_F(MainWindowStateBinderTest, RenameOnlyBoxesComeWithTheirOffersAndOneSortStaysOn)
{
    // Both pairs start with rename-only and its offer on, so the first click in each round takes
    // the offer away.
    write_config("AnalyzeImagesByContent = true\nOfferRenameImages = true\nRenameImagesOnly = true\n"
                 "AnalyzeDocumentsByContent = true\nOfferRenameDocuments = true\nRenameDocumentsOnly = true\n");
    MainApp& w = open();
    ASSERT_TRUE(w.rename_images_only_checkbox->isChecked());

    struct Pair {
        const char* what;
        QCheckBox* offer;
        QCheckBox* rename_only;
        // Functions rather than values, because each is called after every click and has to read
        // the setting as it is then.
        std::function<bool()> stored_offer;
        std::function<bool()> stored_rename_only;
    };
    Settings& s = *settings;
    const Pair pairs[] = {
        {"pictures", w.offer_rename_images_checkbox, w.rename_images_only_checkbox,
         [&s] { return s.get_offer_rename_images(); }, [&s] { return s.get_rename_images_only(); }},
        {"documents", w.offer_rename_documents_checkbox, w.rename_documents_only_checkbox,
         [&s] { return s.get_offer_rename_documents(); }, [&s] { return s.get_rename_documents_only(); }},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.what);
        // Taking the offer away takes rename-only with it, in the boxes and in the settings.
        p.offer->click();
        EXPECT_FALSE(p.offer->isChecked());
        EXPECT_FALSE(p.rename_only->isChecked());
        EXPECT_FALSE(p.stored_offer());
        EXPECT_FALSE(p.stored_rename_only());
        // The other direction: asking for rename-only brings the offer back, so each round ends
        // with both on again.
        p.rename_only->click();
        EXPECT_TRUE(p.offer->isChecked());
        EXPECT_TRUE(p.rename_only->isChecked());
        EXPECT_TRUE(p.stored_offer());
        EXPECT_TRUE(p.stored_rename_only());
    }

    // Rename-only without its offer in memory: the restore shows both on and
    // leaves the settings as they were.
    s.set_rename_images_only(true);
    s.set_offer_rename_images(false);
    // The mismatch was written straight into the settings. The restore corrects only what is
    // shown; if it ran the handlers, the offer would be stored as true and the check below would
    // fail.
    w.state_binder->sync_settings_to_ui();
    EXPECT_TRUE(w.rename_images_only_checkbox->isChecked());
    EXPECT_TRUE(w.offer_rename_images_checkbox->isChecked());
    EXPECT_FALSE(s.get_offer_rename_images());
    EXPECT_TRUE(s.get_rename_images_only());

    // "Sort files" off with folders and subfolders off: folders take over.
    set_quietly(w.process_images_only_checkbox, false);
    set_quietly(w.process_documents_only_checkbox, false);
    // The quiet changes refreshed nothing, so the pass is called here. It has to leave the sort
    // boxes enabled, since click() is ignored by a disabled one.
    w.update_image_only_controls();
    ASSERT_TRUE(w.categorize_files_checkbox->isChecked());
    ASSERT_FALSE(w.categorize_directories_checkbox->isChecked());
    // The handler must not leave the window without anything to sort, so unchecking files checks
    // folders, stores both and sets scan_options to match.
    w.categorize_files_checkbox->click();
    EXPECT_TRUE(w.categorize_directories_checkbox->isChecked());
    EXPECT_TRUE(s.get_categorize_directories());
    EXPECT_FALSE(s.get_categorize_files());
    EXPECT_EQ(w.scan_options, FileScanOptions::Directories);

    // With "Scan subfolders" on, both may stay off.
    w.categorize_files_checkbox->click();
    // Files were checked again just before, so folders can now go off without the rule stepping
    // in. Folders must be off first, because they keep "Scan subfolders" disabled.
    w.categorize_directories_checkbox->click();
    ASSERT_FALSE(w.categorize_directories_checkbox->isChecked());
    w.include_subdirectories_checkbox->click();
    ASSERT_TRUE(s.get_include_subdirectories());
    // The same click as before, now with subfolders on: folders aren't turned on in its place, and
    // scan_options ends as None.
    w.categorize_files_checkbox->click();
    EXPECT_FALSE(w.categorize_files_checkbox->isChecked());
    EXPECT_FALSE(w.categorize_directories_checkbox->isChecked());
    EXPECT_EQ(w.scan_options, FileScanOptions::None);
}

TEST_F(MainWindowStateBinderTest, PictureAnalysisNeedsTheVisualModelFiles)
{
    MainApp& w = open();
    ASSERT_FALSE(w.visual_llm_files_available());
    // "OK" opens the model selection; it is cancelled here, so no files
    // arrive.
    int selections_opened = 0;
    // The question and the model selection are both modal, so the click below returns only when
    // they are closed. The timer does that for the selection; the answerer handles the box.
    QTimer rejecter;
    rejecter.setInterval(5);
    QObject::connect(&rejecter, &QTimer::timeout, [&selections_opened] {
        // While the message box is on top the cast gives null and the tick is skipped. The
        // visibility test keeps a dialog that is not showing from being counted.
        auto* dialog = dynamic_cast<LLMSelectionDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        ++selections_opened;
        dialog->reject();
    });
    rejecter.start();
    // Return answers with the default: the multi-gigabyte download is not it.
    for (const QString& answer : {QStringLiteral("<Return>"), QStringLiteral("Cancel"), QStringLiteral("OK")}) {
        SCOPED_TRACE(answer.toStdString());
        MessageBoxAnswerer answerer({answer});
        // The counter runs on over the three answers, so each round compares the difference: 1
        // after "OK", 0 after the other two.
        const int opened_before = selections_opened;
        // Every round starts from an unchecked box, which the end of the round before has
        // confirmed, so each click tries to turn the option on.
        w.analyze_images_checkbox->click();
        EXPECT_EQ(selections_opened - opened_before, answer == QLatin1String("OK") ? 1 : 0);
        ASSERT_EQ(answerer.seen.size(), 1U);
        const SeenBox& box = answerer.seen.front();
        EXPECT_EQ(box.title, "Download required");
        EXPECT_EQ(box.text, "Image analysis requires visual LLM files. Download them now?");
        EXPECT_EQ(box.icon, QMessageBox::Information);
        EXPECT_EQ(box.buttons, (QStringList{"OK", "Cancel"}));
        EXPECT_EQ(box.default_button, "Cancel");
        // Without files the option stays off either way.
        EXPECT_FALSE(w.analyze_images_checkbox->isChecked());
        EXPECT_FALSE(settings->get_analyze_images_by_content());
        EXPECT_FALSE(w.process_images_only_checkbox->isEnabled());
    }

    // A custom visual model with its projector present: no question.
    CustomLLM custom;
    custom.name = "Tiny";
    custom.path = Utils::path_to_utf8(TinyModel::path());
    // The model and its projector are both given as existing files before the window is asked
    // whether the visual model is available.
    custom.mmproj_path = Utils::path_to_utf8(TinyModel::projector_path());
    const std::string id = settings->upsert_custom_llm(custom);
    // A custom model is selected by the prefix "custom:" followed by the id that the upsert
    // returned.
    settings->set_visual_model_id("custom:" + id);
    ASSERT_TRUE(w.visual_llm_files_available());
    // Given no answers, since no box is expected; it is here to show that none was seen.
    MessageBoxAnswerer answerer;
    w.analyze_images_checkbox->click();
    EXPECT_TRUE(answerer.seen.empty());
    EXPECT_TRUE(w.analyze_images_checkbox->isChecked());
    EXPECT_TRUE(settings->get_analyze_images_by_content());
    EXPECT_TRUE(w.process_images_only_checkbox->isEnabled());
}

TEST_F(MainWindowStateBinderTest, TheStyleRadiosAreSetQuietlyAndStoreWhenClicked)
{
    MainApp& w = open();
    // Both radios are watched, because changing the choice toggles two buttons: one goes on, the
    // other off.
    QSignalSpy refined(w.categorization_style_refined_radio.data(), &QRadioButton::toggled);
    QSignalSpy consistent(w.categorization_style_consistent_radio.data(), &QRadioButton::toggled);
    // Selects the consistent style without a signal. The stored hint stays false, so the radios
    // and the setting differ until a radio is clicked.
    w.set_categorization_style(true);
    EXPECT_TRUE(w.categorization_style_consistent_radio->isChecked());
    EXPECT_FALSE(w.categorization_style_refined_radio->isChecked());
    EXPECT_EQ(refined.count() + consistent.count(), 0);
    EXPECT_FALSE(settings->get_use_consistency_hints()) << "setting the radios stores nothing";

    // The radios are disabled for an existing folder tree, so the mode with item data 0 is chosen
    // before they can be clicked.
    w.sorting_mode_combo->setCurrentIndex(w.sorting_mode_combo->findData(0));
    ASSERT_TRUE(w.categorization_style_refined_radio->isEnabled());
    w.categorization_style_refined_radio->click();
    EXPECT_FALSE(settings->get_use_consistency_hints());
    EXPECT_FALSE(w.categorization_style_consistent_radio->isChecked());
    // This click turns the stored hint from false to true, which shows that the click and not the
    // earlier silent change does the storing.
    w.categorization_style_consistent_radio->click();
    EXPECT_TRUE(settings->get_use_consistency_hints());
    EXPECT_FALSE(w.categorization_style_refined_radio->isChecked());
}

// Follows the mode from the combo box into the settings and on to the folder structure button,
// which shows only for an existing folder tree.
TEST_F(MainWindowStateBinderTest, TheSortingModeComboStoresItsItemDataAndOneWithoutDataCountsAsExisting)
{
    write_config("SortingMode = GeneratedCategories\n");
    MainApp& w = open();
    EXPECT_EQ(w.sorting_mode_combo->currentData().toInt(), 0);
    EXPECT_FALSE(w.create_folder_structure_button->isVisibleTo(&w));
    w.sorting_mode_combo->addItem(QStringLiteral("no data"));
    // The added item is the last one, so its index is count() - 1. Selecting it runs the handler
    // as a user's choice would.
    w.sorting_mode_combo->setCurrentIndex(w.sorting_mode_combo->count() - 1);
    // An item without data gives an invalid QVariant, whose toInt() is 0, the number of generated
    // categories. The missing data therefore has to be recognised before the conversion, or this
    // item would pick the wrong mode.
    EXPECT_EQ(settings->get_sorting_mode(), SortingMode::ExistingFolderTree);
    EXPECT_TRUE(w.create_folder_structure_button->isVisibleTo(&w));
    w.sorting_mode_combo->setCurrentIndex(w.sorting_mode_combo->findData(0));
    EXPECT_EQ(settings->get_sorting_mode(), SortingMode::GeneratedCategories);
    // Copying the controls back must give the mode that the handler has already stored, so both
    // ways of reading the combo box agree.
    w.state_binder->sync_ui_to_settings();
    EXPECT_EQ(settings->get_sorting_mode(), SortingMode::GeneratedCategories);
}

} // namespace
