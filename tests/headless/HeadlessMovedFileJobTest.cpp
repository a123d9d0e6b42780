// Jobs that sort a folder into itself, night after night: the files they
// moved leave their names free for the next files to arrive.
#include "HeadlessJobSupport.hpp"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <utility>
#include <vector>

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

// A file changed outside the program between two jobs (deleted, moved away or
// rewritten in place) and followed by another file of the same name is that
// other file: it is asked about, and goes where its own answer says. The
// file beside it that nobody touched keeps its stored answer.
TEST_F(HeadlessMovedFileJobTest, AFileReplacedOutsideTheProgramIsAskedAgain)
{
    ScriptedModelEndpoint endpoint("Finance : Invoices");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    const fs::path elsewhere = work / "elsewhere";
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"deleted", [&] { fs::remove(in / "invoice.txt"); }},
        {"moved away", [&] { fs::rename(in / "invoice.txt", elsewhere / "invoice.txt"); }},
        {"rewritten in place", [] {}},
    };
    for (const auto& [change, make_way] : changes) {
        SCOPED_TRACE(change);
        fs::remove_all(in);
        fs::remove_all(elsewhere);
        fs::create_directories(in);
        fs::create_directories(elsewhere);
        endpoint.set_answer_for({});
        endpoint.set_content("Finance : Invoices");
        std::ofstream(in / "invoice.txt") << "invoice 1042, 27 bytes.\n";
        std::ofstream(in / "notes.txt") << "a note nobody touches";
        const auto review = run_tessary(categorize({"--review-only"}));
        ASSERT_EQ(review.exit_code, 0) << review.out << review.err;

        make_way();
        // The new file: another size, a later time, other text.
        const auto old_time = fs::exists(in / "invoice.txt") ? fs::last_write_time(in / "invoice.txt")
                                                              : fs::file_time_type::clock::now();
        std::ofstream(in / "invoice.txt", std::ios::trunc)
            << "installation guide of the plotter, sixty-six bytes long.........\n";
        fs::last_write_time(in / "invoice.txt", old_time + std::chrono::seconds(5));
        endpoint.set_answer_for([](const std::string& body) {
            return body.find("invoice.txt") != std::string::npos ? "Software : Manuals" : "Finance : Invoices";
        });
        const std::size_t asked = endpoint.chat_requests();
        const auto second = run_tessary(categorize({"--auto-apply"}));
        ASSERT_EQ(second.exit_code, 0) << second.out << second.err;
        EXPECT_EQ(endpoint.chat_requests(), asked + 1) << second.out;
        EXPECT_TRUE(fs::exists(in / "Software" / "Manuals" / "invoice.txt")) << second.out;
        EXPECT_FALSE(fs::exists(in / "Finance" / "Invoices" / "invoice.txt")) << second.out;
        EXPECT_TRUE(fs::exists(in / "Finance" / "Invoices" / "notes.txt")) << second.out;
    }
}
