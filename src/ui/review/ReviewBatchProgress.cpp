#include "ui/review/ReviewBatchProgress.hpp"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// How long the batch runs before it shows its count, and the longest run
// of rows between two breaks.
constexpr qint64 kShowAfterMs = 300;
constexpr qint64 kBreakEveryMs = 15;

bool is_user_input(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

ReviewBatchProgress::ReviewBatchProgress(QWidget* window, QLabel* label, QProgressBar* bar, Kind kind, int total)
    : ReviewBatchProgress(window, label, bar, kind, total, kind != Kind::Loading)
{
}

ReviewBatchProgress::ReviewBatchProgress(QWidget* window, QLabel* label, QProgressBar* bar, Kind kind, int total,
                                         bool moves_files)
    : window_(window), label_(label), bar_(bar), kind_(kind), total_(total), activity_(moves_files)
{
    started_.start();
    since_break_.start();
    for (QWidget* widget = window_; widget != nullptr; widget = widget->parentWidget()) {
        widget = widget->window();
        batch_windows_.emplace_back(widget);
    }
    if (window_ != nullptr) {
        focus_ = window_->focusWidget();
        disable_around(window_);
    }
    QCoreApplication::instance()->installEventFilter(this);
    window_system_closes_ =
        std::make_unique<WindowSystemCloseFilter>([this](WId window) { return note_window_system_close(window); });
}

void ReviewBatchProgress::disable_around(QWidget* parent)
{
    // Disabling the control that has the focus (or a panel around it) the
    // usual way hands the focus to the next control, which is disabled in
    // turn: the focus would hop through the window within milliseconds, and
    // a screen reader would read every hop. The control with the focus and
    // the panels that hold it are disabled without that hand-over; the
    // filter keeps the input from them in any case.
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow() || !widget->isEnabled()) continue;
        if (widget == label_ || widget == bar_) continue;
        if (focus_ != nullptr && (widget == focus_ || widget->isAncestorOf(focus_))) {
            widget->setAttribute(Qt::WA_ForceDisabled, true);
            widget->setAttribute(Qt::WA_Disabled, true);
            QEvent changed(QEvent::EnabledChange);
            QCoreApplication::sendEvent(widget, &changed);
            widget->update();
            disabled_.emplace_back(widget);
            disable_around(widget);
            continue;
        }
        widget->setEnabled(false);
        disabled_.emplace_back(widget);
    }
}

ReviewBatchProgress::~ReviewBatchProgress()
{
    // Input that queued up during the batch reaches this filter now and is
    // dropped, not delivered to the controls once they take input again.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::instance()->removeEventFilter(this);
    for (const QPointer<QWidget>& widget : disabled_) {
        if (widget != nullptr) widget->setEnabled(true);
    }
    if (label_ != nullptr) label_->hide();
    if (bar_ != nullptr) bar_->hide();
    if (focus_says_outcome_ && focus_ != nullptr && focus_->hasFocus()) {
        say_focus_again(focus_);
    } else if (!focus_placed_by_caller_) {
        settle_focus(window_, focus_);
    }
    // What was asked for meanwhile happens now, once the batch is over. A
    // window beneath closing takes the batch's window with it, first.
    if (close_requested_ && window_ != nullptr && !window_closing_ &&
        std::find(close_later_.begin(), close_later_.end(), window_.data()) == close_later_.end()) {
        close_later_.insert(close_later_.begin(), window_.data());
    }
    for (const QPointer<QObject>& target : close_later_) {
        if (target == nullptr) continue;
        if (window_closing_ && window_ != nullptr &&
            (target == window_.data() || target == window_->windowHandle())) {
            continue;
        }
        QMetaObject::invokeMethod(
            target,
            [target] {
                if (auto* widget = qobject_cast<QWidget*>(target.data())) {
                    widget->close();
                } else if (auto* window = qobject_cast<QWindow*>(target.data())) {
                    window->close();
                }
            },
            Qt::QueuedConnection);
    }
    if (language_changed_ && window_ != nullptr) {
        QCoreApplication::postEvent(window_, new QEvent(QEvent::LanguageChange));
    }
    if (quit_requested_) QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void ReviewBatchProgress::say_focus_again(QWidget* widget)
{
    QAccessibleEvent focused(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}

void ReviewBatchProgress::settle_focus(QWidget* window, QWidget* preferred)
{
    if (window == nullptr) return;
    const auto usable = [window](QWidget* widget) {
        return widget != nullptr && widget != window && widget->isVisibleTo(window) && widget->isEnabled() &&
               widget->focusPolicy() != Qt::NoFocus;
    };
    QWidget* target = usable(preferred) ? preferred : nullptr;
    if (target == nullptr) {
        // The control the user was on went away (Apply hides itself): the
        // default button is where Return would act anyway.
        for (auto* button : window->findChildren<QPushButton*>()) {
            if (button->isDefault() && usable(button)) {
                target = button;
                break;
            }
        }
    }
    if (target != nullptr) target->setFocus(Qt::OtherFocusReason);
}

void ReviewBatchProgress::restart(Kind kind, int total)
{
    kind_ = kind;
    total_ = total;
    done_ = 0;
    if (shown_) take_break(0);
}

void ReviewBatchProgress::advance(int done)
{
    done_ = done;
    if (since_break_.elapsed() < kBreakEveryMs) return;
    take_break(done);
}

void ReviewBatchProgress::take_break(int done)
{
    if (!shown_ && started_.elapsed() >= kShowAfterMs) {
        shown_ = true;
        if (bar_ != nullptr) bar_->show();
        if (label_ != nullptr) label_->show();
    }
    if (shown_) {
        if (bar_ != nullptr) {
            bar_->setRange(0, total_ > 0 ? total_ : 1);
            bar_->setValue(done);
        }
        if (label_ != nullptr) label_->setText(quit_requested_ ? quitting_text() : text_for(kind_, done, total_));
    }
    // Everything is delivered, input and close requests too: the filter
    // keeps from the batch's windows what is meant for them, while a box
    // opened meanwhile over them takes input and closes like any other.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    since_break_.restart();
}

QString ReviewBatchProgress::text_for(Kind kind, int done, int total)
{
    const QLocale locale;
    const QString done_text = locale.toString(done);
    const QString total_text = locale.toString(total);
    const char* text = nullptr;
    switch (kind) {
    case Kind::Loading:
        text = QT_TRANSLATE_NOOP("CategorizationDialog", "Loading the review: %1 of %2 rows");
        break;
    case Kind::Recording:
        text = QT_TRANSLATE_NOOP("CategorizationDialog", "Recording the review: %1 of %2 rows");
        break;
    case Kind::Applying:
        text = QT_TRANSLATE_NOOP("CategorizationDialog", "Applying changes: %1 of %2 rows");
        break;
    case Kind::Previewing:
        // A dry run goes through the rows as Apply would and changes nothing.
        text = QT_TRANSLATE_NOOP("CategorizationDialog", "Dry run: %1 of %2 rows checked");
        break;
    case Kind::Undoing:
        text = QT_TRANSLATE_NOOP("CategorizationDialog", "Undoing: %1 of %2 files");
        break;
    case Kind::Editing:
        text = QT_TRANSLATE_NOOP("CategorizationDialog", "Editing rows: %1 of %2");
        break;
    case Kind::Sorting:
        text = QT_TRANSLATE_NOOP("CategorizationDialog", "Sorting rows: %1 of %2");
        break;
    }
    return QCoreApplication::translate("CategorizationDialog", text).arg(done_text, total_text);
}

bool ReviewBatchProgress::is_batch_window(QObject* watched) const
{
    if (auto* widget = qobject_cast<QWidget*>(watched)) {
        QWidget* top = widget->window();
        return std::any_of(batch_windows_.begin(), batch_windows_.end(),
                           [top](const QPointer<QWidget>& own) { return own == top; });
    }
    if (auto* window = qobject_cast<QWindow*>(watched)) {
        return std::any_of(batch_windows_.begin(), batch_windows_.end(), [window](const QPointer<QWidget>& own) {
            return own != nullptr && own->windowHandle() == window;
        });
    }
    // A shortcut reaches its action or shortcut object: it is the batch's
    // while one of the batch's windows (or none) is active.
    QWidget* active = QApplication::activeWindow();
    return active == nullptr || is_batch_window(active);
}

void ReviewBatchProgress::note_close_request()
{
    close_requested_ = true;
}

void ReviewBatchProgress::close_afterwards(QObject* target)
{
    if (std::find(close_later_.begin(), close_later_.end(), target) == close_later_.end()) {
        close_later_.emplace_back(target);
    }
}

bool ReviewBatchProgress::note_window_system_close(WId window)
{
    for (const QPointer<QWidget>& own : batch_windows_) {
        // winId() would make a native window for a widget that has none.
        if (own == nullptr || !own->testAttribute(Qt::WA_WState_Created) || own->internalWinId() != window) continue;
        if (own != batch_windows_.front() && own->parentWidget() == nullptr) {
            // The main window: its close button ends the program, as its
            // Quit does, once the batch has recorded what it moved.
            note_quit_request();
        } else {
            note_close_request();
            close_afterwards(own.data());
        }
        return true;
    }
    return false;
}

void ReviewBatchProgress::note_quit_request()
{
    note_close_request();
    quit_requested_ = true;
    // Said at once, also by a batch not yet shown: the program does not
    // vanish mid-move, it finishes the row and records what moved.
    shown_ = true;
    if (bar_ != nullptr) bar_->show();
    if (label_ != nullptr) {
        label_->setText(quitting_text());
        label_->show();
    }
}

QString ReviewBatchProgress::quitting_text()
{
    return QCoreApplication::translate("CategorizationDialog",
                                       "Quitting: the current file is finished and the moves made so far are "
                                       "recorded first.");
}

bool ReviewBatchProgress::is_quit_key(const QKeyEvent& key)
{
    if (key.matches(QKeySequence::Quit)) return true;
    return QKeySequence::keyBindings(QKeySequence::Quit).isEmpty() &&
           key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Q);
}

bool ReviewBatchProgress::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The quit key reaches no menu during a batch (the review holds the
    // input): it is answered here, like a request to quit from elsewhere.
    if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) && is_batch_window(watched) &&
        is_quit_key(*static_cast<QKeyEvent*>(event))) {
        if (type == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) note_quit_request();
        return true;
    }
    if (is_user_input(type)) return is_batch_window(watched);
    if (type == QEvent::Close) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        const bool window = (widget != nullptr && widget->isWindow()) || qobject_cast<QWindow*>(watched) != nullptr;
        if (window && is_batch_window(watched)) {
            note_close_request();
            // The window system asks the native window, code asks the
            // widget: either way the widget closes once, afterwards.
            QObject* target = watched;
            if (widget == nullptr) {
                for (const QPointer<QWidget>& own : batch_windows_) {
                    if (own != nullptr && own->windowHandle() == watched) target = own.data();
                }
            }
            close_afterwards(target);
            event->ignore();
            return true;
        }
    }
    if (type == QEvent::Quit && watched == QCoreApplication::instance()) {
        note_quit_request();
        return true;
    }
    if (type == QEvent::LanguageChange && watched == window_) {
        language_changed_ = true;
        return true;
    }
    return QObject::eventFilter(watched, event);
}
