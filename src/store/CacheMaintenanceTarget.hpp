#pragma once

// The caches the user can clear.
enum class CacheMaintenanceTarget {
    CategorizationCache = 0,
    ImageLocationCache = 1,
    LogFiles = 2,
};
