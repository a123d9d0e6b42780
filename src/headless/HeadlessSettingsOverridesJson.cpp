/*
 * Turns a JSON object of per-job settings into a HeadlessSettingsOverrides whose unset fields mean
 * that the file gave no usable value. read_file opens and parses the file, then passes the object
 * through from_json_for_job, which calls from_json and adds a sorting default for certain job ids.
 * A non-empty destination folder is then checked against the file system, and only after that is
 * the caller's struct replaced. The helpers at the top each convert one kind of value and answer a
 * wrong type with "unset" instead of an error.
 */
#include "headless/HeadlessSettingsOverridesJson.hpp"

#include "config/Logger.hpp"
#include "config/Utils.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

constexpr std::string_view kLegacyExplorerPrefix = "explorer-";
// Both bounds are inclusive and act as clamps, not as grounds for refusal.
constexpr int kMinFilenameWords = 3;
constexpr int kMaxFilenameWords = 6;

// Only a JSON true or false counts: 1, "true", null or a missing key leave the field as it was.
void read_bool(const QJsonObject& object, const char* key, std::optional<bool>& field)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isBool()) {
        field = value.toBool();
    }
}

// Unknown text yields nothing, just as a missing key does. Case and outer blanks are ignored, so "
// Folder-Tree " becomes "folder-tree" and selects ExistingFolderTree.
std::optional<SortingMode> sorting_mode_from_json(const QJsonValue& value)
{
    if (!value.isString()) {
        return std::nullopt;
    }
    const QString text = value.toString().trimmed().toLower();
    for (const char* name : {"existingfoldertree", "existing-folder-tree", "existing_folder_tree", "foldertree",
                             "folder-tree"}) {
        if (text == QLatin1String(name)) {
            return SortingMode::ExistingFolderTree;
        }
    }
    for (const char* name : {"generatedcategories", "generated-categories", "generated_categories", "categories"}) {
        if (text == QLatin1String(name)) {
            return SortingMode::GeneratedCategories;
        }
    }
    return std::nullopt;
}

// An absent list and an empty one stay distinct: a missing key or a non-array gives no value,
// while [] gives an empty vector. Unusable elements are dropped one by one, so ["Music", 3, "  "]
// gives just "Music". Order and duplicates are kept.
std::optional<std::vector<std::string>> optional_string_array_from_json(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isArray()) {
        return std::nullopt;
    }
    std::vector<std::string> items;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isString()) {
            continue;
        }
        const QString trimmed = element.toString().trimmed();
        if (!trimmed.isEmpty()) {
            items.push_back(trimmed.toStdString());
        }
    }
    return items;
}

// Whole numbers are pulled into the permitted range: 2 becomes 3, 5 stays 5 and 40 becomes 6. A
// fraction such as 4.5 is not rounded but leaves the setting unset.
std::optional<int> optional_filename_words_from_json(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    // Infinity equals its own floor, so the whole-number test needs the finiteness test beside it.
    if (!std::isfinite(number) || std::floor(number) != number) {
        return std::nullopt;
    }
    // The range is compared while the number is still a double. A value such as 1e300 is therefore
    // clamped before the cast, which would be undefined for a number that int cannot hold.
    if (number < kMinFilenameWords) {
        return kMinFilenameWords;
    }
    if (number > kMaxFilenameWords) {
        return kMaxFilenameWords;
    }
    return static_cast<int>(number);
}

// Why a destination override cannot be used, or nothing. Checked when the
// file is read: otherwise the job analyses the whole folder and only the
// apply finds out. Nothing is created here.
std::optional<std::string> destination_folder_refusal(const std::string& value)
{
    const std::filesystem::path folder = Utils::utf8_to_path(value);
    const std::string prefix = "The destinationFolder of the headless settings overrides file ";
    if (!folder.is_absolute()) {
        return prefix + "is not an absolute path: " + value;
    }
    std::error_code error;
    // The error_code overload reports trouble without throwing. A path whose status cannot be
    // determined counts as not existing and goes on to the ancestor walk. Symbolic links are
    // followed, so a link to a folder passes as a folder.
    const auto status = std::filesystem::status(folder, error);
    if (std::filesystem::exists(status)) {
        if (!std::filesystem::is_directory(status)) {
            return prefix + "is not a folder: " + value;
        }
        return std::nullopt;
    }
    // A folder that does not exist yet is created by the apply: its nearest
    // existing ancestor must be a folder that this user may add to.
    std::filesystem::path ancestor = folder.lexically_normal().parent_path();
    // Climbs one level at a time to the first path that exists, which alone decides. For /data/a/b
    // with only /data present, /data/a is tried first and then /data is tested.
    while (!ancestor.empty()) {
        const auto ancestor_status = std::filesystem::status(ancestor, error);
        if (std::filesystem::exists(ancestor_status)) {
            // Adding an entry to a folder takes both write and search permission on it, hence the
            // two flags together.
            if (!std::filesystem::is_directory(ancestor_status) || ::access(ancestor.c_str(), W_OK | X_OK) != 0) {
                return prefix + "cannot be created: " + value;
            }
            return std::nullopt;
        }
        // A root path is its own parent, so without this stop the loop would never end.
        if (ancestor == ancestor.parent_path()) {
            break;
        }
        ancestor = ancestor.parent_path();
    }
    return prefix + "cannot be created: " + value;
}

} // namespace

// Fields are independent of each other: a bad value in one does not affect the rest, and keys not
// named here are ignored.
HeadlessSettingsOverrides HeadlessSettingsOverridesJson::from_json(const QJsonObject& object)
{
    HeadlessSettingsOverrides o;
    read_bool(object, "useSubcategories", o.useSubcategories);
    o.sortingMode = sorting_mode_from_json(object.value(QLatin1String("sortingMode")));
    // A string of blanks only is trimmed to an empty value that is still set, which differs from
    // leaving the key out.
    if (const QJsonValue value = object.value(QLatin1String("destinationFolder")); value.isString()) {
        o.destinationFolder = value.toString().trimmed().toStdString();
    }
    read_bool(object, "suggestNewFolders", o.suggestNewFolders);
    read_bool(object, "useConsistencyHints", o.useConsistencyHints);
    read_bool(object, "useWhitelist", o.useWhitelist);
    // Unlike the destination folder, this name is kept untrimmed, so outer blanks remain part of
    // it.
    if (const QJsonValue value = object.value(QLatin1String("activeWhitelist")); value.isString()) {
        o.activeWhitelist = value.toString().toStdString();
    }
    o.allowedCategories = optional_string_array_from_json(object, "allowedCategories");
    o.allowedSubcategories = optional_string_array_from_json(object, "allowedSubcategories");
    read_bool(object, "categorizeFiles", o.categorizeFiles);
    read_bool(object, "categorizeDirectories", o.categorizeDirectories);
    read_bool(object, "includeSubdirectories", o.includeSubdirectories);
    read_bool(object, "analyzeImagesByContent", o.analyzeImagesByContent);
    read_bool(object, "processImagesOnly", o.processImagesOnly);
    read_bool(object, "addImageDateToCategory", o.addImageDateToCategory);
    read_bool(object, "addImageDatePlaceToFilename", o.addImageDatePlaceToFilename);
    read_bool(object, "respectRenamePreferences", o.respectRenamePreferences);
    read_bool(object, "offerRenameImages", o.offerRenameImages);
    o.imageFilenameWords = optional_filename_words_from_json(object, "imageFilenameWords");
    read_bool(object, "renameImagesOnly", o.renameImagesOnly);
    read_bool(object, "addAudioVideoMetadataToFilename", o.addAudioVideoMetadataToFilename);
    read_bool(object, "analyzeDocumentsByContent", o.analyzeDocumentsByContent);
    read_bool(object, "processDocumentsOnly", o.processDocumentsOnly);
    read_bool(object, "offerRenameDocuments", o.offerRenameDocuments);
    o.documentFilenameWords = optional_filename_words_from_json(object, "documentFilenameWords");
    read_bool(object, "renameDocumentsOnly", o.renameDocumentsOnly);
    read_bool(object, "addDocumentDateToCategory", o.addDocumentDateToCategory);
    if (const QJsonValue value = object.value(QLatin1String("language")); value.isString()) {
        o.language = languageFromString(value.toString());
    }
    if (const QJsonValue value = object.value(QLatin1String("categoryLanguage")); value.isString()) {
        o.categoryLanguage = categoryLanguageFromString(value.toString());
    }
    return o;
}

HeadlessSettingsOverrides HeadlessSettingsOverridesJson::from_json_for_job(const QJsonObject& object,
                                                                           std::string_view job_id)
{
    HeadlessSettingsOverrides overrides = from_json(object);
    // The test is for the key, not for a usable value. Job "explorer-7" without "sortingMode" gets
    // GeneratedCategories, but with "sortingMode": "other" the field stays unset.
    if (job_id.size() >= kLegacyExplorerPrefix.size() && job_id.starts_with(kLegacyExplorerPrefix) &&
        !object.contains(QLatin1String("sortingMode"))) {
        overrides.sortingMode = SortingMode::GeneratedCategories;
    }
    return overrides;
}

bool HeadlessSettingsOverridesJson::read_file(const std::filesystem::path& file, std::string_view job_id,
                                              HeadlessSettingsOverrides* overrides, std::string* error)
{
    const auto fail = [error](std::string text) {
        if (error != nullptr) {
            *error = std::move(text);
        }
        return false;
    };
    QFile input(QString::fromStdString(Utils::path_to_utf8(file)));
    if (!input.open(QIODevice::ReadOnly)) {
        return fail("Could not open the headless settings overrides file.");
    }
    QJsonParseError parse_error{};
    const QJsonDocument document = QJsonDocument::fromJson(input.readAll(), &parse_error);
    // Well-formed JSON with an array at the top is refused here too, since the settings are looked
    // up by key.
    if (parse_error.error != QJsonParseError::NoError || !document.isObject()) {
        return fail("The headless settings overrides file is not valid JSON.");
    }
    const QJsonObject object = document.object();
    HeadlessSettingsOverrides read = from_json_for_job(object, job_id);
    // With the key absent, from_json cannot set a sorting mode, so a value here must come from the
    // job id rule. This is worked out before the struct is moved from below.
    const bool legacy_applied = !object.contains(QLatin1String("sortingMode")) && read.sortingMode.has_value();
    if (read.destinationFolder && !read.destinationFolder->empty()) {
        if (auto refusal = destination_folder_refusal(*read.destinationFolder)) {
            return fail(std::move(*refusal));
        }
    }
    // Everything that can refuse the file lies above this point, which is what keeps the caller's
    // struct untouched on failure. With a null pointer the call serves as a check of the file.
    if (overrides != nullptr) {
        *overrides = std::move(read);
    }
    if (legacy_applied) {
        if (auto logger = Logger::get_logger("core_logger")) {
            logger->info("Using generated-category sorting for legacy Explorer job '{}'.", std::string(job_id));
        }
    }
    return true;
}
