#pragma once

#include <spdlog/logger.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace tessary::test {

// Registers a "core_logger" that writes into memory for the life of the
// object (the previous one, if any, comes back afterwards).
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    std::string text() const;
    bool contains(const std::string& needle) const { return text().find(needle) != std::string::npos; }
    // Position of a line in the log, npos when absent (to check an order).
    std::size_t position(const std::string& needle) const { return text().find(needle); }

private:
    std::shared_ptr<std::ostringstream> stream_;
    std::shared_ptr<spdlog::logger> previous_;
};

// The CPU runtime pack of this build (llama.cpp libraries and our chat
// library) and its pack list, as the build staged them.
struct BuildPack {
    static std::filesystem::path runtime_dir();
    static std::filesystem::path manifest();
    // The pack archive "cpu.zip" the build made from that folder.
    static std::filesystem::path archive();
};

// An application folder (the folder of an executable) with the build's pack list.
std::filesystem::path make_application_folder(const std::filesystem::path& folder);
// Copies the pack into <backends root>/lib/ggml/wocuda for the current
// environment and returns that folder.
std::filesystem::path install_cpu_pack(const std::filesystem::path& application_folder);

// Loads the runtime once for this test process, from a private installation
// that outlives every test. Leaves the variables the loader sets.
void ensure_runtime_loaded();

} // namespace tessary::test
