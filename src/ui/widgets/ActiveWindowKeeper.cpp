/*
 * Watches the whole application for closing popups and changes of the focus window, and answers
 * both with a delayed check. That check makes the focused window active when Qt has neither an
 * active window nor an open popup.
 */
#include "ui/widgets/ActiveWindowKeeper.hpp"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void ActiveWindowKeeper::install()
{
    static ActiveWindowKeeper* installed = nullptr;
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    // A call made before the QApplication exists changes nothing, so a later one can still install
    // the filter.
    if (installed != nullptr || application == nullptr) return;
    installed = new ActiveWindowKeeper;
    installed->setParent(application);
    application->installEventFilter(installed);
    connect(application, &QGuiApplication::focusWindowChanged, installed, [] { installed->check_later(); });
}

bool ActiveWindowKeeper::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees events of all kinds of objects, so the widget test must come before the
    // cast.
    if (event->type() == QEvent::Hide && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->windowType() == Qt::Popup) {
        check_later();
    }
    return QObject::eventFilter(watched, event);
}

void ActiveWindowKeeper::check_later()
{
    // After the popup has left Qt's list and the window's own activation,
    // if one still comes, has been handled.
    QTimer::singleShot(0, this, &ActiveWindowKeeper::restore);
}

void ActiveWindowKeeper::restore()
{
    if (QApplication::activeWindow() != nullptr || QApplication::activePopupWidget() != nullptr) return;
    const QWindow* focused = QGuiApplication::focusWindow();
    if (focused == nullptr) return;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        // A focus window that belongs to no visible, enabled top-level widget is left alone.
        if (window->windowHandle() == focused && window->isVisible() && window->isEnabled()) {
            QApplication::setActiveWindow(window);
            return;
        }
    }
}
