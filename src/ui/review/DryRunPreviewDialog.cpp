/*
 * Shows the planned moves in a read-only table above a Close button. The title is set before
 * setup_ui runs, because setup_ui reads it back as the table's accessible name. The entries are
 * moved from the constructor through setup_ui into the model, so a long list is not copied on the
 * way.
 */
#include "ui/review/DryRunPreviewDialog.hpp"

#include "ui/review/DryRunPreviewModel.hpp"
#include "ui/widgets/DialogUtils.hpp"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace {

// The context here must match the one in the QT_TRANSLATE_NOOP calls, which only mark a text for
// extraction.
QString tr_text(const char* text)
{
    return QCoreApplication::translate("DryRunPreviewDialog", text);
}

} // namespace

DryRunPreviewDialog::DryRunPreviewDialog(std::vector<Entry> entries, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr_text(QT_TRANSLATE_NOOP("DryRunPreviewDialog", "Dry run preview")));
    resize(900, 480);
    setup_ui(std::move(entries));
}

void DryRunPreviewDialog::setup_ui(std::vector<Entry> entries)
{
    auto* layout = new QVBoxLayout(this);
    table = new QTableView(this);
    table->setAccessibleName(windowTitle());
    // setModel takes no ownership, so the table is made the model's parent. The resize modes
    // follow because the header has no sections before a model is set.
    table->setModel(new DryRunPreviewModel(std::move(entries), table));
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setAlternatingRowColors(true);
    DialogUtils::leave_on_tab(table);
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
