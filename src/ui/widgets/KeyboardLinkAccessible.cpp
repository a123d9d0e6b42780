/*
 * Gives marked labels a link interface for assistive technology. The address travels as a dynamic
 * property on the label: mark() writes it, the factory uses its presence to pick the labels, and
 * doAction() reads it again when the link is pressed.
 */
#include "ui/widgets/KeyboardLinkAccessible.hpp"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>
#include <QVariant>

namespace {

constexpr auto kUrlProperty = "tsryLinkUrl";

QAccessibleInterface* link_factory(const QString& class_name, QObject* object)
{
    // Returning null passes the object on, so Qt still finds its usual interface for unmarked
    // labels and other classes. The class test also makes the cast below valid.
    if (class_name != QLatin1String("QLabel") || object == nullptr ||
        object->property(kUrlProperty).toString().isEmpty()) {
        return nullptr;
    }
    return new KeyboardLinkAccessible(static_cast<QLabel*>(object));
}

} // namespace

KeyboardLinkAccessible::KeyboardLinkAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

void KeyboardLinkAccessible::install() { QAccessible::installFactory(&link_factory); }

void KeyboardLinkAccessible::mark(QLabel* label, const QString& url)
{
    if (label != nullptr) label->setProperty(kUrlProperty, url);
}

QAccessible::State KeyboardLinkAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    state.focusable = true;
    return state;
}

QStringList KeyboardLinkAccessible::actionNames() const { return {pressAction()}; }

void KeyboardLinkAccessible::doAction(const QString& action)
{
    if (action != pressAction()) return;
    QDesktopServices::openUrl(QUrl(widget()->property(kUrlProperty).toString()));
}
