/*
 * Joins paths, the environment, the model storage folder and text clean-up for names, and wraps
 * the dynamic loader. Paths are kept as raw bytes, so a path and its text convert both ways
 * without loss. Three pieces of shared state, namely the process environment, the storage override
 * and the network probe, each sit behind their own mutex and are handed out as copies. The storage
 * folder is settled in order: override, then environment variables, then the per-user data folder.
 * Label and key functions rely on UnicodeText for decoding, while failures surface as exceptions,
 * empty optionals or the loader's own return values.
 */
#include "config/Utils.hpp"
#include "config/DownloadHostCheck.hpp"


#include "config/Logger.hpp"
#include "config/TextEncoding.hpp"
#include "config/UnicodeText.hpp"

#include <QChar>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include <dlfcn.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A function-local static is built on first use, so code that runs during static initialization in
// another source file can already take the lock.
std::mutex& environment_mutex()
{
    static std::mutex mutex;
    return mutex;
}

// The mutex guards the value next to it; both are reached through storage_override(), and the text
// is copied in or out under the lock.
struct StorageOverride {
    std::mutex mutex;
    std::string value;
};

StorageOverride& storage_override()
{
    static StorageOverride instance;
    return instance;
}

void replace_backslashes(std::string& text)
{
    for (char& c : text) {
        if (c == '\\') {
            c = '/';
        }
    }
}

// Returns an empty text when the input holds nothing but separators, which abbreviate_user_path
// takes as a sign to try its next choice.
std::string strip_leading_separators(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == '/' || text[i] == '\\')) {
        ++i;
    }
    return std::string(text.substr(i));
}

// Falls back to stderr when no core logger exists, so an error raised before logging is set up
// still shows. The arguments are forwarded in one branch only, so they are never used after a
// move.
template <typename... Args>
void log_error(fmt::format_string<Args...> format, Args&&... args)
{
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->error(format, std::forward<Args>(args)...);
    } else {
        std::fputs((fmt::format(format, std::forward<Args>(args)...) + "\n").c_str(), stderr);
    }
}

// Returns -1 for a character that is not a hex digit; callers must test for it before doing
// arithmetic.
int hex_digit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

namespace Utils {

std::string path_to_utf8(const std::filesystem::path& path)
{
    // Linux paths are byte strings; they pass through unchanged.
    return path.native();
}

// The view need not end in a zero byte, so it is copied into a string first.
std::filesystem::path utf8_to_path(std::string_view utf8)
{
    return std::filesystem::path(std::string(utf8));
}

// An unset variable gives nullopt and a variable set to nothing gives an empty string, so callers
// that treat both alike test for both.
std::optional<std::string> getenv_utf8(const char* name)
{
    std::lock_guard lock(environment_mutex());
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    // The copy is made while the lock is held, because a later setenv or unsetenv may invalidate
    // the pointer getenv returned.
    return std::string(value);
}

void setenv_utf8(const char* name, std::string_view value)
{
    std::lock_guard lock(environment_mutex());
    ::setenv(name, std::string(value).c_str(), 1);
}

void unsetenv_utf8(const char* name)
{
    std::lock_guard lock(environment_mutex());
    ::unsetenv(name);
}

// The mutex is not recursive: a thread that holds this lock must not call getenv_utf8, setenv_utf8
// or unsetenv_utf8, nor anything that reads the environment through them, such as
// user_data_folder, or it blocks itself.
std::unique_lock<std::mutex> lock_environment()
{
    return std::unique_lock(environment_mutex());
}

std::string get_executable_path()
{
    constexpr std::size_t kBufferSize = 1024;
    char buffer[kBufferSize];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, kBufferSize);
    if (length < 0) {
        throw std::runtime_error("Failed to determine the executable path");
    }
    // readlink cuts a long target off silently and adds no terminating zero. A result that fills
    // the buffer may therefore be cut and is refused, and the string is built from the explicit
    // length.
    if (static_cast<std::size_t>(length) >= kBufferSize) {
        throw std::runtime_error("Path buffer too small");
    }
    return std::string(buffer, static_cast<std::size_t>(length));
}

bool is_valid_directory(const char* path)
{
    if (path == nullptr || *path == '\0') {
        return false;
    }
    // With the error_code overload, a path that cannot be examined counts as no directory instead
    // of throwing.
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::path(path), ec);
}

void ensure_directory_exists(const std::string& utf8_dir)
{
    try {
        const auto dir = utf8_to_path(utf8_dir);
        std::error_code ec;
        const auto status = std::filesystem::status(dir, ec);
        // A missing path can also set the error code, so not_found is let through here and leads
        // to creation below; any other error is thrown.
        if (ec && status.type() != std::filesystem::file_type::not_found) {
            throw std::filesystem::filesystem_error("Cannot read status", dir, ec);
        }
        if (status.type() == std::filesystem::file_type::not_found) {
            std::filesystem::create_directories(dir);
        }
    } catch (const std::exception& error) {
        log_error("Error creating log directory: {}", error.what());
        // The error is logged and then passed on, so the caller still has to handle it.
        throw;
    }
}

// Units step by 1024 and show two decimals: 1536 gives "1.50 KB". The unit is picked before
// rounding, so 1048575 shows as "1024.00 KB". A negative count falls through to plain bytes.
std::string format_size(std::int64_t bytes)
{
    constexpr std::int64_t kKiB = 1024;
    constexpr std::int64_t kMiB = kKiB * 1024;
    constexpr std::int64_t kGiB = kMiB * 1024;
    char buffer[64];
    if (bytes >= kGiB) {
        std::snprintf(buffer, sizeof buffer, "%.2f GB", static_cast<double>(bytes) / kGiB);
    } else if (bytes >= kMiB) {
        std::snprintf(buffer, sizeof buffer, "%.2f MB", static_cast<double>(bytes) / kMiB);
    } else if (bytes >= kKiB) {
        std::snprintf(buffer, sizeof buffer, "%.2f KB", static_cast<double>(bytes) / kKiB);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.2f B", static_cast<double>(bytes));
    }
    return buffer;
}

namespace {

std::mutex& network_probe_mutex()
{
    static std::mutex mutex;
    return mutex;
}

// Callers hold network_probe_mutex() while they touch the returned reference.
std::function<bool()>& network_probe()
{
    static std::function<bool()> probe;
    return probe;
}

} // namespace

void set_network_availability_probe(std::function<bool()> probe)
{
    std::lock_guard lock(network_probe_mutex());
    network_probe() = std::move(probe);
}

bool is_network_available()
{
    std::function<bool()> probe;
    {
        std::lock_guard lock(network_probe_mutex());
        // The probe is copied under the lock and run after its release, so a slow probe holds up
        // no other thread and one that replaces itself does not deadlock.
        probe = network_probe();
    }
    if (probe) return probe();
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    // Success means that the name resolved; no connection is opened. The call can block for as
    // long as the resolver takes.
    const int rc = ::getaddrinfo("example.com", "80", &hints, &result);
    if (result != nullptr) {
        ::freeaddrinfo(result);
    }
    return rc == 0;
}

// Hands out a copy, so a caller can keep the current probe and put it back after replacing it.
std::function<bool()> network_availability_probe()
{
    std::lock_guard lock(network_probe_mutex());
    return network_probe();
}

// Surrounding blanks are trimmed before storing, so an override of blanks is the same as an empty
// one, which get_default_llm_destination treats as no override.
void set_llm_storage_directory_override(const std::string& utf8_dir)
{
    auto& store = storage_override();
    std::string trimmed = TextEncoding::trim_ascii(utf8_dir);
    std::lock_guard lock(store.mutex);
    store.value = std::move(trimmed);
}

std::string get_llm_storage_directory_override()
{
    auto& store = storage_override();
    std::lock_guard lock(store.mutex);
    return store.value;
}

std::string get_default_llm_destination()
{
    if (auto override_dir = get_llm_storage_directory_override(); !override_dir.empty()) {
        return override_dir;
    }
    return get_default_llm_destination_without_override();
}

std::string get_default_llm_destination_without_override()
{
    for (const char* name : {"TESSARY_LLM_STORAGE_DIR", "TESSARY_LLM_DIR"}) {
        // The emptiness test sees the value as read; a value of blanks is taken
        // and trims to an empty text.
        if (auto value = getenv_utf8(name); value && !value->empty()) {
            return TextEncoding::trim_ascii(*value);
        }
    }
    if (const auto data = user_data_folder()) {
        return path_to_utf8(*data / "tessary" / "llms");
    }
    throw std::runtime_error("HOME not set");
}

std::optional<std::filesystem::path> user_data_folder()
{
    if (auto data_home = getenv_utf8("XDG_DATA_HOME"); data_home && !data_home->empty()) {
        return utf8_to_path(*data_home);
    }
    if (auto home = getenv_utf8("HOME"); home && !home->empty()) {
        return utf8_to_path(*home) / ".local" / "share";
    }
    return std::nullopt;
}

// Takes what follows the last slash, so "models/a.bin" gives "a.bin". A text with no slash, or one
// that ends in a slash, throws.
std::string get_file_name_from_url(const std::string& url)
{
    const auto slash = url.find_last_of('/');
    if (url.empty() || slash == std::string::npos || slash + 1 == url.size()) {
        throw std::runtime_error("Invalid download URL: can't extract filename");
    }
    return url.substr(slash + 1);
}

std::string make_default_path_to_file_from_download_url(const std::string& url)
{
    const std::string file_name = get_file_name_from_url(url);
    return path_to_utf8(utf8_to_path(get_default_llm_destination()) / utf8_to_path(file_name));
}

// Shortens a path for display: with HOME at /home/ann, "/home/ann/docs/a.txt" becomes
// "docs/a.txt", and "/opt/x" outside it becomes "opt/x". The result has lost its root, so it
// cannot be used to open the file.
std::string abbreviate_user_path(const std::string& utf8_path)
{
    if (utf8_path.empty()) {
        return {};
    }
    const auto normal_path = utf8_to_path(utf8_path).lexically_normal();
    std::string normalized = path_to_utf8(normal_path);
    replace_backslashes(normalized);

    std::vector<std::string> prefixes;
    for (const char* name : {"HOME", "USERPROFILE"}) {
        auto value = getenv_utf8(name);
        if (!value || value->empty()) {
            continue;
        }
        replace_backslashes(*value);
        // The closing slash makes the prefix end at a folder boundary, so /home/ann does not match
        // /home/anna/x.
        if (value->back() != '/') {
            value->push_back('/');
        }
        prefixes.push_back(std::move(*value));
    }
    for (const auto& prefix : prefixes) {
        if (normalized.starts_with(prefix)) {
            std::string rest = strip_leading_separators(std::string_view(normalized).substr(prefix.size()));
            if (!rest.empty()) {
                return rest;
            }
        }
    }
    if (std::string rest = strip_leading_separators(normalized); !rest.empty()) {
        return rest;
    }
    // Reached when the path is only separators; for "/" the file name is empty, and so is the
    // result.
    std::string file_name = path_to_utf8(normal_path.filename());
    replace_backslashes(file_name);
    return file_name;
}

// Composed and decomposed spellings share a key: "e" followed by U+0301 gives the same key as
// U+00E9. Letter case is kept.
std::string filesystem_comparison_key(const std::string& utf8_path)
{
    // ASCII text is its own NFC form, and most paths are ASCII: the cache
    // keys each file's folder and name several times.
    if (TextEncoding::is_ascii(utf8_path)) {
        return utf8_path;
    }
    // A Linux name that is not UTF-8 keeps its bytes as its key: replacing the
    // bad bytes would give different files one key, and a store keyed by it
    // would take one file for another.
    const auto text = UnicodeText::decode_strict(utf8_path);
    if (!text) {
        return utf8_path;
    }
    return UnicodeText::to_utf8(text->normalized(QString::NormalizationForm_C));
}

bool is_reserved_in_names(char c)
{
    switch (c) {
    case '<': case '>': case ':': case '"': case '/':
    case '\\': case '|': case '?': case '*':
        return true;
    default:
        return false;
    }
}

// Traced on " a/b: c.. ": reserved characters become spaces, simplified() leaves "a b c..", and
// the trailing dots go, giving "a b c". A label such as "..." ends up empty, so callers must
// expect that.
std::string sanitize_path_label(const std::string& utf8_label)
{
    QString text = UnicodeText::decode_lossy(utf8_label);
    text.remove(QChar(QChar::ReplacementCharacter));
    text = text.normalized(QString::NormalizationForm_C);

    // A folder name must show what it is: characters that show nothing or
    // reorder what follows them (a right-to-left override, a zero-width
    // space) are dropped, so "\u202Eevil" cannot be shown as "live".
    text = UnicodeText::without_invisibles(text);

    QString cleaned;
    cleaned.reserve(text.size());
    for (const QChar ch : std::as_const(text)) {
        if (ch.category() == QChar::Other_Control) {
            continue;
        }
        // The range test comes before the narrowing cast; without it U+012F would shrink to 0x2F
        // and pass for a slash.
        if (ch.unicode() < 0x80 && is_reserved_in_names(static_cast<char>(ch.unicode()))) {
            cleaned.append(QLatin1Char(' '));
        } else {
            cleaned.append(ch);
        }
    }
    cleaned = cleaned.simplified();
    // Dots and spaces are removed in one loop because chopping one can expose the other, as in "a.
    // .".
    while (!cleaned.isEmpty() && (cleaned.back() == QLatin1Char('.') || cleaned.back() == QLatin1Char(' '))) {
        cleaned.chop(1);
    }
    return UnicodeText::to_utf8(cleaned);
}

std::vector<std::uint8_t> hex_to_vector(std::string_view hex)
{
    if (hex.size() % 2 != 0) {
        throw std::invalid_argument("Hex string must have even length");
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hex_digit(hex[i]);
        const int low = hex_digit(hex[i + 1]);
        if (high < 0 || low < 0) {
            throw std::invalid_argument("Hex string contains invalid characters");
        }
        // Two digits make one byte: "1f" gives 1 * 16 + 15 = 31.
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

// The pointer belongs to the argument: it is valid only while that string lives unchanged, so a
// temporary must not outlast the full expression.
const char* to_cstr(const std::u8string& text)
{
    return reinterpret_cast<const char*>(text.c_str());
}

} // namespace Utils

// Returns null on failure. RTLD_LAZY puts off resolving functions until their first call, so a
// missing one may not show up at load time.
void* loadLibrary(const char* path)
{
    return ::dlopen(path, RTLD_LAZY);
}

void* getSymbol(void* handle, const char* name)
{
    return ::dlsym(handle, name);
}

// Returns 0 on success. Pointers obtained from getSymbol must not be used once the library is
// unloaded.
int closeLibrary(void* handle)
{
    return ::dlclose(handle);
}
