// The members of an object's text found by layout alone: the whole text at
// once, and the same text in pieces cut anywhere, must lay it out alike.
#include "config/JsonObjectLayout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Case {
    const char* name;
    std::string text;
    // The keys as written of the object's members, or nothing for a text
    // not laid out as one object.
    std::optional<std::vector<std::string>> keys;
};

const std::vector<Case>& cases()
{
    static const std::vector<Case> all = {
        {"empty object", "{}", std::vector<std::string>{}},
        {"empty object in space", " \n\t{ \r\n }\n ", std::vector<std::string>{}},
        {"scalars", R"({"a": 1, "b":true,"c" : null , "d": -2.5e3})",
         std::vector<std::string>{R"("a")", R"("b")", R"("c")", R"("d")"}},
        {"brackets inside strings and values",
         R"({"a": [1, {"b": "]}"}, []], "c": {"d": "{[", "e": {}}, "f": "x"})",
         std::vector<std::string>{R"("a")", R"("c")", R"("f")"}},
        {"a key of the object inside a nested one", R"({"outer": {"status": "s", "kind": [1]}, "kind": 2})",
         std::vector<std::string>{R"("outer")", R"("kind")"}},
        {"a key of the object inside a string", R"({"note": "\"kind\": 1, \"status\": \"s\"", "k": 0})",
         std::vector<std::string>{R"("note")", R"("k")"}},
        // Two backslashes are one escaped backslash: the quote after them
        // ends the string; after three it does not.
        {"runs of backslashes", R"({"a": "x\\", "b": "\\\"y\\\\", "kind": "\\\\\\", "c": "\"\\"})",
         std::vector<std::string>{R"("a")", R"("b")", R"("kind")", R"("c")"}},
        {"keys with escapes", R"({"k\"ey": 1, "\\": 2, "kind\\": 3, "st\u0061tus": 4})",
         std::vector<std::string>{R"("k\"ey")", R"("\\")", R"("kind\\")", R"("st\u0061tus")"}},
        {"a key longer than those asked for", R"({"statusstatus": 1, "status": 2})",
         std::vector<std::string>{R"("statusstatus")", R"("status")"}},
        {"a string cut after an odd run", R"({"status": "s", "note": "a\\\"})", std::nullopt},
        {"a string cut after an even run", R"({"status": "s", "note": "a\\\\)", std::nullopt},
        {"brackets cut", R"({"status": "s", "entries": [{"a": "}"}, [1])", std::nullopt},
        {"cut after a scalar", R"({"status": 12)", std::nullopt},
        {"cut after a colon", R"({"status": )", std::nullopt},
        {"cut after a comma", R"({"status": 1, )", std::nullopt},
        {"trailing garbage", R"({"status": "s"} x)", std::nullopt},
        {"a second object", R"({"status": "s"}{})", std::nullopt},
        {"an empty value", R"({"status": , "kind": 1})", std::nullopt},
        {"a key without quotes", R"({status: "s"})", std::nullopt},
        {"no colon", R"({"status" "s"})", std::nullopt},
        {"an array", R"([{"status": "s"}])", std::nullopt},
        {"a letter", "Dear Sir, {\"status\": \"s\"}", std::nullopt},
    };
    return all;
}

const std::vector<QByteArray> kAsked = {R"("kind")", R"("status")"};

struct Scanned {
    bool object = false;
    std::vector<std::pair<QByteArray, QByteArray>> kept; // key, value
    bool escaped_key = false;
};

// The text scanned in the pieces that cuts (ascending offsets) make.
Scanned in_pieces(const std::string& text, const std::vector<std::size_t>& cuts)
{
    JsonObjectLayout::Pieces pieces(kAsked);
    std::size_t from = 0;
    for (const std::size_t cut : cuts) {
        pieces.scan(text.data() + from, static_cast<qsizetype>(cut - from));
        from = cut;
    }
    pieces.scan(text.data() + from, static_cast<qsizetype>(text.size() - from));
    Scanned scanned{pieces.finished(), {}, pieces.escaped_key()};
    for (const auto& member : pieces.kept()) {
        scanned.kept.emplace_back(member.key, member.value);
    }
    return scanned;
}

// What the pieces must find: the asked members picked from the whole
// text's layout.
Scanned from_whole(const std::string& text)
{
    const QByteArray bytes = QByteArray::fromStdString(text);
    const auto members = JsonObjectLayout::members(bytes);
    Scanned scanned;
    if (!members) {
        return scanned;
    }
    scanned.object = true;
    for (const auto& member : *members) {
        const QByteArray key = bytes.mid(member.key.begin, member.key.end - member.key.begin);
        scanned.escaped_key = scanned.escaped_key || key.contains('\\');
        if (std::find(kAsked.begin(), kAsked.end(), key) != kAsked.end()) {
            scanned.kept.emplace_back(key, bytes.mid(member.value.begin, member.value.end - member.value.begin));
        }
    }
    return scanned;
}

} // namespace

TEST(JsonObjectLayoutTest, TheWholeTextIsLaidOutByItsMembers)
{
    for (const auto& [name, text, keys] : cases()) {
        SCOPED_TRACE(name);
        const QByteArray bytes = QByteArray::fromStdString(text);
        const auto members = JsonObjectLayout::members(bytes);
        ASSERT_EQ(members.has_value(), keys.has_value()) << text;
        if (!members) {
            continue;
        }
        std::vector<std::string> found;
        for (const auto& member : *members) {
            found.push_back(bytes.mid(member.key.begin, member.key.end - member.key.begin).toStdString());
        }
        EXPECT_EQ(found, *keys);
    }
}

TEST(JsonObjectLayoutTest, PiecesCutAnywhereFindWhatTheWholeTextHolds)
{
    for (const auto& [name, text, keys] : cases()) {
        SCOPED_TRACE(name);
        const Scanned whole = from_whole(text);
        ASSERT_EQ(whole.object, keys.has_value());
        // One cut at each offset, then pieces of each size: a cut falls
        // inside every string, run of backslashes and pair of brackets, and
        // many at once.
        std::vector<std::vector<std::size_t>> cuttings;
        for (std::size_t at = 0; at <= text.size(); ++at) {
            cuttings.push_back({at});
        }
        for (std::size_t size = 1; size < text.size(); ++size) {
            std::vector<std::size_t> cuts;
            for (std::size_t at = size; at < text.size(); at += size) {
                cuts.push_back(at);
            }
            cuttings.push_back(cuts);
        }
        for (const auto& cuts : cuttings) {
            SCOPED_TRACE("first cut at " + std::to_string(cuts.front()) + " of " + std::to_string(cuts.size()));
            const Scanned pieces = in_pieces(text, cuts);
            ASSERT_EQ(pieces.object, whole.object) << text;
            if (whole.object) {
                EXPECT_EQ(pieces.kept, whole.kept);
                EXPECT_EQ(pieces.escaped_key, whole.escaped_key);
            }
        }
    }
}
