#pragma once

#include "app/ParsedArguments.hpp"

#include <optional>
#include <string>
#include <vector>

// When the argument begins with the prefix, stores the rest (possibly empty)
// in the optional, replacing an earlier value, and returns true.
bool consume_prefixed_value(const char* argument, const char* prefix, std::optional<std::string>& value);

// Reads the program's own options. Arguments marked in `consumed` (by the
// headless parser) are skipped entirely; unknown ones go to Qt in order.
// Names match exactly and case-sensitively; a later value option wins.
void parse_own_options(int argc, char** argv, ParsedArguments& parsed);

// What "--help" prints: the headless usage and the window's line.
std::string program_usage_text();

// In headless mode every argument is the job's or the program's own: one
// left over (a mistyped option, a stray value) is an error, returned as its
// text; nothing when there is none. Reads the parsed Qt arguments.
std::optional<std::string> headless_argument_error(const ParsedArguments& parsed);
// The first argument left for the window that neither the program nor Qt
// takes (a typo in a desktop file, "--version"), as the reason to refuse
// the start; Qt's own options (-platform, -style, -display ...) pass.
std::optional<std::string> window_argument_error(const ParsedArguments& parsed);

// Whether the window can start here: the Qt platform chosen (by
// QT_QPA_PLATFORM or a "-platform" argument, else the default) has the
// display it needs. Without one Qt would abort the process.
bool window_display_available(const std::vector<char*>& qt_arguments);
