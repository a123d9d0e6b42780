/*
 * Checks the JSON that headless runs give to scripts: status lines on an output stream, the status
 * file that holds the latest of them, apply results and review plans. HeadlessStatusJson builds
 * and writes single objects, and HeadlessStatusReporter uses the same format for a running job,
 * holding back some file writes until a report or its own end. The tests read lines and files back
 * as JSON and compare them with objects built separately, after setting the time stamp aside.
 * Runtime data comes from environment variables, so the fixture clears these first and each test
 * sets what it needs. Failures to write the file must still leave a complete line on the output
 * stream.
 */
#include "FullFileSystem.hpp"
#include "IsolatedTest.hpp"
#include "ScopedInterfaceLanguage.hpp"

#include "config/Utils.hpp"
#include "headless/HeadlessStatusJson.hpp"
#include "headless/HeadlessStatusReporter.hpp"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

class HeadlessStatusJsonTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        // env() comes from the base class, so its set-up runs before the variables are touched.
        IsolatedTest::SetUp();
        // GPU settings of the machine that runs the tests would otherwise show up as a "runtime"
        // block and upset the exact comparisons.
        for (const char* name : {"TESSARY_GPU_BACKEND", "TESSARY_GGML_DIR", "LLAMA_ARG_DEVICE", "GGML_DISABLE_CUDA"}) {
            env().set(name, std::nullopt);
        }
        options.job_id = "job-1";
        options.operation = HeadlessAnalysisCommand::Operation::Categorize;
        options.paths = {"/data/in"};
    }

    // Text that is not a JSON object gives an empty object, so a broken line shows up as missing
    // members in the checks that follow.
    static QJsonObject line_object(const std::string& line)
    {
        return QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
    }
    // Uses EXPECT because the ASSERT macros cannot leave a function that returns a value. If the
    // file cannot be opened, the test is marked as failed and the caller goes on with an empty
    // object.
    static QJsonObject file_object(const fs::path& path)
    {
        QFile file(QString::fromStdString(Utils::path_to_utf8(path)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // GoogleTest makes a new fixture object for each test, so changes to these options do not
    // reach the next one.
    HeadlessAnalysisCommand::Options options;
};

// The status without its clock.
QJsonObject without_time(QJsonObject object)
{
    EXPECT_TRUE(object.value("updatedAtUtc").toString().endsWith('Z'));
    // A form such as 2024-01-02T03:04:05.006Z: ten characters of date, the T, twelve of time with
    // milliseconds, and the Z, 24 in all.
    EXPECT_EQ(object.value("updatedAtUtc").toString().size(), 24);
    object.remove("updatedAtUtc");
    return object;
}

} // namespace

TEST_F(HeadlessStatusJsonTest, GoldenStatusObjects)
{
    AnalysisRuntimeLock::Metadata lock;
    lock.owner = AnalysisRuntimeLock::Owner::Gui;
    lock.pid = 4242;
    lock.job_id = "other";
    lock.started_at_utc = "2024-01-02T03:04:05.006Z";
    lock.description = "Window";
    env().set("LLAMA_ARG_DEVICE", "cpu");
    // Set but empty counts as not set: the expected runtime block below holds only llamaDevice.
    env().set("GGML_DISABLE_CUDA", "");

    std::ostringstream out, err;
    EXPECT_TRUE(HeadlessStatusJson::emit_status(options, "blocked", "Another analysis job is already running.", "",
                                                lock, out, err, nullptr));
    // The process id is expected as a string, "4242", not as a number, and the lock owner as the
    // lower-case word "gui".
    const QJsonObject expected = QJsonDocument::fromJson(R"({
        "schemaVersion": 1, "status": "blocked", "operation": "categorize", "jobId": "job-1",
        "message": "Another analysis job is already running.", "error": "", "paths": ["/data/in"],
        "runtime": {"llamaDevice": "cpu"},
        "lock": {"owner": "gui", "pid": "4242", "jobId": "other", "startedAtUtc": "2024-01-02T03:04:05.006Z",
                 "description": "Window"}})").object();
    const std::string line = out.str();
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\n');
    // The first line break must also be the last character, so a reader can take one line as one
    // status.
    EXPECT_EQ(line.find('\n'), line.size() - 1); // one compact line
    EXPECT_EQ(without_time(line_object(line)), expected);
    // QJsonObject keeps its keys sorted, so the raw text begins with "error", then "jobId", then
    // "lock" with its "description".
    EXPECT_TRUE(line.starts_with(R"({"error":"","jobId":"job-1","lock":{"description":"Window",)")) << line;
    EXPECT_TRUE(err.str().empty());

    // Without runtime variables and lock there is neither block.
    env().set("LLAMA_ARG_DEVICE", std::nullopt);
    options.paths.clear();
    std::ostringstream plain;
    HeadlessStatusJson::emit_status(options, "failed", "Invalid headless command.", "bad", std::nullopt, plain, err,
                                    nullptr);
    const QJsonObject failed = line_object(plain.str());
    EXPECT_FALSE(failed.contains("runtime"));
    EXPECT_FALSE(failed.contains("lock"));
    EXPECT_EQ(failed.value("paths").toArray().size(), 0);
    EXPECT_EQ(failed.value("error").toString(), "bad");
}

// Each stamp is the time it was taken, to the millisecond, also after the
// second it began in is over.
TEST(HeadlessStatusJsonStamp, UpdatedAtIsTheTimeItWasTaken)
{
    // The starting second is noted so that the loop can tell when a later one has been reached; a
    // stamp that reuses a stored second would be caught there.
    const qint64 first_second = QDateTime::currentMSecsSinceEpoch() / 1000;
    bool crossed = false;
    for (int i = 0; i < 200 && !crossed; ++i) {
        // The clock is read on both sides of the call, so the stamp must lie between the two
        // readings, both ends included. That allows an exact check without a tolerance.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const QString stamp = QString::fromStdString(HeadlessStatusJson::updated_at_now());
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        ASSERT_EQ(stamp.size(), 24) << stamp.toStdString();
        ASSERT_TRUE(stamp.endsWith('Z')) << stamp.toStdString();
        // The format with milliseconds is needed here: the comparison with the two readings works
        // to the millisecond. The final Z makes Qt read the time as UTC.
        const QDateTime read = QDateTime::fromString(stamp, Qt::ISODateWithMs);
        ASSERT_TRUE(read.isValid()) << stamp.toStdString();
        EXPECT_EQ(read.timeSpec(), Qt::UTC);
        EXPECT_GE(read.toMSecsSinceEpoch(), before) << stamp.toStdString();
        EXPECT_LE(read.toMSecsSinceEpoch(), after) << stamp.toStdString();
        // Runs until the second after the next. Started at 10.9 s, first_second is 10 and the loop
        // ends once the clock reaches 12.0 s, so the whole of second 11 lies in between.
        crossed = after / 1000 > first_second + 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Guards against a loop that used up its 200 rounds without seeing the change of second it is
    // meant to test.
    EXPECT_TRUE(crossed);
}

TEST_F(HeadlessStatusJsonTest, ApplyResultObject)
{
    // The counts are filled in by hand to match the two entries, one moved and one skipped.
    // renamed_count is left alone and is expected to come out as 0.
    HeadlessReviewApplyService::Result result;
    result.entry_count = 2;
    result.moved_count = 1;
    result.skipped_count = 1;
    result.undo_plan_saved = true;
    HeadlessReviewApplyService::EntryResult moved;
    moved.source = "/in/a.pdf";
    moved.destination = "/out/F/I/a.pdf";
    moved.file_name = moved.destination_name = "a.pdf";
    moved.category = "F";
    moved.subcategory = "I";
    moved.moved = true;
    HeadlessReviewApplyService::EntryResult skipped;
    skipped.source = "/in/b.txt";
    skipped.message = "Category is missing.";
    skipped.skipped = true;
    result.entries = {moved, skipped};

    const QJsonObject plain = HeadlessStatusJson::apply_result_to_json(result);
    // Without the second argument the result is a plain one; only passing true brings in the
    // review members checked below.
    EXPECT_FALSE(plain.contains("reviewRequired"));
    const QJsonObject object = HeadlessStatusJson::apply_result_to_json(result, true);
    EXPECT_EQ(object.keys(), (QStringList{"apply", "entries", "entryCount", "movedCount", "renamedCount", "review",
                                          "reviewRequired", "skippedCount"}));
    EXPECT_EQ(object.value("apply").toObject(),
              QJsonDocument::fromJson(R"({"movedCount":1,"renamedCount":0,"skippedCount":1,"undoPlanSaved":true})")
                  .object());
    EXPECT_EQ(object.value("review").toObject().value("requiresApproval"), QJsonValue(true));
    // The same entries appear twice, at the top level and within "review", so both places must
    // stay equal when an entry gains a member.
    EXPECT_EQ(object.value("review").toObject().value("entries"), object.value("entries"));
    const QJsonObject first = object.value("entries").toArray().at(0).toObject();
    // An entry has a fixed set of 16 members. A new one changes this number, here and in the
    // German test below.
    EXPECT_EQ(first.size(), 16);
    EXPECT_EQ(first.value("destination").toString(), "/out/F/I/a.pdf");
    EXPECT_EQ(first.value("moved"), QJsonValue(true));
    EXPECT_TRUE(object.value("entryCount").isDouble());
}

TEST_F(HeadlessStatusJsonTest, TheFileHoldsTheLatestStatus)
{
    // Neither "not" nor "yet" exists, so emitting a status has to create the missing parent
    // folders first.
    const fs::path status = env().root() / "not" / "yet" / "status.json";
    options.status_file = status;
    std::ostringstream out, err;
    EXPECT_TRUE(HeadlessStatusJson::emit_status(options, "running", "one", "", std::nullopt, out, err, nullptr));
    EXPECT_TRUE(HeadlessStatusJson::emit_status(options, "completed", "two", "", std::nullopt, out, err, nullptr));
    // The two targets behave differently: the file is replaced by the second status, while the
    // stream collects both lines.
    EXPECT_EQ(file_object(status).value("message").toString(), "two");
    const std::string lines = out.str();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);

    // A folder in the way: the line still goes out; the failure is told on err.
    options.status_file = env().make_dir("a-folder");
    std::ostringstream out2, err2;
    EXPECT_FALSE(HeadlessStatusJson::emit_status(options, "running", "x", "", std::nullopt, out2, err2, nullptr));
    EXPECT_FALSE(out2.str().empty());
    EXPECT_TRUE(err2.str().starts_with("Could not write headless status file: ")) << err2.str();
}

// A status that lists a batch is written as a line and a file in one pass:
// the line is whole whether the file is written, cannot be begun (a folder in
// its place) or fails on the way (a full disk).
TEST_F(HeadlessStatusJsonTest, AStatusListingABatchGoesOutWholeWhateverBecomesOfItsFile)
{
    // Three entries, all skipped, are enough to have separators between array elements in the text
    // that is put together.
    HeadlessReviewApplyService::Result result;
    result.entry_count = 3;
    for (const char* name : {"a.pdf", "b.txt", "c.odt"}) {
        HeadlessReviewApplyService::EntryResult entry;
        entry.source = std::string("/in/") + name;
        entry.message = "Category is missing.";
        entry.skipped = true;
        result.entries.push_back(entry);
    }
    // The reference is built the ordinary way, with the entries inside the object. What the line
    // gives when read back must equal it.
    const QJsonObject whole_extra = HeadlessStatusJson::apply_result_to_json(result, false);
    const QJsonObject whole =
        HeadlessStatusJson::status_object(options, "completed", "done", "", std::nullopt, &whole_extra);
    FullFileSystem disk;
    struct Case {
        const char* name;
        fs::path status_file;
        bool fill_disk;
        bool file_written;
    };
    // The first two cases use the test's own root and only the last one uses the small disk, so
    // filling it cannot disturb the others.
    const Case cases[] = {
        {"a file", env().root() / "status.json", false, true},
        {"a folder in its place", env().make_dir("a-folder"), false, false},
        {"a full disk", disk.root() / "status.json", true, false},
    };
    for (const Case& test : cases) {
        options.status_file = test.status_file;
        // The disk is filled before the write begins, so the file has no room while the output
        // stream is still free to take the whole line.
        if (test.fill_disk) {
            disk.fill();
        }
        // The same arrays object goes into both steps: members() supplies the extra part of the
        // status object, and the writer receives it again together with that object.
        const HeadlessStatusJson::EntryArrays arrays(result.entries);
        const QJsonObject extra = arrays.members(result, false);
        const QJsonObject object =
            HeadlessStatusJson::status_object(options, "completed", "done", "", std::nullopt, &extra);
        std::ostringstream out, err;
        EXPECT_EQ(HeadlessStatusJson::write_status_line_and_file(options, object, out, err, true, arrays),
                  test.file_written)
            << test.name;
        const std::string line = out.str();
        // ASSERT, because the later checks parse this text and would only repeat the failure if
        // the end were cut off.
        ASSERT_TRUE(line.ends_with("}\n")) << test.name;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << test.name;
        // The two objects were stamped at different moments, so the time is checked for its form
        // and then removed from both.
        EXPECT_EQ(without_time(line_object(line)), without_time(whole)) << test.name;
        if (test.file_written) {
            // Here the time stays in: line and file come from one object and must agree in that
            // member too.
            EXPECT_EQ(file_object(test.status_file), line_object(line));
            EXPECT_TRUE(err.str().empty()) << err.str();
        } else {
            EXPECT_TRUE(err.str().starts_with("Could not write headless status file: ")) << test.name << err.str();
        }
    }
}

// On a full disk the status file keeps the last status that reached it, and
// the failure is told on the error stream with the disk's reason; a review
// plan keeps its old bytes the same way.
TEST_F(HeadlessStatusJsonTest, AFullDiskKeepsTheLastStatus)
{
    FullFileSystem disk;
    const fs::path status = disk.root() / "status.json";
    options.status_file = status;
    std::ostringstream out, err;
    // The first status and the first plan must reach the disk while it still has room; otherwise
    // there would be no old content to keep.
    ASSERT_TRUE(HeadlessStatusJson::emit_status(options, "running", "one", "", std::nullopt, out, err, nullptr));
    const fs::path plan = disk.root() / "review.json";
    std::string error;
    ASSERT_TRUE(HeadlessStatusJson::write_json_file(plan, QJsonDocument(QJsonObject{{"a", 1}}), &error, true));
    // Compares raw bytes, not parsed JSON, so a file that was cut short or rewritten in another
    // layout counts as changed.
    const auto bytes = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string status_before = bytes(status);
    const std::string plan_before = bytes(plan);

    disk.fill();
    std::ostringstream out2, err2;
    EXPECT_FALSE(HeadlessStatusJson::emit_status(options, "completed", "two", "", std::nullopt, out2, err2, nullptr));
    EXPECT_NE(out2.str().find("\"two\""), std::string::npos); // the line still goes out
    // The reason is the system's own text for a full disk, and the line ends with a line break
    // because it goes to the error stream. The error string of write_json_file below holds the
    // bare reason.
    EXPECT_EQ(err2.str(), "Could not write headless status file: No space left on device\n");
    EXPECT_EQ(bytes(status), status_before);
    // The new content differs from the old, {"b":2} against {"a":1}, so a write that got through
    // would show in the byte comparison.
    EXPECT_FALSE(HeadlessStatusJson::write_json_file(plan, QJsonDocument(QJsonObject{{"b", 2}}), &error, true));
    EXPECT_EQ(error, "No space left on device");
    EXPECT_EQ(bytes(plan), plan_before);
}

TEST_F(HeadlessStatusJsonTest, OwnerOnlyFilesAreNotReadableByOthers)
{
    const fs::path file = env().root() / "plan.json";
    std::string error;
    ASSERT_TRUE(HeadlessStatusJson::write_json_file(file, QJsonDocument(QJsonObject{{"a", 1}}), &error, true));
    struct stat st{};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type bits and keeps the nine permission bits; 0600 lets the owner
    // read and write and gives group and others nothing.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(HeadlessStatusJsonTest, ProgressIsCoalescedInTheFileButNotChangesOfStatus)
{
    const fs::path status = env().root() / "status.json";
    options.status_file = status;
    std::ostringstream out, err;
    {
        // The inner block matters: the reporter's destructor writes the status it still holds, and
        // the last check reads the file after that.
        HeadlessStatusReporter reporter(options, out, err);
        reporter.report("running", "started");
        for (int i = 0; i < 50; ++i) {
            reporter.progress("step " + std::to_string(i));
        }
        // Whatever was held back, the line count is complete.
        const std::string lines = out.str();
        // One line from report() and 50 from progress() make 51. Holding back concerns the file
        // alone, never the stream.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 51);
        reporter.report("completed", "done");
        // Read while the reporter is still alive, so a change of status must be in the file when
        // report() returns.
        EXPECT_EQ(file_object(status).value("message").toString(), "done");
        reporter.report("running", "again");
        // Comes right after a report, so its file write may be held back; the check after the
        // block shows that it is not lost.
        reporter.progress("late");
    }
    // The reporter's end writes what it held back.
    EXPECT_EQ(file_object(status).value("message").toString(), "late");
}

// A progress line is put together from parts serialised once; read by a
// script it must be the very status the job would have serialised whole, for
// any text a file name or a model can bring into the message.
TEST_F(HeadlessStatusJsonTest, EveryProgressLineIsTheWholeStatusObject)
{
    AnalysisRuntimeLock::Metadata lock;
    lock.owner = AnalysisRuntimeLock::Owner::Headless;
    lock.pid = 77;
    // The quotes in the job id and in one of the paths must be escaped in the parts that are
    // serialised once, not just in the message.
    lock.job_id = "job \"one\"";
    lock.started_at_utc = "2024-01-02T03:04:05.006Z";
    lock.description = "Headless categorize";
    env().set("TESSARY_GPU_BACKEND", "vulkan");
    options.paths = {"/data/in", "/data/ünï \"quoted\""};
    options.status_file = env().root() / "status.json";
    // Each text strains the escaping in its own way: line breaks, quotes and backslashes, control
    // characters, characters beyond ASCII, broken UTF-8, an empty message. The nul is added as a
    // single char because a C string literal passed to std::string would end at it.
    const std::vector<std::string> messages{
        "[SORT] a.txt (File)",
        "[AI] a.txt\n    Category            : Finance\n    Subcat              : Taxes",
        "quote \" backslash \\ slash / tab \t",
        std::string("control \x01\x1f and nul ") + '\0' + " inside",
        "Ünïcödé ✓ 日本語 😀",
        "not UTF-8: \xff\xfe\xc3",
        "",
        "line separator \u2028 and </script>",
    };
    // Messages 0 to 2 go out before the device is set and 3 to 7 after it, so a runtime block kept
    // from the start would fail from message 3 on.
    constexpr std::size_t kDeviceChosenAt = 3;
    std::ostringstream out, err;
    {
        HeadlessStatusReporter reporter(options, out, err);
        // Set before the first report, so that every line carries the lock.
        reporter.set_lock(lock);
        reporter.report("running", "started");
        for (std::size_t i = 0; i < messages.size(); ++i) {
            // The run may choose its device while it goes (a local model
            // that falls back to the processor): the lines after that say so.
            if (i == kDeviceChosenAt) {
                env().set("LLAMA_ARG_DEVICE", "cpu");
            }
            reporter.progress(messages[i]);
        }
    }
    std::istringstream lines(out.str());
    std::string line;
    // Reading line by line works although one message contains line breaks: JSON writes them as \n
    // inside the string, so each status stays on one line.
    std::getline(lines, line); // the status of report()
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const std::string& message = messages[i];
        ASSERT_TRUE(std::getline(lines, line)) << message;
        const QJsonObject read = line_object(line);
        // Built after the run, when LLAMA_ARG_DEVICE is set to "cpu", so it names the device for
        // every message. For the first three lines that member has to be taken out again.
        QJsonObject whole = HeadlessStatusJson::status_object(options, "running", message, "", lock, nullptr);
        if (i < kDeviceChosenAt) {
            QJsonObject runtime = whole.value("runtime").toObject();
            runtime.remove("llamaDevice");
            // toObject() returned a copy, so the shortened block must be put back for the removal
            // to take effect.
            whole.insert("runtime", runtime);
        }
        // The moment of writing cannot be repeated, so the stamp is taken over from the line
        // itself. After that the two texts can be compared byte for byte, key order and escapes
        // included.
        whole.insert("updatedAtUtc", read.value("updatedAtUtc"));
        EXPECT_EQ(QByteArray::fromStdString(line), QJsonDocument(whole).toJson(QJsonDocument::Compact)) << message;
        EXPECT_EQ(without_time(read).keys(),
                  (QStringList{"error", "jobId", "lock", "message", "operation", "paths", "runtime", "schemaVersion",
                               "status"}));
    }
    // Nothing may follow: one report and eight messages make exactly nine lines.
    EXPECT_FALSE(std::getline(lines, line));
    // The file holds the last of them, written when the reporter ended.
    QJsonObject last = file_object(*options.status_file);
    EXPECT_EQ(last.value("message").toString(), QString::fromUtf8(messages.back()));
    EXPECT_EQ(last.value("lock").toObject().value("pid").toString(), "77");
    EXPECT_EQ(last.value("runtime").toObject().value("gpuBackend").toString(), "vulkan");
}

TEST_F(HeadlessStatusJsonTest, TheReporterNeverWritesOverAUsersFile)
{
    // Whatever got past the command checks (the file appeared since), a
    // user's document named as the status file keeps its content.
    const fs::path letter = env().root() / "letter.txt";
    {
        std::ofstream out(letter);
        out << "Dear reader";
    }
    options.status_file = letter;
    std::ostringstream out, err;
    {
        HeadlessStatusReporter reporter(options, out, err);
        reporter.report("running", "started");
        reporter.progress("step");
        reporter.report("completed", "done");
    }
    std::ifstream in(letter);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Dear reader");
    const std::string lines = out.str();
    // Refusing the file does not silence the stream: one line each for started, step and done.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3);
    // Comparing the whole stream shows that the refusal is told once, although three statuses were
    // reported.
    EXPECT_EQ(err.str(), "Could not write headless status file: The status file already exists and is not a "
                         "Tessary status or review file: " + letter.string() + "\n");
}

// A job in German: the entries' messages and a plan's reasons are German,
// the member names and flags beside them what they always are.
TEST_F(HeadlessStatusJsonTest, EntryMessagesAndPlanReasonsFollowTheJobsLanguage)
{
    // Made before any JSON is built: the entries below hold English sentences, and the translation
    // happens while they are turned into JSON.
    const ScopedInterfaceLanguage german(Language::German);

    // The kept parts are paths, sizes or a model's answer put into a sentence. They must come
    // through the translation unchanged, such as "30" from the size message.
    const struct {
        std::string message;
        QString kept; // a part of it that stays as it is
    } cases[] = {
        {"Waiting for review approval.", {}},
        {"Not applied: the job was stopped.", {}},
        {"Target folder does not exist.", {}},
        {"The destination folder cannot be made: '/out/Docs' is a file.", "/out/Docs"},
        {"Entry changed after review: its size was 12 bytes and is now 30 bytes.", "30"},
        {"Invalid file name: File name is empty", {}},
        {"The model's answer 'Fonts : TrueType' lies outside the active whitelist.", "Fonts : TrueType"},
    };
    HeadlessReviewApplyService::Result result;
    for (const auto& c : cases) {
        HeadlessReviewApplyService::EntryResult entry;
        entry.source = "/in/a.txt";
        entry.message = c.message;
        entry.skipped = true;
        result.entries.push_back(entry);
    }
    const QJsonArray entries = HeadlessStatusJson::apply_result_to_json(result).value("entries").toArray();
    // The loop uses one index for cases and entries, so both must have the same length and order.
    ASSERT_EQ(entries.size(), static_cast<qsizetype>(std::size(cases)));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        const QString message = entry.value("message").toString();
        // Only a difference from the English text is required, not a certain German wording, so a
        // translation can be improved without touching this test.
        EXPECT_NE(message, QString::fromStdString(cases[i].message));
        EXPECT_FALSE(message.isEmpty());
        EXPECT_TRUE(message.contains(cases[i].kept)) << message.toStdString();
        EXPECT_EQ(entry.value("skipped"), QJsonValue(true));
        EXPECT_EQ(entry.size(), 16);
    }
    // A message that is none of the known sentences (a system's own words)
    // goes out as it is.
    result.entries = {result.entries.front()};
    result.entries.front().message = "Read-only file system";
    EXPECT_EQ(HeadlessStatusJson::apply_result_to_json(result).value("entries").toArray().at(0).toObject()
                  .value("message").toString(),
              "Read-only file system");

    HeadlessAnalysisCommand::Options plan_options;
    plan_options.operation = HeadlessAnalysisCommand::Operation::Categorize;
    plan_options.paths = {"/data/in"};
    plan_options.job_id = "j-de";
    // A file without a category, marked by the taxonomy id -1; its reason is stored in English and
    // must be translated only in the written plan.
    CategorizedFile unassigned;
    unassigned.filePath = "/data/in";
    unassigned.fileName = "u.txt";
    unassigned.taxonomyId = -1;
    unassigned.unassignedReason = "The model found no suitable permitted category.";
    HeadlessReviewApplyService::Options apply;
    apply.base_dir = "/data/out";
    apply.undo_dir = "/data/undo";
    const fs::path plan = env().root() / "j.review.json";
    std::string error;
    ASSERT_TRUE(
        HeadlessStatusJson::write_review_plan_file(plan, plan_options, {unassigned}, apply, &error, nullptr))
        << error;
    const QJsonObject written = file_object(plan).value("entries").toArray().at(0).toObject();
    // Both checks are needed: a reason that was dropped would also differ from the English
    // sentence.
    EXPECT_FALSE(written.value("unassignedReason").toString().isEmpty());
    EXPECT_NE(written.value("unassignedReason").toString(), QString::fromStdString(unassigned.unassignedReason));
}
