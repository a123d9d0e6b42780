#pragma once

#include "storage/IStorageProvider.hpp"
#include "storage/StorageProviderDetection.hpp"

#include <memory>
#include <string>
#include <vector>

// The storage providers the application knows, in registration order, which
// decides ties and the fallback. No caching: every question asks every
// provider again. Used on the main thread only.
class StorageProviderRegistry {
public:
    // Ignores a null pointer; a provider with an id already present replaces
    // it and moves to the end.
    void register_builtin(std::shared_ptr<IStorageProvider> provider);
    void clear();

    // The best detection: higher confidence wins; on a tie the earlier
    // provider keeps its place unless it is detection-only and the new one
    // is not. Empty when nothing matched.
    StorageProviderDetection detect(const std::string& path) const;
    std::shared_ptr<IStorageProvider> find_by_id(const std::string& id) const;
    // The operating provider with the strictly highest confidence (first
    // wins a tie), else the first provider; null only when empty.
    std::shared_ptr<IStorageProvider> resolve_for(const std::string& path) const;

    const std::vector<std::shared_ptr<IStorageProvider>>& providers() const { return providers_; }

private:
    std::vector<std::shared_ptr<IStorageProvider>> providers_;
};
