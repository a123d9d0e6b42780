#include "headless/HeadlessJobPaths.hpp"

#include "config/Logger.hpp"
#include "config/Settings.hpp"
#include "config/JsonObjectLayout.hpp"
#include "config/Utils.hpp"
#include "headless/HeadlessStatusJson.hpp"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Larger than any status or plan this program writes for a real batch; a
// bigger file is not read whole just to find out that it is not ours.
constexpr off_t kMaxOwnJsonBytes = 256LL * 1024 * 1024;

// Reads up to size bytes from fd's current position onto bytes.
void read_onto(int fd, std::size_t size, QByteArray& bytes)
{
    const qsizetype start = bytes.size();
    bytes.resize(start + static_cast<qsizetype>(size));
    qsizetype done = start;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, static_cast<std::size_t>(bytes.size() - done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        done += got;
    }
    bytes.resize(done);
}

bool starts_like_an_object(const QByteArray& bytes)
{
    for (const char c : bytes) {
        if (std::isspace(static_cast<unsigned char>(c)) == 0) {
            return c == '{';
        }
    }
    return false;
}

// What a file is read in while its telling members are looked for: small
// enough to stay in the cache between the read and the scan.
constexpr qsizetype kPieceBytes = 256 * 1024;

// The object parsed from the members' texts, or nothing.
std::optional<QJsonObject> parsed_object(const QByteArray& text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    return document.object();
}

// The members of the object in the first size bytes of fd that tell whose
// file it is, parsed alone when the object is laid out plainly (a status or
// plan of a large batch lists hundreds of megabytes of entries beside them):
// the file is read a piece at a time into one buffer, and only their texts
// are kept. Else the whole object, read again whole. Nothing when the bytes
// hold no JSON object.
std::optional<QJsonObject> telling_members(int fd, std::size_t size, qsizetype piece_bytes)
{
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        return std::nullopt;
    }
    JsonObjectLayout::Pieces pieces({"\"schemaVersion\"", "\"kind\"", "\"status\"", "\"jobId\""});
    QByteArray piece(std::max<qsizetype>(piece_bytes, 1), Qt::Uninitialized);
    for (std::size_t done = 0; done < size && !pieces.failed();) {
        const ssize_t got =
            ::read(fd, piece.data(), std::min(static_cast<std::size_t>(piece.size()), size - done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        pieces.scan(piece.constData(), got);
        done += static_cast<std::size_t>(got);
    }
    if (pieces.finished() && !pieces.escaped_key()) {
        QByteArray object = "{";
        for (const auto& member : pieces.kept()) {
            object += (object.size() > 1 ? "," : "") + member.key + ':' + member.value;
        }
        object += '}';
        if (auto members = parsed_object(object)) {
            return members;
        }
    }
    // Laid out otherwise, or a key spelled with escapes: Qt parses it whole.
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        return std::nullopt;
    }
    QByteArray bytes;
    read_onto(fd, size, bytes);
    return parsed_object(bytes);
}

// Files found to be this program's own, as they were then. A job asks about
// its status file and its plan more than once (the options are checked, then
// each file before it is replaced), and at 100,000 entries each is a read and
// a scan of a hundred megabytes or more; a file with the same identity, size
// and change time is still the same file. Any write changes the change time,
// and a file put in its place is another inode.
class OwnFilesSeen {
public:
    static bool seen(const struct stat& st)
    {
        const std::lock_guard lock(mutex());
        const auto& all = files();
        return std::find(all.begin(), all.end(), Seen::of(st)) != all.end();
    }
    static void remember(const struct stat& st)
    {
        const std::lock_guard lock(mutex());
        auto& all = files();
        if (all.size() >= 16) {
            all.erase(all.begin());
        }
        all.push_back(Seen::of(st));
    }

private:
    struct Seen {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        std::int64_t changed_s = 0;
        long changed_ns = 0;
        std::int64_t modified_s = 0;
        long modified_ns = 0;
        static Seen of(const struct stat& st)
        {
            return {st.st_dev, st.st_ino, st.st_size, st.st_ctim.tv_sec, st.st_ctim.tv_nsec, st.st_mtim.tv_sec,
                    st.st_mtim.tv_nsec};
        }
        bool operator==(const Seen&) const = default;
    };
    static std::mutex& mutex()
    {
        static std::mutex instance;
        return instance;
    }
    static std::vector<Seen>& files()
    {
        static std::vector<Seen> instance;
        return instance;
    }
};

bool is_hidden_name(const fs::path& component)
{
    const std::string name = component.native();
    return !name.empty() && name.front() == '.' && name != "." && name != "..";
}

} // namespace

fs::path HeadlessJobPaths::comparable(const fs::path& path)
{
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error || absolute.empty()) {
        absolute = path;
    }
    fs::path resolved = fs::weakly_canonical(absolute, error);
    if (error || resolved.empty()) {
        resolved = absolute;
    }
    fs::path normal = resolved.lexically_normal();
    if (normal.has_relative_path() && !normal.has_filename()) {
        normal = normal.parent_path();
    }
    return normal;
}

bool HeadlessJobPaths::lies_at_or_below(const fs::path& path, const fs::path& root)
{
    auto path_it = path.begin();
    for (auto root_it = root.begin(); root_it != root.end(); ++root_it, ++path_it) {
        if (path_it == path.end() || *path_it != *root_it) {
            return false;
        }
    }
    return true;
}

std::vector<HeadlessJobPaths::OwnFile> HeadlessJobPaths::own_files(const HeadlessAnalysisCommand::Options& options)
{
    std::vector<OwnFile> files;
    if (options.status_file && !options.status_file->empty()) {
        files.push_back({"status file", *options.status_file, true});
        fs::path stop_file = *options.status_file;
        stop_file += ".stop";
        files.push_back({"stop file", stop_file, false});
    }
    // An apply only reads its review file, and the reader refuses anything
    // that is not a plan.
    if (!options.apply_approved_plan) {
        if (options.review_file && !options.review_file->empty()) {
            files.push_back({"review file", *options.review_file, true});
        } else if (options.status_file && !options.status_file->empty()) {
            // Where the plan goes without --review-file (see review_file_path_for).
            if (auto plan = HeadlessStatusJson::review_file_path_for(options, fs::path())) {
                files.push_back({"review file", *plan, true});
            }
        }
    }
    return files;
}

std::vector<HeadlessJobPaths::ProgramFolder> HeadlessJobPaths::program_folders()
{
    std::vector<ProgramFolder> folders;
    if (const std::string config_dir = Settings().get_config_dir(); !config_dir.empty()) {
        folders.push_back({"configuration folder", Utils::utf8_to_path(config_dir)});
    }
    try {
        if (const std::string models = Utils::get_default_llm_destination(); !models.empty()) {
            folders.push_back({"model folder", Utils::utf8_to_path(models)});
        }
    } catch (const std::exception&) {
        // No home folder: there is no default model folder either.
    }
    try {
        if (const std::string logs = Logger::get_log_directory(); !logs.empty()) {
            folders.push_back({"log folder", Utils::utf8_to_path(logs)});
        }
    } catch (const std::exception&) {
        // No cache or home folder: the program has no log folder.
    }
    return folders;
}

std::optional<std::string> HeadlessJobPaths::own_file_refusal(const HeadlessAnalysisCommand::Options& options)
{
    const std::vector<OwnFile> files = own_files(options);
    if (files.empty()) {
        return std::nullopt;
    }
    std::vector<std::pair<fs::path, bool>> targets; // comparable path, is a folder
    for (const auto& path : options.paths) {
        std::error_code error;
        targets.emplace_back(comparable(path), fs::is_directory(path, error));
    }
    for (const auto& file : files) {
        const fs::path own = comparable(file.path);
        for (const auto& [target, folder] : targets) {
            if (own == target) {
                return "The " + file.label + " must not be one of the --path entries: " + Utils::path_to_utf8(file.path);
            }
            if (folder && lies_at_or_below(own, target)) {
                return "The " + file.label + " must not lie inside a folder given with --path: " +
                       Utils::path_to_utf8(file.path);
            }
        }
    }
    // An earlier job's status file and plan can each hold hundreds of
    // megabytes: looked at side by side, the last here (the first refusal
    // in their order is the one told).
    const auto refusal_of = [](const OwnFile& file) -> std::optional<std::string> {
        std::string reason;
        if (may_replace(file.path, &reason)) {
            return std::nullopt;
        }
        return "The " + file.label + " " + reason + ": " + Utils::path_to_utf8(file.path);
    };
    std::vector<const OwnFile*> written;
    for (const auto& file : files) {
        if (file.written) {
            written.push_back(&file);
        }
    }
    std::vector<std::future<std::optional<std::string>>> earlier;
    for (std::size_t i = 0; i + 1 < written.size(); ++i) {
        // Looked at here after all when no thread can be had.
        earlier.push_back(std::async(std::launch::async | std::launch::deferred, refusal_of, std::cref(*written[i])));
    }
    const std::optional<std::string> last = written.empty() ? std::nullopt : refusal_of(*written.back());
    for (auto& look : earlier) {
        if (auto refusal = look.get()) {
            return refusal;
        }
    }
    return last;
}

std::optional<std::string> HeadlessJobPaths::target_refusal(const fs::path& target,
                                                            const std::vector<ProgramFolder>& folders)
{
    const fs::path place = comparable(target);
    for (const auto& folder : folders) {
        const fs::path own = comparable(folder.path);
        if (place == own) {
            return "Path is the program's " + folder.label + ": " + Utils::path_to_utf8(target);
        }
        if (lies_at_or_below(place, own)) {
            return "Path lies inside the program's " + folder.label + ": " + Utils::path_to_utf8(target);
        }
        if (lies_at_or_below(own, place)) {
            const fs::path between = own.lexically_relative(place);
            bool reachable = true;
            for (const auto& component : between) {
                if (is_hidden_name(component)) {
                    reachable = false;
                    break;
                }
            }
            if (reachable) {
                return "Path contains the program's " + folder.label + ": " + Utils::path_to_utf8(target);
            }
        }
    }
    return std::nullopt;
}

bool HeadlessJobPaths::may_replace(const fs::path& file, std::string* reason)
{
    const auto refuse = [reason](const char* text) {
        if (reason != nullptr) {
            *reason = text;
        }
        return false;
    };
    struct stat st{};
    if (::stat(file.c_str(), &st) != 0) {
        return true; // nothing there (or nothing readable: the write says why)
    }
    if (S_ISDIR(st.st_mode)) {
        return true;
    }
    if (!S_ISREG(st.st_mode)) {
        return refuse("is not a regular file");
    }
    if (st.st_size == 0) {
        return true;
    }
    static constexpr const char* kNotOurs = "already exists and is not a Tessary status or review file";
    if (st.st_size > kMaxOwnJsonBytes) {
        return refuse(kNotOurs);
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return refuse(kNotOurs); // unreadable: nothing says it is ours
    }
    // The file opened, as it is now (a name may have been given to another
    // file since the stat above).
    struct stat opened{};
    const bool known = ::fstat(fd, &opened) == 0;
    if (known && OwnFilesSeen::seen(opened)) {
        ::close(fd);
        return true;
    }
    // A user's document is told apart by its first bytes, without reading
    // all of it.
    QByteArray lead;
    read_onto(fd, std::min<std::size_t>(static_cast<std::size_t>(st.st_size), 4096), lead);
    bool ours = starts_like_an_object(lead) &&
                own_json_in(fd, static_cast<std::size_t>(st.st_size), kPieceBytes) != OwnJson::None;
    if (ours && known) {
        OwnFilesSeen::remember(opened);
    }
    ::close(fd);
    return ours ? true : refuse(kNotOurs);
}

bool HeadlessJobPaths::holds_review_plan(const fs::path& file)
{
    struct stat st{};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0 || st.st_size > kMaxOwnJsonBytes) {
        return false;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        return false;
    }
    const bool plan = own_json_in(fd, static_cast<std::size_t>(st.st_size), kPieceBytes) == OwnJson::ReviewPlan;
    ::close(fd);
    return plan;
}

HeadlessJobPaths::OwnJson HeadlessJobPaths::own_json_in(int fd, std::size_t size, qsizetype piece_bytes)
{
    const std::optional<QJsonObject> members = telling_members(fd, size, piece_bytes);
    if (!members || !members->value(QLatin1String("schemaVersion")).isDouble()) {
        return OwnJson::None;
    }
    if (members->value(QLatin1String("kind")).toString() == QLatin1String(HeadlessStatusJson::kReviewPlanKind)) {
        return OwnJson::ReviewPlan;
    }
    if (members->value(QLatin1String("status")).isString() && members->value(QLatin1String("jobId")).isString()) {
        return OwnJson::Status;
    }
    return OwnJson::None;
}
