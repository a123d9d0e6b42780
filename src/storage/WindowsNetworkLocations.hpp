#pragma once

#include <string>
#include <vector>

class Settings;

// Discovery and classification of network shares and mapped drives, which
// exist only on Windows; on this platform nothing is found or recognised.
namespace WindowsNetworkLocations {

struct NetworkLocation {
    std::string root_path;
    std::string display_name;
};

std::vector<NetworkLocation> discover(const Settings& settings);
bool is_unc_path(const std::string& path);
bool is_remote_drive_root(const std::string& path);
bool is_network_location_path(const std::string& path);
std::string unc_share_root(const std::string& path);

} // namespace WindowsNetworkLocations
