#pragma once

#include "content/ExifMetadata.hpp"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Date and place of photos for their suggested names: the capture date and
// GPS position read from the photo's EXIF data (exiftool for HEIF photos),
// the position turned into a place slug by a Nominatim-compatible reverse
// geocoder, with every answer kept in "image_place_cache.db" in the
// configuration folder. One service per analysis run, used by one thread at
// a time.
class ImageRenameMetadataService {
public:
    struct Options {
        // Place lookup is allowed at all.
        bool enable_reverse_geocoding = false;
        // Replaces Utils::is_network_available when set.
        std::function<bool()> network_probe;
        // How long exiftool may take before it is killed.
        int exiftool_timeout_ms = 10000;
    };

    // The answer of the cache or of the geocoder. answered: a cache row
    // exists, or the geocoder answered and the answer was understood; an
    // absent slug then means that no place is known there.
    struct PlaceLookupResult {
        bool answered = false;
        std::optional<std::string> place_slug;
    };

    static constexpr const char* kCacheFileName = "image_place_cache.db";
    static constexpr const char* kGeocoderUrlVariable = "TESSARY_NOMINATIM_URL";
    static constexpr const char* kDefaultGeocoderUrl = "https://nominatim.openstreetmap.org/reverse";
    // Ceiling of a geocoder reply body; a larger reply is not understood.
    static constexpr std::size_t kMaxReplyBytes = 1u << 20;

    explicit ImageRenameMetadataService(std::string config_dir);
    ImageRenameMetadataService(std::string config_dir, Options options);
    ~ImageRenameMetadataService();
    ImageRenameMetadataService(const ImageRenameMetadataService&) = delete;
    ImageRenameMetadataService& operator=(const ImageRenameMetadataService&) = delete;

    // EXIF reading. Never fails: whatever cannot be read stays empty.
    ExifMetadata extract_exif_metadata(const std::filesystem::path& path) const;
    std::optional<std::string> extract_capture_date(const std::filesystem::path& path) const;
    // The first "YYYY:MM:DD" (":" or "-" between) in the text as YYYY-MM-DD.
    static std::optional<std::string> normalize_exif_date(const std::string& text);

    // Place lookup.
    bool open_cache_db();
    std::optional<std::string> resolve_place_prefix(double latitude, double longitude);
    bool network_available();
    PlaceLookupResult lookup_cache(const std::string& latitude_key, const std::string& longitude_key) const;
    int upsert_cache(const std::string& latitude_key, const std::string& longitude_key,
                     const std::optional<std::string>& place_slug) const;
    static PlaceLookupResult reverse_geocode(const std::string& latitude_key, const std::string& longitude_key);
    // The coordinate with 3 decimals ("48.857"); a negative zero is "0.000".
    static std::string format_coord_key(double value);
    static std::string slugify(const std::string& text);

    // Name enrichment: "sunset_beach.jpg" of a photo taken in Paris on
    // 2021-06-05 becomes "2021-06-05_paris_sunset_beach.jpg".
    std::string enrich_suggested_name(const std::filesystem::path& image_path, const std::string& suggested_name);
    static std::string apply_prefix_to_filename(const std::string& name, const std::optional<std::string>& date,
                                                const std::optional<std::string>& place);

private:
    std::string config_dir_;
    Options options_;
    sqlite3* db_ = nullptr;
    std::optional<std::chrono::steady_clock::time_point> last_request_time_;
    std::optional<bool> network_state_;
};
