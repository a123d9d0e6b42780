/*
 * Pins down a two-step exchange in which a model first picks one of the listed folders or null
 * and, once nothing was found suitable, proposes a new path. Each step has a schema that limits
 * the reply and a strict parser that reads the reply back against a Catalog, so both have to agree
 * on targetFolder and createFolder. The schema and instruction texts are compared byte for byte: a
 * change of wording, key order or spacing in the contract has to be repeated here.
 */
#include "routing/FolderTreeSelectionContract.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Catalog = FolderTreeCatalog::Catalog;
using Entry = FolderTreeCatalog::Entry;
using Contract = FolderTreeSelectionContract;
using Kind = Contract::ExistingReply::Kind;

namespace {

// Derives the depth from the path as its slashes plus one: "Finance/Invoices" has one slash and
// gets depth 2. The purpose stays empty.
Entry entry_of(const std::string& path)
{
    return {path, static_cast<std::int32_t>(std::count(path.begin(), path.end(), '/') + 1), ""};
}

std::vector<Entry> entries_of(const std::vector<std::string>& paths)
{
    std::vector<Entry> entries;
    for (const std::string& path : paths) entries.push_back(entry_of(path));
    return entries;
}

} // namespace

TEST(SelectionContractTest, SchemaTexts)
{
    // This schema asks for no more than a nonempty string. The limit on segments and the check
    // against the catalog are not in it, so parse_proposal has to apply them to the reply.
    EXPECT_EQ(Contract::proposal_constraint().json_schema,
              R"({"additionalProperties":false,"properties":{"createFolder":{"const":true},)"
              R"("targetFolder":{"minLength":1,"type":"string"}},"required":["targetFolder","createFolder"],)"
              R"("type":"object"})");
    // Without candidates the enum still holds null, which leaves the model one permitted answer.
    EXPECT_EQ(Contract::existing_constraint({}).json_schema,
              R"({"additionalProperties":false,"properties":{"createFolder":{"const":false},)"
              R"("targetFolder":{"enum":[null]}},"required":["targetFolder","createFolder"],"type":"object"})");
    // Given order, not sorted; JSON escaping; UTF-8 as it is; null last.
    const std::vector<Entry> candidates = entries_of({"Zeta", "Alpha/Beta", "Quote \"q\" \\ back", "Café"});
    // In the raw string the backslashes belong to the expected JSON: the folder name holds one
    // backslash and the schema shows two.
    EXPECT_EQ(Contract::existing_constraint(candidates).json_schema,
              R"({"additionalProperties":false,"properties":{"createFolder":{"const":false},)"
              R"("targetFolder":{"enum":["Zeta","Alpha/Beta","Quote \"q\" \\ back","Café",null]}},)"
              R"("required":["targetFolder","createFolder"],"type":"object"})");
}

// A reply counts only if all of it is one JSON object with the two members and their exact types.
// White space around the object and the order of the members make no difference.
TEST(SelectionContractTest, ParseExisting)
{
    const Catalog candidates(entries_of({"Finance/Invoices", "Legal"}));
    struct Case {
        const char* name;
        std::string reply;
        Kind kind;
        std::string target;
    };
    // Catalog::find_existing folds case and separators and would find "legal", "Legal/" and
    // "Finance\Invoices", so rejecting them takes a stricter comparison in the parser. The
    // "missing createFolder" reply has two members on purpose: counting members is not enough.
    // Null with createFolder true contradicts itself and must not pass for "no suitable folder".
    const Case cases[] = {
        {"listed path", R"({"targetFolder":"Finance/Invoices","createFolder":false})", Kind::Selected,
         "Finance/Invoices"},
        {"white space around", " \n{ \"createFolder\" : false, \"targetFolder\" : \"Legal\" }\n ", Kind::Selected,
         "Legal"},
        {"null", R"({"targetFolder":null,"createFolder":false})", Kind::NoSuitableFolder, ""},
        {"null with create true", R"({"targetFolder":null,"createFolder":true})", Kind::Invalid, ""},
        {"code fence", "```json\n{\"targetFolder\":\"Legal\",\"createFolder\":false}\n```", Kind::Invalid, ""},
        {"leading sentence", R"(Sure. {"targetFolder":"Legal","createFolder":false})", Kind::Invalid, ""},
        {"third member", R"({"targetFolder":"Legal","createFolder":false,"why":"fits"})", Kind::Invalid, ""},
        {"string false", R"({"targetFolder":"Legal","createFolder":"false"})", Kind::Invalid, ""},
        {"number 0", R"({"targetFolder":"Legal","createFolder":0})", Kind::Invalid, ""},
        {"missing createFolder", R"({"targetFolder":"Legal","folder":"Legal"})", Kind::Invalid, ""},
        {"number target", R"({"targetFolder":1,"createFolder":false})", Kind::Invalid, ""},
        {"other letter case", R"({"targetFolder":"legal","createFolder":false})", Kind::Invalid, ""},
        {"trailing slash", R"({"targetFolder":"Legal/","createFolder":false})", Kind::Invalid, ""},
        {"backslashes", R"({"targetFolder":"Finance\\Invoices","createFolder":false})", Kind::Invalid, ""},
        {"valid but not a candidate", R"({"targetFolder":"Tax","createFolder":false})", Kind::Invalid, ""},
        {"array", R"([{"targetFolder":"Legal","createFolder":false}])", Kind::Invalid, ""},
        {"empty", "", Kind::Invalid, ""},
    };
    for (const Case& c : cases) {
        const Contract::ExistingReply reply = Contract::parse_existing(c.reply, candidates);
        EXPECT_EQ(reply.kind, c.kind) << c.name;
        // A selection is present for Selected alone; in the other cases target is not looked at.
        EXPECT_EQ(reply.selection.has_value(), c.kind == Kind::Selected) << c.name;
        if (reply.selection) {
            EXPECT_EQ(reply.selection->target_path, c.target) << c.name;
            EXPECT_FALSE(reply.selection->create_folder) << c.name;
            EXPECT_TRUE(reply.selection->existing) << c.name;
        }
    }
}

// A folder name stored decomposed (NFD) is the folder a composed (NFC)
// answer names, and the other way round: the selection is the folder as it
// is spelled on disk.
TEST(SelectionContractTest, ParseExistingComparesNamesByTheirComposedForm)
{
    // A plain u followed by U+0308 looks like the single U+00FC of the next string, but the bytes
    // differ, so a byte comparison would not match them.
    const std::string decomposed = "Bu\u0308cher/Romane";
    const std::string composed = "B\u00FCcher/Romane";
    const struct {
        std::vector<std::string> listed;
        std::string answer;
    } cases[] = {
        {{decomposed, "Reisen"}, composed},
        {{decomposed, "Reisen"}, decomposed},
        {{composed, "Reisen"}, decomposed},
    };
    for (const auto& c : cases) {
        const Catalog candidates(entries_of(c.listed));
        // The answer enters the JSON unescaped, which works as long as it holds no quotes,
        // backslashes or control characters.
        const Contract::ExistingReply reply =
            Contract::parse_existing(R"({"targetFolder":")" + c.answer + R"(","createFolder":false})", candidates);
        // The assertion ends the test on a wrong kind, before the selection is dereferenced below.
        ASSERT_EQ(reply.kind, Kind::Selected) << c.answer;
        EXPECT_EQ(reply.selection->target_path, c.listed.front());
        EXPECT_EQ(candidates.find_existing(c.answer), c.listed.front());
    }
}

// New paths are normalized before they are returned, but a path that names an existing folder has
// to match its text exactly. Accepting "20-29 finance/21 taxes" as new would put a near duplicate
// beside "20-29 Finance/21 Taxes".
TEST(SelectionContractTest, ParseProposal)
{
    const Catalog catalog(entries_of({"20-29 Finance", "20-29 Finance/21 Taxes"}));
    struct Case {
        const char* name;
        // Raw JSON, so a string brings its own quotes and null can be tried as well.
        std::string target_json;
        std::optional<std::string> path;
        bool existing = false;
    };
    // Eight segments is the longest path accepted; a/b/c/d/e/f/g/h passes and one more segment
    // fails.
    const Case cases[] = {
        {"new folder", R"("20-29 Finance/Receipts")", "20-29 Finance/Receipts"},
        {"normalized", R"("20-29 Finance//Receipts/")", "20-29 Finance/Receipts"},
        {"eight segments", R"("a/b/c/d/e/f/g/h")", "a/b/c/d/e/f/g/h"},
        {"nine segments", R"("a/b/c/d/e/f/g/h/i")", std::nullopt},
        {"existing, exact text", R"("20-29 Finance/21 Taxes")", "20-29 Finance/21 Taxes", true},
        {"existing, other case", R"("20-29 finance/21 taxes")", std::nullopt},
        {"existing, other separators", R"("20-29 Finance\\21 Taxes")", std::nullopt},
        {"empty", R"("")", std::nullopt},
        {"null", "null", std::nullopt},
        {"invalid path", R"("../up")", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string reply = "{\"targetFolder\":" + c.target_json + ",\"createFolder\":true}";
        const auto got = Contract::parse_proposal(reply, catalog);
        EXPECT_EQ(got.has_value(), c.path.has_value()) << c.name;
        if (got && c.path) {
            EXPECT_EQ(got->target_path, *c.path) << c.name;
            EXPECT_EQ(got->existing, c.existing) << c.name;
            // The reply says createFolder:true each time, yet an existing folder comes back with
            // create_folder false: the catalog decides, not the model.
            EXPECT_EQ(got->create_folder, !c.existing) << c.name;
        }
    }
    // "New" is an acceptable path, so these three fail for the false flag, the code fence and the
    // extra member alone.
    EXPECT_FALSE(Contract::parse_proposal(R"({"targetFolder":"New","createFolder":false})", catalog));
    EXPECT_FALSE(Contract::parse_proposal("```\n{\"targetFolder\":\"New\",\"createFolder\":true}\n```", catalog));
    EXPECT_FALSE(Contract::parse_proposal(R"({"targetFolder":"New","createFolder":true,"x":1})", catalog));
}

TEST(SelectionContractTest, InstructionTexts)
{
    // The text promises what parse_proposal enforces: one object, a nonempty string and
    // createFolder:true. Change them together.
    EXPECT_EQ(Contract::proposal_instruction(),
              "\n[[TESSARY_NEW_FOLDER_PROPOSAL]]\nThe existing-folder comparison explicitly found no suitable "
              "destination. Now propose one concise new relative folder path, following the listed parent names and "
              "conventions. Return exactly one JSON object with targetFolder as a nonempty string and "
              "createFolder:true.\n");
    EXPECT_EQ(Contract::purpose_comparison_instruction(),
              "\nPurpose-aware comparison:\nUse any folder-purpose descriptions to interpret the archive's "
              "organization. Consider the file's type, use, and subject where the evidence describes them. "
              "Preliminary labels are supporting clues; unstated details remain unknown.\n");
}
