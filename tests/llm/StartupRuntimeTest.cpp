// The program's start-up loads the local runtime from the test's backends
// root, and goes on without it when the pack is damaged.

#include "ChildProgram.hpp"
#include "IsolatedTest.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "config/Utils.hpp"
#include "llm/BackendInstallPaths.hpp"

#include <fstream>
#include <sstream>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

class StartupRuntimeTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        env().set("TESSARY_SINGLE_INSTANCE_RUNTIME_DIR", Utils::path_to_utf8(env().root() / "runtime"));
        for (const char* name : {"TESSARY_GPU_BACKEND", "GGML_DISABLE_CUDA", "LLAMA_ARG_DEVICE", "TESSARY_GGML_DIR"}) {
            env().set(name, std::nullopt);
        }
    }

    static fs::path application_folder() { return fs::path(TESSARY_EXECUTABLE).parent_path(); }

    // Runs a quick mode of the program and returns its core log.
    std::string start_program(int& exit_code) const
    {
        exit_code = run_program(QStringLiteral(TESSARY_EXECUTABLE), {QStringLiteral("--self-test=tls")}).exit_code;
        if (exit_code == -1) {
            return {};
        }
        std::ifstream in(env().cache_home() / "Tessary/logs/core.log");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

} // namespace

TEST_F(StartupRuntimeTest, StartUpLoadsTheInstalledPack)
{
    ASSERT_TRUE(fs::is_regular_file(application_folder() / "BackendPacks.json"));
    const fs::path folder = install_cpu_pack(application_folder());
    ASSERT_TRUE(Utils::path_to_utf8(folder).starts_with(Utils::path_to_utf8(env().config_dir() / "backends")));

    int exit_code = -1;
    const std::string log = start_program(exit_code);
    EXPECT_EQ(exit_code, 0);
    EXPECT_NE(log.find("Loaded Linux local runtime from '" + Utils::path_to_utf8(folder) + "'"), std::string::npos)
        << log;
}

TEST_F(StartupRuntimeTest, StartUpGoesOnWithoutADamagedPack)
{
    const fs::path folder = install_cpu_pack(application_folder());
    {
        std::fstream io(folder / "libggml-cpu.so.0", std::ios::in | std::ios::out | std::ios::binary);
        io.seekp(100);
        io.put('\x7f');
        io.seekp(101);
        io.put('\x00');
    }
    int exit_code = -1;
    const std::string log = start_program(exit_code);
    EXPECT_EQ(exit_code, 0);
    EXPECT_NE(log.find("TLS certificate verification uses the system trust store"), std::string::npos) << log;
    EXPECT_EQ(log.find("Loaded Linux local runtime"), std::string::npos) << log;
}
