#include "storage/TransientFileNames.hpp"

#include <array>
#include <cctype>

namespace {

bool ends_with_ignoring_case(std::string_view name, std::string_view suffix)
{
    if (name.size() <= suffix.size()) return false; // a bare ".part" is a file of that name
    const std::string_view tail = name.substr(name.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(tail[i])) != std::tolower(static_cast<unsigned char>(suffix[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

bool TransientFileNames::is_transient(std::string_view name)
{
    static constexpr std::array<std::string_view, 6> kPartialDownloads = {
        ".part", ".crdownload", ".download", ".opdownload", ".partial", ".!qB"};
    for (const std::string_view suffix : kPartialDownloads) {
        if (ends_with_ignoring_case(name, suffix)) return true;
    }
    // An office document's owner file ("~$report.docx") and a lock file
    // beside an open document (".~lock.report.odt#").
    if (name.size() > 2 && name.starts_with("~$")) return true;
    return name.size() > 8 && name.starts_with(".~lock.") && name.ends_with('#');
}
