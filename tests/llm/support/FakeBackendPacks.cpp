#include "FakeBackendPacks.hpp"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace tessary::test {

std::vector<FakePackFile> fake_pack_files()
{
    return {{"wocuda", "libggml.so.0", "cpu ggml library"},
            {"wocuda", "libllama.so.0", "cpu llama library, a little longer"},
            {"wocuda", "LICENSE-llama.txt", "licence text"},
            {"wmetal", "libggml-metal.so", "metal backend"}};
}

std::string sha256_hex(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

std::string read_text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_text(const fs::path& path, const std::string& text)
{
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path());
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

fs::path write_fake_application(const fs::path& folder, const std::vector<FakePackFile>& files,
                                const std::string& architecture)
{
    QJsonObject runtimes;
    for (const auto& file : files) {
        const QString runtime = QString::fromStdString(file.runtime);
        QJsonArray entries = runtimes.value(runtime).toArray();
        entries.append(QJsonObject{{"name", QString::fromStdString(file.name)},
                                   {"size", static_cast<qint64>(file.content.size())},
                                   {"sha256", QString::fromStdString(sha256_hex(file.content))}});
        runtimes.insert(runtime, entries);
    }
    const QJsonObject manifest{{"schema_version", 1},
                               {"architecture", QString::fromStdString(architecture)},
                               {"runtimes", runtimes}};
    write_text(folder / "BackendPacks.json", QJsonDocument(manifest).toJson().toStdString());
    return folder;
}

void write_runtime(const fs::path& runtime_folder, const std::vector<FakePackFile>& files, const std::string& runtime)
{
    fs::create_directories(runtime_folder);
    for (const auto& file : files) {
        if (file.runtime == runtime) {
            write_text(runtime_folder / file.name, file.content);
        }
    }
}

bool holds_runtime(const fs::path& runtime_folder, const std::vector<FakePackFile>& files, const std::string& runtime)
{
    std::error_code ec;
    if (!fs::is_directory(runtime_folder, ec)) {
        return false;
    }
    std::set<std::string> expected;
    for (const auto& file : files) {
        if (file.runtime == runtime) {
            expected.insert(file.name);
            if (read_text(runtime_folder / file.name) != file.content) {
                return false;
            }
        }
    }
    std::set<std::string> present;
    for (const auto& entry : fs::directory_iterator(runtime_folder)) {
        present.insert(entry.path().filename().string());
    }
    return present == expected;
}

} // namespace tessary::test
