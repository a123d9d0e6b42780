/*
 * Checks how review plans are written to JSON and read back through HeadlessStatusJson. Hand-made
 * plans come from a small valid template with a few members swapped and go through the reader,
 * which must either refuse them with an exact message or fill in defaults. Other tests send
 * entries, apply options and a preview through the writer, then compare both the raw JSON and the
 * plan read back. Reviewed states are matched to entries by index, so several tests mix in
 * elements that must be dropped without shifting either list. Each plan lives in a folder made
 * afresh in SetUp, and the tests share no state beyond it.
 */
#include "IsolatedTest.hpp"

#include "config/Utils.hpp"
#include "headless/HeadlessStatusJson.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

using namespace tessary::test;
namespace fs = std::filesystem;
using Plan = HeadlessStatusJson::ReviewPlan;

namespace {

// Gives each test a folder for its plans, plus the two helpers that build a plan from the template
// and check that one is refused.
class HeadlessReviewPlanTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because the next line asks env() for a folder.
        IsolatedTest::SetUp();
        dir = env().make_dir("plans");
    }

    // A minimal valid plan with the given top-level members replaced.
    fs::path write_plan(const QJsonObject& changes, const char* name = "plan.json")
    {
        // Only the members a plan needs to be accepted are here. Everything else, such as the
        // flags in applyOptions, is left for the reader to default, and DefaultsAndLenientValues
        // relies on that.
        QJsonObject plan = QJsonDocument::fromJson(R"({
            "schemaVersion": 1, "kind": "tsry.headlessReviewPlan", "operation": "categorize",
            "paths": ["/data/in"], "applyOptions": {"baseDir": "/data/out", "undoDir": "/data/undo"},
            "entries": [{"filePath": "/data/in", "fileName": "a.pdf", "category": "Finance"}]})").object();
        // A change replaces the whole top-level member and is not merged into it. Passing
        // applyOptions with only baseDir therefore also loses the template's undoDir, which is how
        // RefusedPlans reaches the undo folder message.
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            if (it.value().isNull()) { // null: leave the member out
                plan.remove(it.key());
            } else {
                plan.insert(it.key(), it.value());
            }
        }
        // The name may hold a subfolder, as in "sub/plan.json", but the stream does not create
        // folders, so the caller has to make it first.
        const fs::path path = dir / name;
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is handed to a reader.
        std::ofstream(path) << QJsonDocument(plan).toJson().toStdString();
        return path;
    }

    // Reads a plan that has to be refused and returns the message, checking on the way that the
    // refusal left the caller's plan as it was.
    std::string read_error(const fs::path& path)
    {
        Plan plan;
        // The template says "categorize", so a reader that filled in the operation before it
        // failed would be caught by the comparison below.
        plan.operation = HeadlessAnalysisCommand::Operation::Rename; // must stay on failure
        std::string error;
        // EXPECT rather than ASSERT, since the fatal GoogleTest checks can only be used in
        // functions that return void.
        EXPECT_FALSE(HeadlessStatusJson::read_review_plan_file(path, &plan, &error));
        EXPECT_EQ(plan.operation, HeadlessAnalysisCommand::Operation::Rename);
        return error;
    }

    fs::path dir;
};

} // namespace

TEST_F(HeadlessReviewPlanTest, RefusedPlans)
{
    // write_plan takes a null value as an order to remove the member, so this stands for a member
    // that is not there, not for one that is null in the file.
    const QJsonValue absent(QJsonValue::Null);
    // Each row spoils one member and leaves the others valid, so the message can only come from
    // that member. The version must be a number, the kind is compared with its case, and an
    // entries array that holds no objects counts as empty even though it has two elements.
    const std::vector<std::pair<QJsonObject, std::string>> rows = {
        {{{"schemaVersion", "1"}}, "Review plan has an unsupported schema."},
        {{{"schemaVersion", 2}}, "Review plan has an unsupported schema."},
        {{{"kind", "tsry.HeadlessReviewPlan"}}, "Review plan has an unsupported schema."},
        {{{"operation", "sort"}}, "Review plan operation is missing or unsupported."},
        {{{"operation", absent}}, "Review plan operation is missing or unsupported."},
        {{{"entries", QJsonArray{1, "x"}}}, "Review plan contains no entries to apply."},
        {{{"applyOptions", absent}}, "Review plan has no absolute destination folder."},
        {{{"applyOptions", QJsonObject{{"baseDir", "out"}, {"undoDir", "/u"}}}},
         "Review plan has no absolute destination folder."},
        {{{"applyOptions", QJsonObject{{"baseDir", "/out"}}}}, "Review plan has no absolute undo folder."},
    };
    // The rows all write the same plan.json. Opening the stream truncates it, so nothing of the
    // previous row remains.
    for (const auto& [changes, message] : rows) {
        EXPECT_EQ(read_error(write_plan(changes)), message) << QJsonDocument(changes).toJson().toStdString();
    }
    // Only the start of the message is fixed here; what follows it is left open.
    EXPECT_TRUE(read_error(dir / "missing.json").starts_with("Could not open review plan: "));
    std::ofstream(dir / "broken.json") << "{";
    EXPECT_TRUE(read_error(dir / "broken.json").starts_with("Review plan is not valid JSON: "));
    // An array is valid JSON but not an object, and it is refused under the same message as text
    // that does not parse.
    std::ofstream(dir / "array.json") << "[]";
    EXPECT_TRUE(read_error(dir / "array.json").starts_with("Review plan is not valid JSON: "));
    std::string error;
    // The file is broken too, yet the message is about the missing output, so the null plan has to
    // be noticed before the parse error is reported.
    EXPECT_FALSE(HeadlessStatusJson::read_review_plan_file(dir / "broken.json", nullptr, &error));
    EXPECT_EQ(error, "Review plan output is unavailable.");
}

TEST_F(HeadlessReviewPlanTest, DefaultsAndLenientValues)
{
    // The 7 is no object and is dropped, so the two objects after it become entries 0 and 1. The
    // version is a number here and is accepted, where the string "1" in RefusedPlans is not.
    const auto path = write_plan({{"schemaVersion", 1.0},
                                  {"createdAtUtc", QJsonValue::Null},
                                  {"entries", QJsonArray{7,
                                                         QJsonObject{{"filePath", "/data/in"},
                                                                     {"fileName", "d"},
                                                                     {"type", "DirecTory"},
                                                                     {"taxonomyId", "12"},
                                                                     {"renameOnly", "true"}},
                                                         QJsonObject{{"type", "folder"}}}}});
    Plan plan;
    std::string error;
    ASSERT_TRUE(HeadlessStatusJson::read_review_plan_file(path, &plan, &error)) << error;
    EXPECT_EQ(plan.operation, HeadlessAnalysisCommand::Operation::Categorize);
    EXPECT_EQ(plan.paths, std::vector<fs::path>{"/data/in"});
    // The template's applyOptions has only the two folders, so each value checked from here to the
    // language is the reader's own default.
    const auto& o = plan.apply_options;
    EXPECT_TRUE(o.use_subcategories);
    EXPECT_TRUE(o.move_categorized_entries);
    EXPECT_FALSE(o.apply_suggested_names);
    EXPECT_FALSE(o.allow_new_folder_targets);
    EXPECT_FALSE(o.include_subdirectories);
    EXPECT_TRUE(o.apply_changes);
    EXPECT_EQ(o.category_language, CategoryLanguage::English);
    ASSERT_EQ(plan.entries.size(), 2u);
    // The type was spelled "DirecTory", so its case does not matter.
    EXPECT_EQ(plan.entries[0].type, FileType::Directory);
    // A value of the wrong JSON type is not converted: the string "12" gives 0, and the string
    // "true" below gives false. Neither refuses the plan.
    EXPECT_EQ(plan.entries[0].taxonomyId, 0);
    EXPECT_FALSE(plan.entries[0].renameOnly);
    // "folder" is not a known type and falls back to File. The entry is kept although it names
    // neither a path nor a file.
    EXPECT_EQ(plan.entries[1].type, FileType::File);
}

TEST_F(HeadlessReviewPlanTest, WrittenPlansReadBackWithTheirPreview)
{
    HeadlessAnalysisCommand::Options options;
    options.operation = HeadlessAnalysisCommand::Operation::CategorizeAndRename;
    options.paths = {"/data/in"};
    options.job_id = "j-1";
    CategorizedFile entry;
    entry.filePath = "/data/in";
    entry.fileName = "scan.pdf";
    entry.category = "Finance";
    entry.subcategory = "Invoices";
    entry.suggestedName = "Report";
    entry.taxonomyId = 5;
    entry.folderTreeAllowNewFolders = true;
    // A copy with a rename that has already been applied, so that the only differences from the
    // first entry are the ones the writer has to treat differently.
    CategorizedFile renamed = entry;
    renamed.fileName = "b.pdf";
    renamed.suggestedName = "Kept";
    renamed.renameApplied = true;
    // An entry the analysis left unassigned keeps its reason in the plan.
    CategorizedFile unassigned;
    unassigned.filePath = "/data/in";
    unassigned.fileName = "u.txt";
    // A negative id has to pass through the writer along with the reason; the entry has no
    // category at all.
    unassigned.taxonomyId = -1;
    unassigned.unassignedReason = "The model found no suitable permitted category.";
    HeadlessReviewApplyService::Options apply;
    apply.base_dir = "/data/out";
    apply.undo_dir = "/data/undo";
    apply.apply_suggested_names = true;
    apply.category_language = CategoryLanguage::German;

    HeadlessReviewApplyService::Result preview;
    HeadlessReviewApplyService::EntryResult first;
    // The source has to be the entry's filePath and fileName joined, since the writer compares the
    // two before it writes anything.
    first.source = "/data/in/scan.pdf";
    first.destination = "/data/out/Finance/Invoices/Report.pdf";
    first.destination_name = "Report.pdf";
    // The copy keeps destination_name as "Report.pdf". If the writer used that name for an entry
    // whose rename is already applied, the suggestion would come back as "Report.pdf" and not as
    // "Kept".
    HeadlessReviewApplyService::EntryResult second = first;
    second.source = "/data/in/b.pdf";
    HeadlessReviewApplyService::EntryResult third;
    third.source = "/data/in/u.txt";
    third.destination_name = "u.txt";
    third.skipped = true;
    third.message = unassigned.unassignedReason;
    // The order must be that of the entries passed to the writer, because preview and entries are
    // paired by position.
    preview.entries = {first, second, third};

    // The test never makes "sub", so the write succeeds only if the writer creates the parent
    // folder itself.
    const fs::path path = dir / "sub" / "j.review.json";
    std::string error;
    ASSERT_TRUE(HeadlessStatusJson::write_review_plan_file(path, options, {entry, renamed, unassigned}, apply, &error,
                                                           &preview))
        << error;
    Plan plan;
    ASSERT_TRUE(HeadlessStatusJson::read_review_plan_file(path, &plan, &error)) << error;
    EXPECT_EQ(plan.operation, options.operation);
    EXPECT_EQ(plan.apply_options.category_language, CategoryLanguage::German);
    EXPECT_TRUE(plan.apply_options.apply_suggested_names);
    ASSERT_EQ(plan.entries.size(), 3u);
    // The suggestion went in as "Report" and has to come back with the extension that the preview
    // gave it.
    CategorizedFile expected = entry;
    expected.suggestedName = "Report.pdf"; // the name the apply will use
    EXPECT_EQ(plan.entries[0], expected);
    EXPECT_EQ(plan.entries[1], renamed); // an applied rename keeps its own suggestion
    EXPECT_EQ(plan.entries[2].unassignedReason, unassigned.unassignedReason);

    // The planned destination and the job id are checked in the raw JSON, not through the plan
    // that was read back.
    QFile file(QString::fromStdString(Utils::path_to_utf8(path)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(object.value("entries").toArray().at(0).toObject().value("plannedDestination").toString(),
              "/data/out/Finance/Invoices/Report.pdf");
    // The first entry has no reason, and the member is then left out rather than written as an
    // empty string.
    EXPECT_FALSE(object.value("entries").toArray().at(0).toObject().contains("unassignedReason"));
    EXPECT_EQ(object.value("jobId").toString(), "j-1");

    // A preview that does not match writes nothing.
    preview.entries.pop_back();
    // Two preview entries now stand against two plan entries, so the counts agree and the refusal
    // has to come from the second source.
    preview.entries[1].source = "/data/in/other.pdf";
    const fs::path refused = dir / "refused.json";
    EXPECT_FALSE(
        HeadlessStatusJson::write_review_plan_file(refused, options, {entry, renamed}, apply, &error, &preview));
    EXPECT_EQ(error, "Review preview source does not match the review entry.");
    // One preview entry is left for two plan entries, and the refusal changes to the one about the
    // count.
    preview.entries.pop_back();
    EXPECT_FALSE(
        HeadlessStatusJson::write_review_plan_file(refused, options, {entry, renamed}, apply, &error, &preview));
    EXPECT_EQ(error, "Review preview does not match the review entries.");
    // Both refusals have to come before the file is created, so not even an empty one may remain.
    EXPECT_FALSE(fs::exists(refused));
}

// Options are added one at a time and never cleared, so each step also shows that the newer one
// wins: the job id is used first, then the status file, then an explicit review file.
TEST_F(HeadlessReviewPlanTest, WhereThePlanLives)
{
    HeadlessAnalysisCommand::Options options;
    const fs::path runtime = "/cfg/runtime";
    // With no job id, status file or review file there is nothing to name a plan after, and the
    // result is empty rather than a default path.
    EXPECT_EQ(HeadlessStatusJson::review_file_path_for(options, runtime), std::nullopt);
    options.job_id = "j-1";
    EXPECT_EQ(HeadlessStatusJson::review_file_path_for(options, runtime),
              fs::path("/cfg/runtime/review-plans/j-1.review.json"));
    // The plan goes beside the status file and only the last extension is replaced, so
    // "job.status.json" gives "job.status.review.json". The job id, still set, no longer matters.
    options.status_file = "/x/job.status.json";
    EXPECT_EQ(HeadlessStatusJson::review_file_path_for(options, runtime), fs::path("/x/job.status.review.json"));
    options.review_file = "/y/r.json";
    EXPECT_EQ(HeadlessStatusJson::review_file_path_for(options, runtime), fs::path("/y/r.json"));
}

TEST_F(HeadlessReviewPlanTest, ReviewedPathsAreAbsoluteWhenWrittenAndRelativeOnesAreReadAgainstThePlansFolder)
{
    HeadlessAnalysisCommand::Options options;
    options.operation = HeadlessAnalysisCommand::Operation::Categorize;
    // One relative path, one with dot parts and a trailing separator, and one that needs no
    // change.
    options.paths = {"in", "/data/./x/../y/", "/data/z"};
    CategorizedFile entry;
    entry.filePath = "/data/in";
    entry.fileName = "a.pdf";
    HeadlessReviewApplyService::Options apply;
    apply.base_dir = "/data/out";
    apply.undo_dir = "/data/undo";
    std::string error;
    ASSERT_TRUE(HeadlessStatusJson::write_review_plan_file(dir / "written.json", options, {entry}, apply, &error,
                                                           nullptr))
        << error;
    Plan plan;
    ASSERT_TRUE(HeadlessStatusJson::read_review_plan_file(dir / "written.json", &plan, &error)) << error;
    // "in" is taken against the current folder of the process that writes. "/data/./x/../y/" loses
    // the dot parts and the last separator and becomes "/data/y".
    EXPECT_EQ(plan.paths, (std::vector<fs::path>{fs::current_path() / "in", "/data/y", "/data/z"}));

    // A plan that recorded the paths as typed: they are taken against its own folder.
    fs::create_directories(dir / "sub");
    // The reader has to resolve these against "sub", where the plan lies, and not against the
    // current folder as the writer does.
    const auto path = write_plan({{"paths", QJsonArray{"in", "../other/", "/abs", 5}}}, "sub/plan.json");
    // The same plan object is used again, so the reader must replace the three earlier paths and
    // not add to them.
    ASSERT_TRUE(HeadlessStatusJson::read_review_plan_file(path, &plan, &error)) << error;
    // "../other/" climbs out of "sub" to dir / "other". The 5 is not a string but keeps its place
    // as an empty path, unlike entries, where such an element is dropped.
    EXPECT_EQ(plan.paths, (std::vector<fs::path>{dir / "sub" / "in", dir / "other", "/abs", fs::path()}));
}

TEST_F(HeadlessReviewPlanTest, NamesThatAreNotUtf8ComeBackByteForByte)
{
    // The first three are not valid UTF-8: two stray bytes, a Latin-1 letter, and a lead byte with
    // nothing to follow it. The other four are valid but easy to mistake: a real U+FFFD, plain
    // ASCII, a percent sign beside a two-byte letter, and a literal "%41" that must not turn into
    // "A".
    const std::vector<std::string> names = {"bad\xff\xfe.txt", "latin1_caf\xe9.txt", "bad\xc3.txt",
                                            "bad\xef\xbf\xbd.txt", "ok.txt", "100% caf\xc3\xa9.txt", "tab\t%41.txt"};
    HeadlessAnalysisCommand::Options options;
    options.operation = HeadlessAnalysisCommand::Operation::CategorizeAndRename;
    options.paths = {"/data/caf\xe9"};
    std::vector<CategorizedFile> entries;
    for (const auto& name : names) {
        CategorizedFile entry;
        entry.filePath = "/data/caf\xe9";
        entry.fileName = name;
        // The suggestion carries the same bytes, so the comparison of whole entries further down
        // covers this field as well as the file name.
        entry.suggestedName = name;
        entry.category = "Finance";
        entries.push_back(entry);
    }
    entries[4].filePath = "/data/in"; // valid throughout: written exactly as before
    HeadlessReviewApplyService::Options apply;
    apply.base_dir = "/data/out\xff";
    apply.undo_dir = "/data/undo";
    const fs::path path = dir / "names.json";
    std::string error;
    ASSERT_TRUE(HeadlessStatusJson::write_review_plan_file(path, options, entries, apply, &error, nullptr)) << error;

    QFile file(QString::fromStdString(path.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray written = object.value("entries").toArray();
    // Beside the readable text, a name that is not UTF-8 gets a second member with the offending
    // bytes as percent escapes: FF FE becomes "%FF%FE", while ordinary characters and the
    // separator stay as they are.
    EXPECT_EQ(written.at(0).toObject().value("fileNameBytes").toString(), "bad%FF%FE.txt");
    EXPECT_EQ(written.at(0).toObject().value("filePathBytes").toString(), "/data/caf%E9");
    EXPECT_EQ(written.at(1).toObject().value("fileNameBytes").toString(), "latin1_caf%E9.txt");
    // These names survive as JSON text, so they get no bytes member. Index 3 matters most: its
    // U+FFFD is really part of the name and must not be taken for a sign that something was lost.
    for (const int valid : {3, 4, 5, 6}) {
        const QJsonObject entry = written.at(valid).toObject();
        EXPECT_EQ(entry.value("fileName").toString().toStdString(), names[static_cast<std::size_t>(valid)]);
        EXPECT_FALSE(entry.contains("fileNameBytes")) << valid;
        EXPECT_FALSE(entry.contains("suggestedNameBytes")) << valid;
    }
    EXPECT_FALSE(written.at(4).toObject().contains("filePathBytes"));
    // The only path in the options is not valid UTF-8, and its bytes go into an array of their own
    // beside the paths.
    EXPECT_EQ(object.value("pathsBytes").toArray(), QJsonArray{"/data/caf%E9"});
    EXPECT_EQ(object.value("applyOptions").toObject().value("baseDirBytes").toString(), "/data/out%FF");
    // The need for bytes is decided for each member alone: the base folder has them and the undo
    // folder, which is plain text, does not.
    EXPECT_FALSE(object.value("applyOptions").toObject().contains("undoDirBytes"));

    Plan plan;
    ASSERT_TRUE(HeadlessStatusJson::read_review_plan_file(path, &plan, &error)) << error;
    EXPECT_EQ(plan.entries, entries);
    EXPECT_EQ(plan.paths, std::vector<fs::path>{"/data/caf\xe9"});
    EXPECT_EQ(plan.apply_options.base_dir, "/data/out\xff");

    // The name the preview settled on is carried as exactly: an unchanged
    // name that is not UTF-8 must not come back as a rename.
    apply.apply_suggested_names = true;
    HeadlessReviewApplyService::Result preview;
    for (const auto& entry : entries) {
        HeadlessReviewApplyService::EntryResult result;
        // Joined byte for byte in the form the writer expects; any difference would refuse the
        // plan as a source that does not match.
        result.source = entry.filePath + "/" + entry.fileName;
        result.destination = "/data/out/Finance/" + entry.fileName;
        result.destination_name = entry.fileName;
        preview.entries.push_back(result);
    }
    for (auto& entry : entries) {
        // The suggestion now differs from the name the preview settled on, so reading back the
        // file name proves that it came from the preview and not from the entry.
        entry.suggestedName = "Proposal " + entry.fileName;
    }
    ASSERT_TRUE(HeadlessStatusJson::write_review_plan_file(path, options, entries, apply, &error, &preview)) << error;
    ASSERT_TRUE(HeadlessStatusJson::read_review_plan_file(path, &plan, &error)) << error;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(plan.entries[i].suggestedName, entries[i].fileName) << i;
    }

    // Bytes that do not agree with their text (the text edited by hand), or
    // that are not a valid escape, give way to the text.
    QJsonArray edited = written;
    // The elements come out of a QJsonArray as copies, so each changed object has to be put back
    // with replace. The array was read before the second write and still holds the entries of the
    // first.
    QJsonObject renamed = edited.at(0).toObject();
    // The bytes member still says "bad%FF%FE.txt", which no longer matches this text, and the text
    // wins.
    renamed.insert("fileName", "other.txt");
    edited.replace(0, renamed);
    QJsonObject broken = edited.at(1).toObject();
    // The escape has lost its second hex digit and cannot be decoded.
    broken.insert("fileNameBytes", "latin1_caf%E");
    edited.replace(1, broken);
    const auto hand_edited = write_plan({{"entries", edited}}, "edited.json");
    ASSERT_TRUE(HeadlessStatusJson::read_review_plan_file(hand_edited, &plan, &error)) << error;
    EXPECT_EQ(plan.entries[0].fileName, "other.txt");
    // Without usable bytes the name falls back to the stored text, in which the Latin-1 byte had
    // already been replaced by U+FFFD.
    EXPECT_EQ(plan.entries[1].fileName, "latin1_caf\xef\xbf\xbd.txt");
    // The third entry was not edited, so its bytes still apply even though its neighbours fell
    // back to their text.
    EXPECT_EQ(plan.entries[2].fileName, "bad\xc3.txt");
}

TEST_F(HeadlessReviewPlanTest, EachFileEntryCarriesWhatItWasWhenReviewed)
{
    const fs::path in = env().make_dir("in");
    std::ofstream(in / "a.txt") << "twelve bytes";
    fs::create_directories(in / "folder");
    // The target does not exist, so following the link would fail; a size can only come from the
    // link itself.
    fs::create_symlink("/nonexistent/target", in / "link");
    struct stat st{};
    // The expected times are taken from the file system and not from a clock, so the test does not
    // depend on when the file was written.
    ASSERT_EQ(::lstat((in / "a.txt").c_str(), &st), 0);
    HeadlessAnalysisCommand::Options options;
    options.operation = HeadlessAnalysisCommand::Operation::Categorize;
    std::vector<CategorizedFile> entries(4);
    for (auto& entry : entries) {
        entry.filePath = in.string();
    }
    entries[0].fileName = "a.txt";
    entries[1].fileName = "folder";
    entries[1].type = FileType::Directory;
    entries[2].fileName = "link";
    // This file is never created. The plan must still be written, with the entry's type but no
    // size or time.
    entries[3].fileName = "gone.txt";
    HeadlessReviewApplyService::Options apply;
    apply.base_dir = "/data/out";
    apply.undo_dir = "/data/undo";
    const fs::path path = dir / "states.json";
    std::string error;
    ASSERT_TRUE(HeadlessStatusJson::write_review_plan_file(path, options, entries, apply, &error, nullptr)) << error;

    Plan plan;
    ASSERT_TRUE(HeadlessStatusJson::read_review_plan_file(path, &plan, &error)) << error;
    const auto& states = plan.apply_options.reviewed_states;
    // There is one state for each entry in the same order, even for the folder and the missing
    // file.
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[0].type, FileType::File);
    // "twelve bytes" is itself 12 characters long.
    EXPECT_EQ(states[0].size, 12);
    EXPECT_EQ(states[0].mtime, st.st_mtim.tv_sec);
    EXPECT_EQ(states[0].mtime_nsec, st.st_mtim.tv_nsec);
    EXPECT_EQ(states[1].type, FileType::Directory); // a folder: its type only
    EXPECT_FALSE(states[1].size || states[1].mtime || states[1].mtime_nsec);
    // The size of a symbolic link is the length of the path it holds, here 19.
    EXPECT_EQ(states[2].size, static_cast<std::int64_t>(std::string("/nonexistent/target").size())); // the link itself
    EXPECT_EQ(states[3].type, FileType::File);
    EXPECT_FALSE(states[3].size || states[3].mtime);

    // A plan of hand, or from before these members: nothing but what it says.
    const auto older = write_plan({{"entries", QJsonArray{QJsonObject{{"filePath", "/data/in"}, {"fileName", "a"}},
                                                          7,
                                                          QJsonObject{{"fileName", "b"}, {"size", 1.5},
                                                                      {"mtime", "12"}, {"type", "Directory"}}}}});
    // The 7 must add neither an entry nor a state; otherwise "b" at index 1 would be paired with
    // the wrong one.
    ASSERT_TRUE(HeadlessStatusJson::read_review_plan_file(older, &plan, &error)) << error;
    ASSERT_EQ(plan.apply_options.reviewed_states.size(), 2u);
    const auto& unknown = plan.apply_options.reviewed_states[0];
    EXPECT_FALSE(unknown.type || unknown.size || unknown.mtime || unknown.mtime_nsec);
    const auto& lenient = plan.apply_options.reviewed_states[1];
    EXPECT_EQ(lenient.type, FileType::Directory);
    // A size of 1.5 is not a whole number and "12" is not a number at all, so both count as
    // unknown, not as zero, and the plan is still accepted.
    EXPECT_FALSE(lenient.size || lenient.mtime);
}

// A plan long enough to be read in several runs side by side: every entry
// comes back in the plan's order with its own reviewed state beside it,
// elements that are no object are left out wherever they lie, and one
// element that is not valid JSON, late in the plan, refuses the whole plan.
TEST_F(HeadlessReviewPlanTest, ALongPlanReadsBackInItsOrderWithEachEntrysOwnState)
{
    // Together with the six stray numbers put in below (at 5, 338, 671, 1004, 1337 and 1670) the
    // array has 2006 elements, of which 2000 must come back.
    constexpr int kEntries = 2000;
    QJsonArray entries;
    std::vector<std::string> names;
    for (int i = 0; i < kEntries; ++i) {
        if (i % 333 == 5) entries.append(i); // no object: left out
        const std::string name = "f" + std::to_string(i) + ".txt";
        names.push_back(name);
        // Name, size and time are all derived from i, so an entry or state that is out of place by
        // even one shows up in the loop below.
        entries.append(QJsonObject{{"filePath", "/data/in"},
                                   {"fileName", QString::fromStdString(name)},
                                   {"category", "Finance"},
                                   {"size", i},
                                   {"mtime", 1000000 + i}});
    }
    const fs::path path = write_plan({{"entries", entries}}, "long.json");
    Plan plan;
    std::string error;
    ASSERT_TRUE(HeadlessStatusJson::read_review_plan_file(path, &plan, &error)) << error;
    ASSERT_EQ(plan.entries.size(), names.size());
    ASSERT_EQ(plan.apply_options.reviewed_states.size(), names.size());
    // ASSERT stops at the first mismatch; one shift would otherwise report nearly every entry
    // after it.
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_EQ(plan.entries[i].fileName, names[i]) << i;
        ASSERT_EQ(plan.apply_options.reviewed_states[i].size, static_cast<std::int64_t>(i)) << i;
        ASSERT_EQ(plan.apply_options.reviewed_states[i].mtime, 1000000 + static_cast<std::int64_t>(i)) << i;
    }

    // The same plan with an element near its end that Qt does not read.
    QFile file(QString::fromStdString(path.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    // The quotes are part of the search text, so it matches the complete string and no longer name
    // that contains it.
    const QByteArray last = "\"f1990.txt\"";
    // Without this check, a change in how the JSON is spelled would leave the text valid, and the
    // failure below would point at the reader.
    ASSERT_TRUE(text.contains(last));
    // Two strings with no comma between them are not valid JSON, and the fault lies after some
    // 1990 good entries.
    text.replace(last, "\"f1990.txt\" \"stray\"");
    std::ofstream(dir / "broken-late.json") << text.toStdString();
    // read_error also checks that the plan's operation is untouched, so the good entries before
    // the fault must not let a half-read plan through.
    EXPECT_TRUE(read_error(dir / "broken-late.json").starts_with("Review plan is not valid JSON: "));
}
