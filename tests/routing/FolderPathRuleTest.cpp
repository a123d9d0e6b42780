/*
 * Pins what FolderTreeCatalog returns, text for text: the normal form or the error for a relative
 * folder path, the catalog fingerprint, the order of its entries and the message for a depth check
 * result. The path cases run from a table, and normal forms are then fed back through the same
 * function. Messages are compared in full, so rewording one in the catalog breaks the matching
 * constant or literal here.
 */
#include "routing/FolderTreeCatalog.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PathCase {
    std::string text;
    std::string expected; // normalized path when valid, else the error message
    bool valid;
};

// The brackets tell three blanks from an empty string in a failure message.
std::string describe(const PathCase& c)
{
    return "input: [" + c.text + "]";
}

const std::string kRelative = "Target folder must be relative.";
const std::string kEmpty = "Target folder is empty.";
const std::string kTooLong = "Target folder path is too long.";
const std::string kSegment = "Target folder contains an invalid path segment.";
const std::string kSegmentLong = "Target folder segment is too long.";
const std::string kChars = "Target folder contains disallowed characters.";
const std::string kEdges = "Target folder segment has leading/trailing space or dot.";
const std::string kReserved = "Target folder segment is a reserved name.";

std::string repeated(char ch, std::size_t count)
{
    return std::string(count, ch);
}

// 240 bytes in segments of 99 bytes: "aaa.../bbb.../ccc..."
std::string path_of_bytes(std::size_t total)
{
    std::string path;
    char letter = 'a';
    while (path.size() < total) {
        if (!path.empty()) {
            path += '/';
        }
        // The last segment takes what is left. For 240 the segments are 99, 99 and 40 bytes plus
        // two slashes, for 241 the last one is 41, so the total length decides and not a segment.
        // A total of 100 or 200 would leave no room after the slash and end the path with it.
        const std::size_t room = total - path.size();
        path += repeated(letter++, std::min<std::size_t>(99, room));
    }
    return path;
}

} // namespace

TEST(FolderPathRuleTest, MessagesAndNormalizedForms)
{
    // Segment length is counted in bytes. 34 characters are far fewer than 100, yet their 102
    // bytes are refused, while 33 characters pass.
    std::string three_byte_segment;
    for (int i = 0; i < 34; ++i) three_byte_segment += "\xE2\x82\xAC"; // 34 euro signs, 102 bytes
    std::string three_byte_ok;
    for (int i = 0; i < 33; ++i) three_byte_ok += "\xE2\x82\xAC"; // 99 bytes

    // Some rows pin which check wins. "  /Finance" is trimmed before the look at its first
    // character, "/" counts as absolute and not as empty, and ".." gets the segment error although
    // it also begins with a dot. Quotes come off as a matching pair; a mixed pair stays and fails
    // as a disallowed character. Reserved names match in either case and with an extension, so
    // "con.txt" fails, but "com0", "com10" and "Console" pass.
    const PathCase cases[] = {
        {"", kEmpty, false},
        {"   ", kEmpty, false},
        {"\"\"", kEmpty, false},
        {"/", kRelative, false},
        {"/Finance", kRelative, false},
        {"\\Finance", kRelative, false},
        {"  /Finance", kRelative, false},
        {"\"Finance/Invoices\"", "Finance/Invoices", true},
        {"'Finance/Invoices'", "Finance/Invoices", true},
        {"  ' Finance/Invoices '  ", "Finance/Invoices", true},
        {"\"Finance/Invoices'", kChars, false},
        {"Finance\\2024//Q1/", "Finance/2024/Q1", true},
        {"Finance///Invoices", "Finance/Invoices", true},
        {path_of_bytes(240), path_of_bytes(240), true},
        {path_of_bytes(241), kTooLong, false},
        {repeated('x', 100), repeated('x', 100), true},
        {repeated('x', 101), kSegmentLong, false},
        {three_byte_ok, three_byte_ok, true},
        {three_byte_segment, kSegmentLong, false},
        {"Finance/../Legal", kSegment, false},
        {"Finance/./Legal", kSegment, false},
        {"..", kSegment, false},
        {"Q1: Results", kChars, false},
        {"Q1\tResults", kChars, false},
        {"A|B", kChars, false},
        {"A<B", kChars, false},
        {"Why?", kChars, false},
        {"Star*", kChars, false},
        {std::string("Del\x7F"), kChars, false},
        {"Reports.", kEdges, false},
        {".config", kEdges, false},
        {"Finance/ Invoices", kEdges, false},
        {"Finance /Invoices", kEdges, false},
        {"CON", kReserved, false},
        {"con.txt", kReserved, false},
        {"Com7", kReserved, false},
        {"lpt1.backup", kReserved, false},
        {"Lpt9", kReserved, false},
        {"Finance/nul", kReserved, false},
        {"com10", "com10", true},
        {"com0", "com0", true},
        {"Console", "Console", true},
        {"conference", "conference", true},
        {"Rechnungen/\xC3\x9C" "bersicht", "Rechnungen/\xC3\x9C" "bersicht", true},
        {"finance/Invoices", "finance/Invoices", true},
    };
    for (const PathCase& c : cases) {
        const auto result = FolderTreeCatalog::validate_relative_folder_path(c.text);
        EXPECT_EQ(result.valid, c.valid) << describe(c);
        // Of path and error exactly one is filled, so a refused input leaves no half-normalized
        // path behind.
        if (c.valid) {
            EXPECT_EQ(result.normalized_path, c.expected) << describe(c);
            EXPECT_TRUE(result.error.empty()) << describe(c);
        } else {
            EXPECT_EQ(result.error, c.expected) << describe(c);
            EXPECT_TRUE(result.normalized_path.empty()) << describe(c);
        }
    }
}

TEST(FolderPathRuleTest, NormalizedPathPassesUnchanged)
{
    // A and B with two backslashes between them become A/B in the first pass, and A/B must come
    // back as it is in the second. "/A" is refused, so it has no normal form to repeat.
    for (const std::string text : {"\"A/B\"", "A\\\\B", "/A", "x//y/", "' z '"}) {
        const auto first = FolderTreeCatalog::validate_relative_folder_path(text);
        if (!first.valid) {
            continue;
        }
        const auto second = FolderTreeCatalog::validate_relative_folder_path(first.normalized_path);
        EXPECT_TRUE(second.valid) << text;
        EXPECT_EQ(second.normalized_path, first.normalized_path) << text;
    }
}

TEST(FolderCatalogFingerprintTest, FixedValuesAndSensitivity)
{
    // These literals pin the hash itself. The comparisons below could still hold after a change of
    // algorithm or byte layout, these two would not.
    EXPECT_EQ(FolderTreeCatalog::Catalog().fingerprint(), "14650fb0739d0383:0");
    EXPECT_EQ(FolderTreeCatalog::Catalog({{"a", 1, ""}}).fingerprint(), "fb93fd73162d343c:1");

    const FolderTreeCatalog::Catalog plain({{"Finance", 1, ""}, {"Finance/Invoices", 2, ""}});
    const FolderTreeCatalog::Catalog reversed({{"Finance/Invoices", 2, ""}, {"Finance", 1, ""}});
    const FolderTreeCatalog::Catalog with_purpose({{"Finance", 1, "Bills"}, {"Finance/Invoices", 2, ""}});
    const FolderTreeCatalog::Catalog other_depth({{"Finance", 1, ""}, {"Finance/Invoices", 3, ""}});
    EXPECT_EQ(plain.fingerprint(), reversed.fingerprint());
    EXPECT_NE(plain.fingerprint(), with_purpose.fingerprint());
    EXPECT_NE(plain.fingerprint(), other_depth.fingerprint());
    // The path/depth separator keeps "ab" + depth 1 apart from "a" + depth 98 ('b').
    EXPECT_NE(FolderTreeCatalog::Catalog({{"ab", 1, ""}}).fingerprint(),
              FolderTreeCatalog::Catalog({{"a", 'b', ""}}).fingerprint());
    // Sixteen hex digits and a colon come first, so position 17 starts the entry count.
    EXPECT_EQ(plain.fingerprint().substr(17), "2");
}

TEST(FolderCatalogTest, ConstructorSortsBytewise)
{
    // By byte value capitals come before small letters, and '-' (45) before '/' (47). "a-b"
    // therefore lands between "a" and its child "a/b", so a folder's children need not follow it
    // directly.
    const FolderTreeCatalog::Catalog catalog({{"a/b", 2, ""}, {"a", 1, ""}, {"B", 1, ""}, {"a-b", 1, ""}, {"A", 1, ""}});
    std::vector<std::string> paths;
    for (const auto& entry : catalog.entries) paths.push_back(entry.relative_path);
    EXPECT_EQ(paths, (std::vector<std::string>{"A", "B", "a", "a-b", "a/b"}));
}

TEST(FolderDepthMessageTest, TextsPerStatus)
{
    using Status = FolderTreeCatalog::DepthValidationResult::Status;
    EXPECT_EQ(FolderTreeCatalog::depth_validation_message({Status::TooDeep, "a/b/c/d", "", {}}, 3),
              "The destination contains folders deeper than 3 levels:\na/b/c/d\n\n"
              "Select a more specific destination folder or reorganize this branch.");
    EXPECT_EQ(FolderTreeCatalog::depth_validation_message({Status::Error, "/x", "No such file or directory", {}}, 3),
              "Could not validate the destination folder structure:\n/x\n\nNo such file or directory");
    EXPECT_EQ(FolderTreeCatalog::depth_validation_message({Status::Ok, "", "", {}}, 3), "");
    EXPECT_EQ(FolderTreeCatalog::depth_validation_message({Status::Cancelled, "", "", {}}, 3), "");
}
