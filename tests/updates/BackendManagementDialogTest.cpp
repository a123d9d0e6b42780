// The runtime management dialog offscreen: the inventory of a test pack list
// (CPU and Vulkan) on Vulkan hardware, the CPU fallback rule, queued removals
// and their cancellation, the hardware probe and a reinstall through the
// setup dialog.
#include "BackendDialogFixtures.hpp"
#include "MessageBoxAnswerer.hpp"
#include "ModalDialogDriver.hpp"
#include "ZipFixture.hpp"

#include "llm/BackendMaintenance.hpp"
#include "updates/BackendManagementDialog.hpp"

#include <QDialogButtonBox>
#include <QTimer>
#include <QTreeWidget>

using namespace tessary::test;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The status line while a change is queued; it is empty again once the queue is cancelled.
const QString kReady = QStringLiteral("Backend changes are ready. Restart Tessary to apply them.");

// The three texts of every inventory row, in order.
std::vector<QStringList> rows(const QWidget& dialog)
{
    std::vector<QStringList> out;
    auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("backendInventory"));
    // A missing tree gives an empty list and no failure, so a wait loop can call this again and
    // again.
    for (int i = 0; tree != nullptr && i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree->topLevelItem(i);
        out.push_back({item->text(0), item->text(1), item->text(2)});
    }
    return out;
}

// Finds the row by the backend id kept in the first column's user data, so the visible names do
// not matter. Making it current is what a user's click would do, and the buttons follow it. An
// unknown id records a failure and lets the test go on.
void select_row(const QWidget& dialog, const QString& id)
{
    auto* tree = child<QTreeWidget>(dialog, "backendInventory");
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->data(0, Qt::UserRole).toString() == id) {
            tree->setCurrentItem(tree->topLevelItem(i));
            return;
        }
    }
    ADD_FAILURE() << "no row " << id.toStdString();
}

// An empty string means that no row is current, as in a table without rows.
QString current_id(const QWidget& dialog)
{
    const QTreeWidgetItem* item = child<QTreeWidget>(dialog, "backendInventory")->currentItem();
    return item != nullptr ? item->data(0, Qt::UserRole).toString() : QString();
}

// Qt also reports a button as disabled when one of its parents is, so false need not come from the
// button itself.
bool enabled(const QWidget& dialog, const char* name)
{
    return child<QPushButton>(dialog, name)->isEnabled();
}

// Reads the button's own hidden flag, which does not depend on whether the dialog is on screen, as
// isVisible would.
bool shown(const QWidget& dialog, const char* name)
{
    return !child<QPushButton>(dialog, name)->isHidden();
}

// The close button is reached through its button box, the parent of the cancel button, because it
// is a standard button. Its label changes with the queue, so it is looked up by role; an empty
// string means the box or the button was not found.
QString close_text(const QWidget& dialog)
{
    auto* box = qobject_cast<QDialogButtonBox*>(child<QPushButton>(dialog, "backendCancelPending")->parentWidget());
    return box != nullptr && box->button(QDialogButtonBox::Close) != nullptr
               ? box->button(QDialogButtonBox::Close)->text()
               : QString();
}

// Starts with no runtime installed and the build's own pack list. A test that wants more must
// prepare the folder before it builds the dialog, because with known hardware the rows are already
// there when the constructor returns.
class BackendManagementDialogTest : public BackendDialogTest {
protected:
    // The test pack list with both runtimes installed, on Vulkan hardware.
    void install_cpu_and_vulkan()
    {
        // Must come first: it fills files_, from which both runtimes are then written.
        use_fake_packs(cpu_and_vulkan_files());
        write_runtime(root() / "lib/ggml/wocuda", files_, "wocuda");
        write_runtime(root() / "lib/ggml/wvulkan", files_, "wvulkan");
        vulkan_.vulkan = true;
    }

    // The Vulkan flag is raised by install_cpu_and_vulkan(), so call that before handing this to
    // options().
    BackendHardwareSupport vulkan_;
};

} // namespace

TEST_F(BackendManagementDialogTest, CpuFallbackStaysWhileAGpuBackendRemains)
{
    install_cpu_and_vulkan();
    BackendManagementDialog dialog(options(vulkan_));
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Manage local backends"));
    const QTreeWidgetItem* header = child<QTreeWidget>(dialog, "backendInventory")->headerItem();
    EXPECT_EQ((QStringList{header->text(0), header->text(1), header->text(2)}),
              (QStringList{"Backend", "Status", "This computer"}));

    // The pack list holds no CUDA pack: no row offers one.
    const std::vector<QStringList> initial{{"CPU only", "Installed", "Supported"},
                                           {"Vulkan", "Installed", "Supported"}};
    EXPECT_EQ(rows(dialog), initial);
    EXPECT_EQ(current_id(dialog), QStringLiteral("vulkan")); // the first supported backend
    EXPECT_EQ(button_text(dialog, "backendManageInstall"), QStringLiteral("Reinstall..."));
    EXPECT_FALSE(shown(dialog, "backendCancelPending"));
    EXPECT_FALSE(shown(dialog, "backendManagementRestart"));
    EXPECT_EQ(close_text(dialog), QStringLiteral("Close"));
    EXPECT_EQ(label_text(dialog, "backendManagementStatus"), QString());

    select_row(dialog, "cpu");
    // Vulkan needs the CPU runtime as its fallback, so CPU cannot go alone. Removing everything
    // stays possible, since that takes Vulkan along.
    EXPECT_FALSE(enabled(dialog, "backendManageRemove"));
    EXPECT_TRUE(enabled(dialog, "backendManageRemoveAll"));

    select_row(dialog, "vulkan");
    {
        // The block ends this answerer before the next one starts, so each has its own answer and
        // its own record of a single click.
        MessageBoxAnswerer answerer({"No"});
        child<QPushButton>(dialog, "backendManageRemove")->click();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].title, QStringLiteral("Manage local backends"));
        EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Remove Vulkan?"));
        EXPECT_EQ(answerer.seen[0].default_button, QStringLiteral("No"));
        EXPECT_EQ(answerer.seen[0].buttons, (QStringList{"Yes", "No"}));
        // A short question never cuts the window's title.
        EXPECT_TRUE(answerer.seen[0].fits_title);
    }
    EXPECT_EQ(rows(dialog), initial);
    // A fresh object over the same folder reads the queue itself, whatever the dialog shows.
    EXPECT_FALSE(BackendMaintenance(app_, {}).has_pending());

    {
        MessageBoxAnswerer answerer({"Yes"});
        child<QPushButton>(dialog, "backendManageRemove")->click();
        ASSERT_EQ(answerer.seen.size(), 1u);
    }
    // Only the status column changes: the runtime stays on disk, and the row stays in the table,
    // until the restart.
    EXPECT_EQ(rows(dialog)[1], (QStringList{"Vulkan", "Removal pending", "Supported"}));
    EXPECT_EQ(current_id(dialog), QStringLiteral("vulkan"));
    EXPECT_EQ(label_text(dialog, "backendManagementStatus"), kReady);
    EXPECT_TRUE(shown(dialog, "backendCancelPending"));
    EXPECT_TRUE(shown(dialog, "backendManagementRestart"));
    EXPECT_EQ(close_text(dialog), QStringLiteral("Restart later"));
    select_row(dialog, "cpu");
    // With Vulkan on its way out, no GPU runtime is left that needs the fallback, so CPU may be
    // removed as well.
    EXPECT_TRUE(enabled(dialog, "backendManageRemove"));

    // Cancelling asks no question, and it empties the whole queue, not just the current row's
    // change.
    child<QPushButton>(dialog, "backendCancelPending")->click();
    EXPECT_EQ(rows(dialog), initial);
    EXPECT_EQ(label_text(dialog, "backendManagementStatus"), QString());
    EXPECT_FALSE(shown(dialog, "backendCancelPending"));
    EXPECT_FALSE(shown(dialog, "backendManagementRestart"));
    EXPECT_EQ(close_text(dialog), QStringLiteral("Close"));
    // CPU is still the current row, and with Vulkan staying after all the fallback rule holds
    // again.
    EXPECT_FALSE(enabled(dialog, "backendManageRemove"));
    EXPECT_FALSE(BackendMaintenance(app_, {}).has_pending());
}

TEST_F(BackendManagementDialogTest, QueueChangedBehindTheDialogIsRefusedWithTheQueueError)
{
    install_cpu_and_vulkan();
    BackendManagementDialog dialog(options(vulkan_));
    dialog.show();
    {
        MessageBoxAnswerer answerer({"Yes"});
        child<QPushButton>(dialog, "backendManageRemove")->click(); // Vulkan, the current row
    }
    select_row(dialog, "cpu");
    ASSERT_TRUE(enabled(dialog, "backendManageRemove"));

    // Another window drops the queued removal; this dialog still offers CPU.
    BackendMaintenance(app_, {}).cancel_pending();
    // One click opens two boxes: Yes confirms the removal, then OK closes the error that comes
    // when the queue turns it down.
    MessageBoxAnswerer answerer({"Yes", "OK"});
    child<QPushButton>(dialog, "backendManageRemove")->click();
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Remove CPU only?"));
    EXPECT_EQ(answerer.seen[1].title, QStringLiteral("Error"));
    EXPECT_EQ(answerer.seen[1].text,
              QStringLiteral("CPU fallback is required by installed GPU backends. Remove those first, or remove all "
                             "backends."));
    EXPECT_FALSE(BackendMaintenance(app_, {}).has_pending());
}

TEST_F(BackendManagementDialogTest, RemoveAllQueuesEveryRemoval)
{
    install_cpu_and_vulkan();
    BackendManagementDialog dialog(options(vulkan_));
    // One answer is enough, because a single question covers both runtimes. Here CPU may go
    // although Vulkan is installed, as both leave together.
    MessageBoxAnswerer answerer({"Yes"});
    child<QPushButton>(dialog, "backendManageRemoveAll")->click();
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Remove all backends?"));
    EXPECT_EQ(rows(dialog)[0][1], QStringLiteral("Removal pending"));
    EXPECT_EQ(rows(dialog)[1][1], QStringLiteral("Removal pending"));
    // Once both removals are pending there is nothing left to remove, so neither button is
    // offered.
    EXPECT_FALSE(enabled(dialog, "backendManageRemoveAll"));
    EXPECT_FALSE(enabled(dialog, "backendManageRemove"));
}

TEST_F(BackendManagementDialogTest, NothingInstalledOffersNoRemoval)
{
    // The build's own pack list holds the CPU pack alone: no GPU pack is
    // offered that this build could never install.
    BackendManagementDialog dialog(options());
    EXPECT_EQ(rows(dialog), (std::vector<QStringList>{{"CPU only", "Not installed", "Supported"}}));
    // The only row becomes current although nothing is installed, which gives the install button
    // its target.
    EXPECT_EQ(current_id(dialog), QStringLiteral("cpu"));
    EXPECT_FALSE(enabled(dialog, "backendManageRemove"));
    EXPECT_FALSE(enabled(dialog, "backendManageRemoveAll"));
    EXPECT_TRUE(enabled(dialog, "backendManageInstall"));
    EXPECT_EQ(button_text(dialog, "backendManageInstall"), QStringLiteral("Install..."));
}

TEST_F(BackendManagementDialogTest, WithoutHardwareTheTableWaitsForTheProbe)
{
    use_fake_packs(cpu_and_vulkan_files());
    BackendManagementDialog dialog(options(std::nullopt));
    // The constructor returns before the probe's result is handled, and no events run between
    // these checks, so they see the waiting state reliably.
    EXPECT_TRUE(rows(dialog).empty());
    EXPECT_EQ(label_text(dialog, "backendManagementStatus"), QStringLiteral("Checking system compatibility..."));
    EXPECT_FALSE(enabled(dialog, "backendRecheckHardware"));
    EXPECT_FALSE(enabled(dialog, "backendManageInstall"));
    EXPECT_FALSE(child<QTreeWidget>(dialog, "backendInventory")->isEnabled());

    // The rows are filled in only when the probe has finished, so their number serves as the
    // signal. The two are CPU and Vulkan from the test pack list.
    ASSERT_TRUE(wait_for([&] { return rows(dialog).size() == 2; }));
    EXPECT_EQ(current_id(dialog), QStringLiteral("cpu"));
    EXPECT_EQ(label_text(dialog, "backendManagementStatus"), QString());
    EXPECT_TRUE(enabled(dialog, "backendRecheckHardware"));
    EXPECT_TRUE(child<QTreeWidget>(dialog, "backendInventory")->isEnabled());

    // A recheck keeps the chosen row.
    select_row(dialog, "vulkan");
    child<QPushButton>(dialog, "backendRecheckHardware")->click();
    // Checked straight after the click, before the new result can be handled. The button coming
    // back on is then the sign that the recheck is over.
    EXPECT_FALSE(enabled(dialog, "backendRecheckHardware"));
    ASSERT_TRUE(wait_for([&] { return enabled(dialog, "backendRecheckHardware"); }));
    EXPECT_EQ(current_id(dialog), QStringLiteral("vulkan"));
}

TEST_F(BackendManagementDialogTest, ReinstallRestartsThroughTheSetupDialog)
{
    install_cpu_and_vulkan();
    const fs::path archive = env().root() / "vulkan.zip";
    std::vector<ZipEntry> entries;
    // Each file lies in a folder named after its runtime, for instance wvulkan/libggml-vulkan.so,
    // with the same content that the test pack list was written from.
    for (const auto& file : files_) entries.push_back({file.runtime + "/" + file.name, file.content});
    write_zip(archive, entries);
    const QString path = QString::fromStdString(Utils::path_to_utf8(archive));
    BackendSetupDialog::set_zip_chooser([path](QWidget*, const QString&, const QString&) { return path; });

    BackendManagementDialog dialog(options(vulkan_));
    QString preselected;
    QString status_before;
    // Acts on the setup dialog, which opens on top of the management dialog. The preselected pack
    // and the first status are copied out before the import changes them.
    ModalDialogDriver driver(QStringLiteral("Local model backends"), [&](QDialog& setup) {
        preselected = setup.findChild<QComboBox*>(QStringLiteral("backendPackCombo"))->currentData().toString();
        status_before = setup.findChild<QLabel*>(QStringLiteral("backendSetupStatus"))->text();
        setup.findChild<QPushButton*>(QStringLiteral("backendImportButton"))->click();
        auto* restart = setup.findChild<QPushButton*>(QStringLiteral("backendRestartButton"));
        if (wait_for([&] { return !restart->isHidden(); }, 60s)) restart->click();
    });
    // exec() blocks until the dialog closes, so the click is queued beforehand and runs once the
    // dialog's own event loop turns.
    QTimer::singleShot(0, &dialog, [&] { child<QPushButton>(dialog, "backendManageInstall")->click(); });
    const int result = dialog.exec();
    // Dropped before the checks, so the chooser is gone whatever they find.
    BackendSetupDialog::set_zip_chooser({});

    EXPECT_TRUE(driver.acted());
    EXPECT_EQ(preselected, QStringLiteral("vulkan"));
    EXPECT_EQ(status_before, QStringLiteral("Download required.")); // reinstall: installed counts as missing
    EXPECT_EQ(result, QDialog::Accepted);
    // The setup dialog's restart carries over: this dialog closes as accepted and remembers the
    // request for whoever opened it.
    EXPECT_TRUE(dialog.restart_requested());
    EXPECT_EQ(BackendMaintenance(app_, {}).pending("vulkan"), BackendMaintenance::PendingChange::Install);
    // The dialog object outlives exec(), so its table can still be read; the row of the installed
    // runtime now shows the queued install.
    EXPECT_EQ(rows(dialog)[1][1], QStringLiteral("Installation pending"));
}

TEST_F(BackendManagementDialogTest, AnUnreadablePackListThrowsFromTheConstructor)
{
    fs::remove(manifest());
    // options() only gathers paths and hardware and never opens the pack list, so the exception
    // comes from the constructor, and the caller gets no dialog.
    EXPECT_THROW(BackendManagementDialog dialog(options()), std::runtime_error);
}
