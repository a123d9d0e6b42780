/*
 * Small helpers that dialogs call while they are being built, plus one that shows an error box
 * itself. Some shape the layout and wording of message boxes and button rows. The others fill gaps
 * for keyboard and screen reader users by setting accessible names or by connecting signals that
 * send accessibility events. They keep no state between calls; what lasts is stored in the widgets
 * and connections they are given.
 */
#include "ui/widgets/DialogUtils.hpp"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QLineEdit>
#include <QAction>
#include <QSizeGrip>
#include <QSpacerItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QStringList>

namespace DialogUtils {

// Blocks until the box is closed. Plain text makes Qt show any markup in the message literally
// instead of rendering it.
void show_error_dialog(QWidget* parent, const std::string& message)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(QCoreApplication::translate("QObject", "Error"));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(message));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

// Drops one trailing ellipsis, as a single character or as three dots, so "Settings..." becomes
// "Settings". The second trim removes a space that stood before the dots.
QString window_title(const QString& menu_text)
{
    QString title = menu_text.trimmed();
    if (title.endsWith(QChar(0x2026))) {
        title.chop(1);
    } else if (title.endsWith(QLatin1String("..."))) {
        title.chop(3);
    }
    return title.trimmed();
}

// An estimate, since the window system draws the title bar: the title in bold, with the
// application's display name appended where there is one, plus sixteen average characters for what
// else the bar holds.
int title_bar_width(const QWidget& window)
{
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    QString shown = window.windowTitle();
    const QString application = QGuiApplication::applicationDisplayName();
    if (!application.isEmpty()) shown += QStringLiteral(" \u2014 ") + application;
    return metrics.horizontalAdvance(shown) + 16 * metrics.averageCharWidth();
}

void make_room_for_title(QMessageBox& box)
{
    // A message box sizes itself from its texts alone; a spacer across its
    // grid is what it lets widen it.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    const int margins = grid->contentsMargins().left() + grid->contentsMargins().right();
    // The grid adds its margins around the spacer, so they are taken off first. The spacer goes
    // into a new last row across all columns and has no height, so it only affects the width. Call
    // this after the window title is set, because the width is measured here once.
    grid->addItem(new QSpacerItem(title_bar_width(box) - margins, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// Shows up to three messages in the box itself. With five, the text lists three and says that 2
// more were not restored, and the details hold all five; with three or fewer there are no details.
void set_undo_report(QMessageBox& box, const QString& summary, const QStringList& messages)
{
    constexpr qsizetype kShownMessages = 3;
    QString text = summary;
    const QStringList shown = messages.mid(0, kShownMessages);
    if (!shown.isEmpty()) text += QLatin1Char('\n') + shown.join(QLatin1Char('\n'));
    if (messages.size() > kShownMessages) {
        text += QLatin1Char('\n') + QCoreApplication::translate("MainApp", "%1 more not restored: see the details.")
                                        .arg(messages.size() - kShownMessages);
        box.setDetailedText(messages.join(QLatin1Char('\n')));
    }
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    make_room_for_title(box);
}

// The stretches at both ends centre the row. The returned buttons follow the order of labels,
// belong to parent and are not connected to anything yet, so the caller has to connect them and
// the close box.
ActionRow add_action_row(QBoxLayout& layout, QWidget& parent, const QStringList& labels)
{
    ActionRow row;
    auto* line = new QHBoxLayout();
    line->addStretch(1);
    for (const QString& label : labels) {
        auto* button = new QPushButton(label, &parent);
        // Inside a dialog a push button is auto-default unless told otherwise, and Enter could
        // then trigger an action nobody chose.
        button->setAutoDefault(false);
        line->addWidget(button);
        row.actions.push_back(button);
    }
    row.close_box = new QDialogButtonBox(QDialogButtonBox::Close, &parent);
    line->addWidget(row.close_box);
    line->addStretch(1);
    layout.addLayout(line);
    return row;
}

// Tab then moves on to the next widget instead of stepping from cell to cell; the arrow keys still
// move within the view.
void leave_on_tab(QAbstractItemView* view)
{
    if (view != nullptr) view->setTabKeyNavigation(false);
}

// Has to be called after the model is set, since it connects to the model of that moment. The
// connection ends with the view or the model, whichever goes first.
void announce_tick_changes(QTableView* view)
{
    if (view == nullptr || view->model() == nullptr) return;
    QAbstractItemModel* model = view->model();
    QObject::connect(model, &QAbstractItemModel::dataChanged, view,
                     [view, model](const QModelIndex& top_left, const QModelIndex& bottom_right,
                                   const QList<int>& roles) {
                         // Skips changes below the top level, changes from a model the view no
                         // longer shows and changes made while the user is elsewhere.
                         if (top_left.parent().isValid() || view->model() != model || !view->hasFocus()) return;
                         // An empty role list means that anything may have changed, so it has to
                         // pass as a possible tick.
                         if (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole)) return;
                         // Only the cell the user is on: a screen reader speaks
                         // the changes of the focused cell, and a table that
                         // fills or ticks every row would flood it.
                         const QModelIndex current = view->currentIndex();
                         if (!current.isValid() || current.row() < top_left.row() || current.row() > bottom_right.row()
                             || current.column() < top_left.column() || current.column() > bottom_right.column()
                             || !(model->flags(current) & Qt::ItemIsUserCheckable)) {
                             return;
                         }
                         // A table's accessible children are its cells after a
                         // row of column headers, each row led by its row header.
                         QAccessible::State changed;
                         // Marks which state changed, not its new value, so ticking and unticking
                         // send the same event.
                         changed.checked = true;
                         // Named by the view and the cell's place: the cell's
                         // interface is made only when a screen reader listens.
                         QAccessibleStateChangeEvent event(view, changed);
                         // With 4 columns each row takes 5 places, so the cell in row 2, column 1
                         // (both from 0) is child 3 * 5 + 1 + 1 = 17.
                         event.setChild((current.row() + 1) * (model->columnCount() + 1) + current.column() + 1);
                         QAccessible::updateAccessibility(&event);
                     });
}

void announce_tab_changes(QTabWidget* tabs)
{
    if (tabs == nullptr) return;
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [tabs] {
        QAccessibleEvent event(tabs->tabBar(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    });
}

// Names the pages that exist now from their present texts; call it again after adding a page or
// changing a tab's text.
void name_tab_pages(QTabWidget* tabs)
{
    if (tabs == nullptr) return;
    for (int i = 0; i < tabs->count(); ++i) {
        QWidget* page = tabs->widget(i);
        if (page == nullptr) continue;
        // The tab's text as it reads: a single "&" marker dropped, "&&" kept as "&".
        const QString text = tabs->tabText(i);
        QString name;
        for (qsizetype at = 0; at < text.size(); ++at) {
            // Steps over the marker and takes the next character as it is: "&Files && Folders"
            // becomes "Files & Folders". An "&" at the very end has nothing to mark and is kept.
            if (text[at] == u'&' && at + 1 < text.size()) ++at;
            name += text[at];
        }
        page->setAccessibleName(name);
    }
}

void enable_named_clear_button(QLineEdit* edit)
{
    if (edit == nullptr) return;
    edit->setClearButtonEnabled(true);
    // Qt creates this action when the clear button is enabled, so the search has to come after
    // that. It goes by Qt's internal object name; if nothing is found, the button still works but
    // gets no name here.
    if (auto* clear = edit->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction"))) {
        const QString name = QCoreApplication::translate("CacheMaintenanceDialog", "Clear");
        clear->setText(name);
        clear->setToolTip(name);
    }
}

void name_size_grips(QWidget* window)
{
    if (window == nullptr) return;
    const QString name = QCoreApplication::translate("DialogUtils", "Resize the window");
    for (QSizeGrip* grip : window->findChildren<QSizeGrip*>()) {
        // The search also reaches grips in dialogs that are children of this window; those resize
        // another window and are left alone.
        if (grip->window() == window) grip->setAccessibleName(name);
    }
}

} // namespace DialogUtils
