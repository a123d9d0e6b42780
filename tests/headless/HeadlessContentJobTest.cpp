// Whole jobs that route into an existing folder tree and rename by content
// or by tags, run by the program against a scripted endpoint.
#include "ContentFixtures.hpp"
#include "HeadlessJobSupport.hpp"

#include "config/Utils.hpp"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <fstream>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

QString text(const fs::path& path)
{
    return QString::fromStdString(Utils::path_to_utf8(path));
}

class HeadlessContentJobTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        ensure_core_application();
        work = env().make_dir("work");
    }

    QJsonArray plan_entries() const { return read_json(work / "job.review.json").value("entries").toArray(); }

    fs::path work;
};

} // namespace

TEST_F(HeadlessContentJobTest, FilesAreSortedIntoTheExistingTree)
{
    const fs::path root = work / "tree";
    fs::create_directories(root / "10-19 Admin" / "11 Letters");
    fs::create_directories(root / "20-29 Finance" / "21 Invoices");
    std::ofstream(root / "march_invoice.txt") << "invoice for March";
    std::ofstream(root / "april_invoice.txt") << "invoice for April";
    ScriptedModelEndpoint endpoint(R"({"targetFolder":"20-29 Finance/21 Invoices","createFolder":false})");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::ExistingFolderTree);

    const auto outcome = run_tessary({"--headless", "--operation", "categorize", "--review-only", "--path",
                                      text(root), "--status-file", text(work / "job.json")});
    ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
    const QJsonArray entries = plan_entries();
    ASSERT_EQ(entries.size(), 2) << outcome.out;
    for (const auto& value : entries) {
        const QJsonObject entry = value.toObject();
        EXPECT_EQ(entry.value("targetFolder").toString(), "20-29 Finance/21 Invoices");
        EXPECT_EQ(entry.value("folderTreeMode"), QJsonValue(true));
        const QStringList explanation = entry.value("folderTreeRoutingExplanation").toString().split('\n');
        EXPECT_EQ(explanation.last(), "Decision: use existing target 20-29 Finance/21 Invoices.") << outcome.out;
    }

    const auto applied = run_tessary({"--headless-apply", "--review-file", text(work / "job.review.json")});
    ASSERT_EQ(applied.exit_code, 0) << applied.out << applied.err;
    EXPECT_TRUE(fs::exists(root / "20-29 Finance" / "21 Invoices" / "march_invoice.txt"));
    EXPECT_TRUE(fs::exists(root / "20-29 Finance" / "21 Invoices" / "april_invoice.txt"));
    EXPECT_FALSE(fs::exists(root / "march_invoice.txt"));
}

TEST_F(HeadlessContentJobTest, ARenameJobNamesADocumentByItsText)
{
    const fs::path docs = work / "docs";
    fs::create_directories(docs);
    write_file(docs / "scan0001.pdf", pdf_with_text({"Income tax return 2023", "Total refund 420 EUR"}));
    ScriptedModelEndpoint endpoint(R"({"summary":"Tax return 2023","filename":"tax_return_2023"})");
    choose_custom_endpoint(endpoint.base_url());

    QProcess process;
    process.setWorkingDirectory(text(work));
    start_tessary(process, {"--headless", "--operation", "rename", "--review-only", "--path", "docs",
                            "--status-file", text(work / "job.json")});
    const auto outcome = finish_tessary(process);
    ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
    const QJsonArray entries = plan_entries();
    ASSERT_EQ(entries.size(), 1) << outcome.out;
    EXPECT_EQ(entries.at(0).toObject().value("suggestedName").toString(), "tax_return_2023.pdf") << outcome.out;
}

TEST_F(HeadlessContentJobTest, ARenameJobNamesATaggedSongByItsTags)
{
    const fs::path music = work / "music";
    fs::create_directories(music);
    write_file(music / "track01.mp3", mp3_with_tags({"1984", "The Lanterns", "Night Roads", "Harbour Bells"}));
    ScriptedModelEndpoint endpoint(R"({"summary":"","filename":""})");
    choose_custom_endpoint(endpoint.base_url());

    const auto outcome = run_tessary({"--headless", "--operation", "rename", "--review-only", "--path", text(music),
                                      "--status-file", text(work / "job.json")});
    ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
    const QJsonArray entries = plan_entries();
    ASSERT_EQ(entries.size(), 1) << outcome.out;
    const QJsonObject entry = entries.at(0).toObject();
    EXPECT_EQ(entry.value("renameOnly"), QJsonValue(true));
    EXPECT_EQ(entry.value("suggestedName").toString(), "1984_the_lanterns_night_roads_harbour_bells.mp3");
}
