// The local client on the tiny model through the build's CPU runtime pack.

#include "IsolatedTest.hpp"
#include "TinyModel.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "config/Utils.hpp"
#include "llm/ChatCompletionCancelled.hpp"
#include "llm/LLMRequestRunner.hpp"
#include "llm/LocalLLMClient.hpp"
#include "llm/PromptBudgetError.hpp"
#include "llm/RequestRefusedError.hpp"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

constexpr auto kFile = static_cast<FileType>(0);

// Admits exactly two members: createFolder, which must be true, and a targetFolder of at least one
// character. The checks on the constrained answer follow from this.
const char* kNewFolderSchema =
    R"({"type":"object","properties":{"createFolder":{"const":true},"targetFolder":{"type":"string","minLength":1}},)"
    R"("required":["createFolder","targetFolder"],"additionalProperties":false})";

// A fixed seed and thread count keep the tiny model's output repeatable between runs. Without a
// value, output_tokens leaves the length to each request.
LocalLLMClient::Options seeded(std::optional<int> output_tokens = std::nullopt)
{
    LocalInferenceOptions inference;
    inference.seed = 1234;
    inference.threads = 2;
    inference.output_tokens = output_tokens;
    LocalLLMClient::Options options;
    options.inference_options = inference;
    return options;
}

std::string model(TinyModel::ChatTemplate form = TinyModel::ChatTemplate::With)
{
    return Utils::path_to_utf8(TinyModel::path(form));
}

class LocalLLMClientTest : public IsolatedTest {
protected:
    // Loads the runtime once for the suite, before the first test constructs a client.
    static void SetUpTestSuite() { ensure_runtime_loaded(); }
};

} // namespace

TEST_F(LocalLLMClientTest, CategorizesAFileWithEitherModelForm)
{
    for (auto form : {TinyModel::ChatTemplate::With, TinyModel::ChatTemplate::Without}) {
        LocalLLMClient client(model(form), nullptr, seeded());
        std::string answer;
        // The assignment sits inside the macro so that an exception is reported as a failure and
        // the answer can still be looked at afterwards.
        EXPECT_NO_THROW(answer = client.categorize_file("report.pdf", "/home/u/report.pdf", kFile, ""));
        EXPECT_GT(client.last_context_size(), 0);
        // The tiny model writes noise, so an empty answer is allowed. What is checked is that a
        // non-empty one has lost its leading space.
        if (!answer.empty()) {
            EXPECT_NE(answer.front(), ' ');
        }
    }
}

TEST_F(LocalLLMClientTest, AConstrainedRequestAnswersWithinTheSchema)
{
    // The tiny model's noise closes the free string at random: sample near
    // uniformly and leave it room to end.
    env().set("TESSARY_CTX_TOKENS", "4096");
    auto options = seeded(1536);
    // 10 is the highest temperature the options accept, and a min_p of 0 drops no token for being
    // unlikely, so the quote that closes the string keeps its chance at every step.
    options.inference_options->temperature = 10.0f;
    options.inference_options->min_p = 0.0f;
    LocalLLMClient client(model(), nullptr, options);
    const std::string answer = client.categorize_file_constrained(
        "report.pdf", "/home/u/report.pdf", kFile, "[[TESSARY_FOLDER_TREE_MODE]]\n[[TESSARY_NEW_FOLDER_PROPOSAL]]",
        LLMResponseConstraint{kNewFolderSchema});

    // The whole answer must parse: one cut off by the token limit inside the string would be
    // reported here, with the text attached.
    QJsonParseError error{};
    const auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(answer), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << answer;
    ASSERT_TRUE(doc.isObject()) << answer;
    const auto object = doc.object();
    EXPECT_EQ(object.value("createFolder"), QJsonValue(true)) << answer;
    EXPECT_TRUE(object.value("targetFolder").isString());
    EXPECT_FALSE(object.value("targetFolder").toString().isEmpty());
    // Two members and no more, as additionalProperties is false in the schema.
    EXPECT_EQ(object.size(), 2);
}

TEST_F(LocalLLMClientTest, AnInvalidSeedStopsConstruction)
{
    env().set("TESSARY_LLM_SEED", "-1");
    try {
        // No options are passed, so the constructor takes the seed from the environment and throws
        // before there is a client to use.
        LocalLLMClient client(model());
        FAIL() << "constructed";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid inference control: TESSARY_LLM_SEED");
    }
}

TEST_F(LocalLLMClientTest, ADeadlineAlreadyPastReturnsWithoutAContext)
{
    LocalLLMClient client(model(), nullptr, seeded());
    // One second in the past, so the request is over before it starts: it gives an empty answer,
    // and a context size of 0 shows that no context was made for it.
    client.set_request_deadline(std::chrono::steady_clock::now() - std::chrono::seconds(1));
    EXPECT_EQ(client.complete_prompt("Say something.", 16), "");
    EXPECT_EQ(client.last_context_size(), 0);

    // Through the runner a zero timeout is a time-out, and the client stays usable.
    EXPECT_THROW(
        {
            try {
                LLMRequestRunner::run(client, [&] { return client.complete_prompt("Hi", 8); },
                                      std::chrono::milliseconds(0), nullptr);
            } catch (const std::runtime_error& e) {
                // The message is checked here and the exception thrown again, so that the
                // surrounding EXPECT_THROW still sees its type.
                EXPECT_STREQ(e.what(), "Timed out waiting for LLM response");
                throw;
            }
        },
        std::runtime_error);
    // With no deadline the same client must do real work again; the context size above 0 shows
    // that it did, as the text alone could be empty by chance.
    client.set_request_deadline(std::nullopt);
    EXPECT_NO_THROW(client.complete_prompt("Hi", 8));
    EXPECT_GT(client.last_context_size(), 0);
}

// The host's stop ends a request as a cancellation, never as an answer: an
// empty answer would be taken for the model's.
TEST_F(LocalLLMClientTest, TheStopCheckEndsARequestAsACancellation)
{
    // Asked to stop before the request: no context.
    int polls = 0;
    // Captured by reference, so the test can change the client's answer to "stop?" between
    // requests without building a new client.
    bool stop = true;
    auto options = seeded(48);
    options.stop_check = [&] {
        ++polls;
        return stop;
    };
    LocalLLMClient client(model(), nullptr, options);
    EXPECT_THROW(client.complete_prompt("Say something.", 48), ChatCompletionCancelled);
    EXPECT_THROW(client.categorize_file("a.txt", "a.txt", kFile, ""), ChatCompletionCancelled);
    EXPECT_EQ(client.last_context_size(), 0);
    // Two requests, two polls: each one ended at its first check, before it made a context.
    EXPECT_EQ(polls, 2);

    // Asked to stop while generating: the answer so far is dropped and the
    // request ends at once instead of running to its token limit.
    stop = false;
    polls = 0;
    int polls_to_finish = 0;
    // An undisturbed run with the same prompt, seed and limit, which measures how many polls a
    // full answer takes.
    EXPECT_NO_THROW(client.complete_prompt("Say something.", 48));
    polls_to_finish = polls;
    // The next client stops at its seventh poll. The full run must take more than that, or the
    // stop would come too late to cut anything short.
    ASSERT_GT(polls_to_finish, 8);
    polls = 0;
    options.stop_check = nullptr;
    // The options are built by a lambda called on the spot, because the stop check has to be in
    // them before the client is constructed.
    LocalLLMClient later(model(), nullptr, [&] {
        auto o = seeded(48);
        // Polls 1 to 6 answer no and the seventh answers yes, so the request gets going before it
        // is stopped.
        o.stop_check = [&] { return ++polls > 6; };
        return o;
    }());
    EXPECT_THROW(later.complete_prompt("Say something.", 48), ChatCompletionCancelled);
    // Fewer polls than the full run means that it ended early, and the context size below tells
    // this apart from a stop before the start.
    EXPECT_LT(polls, polls_to_finish);
    EXPECT_GT(later.last_context_size(), 0);
    // Through the runner the cancellation reaches the caller as it is.
    polls = 0;
    // The count was set back to 0, so the stop again comes at the seventh poll. The 30 seconds are
    // far off, which leaves no reason for a time-out.
    EXPECT_THROW(LLMRequestRunner::run(later, [&] { return later.complete_prompt("Hi", 48); },
                                       std::chrono::seconds(30), nullptr),
                 ChatCompletionCancelled);
}

TEST_F(LocalLLMClientTest, ALongDocumentStepsTheContextUpAndBack)
{
    RuntimeLog log;
    LocalLLMClient client(model(), nullptr, seeded());
    ASSERT_EQ(client.context_params().n_ctx, 2048u);
    ASSERT_EQ(client.document_context_limit(), 4096); // the tiny model's training context

    std::string prompt;
    while (prompt.size() < 3000) prompt += "ab ";
    // The prompt is 3000 characters and comes to more than 3000 tokens: too many for the usual
    // 2048, but within 4096. Asking for the budget reports both sizes and changes neither.
    const auto budget = client.completion_budget(prompt, 16);
    ASSERT_TRUE(budget.has_value());
    EXPECT_GT(budget->prompt_tokens, 3000);
    EXPECT_EQ(budget->context_tokens, 2048);
    EXPECT_EQ(budget->context_limit, 4096);
    // The 16 tokens asked for are raised to 32. The same 32 is what gets subtracted from the
    // context in the refusal further down.
    EXPECT_EQ(budget->output_tokens, 32);

    EXPECT_NO_THROW(client.complete_document_prompt(prompt, 16));
    // The larger context serves this one request. The client's own parameters read 2048 again
    // afterwards, so later short prompts do not pay for it.
    EXPECT_EQ(client.last_context_size(), 4096);
    EXPECT_TRUE(log.contains(", context 4096 (model/runtime cap 4096)")) << log.text();
    // The prompt's size was known beforehand, so no context of 2048 was created first and thrown
    // away.
    EXPECT_FALSE(log.contains(", context 2048 (model/runtime cap")) << log.text();
    EXPECT_EQ(client.context_params().n_ctx, 2048u);
    EXPECT_EQ(client.context_params().n_batch, 2048u);

    std::string huge;
    while (huge.size() < 5000) huge += "ab ";
    try {
        client.complete_document_prompt(huge, 16);
        FAIL() << "a prompt beyond every context must ask for chunking";
    } catch (const PromptBudgetError& e) {
        EXPECT_STREQ(e.what(), "Document evidence needs chunking within the available model context");
        // 4096 tokens of context less 32 for the answer leaves 4064, the size a caller can cut its
        // chunks to.
        EXPECT_EQ(e.token_budget, 4096u - 32u);
    }
    // The parameters are back at their usual value after a refusal as well as after an answer.
    EXPECT_EQ(client.context_params().n_ctx, 2048u);
}

TEST_F(LocalLLMClientTest, ContextLengthAndDocumentLimitFollowTheEnvironment)
{
    // For n_ctx, 100 is raised to 512, "abc" is passed over in favour of the second variable, and
    // 0 gives the default 2048. For the document limit, a cap above 0 wins over the variable: 6000
    // is then cut to the training context of 4096, while 1000 stands. A cap of 0 leaves the
    // variable's 3000 in force.
    const struct {
        std::optional<std::string> ctx;
        std::optional<std::string> llama_ctx;
        std::optional<std::string> doc;
        int cap;
        unsigned n_ctx;
        int limit;
    } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, 0, 2048, 4096},
        {"100", std::nullopt, std::nullopt, 0, 512, 4096},
        {"20000", std::nullopt, std::nullopt, 0, 4096, 4096}, // 8192, then the training context
        {"abc", "1024", std::nullopt, 0, 1024, 4096},
        {"0", std::nullopt, "3000", 0, 2048, 3000},
        {std::nullopt, std::nullopt, "3000", 6000, 2048, 4096},
        {std::nullopt, std::nullopt, "3000", 1000, 2048, 1000},
    };
    for (const auto& c : cases) {
        // A row without a value removes the variable, so nothing carries over from the row before.
        env().set("TESSARY_CTX_TOKENS", c.ctx);
        env().set("LLAMA_CPP_MAX_CONTEXT", c.llama_ctx);
        env().set("TESSARY_DOCUMENT_MAX_CONTEXT_TOKENS", c.doc);
        auto options = seeded();
        options.document_context_cap = c.cap;
        LocalLLMClient client(model(), nullptr, options);
        EXPECT_EQ(client.context_params().n_ctx, c.n_ctx) << c.ctx.value_or("-");
        EXPECT_EQ(client.document_context_limit(), c.limit) << c.doc.value_or("-") << " cap " << c.cap;
    }
}

TEST_F(LocalLLMClientTest, ForcingTheCpuAffectsOnlyConstruction)
{
    // The three variables start in different states, two with a value and one absent, so that
    // restoring is checked for both kinds. Asking for Metal also gives force_cpu something to
    // override.
    env().set("TESSARY_GPU_BACKEND", "metal");
    env().set("LLAMA_ARG_DEVICE", std::nullopt);
    env().set("GGML_DISABLE_CUDA", "0");
    RuntimeLog log;
    auto options = seeded();
    options.force_cpu = true;
    {
        LocalLLMClient client(model(), nullptr, options);
        EXPECT_TRUE(log.contains("Forcing this local LLM client to use CPU backend."));
        EXPECT_TRUE(log.contains("CPU backend requested; disabling Metal for local LLM."));
        EXPECT_EQ(client.loaded_gpu_layers(), 0);
        // Checked while the client is still alive: the constructor has already put back whatever
        // it changed to reach the CPU.
        EXPECT_EQ(Utils::getenv_utf8("TESSARY_GPU_BACKEND"), "metal");
        EXPECT_FALSE(Utils::getenv_utf8("LLAMA_ARG_DEVICE").has_value());
        EXPECT_EQ(Utils::getenv_utf8("GGML_DISABLE_CUDA"), "0");
        // Changed during the client's life; the check after the inner scope expects the variable
        // to be absent again, as it was before construction.
        Utils::setenv_utf8("LLAMA_ARG_DEVICE", "changed");
    }
    // The destructor undoes what the client's life left behind.
    EXPECT_FALSE(Utils::getenv_utf8("LLAMA_ARG_DEVICE").has_value());
}

TEST_F(LocalLLMClientTest, ANamedBackendMustExistOnTheMachine)
{
    auto options = seeded();
    options.backend_name = "CPU"; // not the CPU shortcut: looked up as a GPU backend
    try {
        LocalLLMClient client(model(), nullptr, options);
        FAIL() << "constructed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Requested backend CPU cannot run this model with the current GPU settings.");
    }
    // In lower case the same word is the shortcut, so construction succeeds and no layers go to a
    // GPU. The name is therefore sensitive to case.
    options.backend_name = "cpu";
    LocalLLMClient client(model(), nullptr, options);
    EXPECT_EQ(client.loaded_gpu_layers(), 0);
}

TEST_F(LocalLLMClientTest, PromptLoggingEchoesRequestAndReply)
{
    LocalLLMClient client(model(), nullptr, seeded(4));
    client.set_prompt_logging_enabled(true);
    // Capturing starts after construction, so the text holds the output of the two requests and
    // not of the model load.
    testing::internal::CaptureStdout();
    client.categorize_file("report.pdf", "", kFile, "");
    client.complete_prompt("Translate this.", 4);
    const std::string out = testing::internal::GetCapturedStdout();
    // The replies are noise, so only the fixed labels are looked for, for both kinds of request
    // and both directions.
    for (const char* line : {"[DEV][PROMPT] Categorization request", "[system]", "[user]",
                             "[DEV][RESPONSE] Categorization reply", "[DEV][PROMPT] Completion request",
                             "[DEV][RESPONSE] Completion reply"}) {
        EXPECT_NE(out.find(line), std::string::npos) << line;
    }
}

TEST_F(LocalLLMClientTest, TheAuditRecordsTheFinishedAttemptOwnerOnly)
{
    const fs::path root = env().root() / "audit";
    // Set before the client is constructed, so the audit is on whether the directory is read then
    // or at the request.
    env().set("TESSARY_INFERENCE_AUDIT_DIR", Utils::path_to_utf8(root));
    LocalLLMClient client(model(), nullptr, seeded());
    const std::string answer = client.categorize_file_constrained(
        "report.pdf", "", kFile, "[[TESSARY_FOLDER_TREE_MODE]]",
        LLMResponseConstraint{R"({"type":"object","properties":{"ok":{"type":"boolean"}},"required":["ok"]})"});

    // Lists the audit directory from its first entry to the end iterator. One request must leave
    // exactly one entry, which holds a file for the attempt.
    std::vector<fs::path> requests{fs::directory_iterator(root), fs::directory_iterator()};
    ASSERT_EQ(requests.size(), 1u);
    const fs::path file = requests[0] / "attempt-1.json";
    ASSERT_TRUE(fs::is_regular_file(file));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask keeps the permission bits and drops the file type. 0600 lets the owner read and
    // write and gives group and others nothing, which matters because the record holds the answer.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    QFile f(QString::fromStdString(file.string()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto record = QJsonDocument::fromJson(f.readAll()).object();
    EXPECT_EQ(record.value("status").toString(), "finished");
    EXPECT_TRUE(record.value("allPromptTokensAcceptedExactly").toBool());
    EXPECT_EQ(record.value("templateMode").toString(), "llama-common-jinja-thinking-disabled");
    EXPECT_TRUE(record.value("responseConstraint").toObject().value("enforced").toBool());
    EXPECT_EQ(record.value("runtime").toObject().value("requestedBackend").toString(), "cpu");
    // The record must hold the text the caller received, character for character, not some earlier
    // form of it.
    EXPECT_EQ(record.value("returnedResponse").toObject().value("text").toString().toStdString(), answer);
    EXPECT_FALSE(record.value("generation").toObject().value("stopReason").toString().isEmpty());
}

// The tiny model's vocabulary has no pieces for text outside ASCII, and its
// tokenizer throws on such a prompt, as a server's may on one file's name.
// That fails the one request, as one the model could not process; the model
// stays loaded, and the next prompt is answered.
TEST_F(LocalLLMClientTest, APromptTheModelCannotTakeFailsOnlyItsRequest)
{
    env().set("TESSARY_CTX_TOKENS", "4096");
    LocalLLMClient client(model(), nullptr, seeded());
    for (const char* name : {"naïve.txt", "Licence é 🎉.txt"}) {
        SCOPED_TRACE(name);
        try {
            // Reaching the line after this call means that the name was tokenized, which would
            // leave the test without the fault it needs.
            client.categorize_file(name, std::string("/home/u/") + name, kFile, "");
            FAIL() << "the tiny model's tokenizer takes this name now; the test needs another fault";
        } catch (const RequestRefusedError& error) {
            EXPECT_EQ(error.status, 0);
            // This is the what() text of the exception as libstdc++ words it, carried through
            // unchanged, so the comparison is tied to that standard library.
            EXPECT_EQ(error.detail, "unordered_map::at");
        }
    }
    // The same client object answers a plain ASCII name, so the refusals above did not cost it its
    // model.
    EXPECT_NO_THROW(client.categorize_file("plain.txt", "/home/u/plain.txt", kFile, ""));
}
