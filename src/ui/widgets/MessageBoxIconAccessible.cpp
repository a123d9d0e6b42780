/*
 * Qt asks the installed factory for an accessible interface as it needs one; the factory answers
 * for the icon label of a message box and leaves other objects to Qt. The object it returns works
 * out the name at each query from the icon the box has at that moment.
 */
#include "ui/widgets/MessageBoxIconAccessible.hpp"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

namespace {

// The label Qt's message box shows its icon in.
constexpr auto kIconLabel = "qt_msgboxex_icon_label";

QAccessibleInterface* icon_factory(const QString& class_name, QObject* object)
{
    // The class name is compared first, which is what lets the cast below treat the object as a
    // QLabel. The parent check keeps out a label of the same name outside a message box.
    if (class_name != QLatin1String("QLabel") || object == nullptr || object->objectName() != QLatin1String(kIconLabel)
        || qobject_cast<QMessageBox*>(object->parent()) == nullptr) {
        return nullptr;
    }
    return new MessageBoxIconAccessible(static_cast<QLabel*>(object));
}

QString tr_icon(const char* text) { return QCoreApplication::translate("MessageBoxIconAccessible", text); }

} // namespace

MessageBoxIconAccessible::MessageBoxIconAccessible(QLabel* icon) : QAccessibleWidget(icon, QAccessible::Graphic) {}

void MessageBoxIconAccessible::install() { QAccessible::installFactory(&icon_factory); }

QString MessageBoxIconAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
    const QString given = QAccessibleWidget::text(kind);
    // A name already given to the label wins over the kind of message.
    if (!given.isEmpty()) return given;
    const auto* box = qobject_cast<const QMessageBox*>(widget()->parent());
    switch (box != nullptr ? box->icon() : QMessageBox::NoIcon) {
    case QMessageBox::Information: return tr_icon(QT_TRANSLATE_NOOP("MessageBoxIconAccessible", "Information"));
    case QMessageBox::Warning: return tr_icon(QT_TRANSLATE_NOOP("MessageBoxIconAccessible", "Warning"));
    case QMessageBox::Critical: return tr_icon(QT_TRANSLATE_NOOP("MessageBoxIconAccessible", "Error"));
    case QMessageBox::Question: return tr_icon(QT_TRANSLATE_NOOP("MessageBoxIconAccessible", "Question"));
    // A box with no standard icon, or a label no longer directly in a box, keeps the empty name.
    default: return given;
    }
}
