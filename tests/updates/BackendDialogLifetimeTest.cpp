// Destroying the runtime dialogs while their workers run: during the
// hardware probe, a download from a server that holds the body back, and
// staging. Built with AddressSanitizer together with the dialogs' own
// sources, so a worker or a posted result that reaches a destroyed dialog
// fails the run.
#include "BackendDialogFixtures.hpp"
#include "ScriptedHttpServer.hpp"

#include "llm/BackendMaintenance.hpp"
#include "updates/BackendManagementDialog.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

// Qt and the font machinery keep caches until exit; only memory errors count here.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

using namespace tessary::test;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Lets queued results arrive (and be dropped) after the dialog went.
void drain_events()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 300) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(5ms);
    }
}

class BackendDialogLifetimeTest : public BackendDialogTest {};

} // namespace

TEST_F(BackendDialogLifetimeTest, DestroyedDuringTheHardwareProbe)
{
    for (int i = 0; i < 5; ++i) {
        auto setup = std::make_unique<BackendSetupDialog>(options(std::nullopt));
        setup.reset();
        auto management = std::make_unique<BackendManagementDialog>(options(std::nullopt));
        management.reset();
    }
    drain_events();
}

TEST_F(BackendDialogLifetimeTest, DestroyedDuringADownload)
{
    const std::string body = read_text(BuildPack::archive());
    std::atomic<bool> released{false};
    ScriptedHttpServer server;
    server.server().Get("/packs/linux-x64/" + build_id() + "/cpu.zip",
                        [&](const httplib::Request&, httplib::Response& res) {
                            res.set_content_provider(body.size(), "application/zip",
                                                     [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                                         if (offset == 0) {
                                                             sink.write(body.data(), 4096);
                                                             return true;
                                                         }
                                                         for (int i = 0; i < 500 && !released.load(); ++i) {
                                                             std::this_thread::sleep_for(10ms);
                                                         }
                                                         return false;
                                                     });
                        });
    server.start();

    auto opts = options();
    opts.download_base_url = QString::fromStdString(server.base_url() + "/packs");
    auto dialog = std::make_unique<BackendSetupDialog>(std::move(opts));
    child<QPushButton>(*dialog, "backendDownloadButton")->click();
    const fs::path partial = downloads_ / build_id() / "cpu.zip.part";
    ASSERT_TRUE(wait_for([&] {
        std::error_code ec;
        return fs::exists(partial, ec) && fs::file_size(partial, ec) > 0;
    }, 30s));
    dialog.reset();
    drain_events();
    released = true;
    EXPECT_TRUE(fs::exists(partial));
}

TEST_F(BackendDialogLifetimeTest, DestroyedDuringStaging)
{
    const QString path = QString::fromStdString(Utils::path_to_utf8(BuildPack::archive()));
    BackendSetupDialog::set_zip_chooser([path](QWidget*, const QString&, const QString&) { return path; });
    for (int i = 0; i < 3; ++i) {
        auto dialog = std::make_unique<BackendSetupDialog>(options());
        child<QPushButton>(*dialog, "backendImportButton")->click();
        if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20 * i));
        dialog.reset();
    }
    BackendSetupDialog::set_zip_chooser({});
    drain_events();
    // Each staging either was cancelled and removed, or queued the install.
    const BackendMaintenance maintenance(app_, {});
    const fs::path staging = maintenance.maintenance_folder() / "staging";
    std::error_code ec;
    const std::size_t left = fs::is_directory(staging, ec)
                                 ? static_cast<std::size_t>(std::distance(fs::directory_iterator(staging), {}))
                                 : 0u;
    EXPECT_LE(left, 1u);
    EXPECT_EQ(left == 1u, maintenance.pending("cpu") == BackendMaintenance::PendingChange::Install);
}
