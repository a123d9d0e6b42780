// Jobs that sort a folder into itself, night after night: the files they
// moved leave their names free for the next files to arrive.
#include "HeadlessJobSupport.hpp"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <fstream>
#include <map>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

using HeadlessMovedFileJobTest = HeadlessJobTest;

} // namespace

// The second README.txt is another file: it is asked about, gets its own
// answer and is applied, whether or not the jobs look into subfolders.
TEST_F(HeadlessMovedFileJobTest, ANewFileAtAMovedFilesOldPathIsAskedAgain)
{
    ScriptedModelEndpoint endpoint("Documents : Notes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    for (const char* subfolders : {"--no-include-subdirectories", "--include-subdirectories"}) {
        SCOPED_TRACE(subfolders);
        fs::remove_all(in);
        fs::create_directories(in);
        endpoint.set_content("Documents : Notes");
        std::ofstream(in / "README.txt") << "notes on the first project";
        const auto first = run_tessary(categorize({"--auto-apply", subfolders}));
        ASSERT_EQ(first.exit_code, 0) << first.out << first.err;
        ASSERT_TRUE(fs::exists(in / "Documents" / "Notes" / "README.txt")) << first.out;

        // The next download under the same name is something else.
        std::ofstream(in / "README.txt") << "installation steps of a tool";
        endpoint.set_content("Software : Manuals");
        const std::size_t asked = endpoint.chat_requests();
        const auto second = run_tessary(categorize({"--auto-apply", subfolders}));
        ASSERT_EQ(second.exit_code, 0) << second.out << second.err;
        EXPECT_EQ(endpoint.chat_requests(), asked + 1) << second.out;
        EXPECT_TRUE(fs::exists(in / "Software" / "Manuals" / "README.txt")) << second.out;
        EXPECT_FALSE(fs::exists(in / "README.txt"));
        // (With subfolders the first README.txt is seen again, where it
        // already is.)
        bool applied = false;
        for (const auto& value : read_json(work / "job.json").value("entries").toArray()) {
            const QJsonObject entry = value.toObject();
            if (entry.value("source").toString() == path_text(in / "README.txt")) {
                applied = !entry.value("skipped").toBool();
                EXPECT_TRUE(applied) << entry.value("message").toString().toStdString();
            }
        }
        EXPECT_TRUE(applied) << second.out;
    }
}
