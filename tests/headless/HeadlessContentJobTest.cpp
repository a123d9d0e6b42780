// Whole jobs that route into an existing folder tree and rename by content
// or by tags, run by the program against a scripted endpoint.
#include "ContentFixtures.hpp"
#include "HeadlessJobSupport.hpp"
#include "ImageTestFiles.hpp"

#include "config/Utils.hpp"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <map>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// These tests run the program as a child process over small trees below the work folder, with a
// scripted endpoint giving the model's answers, and judge it by the JSON files it writes, the
// requests it sent and where the files end up. A test builds its files and sets the endpoint and
// options first, then starts a review-only job. That job leaves its plan in job.review.json, which
// plan_entries reads back and which a later --headless-apply run can carry out.
class HeadlessContentJobTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        ensure_core_application();
        work = env().make_dir("work");
    }

    // The plan's name follows from the status file, job.json giving job.review.json beside it, so
    // a test must pass work / "job.json" as its status file before calling this. Without an
    // entries array the result is an empty array, which is why callers check the size or the names
    // before looking at entries.
    QJsonArray plan_entries() const { return read_json(work / "job.review.json").value("entries").toArray(); }

    fs::path work;
};

} // namespace

TEST_F(HeadlessContentJobTest, FilesAreSortedIntoTheExistingTree)
{
    const fs::path root = work / "tree";
    fs::create_directories(root / "10-19 Admin" / "11 Letters");
    fs::create_directories(root / "20-29 Finance" / "21 Invoices");
    // Both files start at the root beside the numbered folders, so being sorted means a visible
    // move two levels down.
    std::ofstream(root / "march_invoice.txt") << "invoice for March";
    std::ofstream(root / "april_invoice.txt") << "invoice for April";
    ScriptedModelEndpoint endpoint(R"({"targetFolder":"20-29 Finance/21 Invoices","createFolder":false})");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::ExistingFolderTree);

    const auto outcome = run_tessary({"--headless", "--operation", "categorize", "--review-only", "--path",
                                      path_text(root), "--status-file", path_text(work / "job.json")});
    ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
    const QJsonArray entries = plan_entries();
    // The size must hold before the loop, as a loop over an empty plan would check nothing and
    // pass.
    ASSERT_EQ(entries.size(), 2) << outcome.out;
    for (const auto& value : entries) {
        const QJsonObject entry = value.toObject();
        EXPECT_EQ(entry.value("targetFolder").toString(), "20-29 Finance/21 Invoices");
        EXPECT_EQ(entry.value("folderTreeMode"), QJsonValue(true));
        // Only the last line of the explanation is pinned, the lines above it may change freely.
        // Splitting an empty string still gives one empty element, so last() is valid even when
        // the key is absent.
        const QStringList explanation = entry.value("folderTreeRoutingExplanation").toString().split('\n');
        EXPECT_EQ(explanation.last(), "Decision: use existing target 20-29 Finance/21 Invoices.") << outcome.out;
    }

    // No path is passed here: which files move, and where to, comes from the review file alone.
    const auto applied = run_tessary({"--headless-apply", "--review-file", path_text(work / "job.review.json")});
    ASSERT_EQ(applied.exit_code, 0) << applied.out << applied.err;
    EXPECT_TRUE(fs::exists(root / "20-29 Finance" / "21 Invoices" / "march_invoice.txt"));
    EXPECT_TRUE(fs::exists(root / "20-29 Finance" / "21 Invoices" / "april_invoice.txt"));
    EXPECT_FALSE(fs::exists(root / "march_invoice.txt"));
}

// A tree made where folder names are stored decomposed (NFD): the model
// answers with the usual composed spelling (NFC) and with the one the list
// gave it, and either way the files go into the folder as it is spelled
// on disk, never into a second one that looks the same.
TEST_F(HeadlessContentJobTest, ATreeStoredDecomposedTakesTheComposedAnswer)
{
    // In UTF-8 the decomposed Bücher is 8 bytes (a plain u, then the two-byte mark U+0308) and the
    // composed one is 7, so the two strings differ although they look alike.
    const std::string decomposed = "Bu\u0308cher/Romane";
    const std::string composed = "B\u00FCcher/Romane";
    for (const std::string& answer : {composed, decomposed}) {
        SCOPED_TRACE(answer == composed ? "composed answer" : "decomposed answer");
        // Each answer gets a root of its own, nfc or nfd, because the first pass has already moved
        // its files when the second begins.
        const fs::path root = work / (answer == composed ? "nfc" : "nfd");
        fs::create_directories(root / Utils::utf8_to_path(decomposed));
        fs::create_directories(root / "Reisen");
        std::ofstream(root / "roman.txt") << "a novel";
        std::ofstream(root / "krimi.txt") << "a crime novel";
        // The raw strings close the JSON quotes around the answer, giving
        // {"targetFolder":"Bücher/Romane","createFolder":false} with the spelling under test sent
        // as it is.
        ScriptedModelEndpoint endpoint(R"({"targetFolder":")" + answer + R"(","createFolder":false})");
        choose_custom_endpoint(endpoint.base_url());
        choose_sorting_mode(SortingMode::ExistingFolderTree);

        const auto outcome = run_tessary({"--headless", "--operation", "categorize", "--review-only", "--path",
                                          path_text(root), "--status-file", path_text(work / "job.json")});
        ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
        const QJsonArray entries = plan_entries();
        ASSERT_EQ(entries.size(), 2) << outcome.out;
        for (const auto& value : entries) {
            // Nothing is normalised before this comparison, so a plan holding the composed
            // spelling fails it, whichever spelling the endpoint gave.
            EXPECT_EQ(value.toObject().value("targetFolder").toString().toStdString(), decomposed) << outcome.out;
        }
        const auto applied = run_tessary({"--headless-apply", "--review-file", path_text(work / "job.review.json")});
        ASSERT_EQ(applied.exit_code, 0) << applied.out << applied.err;
        EXPECT_TRUE(fs::exists(root / Utils::utf8_to_path(decomposed) / "roman.txt"));
        EXPECT_TRUE(fs::exists(root / Utils::utf8_to_path(decomposed) / "krimi.txt"));
        // Where names are compared byte by byte, this finds a second folder made under the
        // composed spelling.
        EXPECT_FALSE(fs::exists(root / Utils::utf8_to_path(composed)));
    }
}

TEST_F(HeadlessContentJobTest, ARenameJobNamesADocumentByItsText)
{
    const fs::path docs = work / "docs";
    fs::create_directories(docs);
    write_file(docs / "scan0001.pdf", pdf_with_text({"Income tax return 2023", "Total refund 420 EUR"}));
    ScriptedModelEndpoint endpoint(R"({"summary":"Tax return 2023","filename":"tax_return_2023"})");
    choose_custom_endpoint(endpoint.base_url());

    QProcess process;
    process.setWorkingDirectory(path_text(work));
    // The path is relative on purpose: docs resolves against the working directory set above,
    // which has to be set before the process starts. The status file stays absolute.
    start_tessary(process, {"--headless", "--operation", "rename", "--review-only", "--path", "docs",
                            "--status-file", path_text(work / "job.json")});
    const auto outcome = finish_tessary(process);
    ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
    const QJsonArray entries = plan_entries();
    ASSERT_EQ(entries.size(), 1) << outcome.out;
    // The scripted name has no extension, so the .pdf here has to be carried over from
    // scan0001.pdf.
    EXPECT_EQ(entries.at(0).toObject().value("suggestedName").toString(), "tax_return_2023.pdf") << outcome.out;
}

TEST_F(HeadlessContentJobTest, ARenameJobNamesATaggedSongByItsTags)
{
    const fs::path music = work / "music";
    fs::create_directories(music);
    write_file(music / "track01.mp3", mp3_with_tags({"1984", "The Lanterns", "Night Roads", "Harbour Bells"}));
    // The endpoint offers an empty name, so a correct suggestion can only come from the tags.
    ScriptedModelEndpoint endpoint(R"({"summary":"","filename":""})");
    choose_custom_endpoint(endpoint.base_url());

    const auto outcome = run_tessary({"--headless", "--operation", "rename", "--review-only", "--path", path_text(music),
                                      "--status-file", path_text(work / "job.json")});
    ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
    const QJsonArray entries = plan_entries();
    ASSERT_EQ(entries.size(), 1) << outcome.out;
    const QJsonObject entry = entries.at(0).toObject();
    EXPECT_EQ(entry.value("renameOnly"), QJsonValue(true));
    // The four tag values are joined in the order given above, in lower case and with underscores
    // for spaces: "The Lanterns" becomes the_lanterns. The extension is kept.
    EXPECT_EQ(entry.value("suggestedName").toString(), "1984_the_lanterns_night_roads_harbour_bells.mp3");
}

// A 20 GB (sparse) text file analysed by content: its cache key comes from a
// bounded read, so the job ends in seconds, a stop acts at once, and the next
// run takes the cached summary (hashing it whole took minutes, and the stop
// waited for the hash).
TEST_F(HeadlessContentJobTest, AHugeDocumentIsKeyedQuicklyStoppedAtOnceAndCached)
{
    const auto make_folder = [&](const std::string& name) {
        const fs::path folder = work / name;
        fs::create_directories(folder);
        std::ofstream(folder / "huge.txt") << "Quarterly report of the harbour office\n";
        // The stream above is a temporary, closed at the end of its statement, so the text is on
        // disk before the file grows to 21,474,836,480 bytes, the added part reading as zeros. The
        // ull suffix matters, since the product does not fit in a 32-bit int.
        fs::resize_file(folder / "huge.txt", 20ull * 1024 * 1024 * 1024);
        std::ofstream(folder / "note.txt") << "a short note";
        return folder;
    };
    std::ofstream(work / "overrides.json") << R"({"analyzeDocumentsByContent": true})";
    ScriptedModelEndpoint endpoint("Finance : Reports");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    // The status name is a parameter because the stop file is named after it: stop.json is stopped
    // by stop.json.stop, leaving the job.json runs alone.
    const auto job = [&](const fs::path& folder, const char* status) {
        return QStringList{"--headless", "--operation", "categorize", "--review-only", "--path", path_text(folder),
                           "--settings-overrides-file", path_text(work / "overrides.json"), "--status-file",
                           path_text(work / status)};
    };
    // The count covers the endpoint's requests from all runs so far, so a later run is judged by
    // whether the number grew. The searched text stands only in huge.txt, not in note.txt.
    const auto asked_about_huge = [&] {
        std::size_t count = 0;
        for (const auto& request : endpoint.server().requests()) {
            if (request.body.find("Quarterly report of the harbour office") != std::string::npos) ++count;
        }
        return count;
    };

    const fs::path big = make_folder("big");
    const auto started = std::chrono::steady_clock::now();
    const auto first = run_tessary(job(big, "job.json"));
    const auto took = std::chrono::steady_clock::now() - started;
    ASSERT_EQ(first.exit_code, 0) << first.out << first.err;
    EXPECT_LT(took, std::chrono::seconds(30)) << "watchdog: the whole file must not be read";
    const std::size_t asked = asked_about_huge();
    // At least one request must carry the text, otherwise the comparison after the second run
    // could pass as 0 equal to 0.
    EXPECT_GE(asked, 1u);

    // The second run finds the cached result (its summary found by the same
    // key) and asks nothing about the file.
    const auto second = run_tessary(job(big, "job.json"));
    ASSERT_EQ(second.exit_code, 0) << second.out << second.err;
    EXPECT_EQ(asked_about_huge(), asked);
    const QJsonArray entries = plan_entries();
    ASSERT_EQ(entries.size(), 2) << second.out;
    // The category is checked only when the name matches, so the flag catches a plan that lacks
    // huge.txt.
    bool huge_listed = false;
    for (const auto& value : entries) {
        if (value.toObject().value("fileName").toString() == "huge.txt") {
            huge_listed = true;
            EXPECT_EQ(value.toObject().value("category").toString(), "Finance");
        }
    }
    EXPECT_TRUE(huge_listed) << second.out;

    // A stop during the analysis of another such file acts at once: storing
    // its summary keys the file again, which once meant reading it whole.
    const fs::path other = make_folder("other");
    // Zero means that no stop has been placed yet. The value is atomic because the endpoint's
    // callback may run on another thread than the test.
    std::atomic<long long> stopped_at_ms{0};
    const auto epoch = std::chrono::steady_clock::now();
    // The stop is placed while the program waits for its first answer, so it falls within the
    // analysis. Later requests leave the recorded time alone.
    endpoint.set_before_answer([&](std::size_t) {
        if (stopped_at_ms.load() == 0) {
            std::ofstream(work / "stop.json.stop") << "";
            stopped_at_ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now()
                                                                                  - epoch)
                                .count();
        }
    });
    QProcess process;
    start_tessary(process, job(other, "stop.json"));
    const auto stopped = finish_tessary(process);
    const auto ended_ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - epoch).count();
    // Had no request come in, the time would still be 0 and the difference below would measure the
    // whole run instead of the wait after the stop.
    ASSERT_GT(stopped_at_ms.load(), 0);
    EXPECT_EQ(read_json(work / "stop.json").value("status").toString(), "cancelled") << stopped.out;
    EXPECT_LT(ended_ms - stopped_at_ms.load(), 10000) << "the stop acts at once, not after the whole file is read";
    fs::remove(big / "huge.txt");
    fs::remove(other / "huge.txt");
}

// A symbolic link in the folder may point anywhere the user can read: it is
// categorized by its name alone, nothing is read through it, and the apply
// moves the link itself.
TEST_F(HeadlessContentJobTest, LinksAreSortedByNameNeverReadThroughAndMovedAsLinks)
{
    const fs::path outside = work / "outside";
    fs::create_directories(outside);
    write_image(outside / "photo.jpg", gradient_image(48, 32), "JPEG");
    // Read before any run, these bytes serve both to recognise the picture in a request and to
    // show at the end that it is unchanged.
    const std::string photo_bytes = [&] {
        std::ifstream in(outside / "photo.jpg", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const fs::path in = work / "in";
    fs::create_directories(in);
    fs::create_symlink("/etc/passwd", in / "passwd-link.txt");
    fs::create_symlink(outside / "photo.jpg", in / "photo-link.jpg");
    std::ofstream(in / "letter.txt") << "Dear harbour office, the invoice for March is attached.";
    // All content and date options are on, so the links would be opened if the program treated
    // them like ordinary files.
    std::ofstream(work / "overrides.json") << R"({"analyzeDocumentsByContent": true, "analyzeImagesByContent": true,
                                                "addImageDateToCategory": true, "addDocumentDateToCategory": true})";
    ScriptedModelEndpoint endpoint("Finance : Letters");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);

    const auto outcome = run_tessary({"--headless", "--operation", "categorize", "--review-only", "--path", path_text(in),
                                      "--settings-overrides-file", path_text(work / "overrides.json"), "--status-file",
                                      path_text(work / "job.json")});
    ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;

    std::vector<std::string> passwd_lines;
    {
        std::ifstream passwd("/etc/passwd");
        for (std::string line; std::getline(passwd, line);) {
            // Lines under 8 characters are dropped, as so short a text could turn up in a request
            // by chance.
            if (line.size() >= 8) passwd_lines.push_back(line);
        }
    }
    ASSERT_FALSE(passwd_lines.empty());
    // 48 is a multiple of 3, so these bytes encode to 64 base64 characters without padding,
    // exactly the start of the whole picture's encoding. Another length could end in padding or in
    // a character that the full encoding does not have.
    const std::string photo_start =
        QByteArray::fromStdString(photo_bytes.substr(0, 48)).toBase64().toStdString();
    bool document_asked = false;
    for (const auto& request : endpoint.server().requests()) {
        for (const auto& line : passwd_lines) {
            EXPECT_EQ(request.body.find(line), std::string::npos) << "a request carries /etc/passwd: " << line;
        }
        EXPECT_EQ(request.body.find(photo_start), std::string::npos) << "a request carries the outside picture";
        // This is the counter-check: if no request carried the letter's text, the absence of the
        // other texts would prove nothing.
        document_asked = document_asked || request.body.find("Dear harbour office") != std::string::npos;
    }
    EXPECT_TRUE(document_asked) << "the document itself is read by content";

    std::map<std::string, QJsonObject> by_name;
    for (const auto& value : plan_entries()) {
        by_name[value.toObject().value("fileName").toString().toStdString()] = value.toObject();
    }
    ASSERT_TRUE(by_name.contains("passwd-link.txt")) << outcome.out;
    ASSERT_TRUE(by_name.contains("photo-link.jpg")) << outcome.out;
    ASSERT_TRUE(by_name.contains("letter.txt")) << outcome.out;

    // The apply writes its own status file, whose entries tell where each link went.
    const auto applied = run_tessary({"--headless-apply", "--review-file", path_text(work / "job.review.json"),
                                      "--status-file", path_text(work / "apply.json")});
    ASSERT_EQ(applied.exit_code, 0) << applied.out << applied.err;
    std::map<std::string, std::string> destinations;
    for (const auto& value : read_json(work / "apply.json").value("entries").toArray()) {
        destinations[value.toObject().value("fileName").toString().toStdString()] =
            value.toObject().value("destination").toString().toStdString();
    }
    struct Moved {
        const char* name;
        fs::path target;
    };
    for (const Moved& link : {Moved{"passwd-link.txt", "/etc/passwd"}, Moved{"photo-link.jpg", outside / "photo.jpg"}}) {
        const fs::path destination = Utils::utf8_to_path(destinations[link.name]);
        EXPECT_FALSE(fs::is_symlink(in / link.name)) << link.name;
        // is_symlink looks at the link itself, where exists would follow it. A name missing from
        // the status gives an empty path and fails here too.
        ASSERT_TRUE(fs::is_symlink(destination)) << link.name << " at " << destination;
        // The stored target must be the same text as before. Both targets are absolute, so the
        // links still lead to them from their new folder.
        EXPECT_EQ(fs::read_symlink(destination), link.target) << link.name;
    }
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("/etc/passwd")));
    std::ifstream photo(outside / "photo.jpg", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(photo), {}), photo_bytes) << "the target is untouched";
}
