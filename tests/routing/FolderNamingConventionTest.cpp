#include "routing/FolderStructurePattern.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Catalog = FolderTreeCatalog::Catalog;
using Kind = FolderStructurePattern::SegmentPattern::Kind;
using PathInfo = FolderStructurePattern::PathInfo;
using Pattern = FolderStructurePattern;

namespace {

Catalog catalog_of(const std::vector<std::string>& paths)
{
    std::vector<FolderTreeCatalog::Entry> entries;
    for (const std::string& path : paths) {
        entries.push_back({path, static_cast<std::int32_t>(std::count(path.begin(), path.end(), '/') + 1), ""});
    }
    return Catalog(std::move(entries));
}

// The path infos of the given folders in the given order (no sorting).
std::vector<PathInfo> infos_of(const std::vector<std::string>& paths)
{
    std::vector<PathInfo> infos;
    for (const std::string& path : paths) {
        infos.push_back(Pattern::make_path_infos(Catalog({{path, 1, ""}})).front());
    }
    return infos;
}

using NumberResult = std::optional<std::pair<std::int32_t, std::int32_t>>;

} // namespace

TEST(ParseSegmentTest, Kinds)
{
    struct Case {
        std::string name;
        Kind kind;
        std::string prefix, label;
        int number, range_start, range_end, width;
    };
    const Case cases[] = {
        {"10-19 Admin", Kind::Range, "10-19 ", "Admin", -1, 10, 19, 2},
        {"10 - 19 Admin", Kind::Range, "10 - 19 ", "Admin", -1, 10, 19, 2},
        {"10-19Admin", Kind::Range, "10-19", "Admin", -1, 10, 19, 2},
        {"2020-2024 Archive", Kind::Range, "2020-2024 ", "Archive", -1, 2020, 2024, 4},
        {"5-15 Mixed", Kind::Range, "5-15 ", "Mixed", -1, 5, 15, 2},
        {"19-10 Admin", Kind::Numbered, "19-10", "Admin", 19, -1, -1, 2},
        {"2024-05 Report", Kind::Numbered, "2024-05", "Report", 2024, -1, -1, 4},
        {"11.01 Receipts", Kind::Numbered, "11.01", "Receipts", 11, -1, -1, 2},
        {"01 Inbox", Kind::Numbered, "01", "Inbox", 1, -1, -1, 2},
        {"  07   Spaced  ", Kind::Numbered, "07", "Spaced", 7, -1, -1, 2},
        {"3_2 Sub", Kind::Numbered, "3_2", "Sub", 3, -1, -1, 1},
        {"01_Inbox", Kind::Plain, "", "01_Inbox", -1, -1, -1, 0},
        {"01-Inbox", Kind::Plain, "", "01-Inbox", -1, -1, -1, 0},
        {"01.Inbox", Kind::Plain, "", "01.Inbox", -1, -1, -1, 0},
        {"01Inbox", Kind::Plain, "", "01Inbox", -1, -1, -1, 0},
        {"1.2.3 Notes", Kind::Plain, "", "1.2.3 Notes", -1, -1, -1, 0},
        {"HR Personnel", Kind::AlphaCode, "HR", "Personnel", -1, -1, -1, 0},
        {"ABCD Files", Kind::AlphaCode, "ABCD", "Files", -1, -1, -1, 0},
        {"A Files", Kind::Plain, "", "A Files", -1, -1, -1, 0},
        {"ABCDE Files", Kind::Plain, "", "ABCDE Files", -1, -1, -1, 0},
        {"HR-Team", Kind::Plain, "", "HR-Team", -1, -1, -1, 0},
        {"IT", Kind::Plain, "", "IT", -1, -1, -1, 0},
        {"Hr Team", Kind::Plain, "", "Hr Team", -1, -1, -1, 0},
        {"\xC3\x9C" "B Team", Kind::Plain, "", "\xC3\x9C" "B Team", -1, -1, -1, 0},
        {"2024", Kind::Plain, "", "2024", -1, -1, -1, 0},
        {"10-19", Kind::Plain, "", "10-19", -1, -1, -1, 0},
        {"", Kind::Plain, "", "", -1, -1, -1, 0},
    };
    for (const Case& c : cases) {
        const auto p = Pattern::parse_segment(c.name);
        EXPECT_EQ(p.kind, c.kind) << c.name;
        EXPECT_EQ(p.prefix, c.prefix) << c.name;
        EXPECT_EQ(p.label, c.label) << c.name;
        EXPECT_EQ(p.number, c.number) << c.name;
        EXPECT_EQ(p.range_start, c.range_start) << c.name;
        EXPECT_EQ(p.range_end, c.range_end) << c.name;
        EXPECT_EQ(p.width, c.width) << c.name;
    }
}

TEST(ParseSegmentTest, LongDigitRunsSaturateWithoutChangingTheSplit)
{
    // Time stamps as folder names: more than nine digits have no numeric
    // value of their own; the prefix and label stay as written.
    const auto stamp = Pattern::parse_segment("20240101123000 Export");
    EXPECT_EQ(stamp.kind, Kind::Numbered);
    EXPECT_EQ(stamp.prefix, "20240101123000");
    EXPECT_EQ(stamp.label, "Export");
    EXPECT_EQ(stamp.number, Pattern::kNumberCeiling);
    EXPECT_EQ(stamp.width, 14);

    const auto huge = Pattern::parse_segment(std::string(60, '9') + " Big");
    EXPECT_EQ(huge.number, Pattern::kNumberCeiling);
    EXPECT_EQ(Pattern::parse_segment("999999999 Nine").number, 999999999);

    const auto range = Pattern::parse_segment("17000000000-17000000009 Logs");
    EXPECT_EQ(range.kind, Kind::Range);
    EXPECT_EQ(range.range_start, Pattern::kNumberCeiling);
    EXPECT_EQ(range.range_end, Pattern::kNumberCeiling);

    // Next numbers among saturated siblings stay representable.
    const auto next = Pattern::next_numbered_prefix(
        infos_of({"1700000000001 A", "1700000000002 B", "1700000000003 C"}), std::nullopt);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->first, Pattern::kNumberCeiling + 1);
    EXPECT_EQ(next->second, 13);
    const auto top = Pattern::infer_top_range_pattern(infos_of({"10000000000-10000000009 A", "999999999999-999999999999 B"}));
    EXPECT_TRUE(top.valid);
    EXPECT_EQ(top.next_start, Pattern::kNumberCeiling + 1);
}

TEST(PathHelpersTest, SplitFormatAndChildren)
{
    EXPECT_EQ(Pattern::split_path("/a\\b//c/"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(Pattern::split_path("").empty());
    EXPECT_EQ(Pattern::format_number(7, 2), "07");
    EXPECT_EQ(Pattern::format_number(123, 2), "123");
    EXPECT_EQ(Pattern::format_number(7, 1), "7");
    EXPECT_EQ(Pattern::format_number(7, 0), "7");

    const auto infos = Pattern::make_path_infos(
        catalog_of({"10-19 Admin", "10-19 Admin/11 Contracts", "10-19 Admin/11 Contracts/11.01 Lease", "Other"}));
    EXPECT_EQ(infos[1].label_path, "Admin/Contracts");
    std::vector<std::string> top;
    for (const auto& info : Pattern::direct_children_of(infos, "")) top.push_back(info.path);
    EXPECT_EQ(top, (std::vector<std::string>{"10-19 Admin", "Other"}));
    const auto children = Pattern::direct_children_of(infos, "10-19 Admin");
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0].path, "10-19 Admin/11 Contracts");
}

TEST(TopRangePatternTest, NextRangeAndGaps)
{
    auto ranges = [](std::initializer_list<int> starts) {
        std::vector<std::string> names;
        for (int start : starts) {
            names.push_back(std::to_string(start) + "-" + std::to_string(start + 9) + " Area");
        }
        return infos_of(names);
    };
    auto r = Pattern::infer_top_range_pattern(ranges({10, 20, 30}));
    EXPECT_TRUE(r.valid);
    EXPECT_EQ(r.next_start, 40);
    EXPECT_EQ(r.span, 9);
    EXPECT_EQ(r.width, 2);

    r = Pattern::infer_top_range_pattern(ranges({10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_TRUE(r.valid);
    EXPECT_EQ(r.next_start, -1);

    r = Pattern::infer_top_range_pattern(ranges({10, 30, 90}));
    EXPECT_EQ(r.next_start, 20);

    EXPECT_FALSE(Pattern::infer_top_range_pattern(ranges({10})).valid);
    auto mixed = ranges({10, 20});
    for (const auto& extra : infos_of({"Plain", "Other", "More"})) mixed.push_back(extra);
    EXPECT_FALSE(Pattern::infer_top_range_pattern(mixed).valid);

    // A wide range that blocks every step is passed over in one jump.
    r = Pattern::infer_top_range_pattern(infos_of({"0-0 A", "1-999999998 B", "999999999-999999999 C"}));
    EXPECT_TRUE(r.valid);
    EXPECT_EQ(r.next_start, -1);
}

TEST(NextPrefixTest, NumbersAndCodes)
{
    EXPECT_EQ(Pattern::next_numbered_prefix(infos_of({"01 A", "02 B", "04 C"}), std::nullopt), NumberResult({3, 2}));
    EXPECT_EQ(Pattern::next_numbered_prefix(infos_of({"10 Alpha", "20 Beta", "30 Gamma"}), std::nullopt),
              NumberResult({11, 2}));
    EXPECT_EQ(Pattern::next_numbered_prefix(infos_of({"00 Inbox", "02 A", "03 B"}), std::nullopt),
              NumberResult({4, 2}));
    EXPECT_EQ(Pattern::next_numbered_prefix(infos_of({"01 A", "B", "C"}), std::nullopt), std::nullopt);
    EXPECT_EQ(Pattern::next_numbered_prefix(infos_of({"01 A", "02 B", "C", "D"}), std::nullopt), NumberResult({3, 2}));
    EXPECT_EQ(Pattern::next_numbered_prefix(infos_of({"01 A", "02 B", "C", "D", "E"}), std::nullopt), std::nullopt);

    const std::pair<std::int32_t, std::int32_t> finance{20, 29};
    EXPECT_EQ(Pattern::next_numbered_prefix(infos_of({"21 Taxes", "22 Bank"}), finance), NumberResult({23, 2}));
    EXPECT_EQ(Pattern::next_numbered_prefix({}, finance), NumberResult({21, 2}));
    EXPECT_EQ(Pattern::next_numbered_prefix({}, std::make_pair(5, 5)), NumberResult({5, 1}));
    EXPECT_EQ(Pattern::next_numbered_prefix({}, std::make_pair(100, 199)), NumberResult({101, 3}));
    std::vector<std::string> full;
    for (int n = 21; n <= 29; ++n) full.push_back(std::to_string(n) + " X");
    EXPECT_EQ(Pattern::next_numbered_prefix(infos_of(full), finance), std::nullopt);

    EXPECT_EQ(Pattern::next_alpha_prefix(infos_of({"AA x", "AB y", "AD z"})), "AE");
    EXPECT_EQ(Pattern::next_alpha_prefix(infos_of({"AA x", "AZ y"})), "BA");
    EXPECT_EQ(Pattern::next_alpha_prefix(infos_of({"ZY x", "ZZ y"})), std::nullopt);
    EXPECT_EQ(Pattern::next_alpha_prefix(infos_of({"AA x", "ABC y"})), std::nullopt);
    EXPECT_EQ(Pattern::next_alpha_prefix(infos_of({"AA x"})), std::nullopt);
    EXPECT_EQ(Pattern::next_alpha_prefix(infos_of({"AA x", "AB y", "p", "q", "r"})), std::nullopt);
}

TEST(InferProfileTest, ConventionFlags)
{
    struct Case {
        std::vector<std::string> paths;
        bool johnny, numbered, alpha;
    };
    const Case cases[] = {
        {{"10-19 Admin", "10-19 Admin/11 Contracts", "20-29 Finance", "20-29 Finance/21 Taxes"}, true, false, false},
        {{"10-19 Admin", "10-19 Admin/11 Contracts", "20-29 Finance", "20-29 Finance/Taxes"}, false, false, false},
        {{"10-19 Admin", "10-19 Admin/11 Contracts", "20-29 Finance", "20-29 Finance/21 Taxes", "A", "B", "C"},
         false, false, false},
        {{"01 Inbox", "02 Projects", "Misc"}, false, true, false},
        {{"01 Inbox", "Misc", "Other", "Stuff"}, false, false, false},
        {{"HR Personnel", "IT Hardware"}, false, false, true},
        {{}, false, false, false},
        {{"Docs", "Photos"}, false, false, false},
    };
    for (const Case& c : cases) {
        const auto profile = Pattern::infer_profile(catalog_of(c.paths), {}, true);
        const std::string where = c.paths.empty() ? "empty" : c.paths.front();
        EXPECT_EQ(profile.johnny_decimal_like, c.johnny) << where;
        EXPECT_EQ(profile.numbered_prefix, c.numbered) << where;
        EXPECT_EQ(profile.alphabetic_prefix, c.alpha) << where;
        EXPECT_EQ(profile.detected, c.johnny || c.numbered || c.alpha) << where;
        EXPECT_EQ(profile.guidance.empty(), !profile.detected) << where;
        EXPECT_TRUE(profile.matched_profile_ids.empty());
    }
}

TEST(InferProfileTest, GuidanceTextByteForByte)
{
    const Catalog jd = catalog_of({"10-19 Admin", "10-19 Admin/11 Contracts", "20-29 Finance", "20-29 Finance/21 Taxes",
                                   "30-39 Projects", "40-49 Archive"});
    EXPECT_EQ(Pattern::infer_profile(jd, {}, true).guidance,
              "\nDetected folder structure conventions:\n"
              "- Top-level folders look Johnny.Decimal-like: numbered ranges followed by labels (examples: 10-19 Admin, "
              "20-29 Finance, 30-39 Projects). Child folders commonly use numbers inside the parent range. Preserve "
              "those prefixes when proposing a missing folder.\n"
              "- Match content against the human label after any leading code/range prefix, but return the full "
              "literal folder path including prefixes.\n");
    EXPECT_EQ(Pattern::infer_profile(jd, {}, false).guidance,
              "\nDetected folder structure conventions:\n"
              "- Top-level folders look Johnny.Decimal-like: numbered ranges followed by labels (examples: 10-19 Admin, "
              "20-29 Finance, 30-39 Projects). Child folders commonly use numbers inside the parent range.\n"
              "- Match content against the human label after any leading code/range prefix, but return the full "
              "literal folder path including prefixes.\n");

    const Catalog mixed = catalog_of({"01 Inbox", "02 Projects", "AB Books", "AC Cars"});
    EXPECT_EQ(Pattern::infer_profile(mixed, {}, true).guidance,
              "\nDetected folder structure conventions:\n"
              "- Sibling folders commonly use leading numeric prefixes before human labels (examples: 01 Inbox, 02 "
              "Projects). Continue that prefix style when suggesting a new peer folder.\n"
              "- Some sibling folders use leading alphabetic code prefixes before human labels (examples: AB Books, AC "
              "Cars). Treat those codes as literal folder-name prefixes. Preserve the style when proposing new "
              "folders.\n"
              "- Match content against the human label after any leading code/range prefix, but return the full "
              "literal folder path including prefixes.\n");
    EXPECT_EQ(Pattern::infer_profile(mixed, {}, false).guidance,
              "\nDetected folder structure conventions:\n"
              "- Sibling folders commonly use leading numeric prefixes before human labels (examples: 01 Inbox, 02 "
              "Projects).\n"
              "- Some sibling folders use leading alphabetic code prefixes before human labels (examples: AB Books, AC "
              "Cars). Treat those codes as literal folder-name prefixes.\n"
              "- Match content against the human label after any leading code/range prefix, but return the full "
              "literal folder path including prefixes.\n");
}

TEST(InferProfileTest, PluginProfilesFollowDetectedConventions)
{
    const FolderStructurePluginProfile jd_kind{.id = "jd",
                                               .name = "Johnny Decimal",
                                               .structure_kind = "Johnny_Decimal",
                                               .prompt_guidance = "Use JD ids.",
                                               .new_folder_guidance = " New JD."};
    const FolderStructurePluginProfile numbered_detector{.id = "num",
                                                         .name = "Numbers",
                                                         .structure_kind = "custom",
                                                         .detectors = {"x", "NUMBERED_PREFIX"},
                                                         .prompt_guidance = "Keep numbers."};
    const FolderStructurePluginProfile alpha{
        .id = "alpha", .name = "Codes", .structure_kind = "alphabetic_prefix", .new_folder_guidance = "Codes!"};
    const std::vector<FolderStructurePluginProfile> plugins = {jd_kind, numbered_detector, alpha};

    const Catalog jd = catalog_of({"10-19 Admin", "10-19 Admin/11 Contracts", "20-29 Finance", "20-29 Finance/21 Taxes"});
    const auto with_jd = Pattern::infer_profile(jd, plugins, true);
    EXPECT_EQ(with_jd.matched_profile_ids, (std::vector<std::string>{"jd"}));
    const std::string base = Pattern::infer_profile(jd, {}, true).guidance;
    EXPECT_EQ(with_jd.guidance,
              base + "\nInstalled folder-structure plugin guidance:\n- Matched profile: Johnny Decimal.\nUse JD ids. New JD.");
    EXPECT_EQ(Pattern::infer_profile(jd, plugins, false).guidance,
              Pattern::infer_profile(jd, {}, false).guidance
                  + "\nInstalled folder-structure plugin guidance:\n- Matched profile: Johnny Decimal.\nUse JD ids.");

    const Catalog numbered = catalog_of({"01 Inbox", "02 Projects"});
    const auto with_numbers = Pattern::infer_profile(numbered, plugins, true);
    EXPECT_EQ(with_numbers.matched_profile_ids, (std::vector<std::string>{"num"}));
    EXPECT_NE(with_numbers.guidance.find("- Matched profile: Numbers.\nKeep numbers."), std::string::npos);

    const Catalog mixed = catalog_of({"01 Inbox", "02 Projects", "AB Books", "AC Cars"});
    EXPECT_EQ(Pattern::infer_profile(mixed, plugins, true).matched_profile_ids,
              (std::vector<std::string>{"num", "alpha"}));

    const auto none = Pattern::infer_profile(catalog_of({"Docs", "Photos"}), plugins, true);
    EXPECT_FALSE(none.detected);
    EXPECT_TRUE(none.guidance.empty());
    EXPECT_TRUE(none.matched_profile_ids.empty());
}

TEST(LabelWordsTest, TokenizeAliasesAndGeneralLabels)
{
    using Set = std::unordered_set<std::string>;
    EXPECT_EQ(Pattern::tokenize("10-19 Finance & Tax/2024"), (Set{"10", "19", "finance", "tax", "2024"}));
    EXPECT_EQ(Pattern::tokenize("\xC3\x9C" "ber A"), (Set{"ber"}));
    EXPECT_EQ(Pattern::tokenize("a\\bc"), (Set{"bc"}));
    EXPECT_TRUE(Pattern::tokenize("").empty());
    EXPECT_TRUE(Pattern::tokenize("A-B").empty());
    EXPECT_TRUE(Pattern::tokenize("??").empty());

    Set invoices = Pattern::tokenize("Invoices");
    Pattern::add_aliases(invoices);
    EXPECT_EQ(invoices, (Set{"invoices"}));
    Set finance = Pattern::tokenize("Finance");
    Pattern::add_aliases(finance);
    EXPECT_EQ(finance, (Set{"finance", "financial", "billing", "invoices", "receipts"}));
    Set work = Pattern::tokenize("Work Projects");
    Pattern::add_aliases(work);
    EXPECT_EQ(work, (Set{"work", "projects", "business", "clients", "office"}));
    Set photos = Pattern::tokenize("Photos");
    Pattern::add_aliases(photos);
    EXPECT_EQ(photos, (Set{"photos", "image", "images", "media", "photo", "pictures"}));

    for (const char* general : {"", "General", "   ", "Misc.", "miscellaneous", "UNCATEGORIZED"}) {
        EXPECT_TRUE(Pattern::is_general_subcategory(general)) << general;
    }
    for (const char* specific : {"Miscellaneous Files", "Other", "Uncategorised", "Receipts"}) {
        EXPECT_FALSE(Pattern::is_general_subcategory(specific)) << specific;
    }
}
