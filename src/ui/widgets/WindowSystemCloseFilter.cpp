/*
 * Catches the window manager's request to close an X11 window as a raw XCB message, before Qt
 * makes a close event of it, and lets the callback decide whether Qt sees it. The constructor
 * looks up two atoms and registers the filter only when both are found; the filter then compares
 * each client message with them. Without XCB support nothing is registered.
 */
#include "ui/widgets/WindowSystemCloseFilter.hpp"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>

#include <utility>

#if defined(TESSARY_HAVE_XCB)
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace {

#if defined(TESSARY_HAVE_XCB)
// The atom of an X11 name the window manager uses, 0 when it has none.
std::uint32_t atom_named(xcb_connection_t* connection, const char* name)
{
    // The 1 asks for an existing atom only, so an unknown name gives 0 instead of being created.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) return 0;
    const std::uint32_t atom = reply->atom;
    // XCB allocates the reply with malloc and leaves freeing it to the caller.
    std::free(reply);
    return atom;
}
#endif

} // namespace

WindowSystemCloseFilter::WindowSystemCloseFilter(std::function<bool(WId)> on_close_request)
    : on_close_request_(std::move(on_close_request))
{
#if defined(TESSARY_HAVE_XCB)
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr) return;
    auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    // There is no X11 interface when Qt runs on another platform, such as Wayland.
    if (x11 == nullptr || x11->connection() == nullptr) return;
    protocols_atom_ = atom_named(x11->connection(), "WM_PROTOCOLS");
    delete_window_atom_ = atom_named(x11->connection(), "WM_DELETE_WINDOW");
    if (protocols_atom_ == 0 || delete_window_atom_ == 0) return;
    application->installNativeEventFilter(this);
    installed_ = true;
#endif
}

WindowSystemCloseFilter::~WindowSystemCloseFilter()
{
    if (installed_ && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool WindowSystemCloseFilter::nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result)
{
    Q_UNUSED(result);
#if defined(TESSARY_HAVE_XCB)
    if (event_type != QByteArrayLiteral("xcb_generic_event_t") || message == nullptr) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only says the event was sent by another client, as the
    // window manager's close request always is.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    // A sent client message has type 161 (128 + 33); the mask leaves 33, so this cast fits the
    // event.
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    // Format 32 means the data is 32-bit words, the first naming the protocol. Other WM_PROTOCOLS
    // messages, such as a focus offer, must go on to Qt.
    if (client->format != 32 || client->type != protocols_atom_ || client->data.data32[0] != delete_window_atom_) {
        return false;
    }
    // True keeps the request from Qt; false lets the usual close event follow.
    return on_close_request_(static_cast<WId>(client->window));
#else
    Q_UNUSED(event_type);
    Q_UNUSED(message);
    return false;
#endif
}
