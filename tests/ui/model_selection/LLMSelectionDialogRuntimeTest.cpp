/*
 * Checks what the model selection dialog says about the local backend when it is loaded, not
 * installed, installed but not yet loaded, or queued for the next start, and which backends a
 * model's description names. A hook stands in for the set-up dialog and carries out the install or
 * the queueing itself before reporting an outcome. The hint is then read twice, on the dialog that
 * ran the set-up and on a newly built one, which never received that outcome and has to work out
 * the state for itself.
 */
#include "ui/model_selection/LLMSelectionDialog.hpp"

#include "LLMSelectionTestSupport.hpp"
#include "config/Utils.hpp"
#include "llm/BackendMaintenance.hpp"
#include "llm/LocalBackendRuntime.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace tessary::test;

namespace {

class LLMSelectionDialogRuntimeTest : public LLMSelectionTest {};

TEST_F(LLMSelectionDialogRuntimeTest, WithTheRuntimeLoadedAFreshProfileOpensOnTheFirstLocalRow)
{
    // Comes before the dialog is built, because the tab, the selected row and the set-up widgets
    // are all checked straight after construction.
    ensure_runtime_loaded();
    ASSERT_TRUE(LocalBackendRuntime::available());
    LLMSelectionDialog dialog(*settings);
    EXPECT_EQ(dialog.findChild<QTabWidget*>("llmSourceTabs")->currentIndex(), 0);
    auto* combo = dialog.findChild<QComboBox*>("localModelCombo");
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(dialog.get_selected_llm_choice(), LLMChoice::Local_4b_Qwen35);
    // A loaded runtime needs no set-up: only the management button is left.
    EXPECT_EQ(dialog.findChild<QLabel*>("localBackendSetupHint"), nullptr);
    EXPECT_EQ(dialog.findChild<QPushButton*>("setupLocalBackendsButton"), nullptr);
    EXPECT_NE(dialog.findChild<QPushButton*>("manageLocalBackendsButton"), nullptr);
}

TEST_F(LLMSelectionDialogRuntimeTest, AnInstallFromTheDialogTellsToRestart)
{
    // These three checks fix the starting point: no runtime loaded, a pack list beside the program
    // and no pack installed. From another state the hint would have a different text, or there
    // would be no hint at all.
    ASSERT_FALSE(LocalBackendRuntime::available());
    const auto app = Utils::utf8_to_path(QCoreApplication::applicationDirPath().toStdString());
    ASSERT_TRUE(std::filesystem::exists(app / "BackendPacks.json"));
    ASSERT_FALSE(LocalBackendRuntime::installed(app));
    // The set-up installs the pack into this profile and asks for no restart
    // yet, so the dialog stays open and says what is left to do.
    TestHooks::set_backend_setup_dialog_runner([&app](const BackendSetupDialog::Options& options, QWidget*) {
        // The hook captures app by reference, so app has to stay alive until the click below has
        // run it.
        EXPECT_EQ(options.application_dir, app);
        install_cpu_pack(options.application_dir);
        return TestHooks::BackendDialogOutcome{QDialog::Accepted, true, false};
    });
    LLMSelectionDialog dialog(*settings);
    dialog.show();
    auto* hint = dialog.findChild<QLabel*>("localBackendSetupHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), "Local backends are not installed.");
    // The hook runs within this click. The checks after it use the same hint pointer, so the
    // dialog must update that label in place and not replace it.
    dialog.findChild<QPushButton*>("setupLocalBackendsButton")->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.restart_requested);
    EXPECT_EQ(hint->text(), "Backend installed. Restart Tessary to use local models.");

    // Opened again, it says so from the start.
    LLMSelectionDialog again(*settings);
    EXPECT_EQ(again.findChild<QLabel*>("localBackendSetupHint")->text(),
              "Backend installed. Restart Tessary to use local models.");
}

} // namespace

namespace {

TEST_F(LLMSelectionDialogRuntimeTest, APackQueuedForTheNextStartIsSaidToBeQueued)
{
    ASSERT_FALSE(LocalBackendRuntime::available());
    const auto app = Utils::utf8_to_path(QCoreApplication::applicationDirPath().toStdString());
    ASSERT_FALSE(LocalBackendRuntime::installed(app));
    // The set-up stages the pack and queues it; the user picks "Restart
    // later", so nothing is installed until the next start.
    TestHooks::set_backend_setup_dialog_runner([](const BackendSetupDialog::Options& options, QWidget*) {
        // Queues under the directory the dialog passed in, the same one whose state the hint
        // describes.
        BackendMaintenance maintenance(options.application_dir, {});
        const auto staging = maintenance.create_staging_directory();
        const auto target = staging / "lib/ggml/wocuda";
        // Creates the whole chain of folders first, since copy_file does not create the folder it
        // copies into.
        std::filesystem::create_directories(target);
        // Goes one level deep, and copy_file throws on a folder, so the runtime directory has to
        // hold plain files only.
        for (const auto& entry : std::filesystem::directory_iterator(BuildPack::runtime_dir())) {
            std::filesystem::copy_file(entry.path(), target / entry.path().filename());
        }
        // Comes after the copying, so that the staged pack is complete when it is queued.
        maintenance.schedule_install("cpu", staging);
        return TestHooks::BackendDialogOutcome{QDialog::Accepted, true, false};
    });
    LLMSelectionDialog dialog(*settings);
    dialog.show();
    auto* hint = dialog.findChild<QLabel*>("localBackendSetupHint");
    ASSERT_NE(hint, nullptr);
    dialog.findChild<QPushButton*>("setupLocalBackendsButton")->click();
    // The outcome returned is the same as in the install test, yet the text differs, so the dialog
    // has to tell queued from installed by looking at the backend's state.
    EXPECT_EQ(hint->text(), "The local backend is queued and installs at the next start.");
    LLMSelectionDialog again(*settings);
    EXPECT_EQ(again.findChild<QLabel*>("localBackendSetupHint")->text(),
              "The local backend is queued and installs at the next start.");
}

} // namespace

namespace {

TEST_F(LLMSelectionDialogRuntimeTest, ALocalModelsDescriptionNamesOnlyTheBackendsOfThisBuild)
{
    // The pack list beside this program is the CPU-only one of this build.
    ASSERT_TRUE(std::filesystem::exists(QCoreApplication::applicationDirPath().toStdString() + "/BackendPacks.json"));
    for (const LLMChoice choice :
         {LLMChoice::Local_4b_Qwen35, LLMChoice::Local_4b_Gemma, LLMChoice::Local_7b, LLMChoice::Local_7b_Gemma}) {
        SCOPED_TRACE(static_cast<int>(choice));
        // Stored before the dialog is built, because the dialog takes its selected row from the
        // settings.
        settings->set_llm_choice(choice);
        LLMSelectionDialog dialog(*settings);
        // Stops this test if another row is selected, since the description read next would belong
        // to the wrong model.
        ASSERT_EQ(dialog.get_selected_llm_choice(), choice);
        const QString description = dialog.findChild<QLabel*>("localModelDescription")->text();
        // Matching the end of the text pins the list to CPU alone: "Supports: CPU, Vulkan." would
        // fail. The loop below also catches a backend named earlier in the description.
        EXPECT_TRUE(description.endsWith("\nSupports: CPU.")) << description.toStdString();
        for (const char* absent : {"CUDA", "Metal", "Vulkan"}) EXPECT_FALSE(description.contains(absent)) << absent;
    }
}

} // namespace
