// Faults of an analysis job run by the real program: a stop while a remote
// request waits for its answer, and failures that belong to one entry.
#include "HeadlessJobSupport.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

using namespace tessary::test;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

QString text(const fs::path& path)
{
    return QString::fromStdString(Utils::path_to_utf8(path));
}

// A model service that holds every answer for 30 s (or until the test ends),
// on the path of the OpenAI-compatible protocol and on those of Gemini.
class StalledService {
public:
    StalledService()
    {
        const auto stall = [this](const httplib::Request&, httplib::Response& response) {
            started_.fetch_add(1);
            const auto until = Clock::now() + std::chrono::seconds(30);
            while (Clock::now() < until && !closing_.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            response.set_content(chat_reply("Finance : Taxes"), "application/json");
        };
        server_.server().Post("/v1/chat/completions", stall);
        server_.server().Post(R"(/v1(beta)?/models/.*)", stall);
        server_.start();
    }
    ~StalledService()
    {
        closing_.store(true);
        server_.stop();
    }

    std::string base_url() const { return server_.base_url(); }
    int started() const { return started_.load(); }

private:
    ScriptedHttpServer server_;
    std::atomic<int> started_{0};
    std::atomic<bool> closing_{false};
};

class HeadlessAnalysisFaultTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        ensure_core_application();
        work = env().make_dir("work");
        in = work / "in";
        fs::create_directories(in);
        std::ofstream(in / "a.txt") << "first quarter invoice";
        std::ofstream(in / "b.txt") << "tax notes";
    }

    QStringList categorize(const QStringList& extra = {}) const
    {
        QStringList arguments = {"--headless", "--operation", "categorize", "--path", text(in), "--status-file",
                                 text(work / "job.json")};
        return arguments + extra;
    }

    fs::path work;
    fs::path in;
};

} // namespace

// The stop file ends the request that is waiting for the service, for both
// remote protocols, well before the service would answer.
TEST_F(HeadlessAnalysisFaultTest, AStopFileAbortsARemoteRequestInFlight)
{
    for (const char* service_kind : {"custom endpoint", "gemini"}) {
        SCOPED_TRACE(service_kind);
        fs::remove(work / "job.json");
        fs::remove(work / "job.json.stop");
        StalledService service;
        if (std::string(service_kind) == "gemini") {
            env().set("TESSARY_GEMINI_BASE_URL", service.base_url() + "/");
            Settings settings;
            settings.load();
            settings.set_llm_choice(LLMChoice::Remote_Gemini);
            settings.set_gemini_api_key("gemini-test-key");
            settings.save();
        } else {
            choose_custom_endpoint(service.base_url() + "/v1");
        }
        choose_sorting_mode(SortingMode::GeneratedCategories);

        QProcess process;
        start_tessary(process, categorize({"--review-only"}));
        for (int i = 0; i < 1200 && service.started() == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        ASSERT_EQ(service.started(), 1);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::ofstream(work / "job.json.stop") << "";
        const auto touched = Clock::now();
        const auto outcome = finish_tessary(process);
        const auto took = Clock::now() - touched;

        EXPECT_LT(took, std::chrono::seconds(2))
            << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
        EXPECT_EQ(outcome.exit_code, 1) << outcome.out << outcome.err;
        EXPECT_EQ(read_json(work / "job.json").value("status").toString(), "cancelled") << outcome.out;
        // Neither the other file nor the other API version was asked.
        EXPECT_EQ(service.started(), 1);
        EXPECT_TRUE(fs::exists(in / "a.txt"));
        EXPECT_FALSE(fs::exists(work / "job.review.json"));
    }
}
