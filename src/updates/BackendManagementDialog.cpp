/*
 * Shows the runtime packs in a table and turns button presses into changes queued for the next
 * start. The constructor builds and connects the widgets, then fills the table at once from the
 * given hardware or after a probe on its own thread. Successful changes end in refresh(), which
 * rebuilds the rows from catalog_, maintenance_ and hardware_ and lets update_actions() decide
 * which buttons apply. checking_ is set while a probe runs and keeps installs and removals off. A
 * wish to restart is only recorded in restart_requested_, for the opener to read after exec().
 */
#include "updates/BackendManagementDialog.hpp"

#include "llm/BackendHardwarePolicy.hpp"
#include "ui/widgets/AppIconResources.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "updates/BackendManagementText.hpp"
#include "updates/BackendSetupText.hpp"
#include "updates/PlatformThemeText.hpp"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

using BackendManagementText::tr_manage;
using BackendSetupText::tr_setup;

// Qt's own words, from Qt's catalogue.
using PlatformThemeText::tr_theme;

// Ids other than the three tested here get the Vulkan label, so a further pack id needs its own
// line.
QString backend_label(const std::string& id)
{
    if (id == "cpu") return tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog", "CPU only"));
    if (id == "metal") return QStringLiteral("Metal");
    if (id == "cuda") return QStringLiteral("CUDA (NVIDIA)");
    return QStringLiteral("Vulkan");
}

bool contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// options_ is declared before catalog_ and maintenance_, so it is filled first. The two read
// options_ and not the parameter, which has been moved from by then.
BackendManagementDialog::BackendManagementDialog(BackendSetupDialog::Options options, QWidget* parent)
    : QDialog(parent),
      options_(std::move(options)),
      catalog_(options_.application_dir, options_.download_base_url.toStdString()),
      maintenance_(options_.application_dir, options_.backends_root)
{
    // Takes over the directory maintenance_ works with. install_selected() copies options_ into
    // the set-up dialog, and both must queue changes in the same place.
    options_.backends_root = maintenance_.backends_root();
    setup_ui();

    connect(inventory_, &QTreeWidget::currentItemChanged, this, [this] { update_actions(); });
    connect(install_button_, &QPushButton::clicked, this, [this] { install_selected(); });
    connect(remove_button_, &QPushButton::clicked, this, [this] { remove_selected(false); });
    connect(remove_all_button_, &QPushButton::clicked, this, [this] { remove_selected(true); });
    connect(recheck_button_, &QPushButton::clicked, this, [this] { recheck_hardware(); });
    connect(cancel_pending_button_, &QPushButton::clicked, this, [this] { cancel_pending_changes(); });
    connect(restart_button_, &QPushButton::clicked, this, [this] { request_restart(); });
    connect(button_box_, &QDialogButtonBox::rejected, this, [this] { reject(); });

    // Known hardware fills the table at once. Otherwise the table stays empty until the probe's
    // result arrives and calls refresh().
    if (options_.hardware) {
        hardware_ = *options_.hardware;
        refresh();
    } else {
        recheck_hardware();
    }
}

BackendManagementDialog::~BackendManagementDialog()
{
    // A finished thread stays joinable until it is joined, and destroying a joinable std::thread
    // ends the program. The probe also uses this object, so it has to be over before the members
    // go.
    if (probe_.joinable()) probe_.join();
}

void BackendManagementDialog::setup_ui()
{
    setWindowTitle(DialogUtils::window_title(tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog", "Manage local backends..."))));
    setWindowIcon(AppIconResources::build_window_icon());
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    intro_label_ =
        new QLabel(tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog",
                                               "Changes take effect after restart. Model files are kept. CPU fallback "
                                               "is required while GPU backends are installed.")),
                   this);
    intro_label_->setWordWrap(true);
    layout->addWidget(intro_label_);

    inventory_ = new QTreeWidget(this);
    inventory_->setObjectName(QStringLiteral("backendInventory"));
    // Reuses the window title, so the title has to be set before this line.
    inventory_->setAccessibleName(windowTitle());
    inventory_->setRootIsDecorated(false);
    inventory_->setColumnCount(3);
    inventory_->setHeaderLabels({tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog", "Backend")),
                                 tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog", "Status")),
                                 tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog", "This computer"))});
    inventory_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    inventory_->header()->setStretchLastSection(true);
    layout->addWidget(inventory_);

    actions_box_ = new QDialogButtonBox(this);
    install_button_ = actions_box_->addButton(tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog", "Install...")),
                                              QDialogButtonBox::ActionRole);
    install_button_->setObjectName(QStringLiteral("backendManageInstall"));
    remove_button_ = actions_box_->addButton(tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog", "Remove")),
                                             QDialogButtonBox::ActionRole);
    remove_button_->setObjectName(QStringLiteral("backendManageRemove"));
    remove_all_button_ = actions_box_->addButton(tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog", "Remove all")),
                                                 QDialogButtonBox::ActionRole);
    remove_all_button_->setObjectName(QStringLiteral("backendManageRemoveAll"));
    recheck_button_ = actions_box_->addButton(
        tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog", "Recheck hardware")), QDialogButtonBox::ActionRole);
    recheck_button_->setObjectName(QStringLiteral("backendRecheckHardware"));
    layout->addWidget(actions_box_);

    status_label_ = new QLabel(this);
    status_label_->setObjectName(QStringLiteral("backendManagementStatus"));
    status_label_->setWordWrap(true);
    layout->addWidget(status_label_);

    // Close has the reject role, so pressing it arrives as the box's rejected signal, which the
    // constructor connects to reject(). The two buttons added below are connected one by one
    // through clicked.
    button_box_ = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close_button_ = button_box_->button(QDialogButtonBox::Close);
    cancel_pending_button_ =
        button_box_->addButton(tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog", "Cancel pending changes")),
                               QDialogButtonBox::ActionRole);
    cancel_pending_button_->setObjectName(QStringLiteral("backendCancelPending"));
    restart_button_ = button_box_->addButton(tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog", "Restart Tessary")),
                                             QDialogButtonBox::AcceptRole);
    restart_button_->setObjectName(QStringLiteral("backendManagementRestart"));
    // The box hands its focus to its first accept button, Restart, which is
    // hidden until a change waits: Tab would stop at the box for good.
    button_box_->setFocusProxy(nullptr);
    layout->addWidget(button_box_);
}

std::vector<std::string> BackendManagementDialog::supported_ids() const
{
    return BackendHardwarePolicy::supported(catalog_, hardware_);
}

// Rebuilds the table from the current queue, installed packs and hardware. It runs after each
// change and each probe, keeps the selected pack selected where it is still listed, and ends by
// bringing the column widths and buttons up to date.
void BackendManagementDialog::refresh()
{
    // Has to be read before clear(), which deletes the item that holds the selected id.
    const std::string remembered = selected_backend();
    const std::vector<std::string> supported = supported_ids();

    // clear() and setCurrentItem() would each emit currentItemChanged and run update_actions() on
    // a half-filled table. With the signals blocked it runs once, at the end.
    const QSignalBlocker blocker(inventory_);
    inventory_->clear();
    try {
        for (const std::string& id : catalog_.backend_ids()) {
            // Only what this build can install, or what is there or queued
            // anyway: a CPU-only build never offers a GPU pack it lacks.
            const bool offered = std::any_of(catalog_.packs().begin(), catalog_.packs().end(),
                                             [&id](const BackendPack& pack) { return pack.id == id; });
            if (!offered && !maintenance_.installed(id) &&
                maintenance_.pending(id) == BackendMaintenance::PendingChange::None) {
                continue;
            }
            QString status;
            const auto change = maintenance_.pending(id);
            // A queued change is shown ahead of the present state: a pack that is installed and
            // queued for removal reads "Removal pending", not "Installed".
            if (change == BackendMaintenance::PendingChange::Remove) {
                status = tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog", "Removal pending"));
            } else if (change == BackendMaintenance::PendingChange::Install) {
                status = tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog", "Installation pending"));
            } else if (maintenance_.installed(id)) {
                status = tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog", "Installed"));
            } else {
                status = tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog", "Not installed"));
            }
            const QString computer =
                contains(supported, id)
                    ? tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog", "Supported"))
                    : tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog", "Not supported on this computer"));
            auto* item = new QTreeWidgetItem(inventory_, {backend_label(id), status, computer});
            // The id travels with the row in column 0, where selected_backend() reads it back. The
            // visible label is translated and cannot serve as a key.
            item->setData(0, Qt::UserRole, QString::fromStdString(id));
            // With nothing selected before, the first supported pack is chosen: if supported is
            // "vulkan", "cpu", the Vulkan row becomes current. A remembered id wins even if this
            // computer does not support it, so the user's row stays put after a recheck.
            const bool current =
                remembered.empty() ? (!supported.empty() && id == supported.front()) : id == remembered;
            if (current) inventory_->setCurrentItem(item);
        }
        // The empty text also takes away "Checking system compatibility..." once a probe has
        // finished.
        status_label_->setText(
            maintenance_.has_pending()
                ? tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog",
                                             "Backend changes are ready. Restart Tessary to apply them."))
                : QString());
    } catch (const std::exception& e) {
        // Rows added before the failure stay in the table; the width and the buttons are still
        // updated below.
        status_label_->setText(QString::fromUtf8(e.what()));
    }
    fit_inventory_width();
    update_actions();
}

// Sets the table's minimum width to the sum of its columns, each as wide as its header or its
// longest cell. With a header hint of 60, cell texts of 80 and 110 and a padding of 20, a column
// counts as 130.
void BackendManagementDialog::fit_inventory_width()
{
    // Every text of every column stays readable, in any language.
    const QFontMetrics metrics(inventory_->font());
    // Cell text is drawn with a margin on both sides, and two average characters are added as
    // spare room. A focus margin of 2 and an average character of 7 give 2 * (2 + 1) + 14 = 20.
    const int padding =
        2 * (inventory_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + metrics.averageCharWidth() * 2;
    int width = 2 * inventory_->frameWidth();
    for (int column = 0; column < inventory_->columnCount(); ++column) {
        int column_width = inventory_->header()->sectionSizeHint(column);
        for (int row = 0; row < inventory_->topLevelItemCount(); ++row) {
            column_width = std::max(column_width,
                                    metrics.horizontalAdvance(inventory_->topLevelItem(row)->text(column)) + padding);
        }
        width += column_width;
    }
    // Leaves room for a vertical scroll bar, which would otherwise cover part of the last column
    // when it appears.
    inventory_->setMinimumWidth(width + inventory_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

// Derives the state of the buttons from the queue, checking_ and the selected row. Call it after
// any of these changes; refresh() and the table's selection signal already do.
void BackendManagementDialog::update_actions()
{
    const bool queued = maintenance_.has_pending();
    // Restart and Cancel pending changes make sense only with something queued. Closing then means
    // postponing, so the Close button is renamed to match.
    restart_button_->setVisible(queued);
    cancel_pending_button_->setVisible(queued);
    close_button_->setText(queued ? tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog", "Restart later"))
                                  : tr_theme("Close"));

    recheck_button_->setEnabled(!checking_);
    inventory_->setEnabled(!checking_);

    const std::string id = selected_backend();
    // Installing needs a pack this computer supports, while removing does not ask for it: an
    // installed CUDA pack can still be removed after the graphics card is gone.
    install_button_->setEnabled(!checking_ && !id.empty() && contains(supported_ids(), id));
    install_button_->setText(!id.empty() && maintenance_.installed(id)
                                 ? tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog", "Reinstall..."))
                                 : tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog", "Install...")));
    // Comes last because its error path also switches off the install button enabled above.
    update_removal_actions();
}

// Enables removal so that the CPU pack cannot go while a GPU pack would remain. With "cpu" and
// "cuda" installed, Remove is off for the CPU row and on for the CUDA row; once no GPU pack counts
// as installed after the restart, the CPU row can be removed too.
void BackendManagementDialog::update_removal_actions()
{
    // Both start disabled, so the early return during a probe leaves them off.
    remove_button_->setEnabled(false);
    remove_all_button_->setEnabled(false);
    if (checking_) return;
    try {
        const auto ids = catalog_.backend_ids();
        // Asks for the state after the queued changes are applied, not the present one. Otherwise
        // a GPU pack already queued for removal would go on holding the CPU pack.
        const bool gpu_after_restart = std::any_of(ids.begin(), ids.end(), [this](const std::string& id) {
            return id != "cpu" && maintenance_.installed_after_restart(id);
        });
        const std::string id = selected_backend();
        remove_button_->setEnabled(!id.empty() && maintenance_.installed_after_restart(id) &&
                                   (id != "cpu" || !gpu_after_restart));
        remove_all_button_->setEnabled(gpu_after_restart || maintenance_.installed_after_restart("cpu"));
    } catch (const std::exception&) {
        // The state could not be read, perhaps after one button had already been enabled, so the
        // actions that depend on it are all switched off.
        remove_button_->setEnabled(false);
        remove_all_button_->setEnabled(false);
        install_button_->setEnabled(false);
    }
}

// Returns an empty string when no row is current; callers take that as nothing selected.
std::string BackendManagementDialog::selected_backend() const
{
    const QTreeWidgetItem* item = inventory_->currentItem();
    return item != nullptr ? item->data(0, Qt::UserRole).toString().toStdString() : std::string();
}

// Runs the hardware probe on its own thread so the dialog keeps responding. checking_ is set and
// cleared on the dialog's thread only and admits one probe at a time.
void BackendManagementDialog::recheck_hardware()
{
    if (checking_) return;
    checking_ = true;
    status_label_->setText(tr_setup(QT_TRANSLATE_NOOP("BackendSetupDialog", "Checking system compatibility...")));
    update_actions();

    // The earlier probe has already delivered its result, so this wait is short. It is needed
    // because assigning to a joinable std::thread ends the program.
    if (probe_.joinable()) probe_.join();
    probe_ = std::thread([this] {
        const BackendHardwareSupport hardware = detect_backend_hardware();
        QPointer<BackendManagementDialog> guard(this);
        // Widgets may be touched only on the dialog's thread, so the result is queued to it.
        // checking_ is cleared before refresh(), which would otherwise leave the buttons disabled.
        QMetaObject::invokeMethod(
            this,
            [guard, hardware] {
                if (!guard) return;
                guard->hardware_ = hardware;
                guard->checking_ = false;
                guard->refresh();
            },
            Qt::QueuedConnection);
    });
}

// Opens the set-up dialog on top of this one for the selected pack, then reads the queue again.
void BackendManagementDialog::install_selected()
{
    if (checking_) return;
    const std::string id = selected_backend();
    if (id.empty()) return;

    BackendSetupDialog::Options options = options_;
    // With the hardware already known the set-up dialog fills its list at once and starts no
    // second probe.
    options.hardware = hardware_;
    options.preselected_backend = QString::fromStdString(id);
    // Without this the set-up dialog would count an installed, matching pack as ready and hide its
    // download button, so Reinstall could not work.
    options.reinstall = true;
    options.stage_for_restart = true;
    bool restart = false;
    try {
        BackendSetupDialog dialog(std::move(options), this);
        dialog.exec();
        restart = dialog.restart_requested();
    } catch (const std::exception& e) {
        DialogUtils::show_error_dialog(this, e.what());
        return;
    }
    // Runs whatever way the set-up dialog was closed, because a pack may have been queued even
    // when the user chose to restart later.
    refresh();
    // Restart pressed in the inner dialog closes this one as well and passes the wish on to its
    // opener.
    if (restart) {
        restart_requested_ = true;
        accept();
    }
}

void BackendManagementDialog::remove_selected(bool all)
{
    std::string id;
    QString question;
    if (all) {
        // Stands in the place of a pack id in the call to schedule_remove() below.
        id = "all";
        question = tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog", "Remove all backends?"));
    } else {
        id = selected_backend();
        if (id.empty()) return;
        question = tr_manage(QT_TRANSLATE_NOOP("BackendManagementDialog", "Remove %1?")).arg(backend_label(id));
    }
    // A short question must not cut the window's title.
    QMessageBox box(QMessageBox::Question, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, this);
    // Pressing Enter by habit must not remove anything.
    box.setDefaultButton(QMessageBox::No);
    DialogUtils::make_room_for_title(box);
    // Any answer but Yes leaves the queue as it was.
    if (box.exec() != QMessageBox::Yes) return;
    try {
        maintenance_.schedule_remove(id);
    } catch (const std::exception& e) {
        DialogUtils::show_error_dialog(this, e.what());
        return;
    }
    refresh();
}

// Drops the queued changes. On success refresh() finds nothing pending, so the restart and cancel
// buttons disappear again; on failure the table stays as it was.
void BackendManagementDialog::cancel_pending_changes()
{
    try {
        maintenance_.cancel_pending();
    } catch (const std::exception& e) {
        DialogUtils::show_error_dialog(this, e.what());
        return;
    }
    refresh();
}

// accept() ends exec(), after which the opener reads the flag. The restart itself is left to the
// opener.
void BackendManagementDialog::request_restart()
{
    restart_requested_ = true;
    accept();
}

void BackendManagementDialog::reject()
{
    QDialog::reject();
}
