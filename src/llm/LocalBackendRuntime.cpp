/*
 * Answers whether a local runtime is usable now, installed on disk or waiting to be installed, by
 * asking the runtime, pack catalog and maintenance classes. The two disk queries turn a standard
 * exception into "no", while the availability requirement throws.
 */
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
        // Compares the pack folder under the install root with the manifest of the same
        // application folder; a failure on the way reads as not installed.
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
        // Another pending change for this pack, or none, gives false.
        return maintenance.pending("cpu") == BackendMaintenance::PendingChange::Install;
    } catch (const std::exception&) {
        return false;
    }
}

void LocalBackendRuntime::require_available()
{
    // Tests the same condition as available(), not the installed or queued state.
    if (!UnixGgmlRuntime::available()) {
        throw std::runtime_error(
            "Local backends are not installed. Open local backend setup in the LLM selection dialog, install a "
            "matching backend pack, then restart the app. Without a window to hand, the runtime pack the build "
            "makes (cpu.zip, installed under share/tessary/backend-pack) is installed from Settings > Manage local "
            "backends in the window, and a job started after that finds it.");
    }
}
