/*
 * Checks that statuses and review plans written as JSON read back as the values they were made
 * from, whatever bytes those values hold. One table of awkward texts feeds both tests through an
 * index that wraps round, so the text members of one entry differ and a mix-up between them shows.
 * The status test writes to a string stream and reads the line back with Qt's parser alone. The
 * plan test writes a real file and reads it twice, with Qt and with the program's own reader.
 */
#include "IsolatedTest.hpp"

#include "config/Utils.hpp"
#include "headless/HeadlessStatusJson.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// Gives the 128 bytes 0x00 to 0x7f in order. The NUL comes first, so code that took the text for a
// C string would see it as empty.
std::string every_ascii_byte()
{
    std::string text;
    for (int byte = 0; byte < 0x80; ++byte) {
        text += static_cast<char>(byte);
    }
    return text;
}

// Texts a file name, a folder or a model's answer can bring into a status or
// a plan, as the program holds them (UTF-8, or a name's raw bytes).
const std::vector<std::string>& tricky_texts()
{
    // Static, so the table is built once and the references text_at() hands out stay valid. It has
    // 22 texts, of which only the one at index 1 is empty. The placeholder text needs its explicit
    // length of 15, two NULs and 13 characters between them, because without it the string would
    // end at the first NUL.
    static const std::vector<std::string> texts{
        every_ascii_byte(),
        "",
        "plain.txt",
        "quote \" and backslash \\ and \\\" both",
        "C:\\backslash\\only",
        "slash / and </script>",
        "tab\t newline\n return\r backspace\b formfeed\f",
        std::string("control \x01\x1f and nul ") + '\0' + " inside",
        "delete \x7f",
        "Größe ✓ 日本語 😀",
        "line separator \u2028",
        "\xef\xbb\xbf" "leading byte-order mark",
        "inner \xef\xbb\xbf mark",
        "caf\xe9.txt",                   // Latin-1
        "\xff\xfe",                      // never UTF-8
        "cut \xe6\x97",                  // truncated sequence
        "overlong \xc0\xaf",             // overlong slash
        "surrogate \xed\xa0\x80",        // encoded surrogate
        "beyond \xf4\x90\x80\x80",       // above U+10FFFF
        "nonchar \xef\xbf\xbe \xef\xbf\xbf",
        std::string("\0spliced array\0", 15), // the placeholder's own text
        std::string(70000, 'x') + "\"" + std::string(3000, '\\'),
    };
    return texts;
}

// Takes any index by wrapping round the table: with 22 texts, index 25 gives the text at 3.
const std::string& text_at(std::size_t i)
{
    return tricky_texts()[i % tricky_texts().size()];
}

// A batch whose every text runs through the table, shifted per member so
// that each member meets each text.
HeadlessReviewApplyService::Result result_with(std::size_t count)
{
    HeadlessReviewApplyService::Result result;
    for (std::size_t i = 0; i < count; ++i) {
        HeadlessReviewApplyService::EntryResult entry;
        // Entry 0 takes texts 0 to 8, entry 1 takes 1 to 9, and so on. It takes at least 22
        // entries for every member to meet every text.
        entry.source = text_at(i);
        entry.destination = text_at(i + 1);
        entry.file_name = text_at(i + 2);
        entry.destination_name = text_at(i + 3);
        entry.category = text_at(i + 4);
        entry.subcategory = text_at(i + 5);
        entry.target_folder = text_at(i + 6);
        entry.folder_tree_routing_explanation = text_at(i + 7);
        entry.message = text_at(i + 8);
        // The flags repeat at different rates and need not form a believable outcome: entry 1 is
        // moved, renamed and skipped at once. Only their way into the JSON matters here.
        entry.folder_tree_mode = i % 2 == 0;
        entry.target_folder_suggested_new = i % 3 == 0;
        entry.target_folder_exists = i % 5 == 0;
        entry.rename_only = i % 7 == 0;
        entry.moved = i % 2 == 1;
        entry.renamed = i % 3 == 1;
        entry.skipped = i % 4 == 1;
        result.entries.push_back(entry);
    }
    // The totals come from the batch size and are not counted from the flags. A count of 25 gives
    // 12 moved, 8 renamed and 6 skipped, and being odd it also sets undo_plan_saved.
    result.entry_count = count;
    result.moved_count = count / 2;
    result.renamed_count = count / 3;
    result.skipped_count = count / 4;
    result.undo_plan_saved = count % 2 == 1;
    return result;
}

std::string file_bytes(const fs::path& path)
{
    // A file that cannot be opened gives an empty string, which then fails the caller's JSON
    // check.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What a status or plan must hold for a text, read independently of how it
// was written: the program's UTF-8 (or a name's raw bytes) as Qt decodes it.
QString expected(const std::string& text)
{
    // Passing the size keeps a text with inner NULs whole. Bytes that are not UTF-8 become U+FFFD,
    // so "caf\xe9.txt" is expected as "caf", one replacement character and ".txt".
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One status line as the job writes it, parsed back.
QJsonObject written_line(const HeadlessAnalysisCommand::Options& options, const QJsonObject& object)
{
    std::ostringstream out;
    std::ostringstream err;
    // EXPECT and not ASSERT, because ASSERT can only leave a function that returns void.
    EXPECT_TRUE(HeadlessStatusJson::write_status(options, object, out, err, false));
    std::string line = out.str();
    // The first newline must also be the last character, so a newline inside a text has to be
    // escaped.
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line";
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// The two tables below are the full list of members an entry may have, so a field added to the
// JSON has to be added here too.
void expect_entry(const QJsonObject& member, const HeadlessReviewApplyService::EntryResult& entry, std::size_t i)
{
    SCOPED_TRACE(i);
    // Pointers spare copying the texts, the longest of which has 73,001 bytes.
    const std::pair<const char*, const std::string*> texts[] = {
        {"source", &entry.source},
        {"destination", &entry.destination},
        {"fileName", &entry.file_name},
        {"destinationName", &entry.destination_name},
        {"category", &entry.category},
        {"subcategory", &entry.subcategory},
        {"targetFolder", &entry.target_folder},
        {"folderTreeRoutingExplanation", &entry.folder_tree_routing_explanation},
        {"message", &entry.message},
    };
    for (const auto& [key, text] : texts) {
        // toString() gives an empty string for a missing member, which would pass for an empty
        // text. The member count at the end catches that case.
        EXPECT_EQ(member.value(key).toString(), expected(*text)) << key;
    }
    const std::pair<const char*, bool> flags[] = {
        {"folderTreeMode", entry.folder_tree_mode},
        {"targetFolderSuggestedNew", entry.target_folder_suggested_new},
        {"targetFolderExists", entry.target_folder_exists},
        {"renameOnly", entry.rename_only},
        {"moved", entry.moved},
        {"renamed", entry.renamed},
        {"skipped", entry.skipped},
    };
    for (const auto& [key, flag] : flags) {
        // Comparing QJsonValue objects makes a missing flag fail, where toBool() would read it as
        // false.
        EXPECT_EQ(member.value(key), QJsonValue(flag)) << key;
    }
    EXPECT_EQ(member.size(), std::size(texts) + std::size(flags)) << "no other members";
}

} // namespace

// A status lists its batch twice (under "entries" and "review"), with the
// counts; every entry must read back as the result it was made from, with
// texts of every kind, in batches from none to hundreds.
TEST(HeadlessStatusJsonTextsTest, AStatusReadsBackAsTheBatchItWasMadeFrom)
{
    HeadlessAnalysisCommand::Options options;
    options.operation = HeadlessAnalysisCommand::Operation::Categorize;
    options.job_id = "job \"1\"";
    options.paths = {"/data/in", "/data/caf\xe9"};
    AnalysisRuntimeLock::Metadata lock;
    lock.owner = AnalysisRuntimeLock::Owner::Headless;
    lock.pid = 9;
    lock.description = "Headless categorize";
    // The sizes are an empty batch, a single entry, 25 entries (one turn of the table and three
    // more) and 600, where each member meets each text at least 27 times.
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, tricky_texts().size() + 3, std::size_t{600}}) {
        const HeadlessReviewApplyService::Result result = result_with(count);
        for (const bool review_required : {false, true}) {
            SCOPED_TRACE(std::to_string(count) + " entries, review " + std::to_string(review_required));
            QJsonObject members = HeadlessStatusJson::apply_result_to_json(result, review_required);
            members.insert("reviewFile", "/data/in/job.review.json");
            // The message varies with the batch too: counts 0, 1, 25 and 600 pick texts 0, 1, 3
            // and 6, the second of them empty.
            const std::string message = text_at(count);
            const QJsonObject status = written_line(
                options, HeadlessStatusJson::status_object(options, "review_required", message, "", lock, &members));

            EXPECT_EQ(status.value("status").toString(), "review_required");
            EXPECT_EQ(status.value("message").toString(), expected(message));
            EXPECT_EQ(status.value("jobId").toString(), "job \"1\"");
            EXPECT_EQ(status.value("reviewFile").toString(), "/data/in/job.review.json");
            // The pid has to be a JSON string, since toString() on a number gives an empty string.
            EXPECT_EQ(status.value("lock").toObject().value("pid").toString(), "9");
            EXPECT_EQ(status.value("entryCount").toInteger(), static_cast<qint64>(count));
            EXPECT_EQ(status.value("movedCount").toInteger(), static_cast<qint64>(result.moved_count));
            EXPECT_EQ(status.value("apply").toObject().value("undoPlanSaved").toBool(), result.undo_plan_saved);
            EXPECT_EQ(status.value("reviewRequired").toBool(), review_required);
            const QJsonArray entries = status.value("entries").toArray();
            ASSERT_EQ(entries.size(), static_cast<qsizetype>(count));
            // With both arrays equal, the loop below needs to walk only one of them.
            EXPECT_EQ(status.value("review").toObject().value("entries").toArray(), entries);
            for (std::size_t i = 0; i < count; ++i) {
                expect_entry(entries.at(static_cast<qsizetype>(i)).toObject(), result.entries[i], i);
            }
        }
    }
}

// Every member of a plan entry reads back as the entry it was written from,
// and every name as the bytes it was, a name that is not UTF-8 included.
class HeadlessStatusJsonPlanTextsTest : public IsolatedTest {};

TEST_F(HeadlessStatusJsonPlanTextsTest, APlanReadsBackAsTheEntriesItWasWrittenFrom)
{
    const fs::path folder = env().make_dir("in");
    HeadlessAnalysisCommand::Options options;
    options.operation = HeadlessAnalysisCommand::Operation::CategorizeAndRename;
    options.job_id = "plan-job";
    options.paths = {folder};
    HeadlessReviewApplyService::Options apply;
    apply.base_dir = Utils::path_to_utf8(env().make_dir("out"));
    apply.undo_dir = Utils::path_to_utf8(env().root() / "undo");
    apply.apply_suggested_names = true;

    // One entry, then 44, which is two turns of the table. Entries i and i + 22 share their texts
    // but differ in their remainders by 3, 4 and 5, so a text meets other flags the second time.
    for (const std::size_t count : {std::size_t{1}, tricky_texts().size() * 2}) {
        std::vector<CategorizedFile> entries;
        HeadlessReviewApplyService::Result preview;
        for (std::size_t i = 0; i < count; ++i) {
            CategorizedFile entry;
            entry.filePath = Utils::path_to_utf8(folder);
            // A real file for most (its size and time go in), none for some.
            entry.fileName = "f" + std::to_string(i) + (i % 3 == 0 ? "\xe9" : "") + ".txt";
            // Entries 3, 7, 11 and so on get no file. The others get one of i bytes, so that of
            // entry 0 is empty.
            if (i % 4 != 3) {
                std::ofstream(folder / entry.fileName) << std::string(i, 'x');
            }
            entry.type = i % 5 == 4 ? FileType::Directory : FileType::File;
            entry.category = text_at(i);
            entry.subcategory = text_at(i + 1);
            entry.suggestedName = text_at(i + 2);
            entry.canonicalCategory = text_at(i + 3);
            entry.canonicalSubcategory = text_at(i + 4);
            entry.learningContext = text_at(i + 5);
            entry.targetFolder = text_at(i + 6);
            entry.folderTreeRoutingExplanation = text_at(i + 7);
            // An even i lands on an even index, never on the empty text at index 1, so exactly the
            // odd entries have no reason.
            entry.unassignedReason = i % 2 == 0 ? text_at(i + 8) : std::string();
            // Starts at -3, so the larger batch covers negative, zero and positive ids.
            entry.taxonomyId = static_cast<int>(i) - 3;
            entry.fromCache = i % 2 == 0;
            entry.renameApplied = i % 3 == 1;
            entry.folderTreeMode = i % 4 == 0;
            entries.push_back(entry);

            // The preview runs parallel to the entries: the checks below pair the two by index, so
            // each entry needs one planned result in the same order.
            HeadlessReviewApplyService::EntryResult planned;
            planned.source = Utils::path_to_utf8(Utils::utf8_to_path(entry.filePath) / entry.fileName);
            // Entries 5, 11, 17 and so on have no destination, which changes the name expected
            // below. The other destinations are only strings; the test creates nothing there.
            planned.destination = i % 6 == 5 ? std::string() : apply.base_dir + "/" + text_at(i + 9);
            planned.destination_name = text_at(i + 10);
            preview.entries.push_back(planned);
        }
        const fs::path plan = env().root() / ("plan-" + std::to_string(count) + ".review.json");
        std::string error;
        ASSERT_TRUE(
            HeadlessStatusJson::write_review_plan_file(plan, options, entries, apply, &error, &preview))
            << error;
        const QByteArray written = QByteArray::fromStdString(file_bytes(plan));
        QJsonParseError parse_error;
        // Parsing with Qt first reports broken JSON as such, before the program's own reader is
        // tried.
        QJsonDocument::fromJson(written, &parse_error);
        ASSERT_EQ(parse_error.error, QJsonParseError::NoError) << count;

        HeadlessStatusJson::ReviewPlan read;
        ASSERT_TRUE(HeadlessStatusJson::read_review_plan_file(plan, &read, &error)) << error;
        ASSERT_EQ(read.entries.size(), entries.size());
        const QJsonArray members = QJsonDocument::fromJson(written).object().value("entries").toArray();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Compared byte for byte: entry 0 is named "f0\xe9.txt" and must not come back with a
            // replacement character.
            EXPECT_EQ(read.entries[i].fileName, entries[i].fileName) << i;
            EXPECT_EQ(read.entries[i].unassignedReason.empty(), entries[i].unassignedReason.empty()) << i;
            const QJsonObject member = members.at(static_cast<qsizetype>(i)).toObject();
            // A size needs both a file on disk and the type File. Entries 0 to 2 have one, entry 3
            // has no file, and entry 4 counts as a directory although a file is there.
            EXPECT_EQ(member.contains("size"), i % 4 != 3 && i % 5 != 4) << i;
            EXPECT_EQ(member.value("plannedDestination").toString(), expected(preview.entries[i].destination)) << i;
            EXPECT_EQ(member.value("category").toString(), expected(entries[i].category)) << i;
            EXPECT_EQ(member.value("subcategory").toString(), expected(entries[i].subcategory)) << i;
            EXPECT_EQ(member.value("learningContext").toString(), expected(entries[i].learningContext)) << i;
            EXPECT_EQ(member.value("folderTreeRoutingExplanation").toString(),
                      expected(entries[i].folderTreeRoutingExplanation))
                << i;
            EXPECT_EQ(member.value("taxonomyId").toInt(), entries[i].taxonomyId) << i;
            EXPECT_EQ(member.value("type").toString(), entries[i].type == FileType::Directory ? "directory" : "file");
            // This value comes from the program's reader and is compared as raw bytes, so a target
            // folder of "\xff\xfe" must return as those two bytes.
            EXPECT_EQ(read.entries[i].targetFolder, entries[i].targetFolder) << i;
            // The proposal the plan carries is the one the preview made unique.
            const std::string proposed = !entries[i].renameApplied && !preview.entries[i].destination.empty()
                                             ? preview.entries[i].destination_name
                                             : entries[i].suggestedName;
            // Entry 0 expects the preview's name, text 10. Entry 1 is already renamed and entry 5
            // has no destination, so they keep their own suggestions, texts 3 and 7.
            EXPECT_EQ(read.entries[i].suggestedName, proposed) << i;
        }
    }
    // Qt's temporary folder cannot remove names that are not UTF-8.
    fs::remove_all(folder);
}
