/*
 * Builds a private installation from the build's staged runtime pack and loads the runtime out of
 * it. ensure_runtime_loaded() joins the steps: it points the configuration folder into a temporary
 * one, lays down the pack list, copies the libraries and only then starts the loader. The other
 * helpers can be used alone for an installation of a test's own.
 */
#include "LocalRuntimeSupport.hpp"

#include "IsolatedEnvironment.hpp"

#include "config/Utils.hpp"
#include "llm/BackendInstallPaths.hpp"
#include "llm/UnixGgmlRuntime.hpp"

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <QTemporaryDir>

#include <mutex>
#include <stdexcept>

namespace fs = std::filesystem;

namespace tessary::test {

fs::path BuildPack::runtime_dir()
{
    return fs::path(TESSARY_TEST_BACKEND_PACK_DIR);
}

fs::path BuildPack::manifest()
{
    return fs::path(TESSARY_TEST_BACKEND_PACKS_JSON);
}

fs::path BuildPack::archive()
{
    return fs::path(TESSARY_TEST_BACKEND_PACK_ARCHIVE);
}

fs::path make_application_folder(const fs::path& folder)
{
    fs::create_directories(folder);
    fs::copy_file(BuildPack::manifest(), folder / "BackendPacks.json", fs::copy_options::overwrite_existing);
    return folder;
}

fs::path install_cpu_pack(const fs::path& application_folder)
{
    const fs::path target = BackendInstallPaths::root(application_folder) / "lib/ggml/wocuda";
    fs::create_directories(target);
    for (const auto& entry : fs::directory_iterator(BuildPack::runtime_dir())) {
        fs::copy_file(entry.path(), target / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
    return target;
}

void ensure_runtime_loaded()
{
    // An exception leaves the flag unset, so the next call tries again. It finds the same static
    // folder, which is why the helpers overwrite files that are already there.
    static std::once_flag once;
    std::call_once(once, []() {
        static QTemporaryDir dir;
        if (!dir.isValid()) {
            throw std::runtime_error("cannot create a folder for the runtime installation");
        }
        const fs::path root(dir.path().toStdString());
        // Set before install_cpu_pack(), because the backends root depends on the environment and
        // the copy must land where the loader looks.
        ScopedEnvVar config("TESSARY_CONFIG_DIR", Utils::path_to_utf8(root / "config"));
        const fs::path app = make_application_folder(root / "app");
        install_cpu_pack(app);
        UnixGgmlRuntime::initialize(app);
        if (!UnixGgmlRuntime::available()) {
            throw std::runtime_error("the build's runtime pack did not load");
        }
    });
}

} // namespace tessary::test
