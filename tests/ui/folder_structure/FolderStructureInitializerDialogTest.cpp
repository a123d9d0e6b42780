// The "Create folder structure" dialog offscreen: the starter list and its
// creation, the folder-name translation on its thread under the analysis
// lock (with a model client that waits until the test lets it answer), its
// failures, cancelling, the language list, and the Johnny.Decimal tabs.
#include "MainAppTestSupport.hpp"

#include "AnalysisLockHolder.hpp"
#include "MessageBoxAnswerer.hpp"
#include "ModalDialogDriver.hpp"
#include "WaitFor.hpp"
#include "llm/ILLMClient.hpp"
#include "ui/folder_structure/FolderStructureInitializerDialog.hpp"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>

namespace fs = std::filesystem;
using namespace tessary::test;
using Dialog = FolderStructureInitializerDialog;

namespace {

// Shared by the test and every client the factory makes: the clients wait
// until the gate opens (or answer at once when it starts open) and count
// their calls.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    std::atomic<int> calls{0};
    std::atomic<int> waiting{0};

    void release()
    {
        {
            const std::lock_guard lock(mutex);
            open = true;
        }
        changed.notify_all();
    }
};

// Translates every requested label to "de-" + label once the gate is open.
class GatedClient : public ILLMClient {
public:
    explicit GatedClient(std::shared_ptr<Gate> gate) : gate_(std::move(gate)) {}

    std::string categorize_file(const std::string&, const std::string&, FileType, const std::string&) override
    {
        return {};
    }
    std::string complete_prompt(const std::string& prompt, int) override
    {
        ++gate_->calls;
        ++gate_->waiting;
        {
            std::unique_lock lock(gate_->mutex);
            gate_->changed.wait(lock, [this] { return gate_->open; });
        }
        --gate_->waiting;
        const auto json = prompt.substr(prompt.rfind('\n') + 1);
        const QJsonObject request = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
        QJsonObject answer;
        for (auto it = request.begin(); it != request.end(); ++it) {
            answer.insert(it.key(), QStringLiteral("de-") + it.value().toString());
        }
        return QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString();
    }
    void set_prompt_logging_enabled(bool) override {}

private:
    std::shared_ptr<Gate> gate_;
};

QStringList texts_of(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

class FolderStructureDialogTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        destination = env().make_dir("destination");
        lock_dir = env().root() / "runtime";
    }
    void TearDown() override
    {
        // A failed check may leave a client waiting; the dialog's destructor
        // waits for it.
        gate->release();
        dialog.reset();
        IsolatedTest::TearDown();
    }

    Dialog::LanguageOptions gated_options()
    {
        Dialog::LanguageOptions options;
        options.client_factory = [gate = gate] { return std::make_unique<GatedClient>(gate); };
        options.runtime_lock_directory = Utils::path_to_utf8(lock_dir);
        return options;
    }

    void open(Dialog::LanguageOptions options, std::vector<FolderStructurePluginProfile> profiles = {})
    {
        dialog = std::make_unique<Dialog>(destination, std::move(profiles), std::move(options));
        find_widgets();
    }
    void open_short(std::vector<FolderStructurePluginProfile> profiles = {})
    {
        dialog = std::make_unique<Dialog>(destination, std::move(profiles));
        find_widgets();
    }
    void find_widgets()
    {
        dialog->show();
        destination_edit = dialog->findChild<QLineEdit*>("folderStructureDestinationEdit");
        tabs = dialog->findChild<QTabWidget*>("folderStructureTabWidget");
        languages = dialog->findChild<QComboBox*>("folderStructureLanguageSelector");
        status = dialog->findChild<QLabel*>("folderStructureTranslationStatus");
        retry = dialog->findChild<QPushButton*>("folderStructureRetryTranslationButton");
        templates = dialog->findChild<QListWidget*>("folderStructureTemplateList");
        preview = dialog->findChild<QListWidget*>("folderStructurePreviewList");
        action = dialog->findChild<QPushButton*>("folderStructureCreateButton");
        ASSERT_TRUE(destination_edit && tabs && languages && status && retry && templates && preview && action);
    }

    void choose_language(CategoryLanguage language)
    {
        languages->setCurrentIndex(languages->findData(static_cast<int>(language)));
    }
    bool status_shows(const QString& text) const { return status->isVisibleTo(dialog.get()) && status->text() == text; }
    bool translated_preview() const
    {
        return preview->count() > 0 && !status->isVisibleTo(dialog.get()) &&
               preview->item(0)->text().contains(QStringLiteral("de-"));
    }
    int row_named(const QString& text) const
    {
        for (int i = 0; i < templates->count(); ++i) {
            if (templates->item(i)->text() == text) return i;
        }
        return -1;
    }

    fs::path destination;
    fs::path lock_dir;
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    std::unique_ptr<Dialog> dialog;
    QLineEdit* destination_edit = nullptr;
    QTabWidget* tabs = nullptr;
    QComboBox* languages = nullptr;
    QLabel* status = nullptr;
    QPushButton* retry = nullptr;
    QListWidget* templates = nullptr;
    QListWidget* preview = nullptr;
    QPushButton* action = nullptr;
};

TEST_F(FolderStructureDialogTest, OpensInEnglishOnTheFirstAvailableStructure)
{
    FolderStructurePluginProfile plugin{.id = "studio", .name = "Studio", .template_directories = {"Raw", "Edits"}};
    open_short({plugin});
    EXPECT_EQ(dialog->windowTitle(), "Create folder structure");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), "Starter structure");
    EXPECT_EQ(tabs->tabText(1), "Next folder");
    EXPECT_EQ(tabs->tabText(2), "Archive index");
    EXPECT_EQ(tabs->tabText(3), "Validation report");

    ASSERT_NE(templates->currentItem(), nullptr);
    EXPECT_EQ(templates->currentItem()->text(), "Media type folders");
    EXPECT_EQ(preview->count(), 46);
    EXPECT_FALSE(status->isVisibleTo(dialog.get()));
    EXPECT_FALSE(retry->isVisibleTo(dialog.get()));
    EXPECT_EQ(action->text(), "Create");
    EXPECT_TRUE(action->isEnabled());

    // The short form offers every category language, English current.
    EXPECT_EQ(languages->count(), 96);
    EXPECT_EQ(languages->currentData().toInt(), static_cast<int>(CategoryLanguage::English));
    EXPECT_EQ(languages->currentText(), "English");

    // The two empty structures are listed but cannot be chosen; a plugin's
    // structure is marked.
    int coming_later = 0;
    for (int i = 0; i < templates->count(); ++i) {
        QListWidgetItem* item = templates->item(i);
        if (!item->text().endsWith(" (coming later)")) continue;
        ++coming_later;
        EXPECT_FALSE(item->flags() & Qt::ItemIsEnabled) << item->text().toStdString();
        EXPECT_FALSE(item->flags() & Qt::ItemIsSelectable) << item->text().toStdString();
    }
    EXPECT_EQ(coming_later, 2);
    EXPECT_EQ(templates->item(templates->count() - 1)->text(), "Studio (plugin)");

    // Create wants a destination that is not blank.
    destination_edit->setText("   ");
    EXPECT_FALSE(action->isEnabled());
    destination_edit->setText(QString::fromStdString(Utils::path_to_utf8(destination)));
    EXPECT_TRUE(action->isEnabled());

    // The action button's caption follows the tab.
    const std::vector<std::pair<int, QString>> captions{
        {1, "Create folder"}, {2, "Refresh index"}, {3, "Refresh report"}, {0, "Create"}};
    for (const auto& [tab, caption] : captions) {
        tabs->setCurrentIndex(tab);
        EXPECT_EQ(action->text(), caption);
    }
}

TEST_F(FolderStructureDialogTest, CreateReportsTheCountsAndAccepts)
{
    struct Case {
        int created;
        int existing;
    };
    // The second run under the same destination finds every folder there.
    for (const Case& c : {Case{46, 0}, Case{0, 46}}) {
        open_short();
        MessageBoxAnswerer answers;
        action->click();
        ASSERT_EQ(answers.seen.size(), 1u);
        EXPECT_EQ(answers.seen[0].title, "Folder structure created");
        EXPECT_EQ(answers.seen[0].text,
                  QString("Created %1 folder(s). %2 folder(s) already existed.").arg(c.created).arg(c.existing));
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->created_folder_count(), c.created);
        EXPECT_EQ(dialog->existing_folder_count(), c.existing);
        EXPECT_EQ(dialog->destination_root(), destination);
    }
}

TEST_F(FolderStructureDialogTest, AFailedCreationWarnsAndStaysOpen)
{
    std::ofstream(destination / "Images") << "a file";
    open_short();
    MessageBoxAnswerer answers;
    action->click();
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].title, "Create folder structure");
    EXPECT_EQ(answers.seen[0].text, "A file already exists where a folder should be created.");
    EXPECT_EQ(answers.seen[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->created_folder_count(), 0);
}

TEST_F(FolderStructureDialogTest, TranslationRunsUnderTheLockAndIsRemembered)
{
    open(gated_options());
    tabs->setCurrentIndex(1);
    dialog->findChild<QLineEdit*>("johnnyDecimalNextAreaEdit")->setText("Work");
    dialog->findChild<QLineEdit*>("johnnyDecimalNextFolderEdit")->setText("Proposals");
    tabs->setCurrentIndex(0);

    choose_language(CategoryLanguage::German);
    ASSERT_TRUE(wait_for([&] { return gate->waiting.load() == 1; }));
    EXPECT_TRUE(status_shows("Translating folder names…"));
    EXPECT_FALSE(retry->isVisibleTo(dialog.get()));
    EXPECT_EQ(preview->count(), 0);
    // Every tab's action waits for the translation.
    for (int tab : {0, 1, 2, 3}) {
        tabs->setCurrentIndex(tab);
        EXPECT_FALSE(action->isEnabled()) << tab;
    }
    tabs->setCurrentIndex(0);

    const fs::path metadata = lock_dir / "analysis-runtime.lock.json";
    ASSERT_TRUE(fs::exists(metadata));
    const QJsonObject holder = QJsonDocument::fromJson(QByteArray::fromStdString(read_text(metadata))).object();
    EXPECT_EQ(holder.value("owner").toString(), "gui");
    EXPECT_EQ(holder.value("description").toString(), "Folder structure translation");

    gate->release();
    ASSERT_TRUE(wait_for([&] { return translated_preview(); }));
    EXPECT_EQ(preview->count(), 46);
    EXPECT_TRUE(texts_of(preview).contains("de-Images")) << texts_of(preview).join('|').toStdString();
    EXPECT_TRUE(action->isEnabled());
    EXPECT_FALSE(fs::exists(metadata));

    // Back and forth: the translation is remembered, no new request.
    const int calls = gate->calls.load();
    choose_language(CategoryLanguage::English);
    EXPECT_TRUE(texts_of(preview).contains("Images"));
    choose_language(CategoryLanguage::German);
    EXPECT_TRUE(translated_preview());
    wait_for([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(gate->calls.load(), calls);
}

TEST_F(FolderStructureDialogTest, TranslationFailuresShowInTheStatusWithRetry)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ILLMClient>()> factory;
        QString text;
    };
    const std::vector<Case> cases{
        {"no factory", {}, "Select an LLM in Settings > Select LLM to translate folder names."},
        {"factory throws",
         []() -> std::unique_ptr<ILLMClient> {
             throw std::runtime_error("OpenAI API key is missing. Please add it from Select LLM.");
         },
         "OpenAI API key is missing. Please add it from Select LLM."},
        {"null client", [] { return std::unique_ptr<ILLMClient>(); },
         "Could not load the selected LLM for folder-name translation."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog::LanguageOptions options;
        options.client_factory = c.factory;
        options.runtime_lock_directory = Utils::path_to_utf8(lock_dir);
        open(std::move(options));
        MessageBoxAnswerer answers;
        choose_language(CategoryLanguage::German);
        ASSERT_TRUE(wait_for([&] { return retry->isVisibleTo(dialog.get()); }));
        EXPECT_TRUE(status_shows(c.text)) << status->text().toStdString();
        EXPECT_FALSE(action->isEnabled());
        EXPECT_FALSE(fs::exists(lock_dir / "analysis-runtime.lock.json"));
        // Retry forgets the failure and tries again, which fails the same way.
        retry->click();
        EXPECT_FALSE(retry->isVisibleTo(dialog.get()));
        ASSERT_TRUE(wait_for([&] { return retry->isVisibleTo(dialog.get()); }));
        EXPECT_TRUE(status_shows(c.text));
        EXPECT_TRUE(answers.seen.empty());
    }
}

TEST_F(FolderStructureDialogTest, TheLockOfAnotherProcessStopsTranslationUntilItIsReleased)
{
    AnalysisLockHolder holder(lock_dir);
    const std::string locked = holder.read_line();
    ASSERT_EQ(locked.rfind("LOCKED ", 0), 0u) << locked;
    gate->release();
    open(gated_options());
    choose_language(CategoryLanguage::German);
    ASSERT_TRUE(wait_for([&] { return retry->isVisibleTo(dialog.get()); }));
    EXPECT_TRUE(status_shows("Another analysis or compatibility check is running. Try again when it finishes."));
    EXPECT_EQ(gate->calls.load(), 0);

    holder.release();
    ASSERT_EQ(holder.read_line(), "RELEASED");
    retry->click();
    ASSERT_TRUE(wait_for([&] { return translated_preview(); }));
    EXPECT_GT(gate->calls.load(), 0);
}

TEST_F(FolderStructureDialogTest, CancelWaitsForTheRunningTranslationThenRejects)
{
    open(gated_options());
    choose_language(CategoryLanguage::German);
    ASSERT_TRUE(wait_for([&] { return gate->waiting.load() == 1; }));

    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(status_shows("Finishing the current translation request…"));
    // Escape and closing the window end in the same place and change nothing.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->close());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(status_shows("Finishing the current translation request…"));

    gate->release();
    ASSERT_TRUE(wait_for([&] { return !dialog->isVisible(); }));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // The cancel stopped the batches: one request, the first one.
    EXPECT_EQ(gate->calls.load(), 1);
    EXPECT_FALSE(fs::exists(lock_dir / "analysis-runtime.lock.json"));
}

TEST_F(FolderStructureDialogTest, ChangingTheStructureDuringATranslationDiscardsIt)
{
    open(gated_options());
    choose_language(CategoryLanguage::German);
    ASSERT_TRUE(wait_for([&] { return gate->waiting.load() == 1; }));
    const int media_row = templates->currentRow();
    const int starter_row = row_named("Johnny.Decimal starter");
    ASSERT_GE(starter_row, 0);
    templates->setCurrentRow(starter_row);
    EXPECT_TRUE(status_shows("Translating folder names…"));

    gate->release();
    // The new structure is translated once the discarded request has ended.
    ASSERT_TRUE(wait_for([&] { return translated_preview(); }));
    EXPECT_TRUE(texts_of(preview).contains("10-19 de-Admin")) << texts_of(preview).join('|').toStdString();

    // The media structure's result was not kept: it is asked for again.
    const int calls = gate->calls.load();
    templates->setCurrentRow(media_row);
    EXPECT_TRUE(status_shows("Translating folder names…"));
    ASSERT_TRUE(wait_for([&] { return translated_preview(); }));
    EXPECT_GT(gate->calls.load(), calls);
}

TEST_F(FolderStructureDialogTest, TheLanguageListKeepsItsOrderAndAddsTheDefault)
{
    Dialog::LanguageOptions options;
    options.default_language = CategoryLanguage::German;
    options.languages = {CategoryLanguage::French, CategoryLanguage::Spanish};
    open(std::move(options));
    ASSERT_EQ(languages->count(), 3);
    EXPECT_EQ(languages->itemText(0), "French");
    EXPECT_EQ(languages->itemText(1), "Spanish");
    EXPECT_EQ(languages->itemText(2), "German");
    EXPECT_EQ(languages->currentIndex(), 2);
}

// A small archive: the suggester's example tree.
class JohnnyDecimalTabsTest : public FolderStructureDialogTest {
protected:
    void SetUp() override
    {
        FolderStructureDialogTest::SetUp();
        for (const char* folder : {"10-19 Finance/11 Banking", "10-19 Finance/12 Taxes", "20-29 Travel/21 Hotels"}) {
            fs::create_directories(destination / folder);
        }
    }
    QLineEdit* field(const char* name) const { return dialog->findChild<QLineEdit*>(name); }
};

TEST_F(JohnnyDecimalTabsTest, NextFolderPreviewsAndCreates)
{
    open_short();
    tabs->setCurrentIndex(1);
    QLabel* label = dialog->findChild<QLabel*>("johnnyDecimalNextPreviewStatusLabel");
    QLineEdit* preview_field = field("johnnyDecimalNextPreviewEdit");
    ASSERT_TRUE(label && preview_field);
    EXPECT_EQ(field("johnnyDecimalNextAreaEdit")->placeholderText(), "Work");
    EXPECT_EQ(field("johnnyDecimalNextFolderEdit")->placeholderText(), "Proposals");

    const QString root = destination_edit->text();
    struct Step {
        QString destination, area, folder, message, preview;
        bool enabled;
    };
    const std::vector<Step> steps{
        {"", "Work", "Proposals", "Choose a destination folder.", "", false},
        {root, " ", "Proposals", "Enter an area name.", "", false},
        {root, "Work", " ", "Enter a folder name.", "", false},
        {root, "Work", "Proposals", "Ready to create.", "30-39 Work/31 Proposals", true},
    };
    for (const Step& s : steps) {
        destination_edit->setText(s.destination);
        field("johnnyDecimalNextAreaEdit")->setText(s.area);
        field("johnnyDecimalNextFolderEdit")->setText(s.folder);
        EXPECT_EQ(label->text(), s.message);
        EXPECT_EQ(preview_field->text(), s.preview);
        EXPECT_EQ(action->isEnabled(), s.enabled) << s.message.toStdString();
    }

    MessageBoxAnswerer answers;
    action->click();
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].title, "Johnny.Decimal folder created");
    EXPECT_EQ(answers.seen[0].text, "Created 30-39 Work/31 Proposals.");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->created_folder_count(), 2);
    EXPECT_EQ(dialog->existing_folder_count(), 0);
    EXPECT_TRUE(fs::is_directory(destination / "30-39 Work/31 Proposals"));
}

TEST_F(JohnnyDecimalTabsTest, ReturnInAFieldNeverCreatesAnything)
{
    // Every field of the two tabs that create folders, typed into and left
    // with Return: nothing is created, no box opens, the dialog stays.
    const struct {
        int tab;
        const char* field;
        Qt::Key key;
    } cases[] = {
        {0, "folderStructureDestinationEdit", Qt::Key_Return},
        {0, "folderStructureDestinationEdit", Qt::Key_Enter},
        {1, "folderStructureDestinationEdit", Qt::Key_Return},
        {1, "johnnyDecimalNextAreaEdit", Qt::Key_Return},
        {1, "johnnyDecimalNextFolderEdit", Qt::Key_Enter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " on tab " + std::to_string(c.tab));
        open_short();
        tabs->setCurrentIndex(c.tab);
        field("johnnyDecimalNextAreaEdit")->setText("Work");
        field("johnnyDecimalNextFolderEdit")->setText("Proposals");
        ASSERT_TRUE(action->isEnabled());
        EXPECT_FALSE(action->isDefault());
        QLineEdit* edit = field(c.field);
        edit->setFocus();
        const QString typed = edit->text();
        edit->clear();
        QTest::keyClicks(edit, typed);
        const auto tree = [&] {
            std::set<fs::path> found;
            for (const auto& entry : fs::recursive_directory_iterator(destination)) found.insert(entry.path());
            return found;
        };
        const auto before = tree();
        MessageBoxAnswerer answers;
        QTest::keyClick(edit, c.key);
        EXPECT_TRUE(answers.seen.empty());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), 0);
        EXPECT_EQ(dialog->created_folder_count(), 0);
        EXPECT_EQ(tree(), before);
        EXPECT_NE(dialog->focusWidget(), edit);
    }
}

TEST_F(JohnnyDecimalTabsTest, ALabelInUseIsRefusedInThePreview)
{
    open_short();
    tabs->setCurrentIndex(1);
    field("johnnyDecimalNextAreaEdit")->setText("Finance");
    field("johnnyDecimalNextFolderEdit")->setText("taxes");
    EXPECT_EQ(dialog->findChild<QLabel*>("johnnyDecimalNextPreviewStatusLabel")->text(),
              "A folder with that label already exists: 10-19 Finance/12 Taxes");
    EXPECT_FALSE(action->isEnabled());
}

TEST_F(JohnnyDecimalTabsTest, IndexAndReportFollowTheProfileKindAndNeverClose)
{
    struct Case {
        const char* name;
        std::vector<FolderStructurePluginProfile> profiles;
        bool widget;
    };
    FolderStructurePluginProfile jd{.id = "jd", .name = "JD", .structure_kind = "Johnny_Decimal"};
    FolderStructurePluginProfile other{.id = "np", .name = "NP", .structure_kind = "numbered_prefix"};
    for (const Case& c : {Case{"no profile", {}, false}, Case{"other kind", {other}, false},
                          Case{"johnny decimal", {jd}, true}}) {
        SCOPED_TRACE(c.name);
        open_short(c.profiles);
        // No meta-object of its own: found by name.
        auto* index_widget = dialog->findChild<QWidget*>("johnnyDecimalIndexWidget");
        auto* index_view = dialog->findChild<QPlainTextEdit*>("johnnyDecimalArchiveIndexEdit");
        auto* report = dialog->findChild<QPlainTextEdit*>("johnnyDecimalValidationReportEdit");
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(index_widget != nullptr, c.widget);
        EXPECT_EQ(index_view != nullptr, !c.widget);

        tabs->setCurrentIndex(2);
        MessageBoxAnswerer answers;
        action->click();
        EXPECT_TRUE(dialog->isVisible());
        if (index_view) { EXPECT_TRUE(index_view->toPlainText().contains("10-19 Finance")); }
        if (index_widget) {
            auto* tree = index_widget->findChild<QTreeWidget*>("johnnyDecimalIndexTree");
            ASSERT_NE(tree, nullptr);
            EXPECT_EQ(tree->topLevelItemCount(), 2); // the two areas
        }

        tabs->setCurrentIndex(3);
        action->click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(answers.seen.empty());
        // Item checks run only for a Johnny.Decimal profile.
        EXPECT_EQ(report->toPlainText().contains("Item folders checked"), c.widget);

        // The current tab follows the destination as it is typed.
        destination_edit->setText("");
        EXPECT_EQ(report->toPlainText(), "Choose a destination folder.");
        EXPECT_FALSE(action->isEnabled());
        tabs->setCurrentIndex(2);
        if (index_view) { EXPECT_EQ(index_view->toPlainText(), "Choose a destination folder."); }
    }
}

// The window opens the dialog on its destination and follows a creation.
class MainAppFolderStructureTest : public MainAppTest {};

TEST_F(MainAppFolderStructureTest, ACreatedStructureBecomesTheDestination)
{
    struct Case {
        const char* name;
        int tab;
        QString status;
    };
    for (const Case& c : {Case{"starter", 0, "Folder structure created: 46 new, 0 already existed."},
                          Case{"next folder", 1, "Folder structure created: 2 new, 0 already existed."}}) {
        SCOPED_TRACE(c.name);
        const fs::path target = env().make_dir(std::string("target-") + std::to_string(c.tab));
        if (c.tab == 1) {
            for (const char* folder :
                 {"10-19 Finance/11 Banking", "10-19 Finance/12 Taxes", "20-29 Travel/21 Hotels"}) {
                fs::create_directories(target / folder);
            }
        }
        settings->set_category_language(CategoryLanguage::French);
        MainApp& w = open();
        const QString target_text = QString::fromStdString(Utils::path_to_utf8(target));
        w.destination_path_edit->setText(target_text);

        bool seen = false;
        MessageBoxAnswerer answers;
        ModalDialogDriver driver("Create folder structure", [&](QDialog& d) {
            seen = true;
            EXPECT_EQ(d.findChild<QLineEdit*>("folderStructureDestinationEdit")->text(), target_text);
            EXPECT_EQ(d.findChild<QComboBox*>("folderStructureLanguageSelector")->currentData().toInt(),
                      static_cast<int>(CategoryLanguage::French));
            // Back to English, so that creating needs no model.
            auto* selector = d.findChild<QComboBox*>("folderStructureLanguageSelector");
            selector->setCurrentIndex(selector->findData(static_cast<int>(CategoryLanguage::English)));
            // Opening in French started a translation through the window's
            // model-client factory; with no model chosen it fails at once,
            // and the action is enabled again when it has.
            auto* create = d.findChild<QPushButton*>("folderStructureCreateButton");
            d.findChild<QTabWidget*>("folderStructureTabWidget")->setCurrentIndex(c.tab);
            d.findChild<QLineEdit*>("johnnyDecimalNextAreaEdit")->setText("Work");
            d.findChild<QLineEdit*>("johnnyDecimalNextFolderEdit")->setText("Proposals");
            EXPECT_TRUE(wait_for([&] { return create->isEnabled(); }));
            create->click();
            if (d.isVisible()) d.reject();
        });
        ASSERT_TRUE(w.folder_structure_action->isEnabled());
        w.folder_structure_action->trigger();
        EXPECT_TRUE(seen);
        EXPECT_EQ(w.statusBar()->currentMessage(), c.status);
        EXPECT_EQ(w.destination_path_edit->text(), target_text);
    }
}

} // namespace
