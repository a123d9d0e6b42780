#pragma once

#include "routing/FolderStructurePluginProfile.hpp"

#include <string>
#include <vector>

// The store of installed folder-structure plugins of one configuration
// folder. Installing plugins is not available yet, so no profile is ever
// installed; callers already go through this interface.
class FolderStructurePluginManager {
public:
    explicit FolderStructurePluginManager(std::string config_dir);

    // The profiles of the installed plugins that are not disabled.
    std::vector<FolderStructurePluginProfile> installed_profiles() const;

    const std::string& config_dir() const { return config_dir_; }

private:
    std::string config_dir_;
};
