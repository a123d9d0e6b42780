#pragma once

#include "folder_structures/FolderStructurePluginManager.hpp"

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tessary::test {

// The real manager over a profile folder (its "state.json" and all), with
// scripted profiles, catalog entries and installs in place of packages.
class ScriptedFolderStructurePluginManager : public FolderStructurePluginManager {
public:
    using FolderStructurePluginManager::FolderStructurePluginManager;

    std::vector<FolderStructurePluginProfile> profiles;
    std::vector<FolderStructurePluginCatalogEntry> entries;
    std::vector<std::string> installed_ids;
    bool catalog_configured = true;
    std::chrono::milliseconds refresh_time{0};
    std::optional<std::string> set_enabled_failure; // set: set_enabled fails with this text
    bool install_succeeds = true;
    std::atomic<int> refreshes{0};
    // Set: every refresh waits until it is cleared (a catalog that answers
    // only when the test says so); refreshing tells that one waits.
    std::atomic<bool> hold_refresh{false};
    std::atomic<bool> refreshing{false};
    std::atomic<int> installs{0};

    std::vector<FolderStructurePluginProfile> installed_profiles() const override
    {
        std::vector<FolderStructurePluginProfile> enabled;
        for (const auto& profile : profiles) {
            if (profile.id.empty() || is_enabled(owner_of(profile))) enabled.push_back(profile);
        }
        return enabled;
    }
    bool is_installed(const std::string& id) const override
    {
        for (const auto& installed : installed_ids) {
            if (installed == id) return true;
        }
        return false;
    }
    std::optional<FolderStructurePluginCatalogEntry> find_plugin(const std::string& id) const override
    {
        for (const auto& entry : entries) {
            if (entry.id == id) return entry;
        }
        return std::nullopt;
    }
    bool remote_catalog_configured() const override { return catalog_configured; }
    bool refresh_remote_catalog(std::string* error) override
    {
        ++refreshes;
        refreshing = true;
        std::this_thread::sleep_for(refresh_time);
        while (hold_refresh.load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        refreshing = false;
        if (entries.empty()) {
            if (error) *error = "Folder-structure plugin catalog did not contain any plugins.";
            return false;
        }
        return true;
    }
    bool set_enabled(const std::string& id, bool enabled, std::string* error) override
    {
        if (set_enabled_failure) {
            if (error) *error = *set_enabled_failure;
            return false;
        }
        return FolderStructurePluginManager::set_enabled(id, enabled, error);
    }
    bool install(const std::string& id, FolderStructurePluginInstallError* error) override
    {
        ++installs;
        if (!install_succeeds) {
            if (error) error->message = "Scripted install failure.";
            return false;
        }
        installed_ids.push_back(id);
        return true;
    }

    // The plugin a profile belongs to: "<plugin id>/<profile>" ids name it.
    static std::string owner_of(const FolderStructurePluginProfile& profile)
    {
        const auto slash = profile.id.find('/');
        return slash == std::string::npos ? profile.id : profile.id.substr(0, slash);
    }
};

} // namespace tessary::test
