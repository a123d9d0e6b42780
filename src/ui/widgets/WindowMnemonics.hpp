#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QEvent;
class QWidget;

// Alt+letter for every button, box and field label of a window, in every
// language: a control whose text brings no mnemonic of its own (or one that
// another control of the window or a menu-bar title took first) gets the
// first free initial of its words, else any free letter, else a "(&X)"
// suffix. Translators cannot keep the letters of a whole window unique in
// nineteen languages, and some controls repeat a text (three "Download"
// buttons) or show the user's own names (a whitelist's categories). The
// letters are given again whenever the window's texts may have changed: on
// showing, on a language change and when its layout is asked to adapt.
class WindowMnemonics : public QObject {
public:
    // The window takes part from now on; its controls get their letters at once.
    static void enable(QWidget* window);
    // The letters of the window's shown controls, given now.
    static void assign(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowMnemonics() = default;
    static WindowMnemonics& instance();
    void schedule(QWidget* window);

    std::vector<QPointer<QWidget>> pending_;
};
