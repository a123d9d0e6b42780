#pragma once

#include <QString>

#include <string>

// The display texts of the maker's Johnny.Decimal plugin: its known English
// name and descriptions (as catalogs and manifests of several releases wrote
// them) become one translated text. Everything else is shown as it is.
class FolderStructureUiText {
public:
    static QString plugin_name(const std::string& id, const std::string& name);
    static QString plugin_description(const std::string& id, const std::string& description);
};
