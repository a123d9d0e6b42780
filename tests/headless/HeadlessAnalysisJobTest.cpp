// Headless analysis jobs run by the real program against a scripted
// OpenAI-compatible endpoint chosen in the isolated settings.
#include "HeadlessJobSupport.hpp"

#include "config/Utils.hpp"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

QString text(const fs::path& path)
{
    return QString::fromStdString(Utils::path_to_utf8(path));
}

bool has_message(const std::vector<std::string>& messages, const std::string& wanted)
{
    return std::find(messages.begin(), messages.end(), wanted) != messages.end();
}

class HeadlessAnalysisJobTest : public IsolatedTest {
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

TEST_F(HeadlessAnalysisJobTest, AReviewPlanIsWrittenThenAppliedAndAutoApplyMovesAtOnce)
{
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);

    const auto review = run_tessary(categorize({"--review-only"}));
    ASSERT_EQ(review.exit_code, 0) << review.out << review.err;
    const QJsonObject status = read_json(work / "job.json");
    EXPECT_EQ(status.value("status").toString(), "review_required") << review.out;
    EXPECT_EQ(status.value("reviewRequired"), QJsonValue(true));
    EXPECT_EQ(status.value("reviewFile").toString(), text(work / "job.review.json"));
    EXPECT_EQ(status.value("message").toString(),
              "Headless categorize prepared review. Review entries: 2. No files were moved or renamed.");
    const QJsonObject plan = read_json(work / "job.review.json");
    const QJsonArray entries = plan.value("entries").toArray();
    ASSERT_EQ(entries.size(), 2);
    for (const auto& entry : entries) {
        EXPECT_FALSE(entry.toObject().value("plannedDestination").toString().isEmpty()) << review.out;
        EXPECT_EQ(entry.toObject().value("category").toString(), "Finance");
    }
    EXPECT_TRUE(fs::exists(in / "a.txt"));
    EXPECT_TRUE(fs::exists(in / "b.txt"));

    const auto messages = progress_messages(review.out);
    EXPECT_TRUE(has_message(messages, "[QUEUE] Items waiting for categorization:")) << review.out;
    EXPECT_TRUE(has_message(messages, "  - [File] a.txt")) << review.out;

    const auto applied = run_tessary({"--headless-apply", "--review-file", text(work / "job.review.json")});
    ASSERT_EQ(applied.exit_code, 0) << applied.out << applied.err;
    EXPECT_TRUE(fs::exists(in / "Finance" / "Taxes" / "a.txt"));
    EXPECT_TRUE(fs::exists(in / "Finance" / "Taxes" / "b.txt"));

    std::ofstream(in / "c.txt") << "another";
    fs::remove(work / "job.review.json");
    const auto automatic = run_tessary(categorize({"--auto-apply"}));
    ASSERT_EQ(automatic.exit_code, 0) << automatic.out << automatic.err;
    const QJsonObject done = read_json(work / "job.json");
    EXPECT_EQ(done.value("status").toString(), "completed") << automatic.out;
    EXPECT_EQ(done.value("message").toString(),
              "Headless categorize completed. Review entries: 1. Moved: 1. Renamed: 0. Skipped: 0.");
    EXPECT_TRUE(fs::exists(in / "Finance" / "Taxes" / "c.txt"));
    EXPECT_FALSE(fs::exists(work / "job.review.json"));
}
