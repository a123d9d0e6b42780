/*
 * Lists the texts a window shows, each with a path that tells where it was found. The walk starts
 * at the given window and goes down through its visible child widgets, adding a step to the path
 * at each level. What is read depends on the kind of widget, while menus and item views are read
 * through their actions and models. All texts end up in one vector, a parent's before those of its
 * children.
 */
#include "ShownTexts.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace tessary::test {

namespace {

// A view's rows beyond these add data, not texts of their own.
constexpr int kViewRows = 40;

// An escaped "&&" is parked as a control character while the single marks go, then restored as one
// "&": "Save && &Quit" becomes "Save & Quit".
QString without_mnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Names one step of a path: the class with the object name, or with a number when there is none.
// The number counts the earlier unnamed siblings of exactly the same class, so the third unnamed
// QLabel is "QLabel[2]". Adding such a sibling in front shifts the numbers after it; a widget
// without a parent gets 0.
QString step_name(const QWidget& widget)
{
    const QString type = QString::fromLatin1(widget.metaObject()->className());
    if (!widget.objectName().isEmpty()) return type + QLatin1Char('#') + widget.objectName();
    int index = 0;
    if (const QWidget* parent = widget.parentWidget()) {
        for (const QObject* sibling : parent->children()) {
            if (sibling == &widget) break;
            if (sibling->metaObject() == widget.metaObject() && sibling->objectName().isEmpty()) ++index;
        }
    }
    return type + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

// Walks the widgets and appends to a vector it does not own, which must outlive it.
class Collector {
public:
    explicit Collector(std::vector<ShownText>& out) : out_(out) {}

    void add(const QString& where, const QString& text)
    {
        // Blank texts are dropped here, so callers pass on whatever they read without checking it.
        const QString trimmed = text.trimmed();
        if (!trimmed.isEmpty()) out_.push_back({where, trimmed});
    }

    void lines(const QString& where, const QString& text)
    {
        const QStringList parts = text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < parts.size(); ++i) {
            add(where + QStringLiteral(" line ") + QString::number(i), parts[i]);
        }
    }

    void menu(const QString& where, const QMenu& menu)
    {
        for (const QAction* action : menu.actions()) {
            // Hidden entries are left out together with their submenus.
            if (action->isSeparator() || !action->isVisible()) continue;
            const QString text = without_mnemonic(action->text());
            const QString path = where + QLatin1Char('/') + text;
            add(where + QStringLiteral(" entry"), text);
            // Qt makes up a tooltip from the action's text when none is set, so one that only
            // repeats the text is not listed.
            if (!action->toolTip().isEmpty() && action->toolTip() != text && action->toolTip() != action->text()) {
                add(path + QStringLiteral(" tooltip"), action->toolTip());
            }
            // The parameter hides the method of the same name, hence this->. A submenu is read
            // without being opened, under the path of its entry.
            if (const QMenu* sub = action->menu()) this->menu(path, *sub);
        }
    }

    void view(const QString& where, const QAbstractItemView& view)
    {
        const QAbstractItemModel* model = view.model();
        if (model == nullptr) return;
        for (int column = 0; column < model->columnCount(); ++column) {
            add(where + QStringLiteral(" header ") + QString::number(column),
                model->headerData(column, Qt::Horizontal).toString());
        }
        // With 100 rows, rows 0 to 39 are read. Only top-level rows count, as the indexes below
        // are made without a parent.
        const int rows = std::min(model->rowCount(), kViewRows);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                const QString cell = where + QStringLiteral(" cell %1,%2").arg(row).arg(column);
                add(cell, index.data(Qt::DisplayRole).toString());
                add(cell + QStringLiteral(" tooltip"), index.data(Qt::ToolTipRole).toString());
            }
        }
    }

    void widget(const QString& parent_path, QWidget& widget)
    {
        // A widget counts as invisible while one of its ancestors is hidden, so this skips whole
        // branches such as the pages behind the current tab. The window has to be shown first, or
        // the list stays empty.
        if (!widget.isVisible()) return;
        const QString where = parent_path + QLatin1Char('/') + step_name(widget);
        if (widget.isWindow()) add(where + QStringLiteral(" title"), widget.windowTitle());
        if (!widget.toolTip().isEmpty()) add(where + QStringLiteral(" tooltip"), widget.toolTip());
        if (auto* label = qobject_cast<QLabel*>(&widget)) {
            // AutoText is settled by the test Qt offers for it, so markup is taken out only of
            // labels that are drawn as rich text.
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            lines(where, rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                              : without_mnemonic(label->text()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
            add(where + QStringLiteral(" text"), without_mnemonic(button->text()));
        } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
            add(where + QStringLiteral(" title"), without_mnemonic(group->title()));
        } else if (auto* tabs = qobject_cast<QTabBar*>(&widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(where + QStringLiteral(" tab ") + QString::number(i), without_mnemonic(tabs->tabText(i)));
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
            // All items are listed, though only the current one shows while the list is closed.
            for (int i = 0; i < combo->count(); ++i) {
                add(where + QStringLiteral(" item ") + QString::number(i), combo->itemText(i));
            }
            if (auto* edit = combo->lineEdit()) add(where + QStringLiteral(" placeholder"), edit->placeholderText());
        } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
            // What was typed is the user's own, so only the placeholder is read.
            add(where + QStringLiteral(" placeholder"), edit->placeholderText());
        } else if (auto* text = qobject_cast<QTextEdit*>(&widget)) {
            if (text->isReadOnly()) lines(where, text->toPlainText()); // else the user's own text
            add(where + QStringLiteral(" placeholder"), text->placeholderText());
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&widget)) {
            if (plain->isReadOnly()) lines(where, plain->toPlainText());
            add(where + QStringLiteral(" placeholder"), plain->placeholderText());
        } else if (auto* bar = qobject_cast<QStatusBar*>(&widget)) {
            add(where + QStringLiteral(" message"), bar->currentMessage());
        } else if (auto* menus = qobject_cast<QMenuBar*>(&widget)) {
            for (const QAction* action : menus->actions()) {
                if (!action->isVisible()) continue;
                const QString title = without_mnemonic(action->text());
                add(where + QStringLiteral(" title"), title);
                // Menus are windows of their own, which the walk over the children below skips, so
                // they are reached through the bar's actions.
                if (const QMenu* sub = action->menu()) menu(where + QLatin1Char('/') + title, *sub);
            }
        }
        // A header is a view of its table's model: its texts are the table's.
        if (auto* view = qobject_cast<QAbstractItemView*>(&widget); view && !qobject_cast<QHeaderView*>(view)) {
            // Stands outside the chain above because views are read by their model, whatever their
            // widget class.
            this->view(where, *view);
        }
        for (QObject* child : widget.children()) {
            // Children that are windows, such as dialogs and popups, are not part of this window's
            // content; a dialog needs its own call to shown_texts.
            if (auto* child_widget = qobject_cast<QWidget*>(child); child_widget && !child_widget->isWindow()) {
                this->widget(where, *child_widget);
            }
        }
    }

private:
    std::vector<ShownText>& out_;
};

} // namespace

// Takes a snapshot: the texts are copied, so later changes to the window do not alter the result.
// The root path is empty, so each path starts with "/" and the window's own step.
std::vector<ShownText> shown_texts(QWidget& window)
{
    std::vector<ShownText> texts;
    Collector(texts).widget(QString(), window);
    return texts;
}

} // namespace tessary::test
