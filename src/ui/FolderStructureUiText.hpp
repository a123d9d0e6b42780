#pragma once

#include "records/CategoryLanguage.hpp"

#include <QString>

// Display texts shared by the folder-structure dialogs.
class FolderStructureUiText {
public:
    // A category language by the name the interface language menu gives it
    // ("Deutsch" for German under a German interface), else its English name.
    static QString language_name(CategoryLanguage language);
};
