#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessary::test {

// Sets one environment variable (or removes it) for the life of the object
// and puts the old value back afterwards.
class ScopedEnvVar {
public:
    ScopedEnvVar(std::string name, std::optional<std::string> value);
    ~ScopedEnvVar();
    ScopedEnvVar(const ScopedEnvVar&) = delete;
    ScopedEnvVar& operator=(const ScopedEnvVar&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

// Gives a test its own TESSARY_CONFIG_DIR, XDG_DATA_HOME, XDG_CACHE_HOME and
// HOME below a fresh temporary folder, so no test touches the real home.
class IsolatedEnvironment {
public:
    IsolatedEnvironment();
    ~IsolatedEnvironment();

    std::filesystem::path root() const;
    std::filesystem::path home() const { return root() / "home"; }
    std::filesystem::path config_dir() const { return root() / "config"; }
    std::filesystem::path data_home() const { return root() / "data"; }
    std::filesystem::path cache_home() const { return root() / "cache"; }
    // A fresh folder below the root for the test's own files.
    std::filesystem::path make_dir(const std::string& name) const;

    // Sets or removes a further variable until the environment ends.
    void set(const std::string& name, std::optional<std::string> value);

private:
    QTemporaryDir dir_;
    std::vector<std::unique_ptr<ScopedEnvVar>> vars_;
};

} // namespace tessary::test
