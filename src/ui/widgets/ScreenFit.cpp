#include "ui/widgets/ScreenFit.hpp"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

bool is_fitted_window(const QWidget& widget)
{
    if (!widget.isWindow()) return false;
    const Qt::WindowType type = widget.windowType();
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Sheet) return false;
    return (widget.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
}

QScreen* screen_of(const QWidget& window)
{
    return window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
}

// The window manager's frame round the window: known once it has been
// framed, else a title bar above and a thin border round it.
QMargins frame_of(const QWidget& window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    if (!frame.isNull()) return frame;
    const int border = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * 2;
    const int title = std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight), window.fontMetrics().height() * 2);
    return QMargins(border, title + border, border, border);
}

} // namespace

void ScreenFit::install()
{
    static ScreenFit* installed = nullptr;
    if (installed != nullptr || QCoreApplication::instance() == nullptr) return;
    installed = new ScreenFit;
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

void ScreenFit::fit(QWidget& window)
{
    QScreen* screen = screen_of(window);
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = frame_of(window);
    const QRect area = available.marginsRemoved(frame);
    if (area.isEmpty()) return;
    const QSize size(std::max(std::min(window.width(), area.width()), window.minimumWidth()),
                     std::max(std::min(window.height(), area.height()), window.minimumHeight()));
    if (size != window.size()) window.resize(size);

    // A window placed by the program comes back on the screen. A dialog
    // nobody placed is centred over its parent window, as Qt would, but
    // kept inside the screen with its frame (Qt's own placement can leave
    // the frame's edge over the screen's); the window manager places the
    // other windows, inside the screen.
    const QSize outer = size.grownBy(frame);
    QRect placed;
    if (window.testAttribute(Qt::WA_Moved)) {
        placed = QRect(window.pos(), outer);
    } else if (qobject_cast<QDialog*>(&window) != nullptr) {
        const QWidget* parent = window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
        const QPoint centre = parent != nullptr && parent->isVisible() ? parent->frameGeometry().center() : available.center();
        placed = QRect(QPoint(0, 0), outer);
        placed.moveCenter(centre);
    } else {
        return;
    }
    if (placed.right() > available.right()) placed.moveRight(available.right());
    if (placed.bottom() > available.bottom()) placed.moveBottom(available.bottom());
    if (placed.left() < available.left()) placed.moveLeft(available.left());
    if (placed.top() < available.top()) placed.moveTop(available.top());
    if (!window.testAttribute(Qt::WA_Moved) || placed.topLeft() != window.pos()) window.move(placed.topLeft());
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (is_fitted_window(*widget)) fit(*widget);
    }
    return QObject::eventFilter(watched, event);
}
