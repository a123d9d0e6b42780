/*
 * Checks how a bundled list of runtime files is turned into downloadable packs, an install root
 * and a verdict on whether a folder on disk matches the list. The helpers build list entries and
 * the JSON text around them, and the fixtures put that text under the root of an isolated
 * environment. A catalog reads the list while it is constructed, so a test has to write the file
 * first and build a new catalog after changing it. Shared state is limited to the files on disk
 * and the environment variables set through env(), which is why the order of steps inside a test
 * matters.
 */
#include "IsolatedTest.hpp"

#include "config/Utils.hpp"
#include "llm/BackendInstallPaths.hpp"
#include "llm/BackendPackCatalog.hpp"
#include "llm/BackendPackFiles.hpp"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <optional>
#include <fstream>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// Creates missing parent folders and replaces existing content. The stream is a temporary, closed
// at the end of its statement, so the file is complete on return. Binary mode keeps the bytes
// exact, which the size and digest checks depend on.
void write_file(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string sha256_hex(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

// Tests that look only at names and sizes leave the digest at its default, while those that
// compare real files pass the value from sha256_hex.
QJsonObject entry(const std::string& name, qint64 size, const std::string& sha = std::string(64, '0'))
{
    return QJsonObject{{"name", QString::fromStdString(name)}, {"size", size}, {"sha256", QString::fromStdString(sha)}};
}

// The schema number is a parameter so that a test can produce a list that is otherwise well formed
// but has an unsupported version.
std::string manifest_text(const std::string& architecture, const QJsonObject& runtimes, int schema = 1)
{
    return QJsonDocument(QJsonObject{{"schema_version", schema},
                                     {"architecture", QString::fromStdString(architecture)},
                                     {"runtimes", runtimes}})
        .toJson()
        .toStdString();
}

class BackendPackCatalogTest : public IsolatedTest {
protected:
    fs::path app() const { return env().root() / "app"; }
    void write_manifest(const std::string& text) const { write_file(app() / "BackendPacks.json", text); }
};

} // namespace

TEST_F(BackendPackCatalogTest, ReadsThePacksOfTheBuildWithSizesAddressesAndCudaLevel)
{
    // Sizes are chosen so that the sums tell the packs apart: cpu is 60 + 40 = 100, and cuda is
    // its own 10 + 20 on top of the cpu files, 130 in all.
    write_manifest(manifest_text(
        "linux-x64",
        QJsonObject{{"wocuda", QJsonArray{entry("a", 60), entry("b", 40)}},
                    {"wcuda", QJsonArray{entry("libggml-cuda.so", 10), entry("libcudart.so.12.4", 20)}},
                    {"wvulkan", QJsonArray{}},
                    {"wmetal", QJsonArray{entry("m", 5)}}}));
    // The blanks around the base address and both trailing slashes must be dropped, or the joined
    // address checked below would contain a space or an empty path segment.
    const BackendPackCatalog catalog(app(), " http://127.0.0.1:9/packs// ");

    EXPECT_EQ(catalog.architecture(), "linux-x64");
    // The ids offered for an architecture do not depend on the files listed: vulkan appears here
    // although its empty runtime yields no pack.
    EXPECT_EQ(catalog.backend_ids(), (std::vector<std::string>{"cpu", "cuda", "vulkan"}));
    std::string bytes;
    {
        std::ifstream in(app() / "BackendPacks.json", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The build id is the digest of the file's raw bytes, not of the parsed JSON, so it is
    // computed here from what is actually on disk.
    EXPECT_EQ(catalog.build_id(), sha256_hex(bytes));
    // The assertion must be fatal, because the lines after it index into the packs.
    ASSERT_EQ(catalog.packs().size(), 2u); // no Vulkan files, and Metal is not offered on Linux
    const auto& cpu = catalog.packs()[0];
    EXPECT_EQ(cpu.id, "cpu");
    EXPECT_EQ(cpu.url, "http://127.0.0.1:9/packs/linux-x64/" + catalog.build_id() + "/cpu.zip");
    EXPECT_EQ(cpu.installed_size, 100);
    EXPECT_EQ(cpu.required_cuda_level, 0);
    const auto& cuda = catalog.packs()[1];
    EXPECT_EQ(cuda.id, "cuda");
    EXPECT_EQ(cuda.installed_size, 130);
    // The level is the major version times 1000. From libcudart.so.12.4 the 12 gives 12000 and the
    // minor 4 is ignored.
    EXPECT_EQ(cuda.required_cuda_level, 12000);
}

TEST_F(BackendPackCatalogTest, CudaLevelComesFromTheFirstRuntimeFileThatNamesOne)
{
    const struct {
        std::vector<std::string> names;
        int level;
    } cases[] = {
        {{"libcudart.so.12"}, 12000},
        {{"libcudart.so.x", "libcudart.so.12"}, 0},
        {{"readme", "cudart64_110.dll"}, 11000},
        {{"libggml-cuda.so"}, 0},
    };
    for (const auto& c : cases) {
        QJsonArray files;
        for (const auto& n : c.names) files.append(entry(n, 1));
        write_manifest(manifest_text("windows-x64", QJsonObject{{"wocuda", QJsonArray{entry("a", 1)}}, {"wcuda", files}}));
        const BackendPackCatalog catalog(app(), "https://x");
        ASSERT_EQ(catalog.packs().size(), 2u);
        EXPECT_EQ(catalog.packs()[1].required_cuda_level, c.level) << c.names.back();
    }
}

TEST_F(BackendPackCatalogTest, MacListsOfferOnlyCpuAndMetal)
{
    write_manifest(manifest_text("macos-arm64",
                                 QJsonObject{{"wocuda", QJsonArray{entry("a", 100)}},
                                             {"wcuda", QJsonArray{entry("c", 1)}},
                                             {"wmetal", QJsonArray{entry("m1", 10), entry("m2", 20)}}}));
    // The wcuda runtime in the list is ignored for this architecture. The metal pack adds the cpu
    // files to its own: 100 + 10 + 20 = 130.
    const BackendPackCatalog catalog(app(), "https://x/");
    ASSERT_EQ(catalog.packs().size(), 2u);
    EXPECT_EQ(catalog.packs()[1].id, "metal");
    EXPECT_EQ(catalog.packs()[1].installed_size, 130);
    EXPECT_EQ(catalog.packs()[0].url, "https://x/macos-arm64/" + catalog.build_id() + "/cpu.zip");
}

TEST_F(BackendPackCatalogTest, RefusesInvalidListsWithTheirMessages)
{
    // The text names Linux, so this expectation holds for a Linux build of the program.
    const std::string invalid = "Invalid backend manifest for this Tessary build for Linux.";
    const std::string bad_size = "Invalid backend file size in the bundled manifest.";
    const struct {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"schema 2", manifest_text("linux-x64", QJsonObject{{"wocuda", QJsonArray{entry("a", 1)}}}, 2), invalid},
        {"architecture in capitals", manifest_text("Linux-x64", QJsonObject{{"wocuda", QJsonArray{entry("a", 1)}}}),
         invalid},
        {"no cpu runtime", manifest_text("linux-x64", QJsonObject{{"wcuda", QJsonArray{entry("a", 1)}}}), invalid},
        {"empty cpu runtime", manifest_text("linux-x64", QJsonObject{{"wocuda", QJsonArray{}}}), invalid},
        {"not json", "[1, 2", invalid},
        {"negative size", manifest_text("linux-x64", QJsonObject{{"wocuda", QJsonArray{entry("a", -1)}}}), bad_size},
        {"fractional size",
         manifest_text("linux-x64", QJsonObject{{"wocuda", QJsonArray{QJsonObject{{"name", "a"}, {"size", 1.5}}}}}),
         bad_size},
        {"size missing", manifest_text("linux-x64", QJsonObject{{"wocuda", QJsonArray{QJsonObject{{"name", "a"}}}}}),
         bad_size},
        {"sum past 64 bits",
         manifest_text("linux-x64",
                       QJsonObject{{"wocuda", QJsonArray{entry("a", 1), entry("b", 0)}},
                                   {"wcuda", QJsonArray{QJsonObject{{"name", "c"}, {"size", 9.3e18}}}}}),
         bad_size},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_manifest(c.text);
        try {
            BackendPackCatalog catalog(app(), "");
            // FAIL returns from the test function, so the cases after an accepted list are not
            // run.
            FAIL() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    fs::remove(app() / "BackendPacks.json");
    // The inner handler checks the message and rethrows, because EXPECT_THROW sees only the type.
    // If nothing is thrown, the inner check is skipped and the macro reports the failure.
    EXPECT_THROW(
        {
            try {
                BackendPackCatalog catalog(app(), "");
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Cannot read the bundled BackendPacks.json manifest.");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(BackendPackCatalogTest, DownloadBaseComesFromTheEnvironmentWhenSet)
{
    // Unset first, so that a value inherited from the shell running the tests cannot stand in for
    // the built-in address.
    env().set("TESSARY_BACKEND_PACK_BASE_URL", std::nullopt);
    EXPECT_TRUE(BackendPackCatalog::download_base_url().starts_with("https://"));
    // The built-in host is a placeholder: it must not name a domain that
    // anyone could register.
    const QUrl builtin(QString::fromStdString(BackendPackCatalog::download_base_url()));
    EXPECT_TRUE(builtin.host().endsWith(QStringLiteral(".invalid"))) << builtin.host().toStdString();
    EXPECT_TRUE(BackendPackCatalog::download_base_url().ends_with("/download/backends"));
    // An empty variable counts as unset and does not produce an empty base address.
    env().set("TESSARY_BACKEND_PACK_BASE_URL", "");
    EXPECT_TRUE(BackendPackCatalog::download_base_url().ends_with("/download/backends"));
    env().set("TESSARY_BACKEND_PACK_BASE_URL", "http://127.0.0.1:1/p");
    EXPECT_EQ(BackendPackCatalog::download_base_url(), "http://127.0.0.1:1/p");
}

TEST_F(BackendPackCatalogTest, TheBackendsRootIsNamedByTheDigestOfThePackList)
{
    const std::string text = manifest_text("linux-x64", QJsonObject{{"wocuda", QJsonArray{entry("a", 1)}}});
    write_manifest(text);
    const fs::path cfg = env().make_dir("cfg");
    env().set("TESSARY_CONFIG_DIR", Utils::path_to_utf8(cfg));
    // Both sides are compared in canonical form, since the temporary root may itself be reached
    // through a link.
    EXPECT_EQ(BackendInstallPaths::root(app()), fs::weakly_canonical(cfg / "backends" / sha256_hex(text)));

    // One trailing space leaves the JSON meaning the same but changes the digest, so the build
    // gets a different root.
    write_manifest(text + " ");
    EXPECT_EQ(BackendInstallPaths::root(app()), fs::weakly_canonical(cfg / "backends" / sha256_hex(text + " ")));

    // From here on the steps build on each other. With the config folder empty the data folder is
    // used, then the default below the home folder, and finally the program's own folder.
    // Reordering them would leave an earlier source in force.
    env().set("TESSARY_CONFIG_DIR", "");
    EXPECT_EQ(BackendInstallPaths::root(app()),
              fs::weakly_canonical(env().data_home() / "Tessary" / "backends" / sha256_hex(text + " ")));
    env().set("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(BackendInstallPaths::root(app()),
              fs::weakly_canonical(env().home() / ".local/share/Tessary/backends" / sha256_hex(text + " ")));

    // No home folder known (HOME unset or empty): never a root below "/" or
    // the working folder, but the packs beside the program.
    for (const std::optional<std::string>& home : {std::optional<std::string>(), std::optional<std::string>("")}) {
        env().set("HOME", home);
        EXPECT_EQ(BackendInstallPaths::root(app()), app());
    }

    fs::remove(app() / "BackendPacks.json");
    EXPECT_EQ(BackendInstallPaths::root(app()), app());
}

TEST_F(BackendPackCatalogTest, AnApplicationBundleKeepsItsListInResources)
{
    const fs::path exe_dir = env().root() / "Tessary.app/Contents/MacOS";
    fs::create_directories(exe_dir);
    // Checked before the Resources file exists, to pin the fallback beside the executable. Once
    // that file is written, it takes precedence.
    EXPECT_EQ(BackendInstallPaths::manifest_path(exe_dir), exe_dir / "BackendPacks.json");
    write_file(exe_dir.parent_path() / "Resources/BackendPacks.json", "{}");
    EXPECT_EQ(BackendInstallPaths::manifest_path(exe_dir), exe_dir.parent_path() / "Resources/BackendPacks.json");
}

namespace {

// A runtime folder <root>/lib/ggml/wocuda of small stand-in files, and its list.
class RuntimeFolderTest : public IsolatedTest {
public:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // SetUp also runs again in the middle of a test, so the list must start empty or every
        // name would be entered twice.
        files_ = QJsonArray();
        folder_ = env().root() / "root/lib/ggml/wocuda";
        fs::create_directories(folder_);
        // The folder starts with exactly the required names, each with its true size and digest,
        // so a single change is enough to decide the result.
        for (const auto name : BackendPackFiles::kRequired) {
            const std::string content = "content of " + std::string(name);
            write_file(folder_ / std::string(name), content);
            files_.append(entry(std::string(name), static_cast<qint64>(content.size()), sha256_hex(content)));
        }
        manifest_ = env().root() / "BackendPacks.json";
        write_list(files_);
    }

    void write_list(const QJsonArray& files) const
    {
        write_file(manifest_, manifest_text("linux-x64", QJsonObject{{"wocuda", files}}));
    }
    bool matches() const { return BackendPackCatalog::matches_runtime(folder_, manifest_); }
    void TearDown() override { IsolatedTest::TearDown(); }

    fs::path folder_;
    fs::path manifest_;
    QJsonArray files_;
};

} // namespace

TEST_F(RuntimeFolderTest, AnIntactFolderMatches)
{
    EXPECT_TRUE(matches());
    // A trailing slash makes the last path component empty, and the folder must still be
    // recognised.
    EXPECT_TRUE(BackendPackCatalog::matches_runtime(folder_.string() + "/", manifest_));
}

TEST_F(RuntimeFolderTest, AnyDifferenceFromTheListFailsTheCheck)
{
    const struct {
        const char* name;
        std::function<void(RuntimeFolderTest&)> change;
        bool matches;
    } cases[] = {
        {"digest in upper case",
         [](RuntimeFolderTest& t) {
             QJsonObject first = t.files_[0].toObject();
             first["sha256"] = first["sha256"].toString().toUpper();
             t.files_[0] = first;
             t.write_list(t.files_);
         },
         true},
        {"extra file", [](RuntimeFolderTest& t) { write_file(t.folder_ / ".DS_Store", "x"); }, false},
        {"extra sub-folder", [](RuntimeFolderTest& t) { fs::create_directory(t.folder_ / "sub"); }, false},
        {"library replaced by a link to an identical file",
         [](RuntimeFolderTest& t) {
             const fs::path lib = t.folder_ / "libggml.so.0";
             fs::rename(lib, t.folder_.parent_path() / "libggml.so.0");
             fs::create_symlink(t.folder_.parent_path() / "libggml.so.0", lib);
         },
         false},
        {"one byte changed, same size", [](RuntimeFolderTest& t) { write_file(t.folder_ / "libllama.so.0", "content of libllama.so.1"); }, false},
        {"size differs", [](RuntimeFolderTest& t) { write_file(t.folder_ / "libmtmd.so.0", "longer content"); }, false},
        {"same name twice in the list",
         [](RuntimeFolderTest& t) {
             QJsonArray files = t.files_;
             files.append(files[0]);
             t.write_list(files);
         },
         false},
        {"a required library not listed",
         [](RuntimeFolderTest& t) {
             // The entry and its file are both removed, so folder and list agree with each other
             // and only the set of required names can fail the check. This relies on
             // libtsry-chat.so being last in kRequired, as SetUp appends in that order.
             QJsonArray files = t.files_;
             files.removeLast();
             t.write_list(files);
             fs::remove(t.folder_ / "libtsry-chat.so");
         },
         false},
        {"a listed name with a path",
         [](RuntimeFolderTest& t) {
             QJsonArray files = t.files_;
             files.append(entry("../x", 1));
             t.write_list(files);
         },
         false},
        {"list unreadable", [](RuntimeFolderTest& t) { fs::remove(t.manifest_); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the environment for each case. SetUp rewrites the listed files but deletes
        // nothing itself, so leftovers such as the extra file must go with the base class's
        // environment. The test framework's own SetUp and TearDown calls around the body keep the
        // pairs balanced.
        TearDown();
        SetUp();
        c.change(*this);
        EXPECT_EQ(matches(), c.matches);
    }
}

TEST_F(RuntimeFolderTest, TheFolderMustLieAtLibGgmlWithoutLinksLeadingElsewhere)
{
    // The same files elsewhere do not count.
    const fs::path other = env().root() / "elsewhere/wocuda";
    // Only the parent is created, as the recursive copy makes the wocuda folder itself.
    fs::create_directories(other.parent_path());
    fs::copy(folder_, other, fs::copy_options::recursive);
    EXPECT_FALSE(BackendPackCatalog::matches_runtime(other, manifest_));

    // A "ggml" folder that is a link to another place fails too.
    const fs::path linked_root = env().root() / "linked";
    fs::create_directories(linked_root / "lib");
    // The path as written and the path the link resolves to both end in lib/ggml/wocuda, so
    // comparing the ending alone would accept this folder. The link on the way has to be noticed.
    fs::create_directory_symlink(folder_.parent_path(), linked_root / "lib/ggml");
    EXPECT_FALSE(BackendPackCatalog::matches_runtime(linked_root / "lib/ggml/wocuda", manifest_));
}
