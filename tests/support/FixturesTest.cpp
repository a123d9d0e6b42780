// Proves the test fixtures the other suites stand on: the tiny model loads
// through the run-time loaded pack and obeys a grammar, llama-server answers a
// chat completion, the scripted HTTP server serves and records, and the
// isolated environment keeps tests away from the real home folder.

#include "IsolatedTest.hpp"
#include "LlamaServer.hpp"
#include "NormalUser.hpp"
#include "ScriptedHttpServer.hpp"
#include "TinyModel.hpp"

#include "config/Utils.hpp"

#include <llama.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <dlfcn.h>

#include <regex>
#include <string>
#include <vector>

using namespace tessary::test;

namespace {

// The pack loaded by path, every function resolved by name: the program's own
// way of reaching llama.cpp, in miniature.
class PackLibraries {
public:
    // Opens the libraries in the order of their dependencies, so that each finds the ones it needs
    // already loaded from the pack folder. The first failure keeps the text of dlerror and ends
    // the constructor, which leaves llama_ null and makes ok() false; callers check ok() before
    // they use fn().
    PackLibraries()
    {
        for (const char* name : {"libggml-base.so.0", "libggml-cpu.so.0", "libggml.so.0", "libllama.so.0", "libmtmd.so.0"}) {
            const auto path = TinyModel::pack_dir() / name;
            void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (handle == nullptr) {
                error_ = ::dlerror();
                return;
            }
            handles_.push_back(handle);
        }
        // Index 3 is libllama.so.0 in the list above, so a change to that list must keep this
        // index in step.
        llama_ = handles_[3];
    }
    ~PackLibraries()
    {
        // Left loaded: ggml keeps global state that does not survive unloading.
    }

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // The symbol comes back as an untyped address and is cast without a check, so Fn must be the
    // function's exact type. A missing name throws here instead of crashing at the call.
    template <typename Fn>
    Fn* fn(const char* name) const
    {
        void* address = ::dlsym(llama_, name);
        if (address == nullptr) {
            throw std::runtime_error(std::string("missing symbol ") + name);
        }
        return reinterpret_cast<Fn*>(address);
    }

private:
    std::vector<void*> handles_;
    void* llama_ = nullptr;
    std::string error_;
};

// Takes the type from the declaration in llama.h and the symbol from the same word, so the two
// cannot differ: PACK_FN(libs, llama_free) becomes fn<decltype(llama_free)>("llama_free").
// decltype does not evaluate the function, so this needs no linking to the library.
#define PACK_FN(libs, name) (libs).fn<decltype(name)>(#name)

// Decodes the whole prompt as the first batch, then feeds each sampled token back as a batch of
// one. Returns only the generated text, without the prompt, and stops at an end-of-generation
// token or after max_tokens. Failures to load, tokenize or decode are thrown as
// std::runtime_error, which gtest reports as a failed test.
std::string generate_with_grammar(const PackLibraries& libs, const std::filesystem::path& model_path,
                                  const std::string& prompt, const char* grammar, int max_tokens)
{
    PACK_FN(libs, llama_backend_init)();
    auto model_params = PACK_FN(libs, llama_model_default_params)();
    // No layer goes to a GPU, as the pack opened above brings only the CPU backend.
    model_params.n_gpu_layers = 0;
    llama_model* model = PACK_FN(libs, llama_model_load_from_file)(model_path.c_str(), model_params);
    if (model == nullptr) {
        throw std::runtime_error("model did not load");
    }
    const llama_vocab* vocab = PACK_FN(libs, llama_model_get_vocab)(model);

    auto ctx_params = PACK_FN(libs, llama_context_default_params)();
    ctx_params.n_ctx = 512;
    ctx_params.n_batch = 512;
    ctx_params.n_threads = 2;
    ctx_params.n_threads_batch = 2;
    llama_context* ctx = PACK_FN(libs, llama_init_from_model)(model, ctx_params);
    if (ctx == nullptr) {
        PACK_FN(libs, llama_model_free)(model);
        throw std::runtime_error("context did not initialise");
    }

    // Room for one token per byte and a few special ones: the 15 bytes of "Is this a test?" give
    // 23 places. llama_tokenize answers with a negative number when the buffer is too small.
    std::vector<llama_token> tokens(prompt.size() + 8);
    const int n = PACK_FN(libs, llama_tokenize)(vocab, prompt.data(), static_cast<int32_t>(prompt.size()),
                                                tokens.data(), static_cast<int32_t>(tokens.size()), true, true);
    if (n < 0) {
        throw std::runtime_error("tokenize failed");
    }
    tokens.resize(static_cast<std::size_t>(n));

    llama_sampler* chain = PACK_FN(libs, llama_sampler_chain_init)(PACK_FN(libs, llama_sampler_chain_default_params)());
    // The order in the chain matters: the grammar first rules out the tokens that would break it,
    // then the sampler with the fixed seed draws from what is left. The chain owns both samplers
    // once they are added.
    PACK_FN(libs, llama_sampler_chain_add)(chain, PACK_FN(libs, llama_sampler_init_grammar)(vocab, grammar, "root"));
    PACK_FN(libs, llama_sampler_chain_add)(chain, PACK_FN(libs, llama_sampler_init_dist)(1234));

    std::string text;
    // The batch only points into tokens, so the vector must not be resized or destroyed before the
    // first decode.
    llama_batch batch = PACK_FN(libs, llama_batch_get_one)(tokens.data(), static_cast<int32_t>(tokens.size()));
    // Lives outside the loop because the batch made at the end of one round points to it and is
    // decoded in the next.
    llama_token next = 0;
    for (int i = 0; i < max_tokens; ++i) {
        if (PACK_FN(libs, llama_decode)(ctx, batch) != 0) {
            throw std::runtime_error("decode failed");
        }
        // Index -1 means the logits of the last token decoded. Sampling also tells the chain which
        // token was taken, which moves the grammar forward.
        next = PACK_FN(libs, llama_sampler_sample)(chain, ctx, -1);
        if (PACK_FN(libs, llama_vocab_is_eog)(vocab, next)) {
            break;
        }
        char piece[64];
        const int len = PACK_FN(libs, llama_token_to_piece)(vocab, next, piece, sizeof piece, 0, true);
        // The piece has no terminating null, so its length must be passed on.
        if (len > 0) {
            text.append(piece, static_cast<std::size_t>(len));
        }
        batch = PACK_FN(libs, llama_batch_get_one)(&next, 1);
    }
    // Frees the samplers along with the chain; the context goes before the model it was made from.
    PACK_FN(libs, llama_sampler_free)(chain);
    PACK_FN(libs, llama_free)(ctx);
    PACK_FN(libs, llama_model_free)(model);
    return text;
}

} // namespace

// The grammar leaves just three possible answers, whatever the model's weights prefer, so the
// match proves that the grammar was obeyed. The longest, {"answer": "maybe"}, has 19 bytes, so 40
// tokens are enough even at one byte per token.
TEST(TinyModelFixture, LoadsThroughThePackAndFollowsAGrammar)
{
    PackLibraries libs;
    ASSERT_TRUE(libs.ok()) << libs.error();

    const char* grammar = R"gbnf(root ::= "{\"answer\": \"" ("yes" | "no" | "maybe") "\"}")gbnf";
    for (auto form : {TinyModel::ChatTemplate::With, TinyModel::ChatTemplate::Without}) {
        const auto model = TinyModel::path(form);
        ASSERT_TRUE(std::filesystem::exists(model));
        EXPECT_LT(std::filesystem::file_size(model), 1024u * 1024u);
        const std::string answer = generate_with_grammar(libs, model, "Is this a test?", grammar, 40);
        EXPECT_TRUE(std::regex_match(answer, std::regex(R"re(\{"answer": "(yes|no|maybe)"\})re"))) << answer;
    }
}

// Checks the form of the reply, one choice with a string as its content, and not its words, which
// may be anything from such a model. The limit of 8 tokens keeps the answer short.
TEST(LlamaServerFixture, AnswersOneChatCompletion)
{
    LlamaServer server(TinyModel::path(TinyModel::ChatTemplate::With));
    httplib::Client client("127.0.0.1", server.port());
    client.set_read_timeout(60, 0);

    QJsonObject message{{"role", "user"}, {"content", "Say something."}};
    QJsonObject body{{"messages", QJsonArray{message}}, {"max_tokens", 8}, {"temperature", 0}};
    const auto payload = QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString();
    auto res = client.Post("/v1/chat/completions", payload, "application/json");
    // The result is false when no response arrived at all, so its status may be read only after
    // this check.
    ASSERT_TRUE(res) << httplib::to_string(res.error());
    ASSERT_EQ(res->status, 200) << res->body;

    const auto reply = QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).object();
    const auto choices = reply.value("choices").toArray();
    ASSERT_EQ(choices.size(), 1);
    EXPECT_TRUE(choices.at(0).toObject().value("message").toObject().value("content").isString());
}

TEST(ScriptedHttpServerFixture, ServesOnLoopbackAndRecordsRequests)
{
    ScriptedHttpServer fake;
    // The route is in place before start(), so the first request already finds it. The status 201
    // differs from the default 200, which shows that the handler's own answer came through.
    fake.server().Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.status = 201;
        res.set_content("got " + req.body, "text/plain");
    });
    fake.start();
    EXPECT_EQ(fake.base_url(), "http://127.0.0.1:" + std::to_string(fake.port()));

    httplib::Client client("127.0.0.1", fake.port());
    auto res = client.Post("/echo", "hello", "text/plain");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 201);
    EXPECT_EQ(res->body, "got hello");

    const auto seen = fake.requests();
    // An assertion rather than an expectation, since seen[0] must not be read from an empty list.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/echo");
    EXPECT_EQ(seen[0].body, "hello");

    // Known at once when the answer arrives, also for a path without a handler.
    auto missing = client.Post("/missing", "x", "text/plain");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    const auto after = fake.requests();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1].path, "/missing");
}

TEST(IsolatedEnvironmentFixture, RedirectsEveryUserFolderAndRestoresThem)
{
    const auto home_before = Utils::getenv_utf8("HOME");
    const auto config_before = Utils::getenv_utf8("TESSARY_CONFIG_DIR");
    {
        // Ends with the inner block, and the checks after it expect the old values back. They
        // compare optionals, so a variable that was unset before must be unset again, not empty.
        IsolatedEnvironment env;
        for (const char* name : {"HOME", "TESSARY_CONFIG_DIR", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            const auto value = Utils::getenv_utf8(name);
            ASSERT_TRUE(value.has_value()) << name;
            EXPECT_TRUE(value->starts_with(Utils::path_to_utf8(env.root()))) << name;
            EXPECT_TRUE(std::filesystem::is_directory(*value)) << name;
        }
        env.set("TESSARY_SOMETHING", std::nullopt);
        EXPECT_FALSE(Utils::getenv_utf8("TESSARY_SOMETHING").has_value());
    }
    EXPECT_EQ(Utils::getenv_utf8("HOME"), home_before);
    EXPECT_EQ(Utils::getenv_utf8("TESSARY_CONFIG_DIR"), config_before);
}

// A test that reruns itself as the normal user must be skipped, not failed,
// where that user cannot make the test's temporary folders.
TEST(NormalUserFixture, ARerunNeedsATempFolderTheNormalUserMayWrite)
{
    if (!NormalUser::is_root()) GTEST_SKIP() << "only root reruns a test as the normal user";
    IsolatedEnvironment env;
    const std::filesystem::path private_temp = env.make_dir("private-temp");
    std::filesystem::permissions(private_temp, std::filesystem::perms::owner_all);
    const std::filesystem::path shared_temp = env.make_dir("shared-temp");
    std::filesystem::permissions(shared_temp, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    // The parents of both must be open to the normal user for the shared one to count.
    for (auto folder = env.root(); folder != folder.root_path(); folder = folder.parent_path()) {
        // Adds only the right to pass through, not to list. The loop climbs until it meets the
        // file system's root: for /tmp/x it changes /tmp/x and then /tmp.
        std::filesystem::permissions(folder, std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
    }
    EXPECT_FALSE(NormalUser::normal_user_can_write(Utils::path_to_utf8(private_temp)));
    EXPECT_TRUE(NormalUser::normal_user_can_write(Utils::path_to_utf8(shared_temp)));
    // The private folder is now the one for temporary files, so a rerun has to be ruled out.
    env.set("TMPDIR", Utils::path_to_utf8(private_temp));
    EXPECT_FALSE(NormalUser::can_rerun_current_test());
}

// Asked for its usage, the model writer prints it instead of writing a model
// file named after the option.
TEST(TinyModelFixture, HelpPrintsTheUsageAndWritesNoFile)
{
    IsolatedEnvironment env;
    const std::filesystem::path working = env.make_dir("working");
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        QProcess tool;
        // The tool starts in an empty folder, so a file written under a relative name such as
        // --help would make the is_empty check fail.
        tool.setWorkingDirectory(QString::fromStdString(Utils::path_to_utf8(working)));
        tool.start(QStringLiteral(TESSARY_TEST_TINY_GGUF_TOOL), {QString::fromLatin1(option)});
        ASSERT_TRUE(tool.waitForFinished(30000));
        EXPECT_EQ(tool.exitCode(), 0);
        EXPECT_TRUE(tool.readAllStandardOutput().startsWith("usage: "));
        EXPECT_TRUE(std::filesystem::is_empty(working));
    }
    QProcess misplaced;
    misplaced.setWorkingDirectory(QString::fromStdString(Utils::path_to_utf8(working)));
    // With an option as its first argument the tool must refuse with exit code 2, and leave no
    // file called --layers.
    misplaced.start(QStringLiteral(TESSARY_TEST_TINY_GGUF_TOOL), {QStringLiteral("--layers"), QStringLiteral("2")});
    ASSERT_TRUE(misplaced.waitForFinished(30000));
    EXPECT_EQ(misplaced.exitCode(), 2);
    EXPECT_TRUE(std::filesystem::is_empty(working));
}
