// A rename job that names a picture through a remote vision service: the
// program as a child, the service scripted on loopback.
#include "HeadlessJobSupport.hpp"
#include "ImageTestFiles.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "llm/VisualModelCatalog.hpp"

#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <atomic>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// The lookups are chained without checks because a missing step in Qt JSON yields an undefined
// value instead of an error; a malformed body then fails the caller's size or string assertion.
// The value is returned untyped since a picture request holds an array of parts here and a naming
// request a plain string.
QJsonValue first_message_content(const std::string& body)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(body))
        .object()
        .value("messages")
        .toArray()
        .at(0)
        .toObject()
        .value("content");
}

// The scripted server belongs to the test process and lives as long as the test, so its list of
// requests runs on across both child runs.
class HeadlessVisionJobTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        ensure_core_application();
        work = env().make_dir("work");
        // The description first, then the file name for it.
        server.server().Post("/v1/chat/completions", [this](const httplib::Request&, httplib::Response& res) {
            // Replies go by arrival order, not by request content: index 0 gets the description,
            // any later request the file name. The counter is atomic because the handler runs on a
            // thread of the server, not on the test's.
            const int index = served++;
            res.set_content(chat_reply(index == 0 ? "A long panorama of a harbour at dawn." : "harbour_dawn_panorama"),
                            "application/json");
        });
        server.start();
    }

    // One API connection with image analysis on, chosen for text and pictures.
    void choose_vision_endpoint()
    {
        Settings settings;
        settings.load();
        CustomApiEndpoint endpoint;
        endpoint.name = "Vision";
        endpoint.base_url = server.base_url() + "/v1";
        endpoint.model = "vision-model";
        endpoint.image_analysis_enabled = true;
        const std::string id = settings.upsert_custom_api_endpoint(endpoint);
        settings.set_active_custom_api_id(id);
        settings.set_llm_choice(LLMChoice::Remote_Custom);
        settings.set_visual_model_id(http_visual_model_id(id));
        settings.set_analyze_images_by_content(true);
        // The child process reads its settings from disk, so they must be saved before run_tessary
        // starts it.
        settings.save();
    }

    fs::path work;
    ScriptedHttpServer server;
    std::atomic<int> served{0};
};

} // namespace

TEST_F(HeadlessVisionJobTest, ARenameJobNamesAPanoramaThroughTheVisionService)
{
    const fs::path pictures = work / "pictures";
    write_image(pictures / "DSC_0001.jpg", gradient_image(4000, 1000), "jpeg");
    choose_vision_endpoint();

    const auto outcome = run_tessary({"--headless", "--operation", "rename", "--review-only", "--path",
                                      path_text(pictures), "--review-file", path_text(work / "plan.json"), "--status-file",
                                      path_text(work / "s.json")});
    ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
    EXPECT_EQ(read_json(work / "s.json").value("status").toString(), "review_required");
    const QJsonArray entries = read_json(work / "plan.json").value("entries").toArray();
    ASSERT_EQ(entries.size(), 1) << outcome.out;
    EXPECT_EQ(entries.at(0).toObject().value("fileName").toString(), "DSC_0001.jpg");
    // The service replied without an extension; the job keeps the picture's own.
    EXPECT_EQ(entries.at(0).toObject().value("suggestedName").toString(), "harbour_dawn_panorama.jpg")
        << outcome.out;
    EXPECT_TRUE(fs::exists(pictures / "DSC_0001.jpg")) << "a review-only job moves nothing";

    const auto requests = server.requests();
    // One request describes the picture and one names it; the assertion also guards the index
    // accesses below.
    ASSERT_EQ(requests.size(), 2u) << outcome.out;
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(requests[0].body)).object().value("model").toString(),
              "vision-model");
    const QJsonArray parts = first_message_content(requests[0].body).toArray();
    ASSERT_EQ(parts.size(), 2) << requests[0].body.substr(0, 200);
    const QString url = parts.at(1).toObject().value("image_url").toObject().value("url").toString();
    // The source was a JPEG, yet it goes out as PNG. The prefix is 22 characters long, which is
    // where mid(22) starts the base64 payload.
    ASSERT_TRUE(url.startsWith("data:image/png;base64,")) << url.left(40).toStdString();
    QImage sent;
    ASSERT_TRUE(sent.loadFromData(QByteArray::fromBase64(url.mid(22).toLatin1()), "PNG"));
    // 4000 x 1000 is scaled by 0.384 to 1536 x 384, so the 4:1 shape survives.
    EXPECT_EQ(sent.size(), QSize(1536, 384));

    const QJsonValue naming = first_message_content(requests[1].body);
    ASSERT_TRUE(naming.isString()) << "the file-name request carries no image";
    EXPECT_TRUE(naming.toString().endsWith("Description:\nA long panorama of a harbour at dawn."));

    // A second job over the same picture is answered from the store: a paid
    // service is not asked again.
    const auto again = run_tessary({"--headless", "--operation", "rename", "--review-only", "--path",
                                    path_text(pictures), "--review-file", path_text(work / "again.json")});
    ASSERT_EQ(again.exit_code, 0) << again.out << again.err;
    EXPECT_EQ(read_json(work / "again.json").value("entries").toArray().at(0).toObject().value("suggestedName"),
              "harbour_dawn_panorama.jpg");
    // The count is the real proof: a repeated query would be answered with the same name too,
    // since the script returns it for any request after the first, but the total would rise above
    // 2.
    EXPECT_EQ(server.requests().size(), 2u) << again.out;
}
