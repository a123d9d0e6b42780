/*
 * Holds the providers in a plain vector and answers each path question by one pass over it.
 * detect() reports the best match of either kind, while resolve_for() passes over detection-only
 * matches and returns a provider to work with, so the two can name different providers for one
 * path.
 */
#include "storage/StorageProviderRegistry.hpp"

#include <algorithm>
#include <utility>

void StorageProviderRegistry::register_builtin(std::shared_ptr<IStorageProvider> provider)
{
    if (!provider) return;
    const std::string id = provider->id();
    // Registering the same object again works too: the parameter keeps it alive while its old
    // entry is erased.
    std::erase_if(providers_, [&](const auto& existing) { return existing->id() == id; });
    providers_.push_back(std::move(provider));
}

void StorageProviderRegistry::clear()
{
    providers_.clear();
}

StorageProviderDetection StorageProviderRegistry::detect(const std::string& path) const
{
    StorageProviderDetection best;
    for (const auto& provider : providers_) {
        StorageProviderDetection detection = provider->detect(path);
        if (!detection.matched) continue;
        // With a detector at 80, an operating provider at 80 replaces it, but a further one at 80
        // does not.
        const bool replaces = !best.matched || detection.confidence > best.confidence
                              || (detection.confidence == best.confidence && best.detection_only
                                  && !detection.detection_only);
        if (replaces) best = std::move(detection);
    }
    return best;
}

std::shared_ptr<IStorageProvider> StorageProviderRegistry::find_by_id(const std::string& id) const
{
    for (const auto& provider : providers_) {
        if (provider->id() == id) return provider;
    }
    return nullptr;
}

std::shared_ptr<IStorageProvider> StorageProviderRegistry::resolve_for(const std::string& path) const
{
    std::shared_ptr<IStorageProvider> candidate;
    std::int32_t candidate_confidence = 0;
    for (const auto& provider : providers_) {
        const StorageProviderDetection detection = provider->detect(path);
        if (!detection.matched || detection.detection_only) continue;
        if (!candidate || detection.confidence > candidate_confidence) {
            candidate = provider;
            candidate_confidence = detection.confidence;
        }
    }
    if (candidate) return candidate;
    // Nothing operating matched, so the first registered provider serves although it did not claim
    // the path.
    return providers_.empty() ? nullptr : providers_.front();
}
