#pragma once

namespace mac_dataless {

// Scope guard that stops the calling thread from downloading online-only
// (dataless) files while it looks at a folder. Linux has no dataless files
// and no such per-thread policy, so the guard is always in force and changes
// nothing.
class DisableMaterialization {
public:
    DisableMaterialization() = default;
    ~DisableMaterialization() = default;
    DisableMaterialization(const DisableMaterialization&) = delete;
    DisableMaterialization& operator=(const DisableMaterialization&) = delete;

    bool in_force() const { return true; }
    bool changed() const { return changed_; }
    int previous_policy() const { return previous_policy_; }

private:
    int previous_policy_ = 0;
    bool changed_ = false;
};

} // namespace mac_dataless
