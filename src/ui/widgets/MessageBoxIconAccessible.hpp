#pragma once

#include <QAccessibleWidget>

class QLabel;

// What a screen reader learns of a message box's icon: a picture named by
// the kind of message it marks ("Warning", "Error"), where Qt's own
// interface leaves it without a name.
class MessageBoxIconAccessible : public QAccessibleWidget {
public:
    explicit MessageBoxIconAccessible(QLabel* icon);

    // Makes every message box's icon created from now on use this
    // interface; safe to call more than once.
    static void install();

    QString text(QAccessible::Text kind) const override;
};
