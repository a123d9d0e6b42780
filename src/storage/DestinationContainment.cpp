#include "storage/DestinationContainment.hpp"

#include <system_error>

namespace fs = std::filesystem;

namespace {

bool lies_at_or_below(const fs::path& path, const fs::path& root)
{
    const fs::path relative = path.lexically_relative(root);
    if (relative.empty()) {
        return false;
    }
    return relative == "." || *relative.begin() != "..";
}

// Where a link leads: its target made absolute against the link's folder,
// existing part canonical. A link that cannot be read leads nowhere known.
std::optional<fs::path> resolved_link_target(const fs::path& link)
{
    std::error_code ec;
    fs::path target = fs::read_symlink(link, ec);
    if (ec) {
        return std::nullopt;
    }
    if (target.is_relative()) {
        target = link.parent_path() / target;
    }
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (ec) {
        return std::nullopt;
    }
    return resolved;
}

// Absolute, normal, and without a trailing separator (which would count as
// one more, empty, component when two paths are compared).
fs::path written_form(const fs::path& path, std::error_code& ec)
{
    fs::path written = fs::absolute(path, ec).lexically_normal();
    if (written.filename().empty() && written.has_relative_path()) {
        written = written.parent_path();
    }
    return written;
}

} // namespace

std::optional<DestinationContainment::Escape> DestinationContainment::escape(const fs::path& base,
                                                                             const fs::path& folder)
{
    std::error_code ec;
    const fs::path written_base = written_form(base, ec);
    const fs::path written_folder = written_form(folder, ec);
    if (ec || !lies_at_or_below(written_folder, written_base)) {
        return Escape{folder};
    }
    const fs::path canonical_base = fs::weakly_canonical(written_base, ec);
    if (ec || canonical_base.empty()) {
        return Escape{base};
    }
    fs::path reached = canonical_base;
    fs::path walked = written_base;
    for (const fs::path& segment : written_folder.lexically_relative(written_base)) {
        if (segment.empty() || segment == ".") {
            continue;
        }
        walked /= segment;
        const fs::path next = reached / segment;
        const fs::file_status status = fs::symlink_status(next, ec);
        if (ec || status.type() == fs::file_type::not_found) {
            break;
        }
        if (status.type() != fs::file_type::symlink) {
            reached = next;
            continue;
        }
        const std::optional<fs::path> target = resolved_link_target(next);
        if (!target || !lies_at_or_below(*target, canonical_base)) {
            return Escape{walked};
        }
        reached = *target;
    }
    if (!lies_at_or_below(reached, canonical_base)) {
        return Escape{walked};
    }
    return std::nullopt;
}
