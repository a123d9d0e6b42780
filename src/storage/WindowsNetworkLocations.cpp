/*
 * Answers every question with nothing, whatever the arguments: discovery gives an empty list, each
 * path test is false and the share root is empty.
 */
#include "storage/WindowsNetworkLocations.hpp"

namespace WindowsNetworkLocations {

std::vector<NetworkLocation> discover(const Settings& /*settings*/)
{
    return {};
}

bool is_unc_path(const std::string& /*path*/)
{
    return false;
}

bool is_remote_drive_root(const std::string& /*path*/)
{
    return false;
}

bool is_network_location_path(const std::string& /*path*/)
{
    return false;
}

std::string unc_share_root(const std::string& /*path*/)
{
    return {};
}

} // namespace WindowsNetworkLocations
