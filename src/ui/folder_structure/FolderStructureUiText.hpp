#pragma once

#include "records/CategoryLanguage.hpp"

#include <QString>

#include <string>

// Display texts of the folder-structure dialogs. The maker's Johnny.Decimal
// plugin: its known English name and descriptions (as catalogs and manifests
// of several releases wrote them) become one translated text; everything else
// is shown as it is. Category languages: the name the interface language menu
// gives them.
class FolderStructureUiText {
public:
    static QString plugin_name(const std::string& id, const std::string& name);
    static QString plugin_description(const std::string& id, const std::string& description);
    // "Deutsch" for German under a German interface, else the English name.
    static QString language_name(CategoryLanguage language);
};
