#pragma once

#include <QObject>
#include <QRect>

class QEvent;
class QWidget;

// Keeps every window on its screen: as a window is about to show, it is
// made no larger than the screen's available area (less the frame the
// window manager adds) and, when it was placed, moved back inside it. A
// window cannot shrink below its layout's minimum, so long content belongs
// in a scroll area.
class ScreenFit : public QObject {
public:
    // Makes every window of the application fit from now on; safe to call
    // more than once.
    static void install();

    // Fits one window to the screen it is on (or the primary screen) and
    // places it there.
    static void fit(QWidget& window);

    bool eventFilter(QObject* watched, QEvent* event) override;
};
