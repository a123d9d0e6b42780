/*
 * Sits on the application object as an event filter from construction to destruction, so it sees
 * events before their receivers do. Input is swallowed, a close of the one window becomes a single
 * callback, and the rest passes.
 */
#include "ui/widgets/UserInputGate.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

UserInputGate::UserInputGate(QWidget* window, std::function<void()> on_close)
    : window_(window), on_close_(std::move(on_close))
{
    QCoreApplication::instance()->installEventFilter(this);
}

UserInputGate::~UserInputGate()
{
    if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeEventFilter(this);
}

bool UserInputGate::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
        return true;
    case QEvent::Close:
        // The pointer turns null once the window is destroyed; closes of other windows go through.
        if (window_ && watched == window_.data()) {
            // Close events start out accepted, so swallowing one without this would still let the
            // window close.
            event->ignore();
            if (!close_requested_) {
                // Set before the callback, so a close arriving while it runs is refused without a
                // second call.
                close_requested_ = true;
                if (on_close_) on_close_();
            }
            return true;
        }
        return false;
    default:
        return false;
    }
}
