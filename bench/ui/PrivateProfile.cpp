/*
 * Creates four folders below the temporary one and points the process's environment variables at
 * them, replacing inherited values, so construction must precede any code that reads them.
 */
#include "PrivateProfile.hpp"

#include <cstdlib>
#include <stdexcept>

namespace fs = std::filesystem;

PrivateProfile::PrivateProfile()
{
    // Thrown before any variable has changed.
    if (!dir_.isValid()) {
        throw std::runtime_error("No temporary folder for the bench's profile.");
    }
    const fs::path base = root();
    for (const char* name : {"home", "config", "data", "cache"}) {
        fs::create_directories(base / name);
    }
    ::setenv("HOME", (base / "home").c_str(), 1);
    ::setenv("TESSARY_CONFIG_DIR", (base / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (base / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (base / "cache").c_str(), 1);
}

// The folder is deleted along with this object, so the returned path must not outlive it.
fs::path PrivateProfile::root() const
{
    return fs::path(dir_.path().toStdString());
}
