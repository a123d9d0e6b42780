/*
 * Checks undo plans from their writing to their replay, with real files in an isolated folder.
 * Most tests move files with apply, write the plan with save, change the tree, the plan or the
 * provider's answers, and then compare what undo_plan restored, skipped and reported. The undo
 * goes from the last entry to the first, checks each file against what the plan recorded, and
 * removes the folders the batch made. Entries that could not be restored stay in the plan for a
 * later undo; a plan with nothing left is deleted. The remaining tests cover the plan's text, its
 * file name, full disks and progress calls.
 */
#include "store/UndoManager.hpp"
#include "FullFileSystem.hpp"
#include "IsolatedTest.hpp"
#include "ScriptedUndoProvider.hpp"
#include "config/Utils.hpp"
#include "storage/LocalFsProvider.hpp"
#include "storage/StorageProviderRegistry.hpp"
#include "storage/StorageUndoCleanup.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <thread>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Entry = UndoManager::Entry;

// Creates the parent folders and replaces what the file held. The stream is a temporary, so it is
// closed and its bytes are written out by the end of the statement, before a test looks at the
// file or sets its time.
void write_file(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A missing file reads as an empty text, so comparing with a text that is not empty also shows
// that the file exists.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets access and modification time to a whole second. Call it after the last write to the file,
// since a write sets the time to now again.
void set_mtime(const fs::path& path, time_t seconds)
{
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

std::string u8(const fs::path& path)
{
    return Utils::path_to_utf8(path);
}

// A file that cannot be opened, does not parse or holds no object at its top gives an empty
// object, so a test sees missing values rather than an error.
QJsonObject read_json(const fs::path& path)
{
    QFile file(QString::fromStdString(u8(path)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Replaces the plan in place under its own name, so undo_plan finds the edited text where the
// saved one was.
void write_json(const fs::path& path, const QJsonObject& object)
{
    const QByteArray bytes = QJsonDocument(object).toJson();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.constData(), bytes.size());
}

// A folder that does not exist yet gives an empty list, so this works before the first save. Every
// item is listed, not just plans, which lets the counts reveal a temporary file left behind. The
// sorting is needed because a directory iterator promises no order.
std::vector<fs::path> plans_in(const fs::path& folder)
{
    std::vector<fs::path> plans;
    if (!fs::exists(folder)) return plans;
    for (const auto& entry : fs::directory_iterator(folder))
        plans.push_back(entry.path());
    std::sort(plans.begin(), plans.end());
    return plans;
}

using ScriptedProvider = tessary::test::ScriptedUndoProvider;

// Holds the two folders of each test: base, with the files that are moved, and undo, for the
// plans. SetUp creates base but leaves undo missing, so the tests also show that saving a plan
// creates its folder.
class UndoManagerTest : public tessary::test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // One level below the test's own "tree" folder, so a path that climbs out of base with
        // ".." still ends inside the isolated area.
        base = fs::path(u8(env().make_dir("tree"))) / "inbox";
        fs::create_directories(base);
        undo = env().config_dir() / "undo";
    }

    // Moves each (source, destination) below base as the apply does, and
    // returns the plan entries of the moves.
    std::vector<Entry> apply(const std::vector<std::pair<std::string, std::string>>& moves)
    {
        LocalFsProvider provider;
        std::vector<Entry> entries;
        for (const auto& [from, to] : moves) {
            const fs::path source = base / from;
            const fs::path destination = base / to;
            Entry entry;
            entry.source = u8(source);
            entry.destination = u8(destination);
            // Asked before the move, because afterwards the folders exist and none would be
            // missing. Of two moves into a new folder Cat, the first entry records Cat and the
            // second records nothing.
            entry.created_directories =
                StorageUndoCleanup::missing_directories_for_target(provider, u8(destination.parent_path()));
            const StorageMutationResult moved = provider.move_entry(entry.source, entry.destination);
            EXPECT_TRUE(moved.success) << moved.message;
            // Size, time, identity and revision are those of the file at its destination, as the
            // move reported them. The undo compares the file it finds there with these values.
            entry.size = static_cast<std::int64_t>(moved.metadata.size_bytes);
            entry.mtime = moved.metadata.mtime;
            entry.stable_identity = moved.metadata.stable_identity;
            entry.revision_token = moved.metadata.revision_token;
            entries.push_back(entry);
        }
        return entries;
    }

    // Writes a plan and returns its path, found as the one item that was not in the undo folder
    // before. The provider id is stored in the plan and decides which provider the undo asks,
    // whatever provider did the moves. Without a new file the result is an empty path.
    fs::path save(const UndoManager& manager, const std::vector<Entry>& entries,
                  const std::string& provider = "local_fs")
    {
        const auto before = plans_in(undo);
        EXPECT_TRUE(manager.save_plan(u8(base), provider, entries, nullptr));
        const auto after = plans_in(undo);
        EXPECT_EQ(after.size(), before.size() + 1);
        for (const auto& plan : after) {
            if (std::find(before.begin(), before.end(), plan) == before.end()) return plan;
        }
        return {};
    }

    // Turns a path into the text that messages and JSON members hold. Bytes that are not UTF-8
    // become U+FFFD on the way, so such a path cannot be got back from it.
    static QString q(const fs::path& path) { return QString::fromStdString(u8(path)); }

    fs::path base;
    fs::path undo;
};

TEST_F(UndoManagerTest, SavePlanWritesOneIndentedFileWithSortedKeys)
{
    write_file(base / "a.txt", "alpha");
    const auto entries = apply({{"a.txt", "Docs/Notes/a.txt"}});
    // No registry is given here; plans for "local_fs" are saved and undone without one.
    UndoManager manager(u8(undo), nullptr);
    const fs::path plan = save(manager, entries);
    EXPECT_TRUE(std::regex_match(plan.filename().string(), std::regex(R"(undo_plan_[0-9]{8}_[0-9]{9}\.json)")))
        << plan.filename();
    ASSERT_EQ(plans_in(undo).size(), 1u);

    const std::string text = read_file(plan);
    // Qt indents by 4 spaces a level. A member of the plan stands at level 1, so 4 spaces; a
    // member of an entry stands inside the object, the array and the entry, so 12.
    EXPECT_NE(text.find("\n    \"base_dir\": "), std::string::npos) << text;
    EXPECT_NE(text.find("\n            \"created_directories\": ["), std::string::npos) << text;
    // The order as the text shows it: the keys of the one entry come between "entries" and
    // "provider_id", sorted among themselves.
    const std::vector<std::string> keys{
        "\"base_dir\"",    "\"created_at_utc\"",  "\"entries\"",        "\"created_directories\"",
        "\"destination\"", "\"mtime\"",           "\"revision_token\"", "\"size\"",
        "\"source\"",      "\"stable_identity\"", "\"provider_id\"",    "\"version\""};
    std::size_t last = 0;
    for (const auto& key : keys) {
        // Each search starts at the beginning of the text, so it finds the first place of the key;
        // that place must lie after the one of the key before it. The quotes keep a key from
        // matching inside a longer name.
        const std::size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, last) << key << " out of order";
        last = at;
    }

    const QJsonObject json = read_json(plan);
    EXPECT_EQ(json.value("version").toInteger(), 1);
    EXPECT_EQ(json.value("base_dir").toString(), q(base));
    EXPECT_EQ(json.value("provider_id").toString(), "local_fs");
    EXPECT_TRUE(std::regex_match(json.value("created_at_utc").toString().toStdString(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
    const QJsonObject entry = json.value("entries").toArray().at(0).toObject();
    EXPECT_EQ(entry.value("source").toString(), q(base / "a.txt"));
    EXPECT_EQ(entry.value("destination").toString(), q(base / "Docs/Notes/a.txt"));
    // The five bytes of "alpha".
    EXPECT_EQ(entry.value("size").toInteger(), 5);
    EXPECT_EQ(entry.value("mtime").toInteger(), entries[0].mtime);
    EXPECT_EQ(entry.value("stable_identity").toString().toStdString(), entries[0].stable_identity);
    EXPECT_EQ(entry.value("revision_token").toString().toStdString(), entries[0].revision_token);
    // Outer folder first, then the one inside it.
    EXPECT_EQ(entry.value("created_directories").toArray(), (QJsonArray{q(base / "Docs"), q(base / "Docs/Notes")}));
}

// Plan entries are serialised one by one and spliced into the plan; reading
// a plan and writing it again with Qt must give the same bytes, for texts
// that need escaping, that are not UTF-8, and for every shape of entry.
TEST_F(UndoManagerTest, SavedPlanTextIsWhatQtWouldWrite)
{
    // Each entry lists source, destination, size, time, identity, revision, created folders and,
    // in some, the identities of the file, its source folder and its destination folder. Between
    // them they cover control characters, bytes that are not UTF-8, empty texts, no folder, one
    // and several, and the ends of the 64-bit range.
    const std::vector<Entry> entries{
        {"/in/plain.txt", "/out/Docs/plain.txt", 5, 1700000000, "/out/Docs/plain.txt", "5:1700000000", {}},
        {"/in/quote\"back\\slash.txt", "/out/a\tb\nc\rd\be\ff.txt", -1, 0, "", "", {"/out/A", "/out/A/B"}},
        {"/in/\x01\x1f\x7f control.txt", "/out/caf\xc3\xa9 \xe2\x80\xa8 \xf0\x9f\x93\x81.txt", 0,
         -1234567890123, "id", "tok", {"/out/\xe6\x97\xa5\xe6\x9c\xac"}},
        {"/in/not-utf8-\xff\xfe.txt", "/out/half-\xe2\x82.txt", INT64_MAX, INT64_MIN, "\xc0\xaf", "x", {"\x80"}},
        {"", "", 0, 0, "", "", {"", "/"}},
        {"/in/ids.txt", "/out/Docs/ids.txt", 9, 1700000001, "s", "r", {"/out/Docs"},
         {{2049, 11}, {2049, 12}, {18446744073709551615ULL, 13}}},
        {"/in/one id.txt", "/out/x y/one id.txt", INT64_MIN, INT64_MAX, "", "",
         {"/out/x y", "/out/x y/z", "/out/x y/z/w"}, {{1, 2}, {}, {}}},
        {"/in/no entry id.txt", "/out/no entry id.txt", 1, 2, "", "", {}, {{}, {3, 4}, {5, 6}}},
    };
    std::string saved;
    // The base folder contains quotes, so the plan's own members have to be escaped as well as
    // those of the entries. The last argument receives the path of the written plan.
    ASSERT_TRUE(UndoManager(u8(undo), nullptr).save_plan("/base \"dir\"", "local_fs", entries, nullptr, &saved));
    const std::string text = read_file(Utils::utf8_to_path(saved));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << text;
    // Qt's writer sorts the keys and sets indentation, escapes and number format itself, so any
    // difference in one of these makes the texts unequal.
    EXPECT_EQ(text, document.toJson(QJsonDocument::Indented).toStdString());
    const QJsonArray read = document.object().value("entries").toArray();
    ASSERT_EQ(read.size(), static_cast<qsizetype>(entries.size()));
    // A double cannot hold this number: 9223372036854775807 would come back as
    // 9223372036854775808. The size has to be written and read as an integer.
    EXPECT_EQ(read.at(3).toObject().value("size").toInteger(), INT64_MAX);
    // Every member of every shape of entry is there, with its value.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        const Entry& entry = entries[i];
        const QJsonObject object = read.at(static_cast<qsizetype>(i)).toObject();
        // fromUtf8 puts U+FFFD for bytes that are not UTF-8, which is also what the text member of
        // the plan holds.
        EXPECT_EQ(object.value("source").toString(), QString::fromUtf8(entry.source));
        EXPECT_EQ(object.value("destination").toString(), QString::fromUtf8(entry.destination));
        EXPECT_EQ(object.value("size").toInteger(), entry.size);
        EXPECT_EQ(object.value("mtime").toInteger(), entry.mtime);
        EXPECT_EQ(object.value("stable_identity").toString(), QString::fromUtf8(entry.stable_identity));
        EXPECT_EQ(object.value("revision_token").toString(), QString::fromUtf8(entry.revision_token));
        QJsonArray folders;
        for (const std::string& folder : entry.created_directories) folders.append(QString::fromUtf8(folder));
        EXPECT_EQ(object.value("created_directories").toArray(), folders);
        // An unknown identity has no member at all rather than an empty one. The last entry shows
        // this: its two folder identities are written and "identity" is missing. A missing member
        // reads as an empty text, which is what text() must give for an unknown identity.
        const auto expect_identity = [&](const char* key, const StorageEntryIdentity& identity) {
            EXPECT_EQ(object.contains(QLatin1String(key)), identity.known()) << key;
            EXPECT_EQ(object.value(QLatin1String(key)).toString().toStdString(), identity.text()) << key;
        };
        expect_identity("identity", entry.identity.entry);
        expect_identity("source_folder_identity", entry.identity.source_folder);
        expect_identity("destination_folder_identity", entry.identity.destination_folder);
    }

    // One entry alone and the entries spliced into a plan agree as well.
    std::string single;
    // With one entry there is no separator between entries, so the joining is checked at its
    // smallest too. This entry has escapes and two folders.
    ASSERT_TRUE(UndoManager(u8(undo), nullptr).save_plan("/b", "local_fs", {entries[1]}, nullptr, &single));
    const std::string single_text = read_file(Utils::utf8_to_path(single));
    EXPECT_EQ(single_text,
              QJsonDocument::fromJson(QByteArray::fromStdString(single_text)).toJson(QJsonDocument::Indented).toStdString());
}

// Read back by Qt's parser, every text member of a saved plan holds the
// text it was given (bytes that are not UTF-8 as U+FFFD), and its bytes
// member, when there is one, the exact bytes.
TEST_F(UndoManagerTest, AwkwardTextsReadBackAsTheirValues)
{
    struct Case {
        std::string raw;
        QString text;
        QString bytes; // null: no bytes member
    };
    // A text with bad bytes gets a second member in which such a byte is written as a percent sign
    // and two hex digits. A percent sign of the text itself then has to become %25: "caf", the
    // byte E9 and " 50%" give "caf%E9 50%25". A newline becomes %0A, while spaces and quotes stay.
    // A text that is valid UTF-8 gets no second member, even with control characters in it.
    const std::vector<Case> cases{
        {"quote\"back\\slash", QString::fromUtf16(u"quote\"back\\slash"), {}},
        {"tab\tline\ncr\rbs\bff\f\x01\x1f\x7f", QString::fromUtf16(u"tab\tline\ncr\rbs\bff\f\x01\x1f\x7f"), {}},
        {"folder \xf0\x9f\x93\x81 sep \xe2\x80\xa8 caf\xc3\xa9", QString::fromUtf16(u"folder \U0001F4C1 sep \u2028 caf\u00e9"), {}},
        {"caf\xe9 50%", QString::fromUtf16(u"caf\uFFFD 50%"), QString::fromUtf16(u"caf%E9 50%25")},
        {"bad \xff\xfe \"q\"\n", QString::fromUtf16(u"bad \uFFFD\uFFFD \"q\"\n"), QString::fromUtf16(u"bad %FF%FE \"q\"%0A")},
        {"", QString::fromUtf16(u""), {}},
    };
    std::vector<Entry> entries;
    for (const Case& c : cases) {
        // The same raw text goes into every text member of the entry, alone or behind "/out/", so
        // each of them has to handle it.
        entries.push_back({c.raw, "/out/" + c.raw, 7, 1700000000, c.raw, c.raw, {"/out", "/out/" + c.raw}});
    }
    std::string saved;
    ASSERT_TRUE(UndoManager(u8(undo), nullptr).save_plan("/base", "local_fs", entries, nullptr, &saved));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(read_file(saved)), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    const QJsonArray read = document.object().value("entries").toArray();
    ASSERT_EQ(read.size(), static_cast<qsizetype>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        const QJsonObject entry = read.at(static_cast<qsizetype>(i)).toObject();
        const QString out = QStringLiteral("/out/");
        const auto expect_text = [&](const char* key, const QString& text, const QString& bytes) {
            EXPECT_EQ(entry.value(QLatin1String(key)).toString(), text) << key;
            const QJsonValue bytes_member = entry.value(QLatin1String(key) + QLatin1String("Bytes"));
            // The case's own bytes decide, not the parameter: for the destination the caller
            // passes "/out/" joined with them, which is not null even when the case has none.
            if (c.bytes.isNull()) {
                EXPECT_TRUE(bytes_member.isUndefined()) << key;
            } else {
                EXPECT_EQ(bytes_member.toString(), bytes) << key;
            }
        };
        expect_text("source", c.text, c.bytes);
        expect_text("destination", out + c.text, out + c.bytes);
        expect_text("stable_identity", c.text, c.bytes);
        expect_text("revision_token", c.text, c.bytes);
        EXPECT_EQ(entry.value("size").toInteger(), 7);
        EXPECT_EQ(entry.value("mtime").toInteger(), 1700000000);
        EXPECT_EQ(entry.value("created_directories").toArray(), (QJsonArray{"/out", out + c.text}));
        if (c.bytes.isNull()) {
            EXPECT_FALSE(entry.contains("created_directoriesBytes"));
        } else {
            // The second array has an element for each folder, also for "/out", which is plain
            // text. Both arrays therefore match by position.
            EXPECT_EQ(entry.value("created_directoriesBytes").toArray(), (QJsonArray{"/out", out + c.bytes}));
        }
    }
}

// Names that are not valid UTF-8 travel in the plan as their bytes beside
// the text; the undo, and the plan it leaves for a later undo, use the
// bytes, so every file comes back under its exact name.
TEST_F(UndoManagerTest, NamesThatAreNotUtf8ComeBackExactly)
{
    // The base folder's own name has a bad byte too, so base_dir also needs its bytes. SetUp made
    // the other inbox, hence the folder is created here.
    base = base.parent_path() / "inbox \xfe";
    fs::create_directories(base);
    const std::string cafe = "caf\xe9 notes.txt";
    const std::string photo = "photo \xff\xfe bad.png";
    write_file(base / cafe, "notes");
    write_file(base / photo, "png");
    write_file(base / "plain.txt", "plain");
    // The order matters below. The move of plain.txt makes the second folder, so its entry records
    // it, and photo goes into the same folder last, which makes it the first to be undone.
    const auto entries = apply({{cafe, "D\xe9p\xf4t/" + cafe},
                                {"plain.txt", "Bild\xe9r/plain.txt"},
                                {photo, "Bild\xe9r/" + photo}});
    UndoManager manager(u8(undo), nullptr);
    const fs::path plan = save(manager, entries);
    const QJsonObject saved = read_json(plan);
    EXPECT_EQ(saved.value("base_dirBytes").toString(), q(base.parent_path()) + "/inbox %FE");
    const QJsonObject first = saved.value("entries").toArray().at(0).toObject();
    // The text member is for reading and has lost the byte; the member beside it keeps it.
    EXPECT_TRUE(first.value("source").toString().contains(QChar(0xFFFD)));
    EXPECT_TRUE(first.value("sourceBytes").toString().endsWith("/inbox %FE/caf%E9 notes.txt"));
    EXPECT_TRUE(first.value("destinationBytes").toString().endsWith("/D%E9p%F4t/caf%E9 notes.txt"));
    EXPECT_TRUE(first.value("created_directoriesBytes").toArray().at(0).toString().endsWith("/D%E9p%F4t"));

    write_file(base / photo, "someone else's"); // the picture cannot come back yet
    auto result = manager.undo_plan(q(plan));
    EXPECT_EQ(result.restored_count, 2) << result.messages.join("\n").toStdString();
    EXPECT_EQ(result.skipped_count, 1);
    EXPECT_EQ(read_file(base / cafe), "notes");
    EXPECT_EQ(read_file(base / "plain.txt"), "plain");
    EXPECT_FALSE(fs::exists(base / "D\xe9p\xf4t"));
    ASSERT_EQ(result.restored_entries.size(), 2u);
    // The undo works backwards: photo is skipped, plain.txt is restored first and cafe second, so
    // cafe has index 1. Its source carries the exact bytes and not U+FFFD.
    EXPECT_EQ(result.restored_entries[1].source, u8(base / cafe));

    fs::remove(base / photo);
    // This undo reads the plan that the first one rewrote. With just the text members in it, the
    // file would be looked for under a name with U+FFFD and not be found.
    result = manager.undo_plan(q(plan));
    EXPECT_EQ(result.restored_count, 1);
    EXPECT_EQ(result.skipped_count, 0) << result.messages.join("\n").toStdString();
    EXPECT_EQ(read_file(base / photo), "png");
    EXPECT_FALSE(fs::exists(base / "Bild\xe9r")); // the folder the restored moves left behind went last
    EXPECT_FALSE(fs::exists(plan));
    // Compares the raw names in the folder, so a file restored under a changed name would show, as
    // would one left over.
    std::set<std::string> names;
    for (const auto& item : fs::directory_iterator(base)) names.insert(item.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{cafe, photo, "plain.txt"}));
}

TEST_F(UndoManagerTest, SavePlanRefusesNothingToWriteAndUnwritableFolders)
{
    Entry entry;
    entry.source = u8(base / "a");
    entry.destination = u8(base / "b");
    // Without entries there is nothing to undo, and an empty folder path names no place for plans.
    // Both are refused before anything is created, as the check on the undo folder shows.
    EXPECT_FALSE(UndoManager(u8(undo), nullptr).save_plan(u8(base), "local_fs", {}, nullptr));
    EXPECT_FALSE(UndoManager("", nullptr).save_plan(u8(base), "local_fs", {entry}, nullptr));
    EXPECT_FALSE(fs::exists(undo));

    // A regular file where the undo folder's parent should be.
    write_file(env().root() / "blocker", "x");
    EXPECT_FALSE(
        UndoManager(u8(env().root() / "blocker" / "undo"), nullptr).save_plan(u8(base), "local_fs", {entry}, nullptr));
    // An undo "folder" that is a file.
    write_file(env().root() / "undo_file", "x");
    std::ostringstream log;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(log);
    // Level and message alone, without a time, so that the log can be compared as a whole.
    sink->set_pattern("%l|%v");
    auto logger = std::make_shared<spdlog::logger>("undo_test", sink);
    // The folder's path is taken by a file, so the write fails; that file must keep its content.
    // The log names the plan that could not be written and adds a reason, whose wording is left
    // open here.
    EXPECT_FALSE(UndoManager(u8(env().root() / "undo_file"), nullptr).save_plan(u8(base), "local_fs", {entry}, logger));
    EXPECT_EQ(read_file(env().root() / "undo_file"), "x");
    logger->flush();
    EXPECT_TRUE(std::regex_search(
        log.str(), std::regex(R"(^error\|Failed to write undo plan 'undo_plan_[0-9]{8}_[0-9]{9}\.json': .+)")))
        << log.str();

    // Empties the collected log, so the next comparison covers the successful save alone.
    log.str({});
    EXPECT_TRUE(UndoManager(u8(undo), nullptr).save_plan(u8(base), "local_fs", {entry}, logger));
    logger->flush();
    EXPECT_EQ(log.str(), "info|Saved undo plan to '" + u8(plans_in(undo).at(0)) + "'\n");
}

TEST_F(UndoManagerTest, PlansSavedInTheSameMillisecondGetTheirOwnNames)
{
    const QDateTime fixed(QDate(2024, 3, 5), QTime(7, 8, 9, 12), Qt::UTC);
    // The clock stands still, so every save here starts from the same name. 7:08:09 and 12
    // milliseconds on 5 March 2024 gives 20240305_070809012.
    UndoManager manager(u8(undo), nullptr, [fixed] { return fixed; });
    Entry first;
    first.source = u8(base / "first");
    first.destination = u8(base / "x/first");
    Entry second = first;
    second.source = u8(base / "second");
    ASSERT_TRUE(manager.save_plan(u8(base), "local_fs", {first}, nullptr));
    ASSERT_TRUE(manager.save_plan(u8(base), "local_fs", {second}, nullptr));
    // The same entry again still gets a file of its own; equal content does not merge plans.
    ASSERT_TRUE(manager.save_plan(u8(base), "local_fs", {second}, nullptr));

    const auto plans = plans_in(undo);
    ASSERT_EQ(plans.size(), 3u); // and no temporary file left behind
    // The plan without a number sorts first, since "." comes before "_" in ASCII. The numbers
    // follow the order of the saves.
    EXPECT_EQ(plans[0].filename(), "undo_plan_20240305_070809012.json");
    EXPECT_EQ(plans[1].filename(), "undo_plan_20240305_070809012_1.json");
    EXPECT_EQ(plans[2].filename(), "undo_plan_20240305_070809012_2.json");
    // The first plan still holds the first entry: a later save takes a new name and does not
    // overwrite.
    EXPECT_EQ(read_json(plans[0]).value("entries").toArray().at(0).toObject().value("source").toString(),
              QString::fromStdString(first.source));
    EXPECT_EQ(read_json(plans[0]).value("created_at_utc").toString(), "2024-03-05T07:08:09.012Z");
}

TEST_F(UndoManagerTest, LatestPlanIsTheMostRecentlyModified)
{
    UndoManager manager(u8(undo), nullptr);
    // The undo folder does not exist yet; that means no plan, not an error.
    EXPECT_FALSE(manager.latest_plan_path());
    fs::create_directories(undo);
    write_file(undo / "undo_plan_20200101_000000000.json", "{}");
    write_file(undo / "undo_plan_20990101_000000000.json", "{}");
    write_file(undo / "UNDO_PLAN_20500101_000000000.JSON", "{}");
    write_file(undo / "other.json", "{}");
    // The times contradict the dates in the names, so a choice by name would fail: the plan named
    // 2020 is the newest and the one named 2099 the oldest. other.json is newer than all of them
    // but has no plan's name, so it does not count.
    set_mtime(undo / "undo_plan_20200101_000000000.json", 2000000000);
    set_mtime(undo / "undo_plan_20990101_000000000.json", 1000000000);
    set_mtime(undo / "UNDO_PLAN_20500101_000000000.JSON", 1500000000);
    set_mtime(undo / "other.json", 2100000000);
    const auto latest = manager.latest_plan_path();
    ASSERT_TRUE(latest);
    EXPECT_EQ(*latest, q(undo / "undo_plan_20200101_000000000.json"));

    // Now above the 2000000000 of the other plan. The name in capitals counts as a plan too.
    set_mtime(undo / "UNDO_PLAN_20500101_000000000.JSON", 2050000000);
    EXPECT_EQ(manager.latest_plan_path().value_or(""), q(undo / "UNDO_PLAN_20500101_000000000.JSON"));
}

TEST_F(UndoManagerTest, RestoresMovedFilesAndRemovesOnlyTheRecordedFolders)
{
    write_file(base / "invoice.pdf", "pdf bytes");
    write_file(base / "photo.jpg", "jpeg bytes!");
    write_file(base / "song.mp3", "mp3");
    fs::create_directories(base / "Existing"); // there before the batch, empty afterwards
    const auto entries = apply({{"invoice.pdf", "Documents/Invoices/invoice.pdf"},
                                {"photo.jpg", "Photos/photo.jpg"},
                                {"song.mp3", "Existing/Music/song.mp3"}});
    // Existing was there before the move, so Music alone is recorded, and the undo may remove just
    // that.
    ASSERT_EQ(entries[2].created_directories, std::vector<std::string>{u8(base / "Existing/Music")});
    UndoManager manager(u8(undo), nullptr);
    const fs::path plan = save(manager, entries);

    const UndoManager::UndoResult result = manager.undo_plan(q(plan));
    EXPECT_EQ(result.restored_count, 3);
    EXPECT_EQ(result.skipped_count, 0);
    EXPECT_TRUE(result.messages.isEmpty()) << result.messages.join("\n").toStdString();
    EXPECT_EQ(read_file(base / "invoice.pdf"), "pdf bytes");
    EXPECT_EQ(read_file(base / "photo.jpg"), "jpeg bytes!");
    EXPECT_EQ(read_file(base / "song.mp3"), "mp3");
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(base))
        left.insert(entry.path().filename().string());
    // Documents, Photos and Existing/Music are gone. Existing stays although it is empty, because
    // being empty is no reason to remove a folder the batch did not make.
    EXPECT_EQ(left, (std::set<std::string>{"invoice.pdf", "photo.jpg", "song.mp3", "Existing"}));
    EXPECT_TRUE(fs::is_empty(base / "Existing"));
    EXPECT_FALSE(fs::exists(plan)) << "a fully undone plan is removed";
}

TEST_F(UndoManagerTest, UndoRunsNewestMoveFirst)
{
    // A renamed to B, then C renamed to A; a file taken out of a folder, then the folder moved.
    write_file(base / "A", "first A");
    write_file(base / "C", "was C");
    write_file(base / "F/inner.txt", "inner");
    write_file(base / "F/keep.txt", "keep");
    // Undone from the last move back: Folders/F returns to F, inner.txt goes back into it, A goes
    // back to C, and B back to A. From the first move on it would fail at once, because the former
    // C still occupies A, and inner.txt would find no folder F of its own to return to.
    const auto entries = apply({{"A", "B"}, {"C", "A"}, {"F/inner.txt", "Texts/inner.txt"}, {"F", "Folders/F"}});
    UndoManager manager(u8(undo), nullptr);
    const fs::path plan = save(manager, entries);

    const auto result = manager.undo_plan(q(plan));
    EXPECT_EQ(result.restored_count, 4) << result.messages.join("\n").toStdString();
    EXPECT_EQ(result.skipped_count, 0);
    EXPECT_EQ(read_file(base / "A"), "first A");
    EXPECT_EQ(read_file(base / "C"), "was C");
    EXPECT_FALSE(fs::exists(base / "B"));
    EXPECT_EQ(read_file(base / "F/inner.txt"), "inner");
    EXPECT_EQ(read_file(base / "F/keep.txt"), "keep");
    EXPECT_FALSE(fs::exists(base / "Texts"));
    EXPECT_FALSE(fs::exists(base / "Folders"));
}

TEST_F(UndoManagerTest, PartialUndoKeepsWhatWasNotRestored)
{
    write_file(base / "one.txt", "1");
    write_file(base / "two.txt", "22");
    const auto entries = apply({{"one.txt", "Cat/one.txt"}, {"two.txt", "Cat/two.txt"}});
    UndoManager manager(u8(undo), nullptr);
    const fs::path plan = save(manager, entries);
    // An old time, so that a rewrite that leaves the time at now is noticed below. The latest plan
    // is chosen by this time, and a half-undone plan must not jump ahead of newer ones.
    set_mtime(plan, 1600000000);
    // A file that the plan knows nothing of. The undo must leave it alone and skip the move back.
    write_file(base / "two.txt", "someone else's"); // occupies the second source

    auto result = manager.undo_plan(q(plan));
    EXPECT_EQ(result.restored_count, 1);
    EXPECT_EQ(result.skipped_count, 1);
    EXPECT_EQ(result.messages, QStringList{"Source already exists, skipping: " + q(base / "two.txt")});
    ASSERT_TRUE(fs::exists(plan));
    const QJsonObject left = read_json(plan);
    // The restored entry has left the plan, so a second undo does not try it again. The entry that
    // was skipped keeps its place with the same base folder.
    ASSERT_EQ(left.value("entries").toArray().size(), 1);
    EXPECT_EQ(left.value("entries").toArray().at(0).toObject().value("source").toString(), q(base / "two.txt"));
    EXPECT_EQ(left.value("base_dir").toString(), q(base));
    EXPECT_EQ(QFileInfo(q(plan)).lastModified().toSecsSinceEpoch(), 1600000000) << "keeps its place among plans";
    EXPECT_EQ(plans_in(undo).size(), 1u);
    EXPECT_TRUE(fs::exists(base / "Cat")); // still holds two.txt

    fs::remove(base / "two.txt");
    result = manager.undo_plan(q(plan));
    EXPECT_EQ(result.restored_count, 1);
    EXPECT_EQ(result.skipped_count, 0);
    EXPECT_EQ(read_file(base / "two.txt"), "22");
    // The move of one.txt made Cat, so its entry recorded the folder, and that entry left the plan
    // with the first undo. The folder has to be carried over to what remains, or the second undo
    // would not remove it.
    EXPECT_FALSE(fs::exists(base / "Cat"));
    EXPECT_FALSE(fs::exists(plan));
}

// A batch records the folders it made with every entry it moved into them.
// Whether each is still there after the undo is asked once per folder, not
// once per entry: the last steps of a long undo would otherwise grow with
// the batch times its folders.
TEST_F(UndoManagerTest, FoldersLeftAfterAnUndoAreLookedAtOncePerFolder)
{
    constexpr int kFiles = 40;
    std::vector<std::pair<std::string, std::string>> moves;
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = "file" + std::to_string(i) + ".txt";
        write_file(base / name, std::to_string(i));
        moves.emplace_back(name, "Cat/Sub/" + name);
    }
    std::vector<Entry> entries = apply(moves);
    const std::vector<std::string> made{u8(base / "Cat"), u8(base / "Cat/Sub")};
    // apply records a folder with the one move that made it. Here every entry gets both, which
    // gives 40 entries times 2 folders that could be asked about.
    for (Entry& entry : entries)
        entry.created_directories = made;
    auto provider = std::make_shared<ScriptedProvider>();
    StorageProviderRegistry registry;
    // The registry holds the scripted provider alone, and the plan is saved under its id, so the
    // undo's questions go to the object that counts them.
    registry.register_builtin(provider);
    UndoManager manager(u8(undo), &registry);
    const fs::path plan = save(manager, entries, "scripted");
    write_file(base / "file0.txt", "someone else's"); // the oldest move cannot come back

    const auto result = manager.undo_plan(q(plan));
    EXPECT_EQ(result.restored_count, kFiles - 1);
    EXPECT_EQ(result.skipped_count, 1);
    // Not asking at all would also do. Asked once per entry, the count would grow with the number
    // of files.
    EXPECT_LE(provider->existence_asked[made[0]], 1);
    EXPECT_LE(provider->existence_asked[made[1]], 1);
    // The entry left keeps the folders, which still hold it.
    const QJsonArray left = read_json(plan).value("entries").toArray();
    ASSERT_EQ(left.size(), 1);
    // file0.txt could not go back, so its entry still needs both folders: a later undo that
    // succeeds has to remove them.
    EXPECT_EQ(left.at(0).toObject().value("created_directories").toArray(),
              (QJsonArray{q(base / "Cat"), q(base / "Cat/Sub")}));
    EXPECT_TRUE(fs::exists(base / "Cat/Sub/file0.txt"));
}

TEST_F(UndoManagerTest, PlansAndEntriesThatMustNotBeUndone)
{
    struct Case {
        std::string name;
        // Changes the tree and/or the plan after one real move of a.txt to Docs/a.txt.
        std::function<void(const fs::path& plan, QJsonObject& json, const fs::path& source,
                           const fs::path& destination)>
            change;
        int restored;
        int skipped;
        std::function<QStringList(const fs::path& plan, const fs::path& source, const fs::path& destination)> messages;
        bool back_at_source; // the file ends at its source (else it stays at the destination)
    };
    // Qt's JSON containers hand out copies of their elements. The entry is therefore taken out,
    // edited, put back into the array, and the array put back into the plan; without these steps
    // the edit would be lost.
    auto entry0 = [](QJsonObject& json, const std::function<void(QJsonObject&)>& edit) {
        QJsonArray entries = json.value("entries").toArray();
        QJsonObject entry = entries.at(0).toObject();
        edit(entry);
        entries[0] = entry;
        json.insert("entries", entries);
    };
    // Expects an undo without messages, also where elements were skipped without one.
    auto none = [](const fs::path&, const fs::path&, const fs::path&) { return QStringList{}; };
    const std::vector<Case> cases{
        {"array at the top",
         [](const fs::path& plan, QJsonObject&, const fs::path&, const fs::path&) { write_file(plan, "[{}]"); }, 0, 1,
         [](const fs::path& plan, const fs::path&, const fs::path&) { return QStringList{"Invalid plan: " + q(plan)}; },
         false},
        {"truncated file",
         [](const fs::path& plan, QJsonObject&, const fs::path&, const fs::path&) {
             // Half of the text ends inside the object, so it does not parse. Such a plan counts
             // as one skipped, whatever it held.
             const std::string text = read_file(plan);
             write_file(plan, text.substr(0, text.size() / 2));
         },
         0, 1,
         [](const fs::path& plan, const fs::path&, const fs::path&) { return QStringList{"Invalid plan: " + q(plan)}; },
         false},
        {"non-object element",
         [](const fs::path&, QJsonObject& json, const fs::path&, const fs::path&) {
             // The number and the text are skipped and counted, 2 in all, without a message. The
             // real entry between them is still undone.
             QJsonArray entries = json.value("entries").toArray();
             entries.prepend(42);
             entries.append("text");
             json.insert("entries", entries);
         },
         1, 2, none, true},
        {"size as a string",
         [&](const fs::path&, QJsonObject& json, const fs::path&, const fs::path&) {
             // The file has 5 bytes, so 999 as a number would be a mismatch. As a string it is no
             // size, and the entry is restored without that comparison.
             entry0(json, [](QJsonObject& e) { e.insert("size", "999"); });
         },
         1, 0, none, true},
        {"numbers in created_directories",
         [&](const fs::path&, QJsonObject& json, const fs::path&, const fs::path& destination) {
             // The elements that are not text are passed over, and the folder named between them
             // is still removed.
             entry0(json, [&](QJsonObject& e) {
                 e.insert("created_directories", QJsonArray{7, q(destination.parent_path()), 3.5});
             });
         },
         1, 0, none, true},
        {"unknown provider",
         [](const fs::path&, QJsonObject& json, const fs::path&, const fs::path&) {
             // No provider has this id, so nothing is moved. The plan's one entry counts as
             // skipped.
             json.insert("provider_id", "cloudbox");
         },
         0, 1,
         [](const fs::path&, const fs::path&, const fs::path&) {
             return QStringList{"Missing storage provider: cloudbox"};
         },
         false},
        {"missing provider id means local",
         [](const fs::path&, QJsonObject& json, const fs::path&, const fs::path&) { json.remove("provider_id"); }, 1, 0,
         none, true},
        {"missing destination",
         [](const fs::path&, QJsonObject&, const fs::path&, const fs::path& destination) { fs::remove(destination); },
         0, 1,
         [](const fs::path&, const fs::path&, const fs::path& destination) {
             return QStringList{"Missing destination: " + q(destination)};
         },
         false},
        {"occupied source",
         [](const fs::path&, QJsonObject&, const fs::path& source, const fs::path&) { write_file(source, "new"); }, 0,
         1,
         [](const fs::path&, const fs::path& source, const fs::path&) {
             return QStringList{"Source already exists, skipping: " + q(source)};
         },
         false},
        {"changed size",
         [](const fs::path&, QJsonObject&, const fs::path&, const fs::path& destination) {
             // 14 bytes instead of 5. The size is the one reason reported; an entry gives a single
             // message, for the first check that fails.
             write_file(destination, "longer content");
         },
         0, 1,
         [](const fs::path&, const fs::path&, const fs::path& destination) {
             return QStringList{"Size mismatch for " + q(destination)};
         },
         false},
        {"changed mtime",
         [](const fs::path&, QJsonObject&, const fs::path&, const fs::path& destination) {
             // The content stays the same and just the time differs, which the check on the size
             // lets through.
             set_mtime(destination, 1000000000);
         },
         0, 1,
         [](const fs::path&, const fs::path&, const fs::path& destination) {
             return QStringList{"Timestamp mismatch for " + q(destination)};
         },
         false},
        {"changed identity",
         [&](const fs::path&, QJsonObject& json, const fs::path&, const fs::path&) {
             // The file is untouched; the recorded identity is altered instead, which leaves the
             // other checks nothing to object to.
             entry0(json, [](QJsonObject& e) { e.insert("stable_identity", "/elsewhere"); });
         },
         0, 1,
         [](const fs::path&, const fs::path&, const fs::path& destination) {
             return QStringList{"Identity mismatch for " + q(destination)};
         },
         false},
        {"changed revision",
         [&](const fs::path&, QJsonObject& json, const fs::path&, const fs::path&) {
             entry0(json, [](QJsonObject& e) { e.insert("revision_token", "9:9"); });
         },
         0, 1,
         [](const fs::path&, const fs::path&, const fs::path& destination) {
             return QStringList{"Revision mismatch for " + q(destination)};
         },
         false},
        {"source outside the base folder",
         [&](const fs::path&, QJsonObject& json, const fs::path& source, const fs::path&) {
             // The base folder becomes Docs, which lies beside a.txt and not above it. The source
             // is then outside although its file could be moved back.
             json.insert("base_dir", q(source.parent_path() / "Docs"));
         },
         0, 1,
         [](const fs::path&, const fs::path& source, const fs::path&) {
             return QStringList{"Source outside the plan's base folder, skipping: " + q(source)};
         },
         false},
        {"source climbing out of the base folder",
         [&](const fs::path&, QJsonObject& json, const fs::path& source, const fs::path&) {
             // The path begins with the text of the base folder, so comparing beginnings would
             // accept it. Resolved, it lies one level above. The message shows the path as the
             // plan spells it.
             entry0(json, [&](QJsonObject& e) { e.insert("source", q(source.parent_path() / ".." / "escaped.txt")); });
         },
         0, 1,
         [](const fs::path&, const fs::path& source, const fs::path&) {
             return QStringList{"Source outside the plan's base folder, skipping: " +
                                q(source.parent_path() / ".." / "escaped.txt")};
         },
         false},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty tree and no plans, so a file or folder left by the case
        // before cannot decide the result.
        fs::remove_all(base);
        fs::remove_all(undo);
        write_file(base / "a.txt", "alpha");
        const auto entries = apply({{"a.txt", "Docs/a.txt"}});
        UndoManager manager(u8(undo), nullptr);
        const fs::path plan = save(manager, entries);
        const fs::path source = base / "a.txt";
        const fs::path destination = base / "Docs/a.txt";
        QJsonObject json = read_json(plan);
        const QJsonObject original = json;
        c.change(plan, json, source, destination);
        // Written back just when the case edited the object. The cases that write the plan's file
        // themselves leave the object as it was, and writing it here would undo their change.
        if (json != original) write_json(plan, json);

        const auto result = manager.undo_plan(q(plan));
        EXPECT_EQ(result.restored_count, c.restored);
        EXPECT_EQ(result.skipped_count, c.skipped);
        EXPECT_EQ(result.messages, c.messages(plan, source, destination));
        if (c.back_at_source) {
            EXPECT_EQ(read_file(source), "alpha");
            EXPECT_FALSE(fs::exists(base / "Docs"));
        } else {
            // A file at the source is allowed here, as in the occupied case, where it holds "new".
            // What must not be there is the moved file's own content.
            EXPECT_FALSE(fs::exists(source) && read_file(source) == "alpha");
            EXPECT_FALSE(fs::exists(base / ".." / "escaped.txt"));
        }
    }
}

TEST_F(UndoManagerTest, PlansFromOutsideTheUndoFolderOrUnreadableAreRefused)
{
    write_file(base / "a.txt", "alpha");
    const auto entries = apply({{"a.txt", "Docs/a.txt"}});
    UndoManager manager(u8(undo), nullptr);
    const fs::path plan = save(manager, entries);
    // Outside the undo folder, but with a proper plan name and the content of a real plan, so the
    // place is the one thing wrong with it.
    const fs::path foreign = env().root() / "undo_plan_20240101_000000000.json";
    fs::copy_file(plan, foreign);

    auto result = manager.undo_plan(q(foreign));
    EXPECT_EQ(result.restored_count, 0);
    EXPECT_EQ(result.skipped_count, 1);
    EXPECT_EQ(result.messages, QStringList{"Plan is outside the undo folder: " + q(foreign)});
    // The refusal comes before any move. The file is still at its destination, which the last undo
    // of this test needs.
    EXPECT_TRUE(fs::exists(base / "Docs/a.txt"));

    const fs::path missing = undo / "undo_plan_20240101_000000001.json";
    result = manager.undo_plan(q(missing));
    EXPECT_EQ(result.skipped_count, 1);
    EXPECT_EQ(result.messages, QStringList{"Failed to open plan: " + q(missing)});

    // The same folder spelled through "..": still the undo folder.
    result = manager.undo_plan(q(undo / ".." / "undo" / plan.filename()));
    EXPECT_EQ(result.restored_count, 1);
}

// The plan of a long batch takes a while to read: the caller hears from
// the undo meanwhile (a window paints from it). The plan here comes through
// a pipe that only the caller's progress fills, so an undo that read it on
// the caller's own thread would wait for it for ever; a watchdog fills it at
// last and the test fails instead.
TEST_F(UndoManagerTest, TheCallerHearsFromTheUndoWhileThePlanIsRead)
{
    write_file(base / "a.txt", "alpha");
    const auto entries = apply({{"a.txt", "Docs/a.txt"}});
    UndoManager manager(u8(undo), nullptr);
    const fs::path plan = save(manager, entries);
    const std::string bytes = read_file(plan);
    fs::remove(plan);
    // Opening a pipe for reading blocks until someone opens it for writing, so reading this plan
    // takes as long as the test wants.
    ASSERT_EQ(::mkfifo(plan.c_str(), 0600), 0);

    std::atomic<bool> fed{false};
    const auto feed = [&] {
        // Without blocking, opening for writing fails as long as nobody has the pipe open for
        // reading. That failure tells the caller to try again later.
        const int pipe = ::open(plan.c_str(), O_WRONLY | O_NONBLOCK);
        if (pipe < 0) return false; // nobody reads it yet
        bool expected = false;
        // Progress and watchdog may both get this far; the exchange lets one of them write, so the
        // plan is not written twice. Closing the pipe afterwards gives the reader its end of file.
        if (fed.compare_exchange_strong(expected, true)) {
            EXPECT_EQ(::write(pipe, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        }
        ::close(pipe);
        return true;
    };
    // fed says that the pipe was filled, this says that progress filled it. The difference tells a
    // passing run from one that the watchdog released.
    bool fed_by_progress = false;
    std::vector<std::pair<std::size_t, std::size_t>> calls;
    std::atomic<bool> finished{false};
    std::thread watchdog([&] {
        const auto start = std::chrono::steady_clock::now();
        // For 30 seconds the watchdog just waits, so that progress has every chance to fill the
        // pipe. It ends early when the undo has finished.
        while (!finished && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        while (!finished && !fed && !feed()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    const auto result = manager.undo_plan(q(plan), [&](std::size_t done, std::size_t total) {
        calls.emplace_back(done, total);
        if (!fed && feed()) fed_by_progress = true;
    });
    // Set before the join; otherwise the watchdog would sit out its 30 seconds even after a quick
    // undo.
    finished = true;
    watchdog.join();

    EXPECT_TRUE(fed_by_progress) << "the undo read its plan on the caller's thread";
    EXPECT_EQ(result.restored_count, 1) << result.messages.join("\n").toStdString();
    EXPECT_EQ(read_file(base / "a.txt"), "alpha");
    ASSERT_FALSE(calls.empty());
    // While the plan is read its count is not known yet.
    EXPECT_EQ(calls.front(), (std::pair<std::size_t, std::size_t>{0, 0}));
    // The last call reports the one entry done out of one.
    EXPECT_EQ(calls.back(), (std::pair<std::size_t, std::size_t>{1, 1}));
}

TEST_F(UndoManagerTest, ProviderAnswersDecideTheChecks)
{
    struct Case {
        std::string name;
        // script sets the provider's answers before the undo, change alters the moved file after
        // the plan is saved. Either kind of difference has to lead to the result given in the
        // case.
        std::function<void(ScriptedProvider&, const fs::path& destination)> script;
        std::function<void(const fs::path& destination)> change;
        int restored;
        std::function<QStringList(const fs::path& source, const fs::path& destination)> messages;
    };
    auto none = [](const fs::path&, const fs::path&) { return QStringList{}; };
    auto touch = [](const fs::path& destination) { set_mtime(destination, 1000000000); };
    const std::vector<Case> cases{
        {"content comparison true passes a changed mtime",
         [](ScriptedProvider& p, const fs::path&) {
             // The provider says that the content is the same, and its word outweighs the changed
             // time: the file is restored.
             p.adjust = [](StorageUndoCheck& c) { c.content_revision_matches = true; };
         },
         touch, 1, none},
        {"content comparison false with a message",
         [](ScriptedProvider& p, const fs::path&) {
             // The provider's own message is shown, with the path added in brackets, because the
             // message alone does not say which file is meant.
             p.adjust = [](StorageUndoCheck& c) {
                 c.content_revision_matches = false;
                 c.status.message = "Changed in the cloud";
             };
         },
         nullptr, 0,
         [](const fs::path&, const fs::path& d) { return QStringList{"Changed in the cloud (" + q(d) + ")"}; }},
        {"content comparison true for a path it says is gone",
         [](ScriptedProvider& p, const fs::path&) {
             // The two answers contradict each other. Matching content of a file that is said to
             // be gone proves nothing, so the file is not moved.
             p.adjust = [](StorageUndoCheck& c) {
                 c.content_revision_matches = true;
                 c.status.exists = false;
                 c.status.message.clear();
             };
         },
         nullptr, 0,
         [](const fs::path&, const fs::path& d) { return QStringList{"Could not verify revision for " + q(d)}; }},
        {"relaxed mtime validation",
         [](ScriptedProvider& p, const fs::path&) {
             // The changed time is let pass here, so the revision decides, and it differs from the
             // recorded one. Relaxing one check does not relax the next.
             p.relax_mtime = true;
             p.adjust = [](StorageUndoCheck& c) { c.status.revision_token = "1:0"; };
         },
         touch, 0, [](const fs::path&, const fs::path& d) { return QStringList{"Revision mismatch for " + q(d)}; }},
        {"relaxed mtime validation with a steady revision",
         [](ScriptedProvider& p, const fs::path&) {
             // The counterpart of the case before: the time has changed but the revision is
             // steady, and the file is restored.
             p.relax_mtime = true;
             p.echo_revision = true;
         },
         touch, 1, none},
        {"empty revision from the provider",
         [](ScriptedProvider& p, const fs::path&) {
             // The plan recorded a revision and the provider gives none. That counts as not
             // verified and not as a match.
             p.adjust = [](StorageUndoCheck& c) { c.status.revision_token.clear(); };
         },
         nullptr, 0,
         [](const fs::path&, const fs::path& d) { return QStringList{"Could not verify revision for " + q(d)}; }},
        {"existence asked of the provider",
         [](ScriptedProvider& p, const fs::path& destination) { p.hidden.insert(u8(destination)); }, nullptr, 0,
         [](const fs::path&, const fs::path& d) { return QStringList{"Missing destination: " + q(d)}; }},
        {"failed move back without a message", [](ScriptedProvider& p, const fs::path&) { p.fail_undo = true; },
         nullptr, 0,
         [](const fs::path& s, const fs::path& d) {
             // A failure without a reason still gets a message with both paths.
             return QStringList{"Failed to move " + q(d) + " back to " + q(s)};
         }},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(base);
        fs::remove_all(undo);
        write_file(base / "a.txt", "alpha");
        const auto entries = apply({{"a.txt", "Docs/a.txt"}});
        const fs::path source = base / "a.txt";
        const fs::path destination = base / "Docs/a.txt";
        auto provider = std::make_shared<ScriptedProvider>();
        c.script(*provider, destination);
        StorageProviderRegistry registry;
        // Both providers are registered, so the plan's id has to pick the scripted one. The
        // registry is declared before the manager, which holds a pointer to it, and so outlives
        // it.
        registry.register_builtin(std::make_shared<LocalFsProvider>());
        registry.register_builtin(provider);
        UndoManager manager(u8(undo), &registry);
        const fs::path plan = save(manager, entries, "scripted");
        // Runs after the plan is saved, so the plan keeps the values from before the change. A
        // case with nullptr changes nothing.
        if (c.change) c.change(destination);

        const auto result = manager.undo_plan(q(plan));
        EXPECT_EQ(result.restored_count, c.restored);
        // The plan has one entry, which is either restored or skipped.
        EXPECT_EQ(result.skipped_count, 1 - c.restored);
        EXPECT_EQ(result.messages, c.messages(source, destination));
        EXPECT_EQ(fs::exists(source), c.restored == 1);
        EXPECT_EQ(fs::exists(destination), c.restored == 0);
    }
}

TEST_F(UndoManagerTest, SizeIsComparedForRegularFilesOnly)
{
    fs::create_directories(base / "Project/src");
    write_file(base / "Project/src/main.c", "int main;");
    const auto entries = apply({{"Project", "Folders/Project"}});
    UndoManager manager(u8(undo), nullptr);
    const fs::path plan = save(manager, entries);
    QJsonObject json = read_json(plan);
    QJsonArray array = json.value("entries").toArray();
    QJsonObject entry = array.at(0).toObject();
    entry.insert("size", 123456); // a provider that sized the whole folder
    // An empty revision and a time of 0 take these two checks out of play, so a wrong size would
    // be the reason for a refusal. The size is not compared for a folder, and it is restored.
    entry.insert("revision_token", "");
    entry.insert("mtime", 0);
    array[0] = entry;
    json.insert("entries", array);
    write_json(plan, json);

    const auto result = manager.undo_plan(q(plan));
    EXPECT_EQ(result.restored_count, 1) << result.messages.join("\n").toStdString();
    EXPECT_EQ(read_file(base / "Project/src/main.c"), "int main;");
}

} // namespace

// On a full disk neither rewrite of a plan (the apply keeping it current, the
// history's undo keeping what was not restored) leaves it empty: the plan
// keeps its old bytes and nothing else is left in the undo folder.
TEST_F(UndoManagerTest, AFullDiskKeepsThePlan)
{
    tessary::test::FullFileSystem disk;
    // Just the plans live on the small disk. The files stay on the other one, so moving them back
    // still works when the plan can no longer be rewritten.
    undo = disk.root() / "undo";
    write_file(base / "one.txt", "1");
    write_file(base / "two.txt", "22");
    const auto entries = apply({{"one.txt", "Cat/one.txt"}, {"two.txt", "Cat/two.txt"}});
    UndoManager manager(u8(undo), nullptr);
    const fs::path plan = save(manager, entries);
    const std::string before = read_file(plan);
    ASSERT_FALSE(before.empty());
    // Filled after the plan was saved, so the file exists and each rewrite below has old bytes to
    // lose.
    disk.fill();

    std::vector<QByteArray> texts;
    for (const auto& entry : entries) texts.push_back(UndoManager::serialize_entry(entry));
    std::vector<const QByteArray*> pointers;
    // The pointers are taken in a second loop, when texts has stopped growing. Taken in the first,
    // they could dangle as soon as the vector moved its elements to a larger block.
    for (const auto& text : texts) pointers.push_back(&text);
    std::ostringstream log_text;
    auto logger = std::make_shared<spdlog::logger>("undo_full_disk",
                                                   std::make_shared<spdlog::sinks::ostream_sink_mt>(log_text));
    EXPECT_FALSE(manager.replace_serialized_plan(u8(plan), u8(base), "local_fs", pointers, logger));
    EXPECT_NE(log_text.str().find("No space left on device"), std::string::npos) << log_text.str();
    EXPECT_EQ(read_file(plan), before);

    write_file(base / "two.txt", "someone else's"); // only one.txt comes back
    const auto result = manager.undo_plan(q(plan));
    // The move back counts although the plan could not be updated; the failure is reported as a
    // message. The plan then still lists one.txt, as the comparison with its old bytes shows.
    EXPECT_EQ(result.restored_count, 1);
    EXPECT_TRUE(result.messages.contains("Failed to update plan: " + q(plan) + " (No space left on device)"))
        << result.messages.join('\n').toStdString();
    EXPECT_EQ(read_file(plan), before);
    // The plan is the one item left, so neither failed rewrite left a temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(undo), fs::directory_iterator()), 1);
}

// After the last move back, a long plan's entries are gone over twice more
// (the folders the batch made, then what remains to keep): the caller hears
// from the undo between pieces of those too, while the plan is still there.
TEST_F(UndoManagerTest, TheCallerHearsFromTheUndoWhileALongPlanIsSettled)
{
    // Long enough that the passes after the moves are done in several pieces, with a progress call
    // between them.
    constexpr int kEntries = 5000;
    std::vector<std::pair<std::string, std::string>> moves;
    for (int i = 0; i < kEntries; ++i) {
        const std::string name = "f" + std::to_string(i) + ".txt";
        write_file(base / name, name);
        moves.emplace_back(name, "Docs/" + name);
    }
    const auto entries = apply(moves);
    UndoManager manager(u8(undo), nullptr);
    const fs::path plan = save(manager, entries);
    int settling = 0; // calls after the last move, while the plan is still there
    const auto result = manager.undo_plan(q(plan), [&](std::size_t done, std::size_t total) {
        // Counts a call when all 5000 are reported done and the plan still exists. The calls made
        // while the plan is read, with a total of 0, and those during the moves do not count, nor
        // would a call after the plan is deleted.
        if (total == kEntries && done == total && fs::exists(plan)) ++settling;
    });
    EXPECT_EQ(result.restored_count, kEntries);
    EXPECT_FALSE(fs::exists(plan));
    // One such call can come from the last move itself, so more than one is needed to show that
    // the later passes report too.
    EXPECT_GT(settling, 1) << "the passes after the moves ran without a break";
}
