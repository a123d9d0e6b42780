/*
 * Races a folder against a link that takes its name, then checks where the sorted files ended up.
 * FolderSwapper exchanges the two names from its own thread between start() and stop().
 * SwappedFolderTrial lays out numbered files whose name, subcategory and content all follow from
 * the index, so the checks can work out what to expect without a stored list.
 */
#include "SwappedFolderTrial.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <map>

namespace fs = std::filesystem;

namespace tessary::test {

namespace {

std::string read_all(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// lstat looks at the link itself, not its target; a path that cannot be read counts as no link.
bool is_link(const fs::path& path)
{
    struct stat status{};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

} // namespace

// link_ is built from folder_, not from the moved-from parameter, and so relies on folder_ being
// declared first. For in/Fonts it is in/.swap-Fonts; a shared parent keeps both names on one file
// system, which a rename needs.
FolderSwapper::FolderSwapper(fs::path folder, const fs::path& elsewhere)
    : folder_(std::move(folder)), link_(folder_.parent_path() / (".swap-" + folder_.filename().string()))
{
    fs::create_directory_symlink(elsewhere, link_);
}

FolderSwapper::~FolderSwapper()
{
    stop();
}

void FolderSwapper::start()
{
    exchanges_ = 0;
    running_ = true;
    thread_ = std::thread([this] {
        while (running_) {
            if (::renameat2(AT_FDCWD, folder_.c_str(), AT_FDCWD, link_.c_str(), RENAME_EXCHANGE) == 0) {
                exchanges_.fetch_add(1);
                exchanges_.notify_all();
            }
        }
    });
    // Blocks while the count is still 0, so the caller's work begins with the race already under
    // way.
    exchanges_.wait(0);
}

std::size_t FolderSwapper::stop()
{
    running_ = false;
    // The join must precede the link check, or the thread could exchange the names once more after
    // it. After 5 exchanges the link holds the folder's name, so a sixth puts the folder back; the
    // result stays 5.
    if (thread_.joinable()) thread_.join();
    if (is_link(folder_)) ::renameat2(AT_FDCWD, folder_.c_str(), AT_FDCWD, link_.c_str(), RENAME_EXCHANGE);
    return exchanges_;
}

std::string SwappedFolderTrial::name_of(int i)
{
    return "font" + std::to_string(i) + ".ttf";
}

// Indices 0, 1, 2, 3 give Serif, Sans, Mono, Serif, so destination(4) is in/Fonts/Sans/font4.ttf.
std::string SwappedFolderTrial::subcategory_of(int i)
{
    static const char* const kNames[] = {"Serif", "Sans", "Mono"};
    return kNames[i % 3];
}

std::string SwappedFolderTrial::content_of(int i)
{
    return "glyphs " + std::to_string(i);
}

fs::path SwappedFolderTrial::source(int i) const
{
    return in() / name_of(i);
}

fs::path SwappedFolderTrial::destination(int i) const
{
    return fonts() / subcategory_of(i) / name_of(i);
}

void SwappedFolderTrial::prepare() const
{
    fs::create_directories(fonts());
    fs::create_directories(outside());
    for (int i = 0; i < kFiles; ++i) std::ofstream(source(i), std::ios::binary) << content_of(i);
}

std::vector<std::string> SwappedFolderTrial::containment_problems() const
{
    std::vector<std::string> problems;
    for (const auto& item : fs::recursive_directory_iterator(outside())) {
        problems.push_back("outside the chosen folder: " + item.path().string());
    }
    std::map<std::string, std::vector<fs::path>> found;
    // The iterator does not enter linked folders by default, so the real folder is walked once,
    // under whichever name it has. Files are grouped by name alone: one still at its source counts
    // as found, one at both places gives "found 2 times".
    for (const auto& item : fs::recursive_directory_iterator(in())) {
        if (item.symlink_status().type() == fs::file_type::regular) {
            found[item.path().filename().string()].push_back(item.path());
        }
    }
    for (int i = 0; i < kFiles; ++i) {
        const auto at = found.find(name_of(i));
        const std::size_t count = at == found.end() ? 0 : at->second.size();
        if (count != 1) {
            problems.push_back(name_of(i) + " found " + std::to_string(count) + " times");
        } else if (read_all(at->second.front()) != content_of(i)) {
            problems.push_back(name_of(i) + " changed at " + at->second.front().string());
        }
    }
    return problems;
}

std::vector<std::string> SwappedFolderTrial::plan_problems(const fs::path& plan) const
{
    std::vector<std::string> problems;
    QFile file(QString::fromStdString(plan.string()));
    if (!file.open(QIODevice::ReadOnly)) return problems;
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).object().value("entries").toArray();
    for (const auto& value : entries) {
        const QJsonObject entry = value.toObject();
        const fs::path destination = entry.value("destination").toString().toStdString();
        const fs::path source = entry.value("source").toString().toStdString();
        // symlink_status spares only the last part of a path from being followed, so a file
        // reached through a linked parent would pass as regular; hence the separate check of the
        // parent.
        if (is_link(destination.parent_path()) || !fs::is_regular_file(fs::symlink_status(destination))) {
            problems.push_back("the plan lists " + source.string() + " at " + destination.string() +
                               ", which does not hold it");
        }
    }
    return problems;
}

} // namespace tessary::test
