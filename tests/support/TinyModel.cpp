/*
 * Runs external writer programs to produce model files on demand and hands out their paths. path()
 * and projector_path() keep a finished path in a function-local static under a mutex, so
 * concurrent callers wait for one run and later calls reuse its file. Both go through run_writer,
 * which turns a failing tool into an exception.
 */
#include "TinyModel.hpp"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <mutex>
#include <stdexcept>

namespace tessary::test {

namespace {

// Runs one of the writer tools; its first argument is the file it writes,
// in a folder that lives until the test process ends.
std::filesystem::path run_writer(const QString& tool_path, const QString& file_name, const QStringList& options)
{
    // Being static, the folder is shared by the models and the projector, which is why their file
    // names must differ.
    static QTemporaryDir dir;
    if (!dir.isValid()) {
        throw std::runtime_error("cannot create a folder for the tiny model");
    }
    const QString file = dir.filePath(file_name);
    QProcess tool;
    tool.start(tool_path, QStringList{file} + options);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        throw std::runtime_error(tool_path.toStdString() + " failed: " + tool.readAllStandardError().toStdString());
    }
    return std::filesystem::path(file.toStdString());
}

std::filesystem::path write_model(TinyModel::ChatTemplate chat_template)
{
    const bool with = chat_template == TinyModel::ChatTemplate::With;
    return run_writer(QStringLiteral(TESSARY_TEST_TINY_GGUF_TOOL), with ? "tiny-chat.gguf" : "tiny-plain.gguf",
                      with ? QStringList{"--with-chat-template"} : QStringList{});
}

} // namespace

std::filesystem::path TinyModel::path(ChatTemplate chat_template)
{
    static std::mutex mutex;
    static std::filesystem::path with;
    static std::filesystem::path without;
    std::lock_guard lock(mutex);
    auto& slot = chat_template == ChatTemplate::With ? with : without;
    // The slot is filled after the writer succeeds, so a run that throws leaves it empty and the
    // next call tries again.
    if (slot.empty()) {
        slot = write_model(chat_template);
    }
    return slot;
}

std::filesystem::path TinyModel::projector_path()
{
    static std::mutex mutex;
    static std::filesystem::path projector;
    std::lock_guard lock(mutex);
    if (projector.empty()) {
        projector = run_writer(QStringLiteral(TESSARY_TEST_TINY_MMPROJ_TOOL), "tiny-mmproj.gguf", {});
    }
    return projector;
}

std::filesystem::path TinyModel::pack_dir()
{
    return std::filesystem::path(TESSARY_TEST_PACK_DIR);
}

} // namespace tessary::test
