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
