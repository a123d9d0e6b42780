// Analysis jobs run by the real program over folders that hold links: what
// is moved stays inside the chosen folder, and a link that leads nowhere
// costs only itself.
#include "HeadlessJobSupport.hpp"
#include "LongPathTree.hpp"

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

// A file at 4,500 bytes of path, deeper than any program can open by its
// path: the plan lists it unlabelled with why, the auto-apply skips it with
// that reason and leaves it where it is, and the files beside it are sorted
// as ever.
TEST_F(HeadlessHostileFolderTest, AFileDeeperThanTheSystemAllowsIsListedAsSkippedWithWhy)
{
    const LongPathTree deep(in / "archive", 4500);
    const std::string deep_file = deep.write_file("report.txt", "quarterly report");
    const std::string reason = "Not analysed or moved: its path is longer than the system allows (" +
                               std::to_string(deep_file.size()) + " bytes, at most 4095).";
    ScriptedModelEndpoint endpoint("Documents : Notes");
    choose_custom_endpoint(endpoint.base_url());
    std::ofstream(work / "overrides.json")
        << R"({"sortingMode": "generatedCategories", "useSubcategories": true, "includeSubdirectories": true})";
    const QStringList overrides = {"--settings-overrides-file", path_text(work / "overrides.json")};

    const auto review = run_tessary(categorize(QStringList{"--review-only"} + overrides));
    ASSERT_EQ(review.exit_code, 0) << review.out << review.err;
    std::map<std::string, QJsonObject> planned;
    for (const auto& value : read_json(work / "job.review.json").value("entries").toArray()) {
        planned[value.toObject().value("fileName").toString().toStdString()] = value.toObject();
    }
    ASSERT_EQ(planned.size(), 4u) << review.out;
    EXPECT_TRUE(planned["report.txt"].value("category").toString().isEmpty());
    EXPECT_EQ(planned["report.txt"].value("unassignedReason").toString().toStdString(), reason);
    EXPECT_EQ(planned["doc0.txt"].value("category").toString(), "Documents");

    fs::remove(work / "job.json");
    fs::remove(work / "job.review.json");
    const auto applied = run_tessary(categorize(QStringList{"--auto-apply"} + overrides));
    EXPECT_EQ(applied.exit_code, 0) << applied.out << applied.err;
    std::map<std::string, QJsonObject> entries;
    for (const auto& value : read_json(work / "job.json").value("entries").toArray()) {
        entries[value.toObject().value("fileName").toString().toStdString()] = value.toObject();
    }
    ASSERT_EQ(entries.size(), 4u) << applied.out;
    EXPECT_TRUE(entries["report.txt"].value("skipped").toBool());
    EXPECT_FALSE(entries["report.txt"].value("moved").toBool());
    EXPECT_EQ(entries["report.txt"].value("message").toString().toStdString(), reason);
    EXPECT_TRUE(deep.holds("report.txt"));
    EXPECT_TRUE(entries["doc0.txt"].value("moved").toBool());
    EXPECT_TRUE(fs::exists(in / "Documents" / "Notes" / "doc0.txt"));
}
