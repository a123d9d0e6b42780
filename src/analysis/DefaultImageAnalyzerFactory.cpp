#include "analysis/DefaultImageAnalyzerFactory.hpp"

#include <mutex>

namespace {

std::mutex& factory_mutex()
{
    static std::mutex mutex;
    return mutex;
}

DefaultImageAnalyzerFactory::Factory& installed()
{
    static DefaultImageAnalyzerFactory::Factory factory;
    return factory;
}

} // namespace

void DefaultImageAnalyzerFactory::install(Factory factory)
{
    std::lock_guard lock(factory_mutex());
    installed() = std::move(factory);
}

DefaultImageAnalyzerFactory::Factory DefaultImageAnalyzerFactory::get()
{
    std::lock_guard lock(factory_mutex());
    return installed();
}
