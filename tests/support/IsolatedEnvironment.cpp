#include "IsolatedEnvironment.hpp"

#include "config/Utils.hpp"

#include <stdexcept>

namespace tessary::test {

ScopedEnvVar::ScopedEnvVar(std::string name, std::optional<std::string> value)
    : name_(std::move(name))
    , previous_(Utils::getenv_utf8(name_.c_str()))
{
    if (value) {
        Utils::setenv_utf8(name_.c_str(), *value);
    } else {
        Utils::unsetenv_utf8(name_.c_str());
    }
}

ScopedEnvVar::~ScopedEnvVar()
{
    if (previous_) {
        Utils::setenv_utf8(name_.c_str(), *previous_);
    } else {
        Utils::unsetenv_utf8(name_.c_str());
    }
}

IsolatedEnvironment::IsolatedEnvironment()
{
    if (!dir_.isValid()) {
        throw std::runtime_error("cannot create a temporary folder for the test");
    }
    for (const auto& dir : {home(), config_dir(), data_home(), cache_home()}) {
        std::filesystem::create_directories(dir);
    }
    set("HOME", Utils::path_to_utf8(home()));
    set("TESSARY_CONFIG_DIR", Utils::path_to_utf8(config_dir()));
    set("XDG_DATA_HOME", Utils::path_to_utf8(data_home()));
    set("XDG_CACHE_HOME", Utils::path_to_utf8(cache_home()));
    // Tests run side by side; a local model spinning one thread per core in
    // every one of them slows all of them down by orders of magnitude.
    set("TESSARY_LLM_THREADS", "2");
}

IsolatedEnvironment::~IsolatedEnvironment()
{
    // Newest first, so a variable set twice ends with its value from before.
    while (!vars_.empty()) {
        vars_.pop_back();
    }
}

std::filesystem::path IsolatedEnvironment::root() const
{
    return Utils::utf8_to_path(dir_.path().toStdString());
}

std::filesystem::path IsolatedEnvironment::make_dir(const std::string& name) const
{
    const auto dir = root() / name;
    std::filesystem::create_directories(dir);
    return dir;
}

void IsolatedEnvironment::set(const std::string& name, std::optional<std::string> value)
{
    vars_.push_back(std::make_unique<ScopedEnvVar>(name, std::move(value)));
}

} // namespace tessary::test
