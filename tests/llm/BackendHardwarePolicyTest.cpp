/*
 * Checks how runtime packs are chosen for a machine, and when a folder counts as a complete
 * runtime. The policy tests write a small pack list, load it as a catalogue and pass the hardware
 * facts as literal values, so apart from one look at the real machine the results do not depend on
 * the computer. The remaining tests fill a temporary folder step by step and read the error that
 * each state gives.
 */
#include "IsolatedTest.hpp"

#include "llm/BackendHardwarePolicy.hpp"
#include "llm/GgmlRuntimePaths.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <fstream>
#include <set>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// needs_attention asks its maintenance object which packs are installed, so a plain set of ids
// replaces the folders on disk.
struct FakeMaintenance {
    std::set<std::string> ids;
    bool installed(const std::string& id) const { return ids.count(id) != 0; }
};

class BackendHardwarePolicyTest : public IsolatedTest {
protected:
    // The pack list names all four runtimes whatever the architecture, so a pack missing from a
    // result was ruled out by the architecture or the hardware. cuda_major changes the listed
    // library name: 12 gives libcudart.so.12.
    BackendPackCatalog catalog(const std::string& architecture, int cuda_major = 12)
    {
        const auto file = [](const std::string& n) { return QJsonObject{{"name", QString::fromStdString(n)}, {"size", 1}}; };
        const QJsonObject runtimes{
            {"wocuda", QJsonArray{file("a")}},
            {"wcuda", QJsonArray{file("libcudart.so." + std::to_string(cuda_major))}},
            {"wvulkan", QJsonArray{file("v")}},
            {"wmetal", QJsonArray{file("m")}}};
        const fs::path app = env().root() / "app";
        fs::create_directories(app);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the catalogue reads it.
        std::ofstream(app / "BackendPacks.json")
            << QJsonDocument(QJsonObject{{"schema_version", 1},
                                         {"architecture", QString::fromStdString(architecture)},
                                         {"runtimes", runtimes}})
                   .toJson()
                   .toStdString();
        return BackendPackCatalog(app, "https://x");
    }
};

} // namespace

TEST_F(BackendHardwarePolicyTest, SupportedPacksComeBestFirstWithTheCpuLast)
{
    using Ids = std::vector<std::string>;
    const auto mac = catalog("macos-arm64");
    EXPECT_EQ(BackendHardwarePolicy::supported(mac, {false, false, 0, true}), (Ids{"metal", "cpu"}));
    // CUDA and Vulkan are reported as present here, yet macOS gets the CPU pack alone.
    EXPECT_EQ(BackendHardwarePolicy::supported(mac, {true, true, 12000, false}), (Ids{"cpu"}));

    const auto linux_catalog = catalog("linux-x64");
    EXPECT_EQ(BackendHardwarePolicy::supported(linux_catalog, {true, true, 12000, true}), (Ids{"cuda", "vulkan", "cpu"}));
    // CUDA versions are encoded as major * 1000 + minor * 10, so 11080 is 11.8, too old for a pack
    // built on libcudart.so.12, while 12000 is enough.
    EXPECT_EQ(BackendHardwarePolicy::supported(linux_catalog, {true, false, 11080, false}), (Ids{"cpu"}));
    EXPECT_EQ(BackendHardwarePolicy::capability_text({"cuda", "vulkan", "cpu"}), "cuda,vulkan,cpu");
    EXPECT_FALSE(BackendHardwarePolicy::supports(BackendPack{"tpu", "", 0, 0}, {true, true, 99999, true}));

    // This machine: no Metal, and nothing probes CUDA or Vulkan for the choice.
    const auto here = detect_backend_hardware();
    EXPECT_FALSE(here.metal);
    EXPECT_FALSE(here.cuda);
    EXPECT_FALSE(has_usable_metal_device());
}

TEST_F(BackendHardwarePolicyTest, ManagementIsUsefulWhenTheInstalledSetDoesNotFit)
{
    const auto mac = catalog("macos-arm64");
    const BackendHardwareSupport metal{false, false, 0, true};
    const BackendHardwareSupport none{};
    // In order: a fitting set, a usable GPU without its pack, a GPU pack without its hardware, and
    // no packs at all. The last one asks for nothing, although a pack would fit.
    EXPECT_FALSE(BackendHardwarePolicy::needs_attention(FakeMaintenance{{"cpu", "metal"}}, mac, metal));
    EXPECT_TRUE(BackendHardwarePolicy::needs_attention(FakeMaintenance{{"cpu"}}, mac, metal));
    EXPECT_TRUE(BackendHardwarePolicy::needs_attention(FakeMaintenance{{"cpu", "metal"}}, mac, none));
    EXPECT_FALSE(BackendHardwarePolicy::needs_attention(FakeMaintenance{{}}, mac, metal));
}

TEST(GgmlRuntimePathsPayload, ChecksAnAcceleratorFolderForItsLibraries)
{
    QTemporaryDir dir;
    const fs::path folder(dir.path().toStdString());
    using P = GgmlRuntimePaths;
    // The checks run in a fixed order: backend key, folder, plugin, then dependencies. Each line
    // below repairs the fault before it and meets the next. The key is accepted in upper and lower
    // case.
    EXPECT_EQ(P::validate_linux_accelerator_payload(folder, "metal").error, "unsupported accelerator backend key");
    EXPECT_EQ(P::validate_linux_accelerator_payload(folder / "none", "CUDA").error, "runtime directory does not exist");
    EXPECT_EQ(P::validate_linux_accelerator_payload(folder, "CUDA").error,
              "missing required backend plugin 'libggml-cuda.so'");
    std::ofstream(folder / "libggml-cuda.so") << "x";
    EXPECT_TRUE(P::validate_linux_accelerator_payload(folder, "cuda").error.starts_with(
        "missing Linux runtime dependencies required by the ggml backend payload"));
    // Versioned and unversioned library names are mixed, and the folder passes with both kinds.
    for (const char* name : {"libllama.so.0", "libllama-common.so", "libggml.so.0", "libggml-base.so.0",
                             "libmtmd.so.0", "libggml-cpu.so"}) {
        std::ofstream(folder / name) << "x";
    }
    const auto ok = P::validate_linux_accelerator_payload(folder, "cuda");
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(ok.error, "");
    EXPECT_TRUE(P::has_payload(folder));
    EXPECT_FALSE(P::has_payload(folder / "none"));
    EXPECT_FALSE(P::sanitize_linux_backend_environment().has_value());
}

TEST(GgmlRuntimePathsWithoutRuntime, RefuseBeforeTouchingGgml)
{
    EXPECT_THROW(GgmlRuntimePaths::ensure_ggml_backends_loaded(nullptr), std::runtime_error);
    EXPECT_THROW(GgmlRuntimePaths::find_gpu_device("metal"), std::runtime_error);
}
