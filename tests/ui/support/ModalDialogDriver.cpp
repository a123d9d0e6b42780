/*
 * Polls with a timer until the active modal widget is a visible dialog with the awaited title,
 * then runs the action on it once.
 */
#include "ModalDialogDriver.hpp"

#include <QApplication>
#include <QMessageBox>

namespace tessary::test {

ModalDialogDriver::ModalDialogDriver(QString title, std::function<void(QDialog&)> act)
    : title_(std::move(title)), act_(std::move(act))
{
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

void ModalDialogDriver::poll()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || qobject_cast<QMessageBox*>(dialog) != nullptr || !dialog->isVisible() ||
        dialog->windowTitle() != title_) {
        return;
    }
    // Stopped before the action runs, as an event loop inside the action would otherwise let
    // another tick start it again.
    timer_.stop();
    acted_ = true;
    act_(*dialog);
}

} // namespace tessary::test
