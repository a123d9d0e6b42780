#include "storage/ProtectedProjectDetector.hpp"

#include <dirent.h>
#include <sys/stat.h>

#include <string>
#include <string_view>
#include <utility>

namespace {

ProtectedProjectRule make_rule(std::string id, std::string display_name,
                               std::vector<std::string> required,
                               std::vector<std::vector<std::string>> groups,
                               std::vector<std::string> suffixes,
                               ProtectedProjectStrength strength, std::string reason)
{
    return ProtectedProjectRule{std::move(id), std::move(display_name), std::move(required),
                                std::move(groups), std::move(suffixes), strength, std::move(reason)};
}

std::vector<ProtectedProjectRule> make_built_in_rules()
{
    using S = ProtectedProjectStrength;
    std::vector<ProtectedProjectRule> rules;
    rules.push_back(make_rule("unity", "Unity project", {"Assets", "ProjectSettings/ProjectVersion.txt"}, {}, {},
                              S::Strong, "Unity relies on project-relative assets and .meta GUID mappings."));
    rules.push_back(make_rule("unreal", "Unreal Engine project", {"Config", "Content"}, {}, {".uproject"},
                              S::Strong, "Unreal projects depend on Content, Config, and .uproject-relative paths."));
    rules.push_back(make_rule("godot", "Godot project", {"project.godot"}, {}, {}, S::Strong,
                              "Godot projects depend on project.godot and resource-relative paths."));
    rules.push_back(make_rule("git", "Git repository", {".git"}, {}, {}, S::Strong,
                              "Source repositories depend on stable relative paths tracked by version control."));
    rules.push_back(make_rule("node", "Node.js project", {"package.json"},
                              {{"package-lock.json", "pnpm-lock.yaml", "yarn.lock", "node_modules", "src"}}, {},
                              S::Strong, "JavaScript projects depend on package metadata, imports, and build scripts."));
    rules.push_back(make_rule("python", "Python project", {"pyproject.toml"}, {}, {}, S::Strong,
                              "Python projects depend on package metadata and source-relative imports."));
    rules.push_back(make_rule("rust", "Rust project", {"Cargo.toml"}, {}, {}, S::Strong,
                              "Rust projects depend on Cargo metadata and source-relative module paths."));
    rules.push_back(make_rule("go", "Go module", {"go.mod"}, {}, {}, S::Strong,
                              "Go modules depend on module-root-relative package layout."));
    rules.push_back(make_rule("gradle", "Gradle project", {},
                              {{"settings.gradle", "settings.gradle.kts"}, {"build.gradle", "build.gradle.kts", "gradlew"}},
                              {}, S::Strong, "Gradle projects depend on build files and source-relative layouts."));
    rules.push_back(make_rule("dotnet", ".NET project", {}, {}, {".sln", ".csproj", ".fsproj", ".vbproj"}, S::Strong,
                              ".NET projects depend on solution and project-relative paths."));
    rules.push_back(make_rule("xcode", "Xcode project", {}, {}, {".xcodeproj", ".xcworkspace"}, S::Strong,
                              "Xcode projects depend on bundle metadata and project-relative paths."));
    rules.push_back(make_rule("blender", "Blender project", {},
                              {{"assets", "textures", "materials", "renders", "render", "cache", "blendcache"}},
                              {".blend"}, S::Strong,
                              "Blender project folders often depend on sibling asset and cache paths."));
    rules.push_back(make_rule("blender-file", "Blender scene folder", {}, {}, {".blend"}, S::Weak,
                              "A .blend file alone is a weak signal; no automatic scan skip is applied."));
    return rules;
}

std::string join_native(const std::string& folder, std::string_view name)
{
    std::string joined = folder;
    if (!joined.empty() && joined.back() != '/') joined.push_back('/');
    joined.append(name);
    return joined;
}


bool ascii_iequal_char(char a, char b)
{
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    return a == b;
}

bool ends_with_ascii_ci(std::string_view name, std::string_view suffix)
{
    if (suffix.size() > name.size()) return false;
    const std::string_view tail = name.substr(name.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (!ascii_iequal_char(tail[i], suffix[i])) return false;
    }
    return true;
}

bool equals_ascii_ci(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && ends_with_ascii_ci(a, b);
}

// The direct entry names of one folder: given by the caller, or read at most
// once per detect() however many name rules ask. A listing that cannot be
// opened or breaks off keeps the names read so far.
class FolderNames {
public:
    FolderNames(const std::string& folder, const std::vector<std::string>* given)
        : folder_(folder), given_(given)
    {
    }

    bool any_ends_with(const std::vector<std::string>& suffixes)
    {
        const auto& names = load();
        for (const auto& suffix : suffixes) {
            if (suffix.empty()) continue;
            for (const auto& name : names) {
                if (ends_with_ascii_ci(name, suffix)) return true;
            }
        }
        return false;
    }

    // False only when a complete listing shows that nothing by the marker's
    // first name exists, so the lookup can be spared. Letter case is ignored
    // in case the folder itself compares names without it.
    bool may_exist(std::string_view marker) const
    {
        if (!given_) return true;
        const std::string_view first = marker.substr(0, marker.find('/'));
        for (const auto& name : *given_) {
            if (equals_ascii_ci(name, first)) return true;
        }
        return false;
    }

private:
    const std::vector<std::string>& load()
    {
        if (given_) return *given_;
        if (loaded_) return names_;
        loaded_ = true;
        DIR* dir = ::opendir(folder_.c_str());
        if (!dir) return names_;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name(entry->d_name);
            if (name == "." || name == "..") continue;
            names_.emplace_back(name);
        }
        ::closedir(dir);
        return names_;
    }

    const std::string& folder_;
    const std::vector<std::string>* given_;
    bool loaded_ = false;
    std::vector<std::string> names_;
};

bool marker_exists(const std::string& folder, const std::string& marker, const FolderNames& names)
{
    if (!names.may_exist(marker)) return false;
    struct stat st{};
    return ::stat(join_native(folder, marker).c_str(), &st) == 0;
}

bool has_criteria(const ProtectedProjectRule& rule)
{
    return !rule.required_markers.empty() || !rule.marker_groups.empty() || !rule.name_suffixes.empty();
}

} // namespace

const std::vector<ProtectedProjectRule>& built_in_protected_project_rules()
{
    static const std::vector<ProtectedProjectRule> rules = make_built_in_rules();
    return rules;
}

ProtectedProjectDetector::ProtectedProjectDetector(std::vector<ProtectedProjectRule> rules)
    : own_rules_(std::move(rules))
{
}

const std::vector<ProtectedProjectRule>& ProtectedProjectDetector::rules() const
{
    return own_rules_ ? *own_rules_ : built_in_protected_project_rules();
}

std::optional<ProtectedProjectMatch> ProtectedProjectDetector::detect(const std::filesystem::path& folder) const
{
    return detect_in(folder, nullptr);
}

std::optional<ProtectedProjectMatch> ProtectedProjectDetector::detect(
    const std::filesystem::path& folder, const std::vector<std::string>& complete_listing) const
{
    return detect_in(folder, &complete_listing);
}

std::optional<ProtectedProjectMatch> ProtectedProjectDetector::detect_in(
    const std::filesystem::path& folder, const std::vector<std::string>* complete_listing) const
{
    const std::string& native = folder.native();
    struct stat st{};
    if (native.empty() || ::stat(native.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return std::nullopt;
    }

    FolderNames names(native, complete_listing);
    for (const auto& rule : rules()) {
        if (!has_criteria(rule)) continue;

        bool matches = true;
        for (const auto& marker : rule.required_markers) {
            if (!marker_exists(native, marker, names)) {
                matches = false;
                break;
            }
        }
        for (std::size_t g = 0; matches && g < rule.marker_groups.size(); ++g) {
            bool satisfied = false;
            for (const auto& member : rule.marker_groups[g]) {
                if (marker_exists(native, member, names)) {
                    satisfied = true;
                    break;
                }
            }
            matches = satisfied;
        }
        if (matches && !rule.name_suffixes.empty()) {
            matches = names.any_ends_with(rule.name_suffixes);
        }
        if (matches) {
            return ProtectedProjectMatch{folder, rule.id, rule.display_name, rule.strength, rule.reason};
        }
    }
    return std::nullopt;
}

bool ProtectedProjectDetector::should_skip(const ProtectedProjectMatch& match)
{
    return match.strength == ProtectedProjectStrength::Strong;
}
