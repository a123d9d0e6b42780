#include "app/AppTestRunner.hpp"

#include "llm/CurlTls.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <memory>

namespace {

// The three whitelist checks drive the categorization service with a fake
// model client. Until that service is part of the program they report that
// plainly as failures: a suite that checked nothing must not pass.
constexpr const char* kWhitelistCheckNames[] = {
    "large whitelist uses compact prompt candidates",
    "large whitelist preserves permitted model choice",
    "large whitelist preserves unicode labels",
};

std::vector<AppTestRunner::CaseResult> run_whitelist_checks()
{
    std::vector<AppTestRunner::CaseResult> results;
    for (const char* name : kWhitelistCheckNames) {
        results.push_back({name, false, "Not run: the categorization service is not part of this build yet."});
    }
    return results;
}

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
    if (handle != nullptr) {
        curl_easy_cleanup(handle);
    }
    curl_global_cleanup();
    return result;
}

} // namespace

bool AppTestRunner::Result::passed() const
{
    return error.empty()
        && std::all_of(cases.begin(), cases.end(), [](const CaseResult& c) { return c.passed; });
}

std::vector<std::string> AppTestRunner::available_suites()
{
    return {"all", "whitelist", "tls"};
}

AppTestRunner::Result AppTestRunner::run(const Options& options) const
{
    Result result;
    std::string name = options.suite;
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    if (name.empty()) {
        name = "all";
    }
    if (name == "whitelists") {
        name = "whitelist";
    }
    result.suite = name;

    const auto suites = available_suites();
    if (std::find(suites.begin(), suites.end(), name) == suites.end()) {
        result.error = "Unknown test suite '" + options.suite + "'. Supported suites:";
        for (const auto& suite : suites) {
            result.error += " " + suite;
        }
        result.error += ".";
        return result;
    }
    if (name == "all" || name == "whitelist") {
        auto checks = run_whitelist_checks();
        result.cases.insert(result.cases.end(), checks.begin(), checks.end());
    }
    if (name == "all" || name == "tls") {
        result.cases.push_back(run_tls_check());
    }
    return result;
}
