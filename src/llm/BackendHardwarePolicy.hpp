#pragma once

#include "llm/BackendHardwareSupport.hpp"
#include "llm/BackendPack.hpp"
#include "llm/BackendPackCatalog.hpp"

#include <algorithm>
#include <string>
#include <vector>

BackendHardwareSupport detect_backend_hardware();

// Which runtime packs can run on this machine (best first), and whether the
// installed set of packs should change.
class BackendHardwarePolicy {
public:
    static bool supports(const BackendPack& pack, const BackendHardwareSupport& hardware);
    // Pack ids in the order metal, cuda, vulkan, cpu, those the catalog has and the hardware runs.
    static std::vector<std::string> supported(const BackendPackCatalog& catalog, const BackendHardwareSupport& hardware);
    // The ids joined with "," (the text the maintenance state keeps).
    static std::string capability_text(const std::vector<std::string>& ids);

    // `Maintenance` answers installed(id): the pack's runtime folder exists.
    template <typename Maintenance>
    static bool needs_attention(const Maintenance& maintenance, const BackendPackCatalog& catalog,
                                const BackendHardwareSupport& hardware)
    {
        const auto ids = catalog.backend_ids();
        if (std::none_of(ids.begin(), ids.end(), [&](const std::string& id) { return maintenance.installed(id); })) {
            return false;
        }
        const auto usable = supported(catalog, hardware);
        if (!usable.empty() && !maintenance.installed(usable.front())) {
            return true;
        }
        return std::any_of(ids.begin(), ids.end(), [&](const std::string& id) {
            return maintenance.installed(id) && std::find(usable.begin(), usable.end(), id) == usable.end();
        });
    }
};
