#pragma once

#include "config/Utils.hpp"

#include <string>

namespace SuitabilityBenchmark {

// Keeps the model storage override in force when constructed and sets it
// again when destroyed.
class StorageOverrideRestore {
public:
    StorageOverrideRestore() : saved_(Utils::get_llm_storage_directory_override()) {}
    ~StorageOverrideRestore() { Utils::set_llm_storage_directory_override(saved_); }
    StorageOverrideRestore(const StorageOverrideRestore&) = delete;
    StorageOverrideRestore& operator=(const StorageOverrideRestore&) = delete;

    const std::string& saved() const { return saved_; }

private:
    std::string saved_;
};

} // namespace SuitabilityBenchmark
