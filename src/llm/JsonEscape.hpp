#pragma once

#include <string>
#include <string_view>

// The string escaping of the hand-built request bodies of the remote model
// clients. The text is first made valid UTF-8 (invalid sequences become
// U+FFFD), so a file name that is not UTF-8 never breaks a request body.
class JsonEscape {
public:
    // The escaped text as a JSON string literal.
    static std::string quoted(std::string_view text);
    // Appends what quoted() returns to out.
    static void append_quoted(std::string& out, std::string_view text);
};
