#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>

#include <functional>

namespace tessary::test {

// Acts once on the next modal dialog with the given window title that opens
// while it lives (message boxes excluded: MessageBoxAnswerer answers those).
// The action runs inside the dialog's own event loop and usually ends by
// accepting or rejecting it.
class ModalDialogDriver {
public:
    ModalDialogDriver(QString title, std::function<void(QDialog&)> act);

    bool acted() const { return acted_; }

private:
    void poll();

    QString title_;
    std::function<void(QDialog&)> act_;
    QTimer timer_;
    bool acted_ = false;
};

} // namespace tessary::test
