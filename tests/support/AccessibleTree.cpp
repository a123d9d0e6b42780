/*
 * Finds a widget that is showing on screen, by role and name, over the AT-SPI accessibility bus,
 * and gives its extents and enabled state. wait_for() repeats find(), which connects if need be
 * and then goes from the registry's applications to their windows and down through the widgets.
 * The helpers make one blocking D-Bus call each through call(). The bus connection is kept between
 * searches but nothing of the tree is, so each search sees the widgets as they are then.
 */
#include "AccessibleTree.hpp"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QUuid>

#include <deque>
#include <thread>
#include <utility>
#include <vector>

namespace tessary::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kRoot = "/org/a11y/atspi/accessible/root";
// Bits of AT-SPI's state set (its first word).
constexpr quint32 kEnabled = 1u << 8;
constexpr quint32 kShowing = 1u << 25;

using Reference = std::pair<QString, QString>; // bus name, object path

// Block waits without running an event loop, so the calling thread handles no Qt events meanwhile.
// A peer that stays silent costs up to five seconds per call, and the failure comes back as an
// error message rather than an exception.
QDBusMessage call(const QDBusConnection& bus, const Reference& at, const char* interface, const char* method,
                  const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(at.first, at.second, QLatin1String(interface),
                                                          QLatin1String(method));
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, 5000);
}

// A failed call gives an empty list, the same as a node with no children, so an application that
// quits during a search is simply passed over.
std::vector<Reference> children(const QDBusConnection& bus, const Reference& at)
{
    std::vector<Reference> found;
    const QDBusMessage reply = call(bus, at, kAccessible, "GetChildren");
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return found;
    // Qt leaves an array of structures undecoded in a QDBusArgument, which has to be read in the
    // order it was sent: service, then path.
    const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString service;
        QDBusObjectPath path;
        list.beginStructure();
        list >> service >> path;
        list.endStructure();
        found.emplace_back(service, path.path());
    }
    list.endArray();
    return found;
}

QString text_property(const QDBusConnection& bus, const Reference& at, const char* name)
{
    const QDBusMessage reply = call(bus, at, "org.freedesktop.DBus.Properties", "Get",
                                    {QLatin1String(kAccessible), QLatin1String(name)});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    // Get wraps the value in a D-Bus variant, so it takes two steps to unwrap before it can be
    // read as text.
    return reply.arguments().first().value<QDBusVariant>().variant().toString();
}

QString role_name(const QDBusConnection& bus, const Reference& at)
{
    const QDBusMessage reply = call(bus, at, kAccessible, "GetRoleName");
    return reply.arguments().isEmpty() ? QString() : reply.arguments().first().toString();
}

// Only the word with bits 0 to 31 is needed, as both masks lie in it. A failed call gives 0, which
// find() takes as not showing.
quint32 states(const QDBusConnection& bus, const Reference& at)
{
    const QDBusMessage reply = call(bus, at, kAccessible, "GetState");
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return 0;
    const QDBusArgument words = reply.arguments().first().value<QDBusArgument>();
    quint32 first = 0;
    words.beginArray();
    if (!words.atEnd()) words >> first;
    while (!words.atEnd()) {
        quint32 ignored = 0;
        words >> ignored;
    }
    words.endArray();
    return first;
}

std::optional<AccessibleTree::Widget> extents(const QDBusConnection& bus, const Reference& at)
{
    // The argument has to go out as an unsigned integer; a plain 0 would be sent as a signed one,
    // which is another D-Bus type.
    const QDBusMessage reply =
        call(bus, at, "org.a11y.atspi.Component", "GetExtents", {QVariant::fromValue(quint32(0))}); // screen
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
    AccessibleTree::Widget widget;
    const QDBusArgument box = reply.arguments().first().value<QDBusArgument>();
    box.beginStructure();
    box >> widget.x >> widget.y >> widget.width >> widget.height;
    box.endStructure();
    // A widget without area counts as having no extents, so callers get a width and height of at
    // least 1.
    if (widget.width <= 0 || widget.height <= 0) return std::nullopt;
    return widget;
}

// Views of many rows, looked into only for one of their items.
bool holds_rows(const QString& role)
{
    return role == QLatin1String("table") || role == QLatin1String("tree table") || role == QLatin1String("tree") ||
           role == QLatin1String("list");
}

bool is_row_item(const QString& role)
{
    // A table's cells go by "table cell" or by "cell", as the view has it.
    return role == QLatin1String("table cell") || role == QLatin1String("cell") || role == QLatin1String("tree item") ||
           role == QLatin1String("list item");
}

} // namespace

// Qt keeps connections by name across the process, so a fresh UUID keeps two trees from sharing
// one. No bus is contacted until connect().
AccessibleTree::AccessibleTree(const QString& session_bus_address)
    : session_address_(session_bus_address), name_(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

AccessibleTree::~AccessibleTree()
{
    if (bus_) QDBusConnection::disconnectFromBus(name_);
}

bool AccessibleTree::connect()
{
    if (bus_ && bus_->isConnected()) return true;
    // The session bus tells where the accessibility bus is (it starts it on
    // the first question).
    QDBusConnection session = QDBusConnection::connectToBus(session_address_, name_ + QStringLiteral("-session"));
    const QDBusMessage reply =
        call(session, {QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus")}, "org.a11y.Bus", "GetAddress");
    // Dropped before the reply is looked at, so that the failure path below leaves no named
    // connection behind either.
    QDBusConnection::disconnectFromBus(name_ + QStringLiteral("-session"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
    bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(reply.arguments().first().toString(), name_));
    return bus_->isConnected();
}

std::optional<AccessibleTree::Widget> AccessibleTree::find(const QString& window_title, const QString& role,
                                                           const QString& name)
{
    if (!connect()) return std::nullopt;
    const QDBusConnection& bus = *bus_;
    for (const Reference& application :
         children(bus, {QStringLiteral("org.a11y.atspi.Registry"), QString::fromLatin1(kRoot)})) {
        for (const Reference& window : children(bus, application)) {
            // The title matches as a prefix: "Notes" also finds "Notes - draft", and an empty
            // title matches any window.
            if (!text_property(bus, window, "Name").startsWith(window_title)) continue;
            // Taking from the front and adding at the back searches level by level, so the match
            // nearest the window wins. The window itself is tested first.
            std::deque<Reference> pending{window};
            while (!pending.empty()) {
                const Reference at = pending.front();
                pending.pop_front();
                const quint32 state = states(bus, at);
                // Leaves out the whole subtree, not just this node, and saves the further calls
                // for it.
                if ((state & kShowing) == 0) continue;
                const QString at_role = role_name(bus, at);
                if (at_role == role && text_property(bus, at, "Name") == name) {
                    auto widget = extents(bus, at);
                    if (widget) widget->enabled = (state & kEnabled) != 0;
                    // The first match ends the search, even if it has no extents; later widgets of
                    // the same role and name are not tried.
                    return widget;
                }
                // Each row would cost several calls. Looking for a "button" passes a table by,
                // while looking for a "table cell" goes into it. The test comes after the match
                // above, so the table itself can still be found.
                if (holds_rows(at_role) && !is_row_item(role)) continue;
                for (const Reference& child : children(bus, at)) pending.push_back(child);
            }
        }
    }
    return std::nullopt;
}

std::optional<AccessibleTree::Widget> AccessibleTree::wait_for(const QString& window_title, const QString& role,
                                                               const QString& name, bool enabled,
                                                               std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        const auto widget = find(window_title, role, name);
        // With enabled false, a widget in either state will do; with true, a disabled one is
        // waited on.
        if (widget && (!enabled || widget->enabled)) return widget;
        // Checked after the search, so even a zero timeout gets one try. A search under way is not
        // cut short, so the wait can outlast the timeout.
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(100ms);
    }
}

} // namespace tessary::test
