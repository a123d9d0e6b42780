/*
 * Sorts the command line into ParsedArguments, then judges what is left over for the mode that
 * will run. parse_own_options collects unrecognised arguments in qt_arguments, so it has to run
 * before the error checks and the display check, which read that list. They rely on its shape:
 * program path first, null pointer last. The error checks return the refusal text or nothing; the
 * display check also reads environment variables.
 */
#include "app/ArgumentParser.hpp"

#include "config/Utils.hpp"

#include <cstring>
#include <string_view>

namespace {

bool is_one_of(std::string_view argument, std::initializer_list<std::string_view> names)
{
    for (const auto name : names) {
        if (argument == name) {
            return true;
        }
    }
    return false;
}

} // namespace

// An argument shorter than the prefix is a plain mismatch, because strncmp stops at its
// terminating null. A mismatch leaves value untouched, so calls can be chained with ||. With the
// 12-character prefix "--self-test=", "--self-test=abc" stores "abc", and "--self-test=" stores an
// empty string that still counts as a value.
bool consume_prefixed_value(const char* argument, const char* prefix, std::optional<std::string>& value)
{
    const std::size_t length = std::strlen(prefix);
    if (std::strncmp(argument, prefix, length) != 0) {
        return false;
    }
    value = std::string(argument + length);
    return true;
}

void parse_own_options(int argc, char** argv, ParsedArguments& parsed)
{
    // Only this list is rebuilt on each call; flags already set in parsed stay set. Its entries
    // are the argv pointers themselves, not copies.
    parsed.qt_arguments.clear();
    if (argc > 0) {
        parsed.qt_arguments.push_back(argv[0]);
    }
    auto& live = parsed.updater_live_test;
    for (int i = 1; i < argc; ++i) {
        // An index past the end of consumed counts as not consumed, so an empty vector skips
        // nothing.
        if (static_cast<std::size_t>(i) < parsed.consumed.size() && parsed.consumed[static_cast<std::size_t>(i)]) {
            continue;
        }
        const char* raw = argv[i];
        const std::string_view argument(raw);
        std::optional<std::string> suite;
        if (argument == "--help" || argument == "-h") {
            parsed.help = true;
        } else if (argument == "--development") {
            parsed.development = true;
        } else if (argument == "--test") {
            parsed.test = true;
        } else if (argument == "--allow-direct-launch") {
            // accepted and ignored
        } else if (argument == "--console-log") {
            parsed.console_log = true;
        } else if (argument == "--force-direct-run") {
            parsed.force_direct_run = true;
        } else if (is_one_of(argument, {"--show-review-history", "--review-history", "--action-history"})) {
            parsed.show_review_history = true;
        } else if (is_one_of(argument, {"--show-llm-selection", "--select-llm", "--llm-selection"})) {
            parsed.show_llm_selection = true;
        } else if (is_one_of(argument,
                             {"--show-cache-maintenance", "--cache-maintenance", "--clear-cache", "--clean-cache"})) {
            parsed.show_cache_maintenance = true;
        } else if (argument == "--self-test") {
            parsed.self_test_suite = "all";
        } else if (consume_prefixed_value(raw, "--self-test=", suite)) {
            parsed.self_test_suite = suite->empty() ? std::string("all") : *suite;
        } else if (argument == "--visual-gpu-probe") {
            // Empty rather than absent: having a value says the probe was requested, the text only
            // which model was named.
            parsed.visual_gpu_probe_model_id = std::string();
        } else if (consume_prefixed_value(raw, "--visual-gpu-probe=", parsed.visual_gpu_probe_model_id)) {
        } else if (argument == "--updater-live-test") {
            // Only this flag sets enabled; the four value options below fill their fields without
            // switching the test on. Their branch is empty because the condition itself stores the
            // value, and || stops at the first matching prefix.
            live.enabled = true;
        } else if (consume_prefixed_value(raw, "--updater-live-test-url=", live.url)
                   || consume_prefixed_value(raw, "--updater-live-test-sha256=", live.sha256)
                   || consume_prefixed_value(raw, "--updater-live-test-version=", live.current_version)
                   || consume_prefixed_value(raw, "--updater-live-test-min-version=", live.min_version)) {
        } else {
            parsed.qt_arguments.push_back(argv[i]);
        }
    }
    parsed.qt_arguments.push_back(nullptr);
}

std::string program_usage_text()
{
    return HeadlessAnalysisCommand::usage_text() +
           "       tessary [--test] [--development]   opens the window (needs an X11 or Wayland display)\n"
           "       tessary --show-review-history      opens the review history (in the running window if there is one)\n";
}

std::optional<std::string> window_argument_error(const ParsedArguments& parsed)
{
    // The options QGuiApplication and QApplication read (with one dash or
    // two), those of the first list with a value after them or after "=".
    static const std::initializer_list<std::string_view> kWithValue = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
        "qwindowtitle", "session", "display", "geometry", "style", "stylesheet", "name", "title", "qmljsdebugger",
        "visual", "ncols", "cmap", "im", "inputstyle"};
    static const std::initializer_list<std::string_view> kFlags = {"reverse", "widgetcount", "nograb", "dograb",
                                                                   "sync", "testability"};
    // qt_arguments: the program, the arguments nobody recognised, a null.
    for (std::size_t i = 1; i + 1 < parsed.qt_arguments.size(); ++i) {
        const std::string_view argument(parsed.qt_arguments[i]);
        std::string_view name = argument;
        if (name.starts_with("--")) {
            name.remove_prefix(2);
        } else if (name.starts_with("-")) {
            name.remove_prefix(1);
        } else {
            return "Unrecognized argument: " + std::string(argument) + ".";
        }
        // "style=fusion" gives the name "style" and an inline value; without "=", equals is npos
        // and substr keeps the whole name.
        const auto equals = name.find('=');
        const bool inline_value = equals != std::string_view::npos;
        name = name.substr(0, equals);
        if (is_one_of(name, kWithValue)) {
            if (!inline_value) {
                // In "-style fusion" the value has no dash and would be refused if the loop looked
                // at it. When the option comes last, i passes the end and the loop stops.
                ++i; // its value
            }
        } else if (inline_value || !is_one_of(name, kFlags)) {
            // Also reached by a flag that is given a value, such as "-reverse=1".
            return "Unrecognized argument: " + std::string(argument) + ".";
        }
    }
    return std::nullopt;
}

std::optional<std::string> headless_argument_error(const ParsedArguments& parsed)
{
    // qt_arguments: the program, the arguments nobody recognised, a null.
    if (parsed.qt_arguments.size() <= 2) {
        // Up to two entries are just the program and the closing null; from three on, index 1 is
        // the first leftover.
        return std::nullopt;
    }
    return "Unrecognized headless argument: " + std::string(parsed.qt_arguments[1]) + ".";
}

namespace {

bool variable_set(const char* name)
{
    const auto value = Utils::getenv_utf8(name);
    return value && !value->empty();
}

// Whether Qt's platform plugin of this name can start here. Only the two
// that talk to a display server need one; the others (offscreen, vnc,
// linuxfb, ...) start anywhere or fail on their own terms.
bool platform_can_start(std::string name)
{
    name = name.substr(0, name.find(':')); // "xcb:option=value"
    // No name stands for Qt's default choice, so either kind of display is enough.
    if (name.empty()) {
        return variable_set("DISPLAY") || variable_set("WAYLAND_DISPLAY");
    }
    if (name == "xcb") {
        return variable_set("DISPLAY");
    }
    if (name.starts_with("wayland")) {
        return variable_set("WAYLAND_DISPLAY");
    }
    return true;
}

} // namespace

bool window_display_available(const std::vector<char*>& qt_arguments)
{
    std::string platforms;
    if (const auto chosen = Utils::getenv_utf8("QT_QPA_PLATFORM")) {
        platforms = *chosen;
    }
    // Qt takes "-platform name" (or "--platform name") over the variable.
    for (std::size_t i = 1; i + 1 < qt_arguments.size(); ++i) {
        const std::string_view argument(qt_arguments[i]);
        // A "-platform" with nothing after it has the closing null as its neighbour and leaves the
        // earlier choice in place. With several, the last one wins.
        if ((argument == "-platform" || argument == "--platform") && qt_arguments[i + 1] != nullptr) {
            platforms = qt_arguments[i + 1];
        }
    }
    // A list separated by ";" is tried in order.
    std::size_t start = 0;
    // One startable entry is enough. With "wayland;xcb" and only DISPLAY set, the first pass
    // rejects "wayland", start moves to 8, and the second pass accepts "xcb". The body runs at
    // least once, so an empty list is tested as the default platform.
    do {
        const std::size_t end = platforms.find(';', start);
        if (platform_can_start(platforms.substr(start, end == std::string::npos ? std::string::npos : end - start))) {
            return true;
        }
        start = end == std::string::npos ? end : end + 1;
    } while (start != std::string::npos);
    return false;
}
