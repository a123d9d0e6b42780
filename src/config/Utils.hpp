#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small program-wide functions: the one conversion between paths and UTF-8
// text, environment access, directories, sizes, the model storage folder and
// a few text transforms for paths and folder labels.
namespace Utils {

std::string path_to_utf8(const std::filesystem::path& path);
std::filesystem::path utf8_to_path(std::string_view utf8);

// Environment access. Every read and write of the process environment made by
// this program goes through these functions, which share one process-wide
// lock: glibc's setenv is not safe against a concurrent getenv.
std::optional<std::string> getenv_utf8(const char* name);
void setenv_utf8(const char* name, std::string_view value);
void unsetenv_utf8(const char* name);
// Held by code that reads the whole environment at once (child process set-up).
std::unique_lock<std::mutex> lock_environment();

// The per-user data folder of the XDG base directories: XDG_DATA_HOME, else
// HOME followed by ".local/share"; nothing when neither is set and not empty
// (a folder is never built from an empty HOME, which would put it at "/" or
// in the working folder).
std::optional<std::filesystem::path> user_data_folder();

std::string get_executable_path();
bool is_valid_directory(const char* path);
void ensure_directory_exists(const std::string& utf8_dir);

std::string format_size(std::int64_t bytes);
bool is_network_available();
// Replaces the probe behind is_network_available (a test seam); an empty
// probe restores the name lookup.
void set_network_availability_probe(std::function<bool()> probe);

void set_llm_storage_directory_override(const std::string& utf8_dir);
std::string get_llm_storage_directory_override();
std::string get_default_llm_destination();
// The folder that applies when no storage folder is chosen: the model folder
// variables, else the per-user data folder. Throws "HOME not set".
std::string get_default_llm_destination_without_override();
std::string get_file_name_from_url(const std::string& url);
std::string make_default_path_to_file_from_download_url(const std::string& url);

std::string abbreviate_user_path(const std::string& utf8_path);
std::string filesystem_comparison_key(const std::string& utf8_path);
std::string sanitize_path_label(const std::string& utf8_label);
// The characters a file or folder name may not hold on any supported system.
bool is_reserved_in_names(char c);

std::vector<std::uint8_t> hex_to_vector(std::string_view hex);
const char* to_cstr(const std::u8string& text);

constexpr bool is_os_windows() { return false; }
constexpr bool is_os_macos() { return false; }
constexpr bool is_os_linux() { return true; }

} // namespace Utils

// Thin wrappers over the dynamic loader.
void* loadLibrary(const char* path);
void* getSymbol(void* handle, const char* name);
int closeLibrary(void* handle);
