#include "ui/widgets/UndoProgressWindow.hpp"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QProgressBar>

#include <algorithm>
#include <limits>

UndoProgressWindow::UndoProgressWindow(QWidget* parent, const QString& title) : dialog_(parent)
{
    dialog_.setWindowTitle(title);
    // The window manager cuts a title wider than the window (with the
    // program's name it adds): the window is wide enough for all of it and
    // the buttons of its title bar.
    constexpr int kTitleBarButtons = 160;
    const QString shown = QGuiApplication::applicationDisplayName().isEmpty()
                              ? title
                              : title + QStringLiteral(" \u2014 ") + QGuiApplication::applicationDisplayName();
    dialog_.setMinimumWidth(QFontMetrics(dialog_.font()).horizontalAdvance(shown) + kTitleBarButtons);
    // Not modal: a modal progress dialog lets every kind of event through
    // whenever its value changes.
    dialog_.setWindowModality(Qt::NonModal);
    dialog_.setCancelButton(nullptr);
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    // Shown from here, not by the dialog's own timer.
    dialog_.setMinimumDuration(std::numeric_limits<int>::max());
    auto* bar = new QProgressBar(&dialog_);
    bar->setFormat(QStringLiteral("%v / %m"));
    dialog_.setBar(bar);
    clock_.start();
}

namespace {

int clamped(std::size_t count)
{
    return static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
}

} // namespace

void UndoProgressWindow::begin_step(const QString& label, std::size_t total)
{
    dialog_.setLabelText(label);
    if (dialog_.isVisible()) {
        dialog_.setMaximum(std::max(clamped(total), 1));
        dialog_.setValue(0);
    }
}

void UndoProgressWindow::operator()(std::size_t done, std::size_t total)
{
    // The first report past the delay shows the progress window whenever it
    // comes: an entry that waited on a worker pumped just before it, and on
    // a busy machine every entry may.
    const bool past_delay = clock_.elapsed() >= kShowAfterMs;
    const bool first_shown = past_delay && !dialog_.isVisible() && done < total;
    if (!first_shown && !pump_due() && done < total) return;
    if (past_delay) {
        dialog_.setMaximum(clamped(total));
        dialog_.setValue(clamped(done));
        if (!dialog_.isVisible() && done < total) dialog_.show();
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    last_pump_.start();
}

void UndoProgressWindow::pump()
{
    if (!pump_due()) return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    last_pump_.start();
}

bool UndoProgressWindow::pump_due() const
{
    // The window paints from the start; only the progress window waits.
    return (last_pump_.isValid() ? last_pump_ : clock_).elapsed() >= kPumpIntervalMs;
}
