#pragma once

#include "config/UnicodeText.hpp"
#include "config/Utils.hpp"

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

// The few conversions every layer needs between Qt's strings and the UTF-8
// std::string the core passes along, and the "write the reason (and return
// false)" of functions that report through an error out-pointer. Files take
// what they use with using-declarations.
namespace text_conversions {

// Invalid sequences become U+FFFD and a leading byte-order mark is dropped
// (Qt's own UTF-8 reading); UnicodeText::decode_lossy keeps the mark, for
// the text rules that must see it.
inline QString from_utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string to_utf8(const QString& text)
{
    return UnicodeText::to_utf8(text);
}

// A path as Qt's file classes take it.
inline QString qpath(const std::filesystem::path& path)
{
    return from_utf8(Utils::path_to_utf8(path));
}

// A file name under a folder, both UTF-8, as the path's "/" joins them. A
// folder without a trailing separator and a name of one element (the usual
// case, which a batch meets for every entry) are joined as texts: taking
// both paths apart into their elements would give the same text.
inline std::string join_utf8(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && folder.back() != '/' && !name.empty() && name.find('/') == std::string::npos) {
        std::string text;
        text.reserve(folder.size() + 1 + name.size());
        text += folder;
        text += '/';
        text += name;
        return text;
    }
    return Utils::path_to_utf8(Utils::utf8_to_path(folder) / Utils::utf8_to_path(name));
}

// Writes the reason when the caller asked for one.
inline void set_error(std::string* error, std::string text)
{
    if (error) *error = std::move(text);
}

inline bool fail(std::string* error, const std::string& text)
{
    set_error(error, text);
    return false;
}

} // namespace text_conversions
