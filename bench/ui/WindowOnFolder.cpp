#include "WindowOnFolder.hpp"

#include "ui/main_window/FolderViewModel.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdlib>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace {

// However loaded the machine, the views list a folder of 100,000 files well
// within this; past it something is wrong, and the bench says so.
constexpr qint64 kSettleDeadlineMs = 240000;
// How long the views must stay caught up before they count as settled.
constexpr qint64 kSettledForMs = 500;

void use_profile(const fs::path& root)
{
    fs::create_directories(root / "home");
    ::setenv("HOME", (root / "home").c_str(), 1);
    ::setenv("TESSARY_CONFIG_DIR", (root / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
}

// Counted on a thread of its own while the window goes on: listing 100,000
// entries takes longer than any stall a bench looks for, and the window's
// thread must not be the one that waits for it.
int entries_on_disk(const fs::path& folder)
{
    int count = 0;
    QEventLoop loop;
    std::thread counting([&folder, &count, &loop] {
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) ++count;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    counting.join();
    return count;
}

// Lets the window run for a while, sleeping while it has nothing to do.
void run_for(qint64 ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

WindowOnFolder::WindowOnFolder(const fs::path& root, const fs::path& folder,
                               const std::function<void()>& before_listing)
    : folder_(folder)
{
    use_profile(root);
    settings_.load();
    settings_.set_show_file_explorer(true);
    window_ = std::make_unique<MainApp>(settings_, false, true, std::string(), nullptr);
    window_->run();
    if (before_listing) before_listing();
    window_->on_directory_selected(QString::fromStdString(folder.string()), false);
    // Both views list the folder in the background; the batch starts once
    // they show every file.
    ready_ = settle();
}

std::string WindowOnFolder::behind() const
{
    const int on_disk = entries_on_disk(folder_);
    const QString path = QString::fromStdString(folder_.string());
    std::string lacking;
    const std::pair<const char*, FolderViewModel*> views[] = {
        {"the contents view", window_->folder_contents_model.data()},
        {"the File Explorer", window_->file_explorer_model.data()},
    };
    for (const auto& [name, model] : views) {
        if (model == nullptr) {
            lacking += std::string(lacking.empty() ? "" : "; ") + name + " has no model";
            continue;
        }
        const int rows = model->rowCount(model->index(path));
        const bool reading = model->busy(path);
        if (rows == on_disk && !reading) continue;
        lacking += std::string(lacking.empty() ? "" : "; ") + name + " lists " + std::to_string(rows) + " of " +
                   std::to_string(on_disk) + " entries" + (reading ? ", still reading it" : "");
    }
    return lacking;
}

bool WindowOnFolder::settle()
{
    // A state, not a quiet spell: the views are caught up with the folder
    // at two looks kSettledForMs apart (a change the disk reported late
    // comes in between).
    QElapsedTimer waited;
    waited.start();
    std::string lacking = behind();
    bool caught_up_once = false;
    while (waited.elapsed() < kSettleDeadlineMs) {
        run_for(caught_up_once ? kSettledForMs : 50);
        lacking = behind();
        if (lacking.empty() && caught_up_once) return true;
        caught_up_once = lacking.empty();
    }
    error_ = "the folder views did not settle within " + std::to_string(kSettleDeadlineMs / 1000) + " s: " + lacking;
    return false;
}

WindowOnFolder::~WindowOnFolder()
{
    window_->shutdown();
}
