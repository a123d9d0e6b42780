#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Proposes a new name for an audio or video file from its embedded tags:
// year, artist, album and title as slugs joined by "_", then the file's own
// extension ("1984_the_lanterns_night_roads_harbour_bells.mp3"). Holds no
// state; every operation may run on any thread.
class MediaRenameMetadataService {
public:
    struct MetadataFields {
        std::optional<std::string> year;
        std::optional<std::string> artist;
        std::optional<std::string> album;
        std::optional<std::string> title;
    };

    static bool is_supported_media(const std::filesystem::path& path);

    // A bare file name for the same folder, or nothing when the file is not
    // supported, has no usable tags or would keep its name.
    std::optional<std::string> suggest_name(const std::filesystem::path& path) const;

    // Nothing when the file is unsupported, cannot be opened or has none of
    // the four tags.
    static std::optional<MetadataFields> extract_metadata(const std::filesystem::path& path);
    static std::string compose_filename(const std::filesystem::path& path, const MetadataFields& fields);
    // The first standalone run of four digits between 1900 and 2100.
    static std::optional<std::string> normalize_year(const std::string& text);
    static std::string slugify(const std::string& text);
};
