#include "ui/widgets/CurrentItemAnnouncer.hpp"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {

void announce_current_item(QAbstractItemView* view)
{
    if (!QAccessible::isActive() || !view->hasFocus() || !view->currentIndex().isValid()) return;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    QAccessibleInterface* item = accessible != nullptr ? accessible->focusChild() : nullptr;
    const int child = item != nullptr ? accessible->indexOfChild(item) : -1;
    if (child < 0) return;
    // Its text first: an item's text changed by an in-place editor is not
    // announced, and a screen reader would say the text it had before.
    QAccessibleEvent renamed(view, QAccessible::NameChanged);
    renamed.setChild(child);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent event(view, QAccessible::Focus);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void CurrentItemAnnouncer::install()
{
    static CurrentItemAnnouncer* installed = nullptr;
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (installed != nullptr || application == nullptr) return;
    installed = new CurrentItemAnnouncer;
    installed->setParent(application);
    application->installEventFilter(installed);
}

bool CurrentItemAnnouncer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && QAccessible::isActive()) {
        if (auto* view = qobject_cast<QAbstractItemView*>(watched)) {
            // After the view's own focus event, which Qt sends once the
            // focus has been delivered.
            QTimer::singleShot(0, view, [view = QPointer<QAbstractItemView>(view)] {
                if (view) announce_current_item(view);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}
