/*
 * Checks the model selection dialog's opening state and how its widgets react to input, with no
 * download involved. A test first fills the settings and the environment that the fixture
 * provides, then builds the dialog over them and drives it through View, which finds widgets by
 * object name. That order matters, because the dialog takes its opening state from the settings as
 * it is constructed. A modal box or editor needs its answer prepared before the click that opens
 * it. Results are compared in the widgets as well as in the dialog's getters, the settings or the
 * storage folder override.
 */
#include "ui/model_selection/LLMSelectionDialog.hpp"

#include "AccessibleNames.hpp"
#include "LLMSelectionTestSupport.hpp"
#include "MessageBoxAnswerer.hpp"
#include "WaitFor.hpp"
#include "ui/model_selection/CustomLLMDialog.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace tessary::test;

namespace {

// The dialog's widgets by object name.
struct View {
    explicit View(LLMSelectionDialog& d) : dialog(d) {}
    template <typename T = QWidget>
    T* get(const char* name) const
    {
        // The lookup needs both the object name and the type to match, so a renamed widget and one
        // of another class both give null. EXPECT is used because gtest's ASSERT macros cannot
        // stand in a function that returns a value; the name in the message tells which lookup
        // failed.
        T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // isHidden() asks for the widget's own flag. Most tests never show the dialog, and isVisible()
    // would be false there for every widget. A widget on the tab that is not in front therefore
    // still counts as shown.
    bool shown(const char* name) const { return !get(name)->isHidden(); }
    // Qt reports a widget as disabled when one of its parents is, so false can also come from a
    // disabled container.
    bool enabled(const char* name) const { return get(name)->isEnabled(); }
    QPushButton* ok() const { return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }
    QString status() const { return get<QLabel>("llmSelectionStatus")->text(); }
    int tab() const { return get<QTabWidget>("llmSourceTabs")->currentIndex(); }
    QStringList local_rows() const
    {
        QStringList rows;
        auto* combo = get<QComboBox>("localModelCombo");
        for (int i = 0; i < combo->count(); ++i) rows << combo->itemText(i);
        return rows;
    }
    // Rows are found by the number stored with them, so a test does not depend on their order or
    // wording. A choice that is not listed gives index -1, which leaves the combo box without a
    // current row; the tests compare get_selected_llm_choice() afterwards to notice that.
    void choose(const char* combo_name, LLMChoice choice) const
    {
        auto* combo = get<QComboBox>(combo_name);
        combo->setCurrentIndex(combo->findData(static_cast<int>(choice)));
    }
    LLMSelectionDialog& dialog;
};

// Adds shortcuts for filling the settings and the model folder to the shared fixture. They work on
// the state that SetUp() creates, so a test that calls SetUp() again has to call them again too.
class LLMSelectionDialogTest : public LLMSelectionTest {
protected:
    // A downloaded file of the built-in Gemma 7B model in its own folder.
    void place_builtin_file()
    {
        const fs::path folder = env().make_dir("models");
        env().set("TESSARY_LLM_STORAGE_DIR", Utils::path_to_utf8(folder));
        // The last part of the address names the file: "files/gemma-7b.gguf" belongs to
        // "gemma-7b.gguf" in the storage folder, so the name written below has to stay equal to
        // it. The ".invalid" domain is reserved and never resolves, so no request can reach a real
        // server.
        env().set("LOCAL_LLM_7B_GEMMA_DOWNLOAD_URL", "https://models.invalid/files/gemma-7b.gguf");
        // The four header letters are the whole file. The stream is a temporary that closes at the
        // end of the statement, so the bytes are on disk before a dialog looks for them.
        std::ofstream(folder / "gemma-7b.gguf") << "GGUF";
    }
    std::string add_custom_llm(const std::string& name, const std::string& mmproj = "")
    {
        // The first field is left empty for a new entry, and the returned id is what callers store
        // as the active model or put behind "custom:". The path is made from the name, "Mine"
        // giving "/models/Mine.gguf", and no such file is created here.
        return settings->upsert_custom_llm({"", name, "", "/models/" + name + ".gguf", mmproj});
    }
    std::string add_endpoint(const std::string& name, bool vision = false)
    {
        return settings->upsert_custom_api_endpoint({"", name, "", "http://127.0.0.1:8080/v1", "", "llava", vision});
    }
};

TEST_F(LLMSelectionDialogTest, EveryKindOfChoiceShowsItsTabFormsRowsAndOkRule)
{
    enum class Kind { BuiltInMissing, BuiltInPresent, CustomEmpty, CustomFilled, OpenAI, Gemini, Endpoint };
    // The flags are positional, so a new one has to go into every row at the same place. The
    // "custom, filled list" row reads: no download area, no OpenAI form, no Gemini form, local row
    // shown with its buttons enabled, API row hidden with its buttons disabled, OK enabled.
    const struct {
        Kind kind;
        const char* label;
        int tab;
        bool download_area, openai, gemini, local_row, local_buttons, api_row, api_buttons, ok;
        const char* status;
    } cases[] = {
        {Kind::BuiltInMissing, "built-in, no file", 0, true, false, false, false, false, false, false, false,
         "Download required."},
        {Kind::BuiltInPresent, "built-in, file", 0, true, false, false, false, false, false, false, true,
         "Model ready."},
        {Kind::CustomEmpty, "custom, empty list", 0, false, false, false, true, false, false, false, false,
         "Choose or add a custom model."},
        {Kind::CustomFilled, "custom, filled list", 0, false, false, false, true, true, false, false, true,
         "Custom model selected."},
        {Kind::OpenAI, "OpenAI", 1, false, true, false, false, false, false, false, true,
         "ChatGPT will use your API key and model."},
        {Kind::Gemini, "Gemini", 1, false, false, true, false, false, false, false, true,
         "Gemini will use your API key and model."},
        {Kind::Endpoint, "endpoint", 1, false, false, false, false, false, true, true, true, "Custom API selected."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // gtest calls SetUp() once for the whole test, not for each round of this loop. Doing it
        // by hand gives each case empty settings and a new environment; otherwise the custom model
        // of one case would fill the list of the "empty list" case.
        TearDown();
        SetUp();
        // Entries of the other lists exist in every case: only the chosen
        // kind may show or enable them.
        const std::string endpoint_id = add_endpoint("Server");
        settings->set_openai_api_key("sk-a");
        settings->set_gemini_api_key("AIza-b");
        switch (c.kind) {
        case Kind::BuiltInPresent:
            place_builtin_file();
            // The present case is the missing case plus the file, so it runs on into it and shares
            // its settings.
            [[fallthrough]];
        case Kind::BuiltInMissing:
            // The missing case needs the address too: a built-in choice without its address
            // variable reports that variable instead of "Download required.".
            env().set("LOCAL_LLM_7B_GEMMA_DOWNLOAD_URL", "https://models.invalid/files/gemma-7b.gguf");
            add_custom_llm("Mine");
            settings->set_llm_choice(LLMChoice::Local_7b_Gemma);
            break;
        case Kind::CustomEmpty:
            settings->set_llm_choice(LLMChoice::Custom);
            break;
        case Kind::CustomFilled:
            // The entry has to be stored as the active one as well; adding it alone does not say
            // which entry the dialog should open on.
            settings->set_active_custom_llm_id(add_custom_llm("Mine"));
            settings->set_llm_choice(LLMChoice::Custom);
            break;
        case Kind::OpenAI:
            add_custom_llm("Mine");
            settings->set_llm_choice(LLMChoice::Remote_OpenAI);
            break;
        case Kind::Gemini:
            settings->set_llm_choice(LLMChoice::Remote_Gemini);
            break;
        case Kind::Endpoint:
            settings->set_active_custom_api_id(endpoint_id);
            settings->set_llm_choice(LLMChoice::Remote_Custom);
            break;
        }
        // No event loop is run between this line and the checks, so they see what the constructor
        // leaves behind, not a state that settles later.
        LLMSelectionDialog dialog(*settings);
        View v(dialog);
        EXPECT_EQ(v.tab(), c.tab);
        EXPECT_EQ(v.shown("localDownloadArea"), c.download_area);
        EXPECT_EQ(v.shown("openaiInputs"), c.openai);
        EXPECT_EQ(v.shown("geminiInputs"), c.gemini);
        EXPECT_EQ(v.shown("customLocalControls"), c.local_row);
        EXPECT_EQ(v.enabled("editCustomLocalButton"), c.local_buttons);
        EXPECT_EQ(v.enabled("deleteCustomLocalButton"), c.local_buttons);
        EXPECT_EQ(v.shown("customApiControls"), c.api_row);
        EXPECT_EQ(v.enabled("editCustomApiButton"), c.api_buttons);
        EXPECT_EQ(v.enabled("deleteCustomApiButton"), c.api_buttons);
        EXPECT_TRUE(v.shown("modelDownloadsToggle"));
        EXPECT_TRUE(v.shown("visualModelsGroup"));
        EXPECT_EQ(v.ok()->isEnabled(), c.ok);
        // The OK button and selection_complete() are two ways to ask the same question and have to
        // agree for each kind.
        EXPECT_EQ(dialog.selection_complete(), c.ok);
        EXPECT_EQ(v.status(), c.status);
    }
}

TEST_F(LLMSelectionDialogTest, TheBuiltInDownloadControlsHideForEveryOtherChoice)
{
    place_builtin_file();
    settings->set_active_custom_api_id(add_endpoint("Server"));
    settings->set_active_custom_llm_id(add_custom_llm("Mine"));
    settings->set_llm_choice(LLMChoice::Local_7b_Gemma);
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    // A ready file shows its full progress bar and no Download button.
    ASSERT_TRUE(v.shown("localDownloadProgress"));
    ASSERT_FALSE(v.shown("downloadModelButton"));
    auto* tabs = v.get<QTabWidget>("llmSourceTabs");
    // download_disabled is a one-sided expectation: where it is true the hidden Download button
    // must also be disabled, and where it is false the test makes no statement about it.
    const struct {
        const char* label;
        int tab;
        const char* combo;
        LLMChoice choice;
        bool download_disabled;
    } cases[] = {
        {"custom model", 0, "localModelCombo", LLMChoice::Custom, false},
        {"OpenAI", 1, "apiProviderCombo", LLMChoice::Remote_OpenAI, true},
        {"Gemini", 1, "apiProviderCombo", LLMChoice::Remote_Gemini, true},
        {"endpoint", 1, "apiProviderCombo", LLMChoice::Remote_Custom, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A built-in choice in between shows the download controls again.
        tabs->setCurrentIndex(0);
        v.choose("localModelCombo", LLMChoice::Local_7b_Gemma);
        ASSERT_TRUE(v.shown("localDownloadProgress"));
        tabs->setCurrentIndex(c.tab);
        v.choose(c.combo, c.choice);
        // Guards the checks below: had the row not been found, the controls could be hidden for a
        // reason other than the choice under test.
        ASSERT_EQ(dialog.get_selected_llm_choice(), c.choice);
        EXPECT_FALSE(v.shown("localDownloadProgress"));
        EXPECT_FALSE(v.shown("downloadModelButton"));
        if (c.download_disabled) { EXPECT_FALSE(v.enabled("downloadModelButton")); }
    }
}

TEST_F(LLMSelectionDialogTest, WithoutAChoiceOrRuntimeItOpensOnOpenAIAndWaitsForKeyAndModel)
{
    // The settings are left as SetUp() made them, with no choice stored, so the tab and provider
    // below are the dialog's own starting point.
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Choose LLM Mode");
    EXPECT_EQ(v.tab(), 1);
    EXPECT_EQ(v.get<QComboBox>("apiProviderCombo")->currentText(), "ChatGPT (OpenAI API key)");
    EXPECT_FALSE(v.ok()->isEnabled());
    EXPECT_EQ(v.status(), "Enter your OpenAI API key and model to continue.");

    auto* key = v.get<QLineEdit>("openaiApiKeyEdit");
    auto* model = v.get<QLineEdit>("openaiModelEdit");
    EXPECT_EQ(key->placeholderText(), "sk-...");
    EXPECT_EQ(key->echoMode(), QLineEdit::Password);
    // OK needs a key and a model that are not blank once trimmed. Three spaces with "gpt-4o-mini"
    // fail on the key, "sk-1" with one space fails on the model, and " sk-1 " with " gpt-4.1 "
    // passes, with the getters returning both values without their spaces.
    const struct {
        const char* key;
        const char* model;
        bool ok;
    } steps[] = {{"   ", "gpt-4o-mini", false}, {"sk-1", " ", false}, {"", "", false}, {" sk-1 ", " gpt-4.1 ", true}};
    for (const auto& s : steps) {
        key->setText(s.key);
        model->setText(s.model);
        EXPECT_EQ(v.ok()->isEnabled(), s.ok) << "'" << s.key << "' '" << s.model << "'";
    }
    EXPECT_EQ(dialog.get_openai_api_key(), "sk-1");
    EXPECT_EQ(dialog.get_openai_model(), "gpt-4.1");
    v.get<QCheckBox>("openaiShowKey")->setChecked(true);
    EXPECT_EQ(key->echoMode(), QLineEdit::Normal);
}

TEST_F(LLMSelectionDialogTest, ProvidersAndLocalRowsComeInTheirOrderWithTheirTexts)
{
    settings->set_llm_choice(LLMChoice::Remote_Gemini);
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    auto* providers = v.get<QComboBox>("apiProviderCombo");
    ASSERT_EQ(providers->count(), 3);
    EXPECT_EQ(providers->itemText(0), "Gemini (Google AI Studio API key)");
    // The item data is the number behind LLMChoice, which View::choose() searches for. It is
    // written out instead of cast from the enum, so a renumbered enum value fails here.
    EXPECT_EQ(providers->itemData(0).toInt(), 2);
    EXPECT_EQ(providers->itemText(1), "ChatGPT (OpenAI API key)");
    EXPECT_EQ(providers->itemData(1).toInt(), 1);
    EXPECT_EQ(providers->itemText(2), "Custom OpenAI-compatible API (advanced)");
    EXPECT_EQ(providers->itemData(2).toInt(), 3);
    EXPECT_EQ(v.get<QLineEdit>("geminiApiKeyEdit")->placeholderText(), "AIza...");
    EXPECT_EQ(v.get<QLabel>("apiProviderDescription")->text(),
              "Use Google's Gemini models with your AI Studio API key (internet required).");
    // Gemma 7B is offered only while it is the stored choice or downloaded,
    // the legacy model only once downloaded.
    EXPECT_EQ(v.local_rows(), (QStringList{"Qwen3.5 4B Q4_K_M (Recommended)", "Gemma 3 4B IT Q4_K_M",
                                           "Gemma 1.1 7B IT Q5_K_M", "Custom local LLM (gguf)"}));
    // The stored choice is a remote one, so the local tab has no row of its own to restore and
    // starts on the first, recommended one. Changing the tab alone already changes the selected
    // choice.
    v.get<QTabWidget>("llmSourceTabs")->setCurrentIndex(0);
    EXPECT_EQ(dialog.get_selected_llm_choice(), LLMChoice::Local_4b_Qwen35);
    // No pack list beside this program: the description promises no backend.
    EXPECT_EQ(v.get<QLabel>("localModelDescription")->text(),
              "High precision local model for categorization. Best suited for sorting into existing folder "
              "structures.\nSupports many languages for categorization.");
    EXPECT_EQ(v.get<QLabel>("localBackendSetupHint")->text(), "Local backends are not installed.");
    EXPECT_EQ(v.get<QPushButton>("setupLocalBackendsButton")->text(), "Set up local backends...");
    EXPECT_EQ(v.get<QPushButton>("manageLocalBackendsButton")->text(), "Manage local backends...");
}

TEST_F(LLMSelectionDialogTest, AStoredRowOfferedOnlyAsTheChoiceStaysListedWhileAnotherIsSelected)
{
    // This row is listed because it is the stored choice. Selecting another row must not drop it,
    // or the user could not go back to it while the dialog is open.
    settings->set_llm_choice(LLMChoice::Local_7b);
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    EXPECT_EQ(dialog.get_selected_llm_choice(), LLMChoice::Local_7b);
    v.choose("localModelCombo", LLMChoice::Local_4b_Qwen35);
    EXPECT_EQ(dialog.get_selected_llm_choice(), LLMChoice::Local_4b_Qwen35);
    EXPECT_TRUE(v.local_rows().contains("Mistral 7B Instruct v0.2 Q5_K_M"));
}

TEST_F(LLMSelectionDialogTest, AddingACustomModelSelectsItAndOffersItsProjectorForImages)
{
    settings->set_llm_choice(LLMChoice::Custom);
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    EXPECT_FALSE(v.ok()->isEnabled());
    // The editor takes only files that begin with the GGUF header.
    const auto folder = env().make_dir("m");
    for (const char* name : {"v.gguf", "v-mmproj.gguf"}) std::ofstream(folder / name, std::ios::binary) << "GGUF....";
    const QString model = QString::fromStdString((folder / "v.gguf").string());
    const QString projector = QString::fromStdString((folder / "v-mmproj.gguf").string());
    // The handler is registered before the click, because click() returns only after the modal
    // editor has closed.
    on_next_modal<CustomLLMDialog>([&](CustomLLMDialog& editor) {
        // The spaces around the name are there on purpose: the list entry checked at the end reads
        // "Custom: Vision pair", so the name is trimmed on its way into the settings.
        editor.findChild<QLineEdit*>("customLlmNameEdit")->setText(" Vision pair ");
        editor.findChild<QLineEdit*>("customLlmModelPathEdit")->setText(model);
        editor.findChild<QLineEdit*>("customLlmMmprojPathEdit")->setText(projector);
        editor.accept();
    });
    v.get<QPushButton>("addCustomLocalButton")->click();
    ASSERT_EQ(settings->get_custom_llms().size(), 1u);
    const std::string id = settings->get_custom_llms()[0].id;
    EXPECT_EQ(dialog.get_selected_llm_choice(), LLMChoice::Custom);
    EXPECT_EQ(dialog.get_selected_custom_llm_id(), id);
    EXPECT_TRUE(v.ok()->isEnabled());
    auto* visual = v.get<QComboBox>("visualBackendCombo");
    // Index 3 places the new entry behind rows 0 to 2. Its data is "custom:" followed by the
    // model's id, the same form that the settings store as the visual model id.
    EXPECT_EQ(visual->findData(QString::fromStdString("custom:" + id)), 3);
    EXPECT_EQ(visual->itemText(3), "Custom: Vision pair");
}

TEST_F(LLMSelectionDialogTest, DeletingTheCustomModelChosenForImagesFallsBackToTheDefaultVisualModel)
{
    // The projector path is what lets this model be offered for images at all.
    const std::string id = add_custom_llm("Pair", "/models/pair-mmproj.gguf");
    settings->set_active_custom_llm_id(id);
    settings->set_llm_choice(LLMChoice::Custom);
    settings->set_visual_model_id("custom:" + id);
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    auto* visual = v.get<QComboBox>("visualBackendCombo");
    EXPECT_EQ(visual->currentData().toString().toStdString(), "custom:" + id);
    EXPECT_EQ(visual->itemText(0), "Qwen3.5 4B (Recommended)");
    EXPECT_EQ(dialog.get_selected_visual_model_id(), "custom:" + id);

    // The scripted answer has to exist before the click, since the question box blocks inside
    // click().
    MessageBoxAnswerer answerer({"Yes"});
    v.get<QPushButton>("deleteCustomLocalButton")->click();
    EXPECT_TRUE(settings->get_custom_llms().empty());
    // The deleted entry was the current one, so the combo box goes to the id of its first row. The
    // same deletion empties the list of custom text models, which is why OK is disabled below.
    EXPECT_EQ(visual->currentData().toString(), "qwen3.5-4b");
    EXPECT_EQ(dialog.get_selected_visual_model_id(), "qwen3.5-4b");
    EXPECT_EQ(dialog.get_selected_custom_llm_id(), "");
    EXPECT_FALSE(v.ok()->isEnabled());
    EXPECT_EQ(v.status(), "Choose or add a custom model.");
}

TEST_F(LLMSelectionDialogTest, DeleteQuestionsShowTheUsersNamesAsPlainText)
{
    // The name carries markup because a message box guesses the text format by default and would
    // draw such a name in bold. The question must show the tags as typed.
    settings->set_active_custom_llm_id(add_custom_llm("<b>Bold</b>"));
    settings->set_llm_choice(LLMChoice::Custom);
    {
        // The inner block ends this dialog and its answerer before the second pair is made, so
        // each answerer sees exactly the box of its own dialog.
        LLMSelectionDialog dialog(*settings);
        MessageBoxAnswerer answerer({"No"});
        View(dialog).get<QPushButton>("deleteCustomLocalButton")->click();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].title, "Delete custom model");
        EXPECT_EQ(answerer.seen[0].text,
                  "Remove '<b>Bold</b>' from your custom LLMs? This does not delete the file on disk.");
        EXPECT_EQ(answerer.seen[0].text_format, Qt::PlainText);
        EXPECT_EQ(settings->get_custom_llms().size(), 1u); // "No" keeps it
    }
    settings->set_active_custom_api_id(add_endpoint("<i>Server</i>"));
    settings->set_llm_choice(LLMChoice::Remote_Custom);
    LLMSelectionDialog dialog(*settings);
    MessageBoxAnswerer answerer({"No"});
    View(dialog).get<QPushButton>("deleteCustomApiButton")->click();
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].title, "Delete custom API");
    EXPECT_EQ(answerer.seen[0].text,
              "Remove '<i>Server</i>' from your custom API list? This does not affect the server.");
    EXPECT_EQ(answerer.seen[0].text_format, Qt::PlainText);
}

TEST_F(LLMSelectionDialogTest, TheDialogFitsTheScreenAndScrollsItsContent)
{
    settings->set_llm_choice(LLMChoice::Custom);
    LLMSelectionDialog dialog(*settings);
    dialog.show();
    QApplication::processEvents();
    auto* scroll = View(dialog).get<QScrollArea>("llmSelectionScrollArea");
    // The scroll range is known only after the layout has settled, so the sizes below are not read
    // before the bar has something to scroll.
    ASSERT_TRUE(wait_for([&] { return scroll->verticalScrollBar()->maximum() > 0; }));
    // 0.8 of the 800 x 600 offscreen screen.
    EXPECT_LE(dialog.width(), 640);
    EXPECT_LE(dialog.height(), 480);
    // The lower bound keeps the dialog from meeting the limit by shrinking far below it: the width
    // has to lie between 620 and 640.
    EXPECT_GE(dialog.width(), 620);
    EXPECT_LT(scroll->height(), scroll->widget()->sizeHint().height());
}

// The dialog opens at its top, header in view, for every kind of choice,
// even where its content scrolls on a small screen.
TEST_F(LLMSelectionDialogTest, ItOpensScrolledToItsTop)
{
    for (const LLMChoice choice : {LLMChoice::Custom, LLMChoice::Remote_OpenAI, LLMChoice::Remote_Custom}) {
        SCOPED_TRACE(static_cast<int>(choice));
        settings->set_llm_choice(choice);
        LLMSelectionDialog dialog(*settings);
        dialog.show();
        QApplication::processEvents();
        auto* scroll = View(dialog).get<QScrollArea>("llmSelectionScrollArea");
        // The result is ignored on purpose. A choice whose content fits never gets a scroll range,
        // so the wait just ends after half a second, and position 0 is required either way.
        wait_for([&] { return scroll->verticalScrollBar()->maximum() > 0; }, std::chrono::milliseconds(500));
        EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
    }
}

// Every control of the dialog is announced by a name: the key fields by
// their labels, the provider combo box by its purpose, not its value.
TEST_F(LLMSelectionDialogTest, EveryControlHasANameForAScreenReader)
{
    for (const LLMChoice choice : {LLMChoice::Remote_OpenAI, LLMChoice::Remote_Gemini, LLMChoice::Remote_Custom,
                                   LLMChoice::Custom}) {
        SCOPED_TRACE(static_cast<int>(choice));
        settings->set_llm_choice(choice);
        LLMSelectionDialog dialog(*settings);
        dialog.show();
        QApplication::processEvents();
        // The names are joined into one string, so a failure lists the controls that lack a name
        // instead of giving a count.
        EXPECT_EQ(unnamed_controls(&dialog).join(", ").toStdString(), "");
        View v(dialog);
        // The key fields are looked up in each round, including those where their provider is not
        // chosen, so a form has its names before it comes into view.
        EXPECT_EQ(announced_name(v.get("openaiApiKeyEdit")), "OpenAI API key");
        EXPECT_EQ(announced_name(v.get("geminiApiKeyEdit")), "Gemini API key");
        EXPECT_EQ(announced_name(v.get("apiProviderCombo")), "Provider");
    }
}

// The link to the OpenAI keys page is one stop for Tab and for Shift+Tab.
TEST_F(LLMSelectionDialogTest, TheKeyLinkIsOneStopInBothDirections)
{
    settings->set_llm_choice(LLMChoice::Remote_OpenAI);
    LLMSelectionDialog dialog(*settings);
    dialog.show();
    dialog.activateWindow();
    // Without an active window QApplication::focusWidget() can be null, and the key presses below
    // would have no receiver.
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    QWidget* link = View(dialog).get("openaiKeyLink");
    ASSERT_NE(link, nullptr);
    // Each press goes to whatever has the focus at that moment, and the result is where the focus
    // went, so the calls below walk along the tab chain.
    const auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        return QApplication::focusWidget();
    };
    View(dialog).get("openaiModelEdit")->setFocus();
    QWidget* before = QApplication::focusWidget();
    // The walk is model field, link, next control, then back over the link to the field, and
    // forward again. A second stop inside the link would leave the focus on it after the second
    // Tab, which the EXPECT_NE catches.
    EXPECT_EQ(press(Qt::Key_Tab), link);
    QWidget* after = press(Qt::Key_Tab);
    EXPECT_NE(after, link);
    EXPECT_EQ(press(Qt::Key_Backtab), link);
    EXPECT_EQ(press(Qt::Key_Backtab), before);
    EXPECT_EQ(press(Qt::Key_Tab), link);
    EXPECT_EQ(press(Qt::Key_Tab), after);
}

TEST_F(LLMSelectionDialogTest, TheStorageFolderMovesTheOverrideAndTheDefaultIgnoresIt)
{
    const fs::path chosen = env().make_dir("chosen");
    // Read before the dialog exists and while no override is set, so it is the plain default that
    // the placeholder shows and that must still be reported once the override is in force.
    const std::string before = Utils::get_default_llm_destination();
    LLMSelectionDialog dialog(*settings);
    View v(dialog);
    auto* edit = v.get<QLineEdit>("modelStorageDirEdit");
    EXPECT_EQ(edit->placeholderText(), QString::fromStdString("Default: " + before));
    // The padded path has to arrive trimmed, and the override follows the text at once, without OK
    // being pressed.
    edit->setText(QString::fromStdString("  " + Utils::path_to_utf8(chosen) + " "));
    EXPECT_EQ(Utils::get_llm_storage_directory_override(), Utils::path_to_utf8(chosen));
    EXPECT_EQ(dialog.get_llm_storage_dir(), Utils::path_to_utf8(chosen));
    EXPECT_EQ(Utils::get_default_llm_destination_without_override(), before);
    v.get<QPushButton>("resetModelStorageButton")->click();
    EXPECT_EQ(dialog.get_llm_storage_dir(), "");
    EXPECT_EQ(Utils::get_llm_storage_directory_override(), "");
}

TEST_F(LLMSelectionDialogTest, TheDefaultFolderBelowTheHomeReadsFromTilde)
{
    // Removing the variable makes the data folder fall back to ".local/share" below the test's
    // home. The placeholder shortens that home to a tilde, while the tooltip keeps the full path.
    env().set("XDG_DATA_HOME", std::nullopt);
    LLMSelectionDialog dialog(*settings);
    auto* edit = View(dialog).get<QLineEdit>("modelStorageDirEdit");
    EXPECT_EQ(edit->placeholderText(), "Default: ~/.local/share/tessary/llms");
    EXPECT_EQ(edit->toolTip(), QString::fromStdString(Utils::path_to_utf8(env().home() / ".local/share/tessary/llms")));
}

} // namespace
