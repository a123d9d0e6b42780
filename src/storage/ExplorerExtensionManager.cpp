/*
 * Answers for a platform without the extension: nothing can be opened, and each open request fails
 * with the same message through unavailable().
 */
#include "storage/ExplorerExtensionManager.hpp"

namespace {

bool unavailable(std::string* error)
{
    // error may be null; the caller then learns of the failure from the returned false alone.
    if (error) *error = "The Windows Explorer extension is only available on Windows.";
    return false;
}

} // namespace

ExplorerExtensionManager::Status ExplorerExtensionManager::inspect() const
{
    return Status{};
}

bool ExplorerExtensionManager::can_open_settings() const
{
    return false;
}

bool ExplorerExtensionManager::can_open_activity_window() const
{
    return false;
}

bool ExplorerExtensionManager::open_install_page(std::string* error) const
{
    return unavailable(error);
}

bool ExplorerExtensionManager::open_settings(std::string* error) const
{
    return unavailable(error);
}

bool ExplorerExtensionManager::open_activity_window(std::string* error) const
{
    return unavailable(error);
}
