// A review plan made by the real program, changed or moved about as a user
// would, then applied by the real program.
#include "HeadlessJobSupport.hpp"

#include "config/Utils.hpp"
#include "headless/HeadlessStatusJson.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened yields an empty string rather than an error, so a missing file
// shows up as a mismatch wherever the expected content is not empty.
std::string read_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The fatal assertion needs a void function and returns only from this helper. A test that calls
// it keeps running after a failed open, with the failure recorded.
void write_json(const fs::path& path, const QJsonObject& object)
{
    QFile file(path_text(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(object).toJson());
}

// The apply's entry results by file name.
std::map<std::string, QJsonObject> results_by_name(const QJsonObject& status)
{
    // Keyed by file name alone, so of two entries with the same name in different folders only the
    // later one would remain. The tests keep names unique within a plan.
    std::map<std::string, QJsonObject> results;
    for (const auto& value : status.value("entries").toArray()) {
        results[value.toObject().value("fileName").toString().toStdString()] = value.toObject();
    }
    return results;
}

class HeadlessReviewPlanRoundTripTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since the folders and settings below are made through its
        // environment. The endpoint must also exist before its base URL can be chosen.
        IsolatedTest::SetUp();
        ensure_core_application();
        work = env().make_dir("work");
        elsewhere = env().make_dir("elsewhere");
        in = work / "in";
        fs::create_directories(in);
        // The scripted answer fixes the target: a file categorized this way is expected under
        // Finance/Taxes in the reviewed folder.
        endpoint = std::make_unique<ScriptedModelEndpoint>("Finance : Taxes");
        choose_custom_endpoint(endpoint->base_url());
        choose_sorting_mode(SortingMode::GeneratedCategories);
    }

    void TearDown() override
    {
        // Qt cannot name files that are not UTF-8 to remove them.
        std::error_code ignored;
        // Runs before the base teardown, while the folder still exists. The filesystem library
        // works on the raw name bytes, and it removes a symbolic link itself without following it.
        // The error code overload keeps a failed removal from throwing here.
        fs::remove_all(work, ignored);
        IsolatedTest::TearDown();
    }

    // The program started in the given working folder.
    static ProgramOutcome run_in(const fs::path& folder, const QStringList& arguments)
    {
        QProcess process;
        // The working folder only affects a process started afterwards, so it must be set before
        // start_tessary.
        process.setWorkingDirectory(path_text(folder));
        start_tessary(process, arguments);
        return finish_tessary(process);
    }

    // A review-only analysis of work/<folder>, named relatively from work.
    fs::path review(const std::string& folder = "in", const std::string& status = "job.json")
    {
        // Both the reviewed folder and the status file are given relative to work, so the plan has
        // to carry enough to be applied from elsewhere.
        const auto outcome = run_in(work, {"--headless", "--operation", "categorize", "--path",
                                           QString::fromStdString(folder), "--status-file",
                                           QString::fromStdString(status), "--review-only"});
        // Non-fatal checks are used because gtest's fatal ones cannot return from a function with
        // a value. After a failure the caller still gets a path, which may name no plan.
        EXPECT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
        EXPECT_EQ(read_json(work / status).value("status").toString(), "review_required") << outcome.out;
        // The plan is expected beside the status file, named from its stem: job.json gives
        // job.review.json.
        return work / (fs::path(status).stem().string() + ".review.json");
    }

    // Applies the plan from another working folder; the final status.
    QJsonObject apply(const fs::path& plan)
    {
        // Each apply in a test uses this same status path, so the result is read into an object
        // before another run can replace it.
        const fs::path status = elsewhere / "apply.json";
        const auto outcome = run_in(elsewhere, {"--headless-apply", "--review-file", path_text(plan), "--status-file",
                                                path_text(status)});
        EXPECT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
        const QJsonObject final_status = read_json(status);
        // Skipped entries do not make an apply fail: it still exits with 0 and reports
        // "completed". Tests must look at the message or the entry results to see skips.
        EXPECT_EQ(final_status.value("status").toString(), "completed") << outcome.out;
        return final_status;
    }

    fs::path work;
    fs::path elsewhere;
    fs::path in;
    std::unique_ptr<ScriptedModelEndpoint> endpoint;
};

} // namespace

TEST_F(HeadlessReviewPlanRoundTripTest, APlanOfARelativePathAppliesFromAnotherWorkingFolder)
{
    std::ofstream(in / "a.txt") << "first quarter invoice";
    std::ofstream(in / "b.txt") << "tax notes";
    const fs::path plan = review();
    // The folder was typed as "in", but the plan must hold its full path. The apply runs in
    // elsewhere, where that relative name would lead to a different place.
    EXPECT_EQ(read_json(plan).value("paths").toArray(), QJsonArray{path_text(in)});

    const QJsonObject applied = apply(plan);
    EXPECT_EQ(applied.value("message").toString(),
              "Headless categorize applied approved review. Review entries: 2. Moved: 2. Renamed: 0. Skipped: 0.");
    EXPECT_EQ(read_bytes(in / "Finance" / "Taxes" / "a.txt"), "first quarter invoice");
    EXPECT_EQ(read_bytes(in / "Finance" / "Taxes" / "b.txt"), "tax notes");

    // A plan of hand with the paths as typed, and an entry reached through a
    // link inside the reviewed folder that leads out of it.
    const fs::path outside = env().make_dir("outside");
    std::ofstream(outside / "secret.txt") << "keep";
    // The entry's path text begins with the reviewed folder, so comparing text alone would accept
    // it. Only following the link shows that secret.txt lies outside.
    fs::create_directory_symlink(outside, in / "escape");
    std::ofstream(in / "c.txt") << "c";
    const auto entry = [](const fs::path& folder, const char* name) {
        return QJsonObject{{"filePath", path_text(folder)}, {"fileName", name}, {"type", "file"},
                           {"category", "Finance"}, {"subcategory", "Taxes"}};
    };
    const fs::path hand = work / "hand.review.json";
    write_json(hand, {{"schemaVersion", 1},
                      {"kind", "tsry.headlessReviewPlan"},
                      {"operation", "categorize"},
                      {"paths", QJsonArray{"in"}},
                      {"applyOptions", QJsonObject{{"baseDir", path_text(in)}, {"undoDir", path_text(work / "undo")}}},
                      {"entries", QJsonArray{entry(in / "escape", "secret.txt"), entry(in, "c.txt")}}});
    // The map is not const because operator[] is used on it. A missing entry then gives an empty
    // object, and the check fails on its empty message instead of throwing.
    auto results = results_by_name(apply(hand));
    EXPECT_EQ(results["secret.txt"].value("message").toString(), "Entry lies outside the reviewed paths.");
    EXPECT_TRUE(results["c.txt"].value("moved").toBool()) << results["c.txt"].value("message").toString().toStdString();
    EXPECT_EQ(read_bytes(outside / "secret.txt"), "keep");
    EXPECT_TRUE(fs::exists(in / "Finance" / "Taxes" / "c.txt"));
}

TEST_F(HeadlessReviewPlanRoundTripTest, NamesThatAreNotUtf8MakeTheRoundTrip)
{
    // The fourth name is valid UTF-8 and holds the replacement character U+FFFD. A lossy decoding
    // of "bad\xc3.txt" would give that same name, so the two files would collide.
    const std::vector<std::string> names = {"bad\xff\xfe.txt", "latin1_caf\xe9.txt", "bad\xc3.txt",
                                            "bad\xef\xbf\xbd.txt", "ok.txt"};
    for (const auto& name : names) {
        std::ofstream(in / name, std::ios::binary) << "content of " << name;
    }
    const fs::path plan_path = review();

    HeadlessStatusJson::ReviewPlan plan;
    std::string error;
    ASSERT_TRUE(HeadlessStatusJson::read_review_plan_file(plan_path, &plan, &error)) << error;
    std::set<std::string> planned;
    for (const auto& entry : plan.entries) {
        // filePath holds the containing folder, not the full path of the file; the name is kept
        // apart in fileName.
        EXPECT_EQ(entry.filePath, Utils::path_to_utf8(in));
        planned.insert(entry.fileName);
    }
    // The set would hide a repeated entry, so the count is checked separately.
    EXPECT_EQ(plan.entries.size(), names.size());
    EXPECT_EQ(planned, std::set<std::string>(names.begin(), names.end())); // one entry for each file

    const QJsonObject applied = apply(plan_path);
    EXPECT_EQ(applied.value("message").toString(),
              "Headless categorize applied approved review. Review entries: 5. Moved: 5. Renamed: 0. Skipped: 0.");
    for (const auto& name : names) {
        // Each file contains its own name, so a file moved under another's name would be noticed
        // as well as a lost one.
        EXPECT_EQ(read_bytes(in / "Finance" / "Taxes" / name), "content of " + name) << name;
        EXPECT_FALSE(fs::exists(in / name)) << name;
    }
}

TEST_F(HeadlessReviewPlanRoundTripTest, EntriesThatChangedAfterReviewAreSkipped)
{
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
        std::ofstream(in / name) << "reviewed " << name;
    }
    const fs::path plan = review();
    // The file must go first, since a folder cannot be created where a file of that name stands.
    // The entry's path then still exists, but as another type.
    fs::remove(in / "c.txt");
    fs::create_directories(in / "c.txt");
    std::ofstream(in / "c.txt" / "inside.txt") << "inside";
    // "reviewed d.txt" is 14 bytes and the new text is 23, so the change shows in the size and
    // does not depend on the clock's resolution.
    std::ofstream(in / "d.txt", std::ios::trunc) << "something else entirely";

    const QJsonObject applied = apply(plan);
    EXPECT_EQ(applied.value("message").toString(),
              "Headless categorize applied approved review. Review entries: 4. Moved: 2. Renamed: 0. Skipped: 2.");
    auto results = results_by_name(applied);
    EXPECT_EQ(results["c.txt"].value("message").toString(),
              "Entry changed after review: it was a file and is now a folder.");
    EXPECT_EQ(results["d.txt"].value("message").toString(),
              "Entry changed after review: its size was 14 bytes and is now 23 bytes.");
    EXPECT_EQ(read_bytes(in / "c.txt" / "inside.txt"), "inside");
    EXPECT_EQ(read_bytes(in / "d.txt"), "something else entirely");
    EXPECT_FALSE(fs::exists(in / "Finance" / "Taxes" / "c.txt"));
    EXPECT_TRUE(fs::exists(in / "Finance" / "Taxes" / "a.txt"));

    // A plan written before entries carried their size and time applies as it
    // always did, the rewritten file included.
    const fs::path second = work / "second";
    fs::create_directories(second);
    std::ofstream(second / "e.txt") << "e";
    std::ofstream(second / "f.txt") << "f";
    const fs::path older = review("second", "job2.json");
    QJsonObject object = read_json(older);
    QJsonArray entries = object.value("entries").toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QJsonObject entry = entries.at(i).toObject();
        EXPECT_TRUE(entry.contains("size"));
        for (const char* key : {"size", "mtime", "mtimeNsec"}) {
            entry.remove(key);
        }
        // Qt's JSON values are copies, so the trimmed entry must be put back into the array, and
        // the array back into the object, before writing.
        entries.replace(i, entry);
    }
    object.insert("entries", entries);
    write_json(older, object);
    // f.txt grows from 1 byte to 9. With its size still in the plan it would be skipped as d.txt
    // was; without it there is nothing to compare, and the new content is moved.
    std::ofstream(second / "f.txt", std::ios::trunc) << "rewritten";
    const QJsonObject old_applied = apply(older);
    EXPECT_EQ(old_applied.value("message").toString(),
              "Headless categorize applied approved review. Review entries: 2. Moved: 2. Renamed: 0. Skipped: 0.");
    EXPECT_EQ(read_bytes(second / "Finance" / "Taxes" / "f.txt"), "rewritten");
}
