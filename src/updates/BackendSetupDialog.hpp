#pragma once

#include "llm/BackendHardwareSupport.hpp"
#include "llm/BackendPack.hpp"
#include "llm/BackendPackCatalog.hpp"

#include <QDialog>
#include <QString>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class LLMDownloader;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QProgressBar;
class QPushButton;

// Installs a local runtime pack: lists the packs this machine can run (best
// first), downloads the chosen one or takes a ZIP the user picks, has it
// checked and unpacked into a staging folder off the GUI thread and queues it
// for the next start. Nothing the running process has loaded is touched.
class BackendSetupDialog : public QDialog {
public:
    struct Options {
        std::filesystem::path application_dir;
        std::filesystem::path downloads_dir;
        QString download_base_url; // empty: the pack list's default
        std::optional<BackendHardwareSupport> hardware; // unset: the dialog probes itself
        std::filesystem::path backends_root; // empty: the root of the application's pack list
        QString preselected_backend;
        bool reinstall = false;
        bool stage_for_restart = false; // always set by the dialog
    };

    // Picks the ZIP archive for "Install from ZIP..."; an empty text means
    // nothing was chosen. Tests replace it; an empty function restores the
    // file dialog.
    using ZipChooser = std::function<QString(QWidget* parent, const QString& title, const QString& filter)>;
    static void set_zip_chooser(ZipChooser chooser);

    // Throws std::runtime_error when the application's pack list is
    // unreadable or invalid.
    BackendSetupDialog(Options options, QWidget* parent = nullptr);
    // Cancels a running transfer or staging and waits for the workers, so
    // that nothing they post afterwards reaches the dialog.
    ~BackendSetupDialog() override;

    bool backend_ready() const { return ready_; }
    bool restart_requested() const { return restart_requested_; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setup_ui();
    void apply_hardware(const BackendHardwareSupport& hardware);
    void update_choice();
    void update_completion_controls();
    // Grows the shown window to the height its lines need at its width.
    void fit_to_content();
    void start_download();
    void prepare_download(LLMDownloader* downloader);
    void install_from_zip();
    // A kept download is checked like any archive; one that fails its
    // checks goes and the pack is downloaded afresh.
    void install_archive(const std::filesystem::path& archive, bool kept_download = false);
    void prepare_native_archive(const std::filesystem::path& archive, const std::filesystem::path& staging,
                                bool kept_download);
    // Where the selected pack's download lives, and whether a finished one
    // is kept there (the archive stays after an install, and after its
    // runtime was removed).
    std::filesystem::path download_destination(const BackendPack& pack) const;
    bool has_kept_download(const BackendPack& pack) const;
    void finish_installation();
    void show_failure(const QString& text);
    void request_restart();
    const BackendPack* selected_pack() const;
    // Runs the function on the dialog in the GUI thread, unless the dialog is gone by then.
    void post(std::function<void(BackendSetupDialog&)> function);
    void start_worker(std::function<void()> work);

    Options options_;
    BackendPackCatalog catalog_;
    std::vector<BackendPack> supported_packs_;
    std::unique_ptr<LLMDownloader> downloader_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    bool busy_ = false;
    bool installing_ = false;
    bool close_requested_ = false;
    bool ready_ = false;
    bool restart_requested_ = false;
    std::filesystem::path staging_dir_;

    QComboBox* pack_combo_ = nullptr;
    QLabel* description_label_ = nullptr;
    QLabel* size_label_ = nullptr;
    QProgressBar* progress_bar_ = nullptr;
    QLabel* status_label_ = nullptr;
    QDialogButtonBox* button_box_ = nullptr;
    QPushButton* close_button_ = nullptr;
    QPushButton* download_button_ = nullptr;
    QPushButton* import_button_ = nullptr;
    QPushButton* restart_button_ = nullptr;
};
