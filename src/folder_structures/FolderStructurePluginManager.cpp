#include "folder_structures/FolderStructurePluginManager.hpp"

#include <utility>

FolderStructurePluginManager::FolderStructurePluginManager(std::string config_dir)
    : config_dir_(std::move(config_dir))
{
}

std::vector<FolderStructurePluginProfile> FolderStructurePluginManager::installed_profiles() const
{
    return {};
}
