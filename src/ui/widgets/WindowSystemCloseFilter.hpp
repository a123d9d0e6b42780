#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>

#include <cstdint>
#include <functional>

// The window system's request to close a window (its title bar's close
// button, the window manager's close key) reaches the program as a native
// message before Qt turns it into a close event. For a window that a modal
// window blocks, Qt drops the request there: no event filter ever sees it.
// While this filter lives it sees such requests first and hands each to
// the callback with the native window it is meant for; a callback that
// answers true has taken the request and Qt never sees it. Only the X11
// window system is watched; elsewhere the filter does nothing.
class WindowSystemCloseFilter : public QAbstractNativeEventFilter {
public:
    explicit WindowSystemCloseFilter(std::function<bool(WId)> on_close_request);
    ~WindowSystemCloseFilter() override;
    WindowSystemCloseFilter(const WindowSystemCloseFilter&) = delete;
    WindowSystemCloseFilter& operator=(const WindowSystemCloseFilter&) = delete;

    bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;

private:
    std::function<bool(WId)> on_close_request_;
    std::uint32_t protocols_atom_ = 0;
    std::uint32_t delete_window_atom_ = 0;
    bool installed_ = false;
};
