#include "WindowChecks.hpp"

#include "ui/widgets/MenuMnemonicController.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QFrame>
#include <QProgressBar>
#include <QStackedWidget>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <map>

namespace tessary::test {

namespace {

QString describe(const QWidget& widget)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName());
}

QString accessible_text(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(kind).trimmed() : QString();
}

bool shown_in(const QWidget& widget, const QWidget& window)
{
    return widget.window() == &window && widget.isVisible();
}

// A table's header is announced as part of its table.
bool is_view(const QWidget* widget)
{
    if (qobject_cast<const QHeaderView*>(widget) != nullptr) return false;
    return qobject_cast<const QAbstractItemView*>(widget) != nullptr ||
           qobject_cast<const QTextEdit*>(widget) != nullptr || qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

bool is_picture(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label != nullptr && label->text().isEmpty() && !label->pixmap().isNull();
}

// Reached with Tab: shown, enabled, taking focus by Tab and not handing it
// on. A combo box's own line edit and a spin box's are announced through
// their box; a tab bar's tabs carry their titles; scroll bars take no focus.
bool reached_by_tab(QWidget* widget)
{
    if (!widget->isEnabled() || widget->focusProxy() != nullptr) return false;
    if ((widget->focusPolicy() & Qt::TabFocus) == 0) return false;
    if (qobject_cast<QTabBar*>(widget) != nullptr || qobject_cast<QScrollBar*>(widget) != nullptr) return false;
    if (qobject_cast<QLineEdit*>(widget) != nullptr && widget->parentWidget() != nullptr &&
        widget->parentWidget()->focusProxy() == widget) {
        return false;
    }
    return true;
}

bool has_invisible_character(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Format; });
}

bool has_mnemonic_marker(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (text[i + 1].isLetterOrNumber()) return true;
    }
    return false;
}

} // namespace

namespace {

QStringList faults_on_screen(QWidget& window)
{
    QStringList faults;
    std::map<QString, QString> first_button_named;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (!shown_in(*widget, window)) continue;
        // A tab pane hands its focus to its tab bar, yet a screen reader
        // meets it as a focusable pane of its own.
        const bool pane = qobject_cast<QTabWidget*>(widget) != nullptr;
        // Read in the tree though Tab passes them: a progress bar, the page
        // a tab shows, a frame grouping a section, a field's own button, the
        // grip that resizes the window.
        const bool tab_page = widget->parentWidget() != nullptr &&
                              qobject_cast<QTabWidget*>(widget->parentWidget()->parentWidget()) != nullptr &&
                              qobject_cast<QStackedWidget*>(widget->parentWidget()) != nullptr;
        const auto* frame = qobject_cast<const QFrame*>(widget);
        const bool section = frame != nullptr && frame->metaObject() == &QFrame::staticMetaObject &&
                             frame->frameShape() == QFrame::StyledPanel;
        const bool field_button = qobject_cast<QToolButton*>(widget) != nullptr &&
                                  qobject_cast<QLineEdit*>(widget->parentWidget()) != nullptr;
        const bool read_anyway = qobject_cast<QProgressBar*>(widget) != nullptr || tab_page || section ||
                                 field_button || qobject_cast<QSizeGrip*>(widget) != nullptr;
        const bool reached =
            reached_by_tab(widget) || is_view(widget) || is_picture(widget) || pane || read_anyway;
        if (!reached) continue;
        const QString name = accessible_text(widget, QAccessible::Name);
        if (name.isEmpty()) {
            faults << describe(*widget) + QStringLiteral(" has no name");
            continue;
        }
        // A label that is one link is read as a link, with the action that opens it.
        if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && label->openExternalLinks() &&
                                                        label->text().count(QStringLiteral("<a ")) == 1) {
            QAccessibleInterface* link = QAccessible::queryAccessibleInterface(label);
            if (link == nullptr || link->role() != QAccessible::Link || link->actionInterface() == nullptr ||
                link->actionInterface()->actionNames().isEmpty()) {
                faults << describe(*widget) + QStringLiteral(" \"%1\" is a link read as something else").arg(name);
            }
        }
        if (has_invisible_character(name)) faults << describe(*widget) + QStringLiteral(" is named with an invisible character");
        if (has_mnemonic_marker(name)) faults << describe(*widget) + QStringLiteral(" \"%1\" keeps its mnemonic marker").arg(name);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (!combo->currentText().isEmpty() && name == combo->currentText().trimmed()) {
                faults << describe(*widget) + QStringLiteral(" is named by its current item \"%1\"").arg(name);
            }
        }
        if (qobject_cast<QAbstractButton*>(widget) != nullptr && widget->isEnabled()) {
            const auto [first, inserted] = first_button_named.emplace(name, describe(*widget));
            if (!inserted) {
                faults << QStringLiteral("%1 and %2 are both named \"%3\"").arg(first->second, describe(*widget), name);
            }
        }
    }
    return faults;
}

// What a check finds on the window as it is shown, then on the pages behind
// its tabs: they are met as soon as the user picks their tab.
QStringList on_every_tab(QWidget& window, QStringList (*check)(QWidget&))
{
    QStringList faults = check(window);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (!shown_in(*tabs, window)) continue;
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown || !tabs->isTabEnabled(i)) continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            for (const QString& fault : check(window)) {
                if (!faults.contains(fault)) faults << fault;
            }
        }
        tabs->setCurrentIndex(shown);
    }
    return faults;
}

} // namespace

namespace {

// The letters a text marks with "&" ("&&" is a plain ampersand).
QList<QChar> marked_letters(const QString& text)
{
    QList<QChar> letters;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        letters << text[i + 1].toLower();
    }
    return letters;
}

// The form layout a label sits in as the label of a row, if any.
bool labels_a_form_row(const QLabel& label)
{
    const QWidget* parent = label.parentWidget();
    if (parent == nullptr) return false;
    for (const QFormLayout* form : parent->findChildren<QFormLayout*>()) {
        int row = -1;
        QFormLayout::ItemRole role{};
        form->getWidgetPosition(const_cast<QLabel*>(&label), &row, &role);
        if (row < 0 || role != QFormLayout::LabelRole) continue;
        QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
        return field != nullptr && (field->widget() != nullptr || field->layout() != nullptr);
    }
    return false;
}

QStringList mnemonic_faults_on_screen(QWidget& window)
{
    QStringList faults;
    std::map<QChar, QString> first_with;
    const auto check = [&](const QWidget& widget, const QString& text) {
        const QList<QChar> letters = marked_letters(text);
        if (letters.size() != 1) {
            faults << describe(widget) + QStringLiteral(" \"%1\" has %2 mnemonics").arg(text).arg(letters.size());
            return;
        }
        const auto [first, inserted] = first_with.emplace(letters.front(), describe(widget) + QStringLiteral(" \"%1\"").arg(text));
        if (!inserted) {
            faults << QStringLiteral("%1 and %2 \"%3\" share Alt+%4")
                          .arg(first->second, describe(widget), text, QString(letters.front()));
        }
    };
    // The menu bar's titles take their letters first: a control of the
    // window with one of them would make Alt+letter ambiguous.
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (QAction* action : bar->actions()) {
            // Their markers show only while Alt is held; the full titles
            // are kept with their menus.
            const QString title =
                action->menu() != nullptr ? MenuMnemonicController::mnemonic_title(action->menu()) : action->text();
            const QList<QChar> letters = marked_letters(title);
            if (action->isVisible() && letters.size() == 1) {
                first_with.emplace(letters.front(), QStringLiteral("the menu \"%1\"").arg(action->text()));
            }
        }
    }
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!shown_in(*widget, window)) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->text().isEmpty() || qobject_cast<QToolButton*>(button) != nullptr) continue;
            if (qobject_cast<QDialogButtonBox*>(button->parentWidget()) != nullptr &&
                static_cast<QDialogButtonBox*>(button->parentWidget())->standardButton(button) != QDialogButtonBox::NoButton) {
                continue;
            }
            check(*button, button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (group->isCheckable() && !group->title().isEmpty()) check(*group, group->title());
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            const QString text = label->text().trimmed();
            const bool field_label = label->buddy() != nullptr || labels_a_form_row(*label) ||
                                     (text.endsWith(QLatin1Char(':')) && label->textFormat() != Qt::RichText && !label->wordWrap());
            if (!field_label || text.isEmpty()) continue;
            if (label->buddy() == nullptr) {
                faults << describe(*label) + QStringLiteral(" \"%1\" labels a field but has no buddy").arg(text);
                continue;
            }
            check(*label, text);
        }
    }
    return faults;
}

} // namespace

QStringList mnemonic_faults(QWidget& window) { return on_every_tab(window, mnemonic_faults_on_screen); }

QStringList accessibility_faults(QWidget& window) { return on_every_tab(window, faults_on_screen); }

QStringList views_trapping_tab(QWidget& window)
{
    QStringList trapping;
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        if (!shown_in(*view, window) || !view->isEnabled() || (view->focusPolicy() & Qt::TabFocus) == 0) continue;
        // A combo box's pop-up list is its own window and never in the chain.
        const bool has_rows = view->model() != nullptr && view->model()->rowCount(view->rootIndex()) > 0;
        if (!has_rows) {
            // Nothing to move between yet; the view traps Tab once it fills.
            if (view->tabKeyNavigation()) trapping << describe(*view) + QStringLiteral(" (empty)");
            continue;
        }
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            view->setFocus(Qt::TabFocusReason);
            if (QApplication::focusWidget() != view) continue;
            if (!view->currentIndex().isValid()) view->setCurrentIndex(view->model()->index(0, 0, view->rootIndex()));
            QTest::keyClick(view, key);
            if (QApplication::focusWidget() == view) {
                trapping << describe(*view) + (key == Qt::Key_Tab ? QStringLiteral(" keeps Tab") : QStringLiteral(" keeps Shift+Tab"));
            }
        }
    }
    return trapping;
}

namespace {

QStringList controls_trapping_tab_on_screen(QWidget& window)
{
    constexpr int kTabStopsInOneControl = 20;
    QStringList trapping;
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!shown_in(*control, window) || !reached_by_tab(control)) continue;
        // Views are looked at by views_trapping_tab, rows and all.
        if (qobject_cast<QAbstractItemView*>(control) != nullptr) continue;
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            control->setFocus(Qt::TabFocusReason);
            if (QApplication::focusWidget() != control) continue;
            // A label's links are Tab stops of their own, inside the label.
            for (int press = 0; press < kTabStopsInOneControl && QApplication::focusWidget() == control; ++press) {
                QTest::keyClick(control, key);
            }
            QWidget* now = QApplication::focusWidget();
            const QString which = key == Qt::Key_Tab ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab");
            if (now == control) {
                trapping << describe(*control) + QStringLiteral(" keeps ") + which;
            } else if (now != nullptr && !now->isVisible()) {
                trapping << describe(*control) + QStringLiteral(": ") + which + QStringLiteral(" goes to hidden ") +
                                describe(*now);
            }
        }
    }
    return trapping;
}

} // namespace

QStringList controls_trapping_tab(QWidget& window) { return on_every_tab(window, controls_trapping_tab_on_screen); }

QStringList buttons_cut_off(QWidget& window)
{
    QStringList cut;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!shown_in(*button, window)) continue;
        QRect shown(button->mapTo(&window, QPoint(0, 0)), button->size());
        bool scrolled = false;
        for (QWidget* parent = button->parentWidget(); parent != nullptr && parent != &window;
             parent = parent->parentWidget()) {
            if (qobject_cast<QAbstractScrollArea*>(parent) != nullptr) {
                scrolled = true;
                break;
            }
            shown &= QRect(parent->mapTo(&window, QPoint(0, 0)), parent->size());
        }
        if (scrolled) continue;
        shown &= window.rect();
        if (shown.size() != button->size()) {
            cut << QStringLiteral("%1 \"%2\": %3x%4 of %5x%6 shown")
                       .arg(describe(*button), button->text())
                       .arg(shown.width())
                       .arg(shown.height())
                       .arg(button->width())
                       .arg(button->height());
        }
    }
    return cut;
}

namespace {

QString describe_width(const QWidget& widget, const QString& text, int width, int needed)
{
    return QStringLiteral("%1 %2 \"%3\": %4 wide, needs %5")
        .arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName(), text)
        .arg(width)
        .arg(needed);
}

// QTabBar keeps the width a tab needs to itself (a protected member); its
// address taken through a subclass is an ordinary QTabBar member pointer.
struct TabSizeHint : QTabBar {
    static constexpr QSize (QTabBar::*hint)(int) const = &TabSizeHint::tabSizeHint;
};

// The width a combo box needs to show its longest item whole, as the style
// frames it.
int combo_width_needed(const QComboBox& combo)
{
    const QFontMetrics metrics = combo.fontMetrics();
    int text = 0;
    for (int i = 0; i < combo.count(); ++i) {
        // The ink of the text, as the combo box measures its items itself.
        int width = metrics.boundingRect(combo.itemText(i)).width();
        if (!combo.itemIcon(i).isNull()) width += combo.iconSize().width() + 4;
        text = std::max(text, width);
    }
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    return combo.style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text, metrics.height()), &combo).width();
}

} // namespace

QStringList clipped_controls(QWidget& window)
{
    QStringList clipped;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!shown_in(*widget, window)) continue;
        if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < bar->count(); ++i) {
                const int needed = (bar->*TabSizeHint::hint)(i).width();
                if (bar->isTabVisible(i) && bar->tabRect(i).width() < needed) {
                    clipped << describe_width(*bar, bar->tabText(i), bar->tabRect(i).width(), needed);
                }
            }
            continue;
        }
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            auto* tool = qobject_cast<QToolButton*>(widget);
            if (button->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)) continue;
            text = button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->wordWrap() || label->text().isEmpty()) continue;
            // A label made to shrink (an elided path) says so by its policy.
            if (label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) continue;
            text = label->text();
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // An editable box holds what the user typed; the others offer
            // the window's own items, which must show whole.
            if (combo->isEditable()) continue;
            const int needed = combo_width_needed(*combo);
            if (combo->width() < needed) {
                for (int i = 0; i < combo->count(); ++i) {
                    if (combo->fontMetrics().boundingRect(combo->itemText(i)).width() >
                        combo->fontMetrics().boundingRect(text).width()) {
                        text = combo->itemText(i);
                    }
                }
                clipped << describe_width(*combo, text, combo->width(), needed);
            }
            continue;
        } else {
            continue;
        }
        const int needed = widget->minimumSizeHint().width();
        if (widget->width() < needed) clipped << describe_width(*widget, text, widget->width(), needed);
    }
    return clipped;
}

} // namespace tessary::test
