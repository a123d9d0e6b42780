/*
 * Drives the model selection dialog the way a user would, by finding its widgets under their
 * object names and clicking its buttons, then checks what ends up in the settings and in the saved
 * file. Where a test builds the dialog itself, the path is dialog, LLMSelectionStore::store,
 * settings->save(), and then a fresh read of the file. The closing test lets the main window walk
 * that path through its own opener. The runtime-pack dialogs are replaced through TestHooks
 * runners, so a hook has to be installed before the click that would open such a dialog. Those
 * hooks outlive a single dialog, which is why they are set anew or reset.
 */
#include "ui/model_selection/LLMSelectionStore.hpp"

#include "LLMSelectionTestSupport.hpp"
#include "MainAppTestSupport.hpp"
#include "MessageBoxAnswerer.hpp"
#include "config/Logger.hpp"
#include "records/VisualModelIds.hpp"
#include "ui/model_selection/LLMSelectionDialog.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <spdlog/spdlog.h>

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;
using namespace tessary::test;

namespace {

// Matches on both type and object name, and the dialog keeps ownership of the result. EXPECT is
// used because gtest's ASSERT macros need a function that returns void; the name is streamed so
// that a renamed widget shows up in the failure text.
template <typename T = QWidget>
T* child(QWidget& dialog, const char* name)
{
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Takes the button box without a name, so it relies on the dialog having one with a standard Ok
// button.
QPushButton* ok_of(QWidget& dialog) { return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }

// Selects by the enum value stored as item data, so neither the label nor the row order matters.
// findData() gives -1 for a choice that is not offered, and setCurrentIndex(-1) then clears the
// combo.
void choose(QWidget& dialog, const char* combo_name, LLMChoice choice)
{
    auto* combo = child<QComboBox>(dialog, combo_name);
    combo->setCurrentIndex(combo->findData(static_cast<int>(choice)));
}

class LLMSelectionStoreTest : public LLMSelectionTest {};

// The columns hold the values expected in the file, including those of providers the case does not
// touch: the Gemini row still expects an empty OpenAI key and gpt-4o-mini. A custom model and a
// custom endpoint both exist in each case, so an id saved for the kind not chosen would be
// noticed.
TEST_F(LLMSelectionStoreTest, AnAcceptedChoiceIsStoredWithOnlyTheIdsItUses)
{
    const struct {
        LLMChoice choice;
        const char* name;
        const char* openai_key;
        const char* openai_model;
        const char* gemini_key;
        const char* gemini_model;
        bool custom_id;
        bool api_id;
    } cases[] = {
        {LLMChoice::Remote_OpenAI, "Remote_OpenAI", "sk-open", "gpt-4.1", "", "gemini-2.5-flash-lite", false, false},
        {LLMChoice::Remote_Gemini, "Remote_Gemini", "", "gpt-4o-mini", "AIza-gem", "gemini-2.5-pro", false, false},
        {LLMChoice::Remote_Custom, "Remote_Custom", "", "gpt-4o-mini", "", "gemini-2.5-flash-lite", false, true},
        {LLMChoice::Custom, "Custom", "", "gpt-4o-mini", "", "gemini-2.5-flash-lite", true, false},
        {LLMChoice::Local_7b_Gemma, "Local_7b_Gemma", "", "gpt-4o-mini", "", "gemini-2.5-flash-lite", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already run SetUp() for the test, so the fixture is torn down first and built
        // again. This gives the case fresh settings, and gtest's own TearDown() later closes the
        // last round.
        TearDown();
        SetUp();
        const fs::path models = env().make_dir("models");
        env().set("LOCAL_LLM_7B_GEMMA_DOWNLOAD_URL", "https://models.invalid/gemma-7b.gguf");
        // The file name equals the last part of the URL above, which lets the local Gemma row
        // count as downloaded. The stream is a temporary, so the file is written and closed before
        // the dialog looks at the folder.
        std::ofstream(models / "gemma-7b.gguf") << "GGUF";
        const std::string llm_id = settings->upsert_custom_llm({"", "Mine", "", "/m/mine.gguf", ""});
        const std::string api_id =
            settings->upsert_custom_api_endpoint({"", "Server", "", "https://api.example.com/v1", "k", "m", false});
        settings->set_visual_model_id("retired-model");
        int setups = 0;
        // The runner answers accepted, ready and no restart. It holds the address of this
        // iteration's counter, so the next iteration has to install its own.
        TestHooks::set_backend_setup_dialog_runner(scripted_runner(QDialog::Accepted, true, false, &setups));

        LLMSelectionDialog dialog(*settings);
        child<QLineEdit>(dialog, "modelStorageDirEdit")->setText(QString::fromStdString(Utils::path_to_utf8(models)));
        switch (c.choice) {
        case LLMChoice::Remote_OpenAI:
            // The padding is deliberate: " sk-open " and " gpt-4.1\t" must arrive in the file as
            // "sk-open" and "gpt-4.1". No provider is picked here because a dialog on fresh
            // settings already stands on OpenAI.
            child<QLineEdit>(dialog, "openaiApiKeyEdit")->setText(" sk-open ");
            child<QLineEdit>(dialog, "openaiModelEdit")->setText(" gpt-4.1\t");
            break;
        case LLMChoice::Remote_Gemini:
            choose(dialog, "apiProviderCombo", LLMChoice::Remote_Gemini);
            child<QLineEdit>(dialog, "geminiApiKeyEdit")->setText("  AIza-gem");
            child<QLineEdit>(dialog, "geminiModelEdit")->setText("gemini-2.5-pro ");
            break;
        case LLMChoice::Remote_Custom:
            // No entry is picked, since the single endpoint added above is the one the dialog has
            // to preselect for its id to be saved.
            choose(dialog, "apiProviderCombo", LLMChoice::Remote_Custom);
            break;
        default:
            // Tab 0 holds the local models and tab 1 the remote providers. The custom model and
            // Gemma rows both come through here.
            child<QTabWidget>(dialog, "llmSourceTabs")->setCurrentIndex(0);
            choose(dialog, "localModelCombo", c.choice);
            break;
        }
        // click() on a disabled button does nothing, so this separates an incomplete selection
        // from a click that was handled wrongly.
        ASSERT_TRUE(ok_of(dialog)->isEnabled());
        ok_of(dialog)->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        // Only local text models need the runtime (image analysis is off).
        EXPECT_EQ(setups, c.choice == LLMChoice::Custom || c.choice == LLMChoice::Local_7b_Gemma ? 1 : 0);
        LLMSelectionStore::store(dialog, *settings);
        ASSERT_TRUE(settings->save());

        const IniConfig saved = saved_config();
        // The "?" fallback tells a key missing from the file apart from one saved as empty, which
        // matters for the rows that expect "".
        EXPECT_EQ(saved.getValue("Settings", "LLMChoice", "?"), c.name);
        EXPECT_EQ(saved.getValue("Settings", "RemoteApiKey", "?"), c.openai_key);
        EXPECT_EQ(saved.getValue("Settings", "RemoteModel", "?"), c.openai_model);
        EXPECT_EQ(saved.getValue("Settings", "GeminiApiKey", "?"), c.gemini_key);
        EXPECT_EQ(saved.getValue("Settings", "GeminiModel", "?"), c.gemini_model);
        // Here the fallback is empty, so an active id that is absent and one that is saved as
        // empty both pass for the rows that do not use it.
        EXPECT_EQ(saved.getValue("LLMs", "ActiveCustomId", ""), c.custom_id ? llm_id : "");
        EXPECT_EQ(saved.getValue("CustomApis", "ActiveCustomApiId", ""), c.api_id ? api_id : "");
        // The settings started with "retired-model"; accepting the dialog must replace it with an
        // id in use, even though no case touches the image model.
        EXPECT_EQ(saved.getValue("Settings", "VisualModelId", "?"), "qwen3.5-4b");
        EXPECT_EQ(saved.getValue("Settings", "LlmStorageDir", "?"), Utils::path_to_utf8(models));
    }
}

TEST_F(LLMSelectionStoreTest, AStoredCustomEndpointReopensOnItsTabProviderAndEntry)
{
    // The second of two endpoints; once also as the image model.
    for (const bool vision : {false, true}) {
        SCOPED_TRACE(vision ? "also the image model" : "text only");
        TearDown();
        SetUp();
        // Present so that a dialog falling back to its first entry would show "First" and fail the
        // checks below.
        settings->upsert_custom_api_endpoint({"", "First", "", "http://127.0.0.1:8080/v1", "", "a", false});
        const std::string second =
            settings->upsert_custom_api_endpoint({"", "Second", "", "http://127.0.0.1:8081/v1", "", "b", vision});
        settings->set_analyze_images_by_content(vision);
        ASSERT_TRUE(settings->save());
        {
            // exec() blocks until the dialog closes, so the steps must be registered before it is
            // called.
            on_next_modal<LLMSelectionDialog>([vision, second](LLMSelectionDialog& dialog) {
                child<QTabWidget>(dialog, "llmSourceTabs")->setCurrentIndex(1);
                choose(dialog, "apiProviderCombo", LLMChoice::Remote_Custom);
                auto* entries = child<QComboBox>(dialog, "customApiCombo");
                entries->setCurrentIndex(entries->findText("Second"));
                if (vision) {
                    auto* images = child<QComboBox>(dialog, "visualBackendCombo");
                    // The items of this combo carry string ids, so choose(), which looks up
                    // integers, cannot be used on it.
                    images->setCurrentIndex(images->findData(QString::fromStdString(http_visual_model_id(second))));
                }
                ok_of(dialog)->click();
            });
            LLMSelectionDialog dialog(*settings);
            ASSERT_EQ(dialog.exec(), QDialog::Accepted);
            LLMSelectionStore::store(dialog, *settings);
            ASSERT_TRUE(settings->save());
        }
        ASSERT_EQ(saved_config().getValue("Settings", "LLMChoice", ""), "Remote_Custom");
        ASSERT_EQ(saved_config().getValue("CustomApis", "ActiveCustomApiId", ""), second);

        // As the next start reads it back, shown as the window shows it.
        Settings stored;
        ASSERT_TRUE(stored.load());
        // Starts at a value that no open tab has, so the check below also proves that the callback
        // ran.
        int tab = -1;
        QString provider;
        QString entry;
        on_next_modal<LLMSelectionDialog>([&](LLMSelectionDialog& dialog) {
            tab = child<QTabWidget>(dialog, "llmSourceTabs")->currentIndex();
            provider = child<QComboBox>(dialog, "apiProviderCombo")->currentText();
            entry = child<QComboBox>(dialog, "customApiCombo")->currentText();
            dialog.reject();
        });
        LLMSelectionDialog dialog(stored);
        dialog.exec();
        EXPECT_EQ(tab, 1);
        EXPECT_EQ(provider.toStdString(), "Custom OpenAI-compatible API (advanced)");
        EXPECT_EQ(entry.toStdString(), "Second");
        // The getters are read after reject() and must still report the selection the dialog
        // opened with.
        EXPECT_EQ(dialog.get_selected_llm_choice(), LLMChoice::Remote_Custom);
        EXPECT_EQ(dialog.get_selected_custom_api_id(), second);
    }
}

TEST_F(LLMSelectionStoreTest, CancelLeavesTheFileAndTheOverrideButKeepsListEdits)
{
    settings->set_llm_storage_dir(Utils::path_to_utf8(env().make_dir("stored")));
    ASSERT_TRUE(settings->save());
    const std::string before_file = read_text(config_path());
    // The override lives in Utils rather than in the settings object, so cancelling has to restore
    // it separately.
    const std::string before_override = Utils::get_llm_storage_directory_override();
    {
        LLMSelectionDialog dialog(*settings);
        child<QLineEdit>(dialog, "modelStorageDirEdit")->setText(QString::fromStdString(Utils::path_to_utf8(env().make_dir("other"))));
        // Editing the folder takes effect at once, before OK. This confirms that there is
        // something for reject() to undo; otherwise the comparison after the block would prove
        // nothing.
        EXPECT_NE(Utils::get_llm_storage_directory_override(), before_override);
        // Goes straight into the settings while the dialog is open. It stays in memory after the
        // cancel, while the file remains byte for byte the same because nothing is saved.
        settings->upsert_custom_llm({"", "Added meanwhile", "", "/m/a.gguf", ""});
        dialog.reject();
    }
    EXPECT_EQ(Utils::get_llm_storage_directory_override(), before_override);
    EXPECT_EQ(read_text(config_path()), before_file);
    EXPECT_EQ(settings->get_custom_llms().size(), 1u);
}

// What the runtime-pack dialogs answer, and what the selection does with it.
TEST_F(LLMSelectionStoreTest, RuntimeAnswersDecideWhetherTheDialogClosesAndRestarts)
{
    // Names the button that leads to the runtime dialog, because the same answer has a different
    // effect on each path.
    enum class Via { Ok, SetUp, Manage };
    // Via Ok, the dialog closes if the answer is accepted and ready, and restart is passed on. Via
    // SetUp, it closes only if the answer is accepted, ready and asks for a restart. Via Manage,
    // restart alone decides, so Rejected with restart still closes and requests it. If the runner
    // throws, the dialog stays open on all three paths.
    const struct {
        Via via;
        int exec;
        bool ready, restart, throws;
        bool closes, restart_requested;
    } cases[] = {
        {Via::Ok, QDialog::Accepted, true, false, false, true, false},
        {Via::Ok, QDialog::Accepted, true, true, false, true, true},
        {Via::Ok, QDialog::Accepted, false, true, false, false, false},
        {Via::Ok, QDialog::Rejected, true, true, false, false, false},
        {Via::Ok, QDialog::Rejected, false, false, false, false, false},
        {Via::Ok, 0, false, false, true, false, false},
        {Via::SetUp, QDialog::Accepted, true, true, false, true, true},
        {Via::SetUp, QDialog::Accepted, true, false, false, false, false},
        {Via::SetUp, QDialog::Accepted, false, true, false, false, false},
        {Via::SetUp, QDialog::Rejected, true, true, false, false, false},
        {Via::SetUp, 0, false, false, true, false, false},
        {Via::Manage, QDialog::Accepted, false, true, false, true, true},
        {Via::Manage, QDialog::Rejected, false, true, false, true, true},
        {Via::Manage, QDialog::Accepted, true, false, false, false, false},
        {Via::Manage, 0, false, false, true, false, false},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << row++);
        // One lambda serves both hooks. It refers to the current row, which lives in the array,
        // and is replaced when the next row starts. In throwing rows the exec, ready and restart
        // values are not used.
        const auto runner = [&c](const BackendSetupDialog::Options& options, QWidget*) {
            EXPECT_EQ(options.downloads_dir.filename(), "backend-downloads");
            EXPECT_FALSE(options.application_dir.empty());
            if (c.throws) throw std::runtime_error("pack list unreadable <b>here</b>");
            return TestHooks::BackendDialogOutcome{c.exec, c.ready, c.restart};
        };
        // Only the hook for the button under test gets the runner; the other is overwritten with
        // an empty one so that nothing is left from the row before.
        TestHooks::set_backend_setup_dialog_runner(c.via == Via::Manage ? TestHooks::BackendDialogRunner{} : runner);
        TestHooks::set_backend_management_dialog_runner(c.via == Via::Manage ? runner
                                                                             : TestHooks::BackendDialogRunner{});
        // A custom model: usable, and it needs the runtime.
        settings->set_active_custom_llm_id(settings->upsert_custom_llm({"", "Mine", "", "/m/mine.gguf", ""}));
        settings->set_llm_choice(LLMChoice::Custom);
        LLMSelectionDialog dialog(*settings);
        // Needed for the isVisible() check: a dialog that was not shown would look closed in every
        // row.
        dialog.show();
        // Must exist before the click, because the error box opens during it and would otherwise
        // wait for an answer.
        MessageBoxAnswerer answerer;
        switch (c.via) {
        case Via::Ok:
            ok_of(dialog)->click();
            break;
        case Via::SetUp:
            child<QPushButton>(dialog, "setupLocalBackendsButton")->click();
            break;
        case Via::Manage:
            child<QPushButton>(dialog, "manageLocalBackendsButton")->click();
            break;
        }
        EXPECT_EQ(dialog.isVisible(), !c.closes);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.closes);
        EXPECT_EQ(dialog.restart_requested, c.restart_requested);
        // Holds for each row, so an answer of ready does not by itself change the hint.
        EXPECT_EQ(child<QLabel>(dialog, "localBackendSetupHint")->text(), "Local backends are not installed.");
        if (c.throws) {
            ASSERT_EQ(answerer.seen.size(), 1u);
            EXPECT_EQ(answerer.seen[0].title, "Error");
            // The exception text must arrive unchanged, with its tags kept as plain characters.
            EXPECT_EQ(answerer.seen[0].text, "pack list unreadable <b>here</b>");
        } else {
            EXPECT_TRUE(answerer.seen.empty());
        }
    }
}

TEST_F(LLMSelectionStoreTest, ARemoteChoiceNeedsTheRuntimeOnlyForALocalImageModel)
{
    const std::string vision_id =
        settings->upsert_custom_api_endpoint({"", "Vision", "", "http://127.0.0.1:8080/v1", "", "llava", true});
    settings->set_openai_api_key("sk-1");
    settings->set_llm_choice(LLMChoice::Remote_OpenAI);
    settings->set_analyze_images_by_content(true);
    // With qwen3.5-4b the setup dialog runs once, and since it is rejected the selection stays
    // unaccepted. With the endpoint as image model it does not run, and OK accepts straight away.
    // The rejecting runner thus makes the result confirm the count.
    const struct {
        std::string visual;
        int setups;
    } cases[] = {{"qwen3.5-4b", 1}, {"http-vision:" + vision_id, 0}};
    for (const auto& c : cases) {
        settings->set_visual_model_id(c.visual);
        int setups = 0;
        TestHooks::set_backend_setup_dialog_runner(scripted_runner(QDialog::Rejected, false, false, &setups));
        LLMSelectionDialog dialog(*settings);
        dialog.show();
        ok_of(dialog)->click();
        EXPECT_EQ(setups, c.setups) << c.visual;
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.setups == 0) << c.visual;
    }
}

TEST_F(LLMSelectionStoreTest, ARestartFromAnIncompleteChoiceKeepsTheStoredChoice)
{
    settings->set_llm_choice(LLMChoice::Remote_Gemini);
    settings->set_gemini_api_key("AIza-good");
    settings->set_openai_api_key("");
    settings->set_visual_model_id("gemma-3-4b-it");
    // Puts the complete Gemini choice on disk first, as the state that the incomplete one must not
    // overwrite.
    ASSERT_TRUE(settings->save());
    const std::string folder = Utils::path_to_utf8(env().make_dir("new-models"));
    TestHooks::set_backend_management_dialog_runner(scripted_runner(QDialog::Accepted, false, true));

    LLMSelectionDialog dialog(*settings);
    dialog.show();
    choose(dialog, "apiProviderCombo", LLMChoice::Remote_OpenAI); // OpenAI, no key
    child<QLineEdit>(dialog, "modelStorageDirEdit")->setText(QString::fromStdString(folder));
    child<QToolButton>(dialog, "modelDownloadsToggle")->setChecked(false);
    // Changes the image selection as well; it belongs to the unfinished choice, so the saved id
    // must still be gemma-3-4b-it.
    child<QComboBox>(dialog, "visualBackendCombo")->setCurrentIndex(1);
    EXPECT_FALSE(ok_of(dialog)->isEnabled());
    // OK is disabled at this point, yet a restart asked for by the manage dialog still closes the
    // window as accepted.
    child<QPushButton>(dialog, "manageLocalBackendsButton")->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.restart_requested);
    // An accepted result does not imply a usable selection. This flag is what tells the two apart
    // when storing.
    EXPECT_FALSE(dialog.selection_complete());
    LLMSelectionStore::store(dialog, *settings);
    ASSERT_TRUE(settings->save());

    const IniConfig saved = saved_config();
    EXPECT_EQ(saved.getValue("Settings", "LLMChoice", "?"), "Remote_Gemini");
    EXPECT_EQ(saved.getValue("Settings", "GeminiApiKey", "?"), "AIza-good");
    EXPECT_EQ(saved.getValue("Settings", "VisualModelId", "?"), "gemma-3-4b-it");
    // The folder and the collapsed downloads section do not depend on the choice, so they are
    // stored even though the choice, key and image model are kept.
    EXPECT_EQ(saved.getValue("Settings", "LlmStorageDir", "?"), folder);
    EXPECT_EQ(saved.getValue("Settings", "LLMDownloadsExpanded", "?"), "false");
}

TEST_F(LLMSelectionStoreTest, AnAcceptedKeyReachesNoLogFile)
{
    if (Logger::get_logger("core_logger")) GTEST_SKIP() << "loggers already set up in this process";
    Logger::setup_loggers(Logger::ConsoleOutput::StandardError);
    // Lowers the threshold to trace so that a key written by the most detailed messages would also
    // reach the files.
    for (const char* name : {"core_logger", "db_logger", "ui_logger"}) Logger::get_logger(name)->set_level(spdlog::level::trace);
    const std::string key = "sk-test-SECRET-1";
    {
        LLMSelectionDialog dialog(*settings);
        child<QLineEdit>(dialog, "openaiApiKeyEdit")->setText(QString::fromStdString(key));
        dialog.show();
        ok_of(dialog)->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        LLMSelectionStore::store(dialog, *settings);
    }
    ASSERT_TRUE(settings->save());
    // Shows that the key really went through store and save; without this, its absence from the
    // logs could simply mean that it was lost.
    Settings reloaded;
    ASSERT_TRUE(reloaded.load());
    EXPECT_EQ(reloaded.get_openai_api_key(), key);
    // Buffered messages have to be on disk before the files are read.
    spdlog::apply_all([](const std::shared_ptr<spdlog::logger>& logger) { logger->flush(); });
    const fs::path logs = Utils::utf8_to_path(Logger::get_log_directory());
    // Without a log file to search, the loop below would pass while checking nothing.
    ASSERT_TRUE(fs::exists(logs / "core.log"));
    for (const auto& entry : fs::recursive_directory_iterator(logs)) {
        if (!entry.is_regular_file()) continue;
        EXPECT_EQ(read_text(entry.path()).find(key), std::string::npos) << entry.path();
    }
}

// The window's opener stores through the same rule and asks for the restart.
class MainAppLlmSelectionTest : public MainAppTest {
protected:
    void TearDown() override
    {
        // The runner is shared state outside the fixture, so it is cleared before the base class
        // takes down the rest.
        TestHooks::reset_backend_management_dialog_runner();
        MainAppTest::TearDown();
    }
    // Loads the file anew on each call. The test does not call save() itself, so what is read here
    // was written by the window.
    std::string saved_value(const char* key = "LLMChoice") const
    {
        IniConfig config;
        config.load(settings->get_config_path());
        return config.getValue("Settings", key, "?");
    }
};

TEST_F(MainAppLlmSelectionTest, TheWindowStoresTheChoiceAndRestartsWhenAsked)
{
    MainApp& window = open();
    std::vector<bool> restarts;
    // Stands in for the real restart and records the flag it is handed, so both the number of
    // requests and their value can be checked.
    window.restart_requester = [&restarts](QWidget*, bool saved) {
        restarts.push_back(saved);
        return true;
    };
    settings->set_llm_choice(LLMChoice::Remote_Gemini);
    settings->set_gemini_api_key("AIza-good");
    const std::string folder = Utils::path_to_utf8(env().make_dir("models"));

    // An accepted OpenAI choice is stored without a restart.
    on_next_modal<LLMSelectionDialog>([](LLMSelectionDialog& dialog) {
        choose(dialog, "apiProviderCombo", LLMChoice::Remote_OpenAI);
        child<QLineEdit>(dialog, "openaiApiKeyEdit")->setText("sk-new");
        ok_of(dialog)->click();
    });
    window.show_llm_selection_dialog();
    EXPECT_EQ(saved_value(), "Remote_OpenAI");
    EXPECT_TRUE(restarts.empty());

    // A restart from an incomplete choice keeps it and takes the folder.
    TestHooks::set_backend_management_dialog_runner(scripted_runner(QDialog::Accepted, false, true));
    on_next_modal<LLMSelectionDialog>([folder](LLMSelectionDialog& dialog) {
        choose(dialog, "apiProviderCombo", LLMChoice::Remote_Gemini);
        // The dialog fills in the stored Gemini key; clearing it makes the choice incomplete, so
        // OpenAI from the first round must survive.
        child<QLineEdit>(dialog, "geminiApiKeyEdit")->clear();
        child<QLineEdit>(dialog, "modelStorageDirEdit")->setText(QString::fromStdString(folder));
        child<QPushButton>(dialog, "manageLocalBackendsButton")->click();
    });
    window.show_llm_selection_dialog();
    EXPECT_EQ(saved_value(), "Remote_OpenAI");
    EXPECT_EQ(saved_value("RemoteApiKey"), "sk-new");
    EXPECT_EQ(saved_value("LlmStorageDir"), folder);
    // Exactly one request across both rounds, made with saved set to true.
    EXPECT_EQ(restarts, std::vector<bool>{true});
}

} // namespace
