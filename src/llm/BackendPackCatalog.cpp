/*
 * Turns the bundled JSON manifest into a list of downloadable packs, and checks an installed
 * runtime folder against a manifest. The constructor reads the file, refuses a wrong schema, an
 * unknown architecture or a missing CPU runtime, then builds one BackendPack for each runtime that
 * the architecture offers and the manifest lists. Download address, installed size and CUDA level
 * are all worked out there, so the accessors only hand out stored values. Loading reports trouble
 * by throwing, while matches_runtime is static, needs no catalog and turns failures into false.
 */
#include "llm/BackendPackCatalog.hpp"

#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "llm/BackendInstallPaths.hpp"
#include "llm/BackendPackFiles.hpp"
#include "llm/WindowsCudaRuntimeSelection.hpp"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <regex>
#include <set>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Build setting: the host that serves this build's runtime packs.
constexpr const char* kDefaultDownloadBase = "https://downloads.tessary.invalid/download/backends";

constexpr const char* kUnreadable = "Cannot read the bundled BackendPacks.json manifest.";
constexpr const char* kInvalid = "Invalid backend manifest for this Tessary build for Linux.";
constexpr const char* kBadSize = "Invalid backend file size in the bundled manifest.";

const std::set<std::string>& known_architectures()
{
    static const std::set<std::string> names{"windows-x64", "linux-x64", "linux-arm64", "macos-x64", "macos-arm64"};
    return names;
}

// Binary mode keeps the bytes as they are on disk, which matters because the build id is taken
// from them. An empty file still counts as read and is refused later as JSON.
bool read_bytes(const fs::path& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

QJsonObject parse_object(const std::string& bytes)
{
    // fromRawData makes no copy, so the bytes must outlive the parsing. Broken JSON and a top
    // level that is no object both end as an empty object, and callers then fail on the missing
    // keys.
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return doc.isObject() ? doc.object() : QJsonObject();
}

// A JSON number that is a whole number of bytes, 0 or more.
bool integral_size(const QJsonValue& value, std::int64_t& out)
{
    if (!value.isDouble()) {
        return false;
    }
    const double d = value.toDouble();
    // The upper bound is 2 to the power 63, the first double too large for the result; casting it
    // would be undefined. The floor test refuses fractions such as 1.5.
    if (!std::isfinite(d) || d < 0 || std::floor(d) != d || d >= 9223372036854775808.0) {
        return false;
    }
    out = static_cast<std::int64_t>(d);
    return true;
}

std::int64_t runtime_size(const QJsonArray& entries)
{
    std::int64_t sum = 0;
    for (const QJsonValue& entry : entries) {
        std::int64_t size = 0;
        // An entry that is no object, or has no size, yields an undefined value here and throws
        // like a negative size does.
        if (!integral_size(entry.toObject().value("size"), size)) {
            throw std::runtime_error(kBadSize);
        }
        // Compares with the room left before adding, because signed overflow is undefined. With
        // sum at the maximum minus 10, a size of 10 still fits and 11 throws.
        if (size > std::numeric_limits<std::int64_t>::max() - sum) {
            throw std::runtime_error(kBadSize);
        }
        sum += size;
    }
    return sum;
}

// The first entry that names a CUDA runtime library decides, in manifest order. 0 means that none
// was found or that its version number is unusable.
std::int32_t required_cuda_level(const QJsonArray& entries)
{
    for (const QJsonValue& value : entries) {
        const std::string name = value.toObject().value("name").toString().toStdString();
        if (name.starts_with("libcudart.so.")) {
            // libcudart.so.<major>[.<minor>...]: the third section is the major version.
            std::string section;
            std::size_t start = 0;
            // For "libcudart.so.12.4" the rounds yield "libcudart", "so" and "12", and the result
            // is 12000. Without a further dot, start moves to the end of the name, so
            // "libcudart.so.12" gives the same.
            for (int i = 0; i < 3; ++i) {
                const std::size_t dot = name.find('.', start);
                section = name.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
                start = dot == std::string::npos ? name.size() : dot + 1;
            }
            std::int32_t major = 0;
            const auto* first = section.data();
            const auto* last = section.data() + section.size();
            const auto [end, ec] = std::from_chars(first, last, major);
            // The number must fill the whole section, so "12a" is refused. The upper limit keeps
            // the multiplication by 1000 within 32 bits.
            if (section.empty() || ec != std::errc() || end != last || major < 0 ||
                major > std::numeric_limits<std::int32_t>::max() / 1000) {
                return 0;
            }
            return major * 1000;
        }
        const auto candidate = WindowsCudaRuntimeSelection::candidate_for_path(
            Utils::utf8_to_path(name), WindowsCudaRuntimeSelection::DirectorySource::RuntimePack);
        if (candidate) {
            // Integer division drops the last two digits before scaling: a version_code of 1204
            // gives 12 and then 12000, the same scale as the branch above.
            return (candidate->version_code / 100) * 1000;
        }
    }
    return 0;
}

std::string sha256_of_file(const fs::path& path, bool& ok)
{
    QFile file(QString::fromStdString(Utils::path_to_utf8(path)));
    // Cleared first, so that each early return counts as a failure and its empty text is not taken
    // for a digest.
    ok = false;
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) {
        return {};
    }
    ok = true;
    return hash.result().toHex().toStdString();
}

// Goes from cheap to costly: the folder's place, then each listed file's name, type, size and
// digest, then the required names, and last a search for unlisted items. May throw;
// matches_runtime catches that.
bool matches_runtime_unchecked(const fs::path& given_folder, const fs::path& manifest)
{
    fs::path folder = given_folder.lexically_normal();
    // A path with a trailing slash has an empty last part after normalizing, so the slash is
    // dropped to get at the runtime name.
    if (folder.filename().empty()) {
        folder = folder.parent_path();
    }
    const fs::path name = folder.filename();
    if (name.empty()) {
        return false;
    }
    const fs::path great_grandparent = folder.parent_path().parent_path().parent_path();
    std::error_code ec;
    const fs::path actual = fs::weakly_canonical(folder, ec);
    if (ec) {
        return false;
    }
    const fs::path base = fs::weakly_canonical(great_grandparent, ec);
    // Both sides have their links resolved. For app/lib/ggml/wocuda the base is app, so a link
    // above app does no harm, while one at lib, ggml or wocuda that leads elsewhere makes the
    // paths differ.
    if (ec || actual != base / "lib" / "ggml" / name) {
        return false;
    }

    std::string bytes;
    if (!read_bytes(manifest, bytes)) {
        return false;
    }
    const QJsonObject root = parse_object(bytes);
    const QJsonArray entries =
        root.value("runtimes").toObject().value(QString::fromStdString(Utils::path_to_utf8(name))).toArray();

    static const std::regex kNamePattern("^[A-Za-z0-9_+.-]+$");
    std::set<std::string> listed;
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        const std::string file_name = entry.value("name").toString().toStdString();
        // The pattern admits no path separators, which keeps the joined path directly inside the
        // folder. "." and ".." would pass the pattern, hence the extra tests. A name listed twice
        // is refused too.
        if (listed.count(file_name) != 0 || !std::regex_match(file_name, kNamePattern) || file_name == "." ||
            file_name == "..") {
            return false;
        }
        const fs::path path = folder / file_name;
        if (!fs::is_regular_file(path, ec) || ec) {
            return false;
        }
        // is_regular_file follows links, so a link to a regular file gets past it and has to be
        // caught here.
        if (fs::is_symlink(fs::symlink_status(path, ec)) || ec) {
            return false;
        }
        const auto size = fs::file_size(path, ec);
        if (ec) {
            return false;
        }
        const QJsonValue size_value = entry.value("size");
        // toInteger falls back to -1 for a number that is not whole, so fractions and non-numbers
        // both fail the test below.
        const std::int64_t expected_size = size_value.isDouble() ? size_value.toInteger(-1) : -1;
        if (expected_size < 0 || static_cast<std::uintmax_t>(expected_size) != size) {
            return false;
        }
        bool hashed = false;
        const std::string digest = sha256_of_file(path, hashed);
        // The computed digest is lower-case hex, so the manifest's text is lowered before
        // comparing.
        if (!hashed || digest != TextEncoding::to_lower_ascii(entry.value("sha256").toString().toStdString())) {
            return false;
        }
        listed.insert(file_name);
    }
    // Also refuses a runtime name the manifest lacks: its entry list is empty, the loop above does
    // nothing, and the first required name is missing.
    for (const auto required : BackendPackFiles::kRequired) {
        if (listed.count(std::string(required)) == 0) {
            return false;
        }
    }
    fs::directory_iterator it(folder, ec);
    if (ec) {
        return false;
    }
    // Subfolders count as items as well, so an unlisted one fails the check. Advancing the
    // iterator can throw, which ends as false in matches_runtime.
    for (const fs::directory_entry& item : it) {
        if (listed.count(Utils::path_to_utf8(item.path().filename())) == 0) {
            return false;
        }
    }
    return true;
}

} // namespace

BackendPackCatalog::BackendPackCatalog(const std::filesystem::path& application_folder, const std::string& base_url)
{
    std::string bytes;
    if (!read_bytes(BackendInstallPaths::manifest_path(application_folder), bytes)) {
        throw std::runtime_error(kUnreadable);
    }
    const QJsonObject root = parse_object(bytes);
    const QJsonValue version = root.value("schema_version");
    const std::string architecture = root.value("architecture").toString().toStdString();
    const QJsonObject runtimes = root.value("runtimes").toObject();
    const QJsonArray cpu = runtimes.value("wocuda").toArray();
    if (!version.isDouble() || version.toDouble() != 1.0 || !root.value("architecture").isString() ||
        known_architectures().count(architecture) == 0 || !runtimes.value("wocuda").isArray() || cpu.isEmpty()) {
        throw std::runtime_error(kInvalid);
    }
    // Both members must be set before the pack loop: the address uses them, and backend_ids()
    // reads architecture_.
    build_id_ = BackendInstallPaths::build_id_of(bytes);
    architecture_ = architecture;

    std::string base = base_url.empty() ? download_base_url() : base_url;
    // Takes unsigned char because isspace is undefined for negative char values.
    const auto not_space = [](unsigned char c) { return !std::isspace(c); };
    base.erase(base.begin(), std::find_if(base.begin(), base.end(), not_space));
    base.erase(std::find_if(base.rbegin(), base.rend(), not_space).base(), base.end());
    // The address below adds its own slash, so a base ending in "//" must lose both.
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }

    const std::int64_t cpu_size = runtime_size(cpu);
    const auto ids = backend_ids();
    for (const auto& [id, runtime] : {std::pair<std::string, std::string>{"cpu", "wocuda"},
                                      {"cuda", "wcuda"},
                                      {"vulkan", "wvulkan"},
                                      {"metal", "wmetal"}}) {
        const QJsonArray entries = runtimes.value(QString::fromStdString(runtime)).toArray();
        // Skips a pack that is not for this architecture, and one with no files in the manifest;
        // neither is an error.
        if (std::find(ids.begin(), ids.end(), id) == ids.end() || entries.isEmpty()) {
            continue;
        }
        BackendPack pack;
        pack.id = id;
        pack.url = base + "/" + architecture_ + "/" + build_id_ + "/" + id + ".zip";
        if (id == "cpu") {
            pack.installed_size = cpu_size;
        } else {
            const std::int64_t own = runtime_size(entries);
            // A GPU pack needs the CPU runtime beside it, so 300 bytes of its own plus 100 for the
            // CPU are reported as 400. The sum is checked for overflow first.
            if (own > std::numeric_limits<std::int64_t>::max() - cpu_size) {
                throw std::runtime_error(kBadSize);
            }
            pack.installed_size = own + cpu_size;
        }
        pack.required_cuda_level = id == "cuda" ? required_cuda_level(entries) : 0;
        packs_.push_back(std::move(pack));
    }
}

std::string BackendPackCatalog::download_base_url()
{
    const auto value = Utils::getenv_utf8("TESSARY_BACKEND_PACK_BASE_URL");
    if (value && !value->empty()) {
        return *value;
    }
    return kDefaultDownloadBase;
}

std::vector<std::string> BackendPackCatalog::backend_ids() const
{
    // The prefix covers both macOS architectures. The constructor uses this list as its filter, so
    // an id missing here is never offered.
    if (architecture_.starts_with("macos-")) {
        return {"cpu", "metal"};
    }
    return {"cpu", "cuda", "vulkan"};
}

// Repeats the id and folder pairs of the constructor's loop; a new pack has to be added in both
// places and in backend_ids().
std::string BackendPackCatalog::runtime_name_for(const std::string& pack_id)
{
    if (pack_id == "cpu") return "wocuda";
    if (pack_id == "cuda") return "wcuda";
    if (pack_id == "vulkan") return "wvulkan";
    if (pack_id == "metal") return "wmetal";
    return {};
}

bool BackendPackCatalog::matches_runtime(const std::filesystem::path& runtime_folder,
                                         const std::filesystem::path& manifest)
{
    try {
        return matches_runtime_unchecked(runtime_folder, manifest);
    } catch (...) {
        return false;
    }
}
