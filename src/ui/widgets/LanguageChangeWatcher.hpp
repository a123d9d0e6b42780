#pragma once

#include <QObject>

#include <functional>

class QEvent;
class QWidget;

// Runs a callback whenever the watched widget is told that the interface
// language changed, for windows built by a function rather than a class of
// their own. It lives as the widget's child, so it goes with the widget.
class LanguageChangeWatcher : public QObject {
public:
    LanguageChangeWatcher(QWidget* watched, std::function<void()> on_change);
    ~LanguageChangeWatcher() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> on_change_;
};
