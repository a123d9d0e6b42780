// A running preview is built a few entries at a time as the batch grows; read at
// any point it must say what a dry run of the whole batch so far says.
#include "IsolatedTest.hpp"

#include "config/Utils.hpp"
#include "headless/HeadlessReviewApplyService.hpp"
#include "headless/HeadlessReviewPreview.hpp"
#include "headless/HeadlessStatusJson.hpp"
#include "storage/LocalFsProvider.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

using namespace tessary::test;
namespace fs = std::filesystem;
using Service = HeadlessReviewApplyService;

namespace {

// Sets up a source folder and a destination in which some names are already taken, so that the
// previews have collisions to settle. Previews and dry runs share one provider and look at the
// same files.
class HeadlessReviewPreviewTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        root = env().make_dir("work");
        in = root / "in";
        out = root / "out";
        fs::create_directories(in);
        fs::create_directories(out / "Travel" / "Trains");
        // Already at a destination: a name proposed for it takes a number.
        std::ofstream(out / "Travel" / "Trains" / "trip.txt") << "there before";
        // Taken in the source folder as well: when entries are renamed without being moved, the
        // "notes.txt" proposed for another file meets this one.
        std::ofstream(in / "notes.txt") << "there before";
        // The same folder by another name: an entry through it names a file
        // that another entry names too.
        fs::create_directory_symlink(in, root / "alias");
    }

    // Builds an entry and makes sure that its file exists. Each file holds its own name as
    // content, and the folder defaults to the source folder.
    CategorizedFile entry(const std::string& name, const std::string& category, const std::string& subcategory,
                          const std::string& suggestion, const fs::path& folder = {})
    {
        const fs::path where = folder.empty() ? in : folder;
        // An existing file is left alone. Asking for "a.txt" through the alias finds the file made
        // earlier through the real folder, so the two entries share one file.
        if (!fs::exists(where / name)) {
            std::ofstream(where / name) << name;
        }
        CategorizedFile file;
        file.filePath = Utils::path_to_utf8(where);
        file.fileName = name;
        file.category = category;
        file.subcategory = subcategory;
        file.suggestedName = suggestion;
        return file;
    }

    // What a dry run of the whole batch so far gives, listed from first on.
    QJsonObject full_rebuild(const std::vector<CategorizedFile>& batch, const Service::Options& options,
                             std::size_t first)
    {
        // The whole batch is run, not just the part from first on, because earlier entries may
        // already have taken the names that later ones ask for.
        Service::Result result = Service(nullptr, provider, nullptr, nullptr).apply(batch, options);
        // The entries before first are dropped only after the run, when they have already had
        // their effect on the rest.
        result.entries.erase(result.entries.begin(), result.entries.begin() + static_cast<std::ptrdiff_t>(first));
        return HeadlessStatusJson::apply_result_to_json(result, false);
    }

    fs::path root, in, out;
    LocalFsProvider provider;
};

} // namespace

TEST_F(HeadlessReviewPreviewTest, EachStepReadsAsADryRunOfTheWholeBatchSoFar)
{
    // No category, no suggestion and a reason: an entry like this has to fit between others
    // without disturbing them.
    CategorizedFile unlabelled = entry("unlabelled.txt", "", "", "");
    unlabelled.unassignedReason = "The model gave no usable answer.";
    // Its suggestion is the same "report.txt" that other entries ask for, but its rename is
    // already marked as applied.
    CategorizedFile renamed_before = entry("done.txt", "Finance", "Taxes", "report.txt");
    renamed_before.renameApplied = true;
    // Added in these steps, in this order.
    const std::vector<std::vector<CategorizedFile>> steps = {
        {entry("a.txt", "Finance", "Taxes", "report.txt"), entry("b.txt", "Finance", "Taxes", "summary.txt")},
        {entry("c\xff.txt", "Finance", "Taxes", "report.txt"), unlabelled, entry("e.txt", "con", "Notes", "e.txt")},
        {entry("f.txt", "Travel", "Trains", "trip.txt"), entry("g.txt", "Finance", "Taxes", "report_1.txt")},
        {entry("a.txt", "Finance", "Taxes", "other.txt", root / "alias"), renamed_before,
         entry("h\xfe.txt", "Finance", "Taxes", "notes.txt"), entry("i.txt", "Finance", "Taxes", "summary.txt")},
        {entry("j.txt", "Travel", "Trains", "trip_1.txt"), entry("k.txt", "Finance", "Taxes", "report.txt")},
    };

    struct Case {
        const char* name;
        bool apply_suggested_names;
        bool move_categorized_entries;
    };
    // Moving and renaming are switched separately, because they decide which folder and which
    // names the entries compete for. "report.txt" is proposed in several steps, and "report_1.txt"
    // and "trip_1.txt" ask outright for names of the numbered kind.
    for (const Case& c : {Case{"categorize", false, true}, Case{"rename", true, false},
                          Case{"categorize and rename", true, true}}) {
        SCOPED_TRACE(c.name);
        Service::Options options;
        options.base_dir = Utils::path_to_utf8(out);
        // Neither the preview nor the dry runs may move a file; each step has to find the sources
        // where they were.
        options.apply_changes = false;
        options.apply_suggested_names = c.apply_suggested_names;
        options.move_categorized_entries = c.move_categorized_entries;

        HeadlessReviewPreview preview(nullptr, provider, nullptr, options);
        std::vector<CategorizedFile> batch;
        for (const auto& step : steps) {
            // Taken before the batch grows, so it is the index of the first entry of this step: 0,
            // then 2, then 5 with the steps above.
            const std::size_t first = batch.size();
            batch.insert(batch.end(), step.begin(), step.end());
            // The preview is given only the new entries and has to remember the names taken
            // before, while full_rebuild starts again from nothing.
            preview.add(step);
            ASSERT_EQ(preview.size(), batch.size());
            // SIZE_MAX as the budget means that no entry is cut off.
            EXPECT_EQ(preview.members_from(first, SIZE_MAX), full_rebuild(batch, options, first))
                << "after " << batch.size() << " entries";
        }
        // The whole batch, as a status file holds it.
        EXPECT_EQ(preview.members_from(0, SIZE_MAX), full_rebuild(batch, options, 0));
        EXPECT_EQ(preview.results(), Service(nullptr, provider, nullptr, nullptr).apply(batch, options).entries);

        // A running line lists as many as fit its budget, one at least,
        // with the counts of the whole batch.
        const QJsonObject whole = preview.members_from(2, SIZE_MAX);
        const QJsonArray all_from_two = whole.value("entries").toArray();
        // Mirrors how an entry is charged against the budget: the length of its compact JSON plus
        // one byte.
        const auto size_of = [](const QJsonValue& value) {
            return static_cast<std::size_t>(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).size()) +
                   1;
        };
        const std::size_t two_fit = size_of(all_from_two.at(0)) + size_of(all_from_two.at(1));
        // With entries of, say, 200, 210 and 190 bytes the budgets are 1, 410 and 599. The first
        // is too small for any entry but still lists one, the second fits two exactly, and the
        // third is one byte short of three and so lists two.
        for (const std::size_t budget : {std::size_t{1}, two_fit, two_fit + size_of(all_from_two.at(2)) - 1}) {
            std::size_t listed = 0;
            const QJsonObject part = preview.members_from(2, budget, &listed);
            const std::size_t expected = budget == 1 ? 1 : 2;
            EXPECT_EQ(listed, expected) << budget;
            QJsonArray first_ones;
            for (std::size_t i = 0; i < expected; ++i) {
                first_ones.append(all_from_two.at(static_cast<qsizetype>(i)));
            }
            EXPECT_EQ(part.value("entries").toArray(), first_ones) << budget;
            EXPECT_EQ(part.value("entryCount"), whole.value("entryCount"));
            EXPECT_EQ(part.value("skippedCount"), whole.value("skippedCount"));
        }
    }
}

// A preview works out each pair of labels once; what it says of every entry
// is still where the apply then puts it.
TEST_F(HeadlessReviewPreviewTest, APreviewNamesWhereTheApplyPutsEachEntry)
{
    struct Case {
        const char* name;
        std::string base; // the destination as the settings spell it
        bool use_subcategories;
        bool apply_suggested_names;
    };
    const std::string out_text = Utils::path_to_utf8(out);
    // The same folder with two separators before its last part, as in "work//out".
    const std::string doubled = Utils::path_to_utf8(out.parent_path()) + "//" + Utils::path_to_utf8(out.filename());
    for (const Case& c : {Case{"plain", out_text, true, false}, Case{"trailing separator", out_text + "/", true, true},
                          Case{"doubled separator", doubled, false, true}}) {
        SCOPED_TRACE(c.name);
        // The apply of the case before moved the files away and filled the destination. Both
        // folders go, or the sources would be missing and the names already taken.
        fs::remove_all(in);
        fs::remove_all(out);
        fs::create_directories(in);
        // entry() writes the files, so the source folder has to be back before the batch is built.
        const std::vector<CategorizedFile> batch = {
            entry("one\xff.txt", "Finance", "Taxes", "report\xfe.txt"),
            entry("two.txt", "Finance", "Taxes", "summary.txt"),
            entry("three.txt", "Finance", "Invoices", ""),
            entry("four.txt", "Travel", "Trains", "trip.txt"),
        };
        Service::Options options;
        options.base_dir = c.base;
        options.undo_dir = Utils::path_to_utf8(root / "undo");
        options.use_subcategories = c.use_subcategories;
        options.apply_suggested_names = c.apply_suggested_names;
        options.apply_changes = false;
        const Service service(nullptr, provider, nullptr, nullptr);
        // The dry run must come before the real one, which moves the sources it needs to look at.
        const Service::Result preview = service.apply(batch, options);

        options.apply_changes = true;
        const Service::Result applied = service.apply(batch, options);
        // All four have to be moved, or the comparison of destinations below would say little.
        ASSERT_EQ(applied.moved_count, batch.size());
        for (std::size_t i = 0; i < batch.size(); ++i) {
            EXPECT_EQ(preview.entries[i].message, "Waiting for review approval.");
            // The destinations are compared as text, so an extra separator in the base folder must
            // be handled alike in both runs.
            EXPECT_EQ(preview.entries[i].destination, applied.entries[i].destination) << i;
            // The preview's own text has to lead to a real file, also for the name with a byte
            // that is not UTF-8.
            EXPECT_TRUE(fs::exists(Utils::utf8_to_path(preview.entries[i].destination))) << i;
        }
    }
}
