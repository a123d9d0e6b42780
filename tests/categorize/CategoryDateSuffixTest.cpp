/*
 * Pins how a date is added to a category label and taken off again. Appending changes the label
 * only when the date has an accepted shape and the result stays within the label limits; otherwise
 * the label comes back as it was. Two ways of stripping are covered: one needs the exact date, the
 * other recognises a suffix by its shape. The last test chains them in the order that re-dating a
 * label needs.
 */
#include "categorize/CategoryDateSuffix.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Suffix = CategoryDateSuffix;
using Kind = CategoryDateSuffix::Kind;

TEST(CategoryDateSuffix, AppendAddsTheDateOnce)
{
    EXPECT_EQ(Suffix::append_date_suffix("Invoices", "2024-03-18"), "Invoices_2024-03-18");
    EXPECT_EQ(Suffix::append_date_suffix("Invoices_2024-03-18", "2024-03-18"), "Invoices_2024-03-18");
    EXPECT_EQ(Suffix::append_date_suffix("Invoices", "2024-03"), "Invoices_2024-03");
    // Only the same date counts as already present. An older one stays and the new one goes behind
    // it, so a caller that re-dates must strip first.
    EXPECT_EQ(Suffix::append_date_suffix("Invoices_2024-03-17", "2024-03-18"), "Invoices_2024-03-17_2024-03-18");
    EXPECT_EQ(Suffix::append_date_suffix("", "2024-03-18"), "");
    EXPECT_EQ(Suffix::append_date_suffix("Invoices", ""), "Invoices");
}

TEST(CategoryDateSuffix, AppendIgnoresMetadataThatIsNoGeneratedDate)
{
    for (const std::string date : {"2024/03/18", "18.03.2024", "2024-3-18", "2024-03-18T10:00", "2024",
                                   "\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x92\xEF\xBC\x94-03", "../../etc",
                                   "2024-03-18\n", "Invoices"}) {
        EXPECT_EQ(Suffix::append_date_suffix("Invoices", date), "Invoices") << date;
    }
}

TEST(CategoryDateSuffix, AppendKeepsTheLabelWithinTheLabelLimits)
{
    // 80 grapheme clusters at most.
    const std::string too_many(70, 'a');
    // The suffix adds 11 characters: 70 + 11 = 81 is over the limit and leaves the label undated,
    // not shortened, while 69 + 11 = 80 just fits.
    EXPECT_EQ(Suffix::append_date_suffix(too_many, "2024-03-18"), too_many);
    const std::string fits(69, 'a');
    EXPECT_EQ(Suffix::append_date_suffix(fits, "2024-03-18"), fits + "_2024-03-18");
    // 255 bytes at most: 61 four-byte characters and the suffix make 255.
    std::string wide;
    for (int i = 0; i < 61; ++i) {
        wide += "\xF0\x9F\x93\x81";
    }
    EXPECT_EQ(Suffix::append_date_suffix(wide, "2024-03-18"), wide + "_2024-03-18");
    // One more byte gives 245 + 11 = 256. That is only 73 characters, so here the byte limit alone
    // refuses the date.
    EXPECT_EQ(Suffix::append_date_suffix(wide + "a", "2024-03-18"), wide + "a");
}

TEST(CategoryDateSuffix, StripRemovesOnlyTheGivenDate)
{
    EXPECT_EQ(Suffix::strip_date_suffix("Invoices_2024-03-18", "2024-03-18"), "Invoices");
    EXPECT_EQ(Suffix::strip_date_suffix("Invoices_2024-03-18", "2024-03-17"), "Invoices_2024-03-18");
    EXPECT_EQ(Suffix::strip_date_suffix("_2024-03-18", "2024-03-18"), "");
    EXPECT_EQ(Suffix::strip_date_suffix("", "2024-03-18"), "");
    EXPECT_EQ(Suffix::strip_date_suffix("Invoices", ""), "Invoices");
}

// An expected nullopt means that no suffix was removed, which differs from strip_date_suffix
// returning the label unchanged.
struct GeneratedCase {
    std::string label;
    Kind kind;
    std::optional<std::string> expected;
};

TEST(CategoryDateSuffix, StripGeneratedRemovesOneSuffixOfTheKind)
{
    // The check is on shape, not on the calendar: month 13 and day 99 are still removed. One call
    // takes off one suffix, and a label that would become empty gives nullopt. Kind values outside
    // the enum match nothing.
    const GeneratedCase cases[] = {
        {"Invoices_2024-03-18", Kind::FullDate, "Invoices"},
        {"_2024-03-18", Kind::FullDate, std::nullopt},
        {"Invoices_2024-03-18", Kind::YearMonth, std::nullopt},
        {"Invoices_2024-03", Kind::YearMonth, "Invoices"},
        {"Invoices 2024-03", Kind::YearMonth, std::nullopt},
        {"Invoices_2024-03-18_2023-01-02", Kind::FullDate, "Invoices_2024-03-18"},
        {"Invoices_2024-13-99", Kind::FullDate, "Invoices"},
        {"Invoices_2024-03-1x", Kind::FullDate, std::nullopt},
        {"Invoices_\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x92\xEF\xBC\x94-03", Kind::YearMonth, std::nullopt},
        {"Invoices_2024-03-18", static_cast<Kind>(2), std::nullopt},
        {"Invoices_2024-03", static_cast<Kind>(-1), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Suffix::strip_generated_suffix(c.label, c.kind), c.expected) << c.label;
    }
}

TEST(CategoryDateSuffix, ReDatingDoesNotPileSuffixesUp)
{
    // As a run re-dates a cached label that carries an older date.
    std::string label = "Invoices_2024-03-17";
    label = Suffix::strip_date_suffix(label, "2024-03-18");
    // The call above leaves the label alone because its date differs. This one drops 2024-03-17 by
    // shape, and value_or keeps a label that has no such suffix.
    label = Suffix::strip_generated_suffix(label, Kind::FullDate).value_or(label);
    EXPECT_EQ(Suffix::append_date_suffix(label, "2024-03-18"), "Invoices_2024-03-18");
}

} // namespace
