#pragma once

#include "config/EnvSnapshot.hpp"

// Applies a snapshot it does not own when it goes out of scope.
class ScopedEnvRestore {
public:
    explicit ScopedEnvRestore(const EnvSnapshot* snapshot) : snapshot_(snapshot) {}
    ~ScopedEnvRestore()
    {
        if (snapshot_ == nullptr) return;
        try {
            snapshot_->apply();
        } catch (...) {
            // Nothing sensible is left to do in a destructor.
        }
    }
    ScopedEnvRestore(const ScopedEnvRestore&) = delete;
    ScopedEnvRestore& operator=(const ScopedEnvRestore&) = delete;

private:
    const EnvSnapshot* snapshot_;
};
