/*
 * Fetches an update's installer package into a cache folder, checks its digest and yields the path
 * of what to launch. prepare drives the work: it reuses a cached package that still matches the
 * digest, otherwise downloads to a side file, verifies that and renames it, then unpacks the
 * package if it is an archive. Downloading and launching go through two functions fixed at
 * construction. The download function reports trouble by throwing, and prepare turns those
 * exceptions into a result with a status and a message.
 */
#include "updates/UpdateInstaller.hpp"

#include "config/Logger.hpp"
#include "config/Settings.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "llm/CurlTls.hpp"
#include "llm/TransferUrlPolicy.hpp"
#include "plugin_packages/PluginPackageSignature.hpp"
#include "updates/UpdateArchiveExtractor.hpp"

#include <QUrl>

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr long kConnectTimeoutSeconds = 10;
constexpr long kLowSpeedBytesPerSecond = 1024;

// One value for the whole process, created on first use. It is atomic, so it can be changed while
// another thread sets up a download; a transfer reads it once, before it starts.
std::atomic<long>& low_speed_seconds()
{
    static std::atomic<long> seconds{30};
    return seconds;
}

// Works byte by byte and keeps the feed's version text from adding a path separator to the file
// name: "1.2/3 b" becomes "1.2_3_b". Different versions can end up with the same name; the digest
// check in prepare then decides whether the cached file fits.
std::string version_part(const std::string& version)
{
    std::string part = version;
    for (char& c : part) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_';
        if (!keep) {
            c = '_';
        }
    }
    return part;
}

// Takes what follows the last slash of the URL's path, so a query or fragment never reaches the
// file name: a path of "/a/setup%20x.zip" gives "setup x.zip". A path that is empty or ends in a
// slash gives the fallback name.
std::string installer_file_name(const std::string& installer_url)
{
    const QUrl url = QUrl::fromUserInput(QString::fromStdString(installer_url));
    // Decoding comes before the search for the last slash, so an encoded slash (%2F) separates as
    // well and does not end up inside the name.
    const QString path = url.path(QUrl::FullyDecoded);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = slash >= 0 ? path.mid(slash + 1) : path;
    return name.isEmpty() ? std::string("tsry-update-installer") : name.toStdString();
}

// The error_code overload does not throw when removal fails, and a missing file is no error, so
// callers need not test for existence first.
void remove_quietly(const fs::path& path)
{
    std::error_code ignored;
    fs::remove(path, ignored);
}

void remove_tree_quietly(const fs::path& path)
{
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

UpdatePreparationResult failed(std::string message)
{
    return {UpdatePreparationResult::Status::Failed, {}, std::move(message)};
}

// Borrowed pointers handed to the libcurl callbacks; all three must be set and outlive the
// transfer. The two functions pointed to may themselves be empty.
struct TransferState {
    std::FILE* file = nullptr;
    const UpdateInstaller::ProgressCallback* progress = nullptr;
    const UpdateInstaller::CancelPredicate* cancel = nullptr;
};

std::size_t write_to_file(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* state = static_cast<TransferState*>(user);
    // fwrite counts whole items, libcurl expects bytes, hence the multiplication. After a short
    // write, such as on a full disk, the smaller number makes libcurl end the transfer with a
    // write error.
    return std::fwrite(data, size, count, state->file) * size;
}

// A nonzero return makes curl_easy_perform give CURLE_ABORTED_BY_CALLBACK, which default_download
// turns into DownloadCanceledError. Cancelling is asked first, so no progress is reported once it
// is requested.
int transfer_info(void* user, curl_off_t total, curl_off_t current, curl_off_t, curl_off_t)
{
    auto* state = static_cast<TransferState*>(user);
    if (*state->cancel && (*state->cancel)()) {
        return 1;
    }
    if (*state->progress) {
        // The total is 0 while the size is unknown; then only the byte count is shown and nothing
        // is divided by zero. With 50 of 200 bytes the fraction is 0.25.
        if (total >= 1) {
            (*state->progress)(static_cast<double>(current) / static_cast<double>(total),
                               fmt::format("Downloaded {} / {}", Utils::format_size(current),
                                           Utils::format_size(total)));
        } else {
            (*state->progress)(0.0, fmt::format("Downloaded {}", Utils::format_size(current)));
        }
    }
    return 0;
}

} // namespace

// Settings is held by reference and must outlive this object. Since empty functions are replaced
// here, download_ and launch_ can be called without a test.
UpdateInstaller::UpdateInstaller(Settings& settings, DownloadFunction download, LaunchFunction launch)
    : settings_(settings),
      download_(download ? std::move(download) : DownloadFunction(&UpdateInstaller::default_download)),
      launch_(launch ? std::move(launch) : LaunchFunction(&UpdateInstaller::default_launch))
{
}

bool UpdateInstaller::supports_auto_install(const UpdateInfo&) const
{
    return false;
}

fs::path UpdateInstaller::updates_dir() const
{
    return Utils::utf8_to_path(settings_.get_config_dir()) / "updates";
}

// Version "2.1.0" and file "setup.zip" give "v2.1.0-setup.zip". The version keeps apart releases
// whose installers share one file name.
fs::path UpdateInstaller::package_path_for(const UpdateInfo& info) const
{
    return updates_dir() /
           Utils::utf8_to_path("v" + version_part(info.current_version) + "-" +
                               installer_file_name(info.installer_url));
}

// Appends to the full name instead of replacing the extension, so "a.zip" and "a.msi" get separate
// folders.
fs::path UpdateInstaller::extracted_installer_root_for(const fs::path& package) const
{
    fs::path root = package.parent_path() / package.filename();
    root += ".contents";
    return root;
}

std::string UpdateInstaller::compute_sha256(const fs::path& path) const
{
    return sha256_hex_of_file(path, "Failed to open installer for SHA-256 verification.",
                              "Failed while reading installer for SHA-256 verification.");
}

// False covers a mismatch, an empty digest, a missing file and a read error alike; prepare treats
// them all as a package it cannot use.
bool UpdateInstaller::verify_file(const fs::path& path, const std::string& expected) const
{
    std::error_code ec;
    if (expected.empty() || !fs::exists(path, ec)) {
        return false;
    }
    // The comparison below is exact text, so spaces are dropped and letters lowered first: "AB 12"
    // is compared as "ab12".
    std::string wanted;
    for (const char c : expected) {
        if (!TextEncoding::is_ascii_space(c)) {
            wanted += TextEncoding::to_lower_ascii(c);
        }
    }
    try {
        return compute_sha256(path) == wanted;
    } catch (const std::exception& e) {
        if (auto logger = Logger::get_logger("core_logger")) {
            logger->warn("Failed to verify installer '{}': {}", Utils::path_to_utf8(path), e.what());
        } else {
            std::fprintf(stderr, "Failed to verify installer '%s': %s\n", Utils::path_to_utf8(path).c_str(),
                         e.what());
        }
        return false;
    }
}

// Blocks until the installer is ready, failed or cancelled. The cancel predicate goes only to the
// download function, so verification and extraction run to their end.
UpdatePreparationResult UpdateInstaller::prepare(const UpdateInfo& info, const ProgressCallback& progress,
                                                 const CancelPredicate& cancel) const
{
    if (info.installer_url.empty()) {
        return failed("No installer URL is available for this update.");
    }
    // verify_file rejects an empty digest, so going on would download a package that could not
    // pass.
    if (info.installer_sha256.empty()) {
        return failed("No installer SHA-256 is available for this update.");
    }
    const fs::path package = package_path_for(info);
    // The side file lies in the package's own folder, so the later rename stays within one
    // directory and the final name does not hold a half-written download.
    fs::path temporary = package;
    temporary += ".part";
    const fs::path contents = extracted_installer_root_for(package);
    std::error_code ec;
    fs::create_directories(package.parent_path(), ec);
    if (ec) {
        return failed("Failed to create updater cache directory: " + ec.message());
    }
    const auto report = [&](double fraction, const char* label) {
        if (progress) {
            progress(fraction, label);
        }
    };
    report(0.0, "Checking cached installer");
    // A cached package is hashed again on each call. If it does not match, it goes together with
    // the files unpacked from it and any leftover side file.
    if (!verify_file(package, info.installer_sha256)) {
        remove_quietly(package);
        remove_quietly(temporary);
        remove_tree_quietly(contents);
        try {
            // A replacement download function must throw DownloadCanceledError to be reported as
            // Canceled. That type derives from std::runtime_error, so its handler has to stand
            // before the general one.
            download_(info.installer_url, temporary, ProgressCallback(progress), CancelPredicate(cancel));
        } catch (const DownloadCanceledError&) {
            remove_quietly(temporary);
            return {UpdatePreparationResult::Status::Canceled, {}, "Download cancelled"};
        } catch (const std::exception& e) {
            remove_quietly(temporary);
            return failed(e.what());
        }
        report(1.0, "Verifying installer");
        if (!verify_file(temporary, info.installer_sha256)) {
            remove_quietly(temporary);
            return failed("The downloaded installer failed SHA-256 verification.");
        }
        // Our own cache file: the verified download takes the place of
        // whatever was there (it was removed above).
        fs::rename(temporary, package, ec);
        if (ec) {
            remove_quietly(temporary);
            return failed("Failed to finalize installer download: " + ec.message());
        }
    }
    if (UpdateArchiveExtractor::supports_archive(package)) {
        // Reached for cached and fresh packages alike. Clearing the folder keeps files of an
        // earlier extraction from mixing with the new ones.
        remove_tree_quietly(contents);
        report(1.0, "Extracting installer from update package");
        const auto extracted = UpdateArchiveExtractor::extract_installer(package, contents);
        if (extracted.installer_path.empty()) {
            return failed(extracted.error);
        }
        return {UpdatePreparationResult::Status::Ready, extracted.installer_path, {}};
    }
    return {UpdatePreparationResult::Status::Ready, package, {}};
}

bool UpdateInstaller::launch(const fs::path& installer) const
{
    return launch_(installer);
}

// An .msi file is a package for msiexec, not a program, so "Setup.MSI" becomes msiexec.exe with
// "/i" and the path. Anything else is started directly without arguments.
UpdateInstaller::LaunchRequest UpdateInstaller::build_launch_request(const fs::path& installer)
{
    const std::string path = Utils::path_to_utf8(installer);
    if (TextEncoding::to_lower_ascii(Utils::path_to_utf8(installer.extension())) == ".msi") {
        return {"msiexec.exe", {"/i", path}};
    }
    return {path, {}};
}

bool UpdateInstaller::default_launch(const fs::path&)
{
    // Installers are Windows programs; nothing here can run one.
    return false;
}

void UpdateInstaller::set_low_speed_time(long seconds)
{
    // libcurl reads 0 as no low-speed check at all, so values below 1 become 1.
    low_speed_seconds() = seconds < 1 ? 1 : seconds;
}

// Throws on failure and may leave a partial file behind, which prepare removes.
void UpdateInstaller::default_download(const std::string& url, const fs::path& destination,
                                       const ProgressCallback& progress, const CancelPredicate& cancel)
{
    if (!TransferUrlPolicy::is_allowed(url)) {
        throw std::runtime_error("Installer download failed: " + TransferUrlPolicy::rule_text() + ".");
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    if (!handle) {
        throw std::runtime_error("Failed to initialize cURL for installer download.");
    }
    std::FILE* file = std::fopen(Utils::path_to_utf8(destination).c_str(), "wb");
    if (file == nullptr) {
        throw std::runtime_error("Failed to open the installer destination for writing.");
    }
    // Closes the file on each way out, throws included, so prepare can afterwards hash, rename or
    // delete it.
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file_guard(file, &std::fclose);
    CurlTls::configure(handle.get());
    TransferState state{file, &progress, &cancel};
    CURL* h = handle.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    TransferUrlPolicy::guard_requests(h, url);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    // Turns a status of 400 or above into an error, so a server's error page is not taken for the
    // installer.
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytesPerSecond);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, low_speed_seconds().load());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &write_to_file);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &state);
    // libcurl skips the progress callback by default; without this line there would be neither
    // progress nor cancelling.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &transfer_info);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &state);
    const CURLcode code = curl_easy_perform(h);
    // Asked before the result code, so the specific refusal text is reported instead of a general
    // libcurl error or a cancellation.
    if (const auto refused = TransferUrlPolicy::refused_address(h)) {
        throw std::runtime_error("Installer download failed: " + TransferUrlPolicy::refusal_text(*refused));
    }
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        throw DownloadCanceledError();
    }
    if (code != CURLE_OK) {
        throw std::runtime_error(std::string("Installer download failed: ") + curl_easy_strerror(code));
    }
}
