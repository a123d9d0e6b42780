#include "llm/JsonEscape.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every byte that needs an escape gets it, beside others and after long
// clean runs; the bytes just above them pass as they are.
TEST(JsonEscape, EveryByteThatNeedsAnEscapeGetsItWhereverItStands)
{
    const std::string run(19, 'a');
    const struct {
        std::string text;
        std::string literal;
    } cases[] = {
        {"", R"("")"},
        {run, "\"" + run + "\""},
        {"\"", R"("\"")"},
        {"abcdefg\"hijklmno", R"("abcdefg\"hijklmno")"},
        // Escapes side by side, and the bytes one above them right after.
        {"ab\"#\\]\x01!\"\"#cdefghij", R"("ab\"#\\]\u0001!\"\"#cdefghij")"},
        {"abcdefgh\\ijklmnop", R"("abcdefgh\\ijklmnop")"},
        {run + "\n" + run + "\t" + run + "\r", "\"" + run + "\\n" + run + "\\t" + run + "\\r\""},
        {run + std::string(1, '\0') + "x", "\"" + run + "\\u0000x\""},
        {run + "\x01\x1f" + run, "\"" + run + "\\u0001\\u001f" + run + "\""},
        // The bytes just above the ones escaped, and DEL, stay as they are.
        {run + " !#[]^\x7f" + run, "\"" + run + " !#[]^\x7f" + run + "\""},
        {run + "Grüße – 日本\"", "\"" + run + "Grüße – 日本\\\"\""},
        // Bytes that are not UTF-8 become U+FFFD, wherever they stand.
        {run + "\xff" + run, "\"" + run + "\xEF\xBF\xBD" + run + "\""},
        {"\xc3(" + run, "\"\xEF\xBF\xBD(" + run + "\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JsonEscape::quoted(c.text), c.literal);
        std::string body = "{\"a\":";
        JsonEscape::append_quoted(body, c.text);
        EXPECT_EQ(body, "{\"a\":" + c.literal);
    }
}

} // namespace
