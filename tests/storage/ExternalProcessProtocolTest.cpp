/*
 * Runs a fake plugin program through ExternalProcessStorageProvider and checks the exchange from
 * both ends. A test first writes a scenario telling the program how to behave, then makes a
 * provider call, and finally looks at the returned message or at the files the program left in its
 * folder: logged requests, process ids, its environment. The tests cover reply parsing, request
 * format, time limit and cleanup, which entry points may run, the environment passed on, and the
 * probe that validates a manifest.
 */
#include "PluginTestSupport.hpp"
#include "config/Utils.hpp"
#include "storage/ExternalProcessStorageProvider.hpp"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <string>

namespace {

using namespace storage_test;

class ProtocolTest : public PluginTest {
protected:
    // manifest() is called for every provider built, so a test that needs a different manifest has
    // to write it before calling this.
    ExternalProcessStorageProvider provider(bool detection_only = false) const
    {
        return ExternalProcessStorageProvider(manifest(), "acme", detection_only ? "acme_detector" : "acme",
                                              detection_only);
    }

    // The failure text of one exchange, as a refused preflight carries it.
    std::string failure_text() const { return provider().preflight_move("/a", "/b").message; }
};

struct FailureRow {
    const char* name;
    // A JSON object placed as the value of "preflight_move" in the scenario, so it must be valid
    // JSON by itself.
    const char* behaviour;
    const char* text;
};

class ProtocolFailureTest : public ProtocolTest, public ::testing::WithParamInterface<FailureRow> {};

TEST_P(ProtocolFailureTest, ExchangeFailsWithItsText)
{
    scenario(std::string(R"({"preflight_move":)") + GetParam().behaviour + "}");
    const StorageMovePreflight preflight = provider().preflight_move("/a", "/b");
    // A failed exchange must read as not allowed, and also not as skipped, so that a broken plugin
    // isn't mistaken for a deliberate skip.
    EXPECT_FALSE(preflight.allowed);
    EXPECT_FALSE(preflight.skipped);
    EXPECT_EQ(preflight.message, GetParam().text);
}

// The rows fix which text wins. Standard error, trimmed of surrounding blanks, replaces the
// invalid JSON text when there is any. A foreign protocol is refused even if "success" is true. An
// "error" that isn't a string, such as 5, counts as absent. The oversize row writes 17825792
// bytes, which is 17 × 1048576, one MiB over the limit.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProtocolFailureTest,
    ::testing::Values(
        FailureRow{"LogLineBeforeObjectUsesStandardError",
                   R"({"raw_stdout":"starting\n{\"success\":true}","stderr":"  plugin trace\n"})", "plugin trace"},
        FailureRow{"LogLineWithoutStandardError", R"({"raw_stdout":"starting\n{}"})",
                   "Storage plugin process returned invalid JSON."},
        FailureRow{"TopLevelArray", R"({"reply":[]})", "Storage plugin process returned invalid JSON."},
        FailureRow{"NothingWritten", R"({})", "Storage plugin process returned invalid JSON."},
        FailureRow{"OtherProtocolEvenWithSuccess", R"({"reply":{"protocol":"tsry-storage-plugin-v2","success":true}})",
                   "Storage plugin process reported an unsupported protocol version."},
        FailureRow{"CodeAndError", R"({"reply":{"success":false,"error_code":"E_BUSY","error":"Drive busy"}})",
                   "E_BUSY: Drive busy"},
        FailureRow{"CodeOnly", R"({"reply":{"success":false,"error_code":"E_BUSY"}})", "E_BUSY"},
        FailureRow{"ErrorOnly", R"({"reply":{"success":false,"error":"Drive busy"}})", "Drive busy"},
        FailureRow{"Neither", R"({"reply":{"success":false,"error":5}})", "Storage plugin process returned an error."},
        FailureRow{"OversizeReply", R"({"stdout_bytes":17825792})",
                   "Storage plugin process wrote more than the 16 MiB allowed for a reply."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProtocolTest, EnvelopeAcceptsMissingOrOddSuccessAndProtocol)
{
    // A missing "success", or one that isn't a boolean, doesn't count as failure, and an empty
    // "protocol" is accepted like a missing one. Exit code 3 doesn't spoil a readable reply
    // either. The preflight holds just a message, so "allowed" must default to true.
    for (const char* reply : {R"({"preflight":{"message":"ok"}})",
                              R"({"success":1,"preflight":{"message":"ok"}})",
                              R"({"protocol":"","preflight":{"message":"ok"}})",
                              R"({"protocol":"tsry-storage-plugin-v1","success":true,"preflight":{"message":"ok"}})"}) {
        scenario(std::string(R"({"preflight_move":{"exit_code":3,"reply":)") + reply + "}}");
        const StorageMovePreflight preflight = provider().preflight_move("/a", "/b");
        EXPECT_TRUE(preflight.allowed) << reply;
        EXPECT_EQ(preflight.message, "ok") << reply;
    }
}

TEST_F(ProtocolTest, RequestCarriesTheEnvelopeInCompactForm)
{
    scenario(R"({"default":{"reply":{}}})");
    provider().preflight_move("/from/a.txt", "/to/a.txt");
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("protocol").toString(), "tsry-storage-plugin-v1");
    EXPECT_EQ(sent[0].value("plugin_id").toString(), "acme_plugin");
    EXPECT_EQ(sent[0].value("provider_id").toString(), "acme");
    EXPECT_EQ(sent[0].value("action").toString(), "preflight_move");
    EXPECT_EQ(sent[0].value("source").toString(), "/from/a.txt");
    EXPECT_EQ(sent[0].value("destination").toString(), "/to/a.txt");
    const std::string raw = read_file(plugin_dir() / "requests.jsonl");
    // None of the values sent by this test contains a space, so one found here would come from
    // indented or padded JSON.
    EXPECT_EQ(raw.find(' '), std::string::npos);
    EXPECT_EQ(raw.find("\n"), raw.size() - 1) << "one line per request, no newline of our own inside";
}

// Gone, or only a zombie waiting for whoever adopted it.
bool process_ended(const std::string& pid_text)
{
    // Without a recorded pid nothing can be shown to have ended, so the answer is false and the
    // calling test fails instead of passing by accident.
    if (pid_text.empty()) return false;
    const pid_t pid = static_cast<pid_t>(std::stol(pid_text));
    // 200 rounds with a 10 ms pause give the process about two seconds to disappear.
    for (int attempt = 0; attempt < 200; ++attempt) {
        // Signal 0 delivers nothing and just checks that the pid exists. ESRCH means there is no
        // such process; another error, such as missing permission, doesn't count as ended.
        if (::kill(pid, 0) == -1 && errno == ESRCH) return true;
        const std::string stat = read_file("/proc/" + pid_text + "/stat");
        // The command name stands in parentheses and may contain some itself, so the last one is
        // searched for. The state letter follows after a space: in "42 (a) b) Z 1" it is two
        // characters past the final parenthesis.
        const auto paren = stat.rfind(')');
        if (paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] == 'Z') return true;
        ::usleep(10'000); // a kill is delivered asynchronously
    }
    return false;
}

TEST_F(ProtocolTest, ProgramThatNeverExitsIsKilledAfterTheLimit)
{
    scenario(R"({"preflight_move":{"hang":true}})");
    EXPECT_EQ(failure_text(), "Storage plugin process timed out.");
    // The message alone would also appear if the provider merely stopped waiting, so the recorded
    // pid is checked as well.
    EXPECT_TRUE(process_ended(read_file(plugin_dir() / "hang.pid"))) << "the plugin process is still there";
}

TEST_F(ProtocolTest, NothingTheProgramStartedOutlivesTheRequest)
{
    scenario(R"({"preflight_move":{"spawn_child":true,"reply":{"preflight":{"message":"done"}}}})");
    // Despite its name, failure_text() returns whatever message the preflight carries, here that
    // of a successful reply. The child still running must neither hold back this reply nor survive
    // it.
    EXPECT_EQ(failure_text(), "done");
    EXPECT_TRUE(process_ended(read_file(plugin_dir() / "child.pid")));
}

TEST_F(ProtocolTest, RequestThatCannotBeDeliveredFails)
{
    // The program closes its input unread; the request is larger than a pipe holds.
    scenario(R"({"before_reading":{"close_stdin":true,"sleep_ms":3000}})");
    // That is 524288 characters in the source path alone. The send error has to be reported as
    // such, and not as a timeout or as invalid JSON.
    const std::string huge(512 * 1024, 'a');
    EXPECT_EQ(provider().preflight_move("/" + huge, "/b").message, "Failed to send request to storage plugin process.");
}

struct EntryPointRow {
    const char* name;
    const char* entry_point;
    const char* text; // empty: any text of the process facility
};

class EntryPointTest : public ProtocolTest, public ::testing::WithParamInterface<EntryPointRow> {};

// Every row gets the same folder contents, and the scenario would answer normally if the program
// were started. A refusal therefore comes from the entry point and not from the plugin's
// behaviour.
TEST_P(EntryPointTest, RefusedBeforeAnythingRuns)
{
    scenario(R"({"default":{"reply":{}}})");
    write_file(plugin_dir() / "not_executable", "#!/bin/sh\n");
    fs::create_directories(plugin_dir().parent_path() / "elsewhere");
    // The program outside is a copy of the working plugin, so it is turned down for where it lies
    // and not for what it is.
    fs::copy_file(plugin_dir() / "fake_plugin", plugin_dir().parent_path() / "elsewhere" / "fake_plugin");
    fs::create_symlink(plugin_dir().parent_path() / "elsewhere" / "fake_plugin", plugin_dir() / "link_out");
    const std::string outside = (plugin_dir().parent_path() / "elsewhere" / "fake_plugin").string();
    const std::string entry_point = GetParam().entry_point;
    // "OUTSIDE" stands for an absolute path that isn't known until the test runs. For an empty
    // entry point the manifest on disk is left alone and the loaded copy is cleared below.
    if (!entry_point.empty()) write_manifest(entry_point == "OUTSIDE" ? outside : entry_point);
    StoragePluginManifest loaded = manifest();
    if (entry_point.empty()) loaded.entry_point.clear(); // a file manifest always names one
    const std::string text = ExternalProcessStorageProvider(loaded, "acme", "acme", false).preflight_move("/a", "/b").message;
    if (*GetParam().text) {
        EXPECT_EQ(text, GetParam().text);
    } else {
        EXPECT_FALSE(text.empty());
    }
    // An error text doesn't prove that nothing ran; the absence of any logged request supports it.
    EXPECT_TRUE(requests().empty());
}

// "link_out" lies in the folder but is judged by where it leads. "true" is a command normally
// found through PATH, so its refusal shows that PATH isn't searched. "." resolves to the plugin
// folder, which is inside but names no program.
INSTANTIATE_TEST_SUITE_P(
    Rows, EntryPointTest,
    ::testing::Values(
        EntryPointRow{"Empty", "", "Plugin entry point is empty."},
        EntryPointRow{"AbsoluteElsewhere", "OUTSIDE", "Plugin entry point must name a program inside the plugin's folder."},
        EntryPointRow{"ClimbsOut", "../elsewhere/fake_plugin",
                      "Plugin entry point must name a program inside the plugin's folder."},
        EntryPointRow{"LinkLeadingOut", "link_out", "Plugin entry point must name a program inside the plugin's folder."},
        EntryPointRow{"ProgramOnPathOnly", "true", "Plugin entry point was not found in the plugin's folder."},
        EntryPointRow{"TheFolderItself", ".", "Plugin entry point must name a program inside the plugin's folder."},
        EntryPointRow{"NotExecutable", "not_executable", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProtocolTest, ProgramBesideTheManifestRunsThereWithAMinimalEnvironment)
{
    // Both variables are set in the test's own environment. The plugin must see LC_TIME but not
    // this one, so the environment is filtered and not simply inherited.
    env().set("TESSARY_TEST_SECRET", "do-not-pass");
    env().set("LC_TIME", "C");
    write_manifest((plugin_dir() / "fake_plugin").string()); // absolute, but inside the folder
    scenario(R"({"default":{"dump_environment":true,"reply":{}}})");
    provider().preflight_move("/a", "/b");
    ASSERT_EQ(requests().size(), 1u) << "the program runs in the plugin's folder";
    const QJsonObject seen =
        QJsonDocument::fromJson(QByteArray::fromStdString(read_file(plugin_dir() / "environment.json"))).object();
    EXPECT_FALSE(seen.contains("TESSARY_TEST_SECRET"));
    EXPECT_FALSE(seen.contains("TESSARY_CONFIG_DIR"));
    EXPECT_EQ(seen.value("HOME").toString().toStdString(), env().home().string());
    EXPECT_EQ(seen.value("LC_TIME").toString(), "C");
    const std::string app_folder = fs::path(Utils::get_executable_path()).parent_path().string();
    // rfind with position 0 can match just at the start, so this is a prefix test: the
    // application's folder comes first in PATH, followed by a separator.
    EXPECT_EQ(seen.value("PATH").toString().toStdString().rfind(app_folder + ":", 0), 0u);
}

TEST_F(ProtocolTest, PathHoldingTheApplicationFolderInOtherCaseStaysUnchanged)
{
    std::string app_folder = fs::path(Utils::get_executable_path()).parent_path().string();
    // The cast to unsigned char is needed because toupper has undefined behaviour for negative
    // values, which plain char can hold for non-ASCII bytes.
    for (char& c : app_folder) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string path = "/usr/bin:" + app_folder + ":/bin";
    env().set("PATH", path);
    scenario(R"({"default":{"dump_environment":true,"reply":{}}})");
    provider().preflight_move("/a", "/b");
    const QJsonObject seen =
        QJsonDocument::fromJson(QByteArray::fromStdString(read_file(plugin_dir() / "environment.json"))).object();
    // The folder is already in the middle of PATH, though in capitals. A case-sensitive search
    // would miss it and put it in front a second time, and the strings would differ.
    EXPECT_EQ(seen.value("PATH").toString().toStdString(), path);
}

TEST_F(ProtocolTest, ValidationComparesTheManifestWithTheProbe)
{
    write_manifest("fake_plugin", R"(["a","b"])");
    struct Case {
        const char* reply;
        bool accepted;
        // The manifest declares "a" and "b". A probe listing just "a" is refused and the error
        // names "b"; extra ids and a different order do no harm. With no list, an empty one or a
        // value that isn't an array, there is nothing to compare and the manifest is accepted.
        const char* error;
    } cases[] = {
        {R"({"provider_ids":["a"]})", false, "Storage plugin process does not expose provider 'b'."},
        {R"({"provider_ids":["c","b","a"]})", true, ""},
        {R"({})", true, ""},
        {R"({"provider_ids":[]})", true, ""},
        {R"({"provider_ids":"a"})", true, ""},
    };
    for (const auto& c : cases) {
        scenario(std::string(R"({"probe":{"reply":)") + c.reply + "}}");
        // A fresh string for each case keeps the refusal text of the first row from showing up in
        // the accepted ones.
        std::string error;
        EXPECT_EQ(ExternalProcessStorageProvider::validate_plugin_manifest(manifest(), &error), c.accepted) << c.reply;
        EXPECT_EQ(error, c.error) << c.reply;
    }
    const auto sent = requests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().value("action").toString(), "probe");
    // The probe asks about the plugin as a whole, so it names no provider. A missing key would
    // also read as an empty string here.
    EXPECT_EQ(sent.back().value("provider_id").toString(), "");
}

} // namespace
