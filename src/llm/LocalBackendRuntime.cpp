#include "llm/LocalBackendRuntime.hpp"

#include "llm/BackendInstallPaths.hpp"
#include "llm/BackendMaintenance.hpp"
#include "llm/BackendPackCatalog.hpp"
#include "llm/UnixGgmlRuntime.hpp"

#include <stdexcept>

bool LocalBackendRuntime::available()
{
    return UnixGgmlRuntime::available();
}

bool LocalBackendRuntime::installed(const std::filesystem::path& application_folder)
{
    try {
        const auto root = BackendInstallPaths::root(application_folder);
        return BackendPackCatalog::matches_runtime(root / "lib/ggml/wocuda",
                                                   BackendInstallPaths::manifest_path(application_folder));
    } catch (const std::exception&) {
        return false;
    }
}

bool LocalBackendRuntime::queued(const std::filesystem::path& application_folder)
{
    try {
        const BackendMaintenance maintenance(application_folder, std::filesystem::path());
        return maintenance.pending("cpu") == BackendMaintenance::PendingChange::Install;
    } catch (const std::exception&) {
        return false;
    }
}

void LocalBackendRuntime::require_available()
{
    if (!UnixGgmlRuntime::available()) {
        throw std::runtime_error(
            "Local backends are not installed. Open local backend setup in the LLM selection dialog, install a "
            "matching backend pack, then restart the app. CLI setup is available through Install-LocalBackends.ps1 "
            "on Windows or install_local_backends.py on Linux/macOS.");
    }
}
