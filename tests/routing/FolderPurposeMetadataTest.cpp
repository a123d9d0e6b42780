/*
 * Checks how folder-purpose descriptions are read from JSON, with parse fed raw bytes and load fed
 * a file, a link or a directory under a destination folder. Reading is all or nothing: an error
 * comes with an empty map, even if some entries were fine. The helpers build documents right at a
 * limit or one step past it, and both entry points report oversize and bad UTF-8 with the same
 * texts.
 */
#include "IsolatedTest.hpp"

#include "routing/FolderPurposeMetadata.hpp"

#include <filesystem>
#include <fstream>

using tessary::test::IsolatedTest;
namespace fs = std::filesystem;

namespace {

const std::string kNotRegular = "Folder-purpose metadata must be a readable regular file, not a symlink";
const std::string kTooLarge = "Folder-purpose metadata exceeds the size limit";
const std::string kNotUtf8 = "Folder-purpose metadata is not valid UTF-8";
const std::string kNotObject = "Folder-purpose metadata must be a JSON object";
const std::string kVersion = "Folder-purpose metadata requires version:1 and a folders object";
const std::string kTooMany = "Too many folder-purpose descriptions";
const std::string kEntry =
    "Folder-purpose entry has an unsafe/nonliteral path or an invalid, empty or oversized description";

std::string with_folders(const std::string& members)
{
    return R"({"version":1,"folders":{)" + members + "}}";
}

// A valid document padded with trailing blanks to exactly size bytes.
std::string padded_document(std::size_t size)
{
    std::string text = with_folders(R"("Finance":"Bills")");
    // JSON allows blanks after the document, so the content stays valid. The text is 43 bytes
    // long; a smaller size would make the subtraction wrap.
    text.append(size - text.size(), ' ');
    return text;
}

std::string many_members(int count)
{
    std::string members;
    for (int i = 0; i < count; ++i) {
        if (i != 0) members += ",";
        members += "\"F" + std::to_string(i) + "\":\"d\"";
    }
    return with_folders(members);
}

} // namespace

TEST(FolderPurposeParseTest, RefusalsAndTheirMessages)
{
    struct Case {
        std::string bytes;
        std::string error;
    };
    // UTF-8 is checked before JSON, so a lone lead byte gets the encoding error and not the object
    // error. Keys must already be in normal form: "Finance/" and a key with a backslash are
    // refused here although the path rule would turn them into valid paths. The last row loses its
    // good entry along with the bad one.
    const Case cases[] = {
        {padded_document(131073), kTooLarge},
        {std::string("{\"version\":1,\"folders\":{\"A\":\"b\xFF\"}}"), kNotUtf8},
        {std::string("\xC3"), kNotUtf8},
        {"[1,2]", kNotObject},
        {"not json", kNotObject},
        {"", kNotObject},
        {R"({"version":"1","folders":{}})", kVersion},
        {R"({"version":2,"folders":{}})", kVersion},
        {R"({"folders":{}})", kVersion},
        {R"({"version":1,"folders":[]})", kVersion},
        {R"({"version":1})", kVersion},
        {many_members(501), kTooMany},
        {with_folders(R"("Finance\\Invoices":"d")"), kEntry},
        {with_folders(R"("\"Finance\"":"d")"), kEntry},
        {with_folders(R"("Finance/../Legal":"d")"), kEntry},
        {with_folders(R"("./Finance":"d")"), kEntry},
        {with_folders(R"("/Finance":"d")"), kEntry},
        {with_folders(R"("Finance/":"d")"), kEntry},
        {with_folders(R"("Finance":"   ")"), kEntry},
        {with_folders(R"("Finance":"")"), kEntry},
        {with_folders(R"("Finance":5)"), kEntry},
        {with_folders(R"("Finance":"a\u0000b")"), kEntry},
        {with_folders("\"Finance\":\"" + std::string(769, 'x') + "\""), kEntry},
        {with_folders(R"("Good":"fine","Bad/..":"d")"), kEntry},
    };
    for (const Case& c : cases) {
        const auto result = FolderPurposeMetadata::parse(c.bytes);
        EXPECT_EQ(result.error, c.error) << c.bytes.substr(0, 80);
        EXPECT_TRUE(result.descriptions.empty()) << c.bytes.substr(0, 80);
    }
}

TEST(FolderPurposeParseTest, AcceptedDocuments)
{
    const auto limit = FolderPurposeMetadata::parse(padded_document(131072));
    EXPECT_EQ(limit.error, "");
    EXPECT_EQ(limit.descriptions.at("Finance"), "Bills");

    const auto five_hundred = FolderPurposeMetadata::parse(many_members(500));
    EXPECT_EQ(five_hundred.error, "");
    EXPECT_EQ(five_hundred.descriptions.size(), 500u);

    // The 768-byte limit applies after trimming: two blanks, 768 letters, a newline and a tab are
    // 772 bytes, and 768 remain.
    const auto trimmed = FolderPurposeMetadata::parse(with_folders(
        "\"Finance/Invoices\":\"  " + std::string(768, 'x') + "\\n\\t\",\"Z\":\"last\",\"B\":\"b\","
        "\"Rechnungen/\xC3\x9C" "bersicht\":\"  Belege \""));
    EXPECT_EQ(trimmed.error, "");
    EXPECT_EQ(trimmed.descriptions.at("Finance/Invoices"), std::string(768, 'x'));
    EXPECT_EQ(trimmed.descriptions.at("Rechnungen/\xC3\x9C" "bersicht"), "Belege");
    std::vector<std::string> keys;
    // The map yields its keys in byte order, not in the order of the document, where B comes
    // third.
    for (const auto& [key, value] : trimmed.descriptions) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "Finance/Invoices", "Rechnungen/\xC3\x9C" "bersicht", "Z"}));

    // 1.0 is the same JSON number as 1, whereas the string "1" is refused above. Unknown members
    // are passed over.
    const auto extra = FolderPurposeMetadata::parse(R"({"version":1.0,"folders":{},"note":"ignored"})");
    EXPECT_EQ(extra.error, "");
    EXPECT_TRUE(extra.descriptions.empty());
}

class FolderPurposeLoadTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        // env() comes from the base class, so its setup runs first.
        IsolatedTest::SetUp();
        root_ = env().make_dir("dest");
    }
    fs::path file() const { return root_ / FolderPurposeMetadata::kFileName; }
    void write(const fs::path& path, const std::string& bytes) const
    {
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before load reads them. Opening also truncates an earlier version.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    fs::path root_;
};

TEST_F(FolderPurposeLoadTest, MissingFileIsNoError)
{
    const auto result = FolderPurposeMetadata::load(root_);
    EXPECT_EQ(result.error, "");
    EXPECT_TRUE(result.descriptions.empty());
}

TEST_F(FolderPurposeLoadTest, OnlyARegularFileIsRead)
{
    const fs::path real = env().make_dir("elsewhere") / "purposes.json";
    // The link's target is a valid document, so the refusal comes from the link and not from the
    // content.
    write(real, with_folders(R"("Finance":"Bills")"));
    fs::create_symlink(real, file());
    EXPECT_EQ(FolderPurposeMetadata::load(root_).error, kNotRegular);
    fs::remove(file());

    fs::create_directory(file());
    EXPECT_EQ(FolderPurposeMetadata::load(root_).error, kNotRegular);
    fs::remove(file());

    // A check that follows links would take a dangling link for a missing file, which is no error.
    fs::create_symlink(root_ / "nowhere", file());
    EXPECT_EQ(FolderPurposeMetadata::load(root_).error, kNotRegular);
}

TEST_F(FolderPurposeLoadTest, SizeLimitAndContent)
{
    write(file(), padded_document(131072));
    auto result = FolderPurposeMetadata::load(root_);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.descriptions.at("Finance"), "Bills");

    write(file(), padded_document(131073));
    EXPECT_EQ(FolderPurposeMetadata::load(root_).error, kTooLarge);

    // C0 AF is an overlong form of '/', which UTF-8 forbids.
    write(file(), std::string("{\"version\":1,\"folders\":{\"A\":\"\xC0\xAF\"}}"));
    EXPECT_EQ(FolderPurposeMetadata::load(root_).error, kNotUtf8);
}

TEST_F(FolderPurposeLoadTest, UnreadableFile)
{
    write(file(), with_folders(R"("Finance":"Bills")"));
    fs::permissions(file(), fs::perms::none);
    // Permission bits do not stop a privileged user such as root, for whom load succeeds and there
    // is no failure to look at.
    if (FolderPurposeMetadata::load(root_).error.empty()) {
        GTEST_SKIP() << "running with permission to read any file";
    }
    EXPECT_EQ(FolderPurposeMetadata::load(root_).error, "Cannot open folder-purpose metadata");
}
