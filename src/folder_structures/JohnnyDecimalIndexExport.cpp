#include "folder_structures/JohnnyDecimalIndexExport.hpp"

#include "config/Utils.hpp"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

bool JohnnyDecimalIndexExport::save(const JohnnyDecimalArchiveIndex::Index& index, const std::filesystem::path& path,
                                    std::string* error)
{
    if (error != nullptr) {
        error->clear();
    }
    QSaveFile file(QString::fromStdString(Utils::path_to_utf8(path)));
    const QByteArray bytes = QByteArray::fromStdString(JohnnyDecimalArchiveIndex::format_markdown(index));
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
        return true;
    }
    if (error != nullptr) {
        *error = file.errorString().toStdString();
    }
    file.cancelWriting();
    return false;
}
