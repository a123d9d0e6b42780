#include "WindowOnFolder.hpp"

#include "ui/main_window/FolderViewModel.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileSystemModel>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

void use_profile(const fs::path& root)
{
    fs::create_directories(root / "home");
    ::setenv("HOME", (root / "home").c_str(), 1);
    ::setenv("TESSARY_CONFIG_DIR", (root / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
}

} // namespace

WindowOnFolder::WindowOnFolder(const fs::path& root, const fs::path& folder, int files,
                               const std::function<void()>& before_listing)
{
    use_profile(root);
    settings_.load();
    settings_.set_show_file_explorer(true);
    window_ = std::make_unique<MainApp>(settings_, false, true, std::string(), nullptr);
    window_->run();
    const QString path = QString::fromStdString(folder.string());
    if (before_listing) before_listing();
    window_->on_directory_selected(path, false);
    // Both views list the folder in the background; the batch starts once
    // they show every file.
    const auto listed = [&](FolderViewModel* model) {
        return model != nullptr && model->rowCount(model->index(path)) >= files;
    };
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 300000 &&
           !(listed(window_->folder_contents_model) && listed(window_->file_explorer_model))) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ready_ = listed(window_->folder_contents_model) && listed(window_->file_explorer_model);
    settle();
}

void WindowOnFolder::settle()
{
    QElapsedTimer quiet;
    quiet.start();
    QObject guard;
    for (FolderViewModel* model : {window_->folder_contents_model.data(), window_->file_explorer_model.data()}) {
        if (model == nullptr) continue;
        const auto changed = [&quiet] { quiet.restart(); };
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &guard, changed);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &guard, changed);
        QObject::connect(model, &QAbstractItemModel::dataChanged, &guard, changed);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, &guard, changed);
    }
    QElapsedTimer waited;
    waited.start();
    while (quiet.elapsed() < 1000 && waited.elapsed() < 300000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

WindowOnFolder::~WindowOnFolder()
{
    window_->shutdown();
}
