#include "updates/UpdaterLiveTestConfig.hpp"

#include "config/IniConfig.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "config/Version.hpp"

#include <initializer_list>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::optional<std::string> lookup(const IniConfig& ini, std::initializer_list<const char*> keys)
{
    for (const char* section : {"LiveTest", ""}) {
        const auto found = ini.sections().find(section);
        if (found == ini.sections().end()) {
            continue;
        }
        for (const char* key : keys) {
            const auto value = found->second.find(key);
            if (value == found->second.end()) {
                continue;
            }
            std::string trimmed = TextEncoding::trim_ascii(value->second);
            if (!trimmed.empty()) {
                return trimmed;
            }
        }
    }
    return std::nullopt;
}

void fill(std::optional<std::string>& field, const IniConfig& ini, std::initializer_list<const char*> keys)
{
    if (!field) {
        field = lookup(ini, keys);
    }
}

} // namespace

std::optional<fs::path> find_updater_live_test_ini(const fs::path& executable)
{
    std::error_code ec;
    const fs::path folder = fs::is_regular_file(executable, ec) ? executable.parent_path() : executable;
    const fs::path candidate = folder / "live-test.ini";
    if (fs::exists(candidate, ec)) {
        return candidate;
    }
    return std::nullopt;
}

std::optional<fs::path> load_missing_values_from_live_test_ini(UpdaterLiveTestConfig& config,
                                                               const fs::path& executable)
{
    if (!config.enabled) {
        return std::nullopt;
    }
    const auto file = find_updater_live_test_ini(executable);
    if (!file) {
        return std::nullopt;
    }
    IniConfig ini;
    std::error_code ec;
    if (!fs::is_regular_file(*file, ec) || !ini.load(Utils::path_to_utf8(*file))) {
        throw std::runtime_error("Failed to load updater live test file: " + Utils::path_to_utf8(*file));
    }
    fill(config.url, ini, {"download_url", "installer_url", "url"});
    fill(config.sha256, ini, {"sha256", "installer_sha256"});
    fill(config.current_version, ini, {"current_version"});
    fill(config.min_version, ini, {"min_version"});
    return file;
}

void apply_updater_live_test(UpdaterLiveTestConfig options, const fs::path& executable)
{
    if (!options.enabled) {
        return;
    }
    load_missing_values_from_live_test_ini(options, executable);
    Utils::setenv_utf8("TESSARY_UPDATER_TEST_MODE", "1");
    if (options.url) {
        Utils::setenv_utf8("TESSARY_UPDATER_TEST_URL", *options.url);
    }
    if (options.sha256) {
        Utils::setenv_utf8("TESSARY_UPDATER_TEST_SHA256", *options.sha256);
    }
    if (options.min_version) {
        Utils::setenv_utf8("TESSARY_UPDATER_TEST_MIN_VERSION", *options.min_version);
    }
    if (options.current_version) {
        Utils::setenv_utf8("TESSARY_UPDATER_TEST_VERSION", *options.current_version);
    } else if (const auto current = Utils::getenv_utf8("TESSARY_UPDATER_TEST_VERSION");
               !current || current->empty()) {
        Utils::setenv_utf8("TESSARY_UPDATER_TEST_VERSION", APP_VERSION.to_numeric_string() + ".1");
    }
    if (const auto url = Utils::getenv_utf8("TESSARY_UPDATER_TEST_URL"); !url || url->empty()) {
        throw std::runtime_error("--updater-live-test requires --updater-live-test-url or TESSARY_UPDATER_TEST_URL.");
    }
    if (const auto sha = Utils::getenv_utf8("TESSARY_UPDATER_TEST_SHA256"); !sha || sha->empty()) {
        throw std::runtime_error(
            "--updater-live-test requires --updater-live-test-sha256 or TESSARY_UPDATER_TEST_SHA256.");
    }
}
