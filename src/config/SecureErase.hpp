#pragma once

#include <string>

// Clearing of secrets (API keys) held in memory, with a clear the compiler
// cannot drop, before their storage is released or reused.
class SecureErase {
public:
    // Overwrites every byte the string owns (its whole capacity) and empties
    // it; the buffer itself stays with the string.
    static void wipe(std::string& secret);
};
