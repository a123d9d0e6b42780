#pragma once

#include "ui/widgets/BatchActivity.hpp"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QString>

#include <cstddef>

class QWidget;

// Keeps the window painting while a long undo runs on the GUI thread (only
// paint and timer events are let through, so nothing the user does reaches
// the window until the undo is over); once the undo has run for a moment a
// window shows the entries done of the undo's entries. While it lives the
// window's other parts hold still instead of following each file that comes
// back (a batch that moves files), and catch up once after it.
class UndoProgressWindow {
public:
    UndoProgressWindow(QWidget* parent, const QString& title);
    UndoProgressWindow(const UndoProgressWindow&) = delete;
    UndoProgressWindow& operator=(const UndoProgressWindow&) = delete;

    // An undo of several steps (the files, then the stores that follow
    // them): the step's name shows above the bar, which counts the step's
    // own entries from none (total 0: the step gives its count later).
    void begin_step(const QString& label, std::size_t total);
    // After each entry: how many are done of how many.
    void operator()(std::size_t done, std::size_t total);
    // Between the steps of an entry (a commit that takes a while).
    void pump();

private:
    bool pump_due() const;

    static constexpr qint64 kShowAfterMs = 300;
    static constexpr qint64 kPumpIntervalMs = 40;
    BatchActivity::Scope activity_{true};
    QProgressDialog dialog_;
    QElapsedTimer clock_;
    QElapsedTimer last_pump_;
};
