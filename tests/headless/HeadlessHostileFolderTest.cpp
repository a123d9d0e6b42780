// Analysis jobs run by the real program over folders that hold links: what
// is moved stays inside the chosen folder, and a link that leads nowhere
// costs only itself.
#include "HeadlessJobSupport.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <fstream>
#include <map>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

std::string digest_of(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

class HeadlessHostileFolderTest : public HeadlessJobTest {
protected:
    void SetUp() override
    {
        HeadlessJobTest::SetUp();
        outside = work / "outside_docs";
        fs::create_directories(outside);
        for (int i = 0; i < 3; ++i) {
            const fs::path file = in / ("doc" + std::to_string(i) + ".txt");
            std::ofstream(file) << "meeting notes " << i;
            digests[file.filename().string()] = digest_of(file);
        }
    }

    std::vector<fs::path> everything_outside() const
    {
        std::vector<fs::path> found;
        for (const auto& item : fs::recursive_directory_iterator(outside)) found.push_back(item.path());
        return found;
    }

    fs::path outside;
    std::map<std::string, std::string> digests;
};

} // namespace

// A link to a folder outside, as the category folder (no subcategory
// level), as the folder above the subcategory, and as the subcategory folder
// itself: every file stays where it was, nothing is made outside, and each
// entry names the link it would have left through.
TEST_F(HeadlessHostileFolderTest, NoFileLeavesTheChosenFolderThroughALinkedCategoryFolder)
{
    struct Case {
        const char* name;
        bool use_subcategories;
        fs::path link;   // below the analysed folder
        fs::path target; // as the link holds it
    };
    const std::vector<Case> cases = {
        {"category folder", false, "Documents", "../outside_docs"},
        {"folder above the subcategory", true, "Documents", "../outside_docs"},
        {"subcategory folder", true, "Documents/Notes", "../../outside_docs"},
    };
    ScriptedModelEndpoint endpoint("Documents : Notes");
    choose_custom_endpoint(endpoint.base_url());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(in / "Documents");
        fs::create_directories((in / c.link).parent_path());
        fs::create_directory_symlink(c.target, in / c.link);
        fs::remove(work / "job.json");
        fs::remove(work / "job.review.json");
        std::ofstream(work / "overrides.json") << "{\"sortingMode\": \"generatedCategories\", \"useSubcategories\": "
                                               << (c.use_subcategories ? "true" : "false") << "}";

        const auto outcome = run_tessary(
            categorize({"--auto-apply", "--settings-overrides-file", path_text(work / "overrides.json")}));
        EXPECT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
        const QJsonObject status = read_json(work / "job.json");
        const QJsonArray entries = status.value("entries").toArray();
        ASSERT_EQ(entries.size(), 3) << outcome.out;
        for (const auto& value : entries) {
            const QJsonObject entry = value.toObject();
            EXPECT_EQ(entry.value("message").toString().toStdString(),
                      "Destination folder leads outside the chosen folder through '" +
                          Utils::path_to_utf8(in / c.link) + "'.");
        }
        EXPECT_TRUE(everything_outside().empty()) << everything_outside().front();
        for (const auto& [name, digest] : digests) EXPECT_EQ(digest_of(in / name), digest) << name;
    }
}

// Sorting into the folders that exist, over a tree that holds links leading
// nowhere (one beside the folders, one inside a folder): each is left out of
// the tree with a line naming it, and the job plans as it would without
// them, for the whole folder and for one file named by --path.
TEST_F(HeadlessHostileFolderTest, LinksLeadingNowhereAreLeftOutOfTheDestinationTree)
{
    fs::create_directories(in / "Finance");
    fs::create_symlink(work / "gone", in / "dead");
    fs::create_directory_symlink("../../nowhere", in / "Finance" / "broken");
    ScriptedModelEndpoint endpoint(R"({"targetFolder":"Finance","createFolder":false})");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::ExistingFolderTree);

    struct Case {
        const char* name;
        fs::path path;
        int entries;
    };
    for (const Case& c : {Case{"the folder", in, 3}, Case{"one file", in / "doc0.txt", 1}}) {
        SCOPED_TRACE(c.name);
        fs::remove(work / "job.json");
        fs::remove(work / "job.review.json");
        const auto outcome = run_tessary({"--headless", "--operation", "categorize", "--path", path_text(c.path),
                                          "--status-file", path_text(work / "job.json"), "--review-only"});
        ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
        EXPECT_EQ(read_json(work / "job.json").value("status").toString(), "review_required") << outcome.out;
        const auto messages = progress_messages(outcome.out);
        for (const fs::path& link : {in / "dead", in / "Finance" / "broken"}) {
            const std::string line =
                "[SCAN] Left out of the destination folders (it cannot be read): " + Utils::path_to_utf8(link);
            EXPECT_NE(std::find(messages.begin(), messages.end(), line), messages.end()) << line << outcome.out;
        }
        const QJsonArray planned = read_json(work / "job.review.json").value("entries").toArray();
        ASSERT_EQ(planned.size(), c.entries) << outcome.out;
        for (const auto& value : planned) {
            const QJsonObject entry = value.toObject();
            EXPECT_EQ(entry.value("plannedDestination").toString().toStdString(),
                      Utils::path_to_utf8(in / "Finance" / entry.value("fileName").toString().toStdString()));
        }
    }
}
