#include "ui/widgets/ComboBoxAccessible.hpp"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace {

QAccessibleInterface* combo_box_factory(const QString& class_name, QObject* object)
{
    if (class_name != QLatin1String("QComboBox") || object == nullptr || !object->isWidgetType()) return nullptr;
    return new ComboBoxAccessible(static_cast<QComboBox*>(object));
}

} // namespace

ComboBoxAccessible::ComboBoxAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

void ComboBoxAccessible::install() { QAccessible::installFactory(&combo_box_factory); }

QComboBox* ComboBoxAccessible::combo() const { return static_cast<QComboBox*>(widget()); }

QString ComboBoxAccessible::text(QAccessible::Text kind) const
{
    const QString value = combo()->isEditable() && combo()->lineEdit() != nullptr ? combo()->lineEdit()->text()
                                                                                   : combo()->currentText();
    switch (kind) {
    case QAccessible::Name: {
        // The given name, else the buddy label's text; only a combo box
        // nobody named is announced by its current item.
        const QString name = QAccessibleWidget::text(QAccessible::Name);
        return name.isEmpty() ? value : name;
    }
    case QAccessible::Value: return value;
    default: return QAccessibleWidget::text(kind);
    }
}

QAccessible::State ComboBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = combo()->view() != nullptr && combo()->view()->isVisible();
    state.collapsed = !state.expanded;
    state.editable = combo()->isEditable();
    state.readOnly = !combo()->isEditable();
    return state;
}

int ComboBoxAccessible::childCount() const { return combo()->view() != nullptr ? 1 : 0; }

QAccessibleInterface* ComboBoxAccessible::child(int index) const
{
    if (index != 0 || combo()->view() == nullptr) return nullptr;
    return QAccessible::queryAccessibleInterface(combo()->view());
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child != nullptr && combo()->view() != nullptr && child->object() == combo()->view() ? 0 : -1;
}

QStringList ComboBoxAccessible::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void ComboBoxAccessible::doAction(const QString& action)
{
    if (action == showMenuAction() || action == pressAction()) {
        if (combo()->view() != nullptr && combo()->view()->isVisible()) combo()->hidePopup();
        else combo()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(action);
}
