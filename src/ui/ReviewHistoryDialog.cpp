#include "ui/ReviewHistoryDialog.hpp"

#include <QTimer>

#include <utility>

ReviewHistoryDialog::ReviewHistoryDialog(ReviewHistoryStore& history, std::shared_ptr<IStorageProvider> provider,
                                         QWidget* parent)
    : QDialog(parent), history_(history), provider_(std::move(provider))
{
    setObjectName(QStringLiteral("reviewHistoryDialog"));
    // The zero timer fires only once an event loop runs, so accept closes a dialog that exec has
    // already started.
    QTimer::singleShot(0, this, &QDialog::accept);
}
