#pragma once

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class QDBusConnection;

namespace tessary::test {

// The widgets of the programs on one session bus as assistive technology
// reads them (AT-SPI over D-Bus): a test finds a button by the name its user
// reads, where the program draws it now, and whether it takes input, instead
// of guessing its place and its moment. The programs must run with
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on that session bus.
class AccessibleTree {
public:
    struct Widget {
        int x = 0; // screen coordinates
        int y = 0;
        int width = 0;
        int height = 0;
        bool enabled = false;
        int center_x() const { return x + width / 2; }
        int center_y() const { return y + height / 2; }
    };

    explicit AccessibleTree(const QString& session_bus_address);
    ~AccessibleTree();
    AccessibleTree(const AccessibleTree&) = delete;
    AccessibleTree& operator=(const AccessibleTree&) = delete;

    // A shown widget of the role (AT-SPI's name of it: "push button") and
    // the exact name, in a window whose title starts with window_title.
    // Tables, lists and trees are looked into only for one of their items.
    std::optional<Widget> find(const QString& window_title, const QString& role, const QString& name);
    // Until such a widget is shown and, with enabled, takes input.
    std::optional<Widget> wait_for(const QString& window_title, const QString& role, const QString& name,
                                   bool enabled = true, std::chrono::milliseconds timeout = std::chrono::seconds(60));

private:
    bool connect();

    QString session_address_;
    QString name_;
    std::unique_ptr<QDBusConnection> bus_;
};

} // namespace tessary::test
