#pragma once

#include <spdlog/sinks/base_sink.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <mutex>

// A size-rotated log file: "core.log" with backups "core.1.log" (newest) up to
// "core.N.log". The running size counts text left by earlier runs.
class NativeRotatingFileSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    NativeRotatingFileSink(std::filesystem::path base_path, std::size_t max_size, std::size_t max_files);

    void open();
    void rotate();
    std::filesystem::path backup_path(std::size_t index) const;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override;

private:
    std::filesystem::path base_path_;
    std::ofstream stream_;
    std::size_t max_size_;
    std::size_t max_files_;
    std::size_t current_size_;
};
