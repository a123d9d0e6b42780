#pragma once

#include <array>
#include <cstdint>
#include <string>

// A trusted signing key of plugin packages: the id a signature manifest
// names in "key_id" and the raw 32-byte Ed25519 public key.
struct FolderStructurePluginPublicKey {
    std::string key_id;
    std::array<std::uint8_t, 32> key{};
};
