#include "ui/review/CategorizationDialog.hpp"
#include "ui/review/ReviewBatchProgress.hpp"

#include "ui/widgets/FlagScope.hpp"
#include "ui/widgets/GeneratedMnemonics.hpp"

#include "analysis/FilePreviewService.hpp"
#include "config/Logger.hpp"
#include "config/ReleaseInSlices.hpp"
#include "storage/LocalFsProvider.hpp"
#include "ui/widgets/AppTheme.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/widgets/NamedEditorDelegate.hpp"
#include "ui/review/CategorizationDialogText.hpp"
#include "ui/review/ReviewTableIcons.hpp"
#include "ui/review/ReviewTableModel.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QBuffer>
#include <QByteArray>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>
#include <set>

namespace {

// The size the review had before it opened at the screen's size: the least
// it opens at.
const QSize kBuiltInSize(1100, 720);

} // namespace

namespace {

using CategorizationDialogText::tr_text;

// One provider for every dialog built without one; it lives until the
// process ends, so a dialog never outlives it.
std::shared_ptr<IStorageProvider> process_local_provider()
{
    static const std::shared_ptr<IStorageProvider> provider = std::make_shared<LocalFsProvider>();
    return provider;
}

// The pencil inline in the tip, or "[edit]" when there is no picture of it.
QString inline_edit_icon_html()
{
    const QPixmap pixmap = ReviewTableIcons::edit_icon().pixmap(16, 16, QIcon::Normal, QIcon::Off);
    if (pixmap.isNull()) return QStringLiteral("[edit]");
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%2\"/>")
        .arg(QString::fromLatin1(png.toBase64()))
        .arg(16);
}

// A control's text as it reads on screen: single "&" markers dropped, "&&" kept as one "&".
QString without_mnemonic(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) plain += QLatin1Char('&');
            else continue;
            ++i;
            continue;
        }
        plain += text[i];
    }
    return plain;
}

QPushButton* make_action_button(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setProperty("tsryReviewActionButton", true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

CategorizationDialog::CategorizationDialog(DatabaseManager* database_in, std::shared_ptr<IStorageProvider> provider,
                                           bool show_subcategories_in, std::string undo_dir_in,
                                           CategoryLanguage language, QWidget* parent,
                                           UserLearningStore* learning_store_in,
                                           ReviewHistoryStore* history_store_in)
    : QDialog(parent),
      database(database_in),
      learning_store(learning_store_in),
      history_store(history_store_in),
      storage_provider(provider ? std::move(provider) : process_local_provider()),
      category_language(language),
      show_subcategories(show_subcategories_in),
      core_logger(Logger::get_logger("core_logger")),
      db_logger(Logger::get_logger("db_logger")),
      ui_logger(Logger::get_logger("ui_logger")),
      undo_dir(std::move(undo_dir_in)),
      preview_service(create_file_preview_service())
{
    resize(kBuiltInSize);
    setSizeGripEnabled(true);
    Qt::WindowFlags flags = windowFlags();
    flags &= ~Qt::WindowFlags(0x1FE); // window-type bits but Qt::Window, and the fixed-size hint
    flags |= Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setMaximumSize(16777215, 16777215);
    setup_ui();
    retranslate_ui();
    connect_apply_signals();
}

CategorizationDialog::CategorizationDialog(DatabaseManager* database_in, bool show_subcategories_in,
                                           std::string undo_dir_in, CategoryLanguage language, QWidget* parent,
                                           UserLearningStore* learning_store_in,
                                           ReviewHistoryStore* history_store_in)
    : CategorizationDialog(database_in, process_local_provider(), show_subcategories_in, std::move(undo_dir_in),
                           language, parent, learning_store_in, history_store_in)
{
}

struct CategorizationDialog::SortBreaks {
    QElapsedTimer started;
    // The table as it was painted before the sort, shown over it while its
    // own painting waits for the new order.
    QPixmap picture;
    std::unique_ptr<QLabel> cover;
    std::optional<ReviewBatchProgress> batch;
};

CategorizationDialog::~CategorizationDialog() = default;

void CategorizationDialog::setup_ui()
{
    apply_theme_styles();

    auto* main_layout = new QVBoxLayout(this);
    auto* scroll_area = new QScrollArea(this);
    scroll_area->setWidgetResizable(true);
    scroll_area->setFrameShape(QFrame::NoFrame);
    // It follows the focused control on its own; as a stop of its own it
    // would be an invisible one between the buttons and the first box.
    scroll_area->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget(scroll_area);
    auto* content_layout = new QVBoxLayout(content);
    content_layout->setContentsMargins(0, 0, 0, 0);
    // Made in the order they stand on screen, top to bottom.
    add_review_options(content, content_layout);
    add_review_table(content, content_layout);
    add_review_notes(content, content_layout);
    make_action_buttons();

    scroll_area->setWidget(content);
    main_layout->addWidget(scroll_area, 1);
    add_button_row(main_layout);
    set_focus_order();

    if (QScreen* current = screen()) {
        setMaximumHeight(static_cast<int>(current->availableGeometry().height() * 0.9));
    }
    connect_table_signals();
}

void CategorizationDialog::add_review_options(QWidget* content, QVBoxLayout* content_layout)
{
    auto* selection_row = new QHBoxLayout();
    selection_row->setContentsMargins(0, 0, 0, 0);
    select_all_checkbox = new QCheckBox(content);
    select_all_checkbox->setChecked(true);
    select_highlighted_button = new QPushButton(content);
    bulk_edit_button = new QPushButton(content);
    selection_row->addWidget(select_all_checkbox);
    selection_row->addWidget(select_highlighted_button);
    selection_row->addWidget(bulk_edit_button);
    selection_row->addStretch();
    content_layout->addLayout(selection_row);

    auto_approve_renames_checkbox = new QCheckBox(content);
    auto_approve_renames_checkbox->setChecked(auto_approve_renames);
    auto_approve_sorting_checkbox = new QCheckBox(content);
    auto_approve_sorting_checkbox->setChecked(auto_approve_sorting);
    create_subfolders_checkbox = new QCheckBox(content);
    create_subfolders_checkbox->setChecked(show_subcategories);
    dry_run_checkbox = new QCheckBox(content);
    rename_images_only_checkbox = new QCheckBox(content);
    rename_images_only_checkbox->setEnabled(false);
    rename_documents_only_checkbox = new QCheckBox(content);
    rename_documents_only_checkbox->setEnabled(false);
    // The options stand in pairs, two to a row: stacked one under the other
    // they took two fifths of the window on a dense screen at twice the
    // scale, and the table showed five rows. Tab reads them row by row.
    auto* options = new QGridLayout();
    options->setContentsMargins(0, 0, 0, 0);
    int option = 0;
    for (QCheckBox* box : {auto_approve_renames_checkbox, auto_approve_sorting_checkbox, create_subfolders_checkbox,
                           dry_run_checkbox, rename_images_only_checkbox, rename_documents_only_checkbox}) {
        options->addWidget(box, option / 2, option % 2);
        ++option;
    }
    content_layout->addLayout(options);
}

void CategorizationDialog::add_review_table(QWidget* content, QVBoxLayout* content_layout)
{
    auto* panel = new QFrame(content);
    panel->setObjectName(QStringLiteral("tsryReviewTablePanel"));
    auto* panel_layout = new QVBoxLayout(panel);
    panel_layout->setContentsMargins(2, 2, 2, 2);
    panel_layout->setSpacing(0);

    auto* table_model = new ReviewTableModel(0, kColumnCount, this);
    model = table_model;
    table_model->set_sort_progress([this](int placed, int rows) { sort_progress(placed, rows); },
                                   [this] { sort_ended(); });
    table_view = new QTableView(panel);
    table_view->setObjectName(QStringLiteral("tsryReviewTable"));
    table_view->setModel(model);
    table_view->setItemDelegate(new NamedEditorDelegate(table_view));
    table_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Whole rows are highlighted, so a column header never stands for a
    // choice; marking it would have the header ask every row of a long
    // review whether it is highlighted at each paint. The header also
    // draws each section by whether its neighbours' columns are wholly
    // highlighted, asked at every paint whatever it marks (0.14 s for
    // 100,000 highlighted rows, each time another window covers or leaves
    // the review): it follows a highlight of its own that stays empty.
    table_view->horizontalHeader()->setHighlightSections(false);
    table_view->horizontalHeader()->setSelectionModel(new QItemSelectionModel(model, table_view->horizontalHeader()));
    table_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                | QAbstractItemView::EditKeyPressed);
    // Tab leaves the table for the dialog's buttons; the arrows move between
    // cells. With Tab kept inside, the buttons below were out of reach.
    DialogUtils::leave_on_tab(table_view);
    DialogUtils::announce_tick_changes(table_view);
    // Return on a row edits nothing and must not reach the dialog's default
    // button: a key meant for the row would otherwise apply the batch.
    table_view->installEventFilter(this);
    table_view->horizontalHeader()->setStretchLastSection(true);
    table_view->verticalHeader()->setVisible(false);
    table_view->horizontalHeader()->setSectionsClickable(true);
    table_view->horizontalHeader()->setSortIndicatorShown(true);
    table_view->setSortingEnabled(true);
    table_view->setAlternatingRowColors(true);
    table_view->setFrameShape(QFrame::NoFrame);
    table_view->setColumnHidden(kColumnType, false);
    table_view->setColumnHidden(kColumnSuggestedName, !show_rename_column);
    table_view->setColumnHidden(kColumnSubcategory, !show_subcategories);
    table_view->setColumnHidden(kColumnTargetFolder, !folder_tree_mode);
    table_view->setColumnHidden(kColumnDestination, false);
    table_view->setColumnWidth(kColumnProcess, 70);
    table_view->setIconSize(QSize(16, 16));
    table_view->setColumnWidth(kColumnType, table_view->iconSize().width() + 12);
    panel_layout->addWidget(table_view);
    content_layout->addWidget(panel, 1);
}

namespace {

// How long a sort runs before it becomes a batch that takes breaks.
constexpr qint64 kSortBreaksAfterMs = 10;

} // namespace

void CategorizationDialog::sort_progress(int placed, int rows)
{
    if (!sort_breaks) {
        sort_breaks = std::make_unique<SortBreaks>();
        sort_breaks->started.start();
        // Told first while the keys are read, before any row moves: the
        // table can still be painted as it stands.
        if (table_view->isVisible()) sort_breaks->picture = table_view->grab();
    }
    if (!sort_breaks->batch) {
        // Within another batch the sort is one of its steps: that batch
        // takes the breaks.
        if (batch_progress != nullptr || sort_breaks->started.elapsed() < kSortBreaksAfterMs) return;
        // Between breaks the rows stand in no order the views know of yet:
        // the table's last picture stands in for it (without it the table
        // would show empty until the sort ends).
        if (!sort_breaks->picture.isNull() && table_view->parentWidget() != nullptr) {
            sort_breaks->cover = std::make_unique<QLabel>(table_view->parentWidget());
            sort_breaks->cover->setAttribute(Qt::WA_TransparentForMouseEvents);
            sort_breaks->cover->setPixmap(sort_breaks->picture);
            sort_breaks->cover->setGeometry(table_view->geometry());
            sort_breaks->cover->show();
            sort_breaks->cover->raise();
        }
        table_view->setUpdatesEnabled(false);
        sort_breaks->batch.emplace(this, batch_progress_label, batch_progress_bar, ReviewBatchProgress::Kind::Sorting,
                                   rows, false);
        batch_progress = &*sort_breaks->batch;
        batch_progress->take_break_now();
    }
    sort_breaks->batch->advance(placed);
}

void CategorizationDialog::sort_ended()
{
    if (sort_breaks && sort_breaks->batch) {
        batch_progress = nullptr;
        table_view->setUpdatesEnabled(true);
        sort_breaks->cover.reset();
    }
    sort_breaks.reset();
}

void CategorizationDialog::add_review_notes(QWidget* content, QVBoxLayout* content_layout)
{
    tip_label = new QLabel(content);
    tip_label->setWordWrap(true);
    QFont italic = tip_label->font();
    italic.setItalic(true);
    tip_label->setFont(italic);
    tip_label->setTextFormat(Qt::RichText);
    const QString tip = tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Tip: Click %1 cells or press F2 to rename them."));
    tip_label->setText(tip.arg(inline_edit_icon_html()));
    // The icon in the text reads as an object replacement character; the
    // name has the pencil it shows, which a screen reader names in any
    // language.
    tip_label->setAccessibleName(tip.arg(QStringLiteral("\u270E")));
    content_layout->addWidget(tip_label);

    summary_label = new QLabel(content);
    summary_label->setObjectName(QStringLiteral("tsryReviewSummaryLabel"));
    summary_label->setWordWrap(true);
    summary_label->setTextFormat(Qt::PlainText);
    // The outcome of Apply and Undo is said by giving the line the focus;
    // Tab reaches it again while it shows.
    summary_label->setFocusPolicy(Qt::TabFocus);
    summary_label->setVisible(false);
    content_layout->addWidget(summary_label);
}

void CategorizationDialog::make_action_buttons()
{
    confirm_button = make_action_button(this);
    confirm_button->setObjectName(QStringLiteral("tsryReviewPrimaryButton"));
    continue_later_button = make_action_button(this);
    undo_button = make_action_button(this);
    undo_button->setEnabled(false);
    undo_button->setVisible(false);
    close_button = make_action_button(this);
    close_button->setVisible(false);
    preview_button = make_action_button(this);
    preview_button->setEnabled(false);
}

void CategorizationDialog::add_button_row(QVBoxLayout* main_layout)
{
    auto* button_row = new QHBoxLayout();
    button_row->setContentsMargins(0, 0, 0, 0);
    button_row->setSpacing(8);
    batch_progress_label = new QLabel(this);
    batch_progress_label->setObjectName(QStringLiteral("tsryReviewBatchProgressLabel"));
    batch_progress_label->hide();
    batch_progress_bar = new QProgressBar(this);
    batch_progress_bar->setObjectName(QStringLiteral("tsryReviewBatchProgressBar"));
    batch_progress_bar->setTextVisible(false);
    batch_progress_bar->setMaximumWidth(240);
    batch_progress_bar->hide();
    button_row->addWidget(batch_progress_label);
    button_row->addWidget(batch_progress_bar);
    button_row->addStretch();
    for (QPushButton* button : {preview_button, confirm_button, continue_later_button, undo_button, close_button}) {
        button_row->addWidget(button);
    }
    main_layout->addLayout(button_row);
}

void CategorizationDialog::set_focus_order()
{
    // Focus walks the controls as they stand on screen, top to bottom, the
    // button row left to right. Only the primary action answers Return; the
    // other buttons never become the default by taking focus.
    QWidget* previous = nullptr;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             select_all_checkbox, select_highlighted_button, bulk_edit_button, auto_approve_renames_checkbox,
             auto_approve_sorting_checkbox, create_subfolders_checkbox, dry_run_checkbox,
             rename_images_only_checkbox, rename_documents_only_checkbox, table_view, preview_button,
             confirm_button, continue_later_button, undo_button, close_button}) {
        if (previous != nullptr) setTabOrder(previous, widget);
        previous = widget;
    }
    for (QPushButton* button : {select_highlighted_button, bulk_edit_button, preview_button, continue_later_button,
                                undo_button, close_button}) {
        button->setAutoDefault(false);
    }
    confirm_button->setAutoDefault(false);
    confirm_button->setDefault(true);
}

void CategorizationDialog::connect_table_signals()
{
    // The editing and apply handlers connect their own signals; these are the
    // ones whose handlers live with the table itself.
    connect(close_button, &QPushButton::clicked, this, &QDialog::accept);
    connect(dry_run_checkbox, &QCheckBox::toggled, this, [this](bool checked) {
        if (confirm_button != nullptr) {
            confirm_button->setText(checked ? dry_run_button_text() : tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Apply cha&nges")));
        }
    });
    connect(rename_images_only_checkbox, &QCheckBox::toggled, this,
            [this](bool checked) { on_rename_images_only_toggled(checked); });
    connect(rename_documents_only_checkbox, &QCheckBox::toggled, this,
            [this](bool checked) { on_rename_documents_only_toggled(checked); });
    connect(table_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { update_preview_button_state(); });
    connect_editing_signals();
}

QString CategorizationDialog::dry_run_button_text()
{
    // Ticking Dry run renames the one button, and its key stays: the dry
    // run's text takes the letter Apply has in this language.
    const QString apply = tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Apply cha&nges"));
    const QString dry_run = tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Dry ru&n preview"));
    const qsizetype marker = apply.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
    if (marker < 0) return dry_run;
    const QChar letter = apply[marker + 1].toLower();
    std::set<QChar> others;
    for (char16_t c = u'0'; c <= u'z'; ++c) {
        if (QChar(c).toLower() != letter) others.insert(QChar(c));
    }
    for (const QChar c : GeneratedMnemonics::plain_text(dry_run)) {
        if (c.toLower() != letter) others.insert(c.toLower());
    }
    // The key is that letter, in brackets where the text has none.
    return GeneratedMnemonics::marked_with_free_letter(
        GeneratedMnemonics::plain_text(dry_run).replace(QStringLiteral("&"), QStringLiteral("&&")), others, false, true);
}

void CategorizationDialog::retranslate_ui()
{
    setWindowTitle(tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Review and Confirm")));
    // The table has no label on screen; the window's title says what it holds.
    if (table_view != nullptr) table_view->setAccessibleName(windowTitle());
    DialogUtils::name_size_grips(this);
    const QString apply_text = tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Apply cha&nges"));
    // The tips name the button as it reads, without its mnemonic marker.
    const QString apply_name = without_mnemonic(apply_text);
    const auto set_text = [](const auto& widget, const QString& text) {
        if (widget) widget->setText(text);
    };
    set_text(select_all_checkbox, tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Select &all")));
    set_text(auto_approve_renames_checkbox, tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Automatically select &rename suggestions")));
    set_text(auto_approve_sorting_checkbox, tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Automatically select &sorting suggestions")));
    set_text(select_highlighted_button, tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Select &highlighted")));
    set_text(bulk_edit_button, tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "&Edit selected...")));
    set_text(create_subfolders_checkbox, tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Create su&bcategory folders")));
    set_text(dry_run_checkbox, tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "&Dry run (preview only, do not move files)")));
    set_text(rename_images_only_checkbox, tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Rename &pictures without moving")));
    set_text(rename_documents_only_checkbox, tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Rename documen&ts without moving")));
    set_text(preview_button, tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Pre&view")));
    const bool dry_run = dry_run_checkbox != nullptr && dry_run_checkbox->isChecked();
    set_text(confirm_button, dry_run ? dry_run_button_text() : apply_text);
    set_text(continue_later_button, tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Continue &Later")));
    set_text(undo_button, tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "&Undo this change")));
    set_text(close_button, tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Cl&ose")));
    if (select_highlighted_button != nullptr) {
        select_highlighted_button->setToolTip(
            tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Select the highlighted items so their changes can be applied (Ctrl+Space).")));
    }
    if (auto_approve_renames_checkbox != nullptr) {
        auto_approve_renames_checkbox->setToolTip(
            tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Select valid rename suggestions automatically. Items that also need sorting are selected only "
                    "when automatic sorting selection is on. Review your selections before choosing %1."))
                .arg(apply_name));
    }
    if (auto_approve_sorting_checkbox != nullptr) {
        auto_approve_sorting_checkbox->setToolTip(
            tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Select valid sorting suggestions automatically. Items that also need renaming are selected only "
                    "when automatic rename selection is on. Review your selections before choosing %1."))
                .arg(apply_name));
    }
    for (QCheckBox* box : {rename_images_only_checkbox.data(), rename_documents_only_checkbox.data()}) {
        if (box == nullptr) continue;
        box->setToolTip(tr_text(QT_TRANSLATE_NOOP("CategorizationDialog",
                                                  "Renames these files in their own folders. While it is checked, "
                                                  "no row gets a subcategory folder.")));
    }
    explain_subcategory_switch();
    if (bulk_edit_button != nullptr) {
        bulk_edit_button->setToolTip(tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Change the category and subcategory for all highlighted items.")));
    }
    if (summary_label != nullptr && summary_text) {
        summary_label->setText(summary_text());
        summary_label->setAccessibleName(summary_label->text());
    }
    if (model == nullptr) return;
    model->setHorizontalHeaderLabels({tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Process")), tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "File")), tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Type")),
                                      tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Suggested filename")), tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Category")), tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Subcategory")),
                                      tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Target folder")), tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Status")), tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Destination"))});
    if (table_view != nullptr) {
        // The narrow Process column still shows its whole header in every
        // language (a Danish "Behandling" was cut short).
        const int header_width = table_view->horizontalHeader()->sectionSizeHint(kColumnProcess);
        if (table_view->columnWidth(kColumnProcess) < header_width) {
            table_view->setColumnWidth(kColumnProcess, header_width);
        }
    }
    for (int row = 0; row < model->rowCount(); ++row) {
        if (QStandardItem* type = model->item(row, kColumnType)) {
            update_type_icon(type);
            type->setTextAlignment(Qt::AlignCenter);
        }
        apply_status_text(model->item(row, kColumnStatus));
    }
}

void CategorizationDialog::apply_theme_styles()
{
    if (applying_theme) return;
    applying_theme = true;
    const QString sheet = AppTheme::review_dialog_style_sheet(QApplication::palette());
    if (sheet != styleSheet()) setStyleSheet(sheet);
    applying_theme = false;
}

bool CategorizationDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_view && event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CategorizationDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange:
        apply_theme_styles();
        break;
    case QEvent::LanguageChange:
        retranslate_ui();
        // Rows on their way out keep the texts they have.
        if (!rows_releasing) refresh_all_destinations();
        break;
    default:
        break;
    }
}

bool CategorizationDialog::review_auto_approve_filename_changes_enabled() const
{
    return auto_approve_renames_checkbox != nullptr ? auto_approve_renames_checkbox->isChecked()
                                                    : auto_approve_renames;
}

bool CategorizationDialog::review_auto_approve_categorization_enabled() const
{
    return auto_approve_sorting_checkbox != nullptr ? auto_approve_sorting_checkbox->isChecked()
                                                    : auto_approve_sorting;
}

void CategorizationDialog::set_show_subcategory_column(bool show)
{
    if (show == show_subcategories) return;
    show_subcategories = show;
    if (create_subfolders_checkbox != nullptr) {
        const QSignalBlocker blocker(create_subfolders_checkbox);
        create_subfolders_checkbox->setChecked(show);
    }
    apply_subcategory_visibility();
    update_subcategory_checkbox_state();
    refresh_all_destinations();
}

void CategorizationDialog::set_show_rename_column(bool show)
{
    if (show == show_rename_column) return;
    show_rename_column = show;
    if (table_view != nullptr) table_view->setColumnHidden(kColumnSuggestedName, !show);
}

void CategorizationDialog::set_file_preview_service(std::unique_ptr<IFilePreviewService> service)
{
    preview_service = service ? std::move(service) : create_file_preview_service();
}

bool CategorizationDialog::is_dialog_valid() const
{
    return table_view != nullptr && model != nullptr;
}

void CategorizationDialog::clear_move_history()
{
    move_history.clear();
}

void CategorizationDialog::release_rows(std::function<void()> released)
{
    // What the batches kept of the rows goes first, in the same slices:
    // each record holds a mark on its row that every removal of rows would
    // look at. Swapped with empty ones: a cleared vector keeps its storage.
    const auto leave = [](auto& kept, auto& leaving) {
        if (leaving.empty()) {
            leaving.swap(kept);
        } else {
            leaving.insert(leaving.end(), std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
        }
        std::remove_reference_t<decltype(kept)>().swap(kept);
    };
    leave(move_history, leaving_moves);
    leave(last_undone, leaving_moves);
    leave(pending_learning, leaving_learning);
    leave(files, leaving_files);
    std::vector<std::string>().swap(move_name_plan);
    std::vector<std::string>().swap(shown_move_names);
    move_name_plan_dirty = true;
    batch_interrupted = false;
    if (table_view != nullptr && table_view->selectionModel() != nullptr) table_view->selectionModel()->clear();
    rows_released = std::move(released);
    if (rows_releasing) return;
    rows_releasing = true;
    release_row_slice();
}

void CategorizationDialog::release_row_slice()
{
    if (!rows_releasing) return;
    // Tearing down a hundred thousand rows of nine cells took most of a
    // second in one piece; from the end, a slice costs only its own cells.
    // A slice ends after a few milliseconds or a few thousand rows, which
    // ever comes first. The blocks each few hundred rows free are merged
    // at once (merge_freed_blocks), so that the slice's time counts them:
    // left for later, a slice's blocks made the next paint merge them all.
    constexpr int kRowsAtOnce = 256;
    constexpr int kRowsASlice = 2048;
    constexpr qint64 kSliceMs = 8;
    QElapsedTimer slice;
    slice.start();
    const auto drop_some = [&](auto& leaving) {
        while (!leaving.empty() && slice.elapsed() < kSliceMs) {
            for (int i = 0; i < kRowsAtOnce && !leaving.empty(); ++i) leaving.pop_back();
            merge_freed_blocks();
        }
        if (leaving.empty()) std::remove_reference_t<decltype(leaving)>().swap(leaving);
    };
    drop_some(leaving_moves);
    drop_some(leaving_learning);
    drop_some(leaving_files);
    if (leaving_moves.empty() && leaving_learning.empty()) {
        const FlagScope releasing(updating_model);
        const FlagScope planning_later(holding_move_names);
        int removed = 0;
        while (model != nullptr && model->rowCount() > 0 && removed < kRowsASlice && slice.elapsed() < kSliceMs) {
            const int count = std::min(kRowsAtOnce, model->rowCount());
            model->removeRows(model->rowCount() - count, count);
            merge_freed_blocks();
            removed += count;
        }
    }
    if ((model != nullptr && model->rowCount() > 0) || !leaving_moves.empty() || !leaving_learning.empty() ||
        !leaving_files.empty()) {
        // Not at once: whatever else is due (paints, input, timers) comes
        // first.
        QTimer::singleShot(1, this, [this] { release_row_slice(); });
        return;
    }
    finish_releasing_rows();
}

void CategorizationDialog::finish_releasing_rows()
{
    if (!rows_releasing) return;
    std::vector<MoveRecord>().swap(leaving_moves);
    std::vector<PendingLearning>().swap(leaving_learning);
    std::vector<CategorizedFile>().swap(leaving_files);
    {
        const FlagScope releasing(updating_model);
        const FlagScope planning_later(holding_move_names);
        if (model != nullptr) {
            model->removeRows(0, model->rowCount());
            // Removed rows leave the model's list of cells as long as it
            // grew (a pointer a cell, every cell of every row): a fresh
            // one gives that back. Only the header is put back.
            model->clear();
            model->setColumnCount(kColumnCount);
        }
    }
    rows_releasing = false;
    if (model != nullptr) retranslate_ui();
    std::vector<std::string>().swap(shown_move_names);
    move_name_plan_dirty = true;
    if (const std::function<void()> released = std::exchange(rows_released, {})) released();
}

void CategorizationDialog::set_summary_line(std::function<QString()> text)
{
    summary_text = std::move(text);
    if (summary_label == nullptr) return;
    const QString shown = summary_text ? summary_text() : QString();
    summary_label->setText(shown);
    summary_label->setVisible(!shown.isEmpty());
    summary_label->setAccessibleName(shown);
}

void CategorizationDialog::say_summary()
{
    if (summary_label == nullptr || summary_label->isHidden()) return;
    if (batch_progress != nullptr) {
        batch_progress->focus_afterwards(summary_label);
    } else if (summary_label->hasFocus()) {
        ReviewBatchProgress::say_focus_again(summary_label);
    } else {
        summary_label->setFocus(Qt::OtherFocusReason);
    }
}

void CategorizationDialog::show_loaded_summary()
{
    int failed = 0;
    if (model != nullptr) {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (status_from_item(model->item(row, kColumnStatus)) == static_cast<int>(ReviewRowStatus::Failed)) ++failed;
        }
    }
    if (failed == 0) {
        set_summary_line({});
        return;
    }
    const int total = model->rowCount();
    set_summary_line([failed, total] {
        return tr_text(QT_TRANSLATE_NOOP("CategorizationDialog",
                                         "%1 of %2 entries could not be analyzed and are not selected; their "
                                         "Status says why."))
            .arg(failed)
            .arg(total);
    });
}

void CategorizationDialog::show_batch_summary()
{
    int applied = 0;
    int skipped = 0;
    int failed = 0;
    if (model != nullptr) {
        // What the batch did: the rows left out are not counted, failed or not.
        for (int row = 0; row < model->rowCount(); ++row) {
            const QStandardItem* process = model->item(row, kColumnProcess);
            if (process != nullptr && process->checkState() != Qt::Checked) continue;
            switch (static_cast<ReviewRowStatus>(status_from_item(model->item(row, kColumnStatus)))) {
            case ReviewRowStatus::Moved:
            case ReviewRowStatus::Renamed:
            case ReviewRowStatus::RenamedAndMoved: ++applied; break;
            case ReviewRowStatus::Skipped: ++skipped; break;
            case ReviewRowStatus::Failed: ++failed; break;
            default: break;
            }
            take_batch_break();
        }
    }
    set_summary_line([applied, skipped, failed] {
        return tr_text(QT_TRANSLATE_NOOP("CategorizationDialog",
                                         "Moved or renamed: %1  |  Skipped: %2  |  Failed: %3"))
            .arg(applied)
            .arg(skipped)
            .arg(failed);
    });
    say_summary();
}

QString CategorizationDialog::status_text(int status)
{
    switch (static_cast<ReviewRowStatus>(status)) {
    case ReviewRowStatus::Moved:
        return tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Moved"));
    case ReviewRowStatus::Renamed:
        return tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Renamed"));
    case ReviewRowStatus::RenamedAndMoved:
        return tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Renamed & Moved"));
    case ReviewRowStatus::Skipped:
        return tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Skipped"));
    case ReviewRowStatus::NotSelected:
        return tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Not selected"));
    case ReviewRowStatus::Preview:
        return tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Preview"));
    case ReviewRowStatus::Unchanged:
        return tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Unchanged"));
    case ReviewRowStatus::Failed:
        return tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Failed"));
    case ReviewRowStatus::None:
        break;
    }
    return {};
}

QSize CategorizationDialog::opening_size(const QSize& available, const std::string& remembered)
{
    const QString text = QString::fromStdString(remembered);
    const qsizetype cross = text.indexOf(QLatin1Char('x'));
    bool width_ok = false;
    bool height_ok = false;
    const int width = cross > 0 ? text.left(cross).toInt(&width_ok) : 0;
    const int height = cross > 0 ? text.mid(cross + 1).toInt(&height_ok) : 0;
    if (width_ok && height_ok && width > 0 && height > 0) {
        // The user's size, on a screen that may have shrunk since (never
        // below the built-in size, as a first opening).
        const QSize size(width, height);
        return available.isValid() ? size.boundedTo(available.expandedTo(kBuiltInSize)) : size;
    }
    if (!available.isValid()) return kBuiltInSize;
    // Long names and the Destination want the width a screen has.
    return QSize(available.width() * 9 / 10, available.height() * 17 / 20).expandedTo(kBuiltInSize);
}

std::string CategorizationDialog::size_to_remember() const
{
    return std::to_string(width()) + "x" + std::to_string(height());
}
