#pragma once

#include <string>

// Why an install failed, in the words shown to the user.
struct FolderStructurePluginInstallError {
    std::string message{};
};
