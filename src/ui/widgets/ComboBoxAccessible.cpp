/*
 * Replaces Qt's accessible interface for combo boxes through a factory that install() registers.
 * The name, value, state, child list and read-only text are worked out from the live combo box on
 * every query, so nothing here has to be kept in step with it. Building an interface also puts an
 * event filter on the pop-up list, which copies the box's accessible name to the list whenever the
 * list is shown.
 */
#include "ui/widgets/ComboBoxAccessible.hpp"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace {

// Returning null lets Qt go on looking for another interface. Qt asks again with the name of each
// base class, so a subclass of QComboBox without an interface of its own ends up here too.
QAccessibleInterface* combo_box_factory(const QString& class_name, QObject* object)
{
    if (class_name != QLatin1String("QComboBox") || object == nullptr || !object->isWidgetType()) return nullptr;
    return new ComboBoxAccessible(static_cast<QComboBox*>(object));
}

// Names the pop-up list after its combo box each time it opens: a screen
// reader meets the list on its own when it takes the focus, and Qt leaves it
// unnamed.
class PopupListNamer : public QObject {
public:
    // A child of the combo box, so it lives exactly as long as the box it points to. The object
    // name is the mark by which the ComboBoxAccessible constructor finds it again.
    explicit PopupListNamer(QComboBox* combo) : QObject(combo), combo_(combo) { setObjectName(kName); }

    static constexpr const char* kName = "popupListNamer";

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == combo_->view()) {
            if (QAccessibleInterface* box = QAccessible::queryAccessibleInterface(combo_)) {
                // Asks the interface rather than the widget, so the list also gets a name that
                // comes from a buddy label or, failing that, the current item.
                combo_->view()->setAccessibleName(box->text(QAccessible::Name));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox* combo_;
};

} // namespace

ComboBoxAccessible::ComboBoxAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox)
{
    // A second interface for the same box finds the existing filter and adds none. The search
    // covers direct children only, so a filter of a combo box nested deeper is not mistaken for
    // this one's.
    if (combo->view() != nullptr && combo->findChild<QObject*>(QLatin1String(PopupListNamer::kName), Qt::FindDirectChildrenOnly) == nullptr) {
        combo->view()->installEventFilter(new PopupListNamer(combo));
    }
}

void ComboBoxAccessible::install() { QAccessible::installFactory(&combo_box_factory); }

QComboBox* ComboBoxAccessible::combo() const { return static_cast<QComboBox*>(widget()); }

QString ComboBoxAccessible::value() const
{
    // In an editable box the typed text may match no item, so the line edit is read rather than
    // the current item.
    return combo()->isEditable() && combo()->lineEdit() != nullptr ? combo()->lineEdit()->text() : combo()->currentText();
}

QString ComboBoxAccessible::text(QAccessible::Text kind) const
{
    const QString value = this->value();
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
    // Kept the exact opposite of expanded, so a box never reports both or neither.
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
    // Compares the underlying objects, not the interface pointers; -1 means that it is not a child
    // of this box.
    return child != nullptr && combo()->view() != nullptr && child->object() == combo()->view() ? 0 : -1;
}

QStringList ComboBoxAccessible::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void ComboBoxAccessible::doAction(const QString& action)
{
    if (action == showMenuAction() || action == pressAction()) {
        // Both actions toggle: the same request opens a closed list and closes an open one.
        if (combo()->view() != nullptr && combo()->view()->isVisible()) combo()->hidePopup();
        else combo()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(action);
}

// Offers the text interface only for a box that cannot be edited; the base class answers
// everything else.
void* ComboBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // An editable box has its own line edit, which carries the text.
    if (type == QAccessible::TextInterface && !combo()->isEditable()) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// The two offsets are written even though there is no selection, so the caller never reads unset
// values.
void ComboBoxAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int ComboBoxAccessible::selectionCount() const { return 0; }

void ComboBoxAccessible::addSelection(int, int) {}

void ComboBoxAccessible::removeSelection(int) {}

void ComboBoxAccessible::setSelection(int, int, int) {}

int ComboBoxAccessible::cursorPosition() const { return 0; }

void ComboBoxAccessible::setCursorPosition(int) {}

// Out-of-range offsets are clamped, and a negative end means the end of the text. For "Provider",
// 3 and -1 become 3 and 8 and give "vider"; a start at or past the end gives an empty string.
QString ComboBoxAccessible::text(int startOffset, int endOffset) const
{
    const QString shown = value();
    if (endOffset < 0 || endOffset > shown.size()) endOffset = static_cast<int>(shown.size());
    if (startOffset < 0) startOffset = 0;
    return startOffset < endOffset ? shown.mid(startOffset, endOffset - startOffset) : QString();
}

int ComboBoxAccessible::characterCount() const { return static_cast<int>(value().size()); }

QRect ComboBoxAccessible::characterRect(int) const { return {}; }

// -1 says that no character lies at the point, in line with the empty rectangles from
// characterRect().
int ComboBoxAccessible::offsetAtPoint(const QPoint&) const { return -1; }

void ComboBoxAccessible::scrollToSubstring(int, int) {}

// Reports the whole text as a single run without attributes, whatever offset is asked for.
QString ComboBoxAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
