/*
 * Describes a listing request as single bits, combined with | and queried through has_flag.
 */
#pragma once

#include <cstdint>

// Bit mask telling a listing what to return.
enum class FileScanOptions : std::int32_t {
    None = 0,
    Files = 1,
    Directories = 2,
    Hidden = 4,
    Recursive = 8,
};

constexpr FileScanOptions operator|(FileScanOptions a, FileScanOptions b)
{
    return static_cast<FileScanOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr FileScanOptions operator&(FileScanOptions a, FileScanOptions b)
{
    return static_cast<FileScanOptions>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

// One shared bit is enough for a combined flag: Files against Files | Hidden is 1 & 5 = 1, so
// true. Asking for None gives false.
constexpr bool has_flag(FileScanOptions options, FileScanOptions flag)
{
    return (options & flag) != FileScanOptions::None;
}
