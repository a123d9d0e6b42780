// Development tool: queues the installation of the CPU runtime pack the way
// the runtime setup does on a user's machine (stage, prepare the archive,
// schedule the install). The next start of the program applies the queue
// before it loads the runtime.
//
//   stage_backend_pack <application folder> <cpu.zip>
//
// Does nothing when the installed pack already matches the pack list or when
// changes are already queued. Honours TESSARY_CONFIG_DIR like the program.

#include "config/Utils.hpp"
#include "llm/BackendArchiveInstaller.hpp"
#include "llm/BackendInstallPaths.hpp"
#include "llm/BackendMaintenance.hpp"
#include "llm/BackendPackCatalog.hpp"

#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <application folder> <cpu.zip>\n", argv[0]);
        return 2;
    }
    const fs::path application_folder = fs::absolute(Utils::utf8_to_path(argv[1]));
    const fs::path archive = fs::absolute(Utils::utf8_to_path(argv[2]));
    fs::path staging;
    std::string staging_id;
    try {
        BackendMaintenance maintenance(application_folder, fs::path());
        const std::string where = Utils::path_to_utf8(maintenance.runtime_path("cpu"));
        if (maintenance.has_pending()) {
            std::printf("Backend changes are already queued; the next start applies them.\n");
            return 0;
        }
        if (maintenance.installed("cpu") &&
            BackendPackCatalog::matches_runtime(maintenance.runtime_path("cpu"),
                                                BackendInstallPaths::manifest_path(application_folder))) {
            std::printf("The CPU runtime pack is installed in %s.\n", where.c_str());
            return 0;
        }
        staging = maintenance.create_staging_directory();
        staging_id = Utils::path_to_utf8(staging.filename());
        const std::atomic<bool> cancel{false};
        BackendArchiveInstaller::prepare(archive, BackendInstallPaths::manifest_path(application_folder), staging,
                                         "cpu", cancel);
        maintenance.schedule_install("cpu", staging);
        std::printf("Queued the CPU runtime pack for %s; the next start installs it.\n", where.c_str());
        return 0;
    } catch (const std::exception& e) {
        // A staging folder that never got queued is ours to delete.
        bool queued = false;
        try {
            const BackendMaintenance maintenance(application_folder, fs::path());
            queued = maintenance.read_changes().value("cpu").toString().toStdString() == staging_id;
        } catch (const std::exception&) {
        }
        if (!staging.empty() && !queued) {
            std::error_code ignored;
            fs::remove_all(staging, ignored);
        }
        std::fprintf(stderr, "Cannot queue the CPU runtime pack: %s\n", e.what());
        return 1;
    }
}
