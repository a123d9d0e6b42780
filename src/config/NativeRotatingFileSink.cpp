/*
 * Writes formatted log messages to a file and rotates it into numbered backups before a message
 * would push it past the size limit. The base sink calls sink_it_ and flush_ with its mutex held;
 * open and rotate take no lock themselves. Failures are thrown as exceptions for spdlog to handle.
 */
#include "config/NativeRotatingFileSink.hpp"

#include "config/Utils.hpp"

#include <spdlog/common.h>

NativeRotatingFileSink::NativeRotatingFileSink(std::filesystem::path base_path,
                                               std::size_t max_size,
                                               std::size_t max_files)
    : base_path_(std::move(base_path))
    , max_size_(max_size)
    , max_files_(max_files)
    , current_size_(0)
{
    // With no backups the loop in rotate would move nothing, and the full file would just be
    // reopened for appending.
    if (max_size_ == 0 || max_files_ == 0) {
        throw spdlog::spdlog_ex("Invalid log rotation limits");
    }
    if (base_path_.has_parent_path()) {
        std::filesystem::create_directories(base_path_.parent_path());
    }
    open();
}

void NativeRotatingFileSink::open()
{
    stream_.clear();
    stream_.open(base_path_, std::ios::out | std::ios::app | std::ios::binary);
    if (!stream_.is_open()) {
        throw spdlog::spdlog_ex("Cannot open log: " + Utils::path_to_utf8(base_path_));
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(base_path_, ec);
    // Appending continues an existing file, so its length is the starting count; an unreadable
    // length counts as 0.
    current_size_ = ec ? 0 : static_cast<std::size_t>(size);
}

std::filesystem::path NativeRotatingFileSink::backup_path(std::size_t index) const
{
    // For base core.log and index 2 this gives core.2.log in the same folder.
    auto name = base_path_.stem();
    name += "." + std::to_string(index);
    name += base_path_.extension();
    return base_path_.parent_path() / name;
}

void NativeRotatingFileSink::rotate()
{
    stream_.close();
    if (stream_.fail()) {
        stream_.setstate(std::ios::failbit);
    }
    // Works from the oldest down so that each target is free before its rename. With three
    // backups, core.3.log is removed, core.2.log becomes core.3.log, core.1.log becomes
    // core.2.log, and core.log becomes core.1.log.
    for (std::size_t i = max_files_; i >= 1; --i) {
        const auto source = i == 1 ? base_path_ : backup_path(i - 1);
        const auto target = backup_path(i);
        std::filesystem::remove(target); // absent is fine; other errors throw
        if (std::filesystem::exists(source)) {
            std::filesystem::rename(source, target);
        }
    }
    open();
}

void NativeRotatingFileSink::sink_it_(const spdlog::details::log_msg& msg)
{
    spdlog::memory_buf_t formatted;
    formatter_->format(msg, formatted);
    const std::size_t length = formatted.size();
    // A message that exactly reaches the limit still fits. One larger than the whole limit goes
    // into an empty file unsplit, since rotating an empty file would gain no room.
    if (current_size_ != 0 && current_size_ + length > max_size_) {
        rotate();
    }
    stream_.write(formatted.data(), static_cast<std::streamsize>(length));
    if (!stream_) {
        throw spdlog::spdlog_ex("Cannot write log: " + Utils::path_to_utf8(base_path_));
    }
    current_size_ += length;
}

void NativeRotatingFileSink::flush_()
{
    stream_.flush();
    if (!stream_) {
        throw spdlog::spdlog_ex("Cannot flush log: " + Utils::path_to_utf8(base_path_));
    }
}
