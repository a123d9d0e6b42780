#pragma once

#include "routing/FolderStructurePluginProfile.hpp"

#include <filesystem>
#include <string>
#include <vector>

// The starter folder structures the "Create folder structure" dialog offers:
// ten built in, plus one for every installed plugin profile that lists
// template directories; and the one operation that creates a structure under
// a destination. Creating again counts what exists; it is never an error.
class FolderStructureTemplates {
public:
    enum class Id : int {
        JohnnyDecimalStarter = 0,
        Para = 1,
        GtdWorkflow = 2,
        Chronological = 3,
        ClientProjectDeliverable = 4,
        DepartmentFolders = 5,
        MediaTypeFolders = 6,
        StatusLifecycle = 7,
        KnowledgeBase = 8,
        NumberedPrefixFolders = 9,
    };

    struct Descriptor {
        Id id = Id::JohnnyDecimalStarter; // 0 for plugin structures
        std::string key;                  // the profile id for plugin structures; empty for built-in ones
        std::string name;                 // built in: English text of context "FolderStructureTemplates"
        std::string description;
        bool available = true;
        std::vector<std::string> relative_folders; // parents before children
    };

    struct CreationResult {
        bool success = false;
        std::vector<std::filesystem::path> created_folders;
        std::vector<std::filesystem::path> existing_folders;
        std::string error_message;
    };

    static const std::vector<Descriptor>& all();
    static std::vector<Descriptor> all_with_plugins(const std::vector<FolderStructurePluginProfile>& profiles);
    static const Descriptor* find(Id id);

    static CreationResult create(const std::filesystem::path& destination_root, const Descriptor& descriptor);
    static CreationResult create(const std::filesystem::path& destination_root, Id id);
};
