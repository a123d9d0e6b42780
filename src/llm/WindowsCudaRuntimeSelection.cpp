/*
 * Turns the path of a CUDA runtime library into a Candidate with a comparable version code and a
 * location class, then sorts candidates by preference. Both steps work on a normalized, lower-case
 * text of the path, so separators and ASCII letter case do not affect the outcome. A version in a
 * toolkit folder name takes precedence over the digits in the file name. Paths that do not fit the
 * naming rule yield no candidate.
 */
#include "llm/WindowsCudaRuntimeSelection.hpp"

#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>
#include <tuple>

namespace {

constexpr std::string_view kToolkitFolder = "/nvidia gpu computing toolkit/cuda/";

std::string lexical_text(const std::filesystem::path& path)
{
    std::string text = Utils::path_to_utf8(path);
    // Backslashes are ordinary characters to std::filesystem outside Windows, so they must be
    // replaced before lexically_normal can resolve the folder parts.
    std::replace(text.begin(), text.end(), '\\', '/');
    return Utils::path_to_utf8(Utils::utf8_to_path(text).lexically_normal());
}

std::string key_of(std::string text)
{
    return TextEncoding::to_lower_ascii(text);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool parse_int32(std::string_view digits, std::int32_t& out)
{
    if (digits.empty()) {
        return false;
    }
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    // Succeeds only when the whole text was consumed and the value fits: 2147483648 is rejected as
    // out of range, not wrapped.
    return ec == std::errc() && end == digits.data() + digits.size();
}

// Version code from a toolkit folder "…/nvidia gpu computing toolkit/cuda/v<major>[.<minor>]".
std::optional<std::int32_t> toolkit_version(const std::string& key)
{
    const std::size_t at = key.find(kToolkitFolder);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    std::size_t pos = at + kToolkitFolder.size();
    if (pos >= key.size() || key[pos] != 'v') {
        return std::nullopt;
    }
    ++pos;
    const std::size_t major_start = pos;
    while (pos < key.size() && is_digit(key[pos])) ++pos;
    std::int32_t major = 0;
    if (!parse_int32(std::string_view(key).substr(major_start, pos - major_start), major)) {
        return std::nullopt;
    }
    std::int32_t minor = 0;
    if (pos < key.size() && key[pos] == '.') {
        const std::size_t minor_start = ++pos;
        while (pos < key.size() && is_digit(key[pos])) ++pos;
        // The minor part is optional: v12.4 gives 1204, while v12 and v12. both give 1200.
        if (pos > minor_start && !parse_int32(std::string_view(key).substr(minor_start, pos - minor_start), minor)) {
            return std::nullopt;
        }
    }
    // Computed in 64 bits because a major number that fits 32 bits can exceed them once multiplied
    // by 100.
    const long long code = static_cast<long long>(major) * 100 + minor;
    if (code > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(code);
}

} // namespace

std::optional<WindowsCudaRuntimeSelection::Candidate>
WindowsCudaRuntimeSelection::candidate_for_path(const std::filesystem::path& path, DirectorySource source)
{
    const std::string lexical = lexical_text(path);
    const std::size_t slash = lexical.rfind('/');
    const std::string file_key = key_of(slash == std::string::npos ? lexical : lexical.substr(slash + 1));
    constexpr std::string_view kPrefix = "cudart64_";
    constexpr std::string_view kSuffix = ".dll";
    if (file_key.size() < 9 || !file_key.starts_with(kPrefix) || !file_key.ends_with(kSuffix) ||
        file_key.size() < kPrefix.size() + kSuffix.size()) {
        return std::nullopt;
    }
    const std::string digits = file_key.substr(kPrefix.size(), file_key.size() - kPrefix.size() - kSuffix.size());
    // The digit test also keeps out a minus sign, which from_chars would accept for a signed type.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), is_digit)) {
        return std::nullopt;
    }
    std::int32_t number = 0;
    if (!parse_int32(digits, number)) {
        return std::nullopt;
    }

    const std::string key = key_of(lexical);
    std::int32_t version = 0;
    if (const auto from_folder = toolkit_version(key)) {
        version = *from_folder;
    } else {
        const std::size_t d = digits.size();
        // One or two digits below 50 are a bare major version: cudart64_12.dll gives 1200.
        if (d <= 2 && number < 50) {
            version = number * 100;
        } else if (d <= 3) {
            // Otherwise the last digit is the minor version: 110 gives 1100, and 90 gives 900
            // because it is not below 50.
            version = (number / 10) * 100 + number % 10;
        } else {
            // Four or more digits are taken as a finished version code.
            version = number;
        }
    }

    // The offset was found in the text before lower-casing, so this relies on key_of keeping byte
    // positions.
    const std::string parent_key = slash == std::string::npos ? std::string() : key.substr(0, slash);
    // Lower classes rank first. Paths outside the known folders get 3, ahead of the PhysX folder
    // at 4.
    std::int32_t location = 3;
    if (parent_key.find("/nvidia corporation/physx/common") != std::string::npos) {
        location = 4;
    } else if (parent_key.find(kToolkitFolder) != std::string::npos) {
        // Has to be tested before /bin, which matches the same paths and would put them in class
        // 1.
        if (parent_key.find("/bin/x64") != std::string::npos) {
            location = 0;
        } else if (parent_key.find("/bin") != std::string::npos) {
            location = 1;
        } else {
            location = 2;
        }
    }

    Candidate candidate;
    candidate.path = path.lexically_normal();
    candidate.file_number = number;
    candidate.version_code = version;
    candidate.source = source;
    candidate.location_class = location;
    return candidate;
}

std::vector<WindowsCudaRuntimeSelection::Candidate>
WindowsCudaRuntimeSelection::rank_candidates(std::vector<Candidate> candidates)
{
    // Source outweighs location, and location outweighs version: within one source, a 1108 in
    // bin/x64 comes before a 1204 in bin. Negating the numbers puts higher ones first, and the
    // lower-case path breaks ties. Candidates equal in all keys keep their input order, and
    // duplicates are not removed.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        const auto ka = key_of(lexical_text(a.path));
        const auto kb = key_of(lexical_text(b.path));
        return std::make_tuple(static_cast<int>(a.source), a.location_class, -static_cast<long long>(a.version_code),
                               -static_cast<long long>(a.file_number), ka) <
               std::make_tuple(static_cast<int>(b.source), b.location_class, -static_cast<long long>(b.version_code),
                               -static_cast<long long>(b.file_number), kb);
    });
    return candidates;
}
