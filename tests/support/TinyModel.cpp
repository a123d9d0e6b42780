#include "TinyModel.hpp"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <mutex>
#include <stdexcept>

namespace tessary::test {

namespace {

std::filesystem::path write_model(TinyModel::ChatTemplate chat_template)
{
    static QTemporaryDir dir;
    if (!dir.isValid()) {
        throw std::runtime_error("cannot create a folder for the tiny model");
    }
    const bool with = chat_template == TinyModel::ChatTemplate::With;
    const QString file = dir.filePath(with ? "tiny-chat.gguf" : "tiny-plain.gguf");
    QStringList args{file};
    if (with) {
        args << "--with-chat-template";
    }
    QProcess tool;
    tool.start(QStringLiteral(TESSARY_TEST_TINY_GGUF_TOOL), args);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        throw std::runtime_error("make_tiny_gguf failed: " + tool.readAllStandardError().toStdString());
    }
    return std::filesystem::path(file.toStdString());
}

} // namespace

std::filesystem::path TinyModel::path(ChatTemplate chat_template)
{
    static std::mutex mutex;
    static std::filesystem::path with;
    static std::filesystem::path without;
    std::lock_guard lock(mutex);
    auto& slot = chat_template == ChatTemplate::With ? with : without;
    if (slot.empty()) {
        slot = write_model(chat_template);
    }
    return slot;
}

std::filesystem::path TinyModel::pack_dir()
{
    return std::filesystem::path(TESSARY_TEST_PACK_DIR);
}

} // namespace tessary::test
