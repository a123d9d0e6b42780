#include "ui/review/DryRunPreviewModel.hpp"

#include "config/UnicodeText.hpp"
#include "ui/widgets/ReleaseInTurns.hpp"

#include <QCoreApplication>

#include <utility>

namespace {

QString tr_text(const char* text)
{
    return QCoreApplication::translate("DryRunPreviewDialog", text);
}

// The cells show paths: right-to-left names keep their order with marks.
QString shown_path(const std::string& text)
{
    return UnicodeText::path_in_reading_order(QString::fromStdString(text));
}

} // namespace

namespace {

// Entries let go of in one turn of the event loop: four texts each.
constexpr std::size_t kEntriesPerTurn = 2048;

} // namespace

DryRunPreviewModel::DryRunPreviewModel(std::vector<Entry> entries, QObject* parent)
    : QAbstractTableModel(parent), entries_(std::move(entries))
{
}

DryRunPreviewModel::~DryRunPreviewModel()
{
    // Its table, whose child it is, has gone by now: no row is asked for.
    release_in_turns(std::move(entries_), kEntriesPerTurn);
}

int DryRunPreviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int DryRunPreviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant DryRunPreviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Entry& entry = entries_[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case 0:
        if (role == Qt::DisplayRole) return shown_path(entry.from_label);
        if (role == Qt::ToolTipRole && !entry.from_path.empty()) return shown_path(entry.from_path);
        return {};
    case 1:
        if (role == Qt::DisplayRole) return QString(QChar(0x2192));
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        if (role == Qt::AccessibleTextRole) return tr_text(QT_TRANSLATE_NOOP("DryRunPreviewDialog", "Moves to"));
        return {};
    case 2:
        if (role == Qt::DisplayRole) return shown_path(entry.to_label);
        if (role == Qt::ToolTipRole && !entry.to_path.empty()) return shown_path(entry.to_path);
        return {};
    default: return {};
    }
}

QVariant DryRunPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) {
        if (section == 0) return tr_text(QT_TRANSLATE_NOOP("DryRunPreviewDialog", "From"));
        if (section == 1) return QString();
        if (section == 2) return tr_text(QT_TRANSLATE_NOOP("DryRunPreviewDialog", "To"));
    }
    // The arrow column shows no title; a screen reader says what it means.
    if (role == Qt::AccessibleTextRole && section == 1) {
        return tr_text(QT_TRANSLATE_NOOP("DryRunPreviewDialog", "Moves to"));
    }
    return {};
}

Qt::ItemFlags DryRunPreviewModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
