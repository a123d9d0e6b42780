/*
 * Turns the LanguageChange events of one widget into calls of a stored function.
 */
#include "ui/widgets/LanguageChangeWatcher.hpp"

#include <QEvent>
#include <QWidget>

LanguageChangeWatcher::LanguageChangeWatcher(QWidget* watched, std::function<void()> on_change)
    : QObject(watched), on_change_(std::move(on_change))
{
    if (watched != nullptr) watched->installEventFilter(this);
}

LanguageChangeWatcher::~LanguageChangeWatcher() = default;

bool LanguageChangeWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs before the widget handles the event itself, and the event is then passed on.
    if (watched == parent() && event->type() == QEvent::LanguageChange && on_change_) on_change_();
    return QObject::eventFilter(watched, event);
}
