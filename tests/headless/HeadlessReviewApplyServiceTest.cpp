/*
 * Runs the review apply service on real files in a scratch folder and checks four things
 * afterwards: the returned result, the tree on disk, the saved undo plans and the history and
 * cache rows. A test builds entries with file(), adjusts options, then calls apply(), which hands
 * both to a fresh service. The service works through HookedProvider, so a test can step in just
 * before a move, to throw, to read the saved plan or to swap a folder. Options, provider and disk
 * carry over from one apply to the next within a test, so later steps start from what earlier ones
 * left. Snapshots have to be taken after the files are written and before the apply, or the
 * comparison proves nothing.
 */
#include "CapturedLog.hpp"
#include "FullFileSystem.hpp"
#include "IsolatedTest.hpp"

#include "config/Utils.hpp"
#include "headless/HeadlessReviewApplyService.hpp"
#include "headless/HeadlessReviewPreview.hpp"
#include "storage/LocalFsProvider.hpp"
#include "storage/StorageProviderRegistry.hpp"
#include "storage/StorageTestHooks.hpp"
#include "store/DatabaseManager.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/UndoManager.hpp"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

using namespace tessary::test;
namespace fs = std::filesystem;
using Service = HeadlessReviewApplyService;

namespace {

// The local provider with a hook before every move.
class HookedProvider : public LocalFsProvider {
public:
    // Left empty, the hook is skipped and the provider moves files as its base does. When it
    // throws, the base move below it is not reached, so the file stays where it was. The methods
    // that call it are const, which is why it may only be invoked there and is set from outside,
    // by the test.
    std::function<void(const std::string& source, const std::string& destination)> before_move;
    StorageMutationResult move_entry(const std::string& source, const std::string& destination) const override
    {
        if (before_move) before_move(source, destination);
        return LocalFsProvider::move_entry(source, destination);
    }
    // The checked move is a separate virtual of the base, so it needs its own call of the hook.
    // With only move_entry overridden, a caller that picks this one would pass by unseen and a
    // test that counts moves would come up short.
    StorageMutationResult move_checked_entry(const std::string& source,
                                             const std::string& destination) const override
    {
        if (before_move) before_move(source, destination);
        return LocalFsProvider::move_checked_entry(source, destination);
    }
    // The moves of an apply's batch see the hook too.
    std::unique_ptr<StorageMoveBatch> begin_move_batch(const std::string& base) const override
    {
        // Wraps the batch that the local provider makes and passes each call on to it. The hook
        // runs in move_entry alone: making folders and taking a move back do not call it, so a
        // hook that counts or throws sees forward moves and not the clean-up after them.
        class Hooked : public StorageMoveBatch {
        public:
            // The batch keeps a reference to the provider, not a copy of the hook, so a hook set
            // or cleared on the provider while the batch lives takes effect at the next move. The
            // provider has to outlive the batch; in the fixture it is a member and does.
            Hooked(const HookedProvider& owner, std::unique_ptr<StorageMoveBatch> inner)
                : owner_(owner), inner_(std::move(inner))
            {
            }
            std::optional<std::string> destination_escape(const std::string& folder) override
            {
                return inner_->destination_escape(folder);
            }
            bool ensure_directory(const std::string& folder, std::string* error) override
            {
                return inner_->ensure_directory(folder, error);
            }
            StorageMutationResult move_entry(const std::string& source, const std::string& destination) override
            {
                if (owner_.before_move) owner_.before_move(source, destination);
                return inner_->move_entry(source, destination);
            }
            StorageMutationResult undo_move(const std::string& source, const std::string& destination,
                                            const std::vector<std::string>& created) override
            {
                return inner_->undo_move(source, destination, created);
            }
            // The check has to reach the inner batch, because that is the object which performs
            // the move. Kept in the wrapper, it would be lost and a source that changed after the
            // review would not be noticed there.
            bool check_next_source(SourceCheck check) override { return inner_->check_next_source(std::move(check)); }

        private:
            const HookedProvider& owner_;
            std::unique_ptr<StorageMoveBatch> inner_;
        };
        // The qualified call gets the real batch of the base. Without LocalFsProvider:: the call
        // would come back to this override and recurse without end.
        return std::make_unique<Hooked>(*this, LocalFsProvider::begin_move_batch(base));
    }
};

// Every file and folder below root, with the content of each file.
std::map<std::string, std::string> snapshot(const fs::path& root)
{
    // Keys are paths relative to root, and folders end in a slash with empty content. For in/a.pdf
    // the map holds "in/" and "in/a.pdf", so an empty folder left behind shows up as a difference.
    // Times and permissions are not recorded, so equal snapshots speak for names and bytes. The
    // walk does not descend into links to folders; such a link appears as a folder key with
    // nothing below it.
    std::map<std::string, std::string> tree;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        const std::string relative = item.path().lexically_relative(root).string();
        if (item.is_directory()) {
            tree[relative + "/"] = "";
        } else {
            // Binary mode and stream iterators take the bytes as they are, with no skipping of
            // white space or line ends, so the comparison of two snapshots is exact.
            std::ifstream in(item.path(), std::ios::binary);
            tree[relative] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return tree;
}

QJsonObject read_json(const fs::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    // EXPECT is used because ASSERT returns without a value and so does not compile in a function
    // that returns one. After a failed open or a parse error the result is an empty object, and
    // the callers' checks on the size of "entries" then fail as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Gives each test a folder "work" with three places in it: in for the files under review, out as
// the destination and undo for the plans. The defaults describe a plain apply with these three; a
// test changes options before it calls apply().
class HeadlessReviewApplyServiceTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        root = env().make_dir("work");
        in = root / "in";
        out = root / "out";
        undo = root / "undo";
        // Just the source folder is made. The destination and the undo folder are left for the
        // service to create, which is why out itself appears among the created directories of a
        // first move and why an unused out can be checked for absence.
        fs::create_directories(in);
        options.base_dir = Utils::path_to_utf8(out);
        options.undo_dir = Utils::path_to_utf8(undo);
        // Entries are accepted from below in and nowhere else. A test that reads from another
        // place, or reaches in through a link, has to set this list itself.
        options.allowed_source_roots = std::vector<std::string>{Utils::path_to_utf8(in)};
    }

    // Writes the file and returns the entry that names it, so that both agree from the start. The
    // stream is a temporary that closes at the end of its statement, so the content is on disk
    // before the entry is used. Calling it again with the same name truncates the old file. A test
    // that afterwards points the entry elsewhere leaves the written file lying in the source
    // folder, where it plays no part.
    CategorizedFile file(const std::string& name, const std::string& category, const std::string& subcategory,
                         const std::string& content = "x")
    {
        std::ofstream(in / name) << content;
        CategorizedFile entry;
        entry.filePath = Utils::path_to_utf8(in);
        entry.fileName = name;
        entry.category = category;
        entry.subcategory = subcategory;
        return entry;
    }

    // Returns whatever lies in the fixture's undo folder, without looking at names, and an empty
    // list when there is no such folder. The order is that of the directory and not defined, so
    // callers use the first element when one plan is expected. A test that sets options.undo_dir
    // to another place will not see those plans here, and an undo path that is a plain file makes
    // the iterator throw.
    std::vector<fs::path> plans() const
    {
        std::vector<fs::path> found;
        if (fs::exists(undo)) {
            for (const auto& item : fs::directory_iterator(undo)) found.push_back(item.path());
        }
        return found;
    }

    Service::Result apply(const std::vector<CategorizedFile>& entries, DatabaseManager* database = nullptr,
                          ReviewHistoryStore* history = nullptr)
    {
        // Each call builds a new service, so nothing remembered from an earlier preview can help a
        // later apply. What two calls share is the provider, the options, the disk and the stores
        // passed in.
        return Service(database, provider, nullptr, history).apply(entries, options);
    }

    fs::path root, in, out, undo;
    HookedProvider provider;
    Service::Options options;
};

} // namespace

TEST_F(HeadlessReviewApplyServiceTest, AppliesAndTheUndoPlanRestoresBothFoldersExactly)
{
    const auto a = file("a.pdf", "Finance", "Invoices", "pdf bytes");
    // The label "con" is a reserved name, so this entry is refused while the other goes through.
    // One batch thus gives one moved and one skipped entry, and the plan, the history and the
    // cache must hold the moved one alone.
    const auto b = file("b.txt", "con", "Notes", "text");
    // Taken while out and undo do not exist yet. For the last comparison to hold, the undo has to
    // remove Invoices, Finance and out as well as bring the file back.
    const auto before = snapshot(root);
    ReviewHistoryStore history(Utils::path_to_utf8(env().config_dir()));
    DatabaseManager database(Utils::path_to_utf8(env().config_dir()));

    const auto result = apply({a, b}, &database, &history);
    EXPECT_EQ(result.entry_count, 2u);
    EXPECT_EQ(result.moved_count, 1u);
    EXPECT_EQ(result.skipped_count, 1u);
    EXPECT_TRUE(result.undo_plan_saved);
    EXPECT_TRUE(result.entries[0].moved);
    EXPECT_EQ(result.entries[1].message, "Category or subcategory is a reserved name.");
    EXPECT_TRUE(fs::exists(out / "Finance" / "Invoices" / "a.pdf"));
    EXPECT_TRUE(fs::exists(in / "b.txt"));

    ASSERT_EQ(plans().size(), 1u);
    const QJsonArray entries = read_json(plans()[0]).value("entries").toArray();
    ASSERT_EQ(entries.size(), 1);
    // The list runs from the outermost folder to the innermost, beginning with out, which the
    // apply had to make. Going through it backwards gives the order in which the folders can be
    // removed once they are empty.
    const QJsonArray created = entries.at(0).toObject().value("created_directories").toArray();
    EXPECT_EQ(created, (QJsonArray{QString::fromStdString((out).string()), QString::fromStdString((out / "Finance").string()),
                                   QString::fromStdString((out / "Finance" / "Invoices").string())}));
    const auto rows = history.entries(0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].destination_path, (out / "Finance" / "Invoices" / "a.pdf").string());
    EXPECT_EQ(rows[0].operation, ReviewHistoryStore::Operation::Categorize);
    const auto cached = database.get_categorized_file((out / "Finance" / "Invoices").string(), "a.pdf", FileType::File);
    ASSERT_TRUE(cached.has_value());
    EXPECT_EQ(cached->category, "Finance");

    StorageProviderRegistry registry;
    const auto undone = UndoManager(options.undo_dir, &registry).undo_plan(QString::fromStdString(plans()[0].string()));
    EXPECT_EQ(undone.restored_count, 1) << undone.messages.join("; ").toStdString();
    auto after = snapshot(root);
    // This drops the key of the empty undo folder and nothing below it. Had the plan file stayed
    // after the undo, its own key, "undo/" plus its name, would still be in the map and the
    // comparison would fail.
    after.erase("undo/");
    EXPECT_EQ(after, before);
}

TEST_F(HeadlessReviewApplyServiceTest, APreviewChangesNothing)
{
    options.apply_changes = false;
    options.undo_dir.clear(); // a preview needs no undo folder
    const std::vector<CategorizedFile> entries{file("a.pdf", "Finance", "Invoices"), file("b.pdf", "Travel", "Trains")};
    // The snapshot covers the whole work folder, so an out or undo folder made by the preview
    // would be found as readily as a moved file. The entries are built on the line before, since
    // file() itself writes to disk.
    const auto before = snapshot(root);
    const auto result = apply(entries);
    EXPECT_EQ(result.skipped_count, 0u);
    EXPECT_EQ(result.moved_count + result.renamed_count, 0u);
    EXPECT_FALSE(result.undo_plan_saved);
    for (const auto& entry : result.entries) {
        EXPECT_EQ(entry.message, "Waiting for review approval.");
        // A preview has to name where the file would go even though nothing is made there; the
        // check after the loop shows that the path is built from the base folder, both labels and
        // the file name.
        EXPECT_FALSE(entry.destination.empty());
    }
    EXPECT_EQ(result.entries[1].destination, (out / "Travel" / "Trains" / "b.pdf").string());
    EXPECT_EQ(snapshot(root), before);
}

TEST_F(HeadlessReviewApplyServiceTest, NothingMovesWithoutADestinationAndAnUndoFolder)
{
    for (const auto& [base, undo_dir, message] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"", options.undo_dir, "No absolute destination folder is set."},
             {"relative/out", options.undo_dir, "No absolute destination folder is set."},
             {options.base_dir, "", "No undo folder is set."}}) {
        // Starts from the good options and replaces two fields, so the refusal can come from
        // nothing else. The three rows are an empty destination, a relative one and an empty undo
        // folder, each beside an otherwise valid partner. The file is written anew in each turn
        // and has to be there still at its end.
        Service::Options refused = options;
        refused.base_dir = base;
        refused.undo_dir = undo_dir;
        const auto result = Service(nullptr, provider, nullptr, nullptr).apply({file("a.pdf", "F", "G")}, refused);
        EXPECT_EQ(result.entries.at(0).message, message);
        EXPECT_TRUE(fs::exists(in / "a.pdf"));
    }
}

// An undo folder on a full disk: the plan cannot be saved, so the batch
// moves nothing and says why, after one attempt rather than one per entry.
TEST_F(HeadlessReviewApplyServiceTest, WithoutASavedUndoPlanNothingMovesAndTheReasonIsKept)
{
    FullFileSystem disk(1u << 20);
    // Just the undo folder is placed on the small disk. Sources and destination stay on the
    // ordinary one, where the moves themselves would succeed, so the failure to save the plan is
    // the one thing that can hold the batch back.
    options.undo_dir = Utils::path_to_utf8(disk.root() / "undo");
    std::vector<CategorizedFile> entries;
    for (int i = 0; i < 12; ++i) {
        entries.push_back(file("f" + std::to_string(i) + ".txt", "Finance", "Taxes", std::to_string(i)));
    }
    const auto before = snapshot(root);
    // The disk is filled after the entries and the snapshot are made and right before the apply.
    // The service then meets the lack of space when it writes its plan.
    disk.fill();
    CapturedLog log;
    const auto result = Service(nullptr, provider, log.logger(), nullptr).apply(entries, options);

    EXPECT_EQ(result.undo_plan_error,
              "Could not write an undo plan in '" + options.undo_dir + "': No space left on device");
    EXPECT_FALSE(result.undo_plan_saved);
    EXPECT_EQ(result.moved_count, 0u);
    EXPECT_EQ(result.skipped_count, entries.size());
    for (const auto& entry : result.entries) {
        EXPECT_EQ(entry.message, "Could not save the undo plan.");
    }
    EXPECT_EQ(snapshot(root), before); // not even a category folder
    // Twelve entries and one log line: the failure is remembered for the batch. A new attempt for
    // each entry would log twelve lines, all with the same cause.
    EXPECT_EQ(log.count("Failed to write undo plan"), 1u) << log.text();
}

TEST_F(HeadlessReviewApplyServiceTest, EntriesMayNotReachOutsideTheirPlan)
{
    fs::create_directories(root / "elsewhere");
    std::ofstream(root / "elsewhere" / "secret.txt") << "s";
    std::ofstream(root / "outside.txt") << "o";
    // Each of the four entries starts as a valid one whose file exists, and then one or two fields
    // are bent. The skip therefore comes from the path rule and not from a missing source or a bad
    // label.
    auto outside = file("x.txt", "Finance", "Invoices");
    outside.filePath = (root / "elsewhere").string();
    outside.fileName = "secret.txt";
    auto climbing = file("y.txt", "Finance", "Invoices");
    climbing.fileName = "../outside.txt";
    auto dotted = file("z.txt", "Finance", "Invoices");
    // As text this path begins with the allowed folder, in/../elsewhere, so a comparison of
    // prefixes would let it pass. Resolved, it is root/elsewhere, and the entry is refused with
    // the same message as the one that names that folder outright.
    dotted.filePath = (in / ".." / "elsewhere").string();
    dotted.fileName = "secret.txt";
    auto relative = file("w.txt", "Finance", "Invoices");
    relative.filePath = "in";
    const auto result = apply({outside, climbing, dotted, relative});
    EXPECT_EQ(result.skipped_count, 4u);
    EXPECT_EQ(result.entries[0].message, "Entry lies outside the reviewed paths.");
    EXPECT_EQ(result.entries[1].message, "Entry file name is not a single path component.");
    EXPECT_EQ(result.entries[2].message, "Entry lies outside the reviewed paths.");
    EXPECT_EQ(result.entries[3].message, "Entry folder is not an absolute path.");
    EXPECT_TRUE(fs::exists(root / "elsewhere" / "secret.txt"));
    EXPECT_TRUE(fs::exists(root / "outside.txt"));
    // The path rules are applied before any folder is made or plan saved, so a batch in which all
    // entries fail them leaves neither out nor a plan behind.
    EXPECT_FALSE(fs::exists(out));
    EXPECT_TRUE(plans().empty());
}

TEST_F(HeadlessReviewApplyServiceTest, NameAndLabelRules)
{
    // With a preview the rules can be read from the messages alone: no file moves, so the entries
    // and their files can be used again for the second and third call below.
    options.apply_changes = false;
    options.apply_suggested_names = true;
    struct Row {
        std::string file;
        std::string suggestion;
        std::string category;
        std::string subcategory;
        std::string destination_name;
        std::string message;
    };
    const std::string wait = "Waiting for review approval.";
    // Each row goes through the naming first and the rules after, so a refused row still shows its
    // destination name. A suggestion without an extension takes that of the file: "Invoice March"
    // for scan.pdf gives "Invoice March.pdf". One that has its own keeps it, as Summary.md does
    // for report.txt. A leading dot does not count as an extension, hence ".env.txt". Several rows
    // are pairs around a limit: LPT1 is reserved and lpt10 is not, Backup.zip looks like a file
    // and 2.0 does not.
    const std::vector<Row> rows = {
        {"scan.pdf", "Invoice March", "Finance", "Invoices", "Invoice March.pdf", wait},
        {"report.txt", "Summary.md", "Finance", "Invoices", "Summary.md", wait},
        {"noext", "Summary", "Finance", "Invoices", "Summary", wait},
        {"r1.txt", ".env", "Finance", "Invoices", ".env.txt", "Filename has leading/trailing space or dot."},
        {"r2.txt", "a:b", "Finance", "Invoices", "a:b.txt", "Filename contains disallowed characters."},
        {"r3.log", "LPT1", "Finance", "Invoices", "LPT1.log", "Filename is a reserved name."},
        {"r4.log", "lpt10", "Finance", "Invoices", "lpt10.log", wait},
        {"c1.txt", "", "", "Invoices", "c1.txt", "Category is missing."},
        {"c2.txt", "", " Uncategorized\t", "", "c2.txt", "Category is missing."},
        {"c3.txt", "", "Photos", "photos", "c3.txt", "Category and subcategory are identical."},
        {"c4.txt", "", "Photos", "uncategorized", "c4.txt", "Category and subcategory are identical."},
        {"c5.txt", "", "Backup.zip", "Old", "c5.txt", "Category or subcategory looks like a file extension."},
        {"c6.txt", "", "2.0", "Q3 2024", "c6.txt", wait},
        {"c7.txt", "", "Archive.tar7", "Old", "c7.txt", wait},
        {"c8.txt", "", std::string(81, 'a'), "Old", "c8.txt", "Category or subcategory exceeds max length."},
        {"c9.txt", "", "Fin|ance", "Old", "c9.txt", "Category or subcategory contains disallowed characters."},
        {"ca.txt", "", "Finance ", "Old", "ca.txt", "Category or subcategory has leading/trailing space or dot."},
        // Joiners that spell a word (Persian ZWNJ, Sinhala ZWJ after the
        // virama) are letters of it; one at an end hides something.
        {"j1.pdf", "فاکتور\u200Cهای_مارس", "اسناد", "یادداشت\u200Cها", "فاکتور\u200Cهای_مارس.pdf", wait},
        {"j2.pdf", "ශ්\u200Dරී_ලංකා", "ලේඛන", "ශ්\u200Dරව්\u200Dය", "ශ්\u200Dරී_ලංකා.pdf", wait},
        {"j3.pdf", "مارس\u200C", "اسناد", "فاکتورها", "مارس\u200C.pdf", "Filename contains disallowed characters."},
        {"j4.pdf", "", "اسناد", "\u200Cها", "j4.pdf", "Category or subcategory contains disallowed characters."},
    };
    std::vector<CategorizedFile> entries;
    for (const auto& row : rows) {
        auto entry = file(row.file, row.category, row.subcategory);
        // The suggestion is set for each row, empty ones included. With an empty suggestion the
        // file's own name is the destination name, as the rows with bare labels expect.
        entry.suggestedName = row.suggestion;
        entries.push_back(entry);
    }
    const auto result = apply(entries);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(result.entries[i].destination_name, rows[i].destination_name) << rows[i].file;
        EXPECT_EQ(result.entries[i].message, rows[i].message) << rows[i].file;
    }

    options.use_subcategories = false;
    // Index 9 is the row c3.txt with Photos and photos, refused above because the two differ in
    // case alone. With one folder level there is no Photos/photos to avoid, so the same entry now
    // waits for approval.
    EXPECT_EQ(apply({entries[9]}).entries[0].message, wait); // identical labels are fine without subfolders

    // An entry the analysis left unassigned is skipped with the reason it gives.
    auto unassigned = file("u.txt", "", "");
    unassigned.unassignedReason = "The model found no suitable permitted category.";
    EXPECT_EQ(apply({unassigned}).entries[0].message, unassigned.unassignedReason);
}

TEST_F(HeadlessReviewApplyServiceTest, RenameBranch)
{
    options.apply_suggested_names = true;
    // With moves off and names on, an entry is renamed in its own folder. The third entry carries
    // labels too, yet ends up as in/Invoice.txt, the extension taken from c.txt, and not under
    // Finance.
    options.move_categorized_entries = false;
    auto same = file("a.txt", "", "");
    same.suggestedName = "a.txt";
    auto none = file("b.txt", "", "");
    auto renamed = file("c.txt", "Finance", "Invoices");
    renamed.suggestedName = "Invoice";
    ReviewHistoryStore history(Utils::path_to_utf8(env().config_dir()));
    const auto result = apply({same, none, renamed}, nullptr, &history);
    EXPECT_EQ(result.entries[0].message, "No rename needed.");
    EXPECT_EQ(result.entries[1].message, "No rename suggested.");
    EXPECT_TRUE(result.entries[2].renamed);
    EXPECT_EQ(result.renamed_count, 1u);
    EXPECT_TRUE(fs::exists(in / "Invoice.txt"));
    // Three entries went in and one row came out: an entry that needs no rename, or has none
    // suggested, leaves no trace in the history.
    ASSERT_EQ(history.entries(0).size(), 1u);
    EXPECT_EQ(history.entries(0)[0].operation, ReviewHistoryStore::Operation::Rename);

    // The two switches are now the other way round. An entry marked as rename only has nothing to
    // do in a run that just sorts, and it is skipped with a message of its own, not with one about
    // its missing category.
    options.apply_suggested_names = false;
    options.move_categorized_entries = true;
    auto rename_only = file("d.txt", "", "");
    rename_only.renameOnly = true;
    rename_only.suggestedName = "Better";
    EXPECT_EQ(apply({rename_only}).entries[0].message, "Rename-only entry skipped by categorization operation.");
}

// A suggested name longer than a folder takes: the entry is skipped with
// why, in the status's words, and the file stays; the next one is applied.
TEST_F(HeadlessReviewApplyServiceTest, ANameLongerThanTheSystemAllowsIsSkippedWithWhy)
{
    options.apply_suggested_names = true;
    auto long_name = file("a.txt", "Finance", "Invoices");
    // Three hundred letters plus the ".txt" taken from the file make 304 bytes, which is the
    // number the message gives against the limit of 255. The length that counts is that of the
    // finished name, not of the suggestion.
    long_name.suggestedName = std::string(300, 'n');
    auto fine = file("b.txt", "Finance", "Invoices");
    const auto result = apply({long_name, fine});
    ASSERT_EQ(result.entries.size(), 2u);
    EXPECT_TRUE(result.entries[0].skipped);
    EXPECT_FALSE(result.entries[0].moved);
    EXPECT_EQ(result.entries[0].message,
              "Not moved: the new name is longer than the system allows (304 bytes, at most 255).");
    EXPECT_TRUE(fs::exists(in / "a.txt"));
    // The second entry shares its destination folder with the first. Its move shows that the
    // refusal of the long name neither ended the batch nor spoiled the folder for others.
    EXPECT_TRUE(result.entries[1].moved);
    EXPECT_EQ(result.moved_count, 1u);
}

TEST_F(HeadlessReviewApplyServiceTest, FolderTreeBranch)
{
    // This target is there before the batch, so the first entry needs no permission for new
    // folders and its plan entry lists no created directories.
    fs::create_directories(out / "Existing" / "Deep");
    auto existing = file("a.txt", "", "");
    existing.folderTreeMode = true;
    existing.targetFolder = "Existing/Deep";
    auto missing = file("b.txt", "", "");
    missing.folderTreeMode = true;
    missing.targetFolder = "New/Folder";
    // The copy has the same target and differs in the permission to make it. It needs a file of
    // its own, since the copied entry would otherwise name b.txt a second time. The entry without
    // permission stays refused even though the folder exists by the end of the batch.
    auto allowed = missing;
    allowed.fileName = "c.txt";
    std::ofstream(in / "c.txt") << "c";
    allowed.folderTreeAllowNewFolders = true;
    auto invalid = file("d.txt", "", "");
    invalid.folderTreeMode = true;
    invalid.targetFolder = "../up";
    const auto result = apply({existing, missing, allowed, invalid});
    EXPECT_TRUE(result.entries[0].moved);
    // A folder-tree entry comes with empty labels, and the result fills them from its target:
    // Existing/Deep becomes category Existing and subcategory Deep.
    EXPECT_EQ(result.entries[0].category, "Existing");
    EXPECT_EQ(result.entries[0].subcategory, "Deep");
    EXPECT_EQ(result.entries[1].message, "Target folder does not exist.");
    EXPECT_TRUE(result.entries[2].moved);
    EXPECT_TRUE(result.entries[2].target_folder_suggested_new);
    EXPECT_TRUE(result.entries[3].skipped);
    EXPECT_FALSE(result.entries[3].message.empty());
    EXPECT_TRUE(fs::exists(out / "New" / "Folder" / "c.txt"));

    const QJsonArray entries = read_json(plans().at(0)).value("entries").toArray();
    // Four entries, two moves, so index 0 of the plan is a.txt and index 1 is c.txt. The latter
    // lists New and New/Folder but not out, which was there already and must survive an undo.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(0).toObject().value("created_directories").toArray().size(), 0);
    EXPECT_EQ(entries.at(1).toObject().value("created_directories").toArray(),
              (QJsonArray{QString::fromStdString((out / "New").string()),
                          QString::fromStdString((out / "New" / "Folder").string())}));
}

TEST_F(HeadlessReviewApplyServiceTest, AFolderTreeTargetThroughALinkOutOfTheDestinationIsRefused)
{
    const fs::path elsewhere = root / "elsewhere";
    fs::create_directories(elsewhere / "Inside");
    fs::create_directories(out);
    fs::create_directory_symlink(elsewhere, out / "Link");
    // The first turn aims at a folder that exists behind the link, the second at one that would
    // have to be made there. Both have to be caught: the first would put the file outside the
    // destination, the second would already leave a folder there before any file moves.
    for (const bool allow_new : {false, true}) {
        SCOPED_TRACE(allow_new);
        auto entry = file("a.txt", "", "", "A");
        entry.folderTreeMode = true;
        entry.targetFolder = allow_new ? "Link/Made" : "Link/Inside";
        entry.folderTreeAllowNewFolders = allow_new;
        const auto result = apply({entry});
        ASSERT_EQ(result.entries.size(), 1u);
        EXPECT_TRUE(result.entries[0].skipped);
        EXPECT_EQ(result.entries[0].message, "Target folder lies outside the destination folder.");
        EXPECT_TRUE(fs::exists(in / "a.txt"));
        EXPECT_FALSE(fs::exists(elsewhere / "Inside" / "a.txt"));
        // Refusing the move is not enough if the folder was made first. This line fails if the
        // check of the link comes after the folders are created.
        EXPECT_FALSE(fs::exists(elsewhere / "Made"));
    }
}

TEST_F(HeadlessReviewApplyServiceTest, AFailedEntryNeverStopsTheBatch)
{
    fs::create_directories(out / "Finance" / "Invoices");
    // The name is taken at the destination before the batch begins. The entry has to be refused,
    // and the content "taken" compared below shows that the file there was not overwritten by
    // "mine".
    std::ofstream(out / "Finance" / "Invoices" / "a.pdf") << "taken";
    auto taken = file("a.pdf", "Finance", "Invoices", "mine");
    auto next = file("b.pdf", "Finance", "Invoices");
    auto shared = file("c.pdf", "Travel", "Trains");
    auto shared2 = file("d.pdf", "Travel", "Trains");
    const auto result = apply({taken, next, shared, shared2});
    EXPECT_EQ(result.entries[0].message, "Destination path already exists.");
    EXPECT_EQ(result.moved_count, 3u);
    EXPECT_EQ(snapshot(out)["Finance/Invoices/a.pdf"], "taken");
    // Both entries bound for the new folder list it as created by the batch.
    const QJsonArray entries = read_json(plans().at(0)).value("entries").toArray();
    // The refused entry is not in the plan, so indexes 1 and 2 are c.pdf and d.pdf. Each lists
    // Travel and Travel/Trains, two folders, although the first of them made both. Whichever of
    // the two is undone last can then clear them away.
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries.at(1).toObject().value("created_directories").toArray().size(), 2);
    EXPECT_EQ(entries.at(2).toObject().value("created_directories").toArray().size(), 2);
}

TEST_F(HeadlessReviewApplyServiceTest, AThrowingProviderSkipsTheEntryAndEarlierMovesKeepTheirPlan)
{
    options.apply_suggested_names = true;
    options.move_categorized_entries = false;
    auto first = file("a.txt", "", "");
    first.suggestedName = "First";
    auto second = file("b.txt", "", "");
    second.suggestedName = "Second";
    // The hook throws at the second file, after the first has been renamed. The name is matched at
    // the end of the path because the source arrives as a full path.
    provider.before_move = [](const std::string& source, const std::string&) {
        if (source.ends_with("b.txt")) throw std::runtime_error("provider broke");
    };
    const auto result = apply({first, second});
    EXPECT_TRUE(result.entries[0].renamed);
    // The text of the exception becomes the message of the entry it struck, and the batch goes on
    // to finish and save its plan. The plan was listed ahead of the moves, so its single entry
    // shows that the failed one was taken out again.
    EXPECT_EQ(result.entries[1].message, "provider broke");
    EXPECT_TRUE(result.undo_plan_saved);
    EXPECT_EQ(read_json(plans().at(0)).value("entries").toArray().size(), 1);
}

TEST_F(HeadlessReviewApplyServiceTest, TheSavedPlanListsEveryMoveBeforeItIsMade)
{
    std::vector<CategorizedFile> entries;
    for (int i = 0; i < 20; ++i) {
        // The remainder by three spreads the files over Cat0, Cat1 and Cat2, so neighbouring
        // entries go to different folders and the plan has to keep up while the destination keeps
        // changing.
        entries.push_back(file("f" + std::to_string(i) + ".txt", "Cat" + std::to_string(i % 3), "Sub"));
    }
    int checked = 0;
    // Runs at each move, before the file is touched, and reads the plan back from disk. If the
    // process stopped at this very point, the saved plan would already name the move about to be
    // made. More entries than the current one may be listed, so the check is for membership and
    // not for a count.
    provider.before_move = [&](const std::string& source, const std::string& destination) {
        const auto saved = plans();
        ASSERT_EQ(saved.size(), 1u);
        std::set<std::pair<std::string, std::string>> listed;
        for (const auto& value : read_json(saved[0]).value("entries").toArray()) {
            listed.emplace(value.toObject().value("source").toString().toStdString(),
                           value.toObject().value("destination").toString().toStdString());
        }
        EXPECT_TRUE(listed.contains({source, destination})) << source;
        ++checked;
    };
    const auto result = apply(entries);
    // A failed ASSERT inside the hook leaves just the hook, and a hook that is not called checks
    // nothing. The count of 20 makes sure that the check ran to its end for each of the files.
    EXPECT_EQ(checked, 20);
    EXPECT_EQ(result.moved_count, 20u);
    // The final plan holds exactly the moves, with their metadata.
    const QJsonArray saved = read_json(plans().at(0)).value("entries").toArray();
    ASSERT_EQ(saved.size(), 20);
    // The files hold the single letter "x", so a size of 1 shows that the metadata in the final
    // plan was read from the real file.
    EXPECT_EQ(saved.at(0).toObject().value("size").toInteger(), 1);
}

TEST_F(HeadlessReviewApplyServiceTest, ContainmentResolvesTheLinksOfTheEntrysFolder)
{
    fs::create_directories(root / "elsewhere");
    std::ofstream(root / "elsewhere" / "secret.txt") << "s";
    // The link lies inside the reviewed folder and leads out of it. A containment check on the
    // text of the path would accept in/escape/secret.txt; with the link followed, the folder is
    // root/elsewhere.
    fs::create_directory_symlink(root / "elsewhere", in / "escape");
    fs::create_directories(in / "sub");
    fs::create_directory_symlink(in / "sub", in / "alias");
    // The reviewed path itself may be a link to the folder the entries name.
    fs::create_directory_symlink(in, root / "in-link");
    // The allowed root is given through a link while the entries name the real folder. Both sides
    // have to be resolved before they are compared, or the two good entries would be refused along
    // with the bad one.
    options.allowed_source_roots = std::vector<std::string>{(root / "in-link").string()};

    auto escaping = file("x.txt", "Finance", "Invoices");
    escaping.filePath = (in / "escape").string();
    escaping.fileName = "secret.txt";
    auto linked_inside = file("y.txt", "Finance", "Invoices");
    std::ofstream(in / "sub" / "y.txt") << "y";
    // The alias leads to in/sub, which is inside, so a link alone is no ground for refusal. The
    // y.txt meant here is the one written to in/sub; the one that file() left directly in the
    // source folder is not used.
    linked_inside.filePath = (in / "alias").string();
    auto direct = file("z.txt", "Travel", "Trains");
    const auto result = apply({escaping, linked_inside, direct});
    EXPECT_EQ(result.entries[0].message, "Entry lies outside the reviewed paths.");
    EXPECT_TRUE(result.entries[1].moved) << result.entries[1].message;
    EXPECT_TRUE(result.entries[2].moved) << result.entries[2].message;
    EXPECT_TRUE(fs::exists(root / "elsewhere" / "secret.txt"));
    EXPECT_TRUE(fs::is_symlink(in / "escape"));
}

TEST_F(HeadlessReviewApplyServiceTest, EntriesThatNameOneFileAreAllRefused)
{
    fs::create_directories(in / "sub");
    fs::create_directory_symlink(in / "sub", in / "alias");
    std::ofstream(in / "sub" / "b.txt") << "b";
    auto first = file("a.txt", "Finance", "Invoices");
    auto again = first;
    // The same folder in another spelling, with "/./" and a slash at the end, and with another
    // category. Compared as strings the two entries would differ, and the file would be claimed
    // for Finance and for Travel at once.
    again.filePath = (in / "." / "").string();
    again.category = "Travel";
    auto through_sub = file("c.txt", "Finance", "Invoices");
    through_sub.filePath = (in / "sub").string();
    through_sub.fileName = "b.txt";
    auto through_link = through_sub;
    // The second pair meets through a link: in/alias/b.txt and in/sub/b.txt are one file. Finding
    // this takes the resolved folder, since tidying up the text of the path would keep them apart.
    through_link.filePath = (in / "alias").string();
    auto other = file("d.txt", "Finance", "Invoices");
    const auto result = apply({first, again, through_sub, through_link, other});
    // All four are refused, the first of each pair too, so the position in the batch does not
    // decide which label wins. The fifth entry shares no file with another and moves.
    for (const int i : {0, 1, 2, 3}) {
        EXPECT_EQ(result.entries[static_cast<std::size_t>(i)].message, "Another entry names the same file.") << i;
    }
    EXPECT_TRUE(result.entries[4].moved);
    EXPECT_TRUE(fs::exists(in / "a.txt"));
    EXPECT_TRUE(fs::exists(in / "sub" / "b.txt"));
}

TEST_F(HeadlessReviewApplyServiceTest, AnEntryThatChangedAfterReviewIsSkipped)
{
    // One row is one file with what was recorded at the review and what happens to it afterwards.
    // An empty state is filled in below from the file on disk, except for the two rows that test a
    // state with gaps or none at all.
    struct Row {
        std::string name;
        Service::ReviewedState reviewed;
        std::function<void(const fs::path&)> change; // what happens between review and apply
        std::string message;                        // empty: it moves
    };
    const auto stat_of = [](const fs::path& path) {
        // lstat looks at the entry itself and not at what a link points to, so a state taken here
        // describes the very thing that would be moved.
        struct stat st{};
        EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
        return st;
    };
    const auto state_of = [&](const fs::path& path, FileType type) {
        const struct stat st = stat_of(path);
        // Type, size and both parts of the time are recorded, but no identity of the file. The
        // rows in this test thus have to be told apart by those values; the comparison by identity
        // has a test of its own further down.
        return Service::ReviewedState{type, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
    };
    const auto replace_by_folder = [](const fs::path& path) {
        fs::remove(path);
        fs::create_directories(path);
        std::ofstream(path / "inner.txt") << "inner";
    };
    const auto rewrite = [](const std::string& content) {
        return [content](const fs::path& path) { std::ofstream(path, std::ios::trunc) << content; };
    };
    const auto touch_later = [&](const fs::path& path) {
        const struct stat st = stat_of(path);
        // Moves the time by one nanosecond and leaves the size alone. The remainder keeps the
        // value in the range the call accepts: 999999999 becomes 0 in the same second, which is
        // still a different time. A comparison in whole seconds would miss most of these changes.
        const struct timespec times[2] = {st.st_atim, {st.st_mtim.tv_sec, (st.st_mtim.tv_nsec + 1) % 1000000000}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    };
    const auto nothing = [](const fs::path&) {};
    // b.txt would be the first move into Finance/Invoices and is looked at
    // before its folder is made; after g.txt has made it, the moves' own
    // looks at their sources tell.
    std::vector<Row> rows = {
        {"b.txt", {}, rewrite("other text"), "Entry changed after review: its size was 3 bytes and is now 10 bytes."},
        {"g.txt", {}, nothing, ""},
        {"c.txt", {}, replace_by_folder, "Entry changed after review: it was a file and is now a folder."},
        {"d.txt", {}, rewrite("other content"),
         "Entry changed after review: its size was 3 bytes and is now 13 bytes."},
        {"e.txt", {}, rewrite("xyz"), "Entry changed after review: it was modified after the review."},
        {"f.txt", {}, touch_later, "Entry changed after review: it was modified after the review."},
        {"h.txt", {FileType::File, std::nullopt, std::nullopt, std::nullopt}, rewrite("longer text"), ""},
        {"i.txt", {}, replace_by_folder, ""}, // a plan without a state for it: applied as before
    };
    std::vector<CategorizedFile> entries;
    for (auto& row : rows) {
        entries.push_back(file(row.name, "Finance", "Invoices", "abc"));
        // h.txt keeps the state from its row, a type without size or time, so its longer content
        // is no reason to refuse it. i.txt gets none. The other rows take theirs from the file
        // just written, before any change is made.
        if (row.name != "h.txt" && row.name != "i.txt") {
            row.reviewed = state_of(in / row.name, FileType::File);
        }
        // States belong to entries by position and carry no name. One is therefore pushed for each
        // entry, even an empty one, or the states after a gap would be compared with the wrong
        // files.
        options.reviewed_states.push_back(row.reviewed);
    }
    options.reviewed_states.pop_back(); // i.txt: the list is shorter
    // Written one after the other, e.txt's rewrite could land in the same
    // clock tick as its creation: it is rewritten to the same size and its
    // time set apart explicitly.
    for (const auto& row : rows) {
        row.change(in / row.name);
    }
    {
        // UTIME_OMIT leaves the access time as it is, and the modification time is set to a fixed
        // second far from the present. "xyz" has three bytes like "abc", so the time is all that
        // can give this change away.
        const struct timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (in / "e.txt").c_str(), times, 0), 0);
    }

    // A folder reviewed as a folder stays one, whatever changes inside it;
    // a folder replaced by a file is refused.
    fs::create_directories(in / "kept");
    fs::create_directories(in / "swapped");
    CategorizedFile kept;
    kept.filePath = in.string();
    kept.fileName = "kept";
    kept.type = FileType::Directory;
    kept.category = "Projects";
    kept.subcategory = "Old";
    CategorizedFile swapped = kept;
    swapped.fileName = "swapped";
    // The two folders go to the front of both lists, which shifts the rows by two and keeps the
    // positions matched. i.txt stays the last entry, and the list of states stays one shorter,
    // nine for ten entries.
    entries.insert(entries.begin(), {kept, swapped});
    options.reviewed_states.insert(options.reviewed_states.begin(),
                                   {state_of(in / "kept", FileType::Directory),
                                    state_of(in / "swapped", FileType::Directory)});
    // A new file inside changes the time of the folder, and the folder must move all the same. For
    // a folder the type is compared; with a comparison of times this entry would be refused.
    std::ofstream(in / "kept" / "new.txt") << "new";
    fs::remove(in / "swapped");
    std::ofstream(in / "swapped") << "now a file";

    const auto result = apply(entries);
    EXPECT_TRUE(result.entries[0].moved) << result.entries[0].message;
    EXPECT_EQ(result.entries[1].message, "Entry changed after review: it was a folder and is now a file.");
    EXPECT_TRUE(fs::exists(in / "swapped"));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The offset of two skips the folders put in front, so rows[0], b.txt, is found at
        // result.entries[2].
        const auto& entry = result.entries[i + 2];
        if (rows[i].message.empty()) {
            EXPECT_TRUE(entry.moved) << rows[i].name << ": " << entry.message;
        } else {
            EXPECT_EQ(entry.message, rows[i].message) << rows[i].name;
            EXPECT_TRUE(fs::exists(in / rows[i].name)) << rows[i].name;
        }
    }
    // The entry said file, and a folder had taken its place. Without a recorded state there is
    // nothing to compare with, so the folder moves under that name, and the check shows that it
    // arrived as one.
    EXPECT_TRUE(fs::is_directory(out / "Finance" / "Invoices" / "i.txt"));
}

// The entry's source folder (outside the destination) is swapped for a link
// to a folder of decoys, same names, sizes and times, after the entry was
// looked at and before its move opens the folder: the move finds another
// file than the one reviewed and takes nothing, for a category move and for
// a folder-tree move alike.
TEST_F(HeadlessReviewApplyServiceTest, ASourceFolderSwappedBeforeTheMoveGivesNoDecoy)
{
    for (const bool folder_tree : {false, true}) {
        SCOPED_TRACE(folder_tree ? "folder-tree move" : "category move");
        // Each turn has folders of its own, because the first one leaves its source folder
        // replaced by a link. Both turns work in the same destination, under different target
        // folders.
        const fs::path from = in / (folder_tree ? "tree" : "plain");
        const fs::path decoys = root / (folder_tree ? "tree-decoys" : "plain-decoys");
        fs::create_directories(from);
        fs::create_directories(decoys);
        std::ofstream(from / "a.txt") << "abc";
        struct stat reviewed{};
        ASSERT_EQ(::lstat((from / "a.txt").c_str(), &reviewed), 0);
        std::ofstream(decoys / "a.txt") << "xyz";
        // The decoy gets the times of the reviewed file and has three bytes as well. Type, size
        // and time then agree, and the identity of the file is the one thing left that tells the
        // two apart.
        const struct timespec times[2] = {reviewed.st_atim, reviewed.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, (decoys / "a.txt").c_str(), times, 0), 0);

        CategorizedFile entry;
        entry.filePath = Utils::path_to_utf8(from);
        entry.fileName = "a.txt";
        entry.category = "Finance";
        entry.subcategory = "Invoices";
        if (folder_tree) {
            entry.folderTreeMode = true;
            entry.folderTreeAllowNewFolders = true;
            entry.targetFolder = "Kept/Papers";
        }
        // The last value is the identity taken from the same lstat result as the size and the
        // time, so all the parts of the state describe one moment.
        options.reviewed_states = {Service::ReviewedState{FileType::File, reviewed.st_size, reviewed.st_mtim.tv_sec,
                                                          reviewed.st_mtim.tv_nsec, StorageEntryIdentity::of(reviewed)}};
        const fs::path kept = root / (folder_tree ? "tree-kept" : "plain-kept");
        // The swap happens after the service has looked at the entry and before the inner batch
        // starts the move, which is the gap between the two. The reviewed folder is renamed and
        // not deleted, so that the last checks can show that its file was not touched either.
        provider.before_move = [&](const std::string&, const std::string&) {
            fs::rename(from, kept);
            fs::create_directory_symlink(decoys, from);
        };
        const auto result = apply({entry});
        // The hook captures folders that are local to this turn of the loop. Cleared here, it
        // cannot be called in a later apply with references to variables that are gone.
        provider.before_move = nullptr;
        ASSERT_EQ(result.entries.size(), 1u);
        EXPECT_FALSE(result.entries[0].moved);
        EXPECT_EQ(result.entries[0].message, "Entry changed after review: it is another file than the one reviewed.");
        EXPECT_TRUE(fs::exists(decoys / "a.txt"));
        EXPECT_TRUE(fs::exists(kept / "a.txt"));
        EXPECT_FALSE(fs::exists(out / "Finance" / "Invoices" / "a.txt"));
        EXPECT_FALSE(fs::exists(out / "Kept" / "Papers" / "a.txt"));
    }
}

TEST_F(HeadlessReviewApplyServiceTest, FoldersMadeForEntriesThatAreThenSkippedAreRemoved)
{
    fs::create_directories(out / "Kept" / "Empty"); // the user's own empty folder
    auto missing = file("a.txt", "Finance", "Invoices");
    // The file is removed after its entry was built, so the labels and paths are valid and the
    // source is simply not there. The folders for it may thus be made first, and the test asks
    // that none remain.
    fs::remove(in / "a.txt");
    auto tree_missing = file("b.txt", "", "");
    fs::remove(in / "b.txt");
    tree_missing.folderTreeMode = true;
    tree_missing.folderTreeAllowNewFolders = true;
    tree_missing.targetFolder = "New/Deep";
    auto taken = file("c.txt", "Travel", "Trains");
    fs::create_directories(out / "Travel");
    // Here Travel exists and a file bears the name of the subfolder, so making the folders fails
    // halfway. Neither the file nor the user's Travel may be gone afterwards.
    std::ofstream(out / "Travel" / "Trains") << "a file where the subfolder would go";
    const auto before = snapshot(root);

    const auto all_skipped = apply({missing, tree_missing, taken});
    EXPECT_EQ(all_skipped.skipped_count, 3u);
    EXPECT_TRUE(plans().empty());
    auto after = snapshot(root);
    after.erase("undo/"); // the program's own folder of undo plans
    // Equality with the first snapshot works in both directions: no Finance or New folder may
    // remain, and Kept/Empty, empty but not made by the batch, must still be there. Clearing all
    // empty folders would fail this.
    EXPECT_EQ(after, before);

    // An undo folder that is a file: no move may be made, and no folder stays.
    fs::remove_all(out);
    fs::remove_all(undo);
    std::ofstream(undo) << "not a folder";
    const auto no_undo = apply({file("d.txt", "Finance", "Invoices"), file("e.txt", "Travel", "Trains")});
    EXPECT_EQ(no_undo.skipped_count, 2u);
    EXPECT_EQ(no_undo.entries[0].message, "Could not save the undo plan.");
    // Here out was removed beforehand, so the batch would have had to make it too. When no move is
    // made, out goes as well and not just the folders below it.
    EXPECT_FALSE(fs::exists(out));

    // Beside a move, the folders of the moved entry stay and are its undo's to remove.
    fs::remove(undo);
    auto moved = file("f.txt", "Finance", "Invoices");
    auto gone = file("g.txt", "Finance", "Receipts");
    fs::remove(in / "g.txt");
    const auto mixed = apply({moved, gone});
    EXPECT_TRUE(mixed.entries[0].moved);
    EXPECT_TRUE(mixed.entries[1].skipped);
    EXPECT_TRUE(fs::exists(out / "Finance" / "Invoices" / "f.txt"));
    // Finance is needed by both entries and holds the moved file, so it stays. Receipts was wanted
    // by the skipped entry alone and has to go, which shows that the clean-up decides folder by
    // folder.
    EXPECT_FALSE(fs::exists(out / "Finance" / "Receipts"));
}

// A preview looks at each destination folder once for the batch; every
// entry bound for a folder that leads out of the destination through a link
// is still refused, and entries bound elsewhere are not, whatever the order.
TEST_F(HeadlessReviewApplyServiceTest, APreviewRefusesEveryEntryBoundThroughALinkOutOfTheDestination)
{
    const fs::path elsewhere = root / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directories(out);
    // The link stands at the level of the category, so all folders below Finance lead outside as
    // well, Invoices and Taxes alike. The message names this link and not the folder that the
    // entry was bound for.
    fs::create_directory_symlink(elsewhere, out / "Finance");
    options.apply_changes = false;
    const std::vector<CategorizedFile> entries{
        file("a.pdf", "Travel", "Trains"),    file("b.pdf", "Finance", "Invoices"),
        file("c.pdf", "Finance", "Invoices"), file("d.pdf", "Finance", "Taxes"),
        file("e.pdf", "Travel", "Trains"),
    };
    for (const bool use_subcategories : {true, false}) {
        // Without subcategories the destination is the link itself, with them it is a folder that
        // does not exist below it. The same three entries must be refused in both forms.
        options.use_subcategories = use_subcategories;
        const auto result = apply(entries);
        ASSERT_EQ(result.entries.size(), entries.size());
        const std::string refused = "Destination folder leads outside the chosen folder through '" +
                                    Utils::path_to_utf8(out / "Finance") + "'.";
        for (const std::size_t i : {1u, 2u, 3u}) {
            EXPECT_TRUE(result.entries[i].skipped) << i;
            EXPECT_EQ(result.entries[i].message, refused) << i;
        }
        // The first and the last entry go to Travel, one before and one after the refused ones. An
        // answer remembered for the wrong folder would show up at one of these two ends.
        for (const std::size_t i : {0u, 4u}) {
            EXPECT_FALSE(result.entries[i].skipped) << i;
            EXPECT_EQ(result.entries[i].message, "Waiting for review approval.") << i;
        }
        EXPECT_EQ(result.skipped_count, 3u);
    }
}

TEST_F(HeadlessReviewApplyServiceTest, AFileNamedLikeACategoryFolderSkipsItsEntriesInThePlanAndTheApply)
{
    fs::create_directories(out);
    std::ofstream(out / "Documentation") << "a file, not a folder";
    auto routed = file("d.md", "", "");
    routed.folderTreeMode = true;
    routed.folderTreeAllowNewFolders = true;
    // The same obstacle is reached by a folder-tree target instead of labels. The three blocked
    // entries expect one and the same message, which ties the two ways of building a destination
    // together.
    routed.targetFolder = "Documentation/Guides";
    const std::vector<CategorizedFile> entries{file("a.md", "Documentation", "Guides"),
                                               file("b.md", "Documentation", "Guides"), routed,
                                               file("c.pdf", "Finance", "Tax")};
    const std::string refused =
        "The destination folder cannot be made: '" + Utils::path_to_utf8(out / "Documentation") + "' is a file.";
    // The plan has to come first: it leaves the files in place, so the apply gets the same batch
    // on the same disk. In the other order c.pdf would already be gone when the plan looked at it.
    for (const bool apply_changes : {false, true}) {
        SCOPED_TRACE(apply_changes ? "apply" : "plan");
        options.apply_changes = apply_changes;
        const auto result = apply(entries);
        ASSERT_EQ(result.entries.size(), entries.size());
        for (const std::size_t i : {0u, 1u, 2u}) {
            EXPECT_TRUE(result.entries[i].skipped) << i;
            EXPECT_EQ(result.entries[i].message, refused) << i;
        }
        EXPECT_FALSE(result.entries[3].skipped);
        EXPECT_EQ(result.skipped_count, 3u);
        EXPECT_TRUE(fs::is_regular_file(out / "Documentation"));
        EXPECT_TRUE(fs::exists(in / "a.md"));
    }
    // Checked after both turns. The plan could not have put the file there, so it comes from the
    // apply, made beside three skipped entries.
    EXPECT_TRUE(fs::exists(out / "Finance" / "Tax" / "c.pdf"));
}

// A folder holds PDFs bound for Documents/Invoices, pictures and a plain file
// named "Documents" bound for Other/Misc. The file stands where the PDFs'
// folder would be made: their entries are skipped in the plan and in the
// apply, wherever the file's own entry comes in the batch (it moves away,
// and with it first the PDFs could have gone: order decides nothing).
TEST_F(HeadlessReviewApplyServiceTest, AFileInTheWayThatTheBatchMovesAwayBlocksTheSameEntriesInAnyOrder)
{
    // Source and destination are the same folder, so the plain file in/Documents stands exactly
    // where the folder Documents would have to be made.
    options.base_dir = Utils::path_to_utf8(in);
    const std::string refused =
        "The destination folder cannot be made: '" + Utils::path_to_utf8(in / "Documents") + "' is a file.";
    const auto make_batch = [&] {
        std::vector<CategorizedFile> entries;
        for (int i = 0; i < 4; ++i) entries.push_back(file("bill" + std::to_string(i) + ".pdf", "Documents", "Invoices"));
        for (int i = 0; i < 5; ++i) entries.push_back(file("photo" + std::to_string(i) + ".jpg", "Other", "Misc"));
        return entries;
    };
    // Where the file's entry stands: first, among the others, last.
    for (const std::size_t at : {0u, 5u, 9u}) {
        SCOPED_TRACE("the file's entry at " + std::to_string(at));
        // The apply of the previous turn sorted the files into folders and left a plan. Both are
        // cleared so that each position starts from the same disk, and make_batch then writes the
        // files again.
        fs::remove_all(in);
        fs::remove_all(undo);
        fs::create_directories(in);
        std::vector<CategorizedFile> entries = make_batch();
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), file("Documents", "Other", "Misc"));
        const auto is_pdf = [](const std::string& name) { return name.ends_with(".pdf"); };

        options.apply_changes = false;
        const Service::Result plan = apply(entries);
        // The preview gets the same entries and options as the plan and has to agree with it entry
        // by entry. It is asked before the apply, while the files are still where the entries say.
        HeadlessReviewPreview preview(nullptr, provider, nullptr, options);
        preview.add(entries);
        const QJsonArray previewed =
            preview.members_from(0, std::numeric_limits<std::size_t>::max()).value("entries").toArray();
        options.apply_changes = true;
        const Service::Result applied = apply(entries);

        ASSERT_EQ(plan.entries.size(), entries.size());
        ASSERT_EQ(applied.entries.size(), entries.size());
        ASSERT_EQ(previewed.size(), static_cast<qsizetype>(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string& name = entries[i].fileName;
            const bool blocked = is_pdf(name);
            EXPECT_EQ(plan.entries[i].skipped, blocked) << name;
            EXPECT_EQ(previewed.at(static_cast<qsizetype>(i)).toObject().value("skipped").toBool(), blocked) << name;
            // An entry moves exactly when it is not blocked, so one comparison covers both groups.
            // With the file's entry at the front, its move clears the way before the first PDF is
            // reached, and the PDFs must be skipped even then.
            EXPECT_EQ(applied.entries[i].moved, !blocked) << name << ": " << applied.entries[i].message;
            if (blocked) {
                EXPECT_EQ(plan.entries[i].message, refused) << name;
                EXPECT_EQ(applied.entries[i].message, refused) << name;
                EXPECT_TRUE(fs::exists(in / name)) << name;
            }
        }
        // Five pictures and the file named Documents make six moves, the four PDFs the skips. The
        // plan counts the same four.
        EXPECT_EQ(applied.moved_count, 6u);
        EXPECT_EQ(applied.skipped_count, 4u);
        EXPECT_EQ(plan.skipped_count, 4u);
        EXPECT_TRUE(fs::exists(in / "Other" / "Misc" / "Documents"));
        // The file has moved away and nothing has taken its place: no folder was made for the PDFs
        // after the way had become free.
        EXPECT_FALSE(fs::exists(in / "Documents"));
    }
}

TEST_F(HeadlessReviewApplyServiceTest, SameNameFilesFromSubfoldersGetTheReviewsNumbersInThePlanAndTheApply)
{
    options.include_subdirectories = true;
    std::vector<CategorizedFile> entries;
    for (int i = 0; i < 7; ++i) {
        const fs::path folder = in / ("project" + std::to_string(i));
        fs::create_directories(folder);
        // Each file holds the number of its project, so that after the move it can be told which
        // of the seven equal names went where.
        std::ofstream(folder / "README") << "readme " << i;
        CategorizedFile entry;
        entry.filePath = Utils::path_to_utf8(folder);
        entry.fileName = "README";
        entry.category = "Documents";
        entry.subcategory = "Notes";
        entries.push_back(entry);
    }
    const fs::path notes = out / "Documents" / "Notes";
    const std::vector<std::string> expected{"README",     "README (1)", "README (2)", "README (3)",
                                            "README (4)", "README (5)", "README (6)"};

    options.apply_changes = false;
    // During the plan no README exists in the destination. The numbers in the expected names must
    // therefore come from the earlier entries of the batch, and looking at the disk alone would
    // give all seven the bare name.
    const auto plan = apply(entries);
    ASSERT_EQ(plan.entries.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(plan.entries[i].destination, Utils::path_to_utf8(notes / expected[i])) << i;
        EXPECT_EQ(plan.entries[i].destination_name, expected[i]) << i;
    }

    options.apply_changes = true;
    const auto applied = apply(entries);
    EXPECT_EQ(applied.skipped_count, 0u);
    EXPECT_EQ(applied.moved_count, entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Where the plan said, with the file the plan named.
        EXPECT_EQ(applied.entries[i].destination, plan.entries[i].destination) << i;
        // Equal paths in plan and apply do not yet show that the right file is behind them. Entry
        // 2, for example, has to be found as "README (2)" with the text "readme 2".
        std::ifstream moved(notes / expected[i]);
        std::string text;
        std::getline(moved, text);
        EXPECT_EQ(text, "readme " + std::to_string(i)) << i;
    }
}

// A link whose target is written relative to its folder names something
// else once moved into a category folder: it stays where it is, with the
// reason in its entry. An absolute one reaches its target from anywhere and
// moves.
TEST_F(HeadlessReviewApplyServiceTest, ALinkThatWouldNoLongerReachItsTargetStaysWhereItIs)
{
    fs::create_directories(root / "shared");
    std::ofstream(root / "shared" / "notes.txt") << "shared notes";
    struct Case {
        const char* name;
        // The target is kept as written, since that decides the outcome. "../shared/notes.txt"
        // read from the source folder is root/shared/notes.txt, but read from out/Notes/Shared it
        // would be out/Notes/shared/notes.txt, which does not exist.
        fs::path target;
        bool moves;
    };
    const std::vector<Case> cases = {
        {"notes.lnk", "../shared/notes.txt", false},
        {"sibling.lnk", "notes-copy.txt", false},
        {"absolute.lnk", root / "shared" / "notes.txt", true},
    };
    // The sibling that the second link points to is not part of the batch. It stays in the source
    // folder, so a link to it by its bare name would dangle after a move.
    std::ofstream(in / "notes-copy.txt") << "copy";
    std::vector<CategorizedFile> entries;
    for (const Case& c : cases) {
        fs::create_symlink(c.target, in / c.name);
        CategorizedFile entry;
        entry.filePath = Utils::path_to_utf8(in);
        entry.fileName = c.name;
        entry.category = "Notes";
        entry.subcategory = "Shared";
        entries.push_back(entry);
    }
    const auto result = apply(entries);
    ASSERT_EQ(result.entries.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const auto& entry = result.entries[i];
        EXPECT_EQ(entry.moved, c.moves) << entry.message;
        const fs::path at = c.moves ? out / "Notes" / "Shared" / c.name : in / c.name;
        // This compares the text stored in the link, which must not be rewritten in either case.
        // The next check follows the link, so together they show that it is unchanged and that it
        // still works from where it now lies.
        EXPECT_EQ(fs::read_symlink(at), c.target);
        EXPECT_TRUE(fs::exists(at)) << "the link no longer reaches " << c.target;
        if (!c.moves) { EXPECT_EQ(entry.message, "Not moved: a link that would no longer reach its target."); }
    }
    EXPECT_EQ(result.moved_count, 1u);
}

// A move across file systems off a read-only source: the copy arrives, the
// original cannot be removed. Each entry says so, and so does the sentence
// the final status carries, instead of a clean "moved".
TEST_F(HeadlessReviewApplyServiceTest, ACopyWhoseOriginalStaysIsReportedAsSuch)
{
    // The hooks are set outside the fixture and would stay in force for the tests that follow. The
    // destructor clears them however this test ends, by a failed ASSERT or by an exception too.
    struct ResetHooks {
        ~ResetHooks() { StorageTestHooks::reset(); }
    } reset_hooks;
    // Each rename reports that the two paths lie on different file systems, although they do not.
    // That sends the move down the path of copying and then removing the source, where the second
    // hook makes the removal fail.
    StorageTestHooks::set_rename([](const fs::path&, const fs::path&, std::error_code& error) {
        error = std::make_error_code(std::errc::cross_device_link);
    });
    StorageTestHooks::set_remove_source([](const fs::path&, std::error_code& error) {
        error = std::make_error_code(std::errc::read_only_file_system);
    });
    const auto a = file("a.txt", "Documents", "Notes", "a");
    const auto b = file("b.txt", "Documents", "Notes", "b");
    const auto result = apply({a, b});
    EXPECT_EQ(result.moved_count, 2u);
    // The two counts overlap: both files are counted as moved, as they did arrive, and both again
    // as having kept their original. The sentence checked below is built from this count.
    EXPECT_EQ(result.kept_original_count, 2u);
    for (const auto& entry : result.entries) {
        EXPECT_TRUE(entry.moved);
        EXPECT_NE(entry.message.find("failed to remove source"), std::string::npos) << entry.message;
        EXPECT_NE(entry.message.find("Read-only file system"), std::string::npos) << entry.message;
    }
    EXPECT_EQ(Service::kept_original_sentence(result),
              " Of the moved files, 2 were copied and their originals could not be removed; their entries say why.");
    EXPECT_TRUE(fs::exists(in / "a.txt"));
    EXPECT_TRUE(fs::exists(out / "Documents" / "Notes" / "a.txt"));
}

// A moved file's cache row goes with it into the folder its labels name,
// with or without a subcategory level, and its history row and its plan
// entry name the same place and the folders made for it; a refused entry
// keeps its row where it was, and the undo brings the file back.
TEST_F(HeadlessReviewApplyServiceTest, AMovedRowFollowsItsFileIntoTheFolderOfItsLabels)
{
    struct Case {
        bool use_subcategories;
        std::vector<std::string> folders; // below out, the deepest one last
    };
    // The folders are listed from the top down and without out, which is added later. The last one
    // is where the file lands: Finance/Invoices in the first run and Finance in the second, for
    // the same pair of labels.
    const Case cases[] = {{true, {"Finance", "Finance/Invoices"}}, {false, {"Finance"}}};
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.use_subcategories ? "with subcategories" : "without subcategories");
        fs::remove_all(out);
        fs::remove_all(undo);
        // The runs use config-0 and config-1, so each opens empty stores. Rows left by the first
        // run would otherwise spoil the count of one history row and the checks that a cache row
        // is absent.
        const fs::path config = env().make_dir("config-" + std::to_string(run++));
        ReviewHistoryStore history(Utils::path_to_utf8(config));
        DatabaseManager database(Utils::path_to_utf8(config));
        options.use_subcategories = c.use_subcategories;
        const auto moved = file("a.pdf", "Finance", "Invoices");
        const auto refused = file("b.txt", "con", "Notes");
        for (const CategorizedFile& entry : {moved, refused}) {
            const auto resolved = database.resolve_category(entry.category, entry.subcategory);
            // Both entries get a cache row under their source folder before the apply. Without it
            // there would be no row to follow the moved file and none to stay behind for the
            // refused one.
            ASSERT_TRUE(database.insert_or_update_file_with_categorization(entry.fileName, "F", entry.filePath,
                                                                           resolved, false, "", false, false));
        }

        const auto result = apply({moved, refused}, &database, &history);
        ASSERT_EQ(result.moved_count, 1u);
        const fs::path folder = out / c.folders.back();
        const fs::path destination = folder / "a.pdf";
        EXPECT_EQ(result.entries[0].destination, destination.string());
        // The expected list starts with out, removed at the top of the loop, and goes on with the
        // folders of the case. The first run expects three paths, the second two. History and plan
        // are both held against this one list.
        std::vector<std::string> created{out.string()};
        for (const std::string& made : c.folders) created.push_back((out / made).string());

        const auto row = database.get_categorized_file(folder.string(), "a.pdf", FileType::File);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->category, "Finance");
        EXPECT_FALSE(database.get_categorized_file(in.string(), "a.pdf", FileType::File).has_value());
        EXPECT_TRUE(database.get_categorized_file(in.string(), "b.txt", FileType::File).has_value());
        // Besides the right folder, the other candidate is checked for absence: the category
        // folder when there is a subcategory level, the subfolder when there is none. A row
        // written by labels and not by the real destination would be found there.
        if (c.use_subcategories) {
            EXPECT_FALSE(database.get_categorized_file((out / "Finance").string(), "a.pdf", FileType::File));
        } else {
            EXPECT_FALSE(database.get_categorized_file((out / "Finance" / "Invoices").string(), "a.pdf",
                                                       FileType::File));
        }

        const auto rows = history.entries(0);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].source_path, (in / "a.pdf").string());
        EXPECT_EQ(rows[0].destination_path, destination.string());
        EXPECT_EQ(rows[0].created_directories, created);

        ASSERT_EQ(plans().size(), 1u);
        const QJsonArray entries = read_json(plans()[0]).value("entries").toArray();
        ASSERT_EQ(entries.size(), 1);
        QJsonArray created_json;
        for (const std::string& made : created) created_json.append(QString::fromStdString(made));
        EXPECT_EQ(entries.at(0).toObject().value("created_directories").toArray(), created_json);

        StorageProviderRegistry registry;
        const auto undone =
            UndoManager(options.undo_dir, &registry).undo_plan(QString::fromStdString(plans()[0].string()));
        EXPECT_EQ(undone.restored_count, 1) << undone.messages.join("; ").toStdString();
        EXPECT_TRUE(fs::exists(in / "a.pdf"));
        // All the folders, out included, were made for this one file, so the undo has to take them
        // away with it. The refused file never left and is no reason to keep them.
        EXPECT_FALSE(fs::exists(out));
    }
}

// A history row refused in the middle of a batch: every file still moves,
// the result says the history is short, and the other rows, written beside
// the moves, keep the order of the moves, a rename among them.
TEST_F(HeadlessReviewApplyServiceTest, AHistoryRowRefusedMidBatchIsSaidAndTheOtherRowsKeepTheOrderOfTheMoves)
{
    const fs::path config = env().config_dir();
    {
        // Opening the store creates the database and its table, which the trigger below needs. The
        // scope closes the store again before the file is opened directly.
        ReviewHistoryStore made(Utils::path_to_utf8(config));
        ASSERT_TRUE(made.is_open());
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((config / "review_history.sqlite").c_str(), &db), SQLITE_OK);
        // The trigger makes SQLite refuse the insert for b.txt and no other, with a text that can
        // be looked for in the result. It is stored in the database file, so it also acts on the
        // store that is opened next.
        EXPECT_EQ(sqlite3_exec(db,
                               "CREATE TRIGGER refuse_b BEFORE INSERT ON review_history "
                               "WHEN NEW.original_file_name = 'b.txt' BEGIN SELECT RAISE(ABORT, 'row refused'); END;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    ReviewHistoryStore history(Utils::path_to_utf8(config));
    DatabaseManager database(Utils::path_to_utf8(config));
    options.apply_suggested_names = true;
    const auto a = file("a.txt", "Finance", "Invoices");
    const auto b = file("b.txt", "Finance", "Invoices");
    auto renamed = file("r.txt", "", "");
    // The entry has no labels and is marked as rename only, so it is renamed where it lies while
    // the others are sorted. That puts a different kind of operation between the moves and gives
    // three moves and one rename.
    renamed.renameOnly = true;
    renamed.suggestedName = "Renamed";
    const auto c = file("c.txt", "Finance", "Taxes");

    const auto result = apply({a, b, renamed, c}, &database, &history);
    EXPECT_EQ(result.moved_count, 3u);
    EXPECT_EQ(result.renamed_count, 1u);
    EXPECT_NE(result.history_error.find("row refused"), std::string::npos) << result.history_error;
    EXPECT_TRUE(fs::exists(out / "Finance" / "Invoices" / "b.txt"));

    auto rows = history.entries(0);
    // The ids are handed out as rows are inserted, so sorting by them restores the order of
    // writing, whatever order entries() returns.
    std::sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) { return x.id < y.id; });
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row.original_file_name);
    // The gap of b.txt lies between the first and the second name. That r.txt and c.txt follow
    // shows that one refused row did not take the later ones with it, and that the rename was not
    // written ahead of or after all the moves.
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "r.txt", "c.txt"}));

    // The cache rows follow every moved file, the one without history too.
    for (const auto& [folder, name] : {std::pair{out / "Finance" / "Invoices", "a.txt"},
                                       std::pair{out / "Finance" / "Invoices", "b.txt"},
                                       std::pair{out / "Finance" / "Taxes", "c.txt"}}) {
        // The cache is kept apart from the history: b.txt has no history row and must still be
        // found under its new folder, like the files before and after it.
        const auto row = database.get_categorized_file(folder.string(), name, FileType::File);
        ASSERT_TRUE(row.has_value()) << name;
        EXPECT_EQ(row->category, "Finance") << name;
    }
}
