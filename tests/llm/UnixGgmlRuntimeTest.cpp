// The runtime loader runs once per process; ctest starts every test case in a
// process of its own, so each case here sees a fresh, unloaded runtime.

#include "IsolatedTest.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "config/Utils.hpp"
#include "llm/BackendInstallPaths.hpp"
#include "llm/LocalBackendRuntime.hpp"
#include "llm/UnixGgmlRuntime.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

const char* const kLoaderVariables[] = {"TESSARY_GPU_BACKEND", "GGML_DISABLE_CUDA", "LLAMA_ARG_DEVICE",
                                        "TESSARY_GGML_DIR", "GGML_METAL_PATH_RESOURCES"};

class UnixGgmlRuntimeTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        if (UnixGgmlRuntime::available()) {
            GTEST_SKIP() << "a runtime is already loaded in this process (run the cases one per process)";
        }
        // Whatever the loader sets is put back when the test ends.
        for (const char* name : kLoaderVariables) {
            env().set(name, std::nullopt);
        }
        app_ = make_application_folder(env().make_dir("app"));
    }

    fs::path app_;
};

void flip_one_byte(const fs::path& file)
{
    std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
    io.seekg(4096);
    char c = 0;
    io.get(c);
    io.seekp(4096);
    io.put(static_cast<char>(c ^ 0x01));
}

} // namespace

TEST_F(UnixGgmlRuntimeTest, LoadsTheInstalledCpuPackAndNamesItInTheEnvironment)
{
    const fs::path folder = install_cpu_pack(app_);
    RuntimeLog log;

    UnixGgmlRuntime::initialize(app_);

    ASSERT_TRUE(UnixGgmlRuntime::available());
    EXPECT_TRUE(LocalBackendRuntime::available());
    EXPECT_NO_THROW(LocalBackendRuntime::require_available());
    EXPECT_TRUE(log.contains("Loaded Linux local runtime from '" + Utils::path_to_utf8(folder) + "'")) << log.text();
    EXPECT_EQ(Utils::getenv_utf8("TESSARY_GPU_BACKEND"), "cpu");
    EXPECT_EQ(Utils::getenv_utf8("GGML_DISABLE_CUDA"), "1");
    EXPECT_EQ(Utils::getenv_utf8("LLAMA_ARG_DEVICE"), "cpu");
    EXPECT_EQ(Utils::getenv_utf8("TESSARY_GGML_DIR"), Utils::path_to_utf8(folder));
    EXPECT_EQ(Utils::getenv_utf8("GGML_METAL_PATH_RESOURCES"), Utils::path_to_utf8(folder));
    EXPECT_TRUE(fs::exists(BackendInstallPaths::root(app_) / "backend-install.lock"));
    EXPECT_TRUE(LocalBackendRuntime::installed(app_));

    // llama.cpp, ggml, gguf, mtmd and the chat library are all reachable by name.
    for (const char* name : {"llama_decode", "ggml_backend_load_all", "gguf_init_from_file", "mtmd_init_from_file",
                             "tsry_chat_format", "tsry_schema_compile", "tsry_chat_render"}) {
        EXPECT_NE(UnixGgmlRuntime::symbol(name), nullptr) << name;
    }
    try {
        UnixGgmlRuntime::symbol("tsry_no_such_function");
        FAIL() << "a missing entry point must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Local backend API unavailable: tsry_no_such_function. Install a matching backend "
                               "pack and restart Tessary.");
    }

    // Loaded means final: the lock stays, a second initialize changes nothing.
    EXPECT_FALSE(UnixGgmlRuntime::unlock_for_installation());
    Utils::setenv_utf8("TESSARY_GPU_BACKEND", "kept");
    UnixGgmlRuntime::initialize(app_);
    EXPECT_EQ(Utils::getenv_utf8("TESSARY_GPU_BACKEND"), "kept");
}

TEST_F(UnixGgmlRuntimeTest, ADamagedOrPaddedPackLoadsNothingAndStartUpGoesOn)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"one byte of a library changed", [](const fs::path& f) { flip_one_byte(f / "libllama.so.0"); }},
        {"an extra file in the pack folder", [](const fs::path& f) { std::ofstream(f / "notes.txt") << "x"; }},
        {"a library missing", [](const fs::path& f) { fs::remove(f / "libtsry-chat.so"); }},
        {"a library replaced by a link to an identical copy",
         [](const fs::path& f) {
             fs::rename(f / "libggml.so.0", f.parent_path() / "libggml.so.0");
             fs::create_symlink(f.parent_path() / "libggml.so.0", f / "libggml.so.0");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        env().set("TESSARY_CONFIG_DIR", Utils::path_to_utf8(env().make_dir(std::string("cfg-") + c.name)));
        const fs::path folder = install_cpu_pack(app_);
        c.damage(folder);
        RuntimeLog log;

        EXPECT_NO_THROW(UnixGgmlRuntime::initialize(app_));

        EXPECT_FALSE(UnixGgmlRuntime::available());
        EXPECT_FALSE(LocalBackendRuntime::installed(app_));
        EXPECT_FALSE(Utils::getenv_utf8("TESSARY_GPU_BACKEND").has_value());
        EXPECT_FALSE(Utils::getenv_utf8("TESSARY_GGML_DIR").has_value());
        EXPECT_FALSE(log.contains("Loaded Linux local runtime"));
        try {
            LocalBackendRuntime::require_available();
            FAIL() << "require_available must throw without a runtime";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(),
                         "Local backends are not installed. Open local backend setup in the LLM selection dialog, "
                         "install a matching backend pack, then restart the app. Without a window to hand, the "
                         "runtime pack the build makes (cpu.zip, installed under share/tessary/backend-pack) is "
                         "installed from Settings > Manage local backends in the window, and a job started after "
                         "that finds it.");
        }
    }
    EXPECT_THROW(UnixGgmlRuntime::symbol("llama_decode"), std::runtime_error);
}

TEST_F(UnixGgmlRuntimeTest, AGpuRequestWithOnlyTheCpuPackLoadsTheCpuRuntime)
{
    const fs::path folder = install_cpu_pack(app_);
    fs::create_directories(folder.parent_path() / "wvulkan");
    env().set("TESSARY_GPU_BACKEND", "vulkan");

    UnixGgmlRuntime::initialize(app_);

    ASSERT_TRUE(UnixGgmlRuntime::available());
    EXPECT_EQ(Utils::getenv_utf8("TESSARY_GPU_BACKEND"), "cpu");
    EXPECT_EQ(Utils::getenv_utf8("TESSARY_GGML_DIR"), Utils::path_to_utf8(folder));
}

TEST_F(UnixGgmlRuntimeTest, WithoutThePackListStartUpEndsWithItsError)
{
    fs::remove(app_ / "BackendPacks.json");
    try {
        UnixGgmlRuntime::initialize(app_);
        FAIL() << "initialize must throw without a pack list";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Cannot read the bundled BackendPacks.json manifest. Reinstall this Tessary build for Linux.");
    }
    EXPECT_FALSE(UnixGgmlRuntime::available());
}

TEST_F(UnixGgmlRuntimeTest, AnInstallationInProgressKeepsTheRuntimeOut)
{
    install_cpu_pack(app_);
    const fs::path lock = BackendInstallPaths::root(app_) / "backend-install.lock";
    const int installer = ::open(lock.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(installer, 0);
    ASSERT_EQ(::flock(installer, LOCK_EX | LOCK_NB), 0);

    try {
        UnixGgmlRuntime::initialize(app_);
        FAIL() << "initialize must refuse while an installation holds the lock";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Local backend setup is in progress. Restart the app after installation completes.");
    }
    EXPECT_FALSE(UnixGgmlRuntime::available());

    // Once the installer is done the runtime loads; a setup dialog could
    // release and retake the lock only while nothing is loaded.
    ::close(installer);
    EXPECT_TRUE(UnixGgmlRuntime::unlock_for_installation());
    UnixGgmlRuntime::lock_installation(BackendInstallPaths::root(app_));
    UnixGgmlRuntime::initialize(app_);
    EXPECT_TRUE(UnixGgmlRuntime::available());
    EXPECT_FALSE(UnixGgmlRuntime::unlock_for_installation());

    // The shared lock is held: another installer cannot take it exclusively.
    const int second = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(second, 0);
    EXPECT_NE(::flock(second, LOCK_EX | LOCK_NB), 0);
    ::close(second);
}
