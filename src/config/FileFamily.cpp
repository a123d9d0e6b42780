/*
 * Sorts file names into families by comparing their lowered endings with fixed tables. Images and
 * documents are looked up by the text from the last dot; the other families are tested as
 * suffixes, table by table, and the first match wins. A name that matches nothing is Generic. The
 * check for the image model has a smaller table of its own and takes the extension from the path
 * library.
 */
#include "config/FileFamily.hpp"

#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"

#include <array>
#include <string>
#include <unordered_set>

namespace {

using ExtensionSet = std::unordered_set<std::string_view>;

const ExtensionSet& image_extensions()
{
    // Built once, on the first call; the views in it stay valid because they point to string
    // literals.
    static const ExtensionSet set = {
        ".jpg", ".jpeg", ".png", ".bmp", ".gif", ".webp", ".tif", ".tiff", ".tga", ".psd", ".hdr",
        ".pic", ".pnm",  ".ppm", ".pgm", ".pbm", ".heic", ".heif", ".avif", ".ico", ".svg",
    };
    return set;
}

// The image family's formats the image model's decoder reads.
const ExtensionSet& analysable_image_extensions()
{
    static const ExtensionSet set = {
        ".jpg", ".jpeg", ".png", ".bmp", ".gif", ".webp", ".tga",
        ".psd", ".hdr",  ".pic", ".pnm", ".ppm", ".pgm",  ".pbm",
    };
    return set;
}

const ExtensionSet& document_extensions()
{
    static const ExtensionSet set = {
        ".txt",  ".md",   ".markdown", ".rtf",  ".csv",  ".tsv", ".log", ".json", ".xml", ".yml",
        ".yaml", ".ini",  ".cfg",      ".conf", ".html", ".htm", ".tex", ".rst",  ".pdf", ".docx",
        ".xlsx", ".pptx", ".odt",      ".ods",  ".odp",  ".doc", ".xls", ".ppt",
    };
    return set;
}

// Entries here and in the tables below must be lower case, as names are lowered before the
// comparison. The array size must equal the number of entries: a larger one adds empty endings,
// which match every name.
constexpr std::array<std::string_view, 16> kSoftwareEndings = {
    ".exe", ".msi", ".msix", ".msixbundle", ".appx", ".appxbundle", ".deb", ".rpm",
    ".pkg", ".dmg", ".appimage", ".apk", ".run", ".bat", ".cmd", ".com",
};
constexpr std::array<std::string_view, 14> kArchiveEndings = {
    ".zip", ".7z", ".rar", ".tar", ".gz", ".bz2", ".xz", ".tgz", ".tbz", ".tbz2", ".txz",
    ".tar.gz", ".tar.bz2", ".tar.xz",
};
constexpr std::array<std::string_view, 14> kVideoEndings = {
    ".3gp", ".avi", ".flv", ".m4v", ".mkv", ".mov", ".mp4", ".mpeg", ".mpg", ".mts", ".m2ts", ".ts", ".webm", ".wmv",
};
constexpr std::array<std::string_view, 13> kAudioEndings = {
    ".aac", ".aif", ".aiff", ".alac", ".ape", ".flac", ".m4a", ".mp3", ".ogg", ".oga", ".opus", ".wav", ".wma",
};
constexpr std::array<std::string_view, 5> kEbookEndings = {".epub", ".mobi", ".azw", ".azw3", ".fb2"};
constexpr std::array<std::string_view, 4> kFontEndings = {".ttf", ".otf", ".woff", ".woff2"};

template <std::size_t N>
bool ends_with_any(std::string_view name, const std::array<std::string_view, N>& endings)
{
    for (const auto ending : endings) {
        // The length test comes first, because for "a.7z" and ".tar.gz" the subtraction 4 - 7
        // would wrap and substr would throw.
        if (name.size() >= ending.size() && name.substr(name.size() - ending.size()) == ending) {
            return true;
        }
    }
    return false;
}

// The first line of the name, A-Z lowered.
std::string normalize_file_name(std::string_view text)
{
    // Without a line feed find gives npos, and substr then takes the whole text.
    return TextEncoding::to_lower_ascii(text.substr(0, text.find('\n')));
}

} // namespace

std::string FileFamily::extension_lower(std::string_view file_name)
{
    const std::string name = normalize_file_name(file_name);
    const auto dot = name.rfind('.');
    // "a.tar.GZ" gives ".gz" and ".png" gives ".png", but "name." has nothing after its dot and
    // gives empty.
    if (dot == std::string::npos || dot + 1 == name.size()) {
        return {};
    }
    return name.substr(dot);
}

bool FileFamily::is_document_extension(std::string_view extension)
{
    // Matches exactly, so the caller passes the dot and lower case, as extension_lower returns
    // them: ".PDF" is not found.
    return !extension.empty() && document_extensions().contains(extension);
}

FileFamilyKind FileFamily::of_file_name(std::string_view file_name)
{
    const std::string extension = extension_lower(file_name);
    if (!extension.empty() && image_extensions().contains(extension)) {
        return FileFamilyKind::Image;
    }
    if (is_document_extension(extension)) {
        return FileFamilyKind::Document;
    }
    // "src.tar.gz" gets here, since its extension ".gz" is in neither set, and ends as Archive.
    const std::string name = normalize_file_name(file_name);
    if (name.empty()) {
        return FileFamilyKind::Generic;
    }
    if (ends_with_any(name, kSoftwareEndings)) {
        return FileFamilyKind::Software;
    }
    if (ends_with_any(name, kArchiveEndings)) {
        return FileFamilyKind::Archive;
    }
    if (ends_with_any(name, kVideoEndings)) {
        return FileFamilyKind::Video;
    }
    if (ends_with_any(name, kAudioEndings)) {
        return FileFamilyKind::Audio;
    }
    if (ends_with_any(name, kEbookEndings)) {
        return FileFamilyKind::Ebook;
    }
    if (ends_with_any(name, kFontEndings)) {
        return FileFamilyKind::Font;
    }
    return FileFamilyKind::Generic;
}

bool FileFamily::is_analysable_image(const std::filesystem::path& path)
{
    // The whole file name counts here, not just its first line.
    const std::string extension = TextEncoding::to_lower_ascii(Utils::path_to_utf8(path.extension()));
    return !extension.empty() && analysable_image_extensions().count(extension) != 0;
}
