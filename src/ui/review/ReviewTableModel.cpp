#include "ui/review/ReviewTableModel.hpp"

#include "ui/review/ReviewFileItem.hpp"
#include "ui/review/ReviewTypeItem.hpp"

#include <QCollatorSortKey>
#include <QHash>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>

ReviewTableModel::ReviewTableModel(int rows, int columns, QObject* parent) : QStandardItemModel(rows, columns, parent)
{
}

void ReviewTableModel::set_sort_progress(SortProgress progress, std::function<void()> ended, int every)
{
    progress_ = std::move(progress);
    ended_ = std::move(ended);
    every_ = std::max(1, every);
}

void ReviewTableModel::tell(int step, int placed) const
{
    if (!progress_ || step % every_ != 0) return;
    told_ = true;
    progress_(placed, rowCount());
}

void ReviewTableModel::end_progress()
{
    if (!told_) return;
    told_ = false;
    if (ended_) ended_();
}

void ReviewTableModel::sort_in_pieces(std::vector<int>& rows, const std::function<bool(int, int)>& less) const
{
    const auto piece = static_cast<std::ptrdiff_t>(every_);
    const auto count = static_cast<std::ptrdiff_t>(rows.size());
    const auto at = [&](std::ptrdiff_t place) { return rows.begin() + std::min(place, count); };
    for (std::ptrdiff_t start = 0; start < count; start += piece) {
        std::sort(at(start), at(start + piece), less);
        tell(every_, 0);
    }
    for (std::ptrdiff_t width = piece; width < count; width *= 2) {
        for (std::ptrdiff_t start = 0; start + width < count; start += 2 * width) {
            std::inplace_merge(at(start), at(start + width), at(start + 2 * width), less);
            tell(every_, 0);
        }
    }
}

std::vector<int> ReviewTableModel::ranks(int column) const
{
    const int rows = rowCount();
    // File cells order their names themselves, by the keys they keep: each
    // is read once (a key not yet made is made now), not per comparison.
    std::vector<const ReviewFileItem*> names(static_cast<std::size_t>(rows), nullptr);
    std::vector<const QCollatorSortKey*> keys(static_cast<std::size_t>(rows), nullptr);
    for (int row = 0; row < rows; ++row) {
        const QStandardItem* cell = item(row, column);
        if (cell == nullptr || cell->type() != ReviewFileItem::kItemType) return text_ranks(column);
        names[static_cast<std::size_t>(row)] = static_cast<const ReviewFileItem*>(cell);
        keys[static_cast<std::size_t>(row)] = &names[static_cast<std::size_t>(row)]->sort_key();
        tell(row + 1, 0);
    }
    std::vector<int> by_name(static_cast<std::size_t>(rows));
    std::iota(by_name.begin(), by_name.end(), 0);
    const auto order = [&](int a, int b) {
        const auto i = static_cast<std::size_t>(a);
        const auto j = static_cast<std::size_t>(b);
        return ReviewFileItem::compare_keyed(*keys[i], names[i]->text(), *keys[j], names[j]->text());
    };
    sort_in_pieces(by_name, [&](int a, int b) { return order(a, b) < 0; });
    std::vector<int> rank_of_row(static_cast<std::size_t>(rows), 0);
    int rank = 0;
    for (std::size_t place = 0; place < by_name.size(); ++place) {
        if (place > 0 && order(by_name[place - 1], by_name[place]) != 0) ++rank;
        rank_of_row[static_cast<std::size_t>(by_name[place])] = rank;
    }
    return rank_of_row;
}

std::vector<int> ReviewTableModel::text_ranks(int column) const
{
    const int rows = rowCount();
    std::vector<int> unique_of_row(static_cast<std::size_t>(rows), 0);
    // A column holds few different texts (labels) or names that differ:
    // each text is keyed once.
    QHash<QString, int> index_of;
    std::vector<QString> texts;
    for (int row = 0; row < rows; ++row) {
        const QStandardItem* cell = item(row, column);
        const QString text = cell != nullptr ? cell->data(sortRole()).toString() : QString();
        auto found = index_of.constFind(text);
        if (found == index_of.constEnd()) {
            found = index_of.insert(text, static_cast<int>(texts.size()));
            texts.push_back(text);
        }
        unique_of_row[static_cast<std::size_t>(row)] = found.value();
        tell(row + 1, 0);
    }
    // The File column's collation: numbers by value, case and the two
    // normal forms of one text side by side.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const QString& text : texts) {
        keys.push_back(ReviewFileItem::collation_key(text));
        tell(static_cast<int>(keys.size()), 0);
    }
    std::vector<int> by_text(texts.size());
    std::iota(by_text.begin(), by_text.end(), 0);
    sort_in_pieces(by_text, [&](int a, int b) {
        const int order = keys[static_cast<std::size_t>(a)].compare(keys[static_cast<std::size_t>(b)]);
        return order != 0 ? order < 0 : texts[static_cast<std::size_t>(a)] < texts[static_cast<std::size_t>(b)];
    });
    std::vector<int> rank_of_text(texts.size());
    for (std::size_t place = 0; place < by_text.size(); ++place) {
        rank_of_text[static_cast<std::size_t>(by_text[place])] = static_cast<int>(place);
    }
    for (int& rank : unique_of_row) rank = rank_of_text[static_cast<std::size_t>(rank)];
    return unique_of_row;
}

void ReviewTableModel::sort(int column, Qt::SortOrder order)
{
    const int rows = rowCount();
    if (column < 0 || column >= columnCount() || rows < 2) return;
    struct Ending {
        ReviewTableModel* model;
        ~Ending() { model->end_progress(); }
    } ending{this};
    // The key of each row, read once: the Type column sorts by the kind of
    // entry, then by the name in the row's File cell.
    std::vector<int> primary(static_cast<std::size_t>(rows), 0);
    std::vector<int> secondary;
    int name_column = -1;
    for (int row = 0; row < rows; ++row) {
        const auto* type = dynamic_cast<const ReviewTypeItem*>(item(row, column));
        if (type == nullptr) continue;
        primary[static_cast<std::size_t>(row)] = static_cast<int>(type->kind());
        name_column = type->name_column();
        tell(row + 1, 0);
    }
    secondary = ranks(name_column >= 0 ? name_column : column);
    // Rows that came or went while the keys were read leave them behind.
    if (rowCount() != rows) return;

    std::vector<int> sorted(static_cast<std::size_t>(rows));
    std::iota(sorted.begin(), sorted.end(), 0);
    const auto less = [&](int a, int b) {
        const auto i = static_cast<std::size_t>(a);
        const auto j = static_cast<std::size_t>(b);
        if (primary[i] != primary[j]) return primary[i] < primary[j];
        return secondary[i] < secondary[j];
    };
    // Rows with equal keys keep their order, either way.
    if (order == Qt::AscendingOrder) {
        std::stable_sort(sorted.begin(), sorted.end(), less);
    } else {
        std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) { return less(b, a); });
    }
    move_rows(sorted);
}

void ReviewTableModel::reorder_rows(const std::vector<int>& order)
{
    move_rows(order);
    end_progress();
}

void ReviewTableModel::move_rows(const std::vector<int>& order)
{
    const int rows = rowCount();
    if (static_cast<int>(order.size()) != rows || rows == 0) return;
    std::vector<int> new_row_of(static_cast<std::size_t>(rows), -1);
    bool moves = false;
    for (int row = 0; row < rows; ++row) {
        const int from = order[static_cast<std::size_t>(row)];
        if (from < 0 || from >= rows || new_row_of[static_cast<std::size_t>(from)] != -1) return;
        new_row_of[static_cast<std::size_t>(from)] = row;
        moves = moves || from != row;
    }
    if (!moves) return;

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The views' marks (selection, current cell, the rows a batch keeps)
    // wait aside while the cells move: taking a cell out lets go of any mark
    // on its place.
    const QModelIndexList marked = persistentIndexList();
    QModelIndexList aside;
    QModelIndexList moved;
    aside.reserve(marked.size());
    moved.reserve(marked.size());
    for (const QModelIndex& index : marked) {
        const bool ours = index.isValid() && !index.parent().isValid() && index.row() < rows;
        const int row = ours ? new_row_of[static_cast<std::size_t>(index.row())] : index.row();
        aside.push_back(createIndex(row, index.column(), nullptr));
        moved.push_back(ours ? createIndex(row, index.column(), invisibleRootItem()) : index);
    }
    changePersistentIndexList(marked, aside);
    place_rows(order);
    changePersistentIndexList(aside, moved);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ReviewTableModel::place_rows(const std::vector<int>& order)
{
    const int rows = rowCount();
    const int columns = columnCount();
    // Which row's cells are at each place now, and where each row's are.
    std::vector<int> held(static_cast<std::size_t>(rows));
    std::iota(held.begin(), held.end(), 0);
    std::vector<int> place_of(held);
    std::vector<QStandardItem*> lifted(static_cast<std::size_t>(columns), nullptr);
    std::vector<QStandardItem*> moving(static_cast<std::size_t>(columns), nullptr);
    // Each cell is taken from a place it knows and set at its new one,
    // which it then knows; the views hear of it once, at the end.
    const auto take_row = [&](int row, std::vector<QStandardItem*>& cells) {
        for (int column = 0; column < columns; ++column) cells[static_cast<std::size_t>(column)] = takeItem(row, column);
    };
    const auto set_row = [&](int row, const std::vector<QStandardItem*>& cells) {
        for (int column = 0; column < columns; ++column) {
            if (QStandardItem* cell = cells[static_cast<std::size_t>(column)]) setItem(row, column, cell);
        }
    };
    int placed = 0;
    for (int row = 0; row < rows; ++row) placed += order[static_cast<std::size_t>(row)] == row ? 1 : 0;
    int since_told = 0;
    for (int start = 0; start < rows; ++start) {
        if (held[static_cast<std::size_t>(start)] == order[static_cast<std::size_t>(start)]) continue;
        // One cycle of the order: the cells at its start are lifted, each
        // place then takes the row it is to hold, and the lifted cells go to
        // the place left open. After `every_` rows since the last telling the lifted cells go to
        // the open place early, so that the table is whole when the
        // progress is told; the rest of the cycle is found again later.
        {
            const QSignalBlocker quiet(this);
            const int lifted_row = held[static_cast<std::size_t>(start)];
            take_row(start, lifted);
            int open = start;
            for (;;) {
                const int wanted = order[static_cast<std::size_t>(open)];
                if (wanted == lifted_row) {
                    ++placed;
                    break;
                }
                const int from = place_of[static_cast<std::size_t>(wanted)];
                take_row(from, moving);
                set_row(open, moving);
                held[static_cast<std::size_t>(open)] = wanted;
                place_of[static_cast<std::size_t>(wanted)] = open;
                open = from;
                ++placed;
                if (++since_told == every_) break;
            }
            set_row(open, lifted);
            held[static_cast<std::size_t>(open)] = lifted_row;
            place_of[static_cast<std::size_t>(lifted_row)] = open;
        }
        if (since_told >= every_) {
            since_told = 0;
            tell(every_, placed);
        }
    }
}
