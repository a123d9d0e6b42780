/*
 * Gives marked labels an alert role through an accessibility factory that recognises them by a
 * dynamic property. Install the factory and mark a label before its interface is first asked for;
 * say then changes and announces the text.
 */
#include "ui/widgets/AlertLabelAccessible.hpp"

#include <QLabel>
#include <QString>
#include <QVariant>

namespace {

constexpr auto kAlertProperty = "tsryAlertLabel";

QAccessibleInterface* alert_factory(const QString& class_name, QObject* object)
{
    if (class_name != QLatin1String("QLabel") || object == nullptr || !object->property(kAlertProperty).toBool()) {
        // Null leaves the object to Qt's other factories.
        return nullptr;
    }
    return new AlertLabelAccessible(static_cast<QLabel*>(object));
}

} // namespace

AlertLabelAccessible::AlertLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::AlertMessage) {}

void AlertLabelAccessible::install() { QAccessible::installFactory(&alert_factory); }

void AlertLabelAccessible::mark(QLabel* label)
{
    if (label == nullptr) return;
    // The interface is made on first use: marked before anyone asks.
    label->setProperty(kAlertProperty, true);
}

void AlertLabelAccessible::say(QLabel* label, const QString& text)
{
    if (label == nullptr) return;
    // Showing a visible label does nothing, so it is hidden first, and gets its text before it
    // reappears.
    label->hide();
    label->setText(text);
    label->setAccessibleName(text);
    if (!text.isEmpty()) label->show();
}

QString AlertLabelAccessible::text(QAccessible::Text kind) const
{
    const QString given = QAccessibleWidget::text(kind);
    // Only an empty name falls back to the label's text.
    if (kind != QAccessible::Name || !given.isEmpty()) return given;
    const auto* label = static_cast<const QLabel*>(widget());
    return label->text();
}
