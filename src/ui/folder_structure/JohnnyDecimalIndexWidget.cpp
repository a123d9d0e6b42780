/*
 * Shows an archive index as a searchable tree and lets the user open a folder or export the index
 * as Markdown. set_index() stores the index, keys the analysis results by path, rebuilds the tree
 * and applies the current search text again. Rows carry their archive-relative path in column 0
 * under Qt::UserRole, which both the search and the opening of folders read. Search, open and
 * export share one message label, so a later result replaces an earlier one.
 */
#include "ui/folder_structure/JohnnyDecimalIndexWidget.hpp"

#include "config/TextConversions.hpp"
#include "config/Utils.hpp"
#include "folder_structures/JohnnyDecimalIndexExport.hpp"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Free functions have no tr(), so the context is given here; QT_TRANSLATE_NOOP at the callers lets
// lupdate find the strings.
QString translated(const char* text)
{
    return QCoreApplication::translate("JohnnyDecimalIndexWidget", text);
}

// One item can have several problems at once, giving for example "Malformed item ID; Duplicate
// item ID". An empty result means no problem, and add_row() picks the icon by that.
QString item_status(const JohnnyDecimalItemAnalysis::Item& result)
{
    QStringList parts;
    if (result.missing_id) {
        parts << translated(QT_TRANSLATE_NOOP("JohnnyDecimalIndexWidget", "Missing item ID"));
    }
    if (result.malformed_id) {
        parts << translated(QT_TRANSLATE_NOOP("JohnnyDecimalIndexWidget", "Malformed item ID"));
    }
    if (result.wrong_category) {
        parts << translated(QT_TRANSLATE_NOOP("JohnnyDecimalIndexWidget", "Item in wrong category"));
    }
    if (result.duplicate_id) {
        parts << translated(QT_TRANSLATE_NOOP("JohnnyDecimalIndexWidget", "Duplicate item ID"));
    }
    return parts.join(QStringLiteral("; "));
}

using text_conversions::from_utf8;

// "10-19 Finance/Misc" gives "Misc"; a path without a slash is returned whole.
std::string after_last_slash(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder inside the archive, links and dot segments resolved; nothing
// when it is gone or resolves outside the archive.
std::optional<fs::path> resolve_inside(const std::string& root, const std::string& relative)
{
    std::error_code ec;
    // canonical() needs an existing path, so a root that has been removed ends here with an error
    // code rather than an exception.
    const fs::path base = fs::canonical(Utils::utf8_to_path(root), ec);
    if (ec) {
        return std::nullopt;
    }
    // If relative were an absolute path, the / operator would drop the root; the containment check
    // below covers that case too.
    const fs::path folder = fs::canonical(Utils::utf8_to_path(root) / Utils::utf8_to_path(relative), ec);
    if (ec || !fs::is_directory(folder, ec)) {
        return std::nullopt;
    }
    // Both paths are canonical, so comparing them by their parts is enough. With base /a/b, the
    // folder /a/b/c gives "c" and is accepted, while /a/c gives "../c" and is refused. The result
    // is empty when no relative path exists.
    const fs::path inside = folder.lexically_relative(base);
    if (inside.empty() || inside.has_root_path() || *inside.begin() == "..") {
        return std::nullopt;
    }
    return folder;
}

} // namespace

// An empty open_url selects the desktop's own handler; a caller can pass a function of its own to
// receive the URL instead.
JohnnyDecimalIndexWidget::JohnnyDecimalIndexWidget(QWidget* parent, OpenUrl open_url)
    : QWidget(parent),
      open_url_(open_url ? std::move(open_url) : OpenUrl([](const QUrl& url) {
          return QDesktopServices::openUrl(url);
      })),
      save_chooser_([](QWidget* owner) {
          return QFileDialog::getSaveFileName(owner, tr("Export Markdown index"), QStringLiteral("archive-index.md"),
                                              tr("Markdown files (*.md)"));
      })
{
    setObjectName(QStringLiteral("johnnyDecimalIndexWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* row = new QHBoxLayout();
    search_edit_ = new QLineEdit(this);
    search_edit_->setObjectName(QStringLiteral("johnnyDecimalIndexSearch"));
    search_edit_->setPlaceholderText(tr("Search ID or name"));
    // A placeholder is no name: a screen reader would say only "edit text".
    search_edit_->setAccessibleName(tr("Search ID or name"));
    search_edit_->setClearButtonEnabled(true);
    row->addWidget(search_edit_, 1);
    open_button_ = new QToolButton(this);
    open_button_->setObjectName(QStringLiteral("johnnyDecimalIndexOpen"));
    open_button_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    open_button_->setToolTip(tr("Open folder"));
    open_button_->setAccessibleName(tr("Open folder"));
    row->addWidget(open_button_);
    export_button_ = new QToolButton(this);
    export_button_->setObjectName(QStringLiteral("johnnyDecimalIndexExport"));
    export_button_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    export_button_->setToolTip(tr("Export Markdown index"));
    export_button_->setAccessibleName(tr("Export Markdown index"));
    row->addWidget(export_button_);
    layout->addLayout(row);

    summary_label_ = new QLabel(this);
    summary_label_->setWordWrap(true);
    layout->addWidget(summary_label_);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("johnnyDecimalIndexTree"));
    tree_->setHeaderLabels({tr("ID"), tr("Folder"), tr("Status")});
    tree_->setUniformRowHeights(true);
    tree_->setAccessibleName(QCoreApplication::translate("FolderStructureInitializerDialog", "Archive index"));
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The last column's automatic stretch is turned off so that the folder column takes the spare
    // width, while ID and status keep the widths set below and can be dragged.
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    tree_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    tree_->header()->setSectionResizeMode(2, QHeaderView::Interactive);
    tree_->setColumnWidth(0, 150);
    tree_->setColumnWidth(2, 220);
    layout->addWidget(tree_, 1);

    message_label_ = new QLabel(this);
    message_label_->setObjectName(QStringLiteral("johnnyDecimalIndexMessage"));
    message_label_->setWordWrap(true);
    layout->addWidget(message_label_);

    connect(search_edit_, &QLineEdit::textChanged, this, [this] { filter(); });
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { update_actions(); });
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this] { open_selected(); });
    connect(open_button_, &QToolButton::clicked, this, [this] { open_selected(); });
    connect(export_button_, &QToolButton::clicked, this, [this] { export_index(); });
    // No row is current yet, so the open button starts disabled.
    update_actions();
}

JohnnyDecimalIndexWidget::~JohnnyDecimalIndexWidget() = default;

// The chooser must be callable, since export_index() calls it unchecked. It returns an empty
// string to cancel.
void JohnnyDecimalIndexWidget::set_save_chooser(SaveChooser chooser)
{
    save_chooser_ = std::move(chooser);
}

// The order matters: add_item() looks up the analysis while populate() builds the rows, and
// filter() must follow because new rows start visible although a search text may still be entered.
void JohnnyDecimalIndexWidget::set_index(JohnnyDecimalArchiveIndex::Index index)
{
    index_ = std::move(index);
    analysis_.clear();
    for (auto& result : JohnnyDecimalItemAnalysis::analyze(index_)) {
        // The key is copied before the result is moved from, because a pair initializes its first
        // member first.
        analysis_.emplace(result.path, std::move(result));
    }
    populate();
    filter();
}

// A null parent makes a top-level row. The status also chooses the icon: a plain folder when it is
// empty, a warning otherwise.
QTreeWidgetItem* JohnnyDecimalIndexWidget::add_row(QTreeWidgetItem* parent, const std::string& id,
                                                   const std::string& label, const std::string& path,
                                                   const QString& status)
{
    auto* row = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    row->setText(0, from_utf8(id));
    row->setData(0, Qt::UserRole, from_utf8(path));
    row->setIcon(0, style()->standardIcon(status.isEmpty() ? QStyle::SP_DirIcon : QStyle::SP_MessageBoxWarning));
    row->setText(1, from_utf8(label));
    row->setToolTip(1, from_utf8(path));
    row->setText(2, status);
    row->setToolTip(2, status);
    return row;
}

// Items can nest to any depth, so this calls itself for the children. An item without an analysis
// result is shown like one without problems.
void JohnnyDecimalIndexWidget::add_item(QTreeWidgetItem* parent, const JohnnyDecimalArchiveIndex::Item& item)
{
    const auto found = analysis_.find(item.path);
    const QString status = found == analysis_.end() ? QString() : item_status(found->second);
    QTreeWidgetItem* row = add_row(parent, item.id, item.label, item.path, status);
    for (const auto& child : item.children) {
        add_item(row, child);
    }
}

void JohnnyDecimalIndexWidget::populate()
{
    tree_->clear();
    const QString unrecognized = tr("Unrecognized folder");
    for (const auto& area : index_.areas) {
        QTreeWidgetItem* area_row = add_row(nullptr, area.id, area.label, area.path, {});
        for (const auto& category : area.categories) {
            QTreeWidgetItem* category_row = add_row(area_row, category.id, category.label, category.path, {});
            for (const auto& item : category.items) {
                add_item(category_row, item);
            }
        }
        // Unrecognized folders inside an area follow its categories and show only their last path
        // part, as the parent row already names the area.
        for (const auto& other : area.other_folders) {
            add_row(area_row, {}, after_last_slash(other), other, unrecognized);
        }
    }
    for (const auto& other : index_.other_folders) {
        add_row(nullptr, {}, other, other, unrecognized);
    }
    // Depth counts from 0, so areas and categories are opened and the items show, while folders
    // nested in items stay collapsed.
    tree_->expandToDepth(1);
    // The item figure is the number of analysis results, not of tree rows, so unrecognized folders
    // are not counted as items.
    QString summary = tr("Areas: %1 | Categories: %2 | Items: %3")
                          .arg(static_cast<qulonglong>(index_.areas.size()))
                          .arg(static_cast<qulonglong>(JohnnyDecimalArchiveIndex::category_count(index_)))
                          .arg(static_cast<qulonglong>(analysis_.size()));
    if (index_.scan_limit_reached) {
        summary += QLatin1Char('\n') + tr("Scan limit reached; the index may be incomplete.");
    }
    summary_label_->setText(summary);
}

// Hides the row unless it or a descendant matches, so the way down to a match stays visible. The
// path is searched too: "finance" also finds "10-19 Finance/11 Tax" through its parent folder.
bool JohnnyDecimalIndexWidget::filter_row(QTreeWidgetItem* row, const QString& needle)
{
    const bool matches = needle.isEmpty() ||
                         row->data(0, Qt::UserRole).toString().contains(needle, Qt::CaseInsensitive) ||
                         row->text(0).contains(needle, Qt::CaseInsensitive) ||
                         row->text(1).contains(needle, Qt::CaseInsensitive) ||
                         row->text(2).contains(needle, Qt::CaseInsensitive);
    bool child_visible = false;
    for (int i = 0; i < row->childCount(); ++i) {
        // The call stands before the || so that it runs for each child; the other way round,
        // children after the first visible one would keep their old hidden state.
        child_visible = filter_row(row->child(i), needle) || child_visible;
    }
    const bool visible = matches || child_visible;
    row->setHidden(!visible);
    return visible;
}

void JohnnyDecimalIndexWidget::filter()
{
    // Trimming makes a search of blanks alone count as empty, which shows all rows.
    const QString needle = search_edit_->text().trimmed();
    bool any_visible = false;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        any_visible = filter_row(tree_->topLevelItem(i), needle) || any_visible;
    }
    // A match may sit in a collapsed branch, so the tree is opened fully. Clearing the search does
    // not collapse it again.
    if (!needle.isEmpty()) {
        tree_->expandAll();
    }
    // A hidden row must not stay current, or the selection would refer to a folder the user cannot
    // see.
    if (QTreeWidgetItem* current = tree_->currentItem(); current != nullptr && current->isHidden()) {
        tree_->setCurrentItem(nullptr);
    }
    // Without a scan the prompt to choose a folder is shown whatever the search text. A scanned
    // archive with no rows says "No matching folders." even when the search is empty.
    if (any_visible && index_.scanned) {
        message_label_->clear();
    } else if (index_.scanned) {
        message_label_->setText(tr("No matching folders."));
    } else {
        message_label_->setText(tr("Choose an existing archive folder."));
    }
    update_actions();
}

// Export depends only on a finished scan, not on the selection or the search.
void JohnnyDecimalIndexWidget::update_actions()
{
    const QTreeWidgetItem* current = tree_->currentItem();
    open_button_->setEnabled(current != nullptr && !current->isHidden());
    export_button_->setEnabled(index_.scanned);
}

void JohnnyDecimalIndexWidget::open_selected()
{
    const QTreeWidgetItem* current = tree_->currentItem();
    // A double-click arrives here without passing through the button, so its enabled state cannot
    // replace this check.
    if (current == nullptr || current->isHidden()) {
        return;
    }
    const std::string relative = current->data(0, Qt::UserRole).toString().toStdString();
    // The path is resolved again at each opening because the folder may have been moved, deleted
    // or replaced by a link since the scan.
    const auto folder = resolve_inside(index_.root, relative);
    if (!folder) {
        message_label_->setText(tr("Folder is unavailable or outside the archive. Refresh the index."));
        return;
    }
    const QUrl url = QUrl::fromLocalFile(from_utf8(Utils::path_to_utf8(*folder)));
    if (open_url_(url)) {
        message_label_->clear();
    } else {
        message_label_->setText(tr("Could not open the selected folder."));
    }
}

// Saves the whole index, including rows the search hides. Cancelling the chooser leaves the
// current message as it is.
void JohnnyDecimalIndexWidget::export_index()
{
    const QString name = save_chooser_(this);
    if (name.isEmpty()) {
        return;
    }
    std::string error;
    if (JohnnyDecimalIndexExport::save(index_, Utils::utf8_to_path(name.toStdString()), &error)) {
        message_label_->setText(tr("Index exported."));
    } else {
        message_label_->setText(tr("Could not save the index: %1").arg(from_utf8(error)));
    }
}
