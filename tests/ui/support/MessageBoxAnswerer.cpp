/*
 * Watches for modal message boxes with a repeating timer and answers each from the list of texts.
 * The timer also fires inside the nested event loop a box runs, so a test can call code that
 * blocks on the box. A tick copies what the box shows into a record, stores it, and then presses a
 * key, closes the box or clicks a button.
 */
#include "MessageBoxAnswerer.hpp"

#include "ui/widgets/DialogUtils.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tessary::test {
namespace {

// "&Yes" becomes "Yes", so tests give answers without mnemonic marks.
QString plain(QString text) { return text.remove(QLatin1Char('&')); }

} // namespace

MessageBoxAnswerer::MessageBoxAnswerer(QStringList answers) : answers_(std::move(answers))
{
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
    timer_.start();
}

void MessageBoxAnswerer::answer()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Returning before an answer is taken keeps idle ticks from using up the list.
    if (box == nullptr || !box->isVisible()) return;
    SeenBox record{box->windowTitle(), box->text(), box->informativeText(), box->icon(), box->textFormat(), {}, {}, {}, {}, true};
    record.detailed = box->detailedText();
    record.fits_title = box->width() >= DialogUtils::title_bar_width(*box);
    if (while_open) while_open(*box);
    if (box->defaultButton() != nullptr) record.default_button = plain(box->defaultButton()->text());
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        record.informative_format = label->textFormat();
    }
    QAbstractButton* target = nullptr;
    const QString wanted = answers_.isEmpty() ? QStringLiteral("OK") : answers_.takeFirst();
    for (QAbstractButton* button : box->buttons()) {
        record.buttons.push_back(plain(button->text()));
        if (plain(button->text()) == wanted) target = button;
    }
    // Stored before the box is answered, so code that the answer sets off already finds it in
    // seen.
    seen.push_back(record);
    if (wanted == QLatin1String("<Return>")) {
        // Sent to the box and not to a button, so Qt's own key handling picks the button.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        return;
    }
    if (wanted == QLatin1String("<Close>")) {
        // The window's close button, as the window manager asks.
        box->close();
        return;
    }
    if (wanted == QLatin1String("<Escape>")) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &escape);
        return;
    }
    if (target == nullptr) target = box->buttons().value(0);
    if (target != nullptr) target->click();
}

} // namespace tessary::test
