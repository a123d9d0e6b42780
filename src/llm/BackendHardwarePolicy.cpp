#include "llm/BackendHardwarePolicy.hpp"

#include "llm/GgmlRuntimePaths.hpp"

BackendHardwareSupport detect_backend_hardware()
{
    BackendHardwareSupport hardware;
    hardware.metal = has_usable_metal_device();
    return hardware;
}

bool BackendHardwarePolicy::supports(const BackendPack& pack, const BackendHardwareSupport& hardware)
{
    if (pack.id == "cpu") return true;
    if (pack.id == "metal") return hardware.metal;
    if (pack.id == "cuda") return hardware.cuda && hardware.cuda_level >= pack.required_cuda_level;
    if (pack.id == "vulkan") return hardware.vulkan;
    return false;
}

std::vector<std::string> BackendHardwarePolicy::supported(const BackendPackCatalog& catalog,
                                                          const BackendHardwareSupport& hardware)
{
    std::vector<std::string> ids;
    for (const char* id : {"metal", "cuda", "vulkan", "cpu"}) {
        const auto& packs = catalog.packs();
        const auto it = std::find_if(packs.begin(), packs.end(), [&](const BackendPack& p) { return p.id == id; });
        if (it != packs.end() && supports(*it, hardware)) {
            ids.emplace_back(id);
        }
    }
    return ids;
}

std::string BackendHardwarePolicy::capability_text(const std::vector<std::string>& ids)
{
    std::string text;
    for (const auto& id : ids) {
        if (!text.empty()) text += ",";
        text += id;
    }
    return text;
}
