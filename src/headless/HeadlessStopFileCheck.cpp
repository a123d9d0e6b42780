#include "headless/HeadlessStopFileCheck.hpp"

#include "headless/HeadlessStopSignals.hpp"

#include <system_error>

namespace fs = std::filesystem;

fs::path HeadlessStopFileCheck::stop_file_for(const fs::path& status_file)
{
    fs::path stop_file = status_file;
    stop_file += ".stop";
    return stop_file;
}

HeadlessStopFileCheck::HeadlessStopFileCheck(const std::optional<fs::path>& status_file)
{
    if (status_file && !status_file->empty()) {
        stop_file_ = stop_file_for(*status_file);
    }
}

bool HeadlessStopFileCheck::requested()
{
    if (requested_.load()) {
        return true;
    }
    std::error_code error;
    if (HeadlessStopSignals::received() || (stop_file_ && fs::exists(*stop_file_, error))) {
        requested_.store(true);
    }
    return requested_.load();
}
