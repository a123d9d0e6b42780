#pragma once

#include "store/CacheMaintenanceTarget.hpp"

#include <cstdint>
#include <filesystem>

// Where one cache lives and what clearing it would reclaim.
struct CacheMaintenanceTargetInfo {
    CacheMaintenanceTarget target = CacheMaintenanceTarget::CategorizationCache;
    std::filesystem::path path; // empty when unknown
    std::uint64_t size_bytes = 0;
    bool exists = false;
};
