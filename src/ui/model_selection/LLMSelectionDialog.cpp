/*
 * Builds the dialog in which the user picks a text model, local or remote, and separately a visual
 * model, and keeps widgets, members and the global storage folder override in step. Two tabs with
 * a combo box each feed llm_choice; changes in them lead to update_ui_for_choice(), which reads
 * the choice back from the widgets and then sets visibility, status text, OK and the download
 * areas. Transfers are left to ModelDownloadArea objects, which call back through hooks that read
 * the dialog's state at call time. Custom entries go into Settings at once, even if the dialog is
 * cancelled later. Construction order matters: members are loaded, widgets built, the choice
 * selected, and signals connected last.
 */
#include "ui/model_selection/LLMSelectionDialog.hpp"

#include "config/SecureErase.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "llm/BackendPackCatalog.hpp"
#include "llm/DefaultLlmCatalog.hpp"
#include "llm/LocalBackendRuntime.hpp"
#include "llm/VisualModelCatalog.hpp"
#include "records/VisualModelIds.hpp"
#include "ui/model_selection/LLMSelectionText.hpp"
#include "ui/widgets/AppIconResources.hpp"
#include "ui/widgets/ComboBoxAccessible.hpp"
#include "ui/widgets/KeyboardLinkLabel.hpp"
#include "ui/model_selection/CustomApiDialog.hpp"
#include "ui/model_selection/CustomLLMDialog.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/model_selection/LLMSelectionVisualBackendModel.hpp"
#include "ui/widgets/WindowMnemonics.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <exception>

namespace {

// In pixels. This floor wins over the screen share below when the two conflict; see the width
// computed in adjust_dialog_size().
constexpr int kMinimumDialogWidth = 620;
// The part of the available screen the dialog may take in each direction: of 1040 usable pixels in
// height it gets at most 832, and the content scrolls beyond that.
constexpr double kScreenShare = 0.8;
// The tab indexes must match the order of the addTab() calls in setup_ui();
// update_dropdown_selection() tells local from remote by them.
constexpr int kLocalTab = 0;
constexpr int kApiTab = 1;
// How long the fields rest before the built-in model's partial file is probed.
constexpr int kBuiltinProbeDelayMs = 250;
const char* const kLabelStyle = "color: #1f6feb;";

using LLMSelectionText::tr_text;

// The row under a list of own entries (custom models, custom endpoints): a
// combo box and Add, Edit and Delete, named "custom<kind>Controls",
// "custom<kind>Combo", "addCustom<kind>Button" and so on.
struct CustomEntryRow {
    // Plain pointers without ownership: the Qt parent deletes the widgets, and the struct only
    // carries them from the builder to the dialog's members.
    QWidget* controls;
    QComboBox* combo;
    QPushButton* add;
    QPushButton* edit;
    QPushButton* remove;
};

// Shared by both tabs. The kind is put into the object names, so "Local" gives "customLocalCombo"
// and "addCustomLocalButton". The list is left empty and the buttons unconnected: the caller lays
// out the controls, refresh_custom_lists() or its API twin fills the combo, and connect_signals()
// wires the buttons.
CustomEntryRow build_custom_entry_row(QWidget* page, const QString& kind, const QString& placeholder)
{
    CustomEntryRow built{};
    built.controls = new QWidget(page);
    built.controls->setObjectName(QStringLiteral("custom%1Controls").arg(kind));
    auto* row = new QHBoxLayout(built.controls);
    row->setContentsMargins(0, 0, 0, 0);
    built.combo = new QComboBox(built.controls);
    built.combo->setObjectName(QStringLiteral("custom%1Combo").arg(kind));
    built.combo->setPlaceholderText(placeholder);
    // Empty at first, it would be announced without a name; the prompt says what it is for.
    built.combo->setAccessibleName(placeholder);
    // With the size policy below, the width hint comes from ten characters and not from the
    // longest entry, so a long model name cannot widen the dialog. The stretch factor still lets
    // the combo take the free space of the row.
    built.combo->setMinimumContentsLength(10);
    built.combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    built.combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->addWidget(built.combo, 1);
    built.add = new QPushButton(tr_text("Add…"), built.controls);
    built.edit = new QPushButton(tr_text("Edit…"), built.controls);
    built.remove = new QPushButton(tr_text("Delete"), built.controls);
    built.add->setObjectName(QStringLiteral("addCustom%1Button").arg(kind));
    built.edit->setObjectName(QStringLiteral("editCustom%1Button").arg(kind));
    built.remove->setObjectName(QStringLiteral("deleteCustom%1Button").arg(kind));
    for (QPushButton* button : {built.add, built.edit, built.remove}) {
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row->addWidget(button);
    }
    return built;
}

// A choice counts as built-in when the catalog has an entry for it. The download area for text
// models, its metadata and its part in enabling OK all hang on this test.
bool is_builtin(LLMChoice choice) { return default_llm_entry_for_choice(choice) != nullptr; }

// The rows carry the enum value as an int in their item data, so the choice does not depend on row
// order or translated text. No current row gives Unset, which keeps OK off in
// selection_complete().
LLMChoice choice_of(const QComboBox* combo)
{
    if (combo == nullptr || combo->currentIndex() < 0) return LLMChoice::Unset;
    return static_cast<LLMChoice>(combo->currentData().toInt());
}

// The id of the current custom entry, or an empty string when nothing is selected; callers take
// the empty string to mean "no entry".
std::string current_id(const QComboBox* combo)
{
    if (combo == nullptr || combo->currentIndex() < 0 || combo->count() == 0) return {};
    return combo->currentData().toString().toStdString();
}

// The entry with this id, or the first one when it is gone.
void select_entry(QComboBox* combo, const std::string& id)
{
    // findData() gives -1 for an unknown id. An empty list is left alone, so the index then stays
    // at -1.
    const int index = combo->findData(QString::fromStdString(id));
    if (index >= 0) {
        combo->setCurrentIndex(index);
    } else if (combo->count() > 0) {
        combo->setCurrentIndex(0);
    }
}

// A list of custom models or endpoints (each with a name and an id), filled
// without signals: the selected one stays chosen, and with none the first
// becomes the selection.
template <typename Entries>
void fill_entry_list(QComboBox* combo, const Entries& entries, std::string& selected_id)
{
    // Without the blocker, clear() and the first addItem() would emit currentTextChanged once
    // signals are connected, and update_ui_for_choice() would run on a half-filled list and
    // overwrite the selected id with whatever row is current at that moment.
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const auto& entry : entries) {
        combo->addItem(QString::fromStdString(entry.name), QString::fromStdString(entry.id));
    }
    // A remembered id is looked up but not changed here, even if it is gone and the first row is
    // shown. With the text or endpoint choice active, the next update pass reads the id back from
    // the combo.
    if (!selected_id.empty()) {
        select_entry(combo, selected_id);
    } else if (combo->count() > 0) {
        // Writing the id back matters as much as moving the index: with an empty id, OK would stay
        // off although a row is shown. With entries A and B and no earlier choice, the result is
        // row 0 and the id of A.
        combo->setCurrentIndex(0);
        selected_id = current_id(combo);
    }
}

bool has_current_item(const QComboBox* combo)
{
    return combo != nullptr && combo->count() > 0 && combo->currentIndex() >= 0;
}

// Blanks at both ends are dropped, so a field holding only spaces counts as empty in the key and
// model checks, and a key pasted with a trailing newline or space is still usable.
std::string trimmed(const QLineEdit* edit)
{
    return edit == nullptr ? std::string() : edit->text().trimmed().toStdString();
}

std::filesystem::path application_dir()
{
    return Utils::utf8_to_path(QCoreApplication::applicationDirPath().toStdString());
}

// "Supports: …" for the runtime packs this build has, from its own pack
// list: a build without a GPU pack must not promise GPU acceleration.
// Empty when the list cannot be read (no local model can run then).
QString supported_backends_line()
{
    // The list is read once; the line is translated on each use, so a
    // changed interface language shows in it.
    static const QStringList names = [] {
        QStringList found;
        try {
            // Reading the catalog may throw; the empty handler then leaves the list empty, and
            // since the static is initialised once, that result stays for the life of the process.
            const BackendPackCatalog catalog(application_dir(), {});
            const auto& packs = catalog.packs();
            // The order of the names is fixed here and not taken from the catalog. A pack with
            // another id is not mentioned. With packs "cpu" and "vulkan" listed, in whatever
            // order, the line reads "Supports: Vulkan, CPU."
            for (const auto& [id, name] : {std::pair{"cuda", "Nvidia (CUDA)"}, std::pair{"metal", "Apple (Metal)"},
                                           std::pair{"vulkan", "Vulkan"}, std::pair{"cpu", "CPU"}}) {
                // The init capture makes a copy of id, because C++17 does not let a lambda capture
                // a structured binding by its name.
                const auto listed = [id = id](const BackendPack& pack) { return pack.id == id; };
                if (std::any_of(packs.begin(), packs.end(), listed)) found << QString::fromLatin1(name);
            }
        } catch (const std::exception&) {
        }
        return found;
    }();
    return names.isEmpty() ? QString() : tr_text("Supports: %1.").arg(names.join(QStringLiteral(", ")));
}

// Adds the line of supported backends below a description, or returns the description unchanged
// when there is none, so no stray blank line appears.
QString with_backends(const QString& description)
{
    const QString line = supported_backends_line();
    return line.isEmpty() ? description : description + QLatin1Char('\n') + line;
}

// The text under the combo box of the active tab. The switch has no default: Unset and values
// without a case of their own fall through to the empty string at the end, which leaves the label
// blank.
QString description_for(LLMChoice choice)
{
    switch (choice) {
    case LLMChoice::Remote_OpenAI:
        return tr_text("Use your own OpenAI API key to access ChatGPT models (internet required).");
    case LLMChoice::Remote_Gemini:
        return tr_text("Use Google's Gemini models with your AI Studio API key (internet required).");
    case LLMChoice::Remote_Custom:
        return tr_text("Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).");
    case LLMChoice::Local_4b_Gemma:
        return with_backends(
            tr_text("Balanced local model for categorization with lower hardware requirements than 7B models.\n"
                    "Supports many languages for categorization."));
    case LLMChoice::Local_3b_legacy:
        return tr_text("Legacy model kept for existing downloads.");
    case LLMChoice::Local_7b:
        return with_backends(
            tr_text("Larger local model. Slower on CPU, but performs much better with GPU acceleration."));
    case LLMChoice::Local_7b_Gemma:
        return with_backends(
            tr_text("Alternative 7B local model with strong instruction following. Best with GPU acceleration."));
    case LLMChoice::Custom:
        return tr_text("Use a local GGUF model from your computer.");
    case LLMChoice::Local_4b_Qwen35:
        return with_backends(tr_text("High precision local model for categorization. Best suited for sorting into "
                                     "existing folder structures.\n"
                                     "Supports many languages for categorization."));
    case LLMChoice::Unset:
        break;
    }
    return {};
}

// A folder below the home folder as "~/...", so the placeholder fits.
QString home_relative(const QString& folder)
{
    // Where HOME is unset or empty the folder is returned in full, which is still a correct
    // placeholder.
    const auto home = Utils::getenv_utf8("HOME");
    if (!home || home->empty()) return folder;
    QString prefix = QString::fromStdString(*home);
    // The slash keeps a sibling folder from matching: with home "/home/me", "/home/me2/models"
    // must not be shortened, while "/home/me/models" becomes "~/models".
    if (!prefix.endsWith(QLatin1Char('/'))) prefix += QLatin1Char('/');
    if (!folder.startsWith(prefix)) return folder;
    // The prefix includes its slash, so what is left starts with the first folder name and the
    // slash written here is the only one between them.
    return QStringLiteral("~/") + folder.mid(prefix.size());
}

QLabel* make_link_label(const QString& url, const QString& text, QWidget* parent)
{
    return new KeyboardLinkLabel(url, text, parent);
}

} // namespace

// Loads the stored state, builds the widgets around it and selects the stored choice. The signals
// are connected near the end, so filling the fields starts no update passes; one explicit pass
// then brings everything into agreement.
LLMSelectionDialog::LLMSelectionDialog(Settings& settings, QWidget* parent) : QDialog(parent), settings(settings)
{
    ComboBoxAccessible::install();
    // These values are needed before setup_ui(): the visual combo box is built around
    // visual_model_id, the toggle around the expanded flag, and the storage field around the
    // folder.
    visual_model_id = settings.get_visual_model_id();
    llm_downloads_expanded = settings.get_llm_downloads_expanded();
    llm_storage_dir = settings.get_llm_storage_dir();
    // Kept so that the destructor can put the folder back when the dialog is not accepted.
    initial_llm_storage_dir = llm_storage_dir;
    // The override is global to the process and decides where model files are looked for, so it
    // has to be in force before the first pass searches for downloaded files.
    apply_model_storage_dir_override();

    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) icon = AppIconResources::build_window_icon();
    if (icon.isNull()) icon = QIcon(QStringLiteral(":/dev/quennet/Tessary/images/logo.png"));
    if (!icon.isNull()) setWindowIcon(icon);
    setWindowTitle(tr_text("Choose LLM Mode"));
    setModal(true);
    setup_ui();

    // Needs the line edits from setup_ui(). The members hold the same values as the fields from
    // the start; later the field update functions copy each edit back into them.
    openai_api_key = settings.get_openai_api_key();
    openai_model = settings.get_openai_model();
    gemini_api_key = settings.get_gemini_api_key();
    gemini_model = settings.get_gemini_model();
    openai_api_key_edit->setText(QString::fromStdString(openai_api_key));
    openai_model_edit->setText(QString::fromStdString(openai_model));
    gemini_api_key_edit->setText(QString::fromStdString(gemini_api_key));
    gemini_model_edit->setText(QString::fromStdString(gemini_model));

    llm_choice = settings.get_llm_choice();
    // With nothing chosen yet and no local runtime to use, the dialog opens on the API tab, where
    // a choice can work without installing a backend.
    if (llm_choice == LLMChoice::Unset && !LocalBackendRuntime::available()) llm_choice = LLMChoice::Remote_OpenAI;
    selected_custom_llm_id = settings.get_active_custom_llm_id();
    selected_custom_api_id = settings.get_active_custom_api_id();

    // Both lists are filled after llm_choice and the selected ids are set, because the refresh
    // uses the id to pick its row and the choice to enable Edit and Delete.
    refresh_custom_lists();
    refresh_custom_api_lists();
    if (llm_choice == LLMChoice::Custom) select_custom_by_id(selected_custom_llm_id);
    if (llm_choice == LLMChoice::Remote_Custom) select_custom_api_by_id(selected_custom_api_id);

    // The API tab shows the service used last, also while a local model is
    // in use; the choice itself is the one in use.
    if (!is_remote_llm_choice(llm_choice)) {
        const QSignalBlocker blocker(api_provider_combo);
        // findData() gives -1 if the remembered service has no row; the combo then keeps the row
        // it already shows.
        const int last = api_provider_combo->findData(static_cast<int>(settings.get_last_api_choice()));
        if (last >= 0) api_provider_combo->setCurrentIndex(last);
    }
    // Selects with signals blocked, so the update pass on the next line is what really shows the
    // right controls. It also comes before connect_signals(), which keeps that pass to a single
    // run.
    select_llm_choice(llm_choice);
    update_ui_for_choice();
    connect_signals();
    adjust_dialog_size();
    if (width() < kMinimumDialogWidth) resize(kMinimumDialogWidth, height());
    WindowMnemonics::enable(this);
}

// Runs on every way out of the dialog. Order matters: the download areas go first while their
// widgets still exist, then the folder is restored, then the two keys are overwritten in memory.
LLMSelectionDialog::~LLMSelectionDialog()
{
    // Before the widgets go: each area stops its transfer and waits for its
    // thread; what the threads posted is dropped with the areas.
    builtin_download.reset();
    for (auto& entry : visual_downloads) entry->area.reset();
    // Typing in the storage field changes the global override at once, so that the status shown is
    // right while the user tries folders. Without this line a cancelled dialog would leave the
    // rest of the program with a folder that was not accepted.
    if (!selection_accepted) Utils::set_llm_storage_directory_override(initial_llm_storage_dir);
    SecureErase::wipe(openai_api_key);
    SecureErase::wipe(gemini_api_key);
}

// Builds the widget tree without choosing what is visible for the current choice;
// update_custom_choice_ui() and its neighbours do that later. The tabs, status label and downloads
// section are created in an order the later parts rely on.
void LLMSelectionDialog::setup_ui()
{
    auto* outer = new QVBoxLayout(this);
    scroll_area = new QScrollArea(this);
    scroll_area->setObjectName(QStringLiteral("llmSelectionScrollArea"));
    // The content widget follows the width of the scroll area, so word-wrapped labels rewrap;
    // adjust_dialog_size() handles the height.
    scroll_area->setWidgetResizable(true);
    scroll_area->setFrameShape(QFrame::NoFrame);
    // It follows the focused control on its own; as a stop of its own it
    // would be an invisible one.
    scroll_area->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(scroll_area);

    // The buttons are placed beside the scroll area and not in it, so OK and Cancel stay in view
    // when the content has to scroll.
    button_box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_button = button_box->button(QDialogButtonBox::Ok);
    // Calls the dialog's own accept(), which checks the local runtime first, so a press of OK may
    // leave the dialog open.
    connect(button_box, &QDialogButtonBox::accepted, this, [this] { accept(); });
    connect(button_box, &QDialogButtonBox::rejected, this, [this] { reject(); });
    outer->addWidget(button_box);

    auto* content = new QWidget(scroll_area);
    content->setObjectName(QStringLiteral("llmSelectionContent"));
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(8);

    auto* heading = new QLabel(tr_text("Select LLM Mode"), content);
    heading->setObjectName(QStringLiteral("llmSelectionHeading"));
    heading->setAlignment(Qt::AlignHCenter);
    layout->addWidget(heading);

    llm_source_tabs = new QTabWidget(content);
    llm_source_tabs->setObjectName(QStringLiteral("llmSourceTabs"));
    // Its tab bar takes the focus, yet a screen reader meets the pane too.
    llm_source_tabs->setAccessibleName(heading->text());
    DialogUtils::announce_tab_changes(llm_source_tabs);
    // The order of these two calls gives the tabs the indexes kLocalTab and kApiTab. Each addTab()
    // also takes over a page that was created without a parent.
    llm_source_tabs->addTab(build_local_tab(), tr_text("Local LLMs"));
    llm_source_tabs->addTab(build_api_tab(), tr_text("API connections"));
    DialogUtils::name_tab_pages(llm_source_tabs);
    layout->addWidget(llm_source_tabs);

    // Under the tabs, so the built-in, custom and remote choices all show it.
    status_label = new QLabel(content);
    status_label->setObjectName(QStringLiteral("llmSelectionStatus"));
    status_label->setWordWrap(true);
    // A server's reason may hold "<": shown as it is, never as markup.
    status_label->setTextFormat(Qt::PlainText);
    status_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(status_label);

    auto* toggle_row = new QHBoxLayout();
    toggle_row->setContentsMargins(0, 0, 0, 0);
    downloads_toggle = new QToolButton(content);
    downloads_toggle->setObjectName(QStringLiteral("modelDownloadsToggle"));
    downloads_toggle->setText(tr_text("Downloads"));
    downloads_toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    downloads_toggle->setLayoutDirection(Qt::LeftToRight);
    downloads_toggle->setCheckable(true);
    // Sets the state before the signal is connected. The container itself is shown or hidden by
    // update_custom_choice_ui(), which combines this flag with the current choice.
    downloads_toggle->setChecked(llm_downloads_expanded);
    downloads_toggle->setArrowType(llm_downloads_expanded ? Qt::DownArrow : Qt::RightArrow);
    ModelDownloadArea::apply_toggle_style(downloads_toggle);
    toggle_row->addWidget(downloads_toggle);
    toggle_row->addStretch(1);
    layout->addLayout(toggle_row);

    // Must follow the creation of status_label: the built-in download area built in there receives
    // that label as its own status line.
    layout->addWidget(build_downloads_section());
    // Until this call adjust_dialog_size() returns at once, since the scroll area has no widget to
    // measure.
    scroll_area->setWidget(content);
}

// Builds the page for built-in and custom local models. The page has no parent until the tab
// widget takes it, and the members set here are used by later passes without null checks.
QWidget* LLMSelectionDialog::build_local_tab()
{
    auto* page = new QWidget();
    auto* layout = new QVBoxLayout(page);
    auto* model_label = new QLabel(tr_text("Model"), page);
    local_model_combo = new QComboBox(page);
    local_model_combo->setObjectName(QStringLiteral("localModelCombo"));
    local_model_combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    local_model_combo->setMinimumContentsLength(28);
    model_label->setBuddy(local_model_combo);
    layout->addWidget(model_label);
    layout->addWidget(local_model_combo);
    // Fills the combo early so the page starts with a valid row. Nothing is remembered yet, so the
    // first row is chosen here and select_llm_choice() moves to the stored one later.
    refresh_local_model_choices();

    local_model_description = new QLabel(page);
    local_model_description->setObjectName(QStringLiteral("localModelDescription"));
    local_model_description->setWordWrap(true);
    layout->addWidget(local_model_description);

    // Decided once, when the page is built: with a usable runtime neither hint nor setup button
    // exists. Code that updates the hint must therefore cope with its absence.
    if (!LocalBackendRuntime::available()) {
        auto* hint = new QLabel(backend_setup_hint(), page);
        // apply_backend_setup_result() finds the label by this name, so both places must change
        // together.
        hint->setObjectName(QStringLiteral("localBackendSetupHint"));
        hint->setWordWrap(true);
        layout->addWidget(hint);
        auto* setup_button = new QPushButton(tr_text("Set up local backends..."), page);
        setup_button->setObjectName(QStringLiteral("setupLocalBackendsButton"));
        connect(setup_button, &QPushButton::clicked, this, [this] { setup_local_backends(); });
        layout->addWidget(setup_button, 0, Qt::AlignLeft);
    }
    // The text is looked up in the translation context of the management dialog, so the button is
    // translated by that dialog's entry and not by one of this dialog.
    auto* manage_button =
        new QPushButton(QCoreApplication::translate("BackendManagementDialog", "Manage local backends..."), page);
    manage_button->setObjectName(QStringLiteral("manageLocalBackendsButton"));
    connect(manage_button, &QPushButton::clicked, this, [this] { manage_local_backends(); });
    layout->addWidget(manage_button, 0, Qt::AlignLeft);

    const CustomEntryRow local_row =
        build_custom_entry_row(page, QStringLiteral("Local"), tr_text("Choose or add a custom model."));
    custom_local_controls = local_row.controls;
    custom_llm_combo = local_row.combo;
    add_custom_llm_button = local_row.add;
    edit_custom_llm_button = local_row.edit;
    delete_custom_llm_button = local_row.remove;
    layout->addWidget(custom_local_controls);
    layout->addStretch(1);
    return page;
}

// One builder serves both providers, so the two forms cannot drift apart; the flag picks names,
// placeholders and link, and decides which set of members receives the widgets. The caller must
// run it once for each provider, because update passes touch both forms.
QWidget* LLMSelectionDialog::build_key_form(bool gemini)
{
    auto* inputs = new QWidget();
    inputs->setObjectName(gemini ? QStringLiteral("geminiInputs") : QStringLiteral("openaiInputs"));
    // Both forms start hidden; update_custom_choice_ui() shows the one that belongs to the chosen
    // provider.
    inputs->setVisible(false);
    auto* form = new QFormLayout(inputs);
    form->setContentsMargins(0, 0, 0, 0);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(6);

    auto* key_row = new QWidget(inputs);
    auto* key_layout = new QHBoxLayout(key_row);
    key_layout->setContentsMargins(0, 0, 0, 0);
    auto* key_edit = new QLineEdit(key_row);
    key_edit->setObjectName(gemini ? QStringLiteral("geminiApiKeyEdit") : QStringLiteral("openaiApiKeyEdit"));
    // The key is masked until the Show box is ticked; connect_signals() switches this echo mode
    // back and forth.
    key_edit->setEchoMode(QLineEdit::Password);
    DialogUtils::enable_named_clear_button(key_edit);
    // The fixed prefixes the providers' keys begin with.
    key_edit->setPlaceholderText(gemini ? QStringLiteral("AIza...") : QStringLiteral("sk-..."));
    auto* show = new QCheckBox(tr_text("Show"), key_row);
    show->setObjectName(gemini ? QStringLiteral("geminiShowKey") : QStringLiteral("openaiShowKey"));
    key_layout->addWidget(key_edit, 1);
    key_layout->addWidget(show);
    auto* key_label = new QLabel(gemini ? tr_text("Gemini API key") : tr_text("OpenAI API key"), inputs);
    // The label sits beside the field's row, not beside the field, so the
    // name is not found through the buddy alone.
    key_edit->setAccessibleName(key_label->text());
    key_label->setStyleSheet(QLatin1String(kLabelStyle));
    key_label->setBuddy(key_edit);
    form->addRow(key_label, key_row);

    auto* model_edit = new QLineEdit(inputs);
    model_edit->setObjectName(gemini ? QStringLiteral("geminiModelEdit") : QStringLiteral("openaiModelEdit"));
    model_edit->setPlaceholderText(gemini ? tr_text("e.g. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro")
                                          : tr_text("e.g. gpt-4o-mini, gpt-4.1, o3-mini"));
    auto* model_label = new QLabel(tr_text("Model"), inputs);
    model_label->setStyleSheet(QLatin1String(kLabelStyle));
    model_label->setBuddy(model_edit);
    form->addRow(model_label, model_edit);

    auto* note = new QLabel(tr_text("Your key is stored locally in the config file for this device."), inputs);
    note->setWordWrap(true);
    form->addRow(note);
    QLabel* link = gemini ? make_link_label(QStringLiteral("https://aistudio.google.com/app/apikey"),
                                            tr_text("Get a Gemini API key"), inputs)
                          : make_link_label(QStringLiteral("https://platform.openai.com/api-keys"),
                                            tr_text("Get an OpenAI API key"), inputs);
    link->setObjectName(gemini ? QStringLiteral("geminiKeyLink") : QStringLiteral("openaiKeyLink"));
    form->addRow(link);

    // The locals become members here, which is how connect_signals(), the validity checks and the
    // update passes reach them.
    if (gemini) {
        gemini_inputs = inputs;
        gemini_api_key_edit = key_edit;
        gemini_model_edit = model_edit;
        gemini_show_key_checkbox = show;
        gemini_key_note_label = note;
        gemini_key_link_label = link;
    } else {
        openai_inputs = inputs;
        openai_api_key_edit = key_edit;
        openai_model_edit = model_edit;
        openai_show_key_checkbox = show;
        openai_key_note_label = note;
        openai_key_link_label = link;
    }
    return inputs;
}

// Builds the page for remote services: a provider list, two key forms and the row of custom
// endpoints, stacked in one layout. The update passes show the part that fits the provider.
QWidget* LLMSelectionDialog::build_api_tab()
{
    auto* page = new QWidget();
    auto* layout = new QVBoxLayout(page);
    auto* provider_label = new QLabel(tr_text("Provider"), page);
    api_provider_combo = new QComboBox(page);
    api_provider_combo->setObjectName(QStringLiteral("apiProviderCombo"));
    api_provider_combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // As in the local list, the item data hold the choice as an int. Gemini comes first and is
    // thus also the row used when a requested provider is not found.
    api_provider_combo->addItem(tr_text("Gemini (Google AI Studio API key)"),
                                static_cast<int>(LLMChoice::Remote_Gemini));
    api_provider_combo->addItem(tr_text("ChatGPT (OpenAI API key)"), static_cast<int>(LLMChoice::Remote_OpenAI));
    api_provider_combo->addItem(tr_text("Custom OpenAI-compatible API (advanced)"),
                                static_cast<int>(LLMChoice::Remote_Custom));
    provider_label->setBuddy(api_provider_combo);
    layout->addWidget(provider_label);
    layout->addWidget(api_provider_combo);

    api_provider_description = new QLabel(page);
    api_provider_description->setObjectName(QStringLiteral("apiProviderDescription"));
    api_provider_description->setWordWrap(true);
    layout->addWidget(api_provider_description);

    // Both forms are created now and later only shown or hidden, so text typed for one provider
    // survives a look at the other.
    QWidget* gemini = build_key_form(true);
    gemini->setParent(page);
    layout->addWidget(gemini);
    QWidget* openai = build_key_form(false);
    openai->setParent(page);
    layout->addWidget(openai);

    const CustomEntryRow api_row =
        build_custom_entry_row(page, QStringLiteral("Api"), tr_text("Choose or add a custom API endpoint."));
    custom_api_controls = api_row.controls;
    custom_api_combo = api_row.combo;
    add_custom_api_button = api_row.add;
    edit_custom_api_button = api_row.edit;
    delete_custom_api_button = api_row.remove;
    layout->addWidget(custom_api_controls);
    layout->addStretch(1);
    return page;
}

// Builds the collapsible lower part: the storage folder, the area for the built-in text model, and
// one box for each visual model file. It returns a widget without a parent, which the layout in
// setup_ui() adopts.
QWidget* LLMSelectionDialog::build_downloads_section()
{
    downloads_container = new QWidget();
    downloads_container->setObjectName(QStringLiteral("modelDownloadsContainer"));
    downloads_container->setVisible(false);
    auto* layout = new QVBoxLayout(downloads_container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    auto* storage_group = new QGroupBox(tr_text("Model storage"), downloads_container);
    storage_group->setObjectName(QStringLiteral("modelStorageGroup"));
    auto* storage_layout = new QVBoxLayout(storage_group);
    auto* storage_text = new QLabel(
        tr_text("Choose where downloaded local LLM files are stored. Leave empty to use the platform default."),
        storage_group);
    storage_text->setWordWrap(true);
    storage_layout->addWidget(storage_text);
    auto* storage_row = new QHBoxLayout();
    storage_row->setContentsMargins(0, 0, 0, 0);
    storage_row->setSpacing(8);
    storage_dir_edit = new QLineEdit(storage_group);
    storage_dir_edit->setObjectName(QStringLiteral("modelStorageDirEdit"));
    // Set before the textChanged signal is connected, so showing the stored folder does not count
    // as a change by the user.
    storage_dir_edit->setText(QString::fromStdString(llm_storage_dir));
    QString default_folder;
    try {
        // Asks for the default without the override, because the placeholder must name the
        // platform folder even while another folder is in force.
        default_folder = QString::fromStdString(Utils::get_default_llm_destination_without_override());
    } catch (const std::exception&) {
        // No home folder: the placeholder names no folder.
    }
    // The placeholder uses the short "~/" form to fit the field; the tooltip on the next line
    // gives the full path.
    storage_dir_edit->setPlaceholderText(tr_text("Default: %1").arg(home_relative(default_folder)));
    storage_dir_edit->setToolTip(default_folder);
    browse_storage_dir_button = new QPushButton(tr_text("Browse…"), storage_group);
    browse_storage_dir_button->setObjectName(QStringLiteral("browseModelStorageButton"));
    reset_storage_dir_button = new QPushButton(tr_text("Use default"), storage_group);
    reset_storage_dir_button->setObjectName(QStringLiteral("resetModelStorageButton"));
    storage_row->addWidget(storage_dir_edit, 1);
    storage_row->addWidget(browse_storage_dir_button);
    storage_row->addWidget(reset_storage_dir_button);
    storage_layout->addLayout(storage_row);
    layout->addWidget(storage_group);

    local_download_area = new QWidget(downloads_container);
    local_download_area->setObjectName(QStringLiteral("localDownloadArea"));
    local_download_area->setVisible(false);
    // Needs local_download_area as the parent of its layout, and creates builtin_download, which
    // the first update pass uses without a null check.
    build_local_download_area();
    layout->addWidget(local_download_area);

    visual_models_group = new QGroupBox(tr_text("Image analysis models"), downloads_container);
    visual_models_group->setObjectName(QStringLiteral("visualModelsGroup"));
    auto* visual_layout = new QVBoxLayout(visual_models_group);
    auto* visual_text = new QLabel(tr_text("Choose a downloaded visual model or a vision-capable API connection. "
                                           "Enable vision support when adding or editing a custom API connection."),
                                   visual_models_group);
    visual_text->setWordWrap(true);
    visual_layout->addWidget(visual_text);
    auto* visual_row = new QHBoxLayout();
    visual_row->setContentsMargins(0, 0, 0, 0);
    visual_row->setSpacing(8);
    auto* visual_label = new QLabel(tr_text("Visual model"), visual_models_group);
    visual_label->setStyleSheet(QLatin1String(kLabelStyle));
    visual_backend_combo = new QComboBox(visual_models_group);
    visual_backend_combo->setObjectName(QStringLiteral("visualBackendCombo"));
    visual_backend_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    visual_backend_combo->setMinimumContentsLength(28);
    visual_backend_combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Only the focused combo wears the strong blue ring; at rest a thin frame
    // (padded by the difference) so that focus is never seen where it is not.
    visual_backend_combo->setStyleSheet(QStringLiteral(
        "QComboBox#visualBackendCombo { border: 1px solid #7f9cc4; border-radius: 4px; padding: 6px 31px 6px 11px; "
        "background-color: #eef6ff; color: #111827; font-weight: 600; }QComboBox#visualBackendCombo:hover { "
        "border-color: #0f5bd2; background-color: #e3f0ff; }QComboBox#visualBackendCombo:focus { border: "
        "2px solid #084fb5; padding: 5px 30px 5px 10px; background-color: #ffffff; }"
        "QComboBox#visualBackendCombo:disabled { border-color: #c8d3df; "
        "background-color: #f3f5f7; color: #6b7280; }QComboBox#visualBackendCombo QAbstractItemView { "
        "selection-background-color: #1f6feb; selection-color: #ffffff; }"));
    // Leaves some air round the styled text but does not go below 32 pixels: a hint of 24 gives 30
    // and so 32, a hint of 30 gives 36.
    visual_backend_combo->setMinimumHeight(std::max(32, visual_backend_combo->sizeHint().height() + 6));
    visual_label->setBuddy(visual_backend_combo);
    visual_row->addWidget(visual_label);
    visual_row->addWidget(visual_backend_combo, 1);
    visual_layout->addLayout(visual_row);
    // There is one box per file and not per model, so a model made of a text part and a projector
    // gets two boxes, each with its own transfer. update_visual_llm_downloads() shows the boxes of
    // the selected model.
    for (const VisualModelDescriptor& descriptor : visual_model_descriptors()) {
        for (const VisualModelArtifactDescriptor& artifact : descriptor.artifacts) {
            // Each entry lives on the heap because its hooks keep a raw pointer to it. The vector
            // may move its unique_ptrs when it grows, but the address of the entry stays the same.
            auto entry = std::make_unique<VisualLlmDownloadEntry>();
            setup_visual_llm_download_entry(*entry, visual_models_group, descriptor, artifact);
            visual_layout->addWidget(entry->group_box);
            visual_downloads.push_back(std::move(entry));
        }
    }
    layout->addWidget(visual_models_group);

    // Fills the combo and may replace a stored id that is no longer offered; the call after it
    // turns the id into its canonical form and moves the row to match.
    refresh_visual_backend_combo();
    update_visual_backend_selection();
    return downloads_container;
}

// Called once at the end of construction. From then on, setting a field or a combo box from code
// triggers the same handlers as the user does, which is why the refresh functions block signals.
void LLMSelectionDialog::connect_signals()
{
    connect(llm_source_tabs, &QTabWidget::currentChanged, this, [this] { update_ui_for_choice(); });
    for (QComboBox* combo : {local_model_combo, api_provider_combo}) {
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { update_ui_for_choice(); });
    }
    for (QComboBox* combo : {custom_llm_combo, custom_api_combo}) {
        // The text of the current entry is watched, so a refill that is not blocked would be seen
        // as well; the fill function blocks it for that reason.
        connect(combo, &QComboBox::currentTextChanged, this, [this] { update_ui_for_choice(); });
    }
    for (QLineEdit* edit : {openai_api_key_edit, openai_model_edit, gemini_api_key_edit, gemini_model_edit}) {
        // Runs a full pass on each keystroke, so OK and the status line follow the key and model
        // fields while they are being typed.
        connect(edit, &QLineEdit::textChanged, this, [this] { update_ui_for_choice(); });
    }
    // The storage field is the single way in for a folder change: Browse and "Use default" merely
    // set or clear its text and let this handler do the work.
    connect(storage_dir_edit, &QLineEdit::textChanged, this,
            [this](const QString& text) { handle_storage_dir_changed(text); });
    connect(browse_storage_dir_button, &QPushButton::clicked, this, [this] { browse_model_storage_dir(); });
    connect(reset_storage_dir_button, &QPushButton::clicked, this, [this] { reset_model_storage_dir(); });
    connect(add_custom_llm_button, &QPushButton::clicked, this, [this] { handle_add_custom(); });
    connect(edit_custom_llm_button, &QPushButton::clicked, this, [this] { handle_edit_custom(); });
    connect(delete_custom_llm_button, &QPushButton::clicked, this, [this] { handle_delete_custom(); });
    connect(add_custom_api_button, &QPushButton::clicked, this, [this] { handle_add_custom_api(); });
    connect(edit_custom_api_button, &QPushButton::clicked, this, [this] { handle_edit_custom_api(); });
    connect(delete_custom_api_button, &QPushButton::clicked, this, [this] { handle_delete_custom_api(); });
    connect(openai_show_key_checkbox, &QCheckBox::toggled, this, [this](bool on) {
        openai_api_key_edit->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
    });
    connect(gemini_show_key_checkbox, &QCheckBox::toggled, this, [this](bool on) {
        gemini_api_key_edit->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
    });
    // The button is hidden when no choice is set, but its checked state stays, so the section
    // returns as the user left it.
    connect(downloads_toggle, &QToolButton::toggled, this, [this](bool checked) {
        llm_downloads_expanded = checked;
        downloads_container->setVisible(checked);
        downloads_toggle->setArrowType(checked ? Qt::DownArrow : Qt::RightArrow);
        adjust_dialog_size();
    });
    connect(visual_backend_combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { handle_visual_backend_changed(index); });
}

// Rebuilds the built-in rows and keeps the current one if it is still offered. It runs at the
// start of each update pass, and so also from within the change handler of this very combo box.
void LLMSelectionDialog::refresh_local_model_choices()
{
    if (local_model_combo == nullptr) return;
    // Taken before clear(), which would otherwise lose it. On the first call the combo is empty
    // and the value is invalid.
    const QVariant remembered = local_model_combo->currentData();
    // Needed to stop recursion: the refill changes the current index, and that signal would call
    // update_ui_for_choice(), which calls this function again.
    const QSignalBlocker blocker(local_model_combo);
    local_model_combo->clear();
    // Visibility follows the stored choice, so a row offered only while it is
    // the current choice stays listed while the user looks at other rows.
    const LLMChoice stored = settings.get_llm_choice();
    for (const auto& entry : default_llm_entries()) {
        if (!builtin_llm_choice_visible(entry.choice, stored)) continue;
        QString text = default_llm_name(entry);
        if (entry.choice == LLMChoice::Local_4b_Qwen35) text = QStringLiteral("%1 (%2)").arg(text, tr_text("Recommended"));
        local_model_combo->addItem(text, static_cast<int>(entry.choice));
    }
    // The custom row is added whatever the catalog offers, so the list is not empty and index 0
    // below is a valid fallback.
    local_model_combo->addItem(tr_text("Custom local LLM (gguf)"), static_cast<int>(LLMChoice::Custom));
    // The invalid value of the first call is not searched for; -1 then leads to the first row. The
    // same happens when the remembered row is no longer visible.
    const int index = remembered.isValid() ? local_model_combo->findData(remembered) : -1;
    local_model_combo->setCurrentIndex(index >= 0 ? index : 0);
}

void LLMSelectionDialog::refresh_custom_lists()
{
    // May write selected_custom_llm_id: if it is empty, the first entry becomes the selection. The
    // buttons are updated afterwards because they depend on whether the list has a current row.
    fill_entry_list(custom_llm_combo, settings.get_custom_llms(), selected_custom_llm_id);
    update_custom_buttons();
}

void LLMSelectionDialog::refresh_custom_api_lists()
{
    // Same handling as for custom models, with the endpoint list and its own selected id.
    fill_entry_list(custom_api_combo, settings.get_custom_api_endpoints(), selected_custom_api_id);
    update_custom_api_buttons();
}

void LLMSelectionDialog::select_custom_by_id(const std::string& id)
{
    select_entry(custom_llm_combo, id);
}

void LLMSelectionDialog::select_custom_api_by_id(const std::string& id)
{
    select_entry(custom_api_combo, id);
}

// Moves tab and combo box to a choice without telling the handlers, so the caller has to run
// update_ui_for_choice() afterwards, as both the constructor and show_saved_custom_entry() do.
void LLMSelectionDialog::select_llm_choice(LLMChoice choice)
{
    QComboBox* combo = is_remote_llm_choice(choice) ? api_provider_combo : local_model_combo;
    // Tab and combo change one after the other. Unblocked, the first change would start an update
    // pass while the second still shows the old choice.
    const QSignalBlocker tabs_blocker(llm_source_tabs);
    const QSignalBlocker combo_blocker(combo);
    const int index = combo->findData(static_cast<int>(choice));
    // A choice without a row, such as Unset, ends on the first row of its list.
    combo->setCurrentIndex(index >= 0 ? index : 0);
    llm_source_tabs->setCurrentIndex(is_remote_llm_choice(choice) ? kApiTab : kLocalTab);
    // Read back from the combo and not copied from the argument, so the member names the row
    // really shown, also after a fallback.
    llm_choice = choice_of(combo);
}

// The central pass after a change of choice or input. The list is refreshed and llm_choice derived
// first, since what follows depends on it. Custom, remote and built-in steps then each set status
// and OK for their own kind of choice and leave the others' alone. The size comes last, once
// visibility is settled.
void LLMSelectionDialog::update_ui_for_choice()
{
    refresh_local_model_choices();
    update_dropdown_selection();
    update_custom_buttons();
    update_custom_api_buttons();
    update_local_download_choice_enabled_state();
    update_custom_choice_ui();
    update_custom_api_choice_ui();
    // Follows update_custom_choice_ui(), which has just made the area visible. For a built-in
    // model, OK is set by the area's status_applied hook and not in this function.
    if (is_builtin(llm_choice)) update_local_choice_ui();
    update_visual_llm_downloads();
    adjust_dialog_size();
}

void LLMSelectionDialog::update_dropdown_selection()
{
    // The visible tab decides which combo counts; the other one keeps its row for when the user
    // returns.
    const bool api = llm_source_tabs->currentIndex() == kApiTab;
    llm_choice = choice_of(api ? api_provider_combo : local_model_combo);
    (api ? api_provider_description : local_model_description)->setText(description_for(llm_choice));
}

void LLMSelectionDialog::update_custom_buttons()
{
    // A row alone is not enough: with a built-in model chosen, the custom row is hidden and its
    // buttons must not act on an entry the user cannot see.
    const bool enabled = has_current_item(custom_llm_combo) && llm_choice == LLMChoice::Custom;
    edit_custom_llm_button->setEnabled(enabled);
    delete_custom_llm_button->setEnabled(enabled);
}

void LLMSelectionDialog::update_custom_api_buttons()
{
    const bool enabled = has_current_item(custom_api_combo) && llm_choice == LLMChoice::Remote_Custom;
    edit_custom_api_button->setEnabled(enabled);
    delete_custom_api_button->setEnabled(enabled);
}

// Locks the choice while the built-in model is being fetched. One download area serves all the
// built-in models and its hooks look at llm_choice when called, so a switch in mid-transfer would
// make them answer for a different model.
void LLMSelectionDialog::update_local_download_choice_enabled_state()
{
    const bool idle = !builtin_download->downloading();
    local_model_combo->setEnabled(idle);
    llm_source_tabs->setTabEnabled(kApiTab, idle);
}

// Does more than its name says: it sets the visibility of the download section and of both key
// forms, handles the custom local model, and hands over to the field checks of OpenAI or Gemini.
// Built-in models and custom endpoints get their status and OK state elsewhere in the pass.
void LLMSelectionDialog::update_custom_choice_ui()
{
    const bool shows_downloads = llm_choice != LLMChoice::Unset;
    downloads_toggle->setVisible(shows_downloads);
    visual_models_group->setVisible(shows_downloads);
    // Two conditions, because the toggle remembers the user's wish while the section has no
    // purpose without a choice.
    downloads_container->setVisible(shows_downloads && downloads_toggle->isChecked());
    local_download_area->setVisible(is_builtin(llm_choice));
    if (!is_builtin(llm_choice)) {
        // The built-in model's controls belong to that model alone; its
        // status pass shows them again.
        builtin_download->withdraw();
    }
    adjust_dialog_size();

    const bool openai = llm_choice == LLMChoice::Remote_OpenAI;
    const bool gemini = llm_choice == LLMChoice::Remote_Gemini;
    // Hidden forms are disabled as well, so neither can take input while another choice is active.
    openai_inputs->setVisible(openai);
    openai_inputs->setEnabled(openai);
    gemini_inputs->setVisible(gemini);
    gemini_inputs->setEnabled(gemini);

    const bool custom = llm_choice == LLMChoice::Custom;
    custom_local_controls->setVisible(custom);
    custom_llm_combo->setEnabled(custom);
    if (custom) {
        const bool has_item = has_current_item(custom_llm_combo);
        edit_custom_llm_button->setEnabled(has_item);
        delete_custom_llm_button->setEnabled(has_item);
        // The id follows the row now shown, which also covers a stored entry that has vanished. An
        // empty id keeps OK off and turns the status line into a prompt.
        selected_custom_llm_id = current_id(custom_llm_combo);
        set_ok_enabled(!selected_custom_llm_id.empty());
        set_status_message(!selected_custom_llm_id.empty() ? tr_text("Custom model selected.")
                                                           : tr_text("Choose or add a custom model."));
        // The rest concerns other choices and would switch off the buttons just enabled.
        return;
    }
    edit_custom_llm_button->setEnabled(false);
    delete_custom_llm_button->setEnabled(false);
    if (openai) update_openai_fields_state();
    if (gemini) update_gemini_fields_state();
}

// The counterpart for custom endpoints. It runs after update_custom_choice_ui() and, for another
// choice, hides its row but leaves status line and OK as that function set them.
void LLMSelectionDialog::update_custom_api_choice_ui()
{
    const bool custom_api = llm_choice == LLMChoice::Remote_Custom;
    custom_api_controls->setVisible(custom_api);
    custom_api_combo->setEnabled(custom_api);
    const bool has_item = has_current_item(custom_api_combo);
    edit_custom_api_button->setEnabled(custom_api && has_item);
    delete_custom_api_button->setEnabled(custom_api && has_item);
    if (!custom_api) return;
    // The combo box is the source of truth here too; the id is empty when the list has no entry,
    // and OK then stays off.
    selected_custom_api_id = current_id(custom_api_combo);
    set_ok_enabled(!selected_custom_api_id.empty());
    set_status_message(!selected_custom_api_id.empty() ? tr_text("Custom API selected.")
                                                       : tr_text("Choose or add a custom API endpoint."));
}

// Brings the download area up to date with the chosen built-in model: lines of metadata first,
// then a look at the file on disk. The area then writes the status line and, through its hook,
// sets OK according to ready().
void LLMSelectionDialog::update_local_choice_ui()
{
    update_local_download_choice_enabled_state();
    const QStringList metadata = builtin_metadata_lines();
    if (!metadata.isEmpty()) builtin_download->set_metadata(metadata);
    builtin_download->update();
}

// Copies the trimmed fields into the members and sets status and OK from them. It runs while
// OpenAI is the choice, so the members follow typing, and a cleared field clears its member as
// well.
void LLMSelectionDialog::update_openai_fields_state()
{
    openai_inputs->setVisible(true);
    openai_api_key = trimmed(openai_api_key_edit);
    openai_model = trimmed(openai_model_edit);
    const bool valid = openai_inputs_valid();
    set_status_message(valid ? tr_text("ChatGPT will use your API key and model.")
                             : tr_text("Enter your OpenAI API key and model to continue."));
    set_ok_enabled(valid);
}

// Same steps as for OpenAI, with Gemini's own fields; the members of the provider not chosen keep
// their last values.
void LLMSelectionDialog::update_gemini_fields_state()
{
    gemini_inputs->setVisible(true);
    gemini_api_key = trimmed(gemini_api_key_edit);
    gemini_model = trimmed(gemini_model_edit);
    const bool valid = gemini_inputs_valid();
    set_status_message(valid ? tr_text("Gemini will use your API key and model.")
                             : tr_text("Enter your Gemini API key and model to continue."));
    set_ok_enabled(valid);
}

// Checks for presence alone: the key is not sent anywhere here, so a mistyped one passes and would
// show up on first use.
bool LLMSelectionDialog::openai_inputs_valid() const
{
    return !trimmed(openai_api_key_edit).empty() && !trimmed(openai_model_edit).empty();
}

bool LLMSelectionDialog::gemini_inputs_valid() const
{
    return !trimmed(gemini_api_key_edit).empty() && !trimmed(gemini_model_edit).empty();
}

// Answers whether the current choice could be accepted, by the same conditions the update passes
// use for OK: key and model for a service, an id for a custom entry, a ready file for a built-in
// model. Conditions changed in one place need the same change in the other.
bool LLMSelectionDialog::selection_complete() const
{
    switch (llm_choice) {
    case LLMChoice::Remote_OpenAI:
        return openai_inputs_valid();
    case LLMChoice::Remote_Gemini:
        return gemini_inputs_valid();
    case LLMChoice::Remote_Custom:
        return !selected_custom_api_id.empty();
    case LLMChoice::Custom:
        return !selected_custom_llm_id.empty();
    case LLMChoice::Unset:
        return false;
    default:
        // Reached by the built-in choices. A value that is neither listed above nor in the catalog
        // gives false before the download area is asked.
        return is_builtin(llm_choice) && builtin_download->ready();
    }
}

// Called after an entry was added or edited. The id is stored before the refresh so that the
// refilled list lands on the new entry and not on the first; then the dialog switches to that kind
// of choice, so a model just added is also the one selected.
void LLMSelectionDialog::show_saved_custom_entry(bool api, const std::string& id)
{
    (api ? selected_custom_api_id : selected_custom_llm_id) = id;
    if (api) {
        refresh_custom_api_lists();
    } else {
        refresh_custom_lists();
    }
    // The visual list offers custom models and endpoints too, so a new entry or a changed name has
    // to appear there.
    refresh_visual_backend_combo();
    if (api) {
        select_custom_api_by_id(id);
    } else {
        select_custom_by_id(id);
    }
    select_llm_choice(api ? LLMChoice::Remote_Custom : LLMChoice::Custom);
    // The selection above was made with signals blocked, so nothing has updated the status,
    // buttons or size yet.
    update_ui_for_choice();
}

// Called after an entry was removed from Settings. The choice itself stays on custom, with another
// entry or an empty list.
void LLMSelectionDialog::show_without_custom_entry(bool api, const std::string& id)
{
    std::string& selected = api ? selected_custom_api_id : selected_custom_llm_id;
    // Clearing the id lets the refill pick the first remaining entry and write its id back. With A
    // and B listed and A removed, B becomes selected; with B removed too, the id stays empty and
    // OK goes off.
    if (selected == id) selected.clear();
    if (api) {
        refresh_custom_api_lists();
    } else {
        refresh_custom_lists();
    }
    // The removed entry may also have been the visual model; the rebuild then picks an id that is
    // still offered, or clears it.
    refresh_visual_backend_combo();
    update_ui_for_choice();
}

// The modal editor collects the data and nothing is stored unless it is accepted. Settings returns
// the id of the stored entry, which is what the selection needs.
void LLMSelectionDialog::handle_add_custom()
{
    CustomLLMDialog editor(this);
    if (editor.exec() != QDialog::Accepted) return;
    const std::string id = settings.upsert_custom_llm(editor.result());
    show_saved_custom_entry(false, id);
}

void LLMSelectionDialog::handle_edit_custom()
{
    if (!has_current_item(custom_llm_combo)) return;
    const CustomLLM existing = settings.find_custom_llm(current_id(custom_llm_combo));
    // An empty id marks an entry that Settings could not find; there is nothing to edit then.
    if (existing.id.empty()) return;
    CustomLLMDialog editor(this, existing);
    if (editor.exec() != QDialog::Accepted) return;
    CustomLLM edited = editor.result();
    // The id is put back before storing, so the result is saved under the entry's existing id and
    // references to it stay valid.
    edited.id = existing.id;
    const std::string id = settings.upsert_custom_llm(edited);
    show_saved_custom_entry(false, id);
}

// Asks before list entries are removed and before downloaded files are deleted; the download areas
// get it as a hook. Anything but an explicit Yes counts as no.
bool LLMSelectionDialog::confirm_delete(const QString& title, const QString& text)
{
    // The text carries a name the user typed: never read it as markup.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    // A delete cannot be taken back: Return keeps the file.
    box.setDefaultButton(QMessageBox::No);
    DialogUtils::make_room_for_title(box);
    return box.exec() == QMessageBox::Yes;
}

void LLMSelectionDialog::handle_delete_custom()
{
    if (!has_current_item(custom_llm_combo)) return;
    // Copied before the removal, since the refresh afterwards rebuilds the combo and the current
    // row is then another one.
    const std::string id = current_id(custom_llm_combo);
    const QString text =
        tr_text("Remove '%1' from your custom LLMs? This does not delete the file on disk.").arg(custom_llm_combo->currentText());
    if (!confirm_delete(tr_text("Delete custom model"), text)) return;
    settings.remove_custom_llm(id);
    show_without_custom_entry(false, id);
}

void LLMSelectionDialog::handle_add_custom_api()
{
    CustomApiDialog editor(this);
    if (editor.exec() != QDialog::Accepted) return;
    CustomApiEndpoint endpoint = editor.result();
    const std::string id = settings.upsert_custom_api_endpoint(endpoint);
    // The local copy of the key is overwritten as soon as Settings has taken the endpoint. The id
    // needed below is a separate string.
    SecureErase::wipe(endpoint.api_key);
    show_saved_custom_entry(true, id);
}

void LLMSelectionDialog::handle_edit_custom_api()
{
    if (!has_current_item(custom_api_combo)) return;
    CustomApiEndpoint existing = settings.find_custom_api_endpoint(current_id(custom_api_combo));
    if (existing.id.empty()) return;
    CustomApiDialog editor(this, existing);
    // Done once the editor has been built, so this copy does not stay in memory while the user
    // works in the dialog, and it is gone on the cancel path too. The id in the same object is
    // still read further down.
    SecureErase::wipe(existing.api_key);
    if (editor.exec() != QDialog::Accepted) return;
    CustomApiEndpoint edited = editor.result();
    // As with custom models, the old id ties the edited data to the existing entry.
    edited.id = existing.id;
    const std::string id = settings.upsert_custom_api_endpoint(edited);
    // Follows the upsert, which still needs the key.
    SecureErase::wipe(edited.api_key);
    show_saved_custom_entry(true, id);
}

void LLMSelectionDialog::handle_delete_custom_api()
{
    if (!has_current_item(custom_api_combo)) return;
    const std::string id = current_id(custom_api_combo);
    const QString text = tr_text("Remove '%1' from your custom API list? This does not affect the server.")
                             .arg(custom_api_combo->currentText());
    if (!confirm_delete(tr_text("Delete custom API"), text)) return;
    settings.remove_custom_api_endpoint(id);
    show_without_custom_entry(true, id);
}

// Runs for each change of the text, typed or set from code. The order matters: the new folder must
// be in force before the areas look for their files again.
void LLMSelectionDialog::handle_storage_dir_changed(const QString& text)
{
    llm_storage_dir = text.trimmed().toStdString();
    apply_model_storage_dir_override();
    // Downloaders that are not running are dropped because they were made for the former folder;
    // the update pass at the end then works with the new one.
    builtin_download->forget_idle_downloader();
    for (auto& entry : visual_downloads) entry->area->forget_idle_downloader();
    update_ui_for_choice();
}

void LLMSelectionDialog::browse_model_storage_dir()
{
    QString start = QString::fromStdString(llm_storage_dir);
    // With no folder of its own set, the chooser opens at the default location, so the user starts
    // near the place in use.
    if (start.isEmpty()) {
        try {
            start = QString::fromStdString(Utils::get_default_llm_destination());
        } catch (const std::exception&) {
            // No home folder: the chooser starts where it likes.
        }
    }
    const QString folder = QFileDialog::getExistingDirectory(this, tr_text("Select model storage folder"), start,
                                                             QFileDialog::ShowDirsOnly);
    // Cancelling gives an empty string, which must not be taken as a wish for the default folder.
    // Setting the text triggers handle_storage_dir_changed(), so nothing more is needed here.
    if (!folder.isEmpty()) storage_dir_edit->setText(folder);
}

// An empty field stands for the platform default. Clearing it emits textChanged unless it was
// empty already, in which case there is nothing to change.
void LLMSelectionDialog::reset_model_storage_dir() { storage_dir_edit->clear(); }

void LLMSelectionDialog::apply_model_storage_dir_override()
{
    Utils::set_llm_storage_directory_override(llm_storage_dir);
}

// Setup and management dialogs get the same folders from here, so both work on one set of packs
// and downloads.
BackendSetupDialog::Options LLMSelectionDialog::backend_dialog_options() const
{
    BackendSetupDialog::Options options;
    options.application_dir = application_dir();
    options.downloads_dir = Utils::utf8_to_path(settings.get_config_dir()) / "backend-downloads";
    return options;
}

// Returns true when local models can be used or a setup has just succeeded, perhaps pending a
// restart. Otherwise it opens the setup dialog, which blocks until the user is done. An exception
// is shown as an error and counts as failure, so callers need no handler.
bool LLMSelectionDialog::ensure_local_backend()
{
    if (LocalBackendRuntime::available()) return true;
    try {
        return apply_backend_setup_result(BackendDialogRunner::run_setup(backend_dialog_options(), this));
    } catch (const std::exception& error) {
        DialogUtils::show_error_dialog(this, error.what());
        return false;
    }
}

QString LLMSelectionDialog::backend_setup_hint() const
{
    // A pack queued for the next start ("Restart later") is neither missing
    // nor installed yet.
    if (LocalBackendRuntime::queued(application_dir())) {
        return QCoreApplication::translate("BackendSetupDialog",
                                           "The local backend is queued and installs at the next start.");
    }
    if (LocalBackendRuntime::installed(application_dir())) {
        return QCoreApplication::translate("BackendSetupDialog",
                                           "Backend installed. Restart Tessary to use local models.");
    }
    return tr_text("Local backends are not installed.");
}

// Turns the outcome of the setup dialog into success or failure and records whether a restart was
// asked for.
bool LLMSelectionDialog::apply_backend_setup_result(const BackendDialogRunner::Outcome& outcome)
{
    // Updated even after a cancelled setup, because packs may have been queued or installed
    // before. The label is missing when the runtime was usable at construction, hence the check.
    if (auto* hint = findChild<QLabel*>(QStringLiteral("localBackendSetupHint"))) hint->setText(backend_setup_hint());
    // Closing the setup with success is not enough; a backend must be ready as well.
    const bool result = outcome.exec_result == QDialog::Accepted && outcome.backend_ready;
    // A restart request counts only together with success, and a later failed attempt clears one
    // from before.
    restart_requested = result && outcome.restart_requested;
    return result;
}

void LLMSelectionDialog::setup_local_backends()
{
    // Without a restart the dialog stays open, so the user can go on choosing a model.
    if (ensure_local_backend() && restart_requested) {
        selection_accepted = true;
        // Goes straight to the base class: this dialog's accept() would test the runtime again,
        // which may not be usable before the restart, and could open the setup a second time. The
        // flag above has to be set first, or the destructor would restore the old folder.
        QDialog::accept();
    }
}

// Unlike the setup, this may be opened at any time. The dialog closes as accepted only if the
// outcome asks for a restart; errors are shown and leave it open.
void LLMSelectionDialog::manage_local_backends()
{
    try {
        const auto outcome = BackendDialogRunner::run_management(backend_dialog_options(), this);
        if (outcome.restart_requested) {
            selection_accepted = true;
            restart_requested = true;
            QDialog::accept();
        }
    } catch (const std::exception& error) {
        DialogUtils::show_error_dialog(this, error.what());
    }
}

// Replaces the standard handler of OK. If the selection needs a local runtime and none can be
// provided, the dialog stays open with its fields intact.
void LLMSelectionDialog::accept()
{
    // A remote text model can still need the runtime: with ChatGPT chosen and image analysis
    // switched on, a downloaded visual model runs locally, while one reached over HTTP does not.
    // With image analysis off, the visual model plays no part.
    const bool needs_runtime = !is_remote_llm_choice(llm_choice) ||
                               (settings.get_analyze_images_by_content() && !is_http_visual_model_id(visual_model_id));
    if (needs_runtime && !ensure_local_backend()) return;
    finish_acceptance();
}

// The flag is set before the base class closes the dialog, because the destructor uses it to
// decide whether the new storage folder stays in force.
void LLMSelectionDialog::finish_acceptance()
{
    selection_accepted = true;
    QDialog::accept();
}

void LLMSelectionDialog::set_status_message(const QString& message)
{
    if (status_label) status_label->setText(message);
}

void LLMSelectionDialog::set_ok_enabled(bool enabled)
{
    // Looks the button up again if it has not been stored yet, so the function also works before
    // setup_ui() has set the member.
    if (ok_button == nullptr && button_box != nullptr) ok_button = button_box->button(QDialogButtonBox::Ok);
    if (ok_button) ok_button->setEnabled(enabled);
}

void LLMSelectionDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The zero timer puts the resize after the events already queued for showing, when fonts,
    // styles and screen are settled. With the dialog as context object, the call is dropped if the
    // dialog is gone by then.
    QTimer::singleShot(0, this, [this] { adjust_dialog_size(); });
}

// Fits the dialog to its content, up to a share of the screen, and lets the content scroll beyond
// that. It is called whenever something is shown, hidden or rewrapped, so each run has to undo the
// limits set by the one before.
void LLMSelectionDialog::adjust_dialog_size()
{
    if (scroll_area == nullptr || scroll_area->widget() == nullptr) return;
    QWidget* content = scroll_area->widget();
    // Lets the content shrink or grow to its present widgets first; otherwise the hint could
    // reflect controls that have just been hidden.
    content->adjustSize();
    const QSize content_hint = content->sizeHint();
    const int cw = content_hint.width();
    const int ch = content_hint.height();
    const QSize buttons_hint = button_box ? button_box->sizeHint() : QSize(0, 0);
    const int bw = buttons_hint.width();
    const int bh = buttons_hint.height();
    int ml = 0, mt = 0, mr = 0, mb = 0, sp = 0;
    if (layout() != nullptr) {
        layout()->getContentsMargins(&ml, &mt, &mr, &mb);
        // The gap between scroll area and buttons counts only if the buttons take up height.
        sp = bh > 0 ? layout()->spacing() : 0;
    }
    const int fw = scroll_area->frameWidth();
    // Width and height the dialog would like: the wider of content, with its frame on both sides,
    // and button row, plus margins; and the sum of the stacked heights.
    const int ww = ml + mr + std::max(cw + 2 * fw, bw);
    const int wh = ch + bh + mt + mb + sp;

    QScreen* screen = this->screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect available = screen->availableGeometry();
        const int maxw = static_cast<int>(available.width() * kScreenShare);
        const int maxh = static_cast<int>(available.height() * kScreenShare);
        int extra_width = 0;
        int height = wh;
        // Too tall: the scroll area gets what the other parts leave. With content 900, buttons 30,
        // margins 10 each and spacing 6, the wish is 956; at a limit of 832 the scroll area may
        // take 832 - 30 - 20 - 6 = 776.
        if (wh > maxh) {
            // Lowered first, as an earlier pass may have fixed the minimum at the full content
            // height, which would stand in the way of the smaller maximum.
            scroll_area->setMinimumHeight(0);
            scroll_area->setMaximumHeight(std::max(0, maxh - bh - mt - mb - sp));
            // The vertical scroll bar takes its width from the content, so the dialog grows by
            // that much to avoid a horizontal bar as well.
            extra_width = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_area);
            height = maxh;
        } else {
            // Everything fits: equal limits hold the scroll area at the content height, so no
            // scroll bar appears, and a cap left by an earlier pass is lifted.
            scroll_area->setMinimumHeight(ch);
            scroll_area->setMaximumHeight(ch);
        }
        // The screen limit is applied first and the minimum last, so the minimum wins: with 700
        // usable pixels the share allows 560, yet the dialog gets 620.
        const int width = std::max(kMinimumDialogWidth, std::min(ww + extra_width, maxw));
        resize(width, height);
    } else {
        // Without a screen to measure there is no limit to apply, and Qt picks the size from the
        // hints.
        scroll_area->setMinimumHeight(ch);
        scroll_area->setMaximumHeight(ch);
        adjustSize();
    }
    content->updateGeometry();
    if (layout() != nullptr) {
        // Recomputes the layout now and not at the next pass of the event loop, so the new limits
        // take effect together with the new size.
        layout()->invalidate();
        layout()->activate();
    }
}

// Rebuilds the list of visual models from the catalog, the custom models and the endpoints, and
// keeps the selection if it is still offered. Besides the widget it may change visual_model_id.
void LLMSelectionDialog::refresh_visual_backend_combo()
{
    if (visual_backend_combo == nullptr) return;
    const std::string stored = visual_model_id;
    const auto items = LLMSelectionVisualBackendModel::build_visual_backend_items(
        settings.get_custom_llms(), tr_text("Recommended"), tr_text("Custom: %1"), settings.get_custom_api_endpoints(),
        tr_text("Connection: %1"));
    // Returns the id to show for the stored one, which may be another if the stored model is no
    // longer among the items.
    const std::string chosen = LLMSelectionVisualBackendModel::choose_visual_backend_id(stored, items);
    // Without it the first addItem() would make row 0 current and handle_visual_backend_changed()
    // would overwrite visual_model_id with the first model.
    const QSignalBlocker blocker(visual_backend_combo);
    visual_backend_combo->clear();
    for (const auto& item : items) visual_backend_combo->addItem(QIcon(), item.label, QString::fromStdString(item.id));
    const int index = LLMSelectionVisualBackendModel::index_of_visual_backend_id(items, chosen);
    // When the chosen id is not in the list, the member is cleared, so that no model is reported
    // which the user was not offered.
    if (index < 0) {
        visual_model_id.clear();
    } else {
        visual_backend_combo->setCurrentIndex(index);
        visual_model_id = chosen;
    }
}

// Replaces the id by its canonical form and moves the combo to the same row. An id without a
// canonical form is left as it is.
void LLMSelectionDialog::update_visual_backend_selection()
{
    const std::string canonical = LLMSelectionVisualBackendModel::canonical_visual_backend_id(visual_model_id);
    if (canonical.empty()) return;
    visual_model_id = canonical;
    if (visual_backend_combo == nullptr) return;
    const int index = visual_backend_combo->findData(QString::fromStdString(canonical));
    // The row is touched only if it differs, and silently: this function is called from
    // update_visual_llm_downloads(), which the change handler itself calls.
    if (index >= 0 && index != visual_backend_combo->currentIndex()) {
        const QSignalBlocker blocker(visual_backend_combo);
        visual_backend_combo->setCurrentIndex(index);
    }
}

void LLMSelectionDialog::handle_visual_backend_changed(int index)
{
    // Qt reports -1 when a combo box loses its last row; the selection is then kept.
    if (index < 0) return;
    visual_model_id = visual_backend_combo->itemData(index).toString().toStdString();
    // Shows the download boxes of the new model. The text model, the tabs and OK are not affected
    // by this choice.
    update_visual_llm_downloads();
    adjust_dialog_size();
}

// Custom and HTTP ids are returned as they are because the catalog does not list them. Other ids
// are looked up and returned in the catalog's spelling; one that is not found gives an empty
// string.
std::string LLMSelectionDialog::get_selected_visual_model_id() const
{
    if (is_custom_visual_model_id(visual_model_id) || is_http_visual_model_id(visual_model_id)) {
        return visual_model_id;
    }
    const VisualModelDescriptor* descriptor = selected_visual_model_descriptor();
    return descriptor != nullptr ? std::string(descriptor->id) : std::string();
}

const VisualModelDescriptor* LLMSelectionDialog::selected_visual_model_descriptor() const
{
    return LLMSelectionVisualBackendModel::selected_visual_model_descriptor(visual_model_id);
}

// Creates the single download area that serves whichever built-in text model is chosen. Its hooks
// take llm_choice at the moment of the call, so changing the model needs no new area, just another
// update().
void LLMSelectionDialog::build_local_download_area()
{
    auto* layout = new QVBoxLayout(local_download_area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    ModelDownloadArea::Hooks hooks;
    hooks.source = [this] { return builtin_download_source(); };
    hooks.subject = [this] { return default_llm_label_for_choice(llm_choice); };
    hooks.confirm = [this](const QString& title, const QString& text) { return confirm_delete(title, text); };
    hooks.delete_question = [this](const std::vector<std::string>&) {
        return tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Delete the downloaded model %1?"))
            .arg(default_llm_label_for_choice(llm_choice));
    };
    // While the built-in model downloads, the choice cannot change and OK
    // waits for the file.
    hooks.downloading_changed = [this] {
        update_local_download_choice_enabled_state();
        // Covers the start as well as the end of a transfer: OK goes off while the file is
        // incomplete and comes back when it is ready.
        set_ok_enabled(builtin_download->ready());
    };
    // A finished file changes more than the area itself, so the whole pass runs: lists, buttons,
    // status and OK.
    hooks.completed = [this] { update_ui_for_choice(); };
    hooks.status_applied = [this] { set_ok_enabled(builtin_download->ready()); };
    hooks.resized = [this] { adjust_dialog_size(); };
    ModelDownloadArea::Options options;
    // The second name, that of a status label, is empty because this area writes to the dialog's
    // status label and creates none of its own.
    options.names = {QStringLiteral("localDownloadFileSize"),       QString(),
                     QStringLiteral("localDownloadProgress"),       QStringLiteral("downloadModelButton"),
                     QStringLiteral("deleteDownloadedModelButton"), QStringLiteral("localDownloadDetails")};
    // Its status line is the dialog's, and its delete result a property of
    // the dialog.
    options.status_line = status_label;
    options.result_holder = this;
    // A file that cannot be removed does not stop the others from being tried, unlike the rule for
    // visual models.
    options.delete_rule = ModelDownloadArea::DeleteRule::TryEveryFile;
    // The choice follows the fields as they change: its partial file is
    // probed once they settle.
    options.probe_delay_ms = kBuiltinProbeDelayMs;
    // The area takes over options and hooks. The hooks point back to the dialog, so the destructor
    // releases the area before anything they use goes away.
    builtin_download = std::make_unique<ModelDownloadArea>(local_download_area, layout, this, std::move(options),
                                                           std::move(hooks));
}

// Works out address and target file for the chosen built-in model. The result has either a problem
// text to show or an address; callers can tell the two apart by the text.
ModelDownloadArea::Source LLMSelectionDialog::builtin_download_source() const
{
    ModelDownloadArea::Source source;
    // Each built-in model names an environment variable that holds its download address; an empty
    // name means the choice has none and so cannot be downloaded.
    const std::string key = default_llm_download_env_var_for_choice(llm_choice);
    if (key.empty()) {
        source.problem = tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Unsupported LLM selection."));
        return source;
    }
    source.url = Utils::getenv_utf8(key.c_str());
    if (!source.url) {
        source.problem = tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Missing download URL environment variable (%1)."))
                             .arg(QString::fromStdString(key));
        return source;
    }
    // The file already there (possibly under an older or shared name), else
    // where a new download goes.
    std::optional<std::filesystem::path> chosen = resolve_downloaded_builtin_llm_path(llm_choice);
    if (!chosen) chosen = preferred_builtin_llm_path(llm_choice);
    // If neither an existing nor a preferred path is known, the destination stays empty and no
    // problem is reported here.
    if (chosen) source.destination = Utils::path_to_utf8(*chosen);
    return source;
}

QStringList LLMSelectionDialog::builtin_metadata_lines() const
{
    const DefaultLlmEntry* row = default_llm_entry_for_choice(llm_choice);
    // Choices outside the catalog have no metadata; update_local_choice_ui() then leaves the lines
    // of the area untouched.
    if (row == nullptr) return {};
    // The lines are markup with their colour written into them, so the current palette's text
    // colour is passed in explicitly.
    const QString text_color = palette().color(QPalette::Text).name();
    QStringList lines{
        ModelDownloadArea::markup_line(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Model")), default_llm_name(*row),
                                       text_color),
        ModelDownloadArea::markup_line(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "File type")),
                                       tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "GGUF text model")), text_color),
        ModelDownloadArea::markup_line(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Runtime")),
                                       QStringLiteral("llama.cpp"), text_color)};
    // This line appears just for text models that share their file with a visual model.
    if (row->shared_visual_model_id != nullptr) {
        lines << ModelDownloadArea::markup_line(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Model ID")),
                                                QString::fromUtf8(row->shared_visual_model_id), text_color);
    }
    return lines;
}

// Fills one entry: its data, its box and its own download area. The entry must already be at its
// final address, since the hooks created here hold a pointer to it.
void LLMSelectionDialog::setup_visual_llm_download_entry(VisualLlmDownloadEntry& entry, QWidget* parent,
                                                         const VisualModelDescriptor& descriptor,
                                                         const VisualModelArtifactDescriptor& artifact)
{
    // Pointers into the catalog, not copies: the descriptors have to live at least as long as the
    // entry, because visual_download_source() reads them on later calls.
    entry.descriptor = &descriptor;
    entry.artifact = &artifact;
    // A missing name becomes an empty string, which visual_download_source() later reports as a
    // problem instead of dereferencing null.
    entry.env_var = artifact.download_url_env_var != nullptr ? artifact.download_url_env_var : "";
    entry.model_id = descriptor.id;
    const QString title = QCoreApplication::translate("VisualModelCatalog", artifact.display_label);
    entry.display_label = title.toStdString();
    // The variable's name ends the object names below, which keeps the boxes of different files
    // apart: a variable MODEL_URL gives "visualDownload_MODEL_URL".
    const QString suffix = QString::fromStdString(entry.env_var);

    entry.group_box = new QGroupBox(title, parent);
    entry.group_box->setObjectName(QStringLiteral("visualDownload_%1").arg(suffix));
    auto* layout = new QVBoxLayout(entry.group_box);
    layout->setSpacing(6);

    // The hooks are owned by the area and the area by the entry, so the pointer is valid whenever
    // a hook runs.
    VisualLlmDownloadEntry* target = &entry;
    ModelDownloadArea::Hooks hooks;
    hooks.source = [target] { return visual_download_source(*target); };
    hooks.subject = [target] { return QString::fromStdString(target->display_label); };
    hooks.confirm = [this](const QString& title, const QString& text) { return confirm_delete(title, text); };
    hooks.delete_question = [this, target](const std::vector<std::string>& files) {
        QString question = tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Delete the downloaded model %1?"))
                               .arg(QString::fromStdString(target->display_label));
        // A warning is added when the files include a text model in use, since deleting the visual
        // model would take that one away too.
        const QString note = shared_text_model_note(files);
        if (!note.isEmpty()) question += QStringLiteral("\n\n") + note;
        return question;
    };
    // Never touches the choice, the tabs or OK: a visual download runs beside
    // everything else.
    hooks.completed = [target] { target->area->update(); };
    hooks.resized = [this] { adjust_dialog_size(); };
    ModelDownloadArea::Options options;
    options.names = {QStringLiteral("visualDownloadFileSize_%1").arg(suffix),
                     QStringLiteral("visualDownloadStatus_%1").arg(suffix),
                     QStringLiteral("visualDownloadProgress_%1").arg(suffix),
                     QStringLiteral("visualDownloadButton_%1").arg(suffix),
                     QStringLiteral("visualDeleteButton_%1").arg(suffix),
                     QStringLiteral("visualDownloadDetails_%1").arg(suffix)};
    // The result of a delete is kept on the box of this file, so entries do not overwrite each
    // other's results.
    options.result_holder = entry.group_box;
    // A delete stops at the first file it cannot remove and leaves the rest.
    options.delete_rule = ModelDownloadArea::DeleteRule::StopAtFirstFailure;
    entry.area = std::make_unique<ModelDownloadArea>(entry.group_box, layout, this, std::move(options),
                                                     std::move(hooks));

    const QString text_color = palette().color(QPalette::Text).name();
    const QString kind = artifact.kind == VisualModelArtifactKind::Projector
                             ? tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "GGUF vision projector"))
                             : tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "GGUF text model"));
    // Set once, since a visual entry stands for the same file throughout; the built-in area has to
    // renew its lines with each choice.
    entry.area->set_metadata(
        {ModelDownloadArea::markup_line(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Model ID")),
                                        QString::fromStdString(entry.model_id), text_color),
         ModelDownloadArea::markup_line(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "File type")), kind,
                                        text_color),
         ModelDownloadArea::markup_line(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Runtime")),
                                        QStringLiteral("llama.cpp (MTMD)"), text_color)});
}

// Works from the entry alone and needs no dialog state. Failure comes back as a problem text and
// not as an exception, so the area can show it in place.
ModelDownloadArea::Source LLMSelectionDialog::visual_download_source(const VisualLlmDownloadEntry& entry)
{
    ModelDownloadArea::Source source;
    if (entry.env_var.empty()) {
        source.problem = tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Missing download URL environment variable."));
        return source;
    }
    const auto url = Utils::getenv_utf8(entry.env_var.c_str());
    if (!url) {
        source.problem = tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Missing download URL environment variable (%1)."))
                             .arg(QString::fromStdString(entry.env_var));
        return source;
    }
    // Finding the storage folder or an existing file may throw, for example when no folder can be
    // determined.
    try {
        // The visual model's own folder; a file already present under an
        // older or shared name counts as this one.
        const std::string storage = Utils::path_to_utf8(visual_artifact_storage_path(*entry.descriptor, *entry.artifact));
        const auto present = resolve_visual_artifact_path(*entry.descriptor, *entry.artifact, *url);
        // The results are stored after both lookups have succeeded, so a failure leaves a source
        // with a problem text and no half-filled address or target.
        source.url = *url;
        source.destination = storage;
        source.present = present;
    } catch (const std::exception& e) {
        source.problem = QString::fromStdString(e.what());
    }
    return source;
}

// Shows the boxes of the selected visual model and hides the rest. Hiding does not stop a
// transfer: it goes on and its state is read again when the model is chosen next.
void LLMSelectionDialog::update_visual_llm_downloads()
{
    if (visual_models_group == nullptr) return;
    // The id must be in its canonical form before the comparison below, or a model stored under
    // another spelling would match no box.
    update_visual_backend_selection();
    const VisualModelDescriptor* selected = selected_visual_model_descriptor();
    // With a custom or HTTP model there may be no catalog entry; the id is then empty and boxes
    // with a model id stay hidden.
    const std::string selected_id = selected != nullptr ? selected->id : std::string();
    for (auto& entry : visual_downloads) {
        const bool shown = entry->model_id == selected_id;
        entry->group_box->setVisible(shown);
        // Hidden areas are skipped, which saves looking for files the user does not see.
        if (shown) entry->area->update();
    }
}

// One more line for the delete question when a file to delete is also the
// stored or chosen built-in text model (the two areas can share a file).
QString LLMSelectionDialog::shared_text_model_note(const std::vector<std::string>& files) const
{
    // Both are checked because they can differ while the dialog is open: the saved choice is still
    // in use if the user cancels. Choices that are not built-in are passed over.
    for (const LLMChoice choice : {llm_choice, settings.get_llm_choice()}) {
        if (!is_builtin(choice)) continue;
        const auto text_model = resolve_downloaded_builtin_llm_path(choice);
        // A text model that has not been downloaded cannot lose its file.
        if (!text_model) continue;
        for (const std::string& file : files) {
            std::error_code ec;
            // Compares the files themselves and not the path texts, so links and different
            // spellings of one path are recognised. The error code form does not throw for a
            // missing file; such a pair simply does not count as shared.
            if (std::filesystem::equivalent(Utils::utf8_to_path(file), *text_model, ec) && !ec) {
                return tr_text(QT_TRANSLATE_NOOP(
                    "LLMSelectionDialog", "This file is also the chosen text model; it will no longer be available."));
            }
        }
    }
    return {};
}

