/*
 * Declares the self-test runner, which takes a suite name and returns the outcome of its checks.
 */
#pragma once

#include <string>
#include <vector>

// The program's own end-to-end checks, run by "--self-test[=suite]".
class AppTestRunner {
public:
    struct Options {
        std::string suite;
    };
    struct CaseResult {
        std::string name;
        bool passed = false;
        std::string detail;
    };
    struct Result {
        std::string suite;
        std::vector<CaseResult> cases;
        // Set when the suite name is unknown; passed() is then false whatever cases holds.
        std::string error;
        bool passed() const;
    };

    static std::vector<std::string> available_suites();
    Result run(const Options& options) const;
};
