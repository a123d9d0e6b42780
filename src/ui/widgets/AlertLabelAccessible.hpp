#pragma once

#include <QAccessibleWidget>

class QLabel;
class QString;

// A line that tells what just happened (an analysis cancelled, a check that
// found nothing to run) where no control takes the focus for it: a screen
// reader learns of it as an alert, once each time it is said, however long
// it stays on screen.
class AlertLabelAccessible : public QAccessibleWidget {
public:
    explicit AlertLabelAccessible(QLabel* label);

    // Makes every label marked with mark() use this interface; safe to call
    // more than once.
    static void install();
    static void mark(QLabel* label);
    // Shows the text in the label and announces it: the label is shown
    // afresh, which is what reaches the screen reader. An empty text hides it.
    static void say(QLabel* label, const QString& text);

    QString text(QAccessible::Text kind) const override;
};
