#pragma once

#include "config/Language.hpp"
#include "config/SortingMode.hpp"
#include "records/CategoryLanguage.hpp"

#include <optional>
#include <string>
#include <vector>

// Settings that one headless job changes for itself only. Every field left
// unset keeps the user's saved value; the settings file is never written.
// The fields follow the keys of the overrides file, in its order.
struct HeadlessSettingsOverrides {
    std::optional<bool> useSubcategories;
    std::optional<SortingMode> sortingMode;
    std::optional<std::string> destinationFolder;
    std::optional<bool> suggestNewFolders;
    std::optional<bool> useConsistencyHints;
    std::optional<bool> useWhitelist;
    std::optional<std::string> activeWhitelist;
    std::optional<std::vector<std::string>> allowedCategories;
    std::optional<std::vector<std::string>> allowedSubcategories;
    std::optional<bool> categorizeFiles;
    std::optional<bool> categorizeDirectories;
    std::optional<bool> includeSubdirectories;
    std::optional<bool> analyzeImagesByContent;
    std::optional<bool> processImagesOnly;
    std::optional<bool> addImageDateToCategory;
    std::optional<bool> addImageDatePlaceToFilename;
    std::optional<bool> respectRenamePreferences;
    std::optional<bool> offerRenameImages;
    std::optional<int> imageFilenameWords;
    std::optional<bool> renameImagesOnly;
    std::optional<bool> addAudioVideoMetadataToFilename;
    std::optional<bool> analyzeDocumentsByContent;
    std::optional<bool> processDocumentsOnly;
    std::optional<bool> offerRenameDocuments;
    std::optional<int> documentFilenameWords;
    std::optional<bool> renameDocumentsOnly;
    std::optional<bool> addDocumentDateToCategory;
    std::optional<Language> language;
    std::optional<CategoryLanguage> categoryLanguage;

    bool operator==(const HeadlessSettingsOverrides&) const = default;
};
