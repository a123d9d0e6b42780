#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The link to the file-manager extension that exists only on Windows. On
// this platform nothing is available and every action fails.
class ExplorerExtensionManager {
public:
    struct Status {
        // 1 and 3: offer installing; 2: offer settings and activity window;
        // anything else: offer nothing.
        std::int32_t state = 0;
        std::optional<std::string> first_detail;
        std::optional<std::string> second_detail;
        bool flag = false;
    };

    Status inspect() const;
    bool can_open_settings() const;
    bool can_open_activity_window() const;
    // Each returns false and, when error is not null, sets the one fixed message.
    bool open_install_page(std::string* error) const;
    bool open_settings(std::string* error) const;
    bool open_activity_window(std::string* error) const;
};
