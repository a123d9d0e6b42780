#include "ui/review/DryRunPreviewDialog.hpp"

#include "config/UnicodeText.hpp"
#include "ui/widgets/DialogUtils.hpp"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString tr_text(const char* text)
{
    return QCoreApplication::translate("DryRunPreviewDialog", text);
}

// The cells show paths: right-to-left names keep their order with marks.
QTableWidgetItem* text_item(const std::string& text, const std::string& tooltip)
{
    auto* item = new QTableWidgetItem(UnicodeText::path_in_reading_order(QString::fromStdString(text)));
    if (!tooltip.empty()) item->setToolTip(UnicodeText::path_in_reading_order(QString::fromStdString(tooltip)));
    return item;
}

} // namespace

DryRunPreviewDialog::DryRunPreviewDialog(const std::vector<Entry>& entries, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr_text(QT_TRANSLATE_NOOP("DryRunPreviewDialog", "Dry run preview")));
    resize(900, 480);
    setup_ui(entries);
}

void DryRunPreviewDialog::setup_ui(const std::vector<Entry>& entries)
{
    auto* layout = new QVBoxLayout(this);
    table = new QTableWidget(this);
    table->setAccessibleName(windowTitle());
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({tr_text(QT_TRANSLATE_NOOP("DryRunPreviewDialog", "From")), QString(), tr_text(QT_TRANSLATE_NOOP("DryRunPreviewDialog", "To"))});
    // The arrow column shows no title; a screen reader says what it means.
    const QString arrow_meaning = tr_text(QT_TRANSLATE_NOOP("DryRunPreviewDialog", "Moves to"));
    auto* arrow_header = new QTableWidgetItem();
    arrow_header->setData(Qt::AccessibleTextRole, arrow_meaning);
    table->setHorizontalHeaderItem(1, arrow_header);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setAlternatingRowColors(true);
    DialogUtils::leave_on_tab(table);

    table->setRowCount(static_cast<int>(entries.size()));
    for (int row = 0; row < static_cast<int>(entries.size()); ++row) {
        const Entry& entry = entries[static_cast<std::size_t>(row)];
        table->setItem(row, 0, text_item(entry.from_label, entry.from_path));
        auto* arrow = new QTableWidgetItem(QString(QChar(0x2192)));
        arrow->setTextAlignment(Qt::AlignCenter);
        arrow->setData(Qt::AccessibleTextRole, arrow_meaning);
        table->setItem(row, 1, arrow);
        table->setItem(row, 2, text_item(entry.to_label, entry.to_path));
    }
    layout->addWidget(table, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    auto* close = new QPushButton(tr_text(QT_TRANSLATE_NOOP("DryRunPreviewDialog", "Close")), this);
    close->setDefault(true);
    // Focus on the button, so the read-only table shows no current cell.
    close->setFocus();
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}
