/*
 * Lets the user pick a pack this computer supports, fetches it or takes it from a ZIP, checks it
 * and queues it for the next start. The hardware probe, the start of a download and the work on an
 * archive run on worker_, one at a time, and report back through post(). A finished download, a
 * kept one and a chosen ZIP all meet in install_archive(); from there the result reaches
 * finish_installation() or show_failure(). busy_, installing_, ready_ and close_requested_
 * describe the current step and change only on the dialog's thread, while cancel_ is also read by
 * the worker.
 */
#include "updates/BackendSetupDialog.hpp"

#include "config/Logger.hpp"
#include "config/Utils.hpp"
#include "llm/BackendArchiveInstaller.hpp"
#include "llm/BackendHardwarePolicy.hpp"
#include "llm/BackendInstallPaths.hpp"
#include "llm/BackendMaintenance.hpp"
#include "llm/LLMDownloader.hpp"
#include "llm/TransferUrlPolicy.hpp"
#include "ui/model_selection/DownloadFailureText.hpp"
#include "ui/model_selection/LLMSelectionText.hpp"
#include "ui/widgets/AppIconResources.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/widgets/DownloadProgressStyle.hpp"
#include "updates/BackendSetupText.hpp"
#include "updates/PlatformThemeText.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using BackendSetupText::tr_setup;
using LLMSelectionText::tr_text;

// Qt's own words, from Qt's catalogue.
using PlatformThemeText::tr_theme;

// Guards the chooser below, which all set-up dialogs of the process share.
std::mutex& chooser_mutex()
{
    static std::mutex mutex;
    return mutex;
}

BackendSetupDialog::ZipChooser& zip_chooser()
{
    static BackendSetupDialog::ZipChooser chooser;
    return chooser;
}

QString choose_zip(QWidget* parent, const QString& title, const QString& filter)
{
    // The chooser is copied under the lock and called after it is released. It may stay open for
    // long, and one that called set_zip_chooser() with the lock held would block itself for good.
    BackendSetupDialog::ZipChooser chooser;
    {
        std::lock_guard<std::mutex> lock(chooser_mutex());
        chooser = zip_chooser();
    }
    if (chooser) {
        return chooser(parent, title, filter);
    }
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

// The pack preferred first: a dedicated GPU runtime, then Vulkan, then the CPU.
int preference(const std::string& id)
{
    if (id == "cuda" || id == "metal") return 0;
    if (id == "vulkan") return 1;
    return 2;
}

// Ids other than the three tested here are labelled as the CPU pack.
QString pack_label(const std::string& id)
{
    if (id == "cuda") return QStringLiteral("CUDA (NVIDIA)");
    if (id == "vulkan") return QStringLiteral("Vulkan");
    if (id == "metal") return QStringLiteral("Metal");
    return tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog", "CPU only"));
}

} // namespace

// Replaces the file dialog for all set-up dialogs of the process. An empty function brings Qt's
// own file dialog back.
void BackendSetupDialog::set_zip_chooser(ZipChooser chooser)
{
    std::lock_guard<std::mutex> lock(chooser_mutex());
    zip_chooser() = std::move(chooser);
}

BackendSetupDialog::BackendSetupDialog(Options options, QWidget* parent)
    : QDialog(parent),
      options_(std::move(options)),
      catalog_(options_.application_dir, options_.download_base_url.toStdString())
{
    // Set whatever the caller passed: this dialog queues packs and leaves applying them to the
    // next start.
    options_.stage_for_restart = true;
    if (options_.backends_root.empty()) {
        options_.backends_root = BackendInstallPaths::root(options_.application_dir);
    }

    setup_ui();
    connect(pack_combo_, &QComboBox::currentIndexChanged, this, [this] { update_choice(); });
    connect(download_button_, &QPushButton::clicked, this, [this] { start_download(); });
    connect(import_button_, &QPushButton::clicked, this, [this] { install_from_zip(); });
    connect(button_box_, &QDialogButtonBox::rejected, this, [this] { reject(); });
    connect(restart_button_, &QPushButton::clicked, this, [this] { request_restart(); });

    // With the hardware given there is nothing to wait for, and no thread is started.
    if (options_.hardware) {
        apply_hardware(*options_.hardware);
        return;
    }
    // Set before update_completion_controls(), which reads it to disable the install buttons and
    // to name the close button "Cancel". apply_hardware() clears it when the result arrives.
    busy_ = true;
    pack_combo_->setEnabled(false);
    update_completion_controls();
    status_label_->setText(tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog", "Checking system compatibility...")));
    // Only the detection runs on the worker. The result is copied into the posted call, since the
    // list and the widgets belong to the dialog's thread.
    start_worker([this] {
        const BackendHardwareSupport hardware = detect_backend_hardware();
        post([hardware](BackendSetupDialog& dialog) { dialog.apply_hardware(hardware); });
    });
}

// Stops and waits for all background work before the members go, because the worker and the
// download callbacks use this object.
BackendSetupDialog::~BackendSetupDialog()
{
    cancel_ = true;
    if (downloader_) downloader_->cancel_download();
    if (worker_.joinable()) worker_.join();
    // The worker may have started a transfer after the first request, so the request is repeated
    // now that no new transfer can begin. The downloader is released only after the join, since
    // the worker holds a plain pointer to it.
    if (downloader_) downloader_->cancel_download();
    downloader_.reset();
}

void BackendSetupDialog::setup_ui()
{
    setWindowTitle(tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog", "Local model backends")));
    setWindowIcon(AppIconResources::build_window_icon());
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog", "Install a backend to run local text and image models on this "
                                                         "computer. Model files are downloaded separately.")),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    pack_combo_ = new QComboBox(this);
    pack_combo_->setObjectName(QStringLiteral("backendPackCombo"));
    // Named for what it picks; the chosen pack is its value.
    pack_combo_->setAccessibleName(QCoreApplication::translate("BackendManagementDialog", "Backend"));
    layout->addWidget(pack_combo_);

    description_label_ = new QLabel(this);
    description_label_->setWordWrap(true);
    layout->addWidget(description_label_);

    size_label_ = new QLabel(this);
    layout->addWidget(size_label_);

    progress_bar_ = new QProgressBar(this);
    progress_bar_->setObjectName(QStringLiteral("backendDownloadProgress"));
    // The bar is the dialog's one download: it is named after the dialog.
    progress_bar_->setAccessibleName(windowTitle());
    DownloadProgressStyle::configure(progress_bar_);
    progress_bar_->hide();
    layout->addWidget(progress_bar_);

    status_label_ = new QLabel(this);
    status_label_->setObjectName(QStringLiteral("backendSetupStatus"));
    status_label_->setWordWrap(true);
    // Lets the user copy an error message out of the dialog.
    status_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(status_label_);

    // Close has the reject role, so it arrives through the box's rejected signal at reject(),
    // which decides between closing, cancelling and accepting.
    button_box_ = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close_button_ = button_box_->button(QDialogButtonBox::Close);
    close_button_->setObjectName(QStringLiteral("backendRestartLaterButton"));
    download_button_ = button_box_->addButton(tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog", "Download and install")),
                                              QDialogButtonBox::ActionRole);
    download_button_->setObjectName(QStringLiteral("backendDownloadButton"));
    import_button_ = button_box_->addButton(tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog", "Install from ZIP...")),
                                            QDialogButtonBox::ActionRole);
    import_button_->setObjectName(QStringLiteral("backendImportButton"));
    restart_button_ = button_box_->addButton(tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog", "Restart Tessary")),
                                             QDialogButtonBox::AcceptRole);
    restart_button_->setObjectName(QStringLiteral("backendRestartButton"));
    restart_button_->hide();
    // The box hands its focus to its first accept button, Restart, which is
    // hidden until a change waits: Tab would stop at the box for good.
    button_box_->setFocusProxy(nullptr);
    layout->addWidget(button_box_);
    // Room for the status lines without wrapping every few words.
    setMinimumWidth(std::max(minimumSizeHint().width(), fontMetrics().averageCharWidth() * 64));
}

// Turns the probe's result into the list of choices: records it, keeps the supported packs, sorts
// them, fills the combo box and leaves the busy state. It runs on the dialog's thread, straight
// from the constructor or through post().
void BackendSetupDialog::apply_hardware(const BackendHardwareSupport& hardware)
{
    // Recording the hardware is a side task: a failure is logged and the user can still install.
    try {
        BackendMaintenance maintenance(options_.application_dir, options_.backends_root);
        maintenance.observe_hardware(
            BackendHardwarePolicy::capability_text(BackendHardwarePolicy::supported(catalog_, hardware)), false);
    } catch (const std::exception& e) {
        if (auto logger = Logger::get_logger("core_logger")) {
            logger->warn("Could not record backend setup hardware: {}", e.what());
        }
    }

    // Row i of the combo box stands for supported_packs_[i], which selected_pack() relies on. The
    // list is therefore complete and sorted before the first row is added.
    supported_packs_.clear();
    for (const BackendPack& pack : catalog_.packs()) {
        if (BackendHardwarePolicy::supports(pack, hardware)) supported_packs_.push_back(pack);
    }
    // Packs in the order "cpu", "vulkan", "cuda" have the preferences 2, 1 and 0 and come out as
    // "cuda", "vulkan", "cpu". Equal preferences keep the catalogue's order.
    std::stable_sort(supported_packs_.begin(), supported_packs_.end(),
                     [](const BackendPack& a, const BackendPack& b) { return preference(a.id) < preference(b.id); });

    {
        // The first addItem() makes row 0 current and would run update_choice() in the middle of
        // filling. The call at the end of this method does it once instead.
        const QSignalBlocker blocker(pack_combo_);
        pack_combo_->clear();
        for (std::size_t i = 0; i < supported_packs_.size(); ++i) {
            const std::string& id = supported_packs_[i].id;
            QString label = pack_label(id);
            if (i == 0)
                label += QStringLiteral(" (") + tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Recommended")) +
                         QStringLiteral(")");
            pack_combo_->addItem(label, QString::fromStdString(id));
        }
        // findData() gives -1 for a pack that is not in the list, for instance one this computer
        // does not support; the recommended first row then stays selected.
        const int preselected = pack_combo_->findData(options_.preselected_backend, Qt::UserRole, Qt::MatchExactly);
        if (!options_.preselected_backend.isEmpty() && preselected >= 0) pack_combo_->setCurrentIndex(preselected);
    }

    busy_ = false;
    pack_combo_->setEnabled(true);
    // Needed although update_choice() ends with the same call: with no supported pack that method
    // returns early, and the controls would stay in their busy state.
    update_completion_controls();
    update_choice();
}

// Returns null when no row is current, as in an empty list. The pointer refers into
// supported_packs_ and holds only until apply_hardware() rebuilds that list.
const BackendPack* BackendSetupDialog::selected_pack() const
{
    const int index = pack_combo_->currentIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= supported_packs_.size()) return nullptr;
    return &supported_packs_[static_cast<std::size_t>(index)];
}

// Describes the selected pack and works out ready_ for it. A pack is ready when its installation
// is queued, or when matching files are installed and no reinstall was asked for. It also runs
// after an installation to pick up the new state.
void BackendSetupDialog::update_choice()
{
    const BackendPack* pack = selected_pack();
    if (pack == nullptr) return;

    description_label_->setText(
        pack->id == "cpu" ? tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog", "Runs on the CPU. Smallest download."))
                          : tr_setup(QT_TRANSLATE_NOOP(
                                "BackendSetupDialog",
                                "Uses the selected GPU backend and includes a separate CPU backend for fallback.")));
    size_label_->setText(tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog", "Installed size %1"))
                             .arg(QString::fromStdString(Utils::format_size(pack->installed_size))));

    bool install_queued = false;
    try {
        // Opened anew on each call, so that a change queued a moment ago by the worker is seen.
        const BackendMaintenance maintenance(options_.application_dir, options_.backends_root);
        install_queued = maintenance.pending(pack->id) == BackendMaintenance::PendingChange::Install;
    } catch (const std::exception& e) {
        show_failure(QString::fromUtf8(e.what()));
        return;
    }

    // Comes ahead of the installed files and of options_.reinstall: a queued installation leaves
    // only the restart to do.
    if (install_queued) {
        ready_ = true;
        status_label_->setText(tr_setup(
            QT_TRANSLATE_NOOP("BackendSetupDialog", "Backend changes are ready. Restart Tessary to apply them.")));
    } else {
        const fs::path manifest = BackendInstallPaths::manifest_path(options_.application_dir);
        const fs::path ggml = options_.backends_root / "lib" / "ggml";
        // The runtime in "wocuda" has to match the application's manifest for each pack, and the
        // pack's own runtime as well: a GPU pack without its CPU fallback does not count as
        // installed. With reinstall set, existing files never make the pack ready, so the install
        // buttons stay.
        ready_ = !options_.reinstall && BackendPackCatalog::matches_runtime(ggml / "wocuda", manifest) &&
                 BackendPackCatalog::matches_runtime(ggml / BackendMaintenance::runtime_name(pack->id), manifest);
        const bool kept = has_kept_download(*pack);
        // The button says what it does: a kept pack is installed, not
        // downloaded again.
        download_button_->setText(kept ? tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog", "Install"))
                                       : tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog", "Download and install")));
        status_label_->setText(
            ready_ ? tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog",
                                                "Backend installed. Restart Tessary to use local models."))
            : kept
                ? tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog",
                                             "This pack was downloaded before and is kept on this computer. It is "
                                             "checked and installed without downloading it again."))
                : tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Download required.")));
    }
    update_completion_controls();
}

// Derives the buttons from busy_ and ready_ alone, so call it after changing either. Busy and not
// ready shows the install buttons disabled and a Cancel button; idle and ready hides them and
// makes Restart the default; idle and not ready enables them beside Close.
void BackendSetupDialog::update_completion_controls()
{
    const bool restartable = ready_ && !busy_;
    restart_button_->setVisible(restartable);
    restart_button_->setEnabled(restartable);
    restart_button_->setDefault(restartable);

    download_button_->setVisible(!ready_);
    import_button_->setVisible(!ready_);
    download_button_->setEnabled(!busy_ && !ready_);
    import_button_->setEnabled(!busy_ && !ready_);

    if (busy_) {
        close_button_->setText(tr_theme("Cancel"));
    } else if (ready_) {
        close_button_->setText(tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog", "Restart later")));
    } else {
        close_button_->setText(tr_theme("Close"));
    }
    // A step that hid or disabled the focused button (Install from ZIP
    // while it works, then gone once the pack is queued) hands the focus
    // to the button of the next step, so the keyboard is never left
    // without a control.
    const QWidget* focused = focusWidget();
    // Before the dialog is shown Qt picks the first focus itself, so this leaves a hidden dialog
    // alone.
    if (isVisible() && (focused == nullptr || !focused->isVisible() || !focused->isEnabled())) {
        QPushButton* next = restartable ? restart_button_ : (download_button_->isEnabled() ? download_button_ : close_button_);
        next->setFocus(Qt::OtherFocusReason);
    }
    // Once the texts of the new state are in place.
    QTimer::singleShot(0, this, [this] { fit_to_content(); });
}

void BackendSetupDialog::fit_to_content()
{
    // A shown window does not grow by itself when its wrapped lines need
    // more height (a longer status, other buttons): without this the lines
    // at the top are squeezed.
    QLayout* layout = this->layout();
    if (!isVisible() || layout == nullptr) return;
    // Makes the layout take in the changed texts and hidden buttons now; the sizes asked for below
    // would otherwise be the old ones.
    layout->activate();
    // Wrapped labels need a height that depends on the width, so the present width is kept. A
    // dialog of 500 by 300 whose layout needs 340 becomes 500 by 340; one that is already taller
    // is not shrunk.
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width()) : layout->totalSizeHint().height();
    if (height() < needed) resize(width(), needed);
}

void BackendSetupDialog::start_download()
{
    // Also protects against a second start while a probe, transfer or installation runs. Whoever
    // calls this after a failed step has to clear busy_ first.
    if (busy_) return;
    const BackendPack* pack = selected_pack();
    if (pack == nullptr) return;

    const QUrl url(QString::fromStdString(pack->url));
    // Checked before any state changes, so a refused address leaves the dialog idle and the ZIP
    // way open.
    if (!TransferUrlPolicy::is_allowed(pack->url)) {
        show_failure(tr_setup(
            QT_TRANSLATE_NOOP("BackendSetupDialog", "Use an HTTPS download source, or install a matching ZIP pack.")));
        return;
    }

    // Requests left from an earlier, cancelled attempt would stop this one at its first check.
    cancel_ = false;
    close_requested_ = false;
    busy_ = true;
    pack_combo_->setEnabled(false);
    update_completion_controls();
    progress_bar_->setRange(0, 100);
    progress_bar_->setValue(0);
    progress_bar_->show();
    status_label_->setText(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Downloading…")));

    // A complete archive from an earlier run goes straight to the installation. The flag true
    // marks it as this dialog's own file, which may be deleted and fetched again if it fails its
    // checks.
    if (has_kept_download(*pack)) {
        install_archive(download_destination(*pack), true);
        return;
    }
    try {
        const fs::path destination = download_destination(*pack);
        fs::create_directories(destination.parent_path());
        // The previous worker has ended (the dialog was idle); join it before
        // its downloader goes.
        if (worker_.joinable()) worker_.join();
        downloader_.reset();
        // has_kept_download() builds its downloader from the same encoded address and path. The
        // two must stay alike, or a finished download would not be recognised later.
        downloader_ = std::make_unique<LLMDownloader>(url.toString(QUrl::FullyEncoded).toStdString(),
                                                      Utils::path_to_utf8(destination));
        // The worker gets a plain pointer. It stays valid because downloader_ is replaced or
        // released only after the worker has been joined.
        LLMDownloader* downloader = downloader_.get();
        start_worker([this, downloader] { prepare_download(downloader); });
    } catch (const std::exception& e) {
        show_failure(QString::fromUtf8(e.what()));
    }
}

// With the build id "b1", the "cuda" pack goes to b1/cuda.zip under the downloads directory. The
// build id keeps archives of different builds apart.
fs::path BackendSetupDialog::download_destination(const BackendPack& pack) const
{
    return options_.downloads_dir / catalog_.build_id() / (pack.id + ".zip");
}

// Tells whether a complete archive for this pack and address is on disk. Without a downloads
// directory, with an address that is not allowed, or on any error while looking, the answer is no,
// which merely leads to an ordinary download.
bool BackendSetupDialog::has_kept_download(const BackendPack& pack) const
{
    if (options_.downloads_dir.empty() || !TransferUrlPolicy::is_allowed(pack.url)) return false;
    try {
        // The files alone tell: the side file's length for this address, and
        // the archive's size. Its contents are checked before the install.
        const LLMDownloader kept(QUrl(QString::fromStdString(pack.url)).toString(QUrl::FullyEncoded).toStdString(),
                                 Utils::path_to_utf8(download_destination(pack)));
        return kept.get_local_download_status() == LLMDownloader::Complete;
    } catch (const std::exception&) {
        return false;
    }
}

// Runs on the worker: asks the server about the file, then starts the transfer. It touches no
// widget itself; progress, success and failure all go through post(). The inner try turns a failed
// header request into advice for the user, the outer one passes on the text of other errors.
void BackendSetupDialog::prepare_download(LLMDownloader* downloader)
{
    try {
        try {
            downloader->init_if_needed(false);
        } catch (const std::exception& e) {
            // The header probe's own words name a library call; the user
            // needs to know which server failed and what can be done.
            static constexpr std::string_view kProbePrefix = "CURL HEAD request failed: ";
            // "CURL HEAD request failed: Timeout" becomes "Timeout", which is then put in brackets
            // after the server's name.
            std::string reason = e.what();
            if (reason.starts_with(kProbePrefix)) reason.erase(0, kProbePrefix.size());
            const QString host = QUrl(QString::fromStdString(downloader->get_download_url())).host();
            const LLMDownloader::Failure failure = downloader->last_failure();
            // A server that answered was reached: its answer is what went wrong.
            const QString message =
                failure.kind == LLMDownloader::Failure::Kind::HttpError
                    ? tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog",
                                                 "The pack server %1 answered with an error (HTTP %2). Try again "
                                                 "later, or use \"Install from ZIP...\" with a downloaded pack."))
                          .arg(host)
                          .arg(failure.http_status)
                    : tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog",
                                                 "The pack server %1 could not be reached (%2). Check the network "
                                                 "connection and try again, or use \"Install from ZIP...\" with a "
                                                 "downloaded pack."))
                          .arg(host, QString::fromStdString(reason));
            post([message](BackendSetupDialog& dialog) { dialog.show_failure(message); });
            return;
        }
        // The user may have pressed Cancel during the header request. show_failure() then also
        // carries out the close that was held back.
        if (cancel_.load()) {
            post([](BackendSetupDialog& dialog) {
                dialog.show_failure(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Download cancelled.")));
            });
            return;
        }
        // The callbacks deliver, in this order, the progress, the finished file, a status text and
        // an error. Each copies what it needs into the posted call, so nothing refers to a
        // callback's argument after it has returned.
        downloader->start_download(
            [this](double fraction) {
                // A fraction of 0.427 becomes 42; the part after the point is dropped, so 100
                // appears only when the transfer is complete.
                const int value = static_cast<int>(fraction * 100.0);
                post([value](BackendSetupDialog& dialog) { dialog.progress_bar_->setValue(value); });
            },
            [this, downloader] {
                const fs::path destination = Utils::utf8_to_path(downloader->get_download_destination());
                post([destination](BackendSetupDialog& dialog) {
                    // Tested on the dialog's thread, when the call is run. A close requested while
                    // the last bytes arrived still wins, and the archive is not installed.
                    if (dialog.close_requested_) {
                        dialog.show_failure(
                            tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Download cancelled.")));
                    } else {
                        dialog.install_archive(destination);
                    }
                });
            },
            [this](const std::string& text) {
                // Takes the amounts out of the downloader's English text for a translated line:
                // "Downloaded 5 MB / 20 MB" leaves "5 MB / 20 MB". Texts with another beginning
                // are ignored.
                static constexpr std::string_view kPrefix = "Downloaded ";
                if (!text.starts_with(kPrefix)) return;
                const QString sizes = QString::fromStdString(text.substr(kPrefix.size()));
                post([sizes](BackendSetupDialog& dialog) {
                    dialog.size_label_->setText(
                        tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog", "Downloaded %1")).arg(sizes));
                });
            },
            [this, downloader](const std::string& text) {
                // Described here, from the downloader's own record of the failure. When that gives
                // no description, the text handed to the callback is shown as it is.
                const QString described = DownloadFailureText::describe(*downloader);
                const QString message = described.isEmpty() ? QString::fromStdString(text) : described;
                post([message](BackendSetupDialog& dialog) { dialog.show_failure(message); });
            });
        // A close that came between the check above and the start would be
        // lost, because a new transfer clears the downloader's own request.
        if (cancel_.load()) downloader->cancel_download();
    } catch (const std::exception& e) {
        const QString message = QString::fromUtf8(e.what());
        post([message](BackendSetupDialog& dialog) { dialog.show_failure(message); });
    }
}

void BackendSetupDialog::install_from_zip()
{
    const QString title =
        DialogUtils::window_title(tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog", "Install from ZIP...")));
    const QString file = choose_zip(this, title, QStringLiteral("ZIP (*.zip)"));
    // An empty name means the user closed the chooser without picking a file; the dialog stays as
    // it was.
    if (file.isEmpty()) return;
    // Without the kept flag a file that fails its checks is left where it is, because it belongs
    // to the user.
    install_archive(Utils::utf8_to_path(file.toStdString()));
}

// Starts the installation of an archive for the selected pack, whether downloaded just now, kept
// from before or chosen by the user. It prepares the staging directory and the display, then
// leaves the long work to the worker.
void BackendSetupDialog::install_archive(const fs::path& archive, bool kept_download)
{
    cancel_ = false;
    try {
        // Made before installing_ is set, so a failure here needs only the message and nothing has
        // to be undone.
        staging_dir_ = BackendMaintenance(options_.application_dir, options_.backends_root).create_staging_directory();
    } catch (const std::exception& e) {
        show_failure(QString::fromUtf8(e.what()));
        return;
    }

    // From here on reject() and closeEvent() keep the dialog open until the worker has reported
    // back.
    installing_ = true;
    busy_ = true;
    pack_combo_->setEnabled(false);
    update_completion_controls();
    // An empty range makes the bar show activity without a percentage, since the checks report no
    // progress.
    progress_bar_->setRange(0, 0);
    progress_bar_->show();
    status_label_->setText(tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog", "Verifying and installing...")));
    prepare_native_archive(archive, staging_dir_, kept_download);
}

// Has the archive checked and prepared in the staging directory on the worker, then queues the
// result. Each way out posts exactly one call: success, failure, or a fresh download in place of a
// kept archive that failed.
void BackendSetupDialog::prepare_native_archive(const fs::path& archive, const fs::path& staging,
                                                bool kept_download)
{
    // The pack and the paths are copied here, on the dialog's thread, because the worker must not
    // read the combo box. With no pack selected "cpu" is used.
    const BackendPack* pack = selected_pack();
    const std::string pack_id = pack != nullptr ? pack->id : std::string("cpu");
    const fs::path application_dir = options_.application_dir;
    const fs::path backends_root = options_.backends_root;
    start_worker([this, archive, staging, pack_id, application_dir, backends_root, kept_download] {
        // Marks whether the staging directory has been offered to the queue. Before that a failure
        // deletes it; afterwards the queue may already refer to it, so it is left in place.
        bool queueing = false;
        try {
            BackendArchiveInstaller::prepare(archive, BackendInstallPaths::manifest_path(application_dir), staging,
                                             pack_id, cancel_);
            // Catches a cancel that came while the archive was prepared. Throwing leads into the
            // handler below, which removes the staging directory; after this point a cancel no
            // longer stops the queueing.
            if (cancel_.load()) throw std::runtime_error("Backend installation cancelled.");
            queueing = true;
            BackendMaintenance(application_dir, backends_root).schedule_install(pack_id, staging);
        } catch (const std::exception& e) {
            if (!queueing) {
                std::error_code ignored;
                fs::remove_all(staging, ignored);
            }
            std::error_code gone;
            // A cancelled installation says nothing against the archive, so it is kept then.
            // Another download is started only if the file was really removed: were it still
            // there, start_download() would find it again and the same failure would repeat
            // without end.
            if (kept_download && !queueing && !cancel_.load() && fs::remove(archive, gone) && !gone) {
                // A kept archive that fails its checks (changed on disk, or
                // from a pack list of before) is no download to keep.
                if (auto logger = Logger::get_logger("core_logger")) {
                    logger->warn("Kept backend download '{}' failed its checks ({}); downloading it again.",
                                 Utils::path_to_utf8(archive), e.what());
                }
                std::error_code ignored;
                // The side file has to go with its archive. For cuda.zip it is cuda.zip.tsry.meta.
                fs::remove(Utils::utf8_to_path(Utils::path_to_utf8(archive) + ".tsry.meta"), ignored);
                // busy_ is cleared first because start_download() returns at once while it is set.
                post([](BackendSetupDialog& dialog) {
                    dialog.installing_ = false;
                    dialog.busy_ = false;
                    dialog.start_download();
                });
                return;
            }
            const QString message = QString::fromUtf8(e.what());
            // installing_ is cleared before show_failure(), since a dialog still marked as
            // installing would refuse to close.
            post([message](BackendSetupDialog& dialog) {
                dialog.installing_ = false;
                dialog.show_failure(message);
            });
            return;
        }
        post([](BackendSetupDialog& dialog) { dialog.finish_installation(); });
    });
}

// Runs on the dialog's thread once the pack is queued. It leaves the busy state and lets
// update_choice() find the queued installation, which sets ready_ and brings up the restart
// button.
void BackendSetupDialog::finish_installation()
{
    // The reinstall that was asked for is done; left set, it would keep installed packs from
    // counting as ready when the user changes the choice.
    options_.reinstall = false;
    busy_ = false;
    installing_ = false;
    pack_combo_->setEnabled(true);
    update_completion_controls();
    progress_bar_->setRange(0, 100);
    progress_bar_->setValue(100);
    update_choice();
    // The close came too late to stop the installation. The pack is queued, so the dialog ends as
    // accepted, not as rejected.
    if (close_requested_) {
        QDialog::accept();
        return;
    }
    // The pack is queued: restarting is what comes next.
    if (restart_button_->isVisible()) restart_button_->setFocus(Qt::OtherFocusReason);
}

// Ends any failed or cancelled step: returns the controls to idle, hides the bar and shows the
// text. A caller that was installing clears installing_ first.
void BackendSetupDialog::show_failure(const QString& text)
{
    ready_ = false;
    busy_ = false;
    pack_combo_->setEnabled(true);
    update_completion_controls();
    progress_bar_->setRange(0, 100);
    progress_bar_->setValue(0);
    progress_bar_->hide();
    status_label_->setText(text);
    // Carries out a close that reject() held back until the background work had reported its end.
    if (close_requested_) QDialog::done(QDialog::Rejected);
}

// Handles Close, Cancel and Escape according to the step. During an installation or a download it
// only asks the work to stop and stays open; show_failure() or finish_installation() closes the
// dialog later. During the hardware probe, where no downloader exists yet, it closes at once.
void BackendSetupDialog::reject()
{
    // Tested before the download, because after a finished transfer downloader_ still exists and
    // busy_ is set during the installation too.
    if (installing_) {
        close_requested_ = true;
        cancel_ = true;
        // The request has been made and a second press could add nothing, so the button is
        // disabled while the work winds down.
        close_button_->setEnabled(false);
        return;
    }
    if (busy_ && downloader_) {
        close_requested_ = true;
        cancel_ = true;
        downloader_->cancel_download();
        close_button_->setEnabled(false);
        return;
    }
    // "Restart later" is a success: the pack is installed or queued, and the opener learns that
    // from the accepted result.
    if (ready_) {
        QDialog::accept();
        return;
    }
    QDialog::reject();
}

// The title bar's close button must not end the dialog during an installation, so it becomes a
// cancel request and the event is refused. In other steps QDialog's own handler calls reject() and
// keeps the window open if that did not hide it.
void BackendSetupDialog::closeEvent(QCloseEvent* event)
{
    if (installing_) {
        reject();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void BackendSetupDialog::request_restart()
{
    // Ignores a press that reaches this method when no finished change is waiting.
    if (!ready_ || busy_) return;
    restart_requested_ = true;
    QDialog::accept();
}

// Runs the function on the dialog's thread from whichever thread calls it. It returns at once, and
// calls posted by one thread run in the order they were posted. The guard skips calls that arrive
// after the dialog is gone.
void BackendSetupDialog::post(std::function<void(BackendSetupDialog&)> function)
{
    QPointer<BackendSetupDialog> guard(this);
    QMetaObject::invokeMethod(
        this,
        [guard, function = std::move(function)] {
            if (guard) function(*guard);
        },
        Qt::QueuedConnection);
}

// Starts the next background step. Call it on the dialog's thread and only when the previous step
// is ending, since the join blocks the window until then; without the join, assigning to a
// joinable std::thread would end the program.
void BackendSetupDialog::start_worker(std::function<void()> work)
{
    if (worker_.joinable()) worker_.join();
    worker_ = std::thread(std::move(work));
}
