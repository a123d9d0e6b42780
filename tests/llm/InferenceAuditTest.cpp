/*
 * Checks the JSON record that InferenceAudit keeps for each attempt of a request, by writing
 * records under the test environment's folder and reading them back. A test names the audit folder
 * through an environment variable, opens an audit, feeds it a fit and then submissions and results
 * in turn, and ends it with finish or fail. A request id that starts empty is filled in by the
 * first open and ties later attempts to the same folder. Refused folders and steps are compared by
 * their exact error message.
 */
#include "IsolatedTest.hpp"

#include "config/Utils.hpp"
#include "llm/InferenceAudit.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <sys/stat.h>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened or parsed gives an empty object, whose values then read as empty
// strings, 0 or false; the EXPECT names the path when opening failed.
QJsonObject read_json(const fs::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Keeps the permission, set-id and sticky bits and drops the file type. info starts zeroed, so a
// path that stat cannot find gives 0, which matches no mode expected here.
mode_t mode_of(const fs::path& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

class InferenceAuditTest : public IsolatedTest {
protected:
    // request_id is read and written: an empty one is filled with a new id, a filled one is kept,
    // so the caller's variable links the attempts.
    std::unique_ptr<InferenceAudit> open(std::string& request_id, int attempt = 1,
                                         const std::string& user = "user prompt")
    {
        return InferenceAudit::from_environment("/models/m.gguf", "system", user, "{{ tmpl }}", request_id, attempt);
    }
    std::string error_of(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const InferenceAudit::Error& e) {
            return e.what();
        }
        return "no error";
    }
    // Names the folder without creating it, so opening an audit has to make it and its mode can be
    // checked.
    fs::path root() const { return env().root() / "audit"; }
};

} // namespace

TEST_F(InferenceAuditTest, OffUnlessTheFolderIsNamed)
{
    std::string id;
    env().set("TESSARY_INFERENCE_AUDIT_DIR", std::nullopt);
    EXPECT_EQ(open(id), nullptr);
    env().set("TESSARY_INFERENCE_AUDIT_DIR", "");
    EXPECT_EQ(open(id), nullptr);
    EXPECT_TRUE(id.empty());
}

TEST_F(InferenceAuditTest, RefusesUnsafeAuditRoots)
{
    std::string id;
    env().set("TESSARY_INFERENCE_AUDIT_DIR", "audit");
    EXPECT_EQ(error_of([&] { open(id); }), "Inference audit directory must be an absolute path");

    const fs::path loose = env().make_dir("loose");
    // 0775 lets the group write, which is enough for a refusal; the 0755 root further down differs
    // in that bit alone.
    fs::permissions(loose, static_cast<fs::perms>(0775), fs::perm_options::replace);
    env().set("TESSARY_INFERENCE_AUDIT_DIR", Utils::path_to_utf8(loose));
    EXPECT_EQ(error_of([&] { open(id); }), "Inference audit root must not be writable by other users");

    const fs::path link = env().root() / "link";
    // The link's target is a real directory, so the link itself is the reason for the refusal.
    fs::create_directory_symlink(env().make_dir("target"), link);
    env().set("TESSARY_INFERENCE_AUDIT_DIR", Utils::path_to_utf8(link));
    EXPECT_EQ(error_of([&] { open(id); }), "Inference audit root must not be a symbolic link");

    // An existing 0755 root is accepted; a new one is made 0700.
    const fs::path open_root = env().make_dir("open");
    fs::permissions(open_root, static_cast<fs::perms>(0755), fs::perm_options::replace);
    env().set("TESSARY_INFERENCE_AUDIT_DIR", Utils::path_to_utf8(open_root));
    EXPECT_NE(open(id), nullptr);
}

TEST_F(InferenceAuditTest, AttemptsOfOneRequestShareAnOwnerOnlyFolder)
{
    env().set("TESSARY_INFERENCE_AUDIT_DIR", Utils::path_to_utf8(root()));
    std::string id;
    {
        auto first = open(id, 1);
        ASSERT_NE(first, nullptr);
        first->finish("answer");
    }
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id, QString::fromStdString(id).toLower().toStdString());
    EXPECT_EQ(mode_of(root()), 0700u);
    EXPECT_EQ(mode_of(root() / id), 0700u);
    EXPECT_EQ(mode_of(root() / id / "attempt-1.json"), 0600u);

    // The id now holds a value, so the second attempt goes into the same folder as attempt-2.json;
    // the block ends it at once.
    const std::string before = id;
    { auto second = open(id, 2); }
    EXPECT_EQ(id, before);
    const auto first = read_json(root() / id / "attempt-1.json");
    const auto second = read_json(root() / id / "attempt-2.json");
    EXPECT_EQ(first.value("status").toString(), "finished");
    EXPECT_EQ(second.value("status").toString(), "incomplete"); // destroyed without finish or fail
    EXPECT_EQ(first.value("schemaVersion").toInt(), 1);
    EXPECT_EQ(first.value("requestId").toString().toStdString(), id);
    EXPECT_EQ(first.value("boundary").toString(), "application calls to llama_decode; not GPU kernel internals");
    EXPECT_EQ(first.value("templateMode").toString(), "llama-common-jinja-thinking-disabled");
    EXPECT_EQ(first.value("modelPath").toString(), "/models/m.gguf");
    EXPECT_EQ(first.value("returnedResponse").toObject().value("text").toString(), "answer");
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$)")
                    .match(first.value("createdAtUtc").toString())
                    .hasMatch());
}

TEST_F(InferenceAuditTest, TheVerdictHoldsOnlyWhenEveryFittedTokenWasAcceptedInOrder)
{
    env().set("TESSARY_INFERENCE_AUDIT_DIR", Utils::path_to_utf8(root()));
    // Five fitted tokens against a budget of 4 below, so withinBudget must come out false while
    // the verdict on the accepted tokens can still be true.
    const std::vector<std::int32_t> tokens{1, 10, 11, 12, 13};
    // Gives each scenario an audit with an empty id, hence a folder of its own, and records the
    // same fit before the steps run.
    const auto verdict = [&](const std::function<void(InferenceAudit&)>& steps) {
        std::string id;
        auto audit = open(id);
        InferenceAudit::Runtime runtime;
        runtime.prompt_budget = 4;
        audit->set_runtime(runtime);
        audit->record_fit("shorter", "formatted", tokens, "<s>formatted");
        steps(*audit);
        audit->finish("x");
        return read_json(audit->file_path());
    };

    // Two chunks that join without a gap: positions 0 to 2, then 3 and 4, which makes 5 accepted
    // tokens.
    auto exact = verdict([&](InferenceAudit& a) {
        a.submit_prompt(0, {1, 10, 11});
        a.prompt_result(0);
        a.submit_prompt(3, {12, 13});
        a.prompt_result(0);
    });
    EXPECT_TRUE(exact.value("allPromptTokensAcceptedExactly").toBool());
    EXPECT_EQ(exact.value("acceptedPromptTokens").toInt(), 5);
    EXPECT_EQ(exact.value("selectedFitAttempt").toInt(), 0);
    const auto fit = exact.value("fitAttempts").toArray().at(0).toObject();
    EXPECT_TRUE(fit.value("userPromptChanged").toBool());
    EXPECT_FALSE(fit.value("withinBudget").toBool());
    EXPECT_TRUE(fit.value("formattedTextPresentInTokens").toBool());
    EXPECT_EQ(exact.value("promptDecodeCalls").toArray().at(1).toObject().value("status").toString(), "accepted");

    // The chunk agrees with the fitted tokens from position 2 on, so the call itself matches, but
    // positions 0 and 1 were never accepted and the whole verdict is false.
    auto skipped = verdict([&](InferenceAudit& a) {
        a.submit_prompt(2, {11, 12, 13});
        a.prompt_result(0);
    });
    EXPECT_FALSE(skipped.value("allPromptTokensAcceptedExactly").toBool());
    EXPECT_TRUE(skipped.value("promptDecodeCalls").toArray().at(0).toObject().value("matchesFittedTokens").toBool());

    // All five tokens are submitted, but with a decode status of 3 instead of 0 none of them
    // counts as accepted.
    auto failed = verdict([&](InferenceAudit& a) {
        a.submit_prompt(0, {1, 10, 11, 12, 13});
        a.prompt_result(3);
    });
    EXPECT_FALSE(failed.value("allPromptTokensAcceptedExactly").toBool());
    EXPECT_EQ(failed.value("acceptedPromptTokens").toInt(), 0);
    const auto call = failed.value("promptDecodeCalls").toArray().at(0).toObject();
    EXPECT_EQ(call.value("status").toString(), "failed");
    EXPECT_EQ(call.value("decodeStatus").toInt(), 3);
}

TEST_F(InferenceAuditTest, StepsOutOfOrderAreRefused)
{
    env().set("TESSARY_INFERENCE_AUDIT_DIR", Utils::path_to_utf8(root()));
    std::string id;
    auto audit = open(id);
    EXPECT_EQ(error_of([&] { audit->prompt_result(0); }), "Prompt decode result has no pending audit submission");
    audit->record_fit("u", "f", {1, 2}, "f");
    audit->submit_prompt(0, {1, 2});
    // The refusal leaves the pending submission as it was: the prompt_result(0) that follows still
    // settles it.
    EXPECT_EQ(error_of([&] { audit->submit_prompt(2, {3}); }),
              "Cannot submit another prompt chunk before recording the previous decode result");
    audit->prompt_result(0);
    EXPECT_EQ(error_of([&] { audit->record_fit("u", "f", {1}, "f"); }),
              "Cannot fit another prompt after prompt decoding has started");
    audit->fail("boom");
    const auto record = read_json(audit->file_path());
    EXPECT_EQ(record.value("status").toString(), "failed");
    EXPECT_EQ(record.value("error").toString(), "boom");
}

TEST_F(InferenceAuditTest, CapturedTextsKeepTheirExactBytes)
{
    env().set("TESSARY_INFERENCE_AUDIT_DIR", Utils::path_to_utf8(root()));
    std::string id;
    // The bytes C3 A9 form one valid character and FF is not valid UTF-8; the string is 11 bytes
    // long. The text field can only show FF as U+FFFD, so the exact bytes are read back from
    // base64.
    const std::string odd = std::string("caf\xC3\xA9 \xFF end");
    // Called directly because open() passes a template; the empty one here selects the
    // plain-text-fallback mode.
    auto audit = InferenceAudit::from_environment("/m.gguf", "s", odd, "", id, 1);
    audit->finish("");
    const auto record = read_json(audit->file_path());
    const auto prompt = record.value("originalUserPrompt").toObject();
    EXPECT_EQ(QByteArray::fromBase64(prompt.value("base64").toString().toLatin1()).toStdString(), odd);
    EXPECT_EQ(prompt.value("bytes").toInt(), static_cast<int>(odd.size()));
    EXPECT_EQ(prompt.value("sha256").toString().size(), 64);
    EXPECT_TRUE(prompt.value("text").toString().contains(QChar(0xFFFD)));
    EXPECT_EQ(record.value("templateMode").toString(), "plain-text-fallback");
}
