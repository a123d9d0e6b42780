#pragma once

#include <QAccessibleWidget>

class QLabel;

// What a screen reader learns of a label that is one link (About's "Visit
// the Website"): a link, named by its text, whose action opens it, where
// Qt's own interface reads it as a plain label.
class KeyboardLinkAccessible : public QAccessibleWidget {
public:
    explicit KeyboardLinkAccessible(QLabel* label);

    // Makes every one-link label marked with mark() use this interface;
    // safe to call more than once.
    static void install();
    static void mark(QLabel* label, const QString& url);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
};
