#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace tessary::test {

// What a screen reader announces for a widget (its accessible name).
inline QString announced_name(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name).trimmed() : QString();
}

// The controls under root that Tab reaches (shown, enabled, taking focus
// by Tab) and that a screen reader would announce without a name.
inline QStringList unnamed_controls(QWidget* root)
{
    QStringList unnamed;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root) || !widget->isEnabled() || widget->focusProxy() != nullptr) continue;
        if ((widget->focusPolicy() & Qt::TabFocus) == 0) continue;
        if (announced_name(widget).isEmpty()) {
            unnamed << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()),
                                                       widget->objectName());
        }
    }
    return unnamed;
}

} // namespace tessary::test
