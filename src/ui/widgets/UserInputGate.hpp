#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// While it lives, keeps the user's input (clicks, keys, the wheel,
// shortcuts, context menus) away from every widget of the application, so
// that a wait which keeps serving events (painting, timers) cannot be
// entered a second time or left behind by another action. A close request of
// the given window is refused and reported through on_close instead: the
// waiting code ends its wait and closes the window itself.
class UserInputGate : public QObject {
public:
    UserInputGate(QWidget* window, std::function<void()> on_close);
    ~UserInputGate() override;
    UserInputGate(const UserInputGate&) = delete;
    UserInputGate& operator=(const UserInputGate&) = delete;

    bool close_requested() const { return close_requested_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    std::function<void()> on_close_;
    bool close_requested_ = false;
};
