// Headless jobs against real model peers: llama-server serving the tiny
// model, and the tiny model run in-process as a custom local model. The tiny
// model's answers are noise, so entries may stay unassigned; what is checked
// is that the job runs through, asks the model and writes its plan.
#include "HeadlessJobSupport.hpp"
#include "LlamaServer.hpp"
#include "support/LocalRuntimeSupport.hpp"
#include "TinyModel.hpp"

#include "config/Utils.hpp"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <fstream>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

class HeadlessRealModelJobTest : public HeadlessJobTest {
protected:
    void SetUp() override
    {
        HeadlessJobTest::SetUp();
        for (const char* name : {"TESSARY_GPU_BACKEND", "GGML_DISABLE_CUDA", "LLAMA_ARG_DEVICE", "TESSARY_GGML_DIR"}) {
            env().set(name, std::nullopt);
        }
        env().set("TESSARY_GPU_BACKEND", std::string("cpu"));
        std::ofstream(in / "a.txt") << "invoice";
        std::ofstream(in / "b.txt") << "notes";
    }

    // The job ends with its plan, or with every entry skipped.
    void expect_the_job_ran_through(const ProgramOutcome& outcome)
    {
        ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
        const QJsonObject status = read_json(work / "job.json");
        const QString word = status.value("status").toString();
        EXPECT_TRUE(word == "review_required" || word == "completed") << outcome.out;
        if (word == "review_required") {
            EXPECT_TRUE(fs::exists(work / "job.review.json"));
        }
        EXPECT_EQ(status.value("entryCount").toInt(), 2) << outcome.out;
        EXPECT_TRUE(fs::exists(in / "a.txt"));
        EXPECT_TRUE(fs::exists(in / "b.txt"));
    }
};

} // namespace

TEST_F(HeadlessRealModelJobTest, AgainstLlamaServerServingTheTinyModel)
{
    LlamaServer server(TinyModel::path(), {"--ignore-eos", "--n-predict", "24"});
    choose_custom_endpoint(server.base_url() + "/v1", "tiny");
    choose_sorting_mode(SortingMode::GeneratedCategories);
    expect_the_job_ran_through(run_tessary(categorize({"--review-only"})));
}

TEST_F(HeadlessRealModelJobTest, WithTheTinyModelAsACustomLocalModel)
{
    install_cpu_pack(fs::path(TESSARY_EXECUTABLE).parent_path());
    // The categorization prompt does not fit the default context of so small a model.
    env().set("TESSARY_CTX_TOKENS", std::string("4096"));
    choose_custom_local_model(TinyModel::path());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    const auto outcome = run_tessary(categorize({"--review-only"}));
    expect_the_job_ran_through(outcome);
    const auto messages = progress_messages(outcome.out);
    EXPECT_NE(std::find_if(messages.begin(), messages.end(),
                           [](const std::string& line) {
                               return line.starts_with("[INFO] Local text LLM backend request: TESSARY_GPU_BACKEND=cpu");
                           }),
              messages.end())
        << outcome.out;
}
