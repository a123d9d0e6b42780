/*
 * Renders an index as Markdown and hands it to AtomicFileWriter, whose result it returns.
 */
#include "folder_structures/JohnnyDecimalIndexExport.hpp"

#include "config/AtomicFileWriter.hpp"
#include "config/Utils.hpp"

#include <QByteArray>
#include <QString>

bool JohnnyDecimalIndexExport::save(const JohnnyDecimalArchiveIndex::Index& index, const std::filesystem::path& path,
                                    std::string* error)
{
    // Drops a message left from an earlier call.
    if (error != nullptr) {
        error->clear();
    }
    return AtomicFileWriter::write(path, JohnnyDecimalArchiveIndex::format_markdown(index), error);
}
