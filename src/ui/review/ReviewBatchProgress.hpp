#pragma once

#include "ui/widgets/BatchActivity.hpp"
#include "ui/widgets/WindowSystemCloseFilter.hpp"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QEvent;
class QKeyEvent;
class QLabel;
class QProgressBar;
class QWidget;

// A long review batch (loading, applying or undoing thousands of rows) runs
// on the GUI thread between short breaks in which the window paints and
// shows how far it got; nothing the user does reaches the batch meanwhile.
// While it lives, the window's controls are disabled and the input meant for
// the window and the windows beneath it is swallowed; any other window (a
// box something else opened meanwhile) takes input and closes as usual. A
// request to close the window or one beneath it, or to quit, ends the batch
// after the row in progress (close_requested) and is carried out once the
// batch has ended; the quit key pressed in the batch's windows, or the
// window system's close of the program's main window beneath (which the
// modal review keeps from Qt's events), is such a request to quit, which the
// label names until the batch has ended. It shows
// itself only once the batch has run for a moment.
// The focus stays on its control, disabled too, instead of running through
// the controls as they are disabled, each hop heard by a screen reader;
// afterwards it goes, once, to the control the batch named for its outcome,
// back to the one that had it, or, when the batch hid that control, to the
// window's default button.
class ReviewBatchProgress : public QObject {
public:
    enum class Kind { Loading, Recording, Applying, Previewing, Undoing, Editing, Sorting };

    ReviewBatchProgress(QWidget* window, QLabel* label, QProgressBar* bar, Kind kind, int total);
    // A batch that only records (moves_files false) leaves the folder views
    // watching: they have nothing to catch up on afterwards.
    ReviewBatchProgress(QWidget* window, QLabel* label, QProgressBar* bar, Kind kind, int total, bool moves_files);
    ~ReviewBatchProgress() override;
    ReviewBatchProgress(const ReviewBatchProgress&) = delete;
    ReviewBatchProgress& operator=(const ReviewBatchProgress&) = delete;

    // The next phase of the same batch, with its own count.
    void restart(Kind kind, int total);
    // After each row: done of total rows. Takes a break when the last one
    // was long enough ago.
    void advance(int done);
    // A break now, however short the rows before it were: a window just
    // shown paints before the first rows come.
    void take_break_now() { take_break(done_); }
    // The window is closing already (the batch is the pass that keeps it as
    // it is left): a request meanwhile to close it again is moot, while one
    // for a window beneath or to quit is still carried out afterwards.
    void window_closing() { window_closing_ = true; }
    // Where the focus goes once the batch has ended (the line that says its
    // outcome), instead of back to the control that had it; nullptr: it
    // stays where it rests, for the caller to place once.
    void focus_afterwards(QWidget* widget)
    {
        focus_ = widget;
        focus_placed_by_caller_ = widget == nullptr;
        focus_says_outcome_ = widget != nullptr;
    }
    // The count last given to advance (or restart's 0).
    int done() const { return done_; }
    // The window, one beneath it or the program was asked to close while
    // the batch ran: the batch ends after the row in progress.
    bool close_requested() const { return close_requested_; }

    // The text shown for a phase (done of total).
    static QString text_for(Kind kind, int done, int total);
    // The text shown once a quit was asked for during the batch.
    static QString quitting_text();
    // Whether a key press asks the program to quit (its standard key, or
    // the Ctrl+Q the main window's Quit takes where there is none).
    static bool is_quit_key(const QKeyEvent& key);

    // Gives the focus to preferred when the user can still reach it, else to
    // the window's default button; nothing when neither is there.
    static void settle_focus(QWidget* window, QWidget* preferred);
    // For the line that says an outcome when it had the focus already (the
    // batch was started from it): giving it the focus again is no change and
    // nothing would be heard, so its focus is said once more, with the
    // outcome it now reads.
    static void say_focus_again(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void take_break(int done);
    // Disables the children of parent; the focused control and the panels
    // that hold it without handing the focus on.
    void disable_around(QWidget* parent);
    // The window or one beneath it (its parents' windows).
    bool is_batch_window(QObject* watched) const;
    void note_close_request();
    // The window is to close once the batch has ended.
    void close_afterwards(QObject* target);
    // The window system asks to close the native window: one of the batch's
    // windows is closed afterwards, the program's main window beneath them
    // quits the program. False for a window that is not the batch's.
    bool note_window_system_close(WId window);
    // The program is to quit once the batch has ended: the batch ends after
    // the row in progress and says so meanwhile.
    void note_quit_request();

    QPointer<QWidget> window_;
    QPointer<QLabel> label_;
    QPointer<QProgressBar> bar_;
    Kind kind_;
    int total_;
    int done_ = 0;
    QElapsedTimer started_;
    QElapsedTimer since_break_;
    bool shown_ = false;
    bool close_requested_ = false;
    bool window_closing_ = false;
    bool quit_requested_ = false;
    bool language_changed_ = false;
    std::vector<QPointer<QWidget>> disabled_;
    QPointer<QWidget> focus_;
    bool focus_placed_by_caller_ = false;
    bool focus_says_outcome_ = false;
    std::vector<QPointer<QWidget>> batch_windows_;
    std::vector<QPointer<QObject>> close_later_;
    BatchActivity::Scope activity_;
    std::unique_ptr<WindowSystemCloseFilter> window_system_closes_;
};
