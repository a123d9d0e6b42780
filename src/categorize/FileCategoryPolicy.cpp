#include "categorize/FileCategoryPolicy.hpp"

#include "config/TextEncoding.hpp"

#include <array>
#include <string>
#include <unordered_set>

namespace {

enum class FileFamilyKind : int {
    Generic = 0,
    Image = 1,
    Document = 2,
    Software = 3,
    Archive = 4,
    Audio = 5,
    Video = 6,
    Ebook = 7,
    Font = 8,
};

using ExtensionSet = std::unordered_set<std::string_view>;

const ExtensionSet& image_extensions()
{
    static const ExtensionSet set = {
        ".jpg", ".jpeg", ".png", ".bmp", ".gif", ".webp", ".tif", ".tiff", ".tga", ".psd", ".hdr",
        ".pic", ".pnm",  ".ppm", ".pgm", ".pbm", ".heic", ".heif", ".avif", ".ico", ".svg",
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

constexpr std::array<std::string_view, 3> kPresentationExtensions = {".pptx", ".odp", ".ppt"};
constexpr std::array<std::string_view, 3> kSpreadsheetExtensions = {".xlsx", ".ods", ".xls"};
constexpr std::array<std::string_view, 2> kDataExportExtensions = {".csv", ".tsv"};
constexpr std::array<std::string_view, 3> kConfigurationExtensions = {".ini", ".cfg", ".conf"};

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
bool contains(const std::array<std::string_view, N>& set, std::string_view value)
{
    for (const auto item : set) {
        if (item == value) {
            return true;
        }
    }
    return false;
}

template <std::size_t N>
bool ends_with_any(std::string_view name, const std::array<std::string_view, N>& endings)
{
    for (const auto ending : endings) {
        if (name.size() >= ending.size() && name.substr(name.size() - ending.size()) == ending) {
            return true;
        }
    }
    return false;
}

// The first line of the name, A-Z lowered.
std::string normalize_file_name(std::string_view text)
{
    return TextEncoding::to_lower_ascii(text.substr(0, text.find('\n')));
}

std::string extract_extension_lower(std::string_view text)
{
    const std::string name = normalize_file_name(text);
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || dot + 1 == name.size()) {
        return {};
    }
    return name.substr(dot);
}

std::optional<std::string> preferred_document_main_category_for_extension(const std::string& extension)
{
    if (extension.empty() || !document_extensions().contains(extension)) {
        return std::nullopt;
    }
    if (contains(kPresentationExtensions, extension)) {
        return "Presentations";
    }
    if (contains(kSpreadsheetExtensions, extension)) {
        return "Spreadsheets";
    }
    if (contains(kDataExportExtensions, extension)) {
        return "Data Exports";
    }
    if (contains(kConfigurationExtensions, extension)) {
        return "Configs";
    }
    return "Documents";
}

FileFamilyKind determine_file_family_kind(std::string_view file_name)
{
    const std::string extension = extract_extension_lower(file_name);
    if (!extension.empty() && image_extensions().contains(extension)) {
        return FileFamilyKind::Image;
    }
    if (preferred_document_main_category_for_extension(extension)) {
        return FileFamilyKind::Document;
    }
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

FileCategoryPolicy::MainCategorySelection selection_for_family(FileFamilyKind kind)
{
    switch (kind) {
    case FileFamilyKind::Image:
        return {"image", {"Images"}};
    case FileFamilyKind::Document:
        return {"document", {"Documents", "Presentations", "Spreadsheets", "Data Exports", "Configs"}};
    case FileFamilyKind::Software:
        return {"software", {"Software", "Installers", "Drivers", "Operating Systems", "Other"}};
    case FileFamilyKind::Archive:
        return {"archive", {"Archives", "Software", "Data Exports", "Other"}};
    case FileFamilyKind::Audio:
        return {"audio", {"Audio", "Other"}};
    case FileFamilyKind::Video:
        return {"video", {"Videos", "Other"}};
    case FileFamilyKind::Ebook:
        return {"ebook", {"Ebooks", "Documents", "Other"}};
    case FileFamilyKind::Font:
        return {"font", {"Fonts", "Other"}};
    case FileFamilyKind::Generic:
        break;
    }
    return {"generic",
            {"Documents", "Images", "Videos", "Audio", "Software", "Archives", "Data Exports", "Configs", "Drivers",
             "Operating Systems", "Ebooks", "Fonts", "Other"}};
}

} // namespace

FileCategoryPolicy::MainCategorySelection FileCategoryPolicy::determine_main_category_selection(
    std::string_view file_name, FileType type)
{
    if (type == FileType::Directory) {
        return {};
    }
    return selection_for_family(determine_file_family_kind(file_name));
}

bool FileCategoryPolicy::is_supported_image_file_name(std::string_view file_name)
{
    return determine_file_family_kind(file_name) == FileFamilyKind::Image;
}

bool FileCategoryPolicy::is_supported_document_file_name(std::string_view file_name)
{
    return determine_file_family_kind(file_name) == FileFamilyKind::Document;
}

std::optional<std::string> FileCategoryPolicy::preferred_main_category_for_file_name(std::string_view file_name)
{
    if (determine_file_family_kind(file_name) == FileFamilyKind::Image) {
        return "Images";
    }
    return preferred_document_main_category_for_extension(extract_extension_lower(file_name));
}
