#pragma once

#include <QObject>

class QEvent;

// Keeps the keyboard with the window the window manager made active. When a
// popup closes together with its window (a file dialog accepted from its
// completion list, with a screen reader replaying the keys late), the
// activation of the window below can arrive while Qt still counts the popup
// as open; Qt drops it, and the window is left without an active window or a
// focused control: Tab does nothing and only Escape reaches it. Once no popup
// is open, the window that has the system's focus is made the active one
// again, which gives the focus back to its control.
class ActiveWindowKeeper : public QObject {
public:
    // From now on for the whole application; safe to call more than once.
    static void install();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check_later();
    static void restore();
};
