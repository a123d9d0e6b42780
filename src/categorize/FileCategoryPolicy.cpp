/*
 * Maps a file name to a family and from there to main category labels, using fixed tables and no
 * stored state. FileFamily does the classifying; the code here turns its kind into a list of
 * permitted labels, or narrows a picture or document to one preferred label. The two answers have
 * to agree: a preferred label must also stand in its family's list, or a caller checking one
 * against the other would turn it down.
 */
#include "categorize/FileCategoryPolicy.hpp"

#include "config/FileFamily.hpp"

#include <array>
#include <string>

namespace {

// Entries are lower case with the leading dot because contains() compares exactly; one written in
// another form would never match a lower-cased extension.
constexpr std::array<std::string_view, 3> kPresentationExtensions = {".pptx", ".odp", ".ppt"};
constexpr std::array<std::string_view, 3> kSpreadsheetExtensions = {".xlsx", ".ods", ".xls"};
constexpr std::array<std::string_view, 2> kDataExportExtensions = {".csv", ".tsv"};
constexpr std::array<std::string_view, 3> kConfigurationExtensions = {".ini", ".cfg", ".conf"};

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

// Expects a lower-cased extension. The document test comes first, so the tables only split up what
// FileFamily already counts as a document: an extension listed here but unknown there gives
// nullopt. A document in none of the tables ends up as "Documents".
std::optional<std::string> preferred_document_main_category_for_extension(const std::string& extension)
{
    if (!FileFamily::is_document_extension(extension)) {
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
    // Leaves the switch for the broad list below, which also catches a kind added to the enum
    // without a case here.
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
    // An empty list means no restriction to LearnedCategoryPreference. Without this test a folder
    // whose name ends like a picture's would be limited to "Images".
    if (type == FileType::Directory) {
        return {};
    }
    return selection_for_family(FileFamily::of_file_name(file_name));
}

bool FileCategoryPolicy::is_supported_image_file_name(std::string_view file_name)
{
    return FileFamily::of_file_name(file_name) == FileFamilyKind::Image;
}

bool FileCategoryPolicy::is_supported_document_file_name(std::string_view file_name)
{
    return FileFamily::of_file_name(file_name) == FileFamilyKind::Document;
}

std::optional<std::string> FileCategoryPolicy::preferred_main_category_for_file_name(std::string_view file_name)
{
    if (FileFamily::of_file_name(file_name) == FileFamilyKind::Image) {
        return "Images";
    }
    return preferred_document_main_category_for_extension(FileFamily::extension_lower(file_name));
}
