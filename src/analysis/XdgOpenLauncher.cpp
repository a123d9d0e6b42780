/*
 * Opens files and folders by passing a file URL to a detached helper program; true means that the
 * helper was started, not that it opened anything.
 */
#include "analysis/XdgOpenLauncher.hpp"

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <system_error>

namespace fs = std::filesystem;

XdgOpenLauncher::XdgOpenLauncher(QString program) : program_(std::move(program)) {}

QString XdgOpenLauncher::file_url(const fs::path& path)
{
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    if (ec) {
        absolute = path;
    }
    const std::string& native = absolute.native();
    // Encodes the native bytes, since a detour through QString could alter a name that is not
    // UTF-8. The result is plain ASCII: "a b" becomes "a%20b".
    const QByteArray bytes(native.data(), static_cast<qsizetype>(native.size()));
    return QStringLiteral("file://") + QString::fromLatin1(bytes.toPercentEncoding("/"));
}

bool XdgOpenLauncher::open_file(const fs::path& path)
{
    return launch(path);
}

bool XdgOpenLauncher::show_in_folder(const fs::path& path)
{
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    const fs::path folder = (ec ? path : absolute).parent_path();
    if (folder.empty()) {
        return false;
    }
    return launch(folder);
}

bool XdgOpenLauncher::launch(const fs::path& target)
{
    return QProcess::startDetached(program_, QStringList{file_url(target)});
}
