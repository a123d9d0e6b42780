#pragma once

#include "CapturedLog.hpp"
#include <spdlog/logger.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace tessary::test {

// "core_logger" as "[level] message" from debug up, as the runtime tests read it.
class RuntimeLog : public CapturedLog {
public:
    RuntimeLog() : CapturedLog("core_logger", "[%l] %v", spdlog::level::debug) {}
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
