/*
 * Searches an ordered list of folders for the CUDA backend library and reduces a probe result to
 * one yes or no. No state is kept between calls, and the folder search reads the file system each
 * time.
 */
#include "llm/WindowsCudaProbe.hpp"

#include "llm/BackendInstallPaths.hpp"

#include <system_error>
#include <vector>

namespace fs = std::filesystem;

std::optional<std::filesystem::path> WindowsCudaProbe::resolve_backend_directory(
    const std::filesystem::path& executable_path, const std::optional<std::filesystem::path>& folder)
{
    std::vector<fs::path> candidates;
    if (folder && !folder->empty()) {
        candidates.push_back(*folder);
    }
    if (!executable_path.empty()) {
        const fs::path app = executable_path.parent_path();
        // An exception here costs just this candidate; the two folders beside the program are
        // still tried.
        try {
            candidates.push_back(BackendInstallPaths::root(app) / "lib/ggml/wcuda");
        } catch (const std::exception&) {
            // An unreadable location is simply no candidate.
        }
        candidates.push_back(app / "lib" / "ggml" / "wcuda");
        candidates.push_back(app / "ggml" / "wcuda");
    }
    // List order is preference: the caller's folder, then the installation root, then the
    // program's own folders. The error_code overload makes an unreadable folder count as a miss.
    for (const auto& candidate : candidates) {
        std::error_code ec;
        if (fs::is_regular_file(candidate / "ggml-cuda.dll", ec)) {
            return candidate.lexically_normal();
        }
    }
    return std::nullopt;
}

WindowsCudaProbe::ProbeResult WindowsCudaProbe::probe(const std::optional<std::filesystem::path>&)
{
    return {};
}

WindowsCudaProbe::ProbeResult WindowsCudaProbe::probe_driver()
{
    return {};
}

bool WindowsCudaProbe::can_select_cuda_backend(const ProbeResult& result, bool allowed)
{
    // Every condition must hold. A default ProbeResult has status 0 and fails the first test, so
    // it gives false even when allowed is set.
    return result.status == 1 && result.driver_present && result.device_count >= 1 && allowed &&
           result.runtime_present && result.backend_present && result.memory_ok;
}

std::optional<std::filesystem::path> WindowsCudaProbe::best_runtime_library_path()
{
    return std::nullopt;
}

int WindowsCudaProbe::installed_runtime_version_token()
{
    return 0;
}

std::string WindowsCudaProbe::best_runtime_library_name()
{
    return {};
}
