#pragma once

#include <QObject>

class QEvent;

// Tells a screen reader which cell of a table, list or tree the keyboard is
// on when the view takes the focus: on opening, on Tab and when an in-place
// editor closes. Qt announces the view's current item before the view itself
// (its focus reaches the view first, the view's own focus event follows), so
// the last thing a screen reader hears is the bare view and the cell stays
// unsaid. Once the view's focus has been announced, its current item is.
class CurrentItemAnnouncer : public QObject {
public:
    // From now on for the whole application; safe to call more than once.
    static void install();

    bool eventFilter(QObject* watched, QEvent* event) override;
};
