/*
 * Finds the pack list that belongs to the program and derives from its bytes the folder that holds
 * the packs. manifest_path picks the file, root reads it and passes the bytes to build_id_of, and
 * the digest becomes the last path part, so a changed list leads to a different folder.
 */
#include "llm/BackendInstallPaths.hpp"

#include "config/Utils.hpp"

#include <QCryptographicHash>

#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

std::filesystem::path BackendInstallPaths::manifest_path(const std::filesystem::path& application_folder)
{
    // In a macOS bundle the list is taken from Contents/Resources if it is there; otherwise the
    // path beside the program is returned, existing or not.
    if (application_folder.filename() == "MacOS" && application_folder.parent_path().filename() == "Contents") {
        const fs::path candidate = application_folder.parent_path() / "Resources/BackendPacks.json";
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return application_folder / "BackendPacks.json";
}

std::filesystem::path BackendInstallPaths::root(const std::filesystem::path& application_folder)
{
    std::ifstream in(manifest_path(application_folder), std::ios::binary);
    if (!in) {
        return application_folder;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::path base;
    const auto config = Utils::getenv_utf8("TESSARY_CONFIG_DIR");
    // The override is used as given, with no Tessary part added.
    if (config && !config->empty()) {
        base = Utils::utf8_to_path(*config);
    } else if (const auto data = Utils::user_data_folder()) {
        base = *data / "Tessary";
    } else {
        // No per-user folder is known: the packs beside the program serve,
        // as when the build lists none.
        return application_folder;
    }
    return fs::weakly_canonical(base / "backends" / build_id_of(bytes));
}

std::string BackendInstallPaths::build_id_of(const std::string& manifest_bytes)
{
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(manifest_bytes.data(), static_cast<qsizetype>(manifest_bytes.size())),
        QCryptographicHash::Sha256);
    return digest.toHex().toStdString();
}
