#include "config/NetworkProbeHook.hpp"

#include <memory>
#include <mutex>

namespace NetworkProbeHook {
namespace {

struct Store {
    std::mutex mutex;
    std::shared_ptr<const Probe> probe;
};

Store& store()
{
    static Store instance;
    return instance;
}

} // namespace

void set(Probe probe)
{
    auto shared = probe ? std::make_shared<const Probe>(std::move(probe)) : nullptr;
    std::lock_guard lock(store().mutex);
    store().probe = std::move(shared);
}

void clear() { set({}); }

std::optional<bool> ask()
{
    std::shared_ptr<const Probe> probe;
    {
        std::lock_guard lock(store().mutex);
        probe = store().probe;
    }
    // Called outside the lock: a probe may block or record its thread.
    if (!probe) return std::nullopt;
    return (*probe)();
}

} // namespace NetworkProbeHook
