/*
 * Runs the self-test suites: checks of how a large whitelist shapes the prompt and the result, and
 * a check that the TLS setup works. run turns the suite name into a choice of checks and gathers
 * their results in order. A whitelist check builds its own SelfTestContext, drives the real
 * CategorizationService with a CapturingLLM, then judges the returned entries and the context text
 * the fake model was given. The TLS check turns exceptions into a failed case, whereas one thrown
 * in a whitelist check leaves run and reaches its caller.
 */
#include "app/AppTestRunner.hpp"

#include "records/CategorizedFile.hpp"
#include "records/FileEntry.hpp"
#include "categorize/WhitelistTestFixtures.hpp"
#include "categorize/CategorizationService.hpp"
#include "config/Settings.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "llm/CurlTls.hpp"
#include "llm/ILLMClient.hpp"
#include "store/DatabaseManager.hpp"
#include "store/UserLearningStore.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// --- Whitelist checks ---------------------------------------------------------
// Each check runs the categorization service over one file with a fake model
// in a throw-away configuration folder; nothing of the user's is touched.

class TemporaryDirectory {
public:
    TemporaryDirectory()
    {
        const auto base = std::filesystem::temp_directory_path();
        // The tick count keeps separate runs apart, the attempt number separate tries within one
        // run.
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        for (int attempt = 0; attempt < 100; ++attempt) {
            auto candidate = base / ("tsry-self-test-" + std::to_string(ticks) + "-" + std::to_string(attempt));
            std::error_code error;
            // create_directories gives true only for a folder it has just made, so an existing one
            // is passed over and the next number tried. The destructor therefore deletes only what
            // this object created.
            if (std::filesystem::create_directories(candidate, error) && !error) {
                path_ = std::move(candidate);
                return;
            }
        }
        throw std::runtime_error("Unable to create temporary self-test directory.");
    }
    ~TemporaryDirectory()
    {
        // The error code keeps a failed removal from throwing out of the destructor; whatever
        // could not be removed stays behind.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    // No copies: the first one destroyed would delete the folder while the other still uses it.
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Holds an environment variable at a value for the object's lifetime, then restores the earlier
// value, or unsets the variable if it had none. The environment belongs to the whole process, so
// overrides of the same name have to end in reverse order, as nested scopes do.
class EnvironmentOverride {
public:
    // The old value is read in the initializer list, before the body overwrites it.
    EnvironmentOverride(const char* name, const std::string& value)
        : name_(name), previous_(Utils::getenv_utf8(name))
    {
        Utils::setenv_utf8(name_, value);
    }
    ~EnvironmentOverride()
    {
        if (previous_) {
            Utils::setenv_utf8(name_, *previous_);
        } else {
            Utils::unsetenv_utf8(name_);
        }
    }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> previous_;
};

// The order of the members matters. They are built from top to bottom: the folder exists before
// the variable names it, and the variable is set before Settings and the database are made.
// Destruction runs the other way, so the database goes first, then the variable is restored, and
// the folder is deleted last.
struct SelfTestContext {
    TemporaryDirectory directory;
    EnvironmentOverride config_dir{"TESSARY_CONFIG_DIR", Utils::path_to_utf8(directory.path())};
    Settings settings;
    DatabaseManager database{settings.get_config_dir()};

    SelfTestContext() { settings.set_sorting_mode(SortingMode::GeneratedCategories); }
};

// Records the context of every categorization request and answers with a
// fixed reply.
class CapturingLLM : public ILLMClient {
public:
    // The sink is shared because the service gets the model as a unique_ptr and may destroy it
    // before the check reads the context.
    CapturingLLM(std::shared_ptr<std::string> sink, std::string reply) : sink_(std::move(sink)), reply_(std::move(reply))
    {
    }

    // Each request overwrites the sink, so after several of them it holds the last context.
    std::string categorize_file(const std::string&, const std::string&, FileType, const std::string& context) override
    {
        if (sink_) {
            *sink_ = context;
        }
        return reply_;
    }
    std::string complete_prompt(const std::string&, int) override { return {}; }
    void set_prompt_logging_enabled(bool) override {}

private:
    std::shared_ptr<std::string> sink_;
    std::string reply_;
};

// Sends one made-up entry through the service. The path is only put together and no file is
// created here, so a check has the file's name to work with and not its content. The factory
// copies sink and reply and makes a new model each time it is called.
std::vector<CategorizedFile> categorize_one(const CategorizationService& service, const std::filesystem::path& folder,
                                            const std::string& file_name, const std::string& reply,
                                            const std::shared_ptr<std::string>& sink)
{
    const FileEntry entry{Utils::path_to_utf8(folder / Utils::utf8_to_path(file_name)), file_name, FileType::File};
    // Stays false: the run is not to be cancelled.
    const std::atomic<bool> stop{false};
    return service.categorize_entries(
        {entry}, true, stop, {}, {}, {}, {},
        [sink, reply]() -> std::unique_ptr<ILLMClient> { return std::make_unique<CapturingLLM>(sink, reply); }, {},
        {}, {}, nullptr);
}

void apply_preset(Settings& settings, const WhitelistTestFixtures::Preset& preset)
{
    settings.set_use_whitelist(true);
    settings.set_allowed_categories(preset.categories);
    settings.set_allowed_subcategories(preset.subcategories);
    settings.set_allowed_subcategories_by_category(preset.subcategories_by_category);
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Written as byte escapes, so the label does not depend on the encoding of the source.
const std::string kUnicodeLabel = "AB Testing \xE2\x98\x81\xEF\xB8\x8F";

AppTestRunner::CaseResult check_compact_prompt()
{
    AppTestRunner::CaseResult result{"large whitelist uses compact prompt candidates", false, {}};
    SelfTestContext context;
    apply_preset(context.settings, WhitelistTestFixtures::large_whitelist_preset());
    const CategorizationService service(context.settings, context.database, nullptr, nullptr);
    // Starts empty: if the model is never asked, the searches for expected text fail, and the case
    // with them.
    const auto sink = std::make_shared<std::string>();
    const auto results = categorize_one(service, context.directory.path(), "camera_manual.pdf",
                                        "Category: Manuals\nSubcategory: Camera Guides", sink);
    // Finding "Manuals" would not be enough, since a full dump of the whitelist could contain it
    // too; the absence of "Archive Bucket 79" shows that the list was cut down.
    result.passed = results.size() == 1 && contains(*sink, "Selected whitelist is large") && contains(*sink, "Manuals")
        && !contains(*sink, "Archive Bucket 79") && contains(*sink, "Allowed main categories (retrieved subset");
    result.detail = result.passed ? "Prompt was reduced to relevant candidates."
                                  : "Expected compact candidate block with Manuals and no full whitelist dump.";
    return result;
}

AppTestRunner::CaseResult check_permitted_choice()
{
    AppTestRunner::CaseResult result{"large whitelist preserves permitted model choice", false, {}};
    SelfTestContext context;
    const auto preset = WhitelistTestFixtures::large_whitelist_preset();
    context.settings.set_use_whitelist(true);
    context.settings.set_allowed_categories(preset.categories);
    // With both subcategory lists empty, only the main categories are restricted; the case expects
    // the reply's "General" to be kept.
    context.settings.set_allowed_subcategories({});
    context.settings.set_allowed_subcategories_by_category({});

    UserLearningStore learning(context.settings.get_config_dir());
    // An approved example close to the file tested below, but with a different category from the
    // one the model will answer. That sets what was learned against what the model chose.
    UserLearningStore::ApprovedMapping mapping;
    mapping.file_name = "nikon_camera_manual.pdf";
    mapping.file_type = FileType::File;
    mapping.dir_path = Utils::path_to_utf8(context.directory.path() / "approved");
    mapping.category = "Manuals";
    mapping.subcategory = "Camera Guides";
    mapping.context_text = "Camera aperture setup and lens maintenance instructions.";
    mapping.used_consistency_hints = false;
    mapping.source = "review_confirmed";
    std::string error;
    // passed is still false here, so a store that cannot be seeded gives a failed case with the
    // reason as its detail.
    if (!learning.record_approved_mapping(mapping, &error)) {
        result.detail = "Could not seed learning store: " + error;
        return result;
    }

    // The service receives the address of learning, which must outlive it; declared earlier,
    // learning is destroyed later. It is also destroyed before context removes the folder its data
    // is in.
    const CategorizationService service(context.settings, context.database, nullptr, &learning);
    const auto sink = std::make_shared<std::string>();
    const auto results = categorize_one(service, context.directory.path(), "camera_setup_manual.pdf",
                                        "Category: Documents\nSubcategory: General", sink);
    // The size test guards results[0]. The learned pair has to appear in the prompt as an example,
    // yet the model's own "Documents : General" has to come back unchanged.
    result.passed = results.size() == 1 && results[0].canonicalCategory == "Documents"
        && results[0].canonicalSubcategory == "General" && contains(*sink, "Manuals : Camera Guides")
        && !contains(*sink, "User-learned category candidates");
    result.detail = result.passed ? "Permitted model choice retained while allowed learned examples remained available."
                                  : "Expected Documents : General with allowed learned examples in the prompt.";
    return result;
}

AppTestRunner::CaseResult check_unicode_labels()
{
    AppTestRunner::CaseResult result{"large whitelist preserves unicode labels", false, {}};
    SelfTestContext context;
    apply_preset(context.settings, WhitelistTestFixtures::large_whitelist_preset());
    const CategorizationService service(context.settings, context.database, nullptr, nullptr);
    const auto sink = std::make_shared<std::string>();
    const auto results = categorize_one(service, context.directory.path(), "ab_testing_cloud_notes.pdf",
                                        "Category: " + kUnicodeLabel + "\nSubcategory: Experiment Notes", sink);
    // Compared byte for byte, in the result as well as in the prompt, so losing any byte of the
    // label on either way fails the case.
    result.passed = results.size() == 1 && results[0].canonicalCategory == kUnicodeLabel
        && contains(*sink, kUnicodeLabel);
    result.detail = result.passed ? "Unicode whitelist labels remained available to categorization."
                                  : "Expected " + kUnicodeLabel + " to survive prompt selection and parsing.";
    return result;
}

std::vector<AppTestRunner::CaseResult> run_whitelist_checks()
{
    std::vector<AppTestRunner::CaseResult> results;
    results.push_back(check_compact_prompt());
    results.push_back(check_permitted_choice());
    results.push_back(check_unicode_labels());
    return results;
}

// Passes when the TLS setup can be applied to a curl handle without an exception; no transfer is
// started here. The detail then holds the runtime description, or the exception's text on failure.
AppTestRunner::CaseResult run_tls_check()
{
    AppTestRunner::CaseResult result{"platform TLS trust", false, {}};
    try {
        CurlTls::initialize();
    } catch (const std::exception& e) {
        result.detail = e.what();
        return result;
    }
    CURL* handle = curl_easy_init();
    try {
        CurlTls::configure(handle);
        result.passed = true;
        result.detail = CurlTls::runtime_description();
    } catch (const std::exception& e) {
        result.detail = e.what();
    }
    // Reached after success and after an exception alike, as the catch above does not return, so
    // the handle is freed either way. It has to go before the global cleanup, which libcurl
    // expects last.
    if (handle != nullptr) {
        curl_easy_cleanup(handle);
    }
    curl_global_cleanup();
    return result;
}

} // namespace

bool AppTestRunner::Result::passed() const
{
    // all_of is true for an empty list, so a Result without cases passes unless error is set. That
    // is why an unknown suite must fill error.
    return error.empty()
        && std::all_of(cases.begin(), cases.end(), [](const CaseResult& c) { return c.passed; });
}

std::vector<std::string> AppTestRunner::available_suites()
{
    // A new suite needs a name here and a branch in run: with the name alone, run would accept it,
    // produce no cases and count as passed.
    return {"all", "whitelist", "tls"};
}

AppTestRunner::Result AppTestRunner::run(const Options& options) const
{
    Result result;
    // Letter case is ignored, an empty name means "all", and "whitelists" is taken as "whitelist".
    // So "Whitelists" ends up as "whitelist".
    std::string name = TextEncoding::to_lower_ascii(options.suite);
    if (name.empty()) {
        name = "all";
    }
    if (name == "whitelists") {
        name = "whitelist";
    }
    // Set before the name is checked, so a refused suite is reported under its normalized name
    // while the error quotes the user's spelling.
    result.suite = name;

    const auto suites = available_suites();
    if (std::find(suites.begin(), suites.end(), name) == suites.end()) {
        // For "foo" the finished text is "Unknown test suite 'foo'. Supported suites: all
        // whitelist tls."
        result.error = "Unknown test suite '" + options.suite + "'. Supported suites:";
        for (const auto& suite : suites) {
            result.error += " " + suite;
        }
        result.error += ".";
        return result;
    }
    // "all" enters both this branch and the next, so the whitelist cases come before the TLS case.
    if (name == "all" || name == "whitelist") {
        auto checks = run_whitelist_checks();
        result.cases.insert(result.cases.end(), checks.begin(), checks.end());
    }
    if (name == "all" || name == "tls") {
        result.cases.push_back(run_tls_check());
    }
    return result;
}
