#pragma once

#include <string>
#include <string_view>
#include <vector>

// The name rules the Johnny.Decimal tools share: folder paths split at "/"
// and backslash alike, and labels compared after the path-label cleaning
// with A-Z lowered.
class JohnnyDecimalNames {
public:
    // The last non-empty segment.
    static std::string basename(std::string_view path);
    // The non-empty segments, in order.
    static std::vector<std::string> split_path(std::string_view path);
    static std::string normalized_label(std::string_view label);
};
