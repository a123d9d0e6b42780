#include "llm/BackendArchiveInstaller.hpp"

#include "config/TextConversions.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "llm/BackendMaintenance.hpp"
#include "llm/BackendPackFiles.hpp"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <zip.h>

#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kCancelled = "Backend installation cancelled.";
constexpr std::int64_t kBufferSize = 1048576;

using text_conversions::qpath;

void check_cancel(const std::atomic<bool>& cancel)
{
    if (cancel.load()) {
        throw std::runtime_error(kCancelled);
    }
}

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

// The exact set of entries the archive must hold, from the pack list.
std::map<std::string, QJsonObject> expected_entries(const fs::path& pack_list, const std::string& pack_id)
{
    QFile file(qpath(pack_list));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot read the bundled backend manifest.");
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    const QJsonObject manifest = document.isObject() ? document.object() : QJsonObject();
    const std::string architecture = manifest.value("architecture").toString().toStdString();
    if (manifest.value("schema_version").toInteger(0) != 1 || architecture != BackendPackFiles::kArchitecture) {
        throw std::runtime_error("This backend manifest does not match the application architecture.");
    }
    const std::vector<std::string> platform_ids = architecture.starts_with("macos-")
                                                      ? std::vector<std::string>{"cpu", "metal"}
                                                      : std::vector<std::string>{"cpu", "cuda", "vulkan"};
    if (std::find(platform_ids.begin(), platform_ids.end(), pack_id) == platform_ids.end()) {
        throw std::runtime_error("Backend is not supported on this platform.");
    }
    std::vector<std::string> ids{"cpu"};
    if (pack_id != "cpu") {
        ids.push_back(pack_id);
    }
    static const std::regex kNamePattern("^[A-Za-z0-9_+.-]+$");
    static const std::regex kDigestPattern("^[a-fA-F0-9]{64}$");
    std::map<std::string, QJsonObject> expected;
    for (const auto& id : ids) {
        const std::string runtime = BackendMaintenance::runtime_name(id);
        const QJsonArray entries = manifest.value("runtimes").toObject().value(QString::fromStdString(runtime)).toArray();
        if (entries.isEmpty()) {
            throw std::runtime_error("Missing matching backend metadata.");
        }
        for (const QJsonValue& value : entries) {
            const QJsonObject entry = value.toObject();
            const std::string name = entry.value("name").toString().toStdString();
            const std::string key = runtime + "/" + name;
            if (!std::regex_match(name, kNamePattern) || name == "." || name == ".." ||
                entry.value("size").toInteger(-1) < 0 ||
                !std::regex_match(entry.value("sha256").toString().toStdString(), kDigestPattern) ||
                expected.count(key) != 0) {
                throw std::runtime_error("Invalid backend manifest entry.");
            }
            expected.emplace(key, entry);
        }
    }
    return expected;
}

void require_empty_staging_folder(const fs::path& staging_folder)
{
    if (fs::is_symlink(fs::symlink_status(staging_folder)) || !fs::is_empty(staging_folder)) {
        throw std::runtime_error("Backend preparation requires an empty maintenance staging directory.");
    }
}

void extract_entry(zip_t* archive, zip_uint64_t index, const fs::path& destination, std::int64_t expected_size,
                   const std::string& expected_digest, const std::atomic<bool>& cancel)
{
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry) {
        throw std::runtime_error("Cannot read backend ZIP entry.");
    }
    fs::create_directories(destination.parent_path());
    QFile file(qpath(destination));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        throw std::runtime_error("Cannot create backend staging file.");
    }
    std::vector<char> buffer(static_cast<std::size_t>(kBufferSize));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::int64_t written = 0;
    for (;;) {
        check_cancel(cancel);
        const zip_int64_t got = zip_fread(entry.get(), buffer.data(), static_cast<zip_uint64_t>(kBufferSize));
        if (got < 0 || got > expected_size - written) {
            throw std::runtime_error("Invalid backend ZIP file size or checksum.");
        }
        if (got == 0) {
            break;
        }
        if (file.write(buffer.data(), got) != got) {
            throw std::runtime_error("Cannot write backend staging file.");
        }
        hash.addData(QByteArrayView(buffer.data(), static_cast<qsizetype>(got)));
        written += got;
    }
    if (written != expected_size ||
        hash.result().toHex().toStdString() != TextEncoding::to_lower_ascii(expected_digest)) {
        throw std::runtime_error("Backend checksum mismatch. Use the pack supplied with this Tessary build for Linux.");
    }
    const bool license = Utils::path_to_utf8(destination.filename()).starts_with("LICENSE-");
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                           QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!license) {
        permissions |= QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    }
    if (!file.setPermissions(permissions)) {
        throw std::runtime_error("Cannot set backend file permissions.");
    }
    file.close();
}

} // namespace

void BackendArchiveInstaller::prepare(const fs::path& archive_path, const fs::path& pack_list,
                                      const fs::path& staging_folder, const std::string& pack_id,
                                      const std::atomic<bool>& cancel)
{
    check_cancel(cancel);
    const std::map<std::string, QJsonObject> expected = expected_entries(pack_list, pack_id);
    require_empty_staging_folder(staging_folder);

    int error = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open(Utils::path_to_utf8(archive_path).c_str(), ZIP_RDONLY, &error));
    if (!archive) {
        throw std::runtime_error("Cannot open backend ZIP archive.");
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<std::size_t>(count) != expected.size()) {
        throw std::runtime_error("Backend archive is missing required files or contains unexpected entries.");
    }
    std::set<std::string> seen;
    for (zip_int64_t i = 0; i < count; ++i) {
        check_cancel(cancel);
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), index, ZIP_FL_ENC_STRICT, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0 ||
            stat.name == nullptr) {
            throw std::runtime_error("Invalid backend ZIP entry.");
        }
        const std::string name = stat.name;
        const auto listed = expected.find(name);
        if (listed == expected.end() || seen.count(name) != 0) {
            throw std::runtime_error("Unexpected or incomplete backend archive entry.");
        }
        const std::int64_t expected_size = listed->second.value("size").toInteger(0);
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if ((stat.valid & ZIP_STAT_SIZE) == 0 || static_cast<std::int64_t>(stat.size) != expected_size ||
            (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) == 0 || stat.encryption_method != ZIP_EM_NONE ||
            zip_file_get_external_attributes(archive.get(), index, 0, &system, &attributes) != 0) {
            throw std::runtime_error("Unexpected or incomplete backend archive entry.");
        }
        if (system == ZIP_OPSYS_UNIX && (attributes & 0x70000000u) != 0) {
            throw std::runtime_error("Backend archives must contain regular files only.");
        }
        seen.insert(name);
        extract_entry(archive.get(), index, staging_folder / "lib/ggml" / Utils::utf8_to_path(name), expected_size,
                      listed->second.value("sha256").toString().toStdString(), cancel);
    }
}
