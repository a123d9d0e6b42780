/*
 * Runs a table of model answers, as JSON objects, plain text and malformed input, through the
 * translation parser and compares each result with an expected pair or with no value.
 */
#include "categorize/CategorizationResponseParser.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace {

using Pair = std::optional<std::pair<std::string, std::string>>;

Pair parse(const std::string& answer)
{
    return CategorizationResponseParser::parse_translated_category_response(answer);
}

Pair pair(const std::string& a, const std::string& b)
{
    return std::make_pair(a, b);
}

} // namespace

TEST(TranslationParsingTest, AnswerForms)
{
    struct Case {
        std::string answer;
        Pair expected;
    };
    const std::string invalid_first = "{oops} then {\"category\":\"Finanzen\",\"subcategory\":\"Steuern\"}";
    // Sixteen brace groups that are not JSON precede a valid object, and the row expects no value,
    // so the search must give up before the seventeenth group.
    std::string seventeen;
    for (int i = 0; i < 16; ++i) seventeen += "{bad} ";
    seventeen += "{\"category\":\"Finanzen\"}";
    // A lone category fills both halves of the pair. Nesting is tested on both sides of its limit:
    // 63 arrays inside the object make 64 levels and pass, 64 make 65 and are rejected.
    const Case cases[] = {
        {"Here is the translation: {\"category\":\"Finanzen\",\"subcategory\":\"Steuern\"}", pair("Finanzen", "Steuern")},
        {invalid_first, pair("Finanzen", "Steuern")},
        {seventeen, std::nullopt},
        {"{\"category\":\"Finanzen\"}", pair("Finanzen", "Finanzen")},
        {"{\"category\":7,\"subcategory\":\"Steuern\"}", std::nullopt},
        {"{\"category\":\"Finanzen\",\"subcategory\":3}", std::nullopt},
        {"{\"category\":\"Fin/anzen\",\"subcategory\":\"Steu\\\"ern\"}", pair("Fin anzen", "Steu ern")},
        {"{\"category\":\"x\",\"note\":\"a } inside\"} trailing", pair("x", "x")},
        {"Finanzen : Steuern", pair("Finanzen", "Steuern")},
        {"Finanzen", pair("Finanzen", "Finanzen")},
        {"Finanzen\nmore", std::nullopt},
        {"Finanzen \" Steuern", std::nullopt},
        {"[\"Finanzen\"]", std::nullopt},
        {"NO_MATCH", std::nullopt},
        {"1234 : 5678", std::nullopt},
        {"{\"a\":" + std::string(64, '[') + std::string(64, ']') + ",\"category\":\"x\"}", std::nullopt},
        {"{\"a\":" + std::string(63, '[') + std::string(63, ']') + ",\"category\":\"x\"}", pair("x", "x")},
        {std::string(70000, ' ') + "Finanzen", std::nullopt},
    };
    for (const auto& c : cases) {
        // Cutting the text to 120 characters keeps a failure of the 70000-space row readable.
        EXPECT_EQ(parse(c.answer), c.expected) << c.answer.substr(0, 120);
    }
}
