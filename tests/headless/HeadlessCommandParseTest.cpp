/*
 * Passes argument lists straight to HeadlessAnalysisCommand::parse, without starting the program,
 * and compares what comes back: whether a headless job was requested, whether help was, the error
 * text, which arguments were consumed and the resulting options. The fixture creates a real folder
 * and file, because parsing also checks that paths exist and are of the right kind. The tests
 * reach the parser through a small helper that builds an argv as main would receive it. The last
 * tests cover the operation names and the usage text directly.
 */
#include "IsolatedTest.hpp"

#include "config/Utils.hpp"
#include "headless/HeadlessAnalysisCommand.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace tessary::test;
namespace fs = std::filesystem;
using Command = HeadlessAnalysisCommand;

namespace {

// argv for parse(): the program name first, then the arguments.
struct Argv {
    explicit Argv(std::vector<std::string> arguments) : storage(std::move(arguments))
    {
        // The program name goes in before the pointers are collected: inserting later would move
        // the strings and leave the pointers dangling.
        storage.insert(storage.begin(), "tessary");
        for (auto& text : storage) {
            pointers.push_back(text.data());
        }
        // The closing null that main's argv has too. argc counts the strings only: for one
        // argument it is 2, while there are three pointers.
        pointers.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(storage.size()); }
    char** argv() { return pointers.data(); }

    std::vector<std::string> storage;
    // These point into the strings of storage, so neither vector may change once the constructor
    // is done, and a copy of the struct would still point into the original.
    std::vector<char*> pointers;
};

Command::ParseResult parse(std::vector<std::string> arguments)
{
    // The argument strings live only until this function returns, so the result has to hold its
    // own copies of whatever it keeps.
    Argv argv(std::move(arguments));
    return Command::parse(argv.argc(), argv.argv());
}

class HeadlessCommandParseTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        // The base sets up first, since env() is used right after it.
        IsolatedTest::SetUp();
        folder = env().make_dir("target");
        file = folder / "a.txt";
        // Closed at the end of the statement; the file must exist because a review file has to be
        // a regular file to be accepted.
        std::ofstream(file) << "a";
    }
    std::string folder_text() const { return Utils::path_to_utf8(folder); }
    std::string file_text() const { return Utils::path_to_utf8(file); }

    fs::path folder;
    fs::path file;
};

} // namespace

// Each row is parsed on its own, so rows can be added or moved freely. The error texts are
// compared whole, including the offending value as it was typed.
TEST_F(HeadlessCommandParseTest, ArgumentTable)
{
    const std::string dir = folder_text();
    // Never created, so that it stands for a path that does not exist.
    const std::string missing = Utils::path_to_utf8(folder / "missing");
    struct Row {
        std::vector<std::string> arguments;
        // True as soon as one of --headless, --headless-apply or --headless-help is present, even
        // if the rest is in error.
        bool requested;
        bool help;
        // Empty when the arguments are accepted. Only one error is reported: with a missing path
        // followed by /dev/null, the first path is the one named.
        std::string error;
        std::vector<bool> consumed; // without index 0
    };
    // A consumed option takes its separate value along, also when the value is refused. In "--path
    // --status-file s.json" the second option is the value of the first, so s.json is left over as
    // not consumed. Unknown options are consumed and reported if they start with --headless, while
    // --keep-me is left alone.
    const std::vector<Row> rows = {
        // No headless flag: nothing is taken, not even headless-looking options.
        {{"--operation", "categorize", "--headless-path=/x"}, false, false, "", {false, false, false}},
        {{"--headless", "--operation", "categorize", "--path", dir}, true, false, "", {true, true, true, true, true}},
        {{"--headless", "--headless-operation=CATEGORIZE", "--headless-path=" + dir}, true, false, "",
         {true, true, true}},
        {{"--headless", "--operation", "sort", "--path", dir}, true, false, "Unsupported headless operation: sort.",
         {true, true, true, true, true}},
        {{"--headless", "--operation", " rename", "--path", dir}, true, false,
         "Unsupported headless operation:  rename.", {true, true, true, true, true}},
        {{"--headless", "--operation", "categorize", "--path"}, true, false, "Missing value for --path.",
         {true, true, true, true}},
        // A missing value replaces an earlier error.
        {{"--headless", "--operation", "sort", "--headless-path"}, true, false, "Missing value for --headless-path.",
         {true, true, true, true}},
        // A value is taken whatever it looks like.
        {{"--headless", "--operation", "categorize", "--path", "--status-file", "s.json"}, true, false,
         "Path does not exist: --status-file", {true, true, true, true, true, false}},
        {{"--headless", "--operation", "categorize"}, true, false, "At least one --path value is required.",
         {true, true, true}},
        {{"--headless", "--path", dir}, true, false, "Missing or invalid headless operation.", {true, true, true}},
        {{"--headless", "--operation", "rename", "--path", missing, "--path", "/dev/null"}, true, false,
         "Path does not exist: " + missing, {true, true, true, true, true, true, true}},
        {{"--headless", "--operation", "rename", "--path", "/dev/null"}, true, false,
         "Path is not a regular file or directory: /dev/null", {true, true, true, true, true}},
        {{"--headless", "--headless-bogus", "--keep-me"}, true, false,
         "Unrecognized headless argument: --headless-bogus.", {true, true, false}},
        {{"--headless", "--include-subdirectories=yes"}, true, false,
         "Unrecognized headless argument: --include-subdirectories=yes.", {true, true}},
        {{"--headless-help", "--headless-bogus"}, true, true, "Unrecognized headless argument: --headless-bogus.",
         {true, true}},
        {{"--headless-apply"}, true, false, "A --review-file value is required for --headless-apply.", {true}},
        {{"--headless-apply", "--review-file", dir}, true, false, "Review file is not a regular file: " + dir,
         {true, true, true}},
        {{"--headless-apply", "--review-file=" + missing}, true, false, "Review file does not exist: " + missing,
         {true, true}},
        {{"--headless-apply", "--review-file", file_text(), "--job-id", "../evil"}, true, false,
         "The job id must not contain path separators, \"..\" or control characters.", {true, true, true, true, true}},
        {{"--headless-apply", "--review-file", file_text(), "--status-file", dir + "/./a.txt"}, true, false,
         "The review file and the status file must be different files.", {true, true, true, true, true}},
        // An apply job takes how to apply from its plan: options that would
        // say otherwise are refused, wherever they stand.
        {{"--headless-apply", "--review-file", file_text(), "--review-only"}, true, false,
         "Option not used by --headless-apply: --review-only.", {true, true, true, true}},
        {{"--auto-apply", "--headless-apply", "--review-file", file_text()}, true, false,
         "Option not used by --headless-apply: --auto-apply.", {true, true, true, true}},
        {{"--headless-apply", "--headless-no-include-subdirectories", "--review-file", file_text()}, true, false,
         "Option not used by --headless-apply: --headless-no-include-subdirectories.", {true, true, true, true}},
        {{"--headless-apply", "--review-file", file_text(), "--headless-settings-overrides-file=o.json"}, true,
         false, "Option not used by --headless-apply: --headless-settings-overrides-file.", {true, true, true, true}},
        // An analysis uses them.
        {{"--headless", "--operation", "categorize", "--path", dir, "--review-only", "--no-include-subdirectories"},
         true, false, "", {true, true, true, true, true, true, true}},
    };
    for (const auto& row : rows) {
        const auto result = parse(row.arguments);
        // Names the row's arguments in each failure below, as the comparisons themselves do not
        // show which row they belong to.
        SCOPED_TRACE(::testing::PrintToString(row.arguments));
        EXPECT_EQ(result.requested, row.requested);
        EXPECT_EQ(result.help, row.help);
        EXPECT_EQ(result.error, row.error);
        // The program name at index 0 is never consumed, so the rows leave it out and it is put
        // back here. The row with --headless-bogus and --keep-me thus expects false, true, true,
        // false.
        std::vector<bool> expected{false};
        expected.insert(expected.end(), row.consumed.begin(), row.consumed.end());
        EXPECT_EQ(result.consumed, expected);
    }
}

TEST_F(HeadlessCommandParseTest, OptionsTable)
{
    const std::string dir = folder_text();
    // Gives several options twice, in the plain and the --headless- spelling and with the value
    // both separate and after an equals sign, to show that the forms are interchangeable and which
    // one wins.
    const auto result = parse({"--headless", "--operation=categorize_rename", "--path", dir, "--headless-path",
                               file_text(), "--status-file", "/tmp/s1.json", "--headless-status-file=/tmp/s2.json",
                               "--review-only", "--auto-apply", "--no-include-subdirectories",
                               "--headless-include-subdirectories", "--settings-overrides-file", "/tmp/o.json",
                               "--job-id", "job-7", "--review-file=/tmp/r.json"});
    // Fatal, since the options are only worth comparing when the arguments were accepted.
    ASSERT_EQ(result.error, "");
    const auto& o = result.options;
    EXPECT_FALSE(o.apply_approved_plan);
    EXPECT_EQ(o.operation, Command::Operation::CategorizeAndRename);
    EXPECT_EQ(o.review_mode, Command::kReviewModeApplyWithoutReview); // the last review flag wins
    // Paths add up in the order given instead of replacing each other, whichever spelling is used.
    EXPECT_EQ(o.paths, (std::vector<fs::path>{folder, file}));
    // For a single-valued option the later one wins, here s2.json over s1.json. The file need not
    // exist.
    EXPECT_EQ(o.status_file, fs::path("/tmp/s2.json"));
    EXPECT_EQ(o.review_file, fs::path("/tmp/r.json"));
    // The positive flag comes after the negative one and wins. The comparison is with an optional
    // that holds true, so an unset value would fail as well as false.
    EXPECT_EQ(o.include_subdirectories, std::optional<bool>(true));
    EXPECT_EQ(o.settings_overrides_file, fs::path("/tmp/o.json"));
    EXPECT_EQ(o.job_id, "job-7");

    // The modes are given as plain numbers, so renumbering them fails here.
    for (const auto& [flag, mode] : std::vector<std::pair<std::string, int>>{
             {"--require-review", 1}, {"--headless-review-only", 1}, {"--apply-without-review", 2},
             {"--headless-auto-apply", 2}}) {
        EXPECT_EQ(parse({"--headless", flag, "--operation", "rename", "--path", dir}).options.review_mode, mode)
            << flag;
    }
}

// An explicitly empty id is treated like one not given. The id is generated for a help request
// too, and also when the arguments are in error, as with --headless and no operation.
TEST_F(HeadlessCommandParseTest, AnEmptyJobIdIsGenerated)
{
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--headless-help"}, {"--headless-help", "--job-id="}, {"--headless", "--headless-job-id="}}) {
        const auto result = parse(arguments);
        // Parsing runs inside the test process, so the pid is the test's own: for pid 4242 the id
        // starts with "headless-4242-". What follows differs between runs and is not compared.
        EXPECT_TRUE(result.options.job_id.starts_with("headless-" + std::to_string(::getpid()) + "-"))
            << result.options.job_id;
    }
    EXPECT_EQ(parse({"--operation", "x"}).options.job_id, ""); // not requested: nothing generated
}

TEST_F(HeadlessCommandParseTest, OperationNames)
{
    using Op = Command::Operation;
    // Letter case is ignored, and the combined operation may be written with hyphens, with an
    // underscore or as one word. Spaces are not trimmed, so " rename" is no operation.
    const std::vector<std::pair<std::string, Op>> names = {
        {"categorize", Op::Categorize},          {"Rename", Op::Rename},
        {"CATEGORIZE-AND-RENAME", Op::CategorizeAndRename}, {"categorize_rename", Op::CategorizeAndRename},
        {"categorizeandrename", Op::CategorizeAndRename},   {"", Op::None},
        {" rename", Op::None},                   {"sort", Op::None},
    };
    for (const auto& [text, op] : names) {
        EXPECT_EQ(Command::operation_from_string(text), op) << text;
    }
    EXPECT_EQ(Command::operation_to_string(Op::None), "unknown");
    // The hyphenated form is the one written out, whichever spelling was read: "categorize_rename"
    // comes back as "categorize-and-rename".
    EXPECT_EQ(Command::operation_to_string(Op::CategorizeAndRename), "categorize-and-rename");
}

TEST_F(HeadlessCommandParseTest, UsageIsTwoLines)
{
    const std::string usage = Command::usage_text();
    EXPECT_TRUE(usage.starts_with("Usage: tessary --headless --operation <categorize|rename|categorize-and-rename> "));
    // The seven spaces align the second line with the text after "Usage: ". The pattern holds the
    // line breaks on both sides, so the second line has to match to its end.
    EXPECT_NE(usage.find("\n       tessary --headless-apply --review-file <json-file> [--status-file <json-file>] "
                         "[--job-id <id>]\n"),
              std::string::npos);
    // Both lines end with a line break, hence two and not one; a third line would be noticed here.
    EXPECT_EQ(std::count(usage.begin(), usage.end(), '\n'), 2);
}
