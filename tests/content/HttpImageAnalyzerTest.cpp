// The remote vision analyzer against a scripted OpenAI-compatible service:
// the image as a PNG data URL, then the text-only file-name request.

#include "ImageTestFiles.hpp"
#include "IsolatedTest.hpp"
#include "ScriptedHttpServer.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "content/ContentAnalysisUnavailable.hpp"
#include "content/HttpImageAnalyzer.hpp"
#include "content/ImageAnalyzerFactory.hpp"
#include "content/VisualLlmRuntime.hpp"
#include "llm/ChatCompletionCancelled.hpp"

#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <stdexcept>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// Builds the minimal reply, with the text at choices[0].message.content. Going through the JSON
// classes takes care of escaping quotes and line breaks in the text.
std::string chat_reply(const std::string& text)
{
    QJsonObject message{{"role", "assistant"}, {"content", QString::fromStdString(text)}};
    QJsonObject choice{{"index", 0}, {"message", message}};
    return QJsonDocument(QJsonObject{{"choices", QJsonArray{choice}}}).toJson(QJsonDocument::Compact).toStdString();
}

// A body that is not a JSON object gives an empty object, so later lookups return defaults and the
// comparisons fail instead of crashing.
QJsonObject parse(const std::string& body)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(body)).object();
}

// Serves a list of replies in order, whatever the request contains. The handler runs on a server
// thread while the test body runs on its own, so the replies and their counter are shared under
// mutex_.
class HttpImageAnalyzerTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        server_.server().Post("/v1/chat/completions", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            const std::size_t index = served_++;
            // Once the list is used up, the last reply is repeated. script() must therefore have
            // set at least one reply before a request arrives.
            const auto& [status, body] = index < replies_.size() ? replies_[index] : replies_.back();
            res.status = status;
            res.set_content(body, "application/json");
            // Runs after the reply is filled in but before it is sent, and with mutex_ held. A
            // hook that called script() would block forever on the same mutex.
            if (on_request_) on_request_(index);
        });
        server_.start();
        images_ = env().make_dir("img");
    }

    // Replaces the replies and resets the counter together under the lock, so the handler can't
    // pair a new list with an old index.
    void script(std::vector<std::pair<int, std::string>> replies)
    {
        std::lock_guard lock(mutex_);
        replies_ = std::move(replies);
        served_ = 0;
    }

    // The base URL ends in "/v1", and the handler in SetUp answers the chat completions path below
    // it. The key is empty unless a test needs one.
    CustomApiEndpoint endpoint(const std::string& key = "") const
    {
        return {"api_1", "Vision", "", server_.base_url() + "/v1", key, "vision-model", true};
    }

    // The format is passed explicitly, so it does not depend on how the extension in the name is
    // spelled.
    fs::path jpeg(const std::string& name, int width, int height) const
    {
        write_image(images_ / name, gradient_image(width, height), "jpeg");
        return images_ / name;
    }

    ScriptedHttpServer server_;
    fs::path images_;
    std::mutex mutex_;
    std::vector<std::pair<int, std::string>> replies_;
    std::size_t served_ = 0;
    // Optional hook that receives the zero-based number of the request since the last script()
    // call; an empty function is skipped.
    std::function<void(std::size_t)> on_request_;
};

} // namespace

TEST_F(HttpImageAnalyzerTest, AnApiBackendDescribesThenNamesTheImage)
{
    // The order matters: the first reply is taken as the description and the second as the file
    // name.
    script({{200, chat_reply("A long panorama of a harbour at dawn.")}, {200, chat_reply("harbour_dawn_panorama")}});
    std::string error;
    // The part after the colon is the id of the connection that endpoint() returns.
    const auto backend =
        VisualLlmRuntime::resolve_active_backend("http-vision:api_1", {}, {endpoint()}, &error);
    ASSERT_TRUE(backend) << error;
    ImageAnalyzerSettings settings;
    settings.use_gpu = false;
    auto analyzer = ImageAnalyzerFactory::create(*backend, settings);

    const auto result = analyzer->analyze(jpeg("panorama.jpg", 4000, 1000));
    EXPECT_EQ(result.description, "A long panorama of a harbour at dawn.");
    // The stem comes from the second reply and the extension from the image's own name.
    EXPECT_EQ(result.suggested_name, "harbour_dawn_panorama.jpg");
    EXPECT_FALSE(result.timing_available);

    const auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
        EXPECT_FALSE(request.headers.count("Authorization")) << "an empty key sends no authorization";
    }
    const QJsonObject first = parse(requests[0].body);
    EXPECT_EQ(first.value("model").toString(), "vision-model");
    // The default of true makes a missing "stream" member fail as well: it has to be present and
    // false.
    EXPECT_EQ(first.value("stream").toBool(true), false);
    EXPECT_EQ(first.value("max_tokens").toInt(), 512);
    const QJsonArray parts = first.value("messages").toArray().at(0).toObject().value("content").toArray();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts.at(0).toObject().value("text").toString().toStdString(), HttpImageAnalyzer::kDescriptionPrompt);
    // The image travels as the second part, after the prompt text. The prefix checked below is 22
    // characters long, which is why mid(22) starts exactly at the base64 data.
    const QString url = parts.at(1).toObject().value("image_url").toObject().value("url").toString();
    ASSERT_TRUE(url.startsWith("data:image/png;base64,")) << url.left(40).toStdString();
    QImage sent;
    ASSERT_TRUE(sent.loadFromData(QByteArray::fromBase64(url.mid(22).toLatin1()), "PNG"));
    // The 4000x1000 image is fitted into a box of 1536: 1536 / 4000 = 0.384, and 1000 * 0.384 =
    // 384.
    EXPECT_EQ(sent.size(), QSize(1536, 384));

    const QJsonObject second = parse(requests[1].body);
    EXPECT_EQ(second.value("max_tokens").toInt(), 128);
    const QJsonValue content = second.value("messages").toArray().at(0).toObject().value("content");
    ASSERT_TRUE(content.isString()) << "the file-name request carries no image";
    EXPECT_TRUE(content.toString().contains("Use at most 3 meaningful words"));
    // The text of the first reply has to appear at the end of the second prompt, which shows that
    // the name is derived from the description and not from the image.
    EXPECT_TRUE(content.toString().endsWith("Description:\nA long panorama of a harbour at dawn."));
}

TEST_F(HttpImageAnalyzerTest, WordLimitIsClampedIntoThreeToSix)
{
    script({{200, chat_reply("Boats.")}, {200, chat_reply("boats")}});
    // Pairs of the configured limit and the one expected in the prompt: 0 and 1 are raised to 3, 9
    // is lowered to 6, and values in between stay.
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 3}, {1, 3}, {3, 3}, {5, 5}, {9, 6}};
    const fs::path image = jpeg("boats.jpg", 20, 10);
    for (const auto& [given, used] : cases) {
        SCOPED_TRACE(given);
        ImageAnalyzerSettings settings;
        settings.max_filename_words = given;
        HttpImageAnalyzer analyzer(endpoint("secret-key"), settings);
        {
            std::lock_guard lock(mutex_);
            // Goes back to the first reply for each round. Without this, later rounds would get
            // "boats" for the description as well, since the last reply repeats.
            served_ = 0;
        }
        analyzer.analyze(image);
        // Each analysis sends the description request first, so the last one recorded is this
        // round's file-name request.
        const auto requests = server_.requests();
        const QString prompt =
            parse(requests.back().body).value("messages").toArray().at(0).toObject().value("content").toString();
        EXPECT_TRUE(prompt.contains(QString("Use at most %1 meaningful words").arg(used)))
            << prompt.toStdString();
        // A non-empty key goes out as a bearer token, on the text-only request too.
        EXPECT_EQ(requests.back().headers.find("Authorization")->second, "Bearer secret-key");
    }
}

TEST_F(HttpImageAnalyzerTest, StemFallsBackToTheDescriptionThenToTheFileName)
{
    // The space and the capital extension are deliberate input: the stem is normalized, while
    // ".JPG" is kept as written.
    const fs::path image = jpeg("IMG 0042.JPG", 20, 10);
    ImageAnalyzerSettings settings;

    // "a photo of the image" leaves no meaningful word, so the stem is built from the description.
    // "Red kayak on a lake." loses "on" and "a" and becomes "red_kayak_lake".
    script({{200, chat_reply("Red kayak on a lake.")}, {200, chat_reply("a photo of the image")}});
    EXPECT_EQ(HttpImageAnalyzer(endpoint(), settings).analyze(image).suggested_name, "red_kayak_lake.JPG");

    RuntimeLog log;
    // The naming request fails, and "The image." has no meaningful word either, so the file's own
    // name is used: "IMG 0042" becomes "image_img_0042". The failure is logged but does not fail
    // the analysis, because a description was already received.
    script({{200, chat_reply("The image.")}, {500, R"({"error":{"message":"boom"}})"}});
    const auto result = HttpImageAnalyzer(endpoint(), settings).analyze(image);
    EXPECT_EQ(result.suggested_name, "image_img_0042.JPG");
    EXPECT_TRUE(log.contains("Vision API filename request failed; deriving filename from description: ")) << log.text();
}

TEST_F(HttpImageAnalyzerTest, CancellationIsNeverTurnedIntoAFallback)
{
    const fs::path image = jpeg("boats.jpg", 20, 10);
    // Atomic because the hook sets it on a server thread while the analyzer reads it through
    // cancel_requested.
    std::atomic<bool> cancel{false};
    ImageAnalyzerSettings settings;
    settings.cancel_requested = [&] { return cancel.load(); };
    script({{200, chat_reply("Boats.")}, {200, chat_reply("boats")}});
    // The flag goes up while the file-name request is under way.
    on_request_ = [&](std::size_t index) {
        // The description request, index 0, passes untouched, so the cancellation falls into the
        // second step.
        if (index != 1) return;
        cancel = true;
        // Holds the reply back, so the analyzer is still waiting for an answer when the flag is
        // up.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    };
    HttpImageAnalyzer analyzer(endpoint(), settings);
    // The description is already there and could supply a stem, yet the exception has to reach the
    // caller.
    EXPECT_THROW(analyzer.analyze(image), ChatCompletionCancelled);

    // Already cancelled: nothing is sent.
    on_request_ = nullptr;
    // The server still has the requests of the first run on record, so the count is compared
    // instead of expecting an empty list.
    const auto before = server_.requests().size();
    EXPECT_THROW(analyzer.analyze(image), ChatCompletionCancelled);
    EXPECT_EQ(server_.requests().size(), before);
}

TEST_F(HttpImageAnalyzerTest, UnreadableImagesAndBadConnectionsFailClearly)
{
    write_bytes(images_ / "broken.png", "not a png");
    HttpImageAnalyzer analyzer(endpoint(), {});
    try {
        analyzer.analyze(images_ / "broken.png");
        // Reached when nothing was thrown. FAIL records the error and returns from the test at
        // once.
        FAIL() << "expected ContentAnalysisUnavailable";
    } catch (const ContentAnalysisUnavailable& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("Could not decode image for API analysis: ")) << e.what();
    }
    // Decoding comes before the first request, so a broken image costs no call to the service.
    EXPECT_TRUE(server_.requests().empty());

    // Each copy has a single defect, so either one alone must be enough for the refusal.
    auto disabled = endpoint();
    disabled.image_analysis_enabled = false;
    auto no_url = endpoint();
    no_url.base_url.clear();
    for (const auto& connection : {disabled, no_url}) {
        try {
            // The constructor itself refuses the connection, before an image is involved.
            HttpImageAnalyzer rejected(connection, {});
            FAIL() << "expected a rejected connection";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Image analysis requires an enabled vision-capable API connection.");
        }
    }
}

// A short key lives inside the analyzer object itself; once it is destroyed no
// byte of the key may remain there.
TEST_F(HttpImageAnalyzerTest, NoCopyOfTheKeyOutlivesTheAnalyzer)
{
    // Short on purpose: common string implementations keep 12 characters inside the string object.
    // A long key would sit on the heap, where the search below does not look.
    const std::string key = "sk-short-key";
    // Raw storage keeps the bytes in place after the object is destroyed. The alignment must be
    // given because a char array alone does not guarantee it.
    alignas(HttpImageAnalyzer) unsigned char storage[sizeof(HttpImageAnalyzer)];
    auto* analyzer = new (storage) HttpImageAnalyzer(endpoint(key), ImageAnalyzerSettings{});
    // An object made with placement new has to be destroyed by hand, exactly once; the array
    // itself goes away with the scope.
    analyzer->~HttpImageAnalyzer();
    // The explicit length makes the search cover the whole object, past zero bytes.
    const std::string_view bytes(reinterpret_cast<const char*>(storage), sizeof(storage));
    EXPECT_EQ(bytes.find(key), std::string_view::npos);
}
