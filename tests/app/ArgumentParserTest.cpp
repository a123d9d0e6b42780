/*
 * Checks how the command line is divided: the program's own options become fields of the parsed
 * result, and what is left is collected for Qt. Two further functions work on those leftovers and
 * decide whether a window can open and whether an argument is unknown. Most tests build an Argv,
 * pass it through parse() and compare the outcome; the Argv is kept alive meanwhile, since the
 * result holds raw pointers.
 */
#include "app/ArgumentParser.hpp"

#include "IsolatedEnvironment.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Owns argument strings the way the process arguments do.
struct Argv {
    // The pointers are taken only once the strings are in their final place. A short string keeps
    // its characters inside the string object itself, so changing the vector or copying the Argv
    // afterwards would leave pointers to the wrong storage.
    explicit Argv(std::vector<std::string> args)
        : strings(std::move(args))
    {
        for (auto& s : strings) {
            pointers.push_back(s.data());
        }
        // The closing null is what main() receives as well, and argc() leaves it out: for "tessary
        // --test" argc is 2 and there are 3 pointers.
        pointers.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(strings.size()); }
    std::vector<std::string> strings;
    std::vector<char*> pointers;
};

// Takes a named Argv by reference, so a temporary that would die before the result cannot be
// passed. The consumed flags go by argument index, with the program name at 0; left empty, no
// argument is marked as taken.
ParsedArguments parse(Argv& argv, std::vector<bool> consumed = {})
{
    ParsedArguments parsed;
    parsed.consumed = std::move(consumed);
    parse_own_options(argv.argc(), argv.pointers.data(), parsed);
    return parsed;
}

// Turns the leftovers into strings that can be compared, after checking that the list still ends
// in the null Qt expects.
std::vector<std::string> qt_arguments(const ParsedArguments& parsed)
{
    std::vector<std::string> out;
    EXPECT_FALSE(parsed.qt_arguments.empty());
    EXPECT_EQ(parsed.qt_arguments.back(), nullptr);
    // Stops before the last entry, because a std::string must not be made from a null pointer.
    for (std::size_t i = 0; i + 1 < parsed.qt_arguments.size(); ++i) {
        out.emplace_back(parsed.qt_arguments[i]);
    }
    return out;
}

} // namespace

TEST(ArgumentParser, EveryAliasSetsItsFlag)
{
    struct Case {
        const char* argument;
        // A pointer to member lets each row name the field its alias must set, so one loop serves
        // all spellings.
        bool ParsedArguments::*flag;
    };
    const Case cases[] = {
        {"--development", &ParsedArguments::development},
        {"--test", &ParsedArguments::test},
        {"--console-log", &ParsedArguments::console_log},
        {"--force-direct-run", &ParsedArguments::force_direct_run},
        {"--show-review-history", &ParsedArguments::show_review_history},
        {"--review-history", &ParsedArguments::show_review_history},
        {"--action-history", &ParsedArguments::show_review_history},
        {"--show-llm-selection", &ParsedArguments::show_llm_selection},
        {"--select-llm", &ParsedArguments::show_llm_selection},
        {"--llm-selection", &ParsedArguments::show_llm_selection},
        {"--show-cache-maintenance", &ParsedArguments::show_cache_maintenance},
        {"--cache-maintenance", &ParsedArguments::show_cache_maintenance},
        {"--clear-cache", &ParsedArguments::show_cache_maintenance},
        {"--clean-cache", &ParsedArguments::show_cache_maintenance},
    };
    for (const auto& c : cases) {
        Argv argv({"tessary", c.argument});
        const auto parsed = parse(argv);
        EXPECT_TRUE(parsed.*c.flag) << c.argument;
        // An option the program understands must not reach Qt, so only the program name is left.
        EXPECT_EQ(qt_arguments(parsed), std::vector<std::string>{"tessary"}) << c.argument;
    }
    // This option has no field to check; what counts is that it is accepted and kept from Qt.
    Argv ignored({"tessary", "--allow-direct-launch"});
    EXPECT_EQ(qt_arguments(parse(ignored)), std::vector<std::string>{"tessary"});
}

// The start-up options a user opens a window of their own with are named
// in the usage.
TEST(ArgumentParser, TheUsageNamesTheWindowStartOptions)
{
    const std::string usage = program_usage_text();
    // Only the option itself is searched for, so the wording around it is free to change.
    for (const char* option : {"--test", "--development", "--show-review-history"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

TEST(ArgumentParser, ValueOptions)
{
    struct Case {
        std::vector<std::string> args;
        // An absent option and one given without a value differ: nullopt is the former and an
        // empty string the latter.
        std::optional<std::string> suite;
        std::optional<std::string> probe;
    };
    // The last occurrence wins, even when it is the bare form: "--self-test=tls" followed by
    // "--self-test" gives "all". The value keeps its case, as "TLS" shows. For the probe, a
    // missing value stays an empty string instead of becoming a default.
    const Case cases[] = {
        {{"--self-test"}, "all", std::nullopt},
        {{"--self-test="}, "all", std::nullopt},
        {{"--self-test=TLS"}, "TLS", std::nullopt},
        {{"--self-test=tls", "--self-test=whitelist"}, "whitelist", std::nullopt},
        {{"--self-test=tls", "--self-test"}, "all", std::nullopt},
        {{"--visual-gpu-probe"}, std::nullopt, ""},
        {{"--visual-gpu-probe=gemma-3-4b-it"}, std::nullopt, "gemma-3-4b-it"},
        {{"--visual-gpu-probe=a", "--visual-gpu-probe="}, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> all{"tessary"};
        all.insert(all.end(), c.args.begin(), c.args.end());
        Argv argv(all);
        const auto parsed = parse(argv);
        EXPECT_EQ(parsed.self_test_suite, c.suite) << c.args.front();
        EXPECT_EQ(parsed.visual_gpu_probe_model_id, c.probe) << c.args.front();
    }

    // The repeated URL shows that the last one wins here too, and the empty checksum that an empty
    // value is accepted as it stands.
    Argv live({"tessary", "--updater-live-test", "--updater-live-test-url=https://a", "--updater-live-test-url=https://b",
               "--updater-live-test-sha256=", "--updater-live-test-version=3.0.0",
               "--updater-live-test-min-version=2.0"});
    const auto parsed = parse(live);
    EXPECT_TRUE(parsed.updater_live_test.enabled);
    EXPECT_EQ(parsed.updater_live_test.url, "https://b");
    EXPECT_EQ(parsed.updater_live_test.sha256, "");
    EXPECT_EQ(parsed.updater_live_test.current_version, "3.0.0");
    EXPECT_EQ(parsed.updater_live_test.min_version, "2.0");
    EXPECT_EQ(qt_arguments(parsed), std::vector<std::string>{"tessary"});
}

TEST(ArgumentParser, UnknownArgumentsGoToQtInOrderAndConsumedOnesNowhere)
{
    // Own options match exactly and with their case, so "--Test" and "--self-testing" pass to Qt
    // in their places, while "--test" at index 5 is taken out from behind them.
    Argv argv({"tessary", "-platform", "offscreen", "--Test", "--self-testing", "--test", "--select-llm", "-style=x"});
    // Arguments 6 and 7 were taken by the headless parser.
    const auto parsed = parse(argv, {false, false, false, false, false, false, true, true});
    EXPECT_TRUE(parsed.test);
    EXPECT_FALSE(parsed.show_llm_selection); // consumed, although it looks like an own option
    EXPECT_FALSE(parsed.self_test_suite);
    EXPECT_EQ(qt_arguments(parsed),
              (std::vector<std::string>{"tessary", "-platform", "offscreen", "--Test", "--self-testing"}));

    Argv none({"tessary"});
    EXPECT_EQ(qt_arguments(parse(none)), std::vector<std::string>{"tessary"});
}

TEST(ArgumentParser, ConsumePrefixedValue)
{
    // The starting value shows that a mismatch leaves the target alone. On a match only the prefix
    // is cut off, so "--key=a=b" yields "a=b" with its second equals sign.
    std::optional<std::string> value = "before";
    EXPECT_FALSE(consume_prefixed_value("--other=1", "--key=", value));
    EXPECT_EQ(value, "before");
    EXPECT_TRUE(consume_prefixed_value("--key=", "--key=", value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(consume_prefixed_value("--key=a=b", "--key=", value));
    EXPECT_EQ(value, "a=b");
}

// Qt aborts when its platform has no display; the window starts only where
// the chosen platform can.
TEST(ArgumentParser, TheWindowNeedsTheDisplayOfItsPlatform)
{
    struct Case {
        std::optional<std::string> platform;
        std::optional<std::string> display;
        std::optional<std::string> wayland;
        std::vector<std::string> args;
        bool available;
    };
    // Empty variables count like unset ones. "xcb" needs DISPLAY, and a Wayland display does not
    // help it; in a list such as "wayland;xcb" one usable entry is enough. Parameters after a
    // colon, as in "xcb:nograb", do not change the platform, and "offscreen" needs no display at
    // all.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, {}, false},
        {"", "", "", {}, false},
        {std::nullopt, ":0", std::nullopt, {}, true},
        {std::nullopt, std::nullopt, "wayland-0", {}, true},
        {"xcb", std::nullopt, "wayland-0", {}, false},
        {"wayland;xcb", ":1", std::nullopt, {}, true},
        {"offscreen", std::nullopt, std::nullopt, {}, true},
        {"xcb:nograb", ":0", std::nullopt, {}, true},
        // The argument wins over the variable.
        {"offscreen", std::nullopt, std::nullopt, {"-platform", "xcb"}, false},
        {std::nullopt, std::nullopt, std::nullopt, {"--platform", "offscreen"}, true},
    };
    for (const auto& c : cases) {
        // All three variables are set in each round, even if only to unset them, so the display of
        // the machine running the test cannot decide a row. The guards end with the round.
        const tessary::test::ScopedEnvVar platform("QT_QPA_PLATFORM", c.platform);
        const tessary::test::ScopedEnvVar display("DISPLAY", c.display);
        const tessary::test::ScopedEnvVar wayland("WAYLAND_DISPLAY", c.wayland);
        std::vector<std::string> all{"tessary"};
        all.insert(all.end(), c.args.begin(), c.args.end());
        Argv argv(all);
        EXPECT_EQ(window_display_available(parse(argv).qt_arguments), c.available)
            << c.platform.value_or("<unset>") << " " << c.display.value_or("<unset>") << " "
            << c.wayland.value_or("<unset>") << " " << ::testing::PrintToString(c.args);
    }
}

// Left for the window, Qt's own options pass (with their values, after a
// space or "="); anything else is refused, naming the first such argument.
TEST(ArgumentParser, TheWindowRefusesAnOptionNeitherItNorQtTakes)
{
    struct Case {
        std::vector<std::string> arguments;
        std::optional<std::string> error;
    };
    // An option that takes a value swallows the next argument whatever it looks like, so "--bogus"
    // passes as the title after "-qwindowtitle". "--reverse" takes none, which makes "--reverse=1"
    // unknown. A bare word such as "%F" is refused like an unknown option.
    const std::vector<Case> cases = {
        {{"tessary"}, std::nullopt},
        {{"tessary", "--test", "-platform", "offscreen", "-style=Fusion", "--reverse"}, std::nullopt},
        {{"tessary", "--display", ":1", "-qwindowtitle", "--bogus"}, std::nullopt},
        {{"tessary", "--bogus"}, "Unrecognized argument: --bogus."},
        {{"tessary", "--version"}, "Unrecognized argument: --version."},
        {{"tessary", "-platform", "offscreen", "--tset"}, "Unrecognized argument: --tset."},
        {{"tessary", "--reverse=1"}, "Unrecognized argument: --reverse=1."},
        {{"tessary", "%F"}, "Unrecognized argument: %F."},
    };
    for (const auto& c : cases) {
        Argv argv(c.arguments);
        // The check sees what parse() left over, so "--test" in the second row is already gone and
        // needs no exception here.
        EXPECT_EQ(window_argument_error(parse(argv)), c.error) << c.arguments.back();
    }
}
