#pragma once

#include "llm/BackendPack.hpp"

#include <filesystem>
#include <string>
#include <vector>

// The runtime packs of this build, read from its pack list
// "BackendPacks.json", and the check that an installed runtime folder holds
// exactly the listed files, untouched.
class BackendPackCatalog {
public:
    // Throws std::runtime_error when the pack list is unreadable or invalid.
    BackendPackCatalog(const std::filesystem::path& application_folder, const std::string& base_url);

    static std::string download_base_url();
    static bool matches_runtime(const std::filesystem::path& runtime_folder, const std::filesystem::path& manifest);

    std::vector<std::string> backend_ids() const;
    const std::string& build_id() const { return build_id_; }
    const std::string& architecture() const { return architecture_; }
    const std::vector<BackendPack>& packs() const { return packs_; }

    // The runtime folder name of a pack id ("cpu" gives "wocuda"); empty for an unknown id.
    static std::string runtime_name_for(const std::string& pack_id);

private:
    std::string build_id_;
    std::string architecture_;
    std::vector<BackendPack> packs_;
};
