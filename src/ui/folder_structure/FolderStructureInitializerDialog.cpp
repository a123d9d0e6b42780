/*
 * Runs a dialog with four tabs that share one destination field and one action button: create a
 * starter structure, create the next Johnny.Decimal folder, show an archive's index, and show its
 * validation report. Nearly every change of a control ends in update_selection, which redraws the
 * texts, preview and button state from the current input. Folder names in a language other than
 * English come from an LLM task on a worker thread; begin_translation starts it, a timer polls it,
 * and finish_translation files the result or error under its template and language. Closing during
 * a task is put off until that task has ended.
 */
#include "ui/folder_structure/FolderStructureInitializerDialog.hpp"

#include "config/ShownReasonText.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"
#include "folder_structures/FolderStructureLocalizationService.hpp"
#include "folder_structures/JohnnyDecimalArchiveIndex.hpp"
#include "folder_structures/JohnnyDecimalFolderSuggester.hpp"
#include "folder_structures/JohnnyDecimalValidator.hpp"
#include "llm/CategoryLanguagesByModel.hpp"
#include "llm/ILLMClient.hpp"
#include "ui/folder_structure/FolderStructureUiText.hpp"
#include "ui/folder_structure/JohnnyDecimalIndexWidget.hpp"
#include "ui/folder_structure/JohnnyDecimalValidationHighlighter.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/widgets/WindowMnemonics.hpp"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>

namespace {

// Held as an int because the language selector's item data and the translation keys store
// languages as plain numbers.
constexpr int kEnglish = static_cast<int>(CategoryLanguage::English);
// The index and the validation report are both built with these two limits, so change them here to
// keep the two pages in step.
constexpr int kJohnnyDecimalMaxDepth = 8;
constexpr std::size_t kJohnnyDecimalMaxEntries = 500;

// The context string is part of the lookup key in the translation files. Renaming it, here or in
// the direct translate calls further down, would leave the texts untranslated.
QString tr_dialog(const char* text) { return QCoreApplication::translate("FolderStructureInitializerDialog", text); }
QString tr_templates(const std::string& text)
{
    return QCoreApplication::translate("FolderStructureTemplates", text.c_str());
}

using text_conversions::to_utf8;
using text_conversions::from_utf8;

// Built-in structures carry English texts that the translation files know;
// a plugin's texts are its own and shown as written.
QString display_name(const FolderStructureTemplates::Descriptor& entry)
{
    return entry.key.empty() ? tr_templates(entry.name) : from_utf8(entry.name);
}

QString display_description(const FolderStructureTemplates::Descriptor& entry)
{
    return entry.key.empty() ? tr_templates(entry.description) : from_utf8(entry.description);
}

// Folds only A to Z, independent of the locale, so "Johnny_Decimal" equals "johnny_decimal" while
// bytes outside ASCII must match exactly. The size check comes first because std::equal is given
// no end for b and would read past it if b were shorter.
bool equals_ignoring_ascii_case(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

QLabel* wrapped_label(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

FolderStructureInitializerDialog::FolderStructureInitializerDialog(const std::filesystem::path& destination,
                                                                   std::vector<FolderStructurePluginProfile> profiles,
                                                                   QWidget* parent)
    : FolderStructureInitializerDialog(destination, std::move(profiles), LanguageOptions{}, parent)
{
}

FolderStructureInitializerDialog::FolderStructureInitializerDialog(const std::filesystem::path& destination,
                                                                   std::vector<FolderStructurePluginProfile> profiles,
                                                                   LanguageOptions options, QWidget* parent)
    : QDialog(parent),
      options_(std::move(options)),
      profiles_(std::move(profiles))
{
    // Reads the member and not the parameter, which has already been moved from. Both this list
    // and the plugin flag must be set before build(), which chooses the archive index view by that
    // flag.
    templates_ = FolderStructureTemplates::all_with_plugins(profiles_);
    johnny_decimal_plugin_ = std::any_of(profiles_.begin(), profiles_.end(), [](const FolderStructurePluginProfile& p) {
        return equals_ignoring_ascii_case(p.structure_kind, "johnny_decimal");
    });
    build();
    destination_edit_->setText(from_utf8(Utils::path_to_utf8(destination)));
    populate_templates();
    // Needed although the lines above change controls: populate_templates blocks the list's
    // signals, so its first selection reaches the description, preview and button only through
    // this call.
    update_selection();
    WindowMnemonics::enable(this);
}

FolderStructureInitializerDialog::~FolderStructureInitializerDialog()
{
    // The task shares only the cancel flag, but its result and the lease
    // belong to this object: wait for it before the members go.
    if (cancel_flag_) cancel_flag_->store(true);
    // Raising the flag first gives the task a chance to end early. Without this wait the future's
    // own destructor would block instead, at a point where some members might already be
    // destroyed.
    if (translation_future_.valid()) translation_future_.wait();
}

// Creates all widgets first and connects them last, so filling the language selector runs no
// handler on a half-built dialog. The pages come before the action button, whose pointer
// update_selection tests to tell whether building is still going on.
void FolderStructureInitializerDialog::build()
{
    setWindowTitle(tr_dialog("Create folder structure"));
    resize(760, 560);
    auto* layout = new QVBoxLayout(this);

    auto* destination_form = new QFormLayout();
    auto* destination_row = new QHBoxLayout();
    destination_edit_ = new QLineEdit(this);
    destination_edit_->setObjectName(QStringLiteral("folderStructureDestinationEdit"));
    browse_button_ = new QPushButton(tr_dialog("Browse..."), this);
    browse_button_->setObjectName(QStringLiteral("folderStructureBrowseButton"));
    destination_row->addWidget(destination_edit_, 1);
    destination_row->addWidget(browse_button_);
    // A row holding a layout gets no buddy: the label names the field.
    auto* destination_label = new QLabel(tr_dialog("Destination:"), this);
    destination_label->setBuddy(destination_edit_);
    destination_form->addRow(destination_label, destination_row);
    layout->addLayout(destination_form);

    tabs_ = new QTabWidget(this);
    // Its tab bar takes the focus, yet a screen reader meets the pane too.
    tabs_->setAccessibleName(windowTitle());
    DialogUtils::announce_tab_changes(tabs_);
    tabs_->setObjectName(QStringLiteral("folderStructureTabWidget"));
    layout->addWidget(tabs_, 1);

    build_starter_page();
    build_next_folder_page();
    build_archive_index_page();
    build_validation_page();
    DialogUtils::name_tab_pages(tabs_);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // Never the default button: Return while typing a path must not create
    // folders that no undo removes (a button box makes its first accepting
    // button the default, hence the action role).
    action_button_ = buttons_->addButton(tr_dialog("Create"), QDialogButtonBox::ActionRole);
    action_button_->setDefault(false);
    action_button_->setObjectName(QStringLiteral("folderStructureCreateButton"));
    layout->addWidget(buttons_);

    // Languages in the given order; the default joins at the end when the
    // model's list lacks it, so the category language is always offered.
    std::vector<CategoryLanguage> languages =
        options_.languages.empty() ? all_category_languages() : options_.languages;
    // With a list of French and German and English as the default, the selector offers French,
    // German, English. The lookup of the default below therefore finds a row.
    if (std::find(languages.begin(), languages.end(), options_.default_language) == languages.end()) {
        languages.push_back(options_.default_language);
    }
    for (CategoryLanguage language : languages) {
        language_selector_->addItem(FolderStructureUiText::language_name(language), static_cast<int>(language));
    }
    language_selector_->setCurrentIndex(
        language_selector_->findData(static_cast<int>(options_.default_language)));

    // Only created here; begin_translation starts it and finish_translation stops it. Polling
    // keeps all widget work on the GUI thread, as the worker never calls back into the dialog.
    poll_timer_ = new QTimer(this);
    poll_timer_->setInterval(25);

    connect_controls();
}

// The starter structures in the chosen folder language, with the folders
// each would create.
void FolderStructureInitializerDialog::build_starter_page()
{
    starter_page_ = new QWidget(tabs_);
    auto* starter_layout = new QVBoxLayout(starter_page_);
    auto* language_form = new QFormLayout();
    language_selector_ = new QComboBox(starter_page_);
    language_selector_->setObjectName(QStringLiteral("folderStructureLanguageSelector"));
    language_selector_->setToolTip(tr_dialog("Choose the language for starter folder names. Translation uses the "
                                             "selected LLM and does not change your category language."));
    language_form->addRow(tr_dialog("Folder language:"), language_selector_);
    starter_layout->addLayout(language_form);
    auto* status_row = new QHBoxLayout();
    // Starts out empty: update_selection sets its text and decides when it and the retry button
    // are visible.
    translation_status_ = wrapped_label(QString(), starter_page_);
    translation_status_->setObjectName(QStringLiteral("folderStructureTranslationStatus"));
    retry_button_ = new QPushButton(tr_dialog("Retry translation"), starter_page_);
    retry_button_->setObjectName(QStringLiteral("folderStructureRetryTranslationButton"));
    status_row->addWidget(translation_status_, 1);
    status_row->addWidget(retry_button_);
    starter_layout->addLayout(status_row);
    auto* lists_row = new QHBoxLayout();
    template_list_ = new QListWidget(starter_page_);
    template_list_->setObjectName(QStringLiteral("folderStructureTemplateList"));
    template_list_->setSelectionMode(QAbstractItemView::SingleSelection);
    template_list_->setAccessibleName(tr_dialog("Starter structure"));
    lists_row->addWidget(template_list_, 2);
    auto* details = new QVBoxLayout();
    description_label_ = wrapped_label(QString(), starter_page_);
    description_label_->setObjectName(QStringLiteral("folderStructureDescriptionLabel"));
    details->addWidget(description_label_);
    auto* preview_label = new QLabel(tr_dialog("Folders to create:"), starter_page_);
    details->addWidget(preview_label);
    preview_list_ = new QListWidget(starter_page_);
    preview_list_->setObjectName(QStringLiteral("folderStructurePreviewList"));
    preview_list_->setAlternatingRowColors(true);
    preview_list_->setAccessibleName(preview_label->text());
    preview_label->setBuddy(preview_list_);
    details->addWidget(preview_list_, 1);
    lists_row->addLayout(details, 3);
    starter_layout->addLayout(lists_row, 1);
    tabs_->addTab(starter_page_, tr_dialog("Starter structure"));
}

// The next Johnny.Decimal folder for an area, previewed before it is made.
void FolderStructureInitializerDialog::build_next_folder_page()
{
    next_folder_page_ = new QWidget(tabs_);
    auto* next_layout = new QVBoxLayout(next_folder_page_);
    auto* next_form = new QFormLayout();
    next_area_edit_ = new QLineEdit(next_folder_page_);
    next_area_edit_->setObjectName(QStringLiteral("johnnyDecimalNextAreaEdit"));
    next_area_edit_->setPlaceholderText(tr_dialog("Work"));
    next_folder_edit_ = new QLineEdit(next_folder_page_);
    next_folder_edit_->setObjectName(QStringLiteral("johnnyDecimalNextFolderEdit"));
    next_folder_edit_->setPlaceholderText(tr_dialog("Proposals"));
    next_preview_edit_ = new QLineEdit(next_folder_page_);
    next_preview_edit_->setObjectName(QStringLiteral("johnnyDecimalNextPreviewEdit"));
    // Holds the path proposed by the suggester. It is output only: creating the folder passes on
    // the area and folder names, not this text.
    next_preview_edit_->setReadOnly(true);
    next_form->addRow(tr_dialog("Area:"), next_area_edit_);
    next_form->addRow(tr_dialog("Folder:"), next_folder_edit_);
    next_form->addRow(tr_dialog("Preview:"), next_preview_edit_);
    next_layout->addLayout(next_form);
    next_status_label_ = wrapped_label(QString(), next_folder_page_);
    next_status_label_->setObjectName(QStringLiteral("johnnyDecimalNextPreviewStatusLabel"));
    next_layout->addWidget(next_status_label_);
    next_layout->addStretch(1);
    tabs_->addTab(next_folder_page_, tr_dialog("Next folder"));
}

// A readable map of the archive: the plugin's widget when it is there.
void FolderStructureInitializerDialog::build_archive_index_page()
{
    archive_index_page_ = new QWidget(tabs_);
    auto* index_layout = new QVBoxLayout(archive_index_page_);
    // One of index_widget_ and index_view_ is created, never both, and refresh_archive_index tests
    // which one it has to fill.
    if (johnny_decimal_plugin_) {
        // The dialog is only the first parent; adding the widget to the page's layout moves it
        // under that page, which then owns it.
        index_widget_ = new JohnnyDecimalIndexWidget(this, {});
        index_layout->addWidget(index_widget_);
    } else {
        index_layout->addWidget(wrapped_label(tr_dialog("View a readable map of Johnny.Decimal areas, categories, "
                                                        "and item folders in the selected archive."),
                                              archive_index_page_));
        index_view_ = new QPlainTextEdit(archive_index_page_);
        index_view_->setObjectName(QStringLiteral("johnnyDecimalArchiveIndexEdit"));
        index_view_->setReadOnly(true);
        index_view_->setLineWrapMode(QPlainTextEdit::NoWrap);
        index_view_->setAccessibleName(tr_dialog("Archive index"));
        index_layout->addWidget(index_view_, 1);
    }
    tabs_->addTab(archive_index_page_, tr_dialog("Archive index"));
}

// The report of what is wrong in an existing archive.
void FolderStructureInitializerDialog::build_validation_page()
{
    validation_page_ = new QWidget(tabs_);
    auto* validation_layout = new QVBoxLayout(validation_page_);
    validation_layout->addWidget(wrapped_label(tr_dialog("Check an existing Johnny.Decimal archive for duplicate "
                                                         "IDs, malformed numbers, folders outside ranges, and missing "
                                                         "area/category structure."),
                                               validation_page_));
    report_view_ = new QPlainTextEdit(validation_page_);
    report_view_->setObjectName(QStringLiteral("johnnyDecimalValidationReportEdit"));
    report_view_->setReadOnly(true);
    report_view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    report_view_->setAccessibleName(tr_dialog("Validation report"));
    new JohnnyDecimalValidationHighlighter(report_view_);
    validation_layout->addWidget(report_view_, 1);
    tabs_->addTab(validation_page_, tr_dialog("Validation report"));
}

// Joins each control to the methods that react to it. Handlers change the state first and call
// update_selection after, since that method reads everything afresh and takes no hint about what
// changed.
void FolderStructureInitializerDialog::connect_controls()
{
    // A task for the previous template is told to stop, but it goes on until it notices. The
    // translation for the new choice is scheduled once finish_translation has collected the old
    // task and called update_selection again.
    connect(template_list_, &QListWidget::currentItemChanged, this, [this] {
        cancel_running_translation();
        update_selection();
    });
    connect(language_selector_, &QComboBox::currentIndexChanged, this, [this] {
        cancel_running_translation();
        update_selection();
    });
    connect(retry_button_, &QPushButton::clicked, this, [this] {
        // A stored error keeps update_selection from scheduling the same translation again, so it
        // has to be erased before the call for the retry to start.
        translation_errors_.erase(translation_key());
        update_selection();
    });
    connect(poll_timer_, &QTimer::timeout, this, [this] { finish_translation(); });
    // Each keystroke refreshes the page in view, so on the next folder tab the preview follows the
    // typing. A running translation goes on, because its result does not depend on these fields.
    for (QLineEdit* edit : {destination_edit_, next_area_edit_, next_folder_edit_}) {
        connect(edit, &QLineEdit::textChanged, this, [this] { update_selection(); });
    }
    connect(browse_button_, &QPushButton::clicked, this, [this] { browse_destination(); });
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { update_selection(); });
    connect(action_button_, &QPushButton::clicked, this, [this] { on_action_clicked(); });
    // Goes to this class's own reject(), which may put off the closing while a translation runs.
    connect(buttons_, &QDialogButtonBox::rejected, this, [this] { reject(); });
}

void FolderStructureInitializerDialog::keyPressEvent(QKeyEvent* event)
{
    // Return in a field moves on to the next one; only a button that has
    // the focus acts on Return.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        qobject_cast<QLineEdit*>(focusWidget()) != nullptr) {
        focusNextChild();
        event->accept();
        return;
    }
    // Other keys keep QDialog's handling; Escape, for one, leads from there to reject().
    QDialog::keyPressEvent(event);
}

// Blank or all-space input gives an empty path. The trimming matches the destination test in
// update_selection, so both agree on whether a destination was entered.
std::filesystem::path FolderStructureInitializerDialog::destination_root() const
{
    const QString text = destination_edit_->text().trimmed();
    if (text.isEmpty()) return {};
    return Utils::utf8_to_path(to_utf8(text));
}

void FolderStructureInitializerDialog::populate_templates()
{
    // Clearing the list and choosing a current item would otherwise emit currentItemChanged and
    // run update_selection on a half-filled list. The caller has to call it afterwards.
    const QSignalBlocker block(template_list_);
    template_list_->clear();
    QListWidgetItem* first_available = nullptr;
    for (std::size_t i = 0; i < templates_.size(); ++i) {
        const auto& entry = templates_[i];
        QString text = display_name(entry);
        if (!entry.key.empty()) text += tr_dialog(" (plugin)");
        if (!entry.available) text += tr_dialog(" (coming later)");
        auto* item = new QListWidgetItem(text, template_list_);
        // The item carries its index in templates_, which selected_template and translation_key
        // read back. Reordering templates_ without filling the list again would tie rows, and
        // cached translations, to the wrong entries.
        item->setData(Qt::UserRole, static_cast<int>(i));
        item->setToolTip(display_description(entry));
        if (!entry.available) {
            // The entry stays visible but cannot be picked. With entry 0 unavailable and entries 1
            // and 2 available, row 1 becomes the first selection.
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
            item->setForeground(template_list_->palette().color(QPalette::Disabled, QPalette::Text));
        } else if (!first_available) {
            first_available = item;
        }
    }
    if (first_available) template_list_->setCurrentItem(first_available);
}

// Returns a pointer into templates_, valid only as long as that vector is not changed, or null
// when no row is current or its index is out of range. This is the original entry, whatever folder
// language is chosen.
const FolderStructureTemplates::Descriptor* FolderStructureInitializerDialog::selected_template() const
{
    const QListWidgetItem* item = template_list_ ? template_list_->currentItem() : nullptr;
    if (!item) return nullptr;
    const int index = item->data(Qt::UserRole).toInt();
    if (index < 0 || static_cast<std::size_t>(index) >= templates_.size()) return nullptr;
    return &templates_[static_cast<std::size_t>(index)];
}

int FolderStructureInitializerDialog::folder_language() const
{
    return language_selector_ ? language_selector_->currentData().toInt() : kEnglish;
}

// Template index and language together name one translation, so the same template in two languages
// has two cache entries, and going back to an earlier choice needs no new request. Without a
// current row the index is -1, a key begin_translation never gets as far as storing.
FolderStructureInitializerDialog::TranslationKey FolderStructureInitializerDialog::translation_key() const
{
    const QListWidgetItem* item = template_list_ ? template_list_->currentItem() : nullptr;
    return {item ? item->data(Qt::UserRole).toInt() : -1, folder_language()};
}

// Gives the entry whose folders would really be created: the original for English, otherwise the
// cached translation. Null in another language means that no translation is there yet, and
// update_selection takes it as the sign to request one.
const FolderStructureTemplates::Descriptor* FolderStructureInitializerDialog::selected_creation_template() const
{
    if (folder_language() == kEnglish) return selected_template();
    const auto it = translation_cache_.find(translation_key());
    return it != translation_cache_.end() ? &it->second : nullptr;
}

bool FolderStructureInitializerDialog::starter_tab_active() const
{
    return tabs_ && starter_page_ && tabs_->currentWidget() == starter_page_;
}

bool FolderStructureInitializerDialog::archive_index_tab_active() const
{
    return tabs_ && archive_index_page_ && tabs_->currentWidget() == archive_index_page_;
}

bool FolderStructureInitializerDialog::validation_tab_active() const
{
    return tabs_ && validation_page_ && tabs_->currentWidget() == validation_page_;
}

bool FolderStructureInitializerDialog::next_folder_tab_active() const
{
    return tabs_ && next_folder_page_ && tabs_->currentWidget() == next_folder_page_;
}

// Only raises the flag and does not wait. The task still has to be collected by
// finish_translation, which drops its result or error when the flag is set, even if the task
// finished before the cancel came.
void FolderStructureInitializerDialog::cancel_running_translation()
{
    if (cancel_flag_) cancel_flag_->store(true);
}

// Brings the whole dialog in line with its current input and may be called at any time, as often
// as needed. Besides redrawing it can schedule a translation, and on the index and report tabs it
// builds their contents anew.
void FolderStructureInitializerDialog::update_selection()
{
    if (!action_button_) return; // still building

    const auto* selected = selected_template();
    const auto* creatable = selected_creation_template();
    const bool available = selected && selected->available;
    const bool has_destination = !destination_edit_->text().trimmed().isEmpty();
    const bool busy = translating();
    const auto error_it = translation_errors_.find(translation_key());
    const bool has_error = error_it != translation_errors_.end();
    // For English, creatable is the selected entry itself, so this is false. For another language
    // it is true until the cache holds that template in that language, and stays true after a
    // failure.
    const bool needs_translation = available && folder_language() != kEnglish && !creatable;

    retry_button_->setVisible(has_error && !busy);
    translation_status_->setVisible(needs_translation || busy);
    if (close_requested_) {
        translation_status_->setText(tr_dialog("Finishing the current translation request…"));
    } else {
        // The iterator may be the end of the map, so it is read only when has_error holds. The
        // error belongs to the current template and language; choosing another pair hides it
        // without losing it.
        translation_status_->setText(has_error ? ShownReasonText::translated(error_it->second)
                                               : tr_dialog("Translating folder names…"));
    }

    // The has_error test prevents an endless loop: a failed start stores its error and calls this
    // method again, which would otherwise schedule the next attempt at once.
    if (!has_error && needs_translation && !busy && !translation_scheduled_ && !close_requested_ &&
        starter_tab_active()) {
        // Several updates in a row before the timer fires lead to one request, as this flag stays
        // set until begin_translation runs.
        translation_scheduled_ = true;
        // A zero timer lets the current signal handler finish before the translation starts. With
        // this as its context, the call is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, this, [this] { begin_translation(); });
    }

    // The button's caption follows the same tab tests as on_action_clicked. A new tab needs a
    // branch in both, or its button would say and do what the starter tab's does.
    if (archive_index_tab_active()) {
        action_button_->setText(tr_dialog("Refresh index"));
    } else if (validation_tab_active()) {
        action_button_->setText(tr_dialog("Refresh report"));
    } else if (next_folder_tab_active()) {
        action_button_->setText(tr_dialog("Create folder"));
    } else {
        action_button_->setText(tr_dialog("Create"));
    }

    description_label_->setText(selected ? display_description(*selected) : QString());

    // Stays empty while a translation is awaited, so the user never sees English names that would
    // not be the ones created.
    preview_list_->clear();
    if (creatable) {
        for (const auto& folder : creatable->relative_folders) preview_list_->addItem(from_utf8(folder));
    }

    // Checks the inputs in the order in which the user fills them and asks for the first one
    // missing. Only when all three are there is the suggester called, and only its success enables
    // the button.
    if (next_folder_tab_active()) {
        bool ready = false;
        if (!has_destination) {
            next_preview_edit_->clear();
            next_status_label_->setText(tr_dialog("Choose a destination folder."));
        } else if (next_area_edit_->text().trimmed().isEmpty()) {
            next_preview_edit_->clear();
            next_status_label_->setText(tr_dialog("Enter an area name."));
        } else if (next_folder_edit_->text().trimmed().isEmpty()) {
            next_preview_edit_->clear();
            next_status_label_->setText(tr_dialog("Enter a folder name."));
        } else {
            std::string error;
            const auto suggestion = JohnnyDecimalFolderSuggester::preview_next_folder(
                destination_root(), to_utf8(next_area_edit_->text().trimmed()),
                to_utf8(next_folder_edit_->text().trimmed()), profiles_, &error);
            if (suggestion) {
                next_preview_edit_->setText(from_utf8(suggestion->relative_path));
                next_status_label_->setText(tr_dialog("Ready to create."));
                ready = true;
            } else {
                next_preview_edit_->clear();
                next_status_label_->setText(from_utf8(error));
            }
        }
        action_button_->setEnabled(ready && !busy);
    } else if (archive_index_tab_active()) {
        // Runs on each update while this tab is in front, so an edited destination shows its index
        // without a click. On the other tabs this work is not done.
        refresh_archive_index();
        action_button_->setEnabled(has_destination && !busy);
    } else if (validation_tab_active()) {
        refresh_validation_report();
        action_button_->setEnabled(has_destination && !busy);
    } else {
        // Both tests are needed: in English creatable is the selected entry even when that entry
        // is not available.
        action_button_->setEnabled(creatable && available && has_destination && !busy);
    }
}

void FolderStructureInitializerDialog::begin_translation()
{
    // Cleared before any return, or no later update could schedule a translation again.
    translation_scheduled_ = false;
    if (close_requested_ || translating()) return;
    const auto* selected = selected_template();
    const TranslationKey key = translation_key();
    // The conditions are tested once more because the tab, template or language may have changed
    // between scheduling and this call. The key is taken from the present choice, not from the one
    // that scheduled it.
    if (!starter_tab_active() || !selected || !selected->available || folder_language() == kEnglish ||
        translation_cache_.count(key) != 0 || translation_errors_.count(key) != 0) {
        return;
    }

    try {
        // Each reason not to start is thrown, so the catch below stores it under this key and
        // update_selection shows it beside the retry button.
        if (!options_.client_factory) {
            throw std::runtime_error("Select an LLM in Settings > Select LLM to translate folder names.");
        }
        // An empty directory means that the translation runs without taking the lock.
        if (!options_.runtime_lock_directory.empty()) {
            AnalysisRuntimeLock lock(Utils::utf8_to_path(options_.runtime_lock_directory));
            AnalysisRuntimeLock::Metadata metadata;
            metadata.owner = AnalysisRuntimeLock::Owner::Gui;
            metadata.pid = 0;
            metadata.description = "Folder structure translation";
            std::string error;
            auto failure = AnalysisRuntimeLock::Failure::Held;
            lease_ = lock.try_acquire(std::move(metadata), &error, &failure);
            // Failing to create the lock shows the lock's own error text; otherwise a missing
            // lease is reported as another run holding it.
            if (!lease_ && failure == AnalysisRuntimeLock::Failure::NotCreated) {
                throw std::runtime_error(error);
            }
            if (!lease_) {
                throw std::runtime_error(
                    "Another analysis or compatibility check is running. Try again when it finishes.");
            }
        }
        // The user may pick something else before the answer arrives, so finish_translation files
        // it under this key and not under the selection of that moment.
        translation_in_progress_ = key;
        // Each task gets its own flag. Resetting a shared one to false would take back the cancel
        // of an earlier task.
        cancel_flag_ = std::make_shared<std::atomic<bool>>(false);

        // Everything is captured by value, and the flag through a shared pointer, so the worker
        // touches no member or widget. The entry is copied because the pointer refers into
        // templates_.
        auto task = [entry = *selected, language = static_cast<CategoryLanguage>(folder_language()),
                     factory = options_.client_factory, cancel = cancel_flag_]() {
            // The client is made inside the task, which keeps its loading off the GUI thread and
            // ends its life on the worker. An exception thrown here is carried by the future to
            // finish_translation.
            std::unique_ptr<ILLMClient> client = factory();
            if (!client) throw std::runtime_error("Could not load the selected LLM for folder-name translation.");
            return FolderStructureLocalizationService::localize(entry, language, *client, cancel.get());
        };
        // The launch policy must be given: under the default one the task might be deferred,
        // wait_for would then never report it ready, and the timer would poll without end.
        translation_future_ = std::async(std::launch::async, std::move(task));
        poll_timer_->start();
    } catch (const std::exception& error) {
        // The lease may already be held when a later step throws, such as the start of the thread,
        // and no task would be left to lead to its release.
        release_lease();
        translation_errors_[key] = error.what();
    }
    // Shows the running state after a start or the stored error after a failure.
    update_selection();
}

void FolderStructureInitializerDialog::finish_translation()
{
    // A wait of zero seconds only asks for the state, so the timer's calls never block the window.
    if (!translation_future_.valid() ||
        translation_future_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    // Moving the future out leaves the member invalid, so neither the destructor nor a late timer
    // call treats this task as pending.
    auto future = std::move(translation_future_);
    const bool cancelled = cancel_flag_ && cancel_flag_->load();
    try {
        // get() returns the translated entry or throws again what the worker threw. The catches
        // keep that from escaping into the event loop, and a cancelled task leaves neither a
        // translation nor an error behind.
        auto translated = future.get();
        if (!cancelled) translation_cache_[translation_in_progress_] = std::move(translated);
    } catch (const std::exception& error) {
        if (!cancelled) translation_errors_[translation_in_progress_] = error.what();
    } catch (...) {
        if (!cancelled) translation_errors_[translation_in_progress_] = "Folder-name translation failed.";
    }
    poll_timer_->stop();
    // Only now has the worker finished with the LLM client, so even a cancelled task keeps the
    // lease up to this point.
    release_lease();

    if (close_requested_) {
        // Carries out the closing that reject() put off, going straight to the base class as there
        // is no task left to wait for.
        QDialog::reject();
    } else {
        // If the choice changed during the task, this call finds the new pair untranslated and
        // schedules its translation.
        update_selection();
    }
}

// Does nothing without a lease, so both the failed start and the normal end can call it without a
// test of their own.
void FolderStructureInitializerDialog::release_lease()
{
    if (lease_) lease_->release();
    lease_.reset();
}

// Cancel, Escape and the window's close button all come here. While a task runs the dialog stays
// open and only asks it to stop, since destroying the dialog now would make its destructor block
// the GUI thread until the task ends.
void FolderStructureInitializerDialog::reject()
{
    if (!translating()) {
        QDialog::reject();
        return;
    }
    // Never reset: from here on no translation is scheduled or begun, update_selection keeps the
    // finishing message, and finish_translation closes the dialog.
    close_requested_ = true;
    cancel_running_translation();
    translation_status_->setVisible(true);
    retry_button_->setVisible(false);
    translation_status_->setText(tr_dialog("Finishing the current translation request…"));
}

// One button serves all tabs. On the index and report tabs it rereads the archive and leaves the
// dialog open; on the other two it creates folders and, on success, closes the dialog.
void FolderStructureInitializerDialog::on_action_clicked()
{
    if (archive_index_tab_active()) {
        refresh_archive_index();
    } else if (validation_tab_active()) {
        refresh_validation_report();
    } else if (next_folder_tab_active()) {
        create_next_johnny_decimal_folder();
    } else {
        create_selected_structure();
    }
}

void FolderStructureInitializerDialog::refresh_archive_index()
{
    if (destination_edit_->text().trimmed().isEmpty()) {
        // Clears what an earlier destination showed, so no index stays on view that belongs to
        // another folder.
        if (index_widget_) index_widget_->set_index({});
        if (index_view_) index_view_->setPlainText(tr_dialog("Choose a destination folder."));
        return;
    }
    auto index = JohnnyDecimalArchiveIndex::build_index(destination_root(), kJohnnyDecimalMaxDepth,
                                                        kJohnnyDecimalMaxEntries);
    if (index_widget_) {
        // The index is moved only in this branch; the other one still reads it for its text form.
        index_widget_->set_index(std::move(index));
    } else if (index_view_) {
        index_view_->setPlainText(from_utf8(JohnnyDecimalArchiveIndex::format_index(index)));
    }
}

void FolderStructureInitializerDialog::refresh_validation_report()
{
    if (destination_edit_->text().trimmed().isEmpty()) {
        report_view_->setPlainText(tr_dialog("Choose a destination folder."));
        return;
    }
    // With a Johnny.Decimal plugin the items are checked as well; without one the check covers the
    // archive scope alone.
    const auto scope = johnny_decimal_plugin_ ? JohnnyDecimalValidator::Scope::ArchiveAndItems
                                              : JohnnyDecimalValidator::Scope::Archive;
    const auto report = JohnnyDecimalValidator::validate_archive(destination_root(), scope, kJohnnyDecimalMaxDepth,
                                                                 kJohnnyDecimalMaxEntries);
    report_view_->setPlainText(from_utf8(JohnnyDecimalValidator::format_report(report)));
}

void FolderStructureInitializerDialog::browse_destination()
{
    const QString current = destination_edit_->text().trimmed();
    const QString chosen = QFileDialog::getExistingDirectory(this, tr_dialog("Choose destination folder"),
                                                             current.isEmpty() ? QDir::homePath() : current,
                                                             QFileDialog::ShowDirsOnly);
    // An empty string means that the user cancelled, and the old destination stays. Setting a
    // different text emits textChanged, which runs update_selection, so no call is needed here.
    if (!chosen.isEmpty()) destination_edit_->setText(chosen);
}

void FolderStructureInitializerDialog::create_selected_structure()
{
    const auto* entry = selected_creation_template();
    // The button is disabled in these cases, but the pointer is used below, so the method does not
    // rely on the button's state. In another language the entry is the translated copy.
    if (!entry || !entry->available || translating()) {
        QMessageBox::warning(this, tr_dialog("Create folder structure"),
                             tr_dialog("Choose an available folder structure."));
        return;
    }
    const auto result = FolderStructureTemplates::create(destination_root(), *entry);
    // A failure leaves the dialog open with its input, so the user can choose another destination
    // and try again.
    if (!result.success) {
        QMessageBox::warning(this, tr_dialog("Create folder structure"), from_utf8(result.error_message));
        return;
    }
    // Both counts are set before accept(), so they are in place when the dialog reports its
    // result.
    created_folder_count_ = static_cast<int>(result.created_folders.size());
    existing_folder_count_ = static_cast<int>(result.existing_folders.size());
    // Each count needs its own translate call, as one call takes a single number to fill %n and
    // choose the plural form. Without a translation, 3 created and 2 existing read "Created 3
    // folder(s). 2 folder(s) already existed."
    QMessageBox::information(this, tr_dialog("Folder structure created"),
                             QCoreApplication::translate("FolderStructureInitializerDialog", "Created %n folder(s).",
                                                         nullptr, created_folder_count_) +
                                 QLatin1Char(' ') +
                                 QCoreApplication::translate("FolderStructureInitializerDialog",
                                                             "%n folder(s) already existed.", nullptr,
                                                             existing_folder_count_));
    accept();
}

void FolderStructureInitializerDialog::create_next_johnny_decimal_folder()
{
    // Passes the same trimmed names and profiles as the preview in update_selection but not the
    // previewed path. The message below therefore names the path from this result.
    const auto result = JohnnyDecimalFolderSuggester::create_next_folder(
        destination_root(), to_utf8(next_area_edit_->text().trimmed()), to_utf8(next_folder_edit_->text().trimmed()),
        profiles_);
    if (!result.success) {
        QMessageBox::warning(this, tr_dialog("Create Johnny.Decimal folder"), from_utf8(result.error));
        // Works out the preview and its status again after the failure, because the archive may no
        // longer be as it was when they were shown.
        update_selection();
        return;
    }
    created_folder_count_ = static_cast<int>(result.created.size());
    // The result of this call is read only for created folders, so the other count is set to zero.
    existing_folder_count_ = 0;
    QMessageBox::information(this, tr_dialog("Johnny.Decimal folder created"),
                             tr_dialog("Created %1.").arg(from_utf8(result.relative_path)));
    accept();
}
