#pragma once

#include <optional>
#include <string>

// What one reading of a photo's metadata found. latitude and longitude are
// always both present or both absent.
struct ExifMetadata {
    std::optional<std::string> capture_date; // YYYY-MM-DD in ASCII digits
    std::optional<double> latitude;          // decimal degrees, north positive
    std::optional<double> longitude;         // decimal degrees, east positive
};
