/*
 * Tests the storage plugin dialog, first over a scripted manager and at the end over the real one.
 * The scripted manager answers from plain fields that a test changes directly, and logs each
 * install, update, uninstall and archive request in calls. The dialog is not told of such field
 * changes, so a test follows them with an action or an explicit repopulate. Opening the dialog
 * starts a catalog refresh that runs beside the GUI thread, so tests wait for it to end before
 * they use the controls. Message boxes are answered and recorded by MessageBoxAnswerer, which must
 * be alive before the action that raises one.
 */
#include "ui/plugins/StoragePluginDialog.hpp"

#include "IsolatedTest.hpp"
#include "MessageBoxAnswerer.hpp"
#include "PluginPackageBuilder.hpp"
#include "ScriptedHttpServer.hpp"
#include "WaitFor.hpp"
#include "config/Utils.hpp"
#include "storage/StoragePluginManager.hpp"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

using tessary::test::MessageBoxAnswerer;
using tessary::test::wait_for;

namespace {

// The description is built from the name, so the tests can tell by its text which plugin is shown:
// "Oldbox" gives "Oldbox keeps cloud folders in step."
StoragePluginManifest manifest(const std::string& id, const std::string& name, const std::string& version = "1.0")
{
    StoragePluginManifest m;
    m.id = id;
    m.name = name;
    m.version = version;
    m.description = name + " keeps cloud folders in step.";
    return m;
}

// Answers every question from its fields and records the changes asked of
// it; a refresh can be held until released.
class ScriptedStoragePluginManager : public StoragePluginManager {
public:
    explicit ScriptedStoragePluginManager(std::string config_dir) : StoragePluginManager(std::move(config_dir)) {}

    std::vector<StoragePluginManifest> plugins;
    std::set<std::string> installed;
    std::set<std::string> supported;
    std::set<std::string> updatable;
    std::set<std::string> fetchable;
    bool check_possible = true;
    // False by default, so the refresh at opening fails unless a test asks otherwise.
    bool refresh_result = false;
    std::string refresh_error;
    // Atomic, like the counter below it, because the refresh reads it on another thread while the
    // test sets it.
    std::atomic<bool> hold{false};
    std::atomic<int> refreshes{0};
    bool change_result = false;
    std::string change_error;
    // The id an archive install reports and marks as installed. The archive itself is never
    // opened, so its path need not exist.
    std::string archive_id;
    mutable std::mutex mutex;
    std::vector<std::string> calls;

    std::vector<StoragePluginManifest> available_plugins() const override { return plugins; }
    std::optional<StoragePluginManifest> find_plugin(const std::string& id) const override
    {
        for (const auto& m : plugins) {
            if (m.id == id) return m;
        }
        return std::nullopt;
    }
    bool is_installed(const std::string& id) const override { return installed.count(id) > 0; }
    bool supports_plugin(const std::string& id) const override { return supported.count(id) > 0; }
    bool can_update(const std::string& id) const override { return updatable.count(id) > 0; }
    bool installs_without_a_file(const std::string& id) const override { return fetchable.count(id) > 0; }
    bool can_check_for_updates() const override { return check_possible; }
    bool refresh_remote_catalog(std::string* error) override
    {
        // Counted before the wait, so a test can see that a refresh has begun while it is still
        // held.
        ++refreshes;
        while (hold.load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (error) *error = refresh_error;
        return refresh_result;
    }
    bool install(const std::string& id, std::string& error) override { return change("install " + id, &error, id); }
    bool update(const std::string& id, std::string* error) override { return change("update " + id, error, id); }
    bool uninstall(const std::string& id, std::string* error) override
    {
        // Passes no id to mark as installed, since change() would otherwise add the very plugin
        // being removed. The id is erased here, and only after success.
        const bool done = change("uninstall " + id, error, {});
        if (done) installed.erase(id);
        return done;
    }
    bool install_from_archive(const std::filesystem::path& archive, std::string* id, std::string* error) override
    {
        const bool done = change("archive " + archive.filename().string(), error, archive_id);
        // The caller's id is written only on success and stays untouched after a failure.
        if (done && id) *id = archive_id;
        return done;
    }

private:
    // Shared path of all four changes: log the call, then fail or succeed as change_result says.
    // The call is logged even when it fails. On success a non-empty now_installed becomes
    // installed and loses its pending update, so after "update sync_one" can_update("sync_one") is
    // false.
    bool change(const std::string& call, std::string* error, const std::string& now_installed)
    {
        {
            std::lock_guard lock(mutex);
            calls.push_back(call);
        }
        if (!change_result) {
            if (error) *error = change_error;
            return false;
        }
        if (!now_installed.empty()) {
            installed.insert(now_installed);
            updatable.erase(now_installed);
        }
        return true;
    }
};

class StoragePluginDialogTest : public tessary::test::IsolatedTest {
protected:
    std::shared_ptr<ScriptedStoragePluginManager> scripted()
    {
        auto m = std::make_shared<ScriptedStoragePluginManager>(Utils::path_to_utf8(env().config_dir()));
        // One plugin for each state a row can show: sync_one is installed and has an update,
        // legacy is not supported, and fresh can be installed without a file.
        m->plugins = {manifest("sync_one", "Skyline"), manifest("legacy", "Oldbox"), manifest("fresh", "Fernway")};
        m->installed = {"sync_one"};
        m->supported = {"sync_one", "fresh"};
        m->updatable = {"sync_one"};
        m->fetchable = {"fresh"};
        return m;
    }

    // Waits for the refresh that opening starts, because the list and the action buttons are
    // disabled while it runs.
    std::unique_ptr<StoragePluginDialog> open(std::shared_ptr<StoragePluginManager> manager)
    {
        auto dialog = std::make_unique<StoragePluginDialog>(std::move(manager));
        EXPECT_TRUE(wait_for([&] { return !dialog->refresh_running(); }));
        return dialog;
    }

    // Returns null for a row without a widget in the action column; such rows show a text there
    // instead.
    static QPushButton* row_update_button(StoragePluginDialog& dialog, int row)
    {
        QWidget* cell = dialog.plugin_list()->itemWidget(dialog.plugin_list()->topLevelItem(row), 1);
        return cell ? cell->findChild<QPushButton*>() : nullptr;
    }
};

TEST_F(StoragePluginDialogTest, ShowsItsTextsRowsUpdateButtonsAndNotes)
{
    const auto manager = scripted();
    MessageBoxAnswerer boxes;
    const auto dialog = open(manager);
    EXPECT_EQ(dialog->windowTitle(), "Manage Storage Plugins");
    auto* intro = dialog->findChild<QLabel*>("storagePluginIntroLabel");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->text(),
              "Install optional storage plugins to enable compatibility support for cloud-backed folders.");
    QTreeWidget& list = *dialog->plugin_list();
    EXPECT_EQ(list.headerItem()->text(0), "Plugin");
    EXPECT_EQ(list.headerItem()->text(1), "Action");
    EXPECT_FALSE(list.header()->stretchLastSection());
    QStringList actions;
    for (QPushButton* button : {dialog->check_updates_button(), dialog->install_file_button(), dialog->install_button(),
                                dialog->uninstall_button()}) {
        actions << button->text();
    }
    EXPECT_EQ(actions, (QStringList{"Check for Updates", "Install from File...", "Install",
                                    "Uninstall"}));
    EXPECT_NE(dialog->button_box()->button(QDialogButtonBox::Close), nullptr);
    // Opening asked for exactly one refresh. It returned false, yet no box appeared, whereas the
    // same failure after a click on Check for Updates is reported.
    EXPECT_EQ(manager->refreshes.load(), 1);
    EXPECT_TRUE(boxes.seen.empty());  // the opening refresh failed silently

    ASSERT_EQ(list.topLevelItemCount(), 3);
    EXPECT_EQ(list.topLevelItem(0)->text(0), "Skyline (Installed)");
    EXPECT_EQ(list.topLevelItem(1)->text(0), "Oldbox");
    EXPECT_EQ(list.topLevelItem(2)->text(0), "Fernway");
    EXPECT_EQ(list.topLevelItem(0)->data(0, Qt::UserRole).toString(), "sync_one");
    ASSERT_NE(row_update_button(*dialog, 0), nullptr);
    EXPECT_EQ(row_update_button(*dialog, 0)->text(), "Update");
    EXPECT_TRUE(row_update_button(*dialog, 0)->isEnabled());
    EXPECT_EQ(row_update_button(*dialog, 1), nullptr);
    EXPECT_EQ(row_update_button(*dialog, 2), nullptr);

    EXPECT_EQ(list.currentItem(), list.topLevelItem(0));
    // The note on the update follows the description after a blank line. A supported plugin that
    // is not installed shows the description alone.
    EXPECT_EQ(dialog->description_label()->text(),
              "Skyline keeps cloud folders in step.\n\nA newer or refreshed package can be installed from the "
              "configured plugin source.");
    // Install is off because the current plugin is already installed; the update is offered by the
    // button in its row.
    EXPECT_FALSE(dialog->install_button()->isEnabled());
    EXPECT_TRUE(dialog->uninstall_button()->isEnabled());
    EXPECT_TRUE(dialog->check_updates_button()->isEnabled());

    // An unsupported plugin offers neither action, and its description says why.
    list.setCurrentItem(list.topLevelItem(1));
    EXPECT_FALSE(dialog->install_button()->isEnabled());
    EXPECT_FALSE(dialog->uninstall_button()->isEnabled());
    EXPECT_EQ(dialog->description_label()->text(),
              "Oldbox keeps cloud folders in step.\n\nThis plugin entry point is not supported by this version of the "
              "app.");

    list.setCurrentItem(list.topLevelItem(2));
    EXPECT_TRUE(dialog->install_button()->isEnabled());
    EXPECT_EQ(dialog->description_label()->text(), "Fernway keeps cloud folders in step.");
    // The rows without a row button say what the buttons do for them.
    EXPECT_EQ(list.topLevelItem(1)->text(1), "Not supported");
    EXPECT_EQ(list.topLevelItem(2)->text(1), "Install adds it");
    // Supported but only from its signed package: Install could not work.
    manager->fetchable.clear();
    // Emptying the set does not reach the dialog by itself, so the rows and the buttons are
    // brought up to date by hand.
    dialog->populate_plugins();
    dialog->update_selection_state();
    EXPECT_FALSE(dialog->install_button()->isEnabled());
    EXPECT_EQ(list.topLevelItem(2)->text(1), QStringLiteral("Install from File... with its signed package"));
    manager->fetchable = {"fresh"};

    // A row whose id the manager no longer knows.
    manager->plugins.pop_back();
    dialog->update_selection_state();
    EXPECT_EQ(dialog->description_label()->text(), "Unknown plugin.");
    EXPECT_FALSE(dialog->install_button()->isEnabled());
    EXPECT_FALSE(dialog->uninstall_button()->isEnabled());

    // The row's Update button selects its row and updates that plugin.
    manager->plugins.push_back(manifest("fresh", "Fernway"));
    manager->change_result = true;
    // The current row is still the third one, so the check of selected_plugin_id() below proves
    // that the click moved the selection. The successful update clears sync_one from updatable,
    // and the rebuilt row has no button any more.
    row_update_button(*dialog, 0)->click();
    EXPECT_EQ(manager->calls, std::vector<std::string>{"update sync_one"});
    EXPECT_EQ(dialog->selected_plugin_id(), "sync_one");
    EXPECT_EQ(row_update_button(*dialog, 0), nullptr);
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(StoragePluginDialogTest, FailedChangesShowTheirTitleAndTextOrTheFallback)
{
    const auto manager = scripted();
    // With fresh installed and no updates pending, each case starts from the same state.
    // change_result stays false, so every change fails.
    manager->installed.insert("fresh");
    manager->updatable.clear();
    const auto dialog = open(manager);
    QTreeWidget& list = *dialog->plugin_list();

    struct Case {
        std::function<void()> act;
        QString title;
        QString fallback;
        // The question an uninstall asks first, answered Yes.
        bool asks = false;
    };
    const std::vector<Case> cases{
        {[&] {
             // Install is enabled only for a plugin that is not installed, so fresh is taken out
             // first. The end of the inner loop puts it back for the next case.
             manager->installed.erase("fresh");
             list.setCurrentItem(list.topLevelItem(2));
             dialog->update_selection_state();
             dialog->install_button()->click();
         },
         "Install failed", "Failed to install plugin."},
        {[&] { dialog->update_selected_plugin("sync_one"); }, "Update failed", "Failed to update plugin."},
        {[&] { list.setCurrentItem(list.topLevelItem(0)); dialog->uninstall_button()->click(); },
         "Uninstall failed", "Failed to uninstall plugin.", true},
        {[&] { dialog->import_plugin_archive(); }, "Install failed", "Failed to install plugin archive."},
        {[&] { dialog->check_updates_button()->click(); }, "Update check failed",
         "Failed to check for storage plugin updates."},
    };
    dialog->set_file_chooser([](QWidget*, const QString&, const QString&) { return QStringLiteral("/tmp/p.zip"); });
    // The first pass gives no error text and expects the fallback, the second gives one and
    // expects it word for word, tags included.
    for (const std::string& error : {std::string(), std::string("The disk <b>is</b> full.")}) {
        for (const auto& c : cases) {
            manager->change_error = error;
            manager->refresh_error = error;
            MessageBoxAnswerer boxes({"Yes"});
            c.act();
            // An uninstall shows two boxes, the question at index 0 and the warning at index 1.
            // The other cases show the warning alone, at index 0.
            const std::size_t at = c.asks ? 1 : 0;
            ASSERT_TRUE(wait_for([&] { return boxes.seen.size() > at; })) << c.title.toStdString();
            if (c.asks) { EXPECT_EQ(boxes.seen[0].text, "Uninstall the plugin Skyline?"); }
            EXPECT_EQ(boxes.seen[at].title, c.title);
            EXPECT_EQ(boxes.seen[at].text, error.empty() ? c.fallback : QString::fromStdString(error));
            EXPECT_EQ(boxes.seen[at].icon, QMessageBox::Warning);
            // Error texts carry names and catalog data: never read as markup.
            EXPECT_EQ(boxes.seen[at].text_format, Qt::PlainText);
            // The update check case starts a refresh, and the next case needs the controls enabled
            // again.
            ASSERT_TRUE(wait_for([&] { return !dialog->refresh_running(); }));
            manager->installed.insert("fresh");
        }
    }
}

TEST_F(StoragePluginDialogTest, InstallFromFileMakesTheNewPluginCurrent)
{
    const auto manager = scripted();
    manager->change_result = true;
    manager->archive_id = "fresh";
    const auto dialog = open(manager);
    QString title;
    QString filter;
    QString chosen;
    // Records what the dialog passes to the chooser and returns chosen, which is empty at first.
    // An empty path means the user cancelled, so no change may be asked of the manager.
    dialog->set_file_chooser([&](QWidget*, const QString& t, const QString& f) {
        title = t;
        filter = f;
        return chosen;
    });
    dialog->import_plugin_archive();  // cancelled
    EXPECT_EQ(title, "Install Storage Plugin");
    EXPECT_EQ(filter, "Tessary plugins (*.tsryplugin *.zip);;All files (*)");
    EXPECT_TRUE(manager->calls.empty());

    chosen = "/tmp/fernway.tsryplugin";
    dialog->import_plugin_archive();
    // The log holds just the file name of the path. The fake then reports fresh as the installed
    // id, and the dialog has to select that row, although sync_one was current before.
    EXPECT_EQ(manager->calls, std::vector<std::string>{"archive fernway.tsryplugin"});
    EXPECT_EQ(dialog->selected_plugin_id(), "fresh");
    EXPECT_EQ(dialog->plugin_list()->currentItem()->text(0), "Fernway (Installed)");
    EXPECT_TRUE(dialog->uninstall_button()->isEnabled());
}

TEST_F(StoragePluginDialogTest, ARefreshHoldsTheControlsAndOneEndingAfterCloseChangesNothing)
{
    const auto manager = scripted();
    manager->hold = true;
    MessageBoxAnswerer boxes;
    auto dialog = std::make_unique<StoragePluginDialog>(manager);
    // Waits until the refresh is inside its hold loop, so the checks below run while it is
    // certainly in progress.
    ASSERT_TRUE(wait_for([&] { return manager->refreshes.load() == 1; }));
    EXPECT_TRUE(dialog->refresh_running());
    // Asked for while the first refresh is still held. The count is still 1 after the release, so
    // the second request is dropped, not queued.
    dialog->start_catalog_refresh(true);
    EXPECT_FALSE(dialog->plugin_list()->isEnabled());
    for (QPushButton* button : {dialog->check_updates_button(), dialog->install_file_button(),
                                dialog->install_button(), dialog->uninstall_button()}) {
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
    }
    // Close stays enabled, so a slow refresh cannot trap the user in the dialog.
    EXPECT_TRUE(dialog->button_box()->button(QDialogButtonBox::Close)->isEnabled());
    manager->hold = false;
    ASSERT_TRUE(wait_for([&] { return !dialog->refresh_running(); }));
    EXPECT_EQ(manager->refreshes.load(), 1);
    EXPECT_TRUE(dialog->plugin_list()->isEnabled());

    // A successful refresh fills the list again with what the manager lists now.
    manager->refresh_result = true;
    manager->plugins.push_back(manifest("late", "Latecomer"));
    dialog->check_updates_button()->click();
    // The three scripted plugins and the new one make four rows.
    ASSERT_TRUE(wait_for([&] { return dialog->plugin_list()->topLevelItemCount() == 4; }));

    manager->hold = true;
    manager->refresh_result = false;
    dialog->check_updates_button()->click();
    // The third refresh, after the one at opening and the successful check. It is held and set to
    // fail, so a dialog still listening would report it in a box.
    ASSERT_TRUE(wait_for([&] { return manager->refreshes.load() == 3; }));
    // The dialog goes while its refresh is still held. Its destructor must not wait for that
    // refresh, because hold is released only further down.
    dialog.reset();
    manager->plugins.clear();
    manager->hold = false;
    // A count of 1 means the refresh has let go of its share of the manager and the test holds the
    // last one.
    ASSERT_TRUE(wait_for([&] { return manager.use_count() == 1; }));
    // The condition is never true, so this simply lets 200 ms pass for a late result to arrive;
    // its return value does not matter.
    wait_for([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_TRUE(boxes.seen.empty());
}

// The tab over the real manager: a fresh profile's rows, the catalog of a
// loopback server, and a signed package installed from a file and removed.
TEST_F(StoragePluginDialogTest, TheRealManagerListsRefreshesInstallsAndUninstalls)
{
    tessary::test::ScriptedHttpServer server;
    server.server().Get("/catalog.json", [](const httplib::Request&, httplib::Response& response) {
        // The catalog adds one plugin to those the manager lists already. Its download address
        // uses the reserved .invalid domain, which never resolves, and this test does not install
        // it.
        response.set_content(R"([{"id":"box_support","name":"Boxwell","version":"1.0.0","provider_ids":["box"],)"
                             R"("entry_point_kind":"external_process","entry_point":"bin/box",)"
                             R"("package_download_url":"https://plugins.tessary.invalid/box.tsryplugin",)"
                             R"("package_sha256":")" + std::string(64, 'a') + R"("}])",
                             "application/json");
    });
    server.start();
    // Set before the dialog opens, since opening it already fetches the catalog.
    env().set("TESSARY_STORAGE_PLUGIN_CATALOG_URL", server.base_url() + "/catalog.json");
    const tessary::test::TestSigningKey key("dialog-test-key");
    // The manager is given the public half of the test key, which is what the package written
    // below is signed with.
    const auto manager = std::make_shared<StoragePluginManager>(
        Utils::path_to_utf8(env().config_dir()), PluginPackageFetcher::DownloadFunction{},
        std::vector<StoragePluginPackagePublicKey>{key.public_key()});
    const std::filesystem::path package = env().root() / "skelmar.tsryplugin";
    tessary::test::PluginPackageBuilder()
        .add("manifest.json", R"({"id":"onedrive_storage_support","name":"Skelmar","version":"1.0.0",)"
                              R"("entry_point_kind":"builtin_bundle","entry_point":"onedrive_storage_bundle",)"
                              R"("provider_ids":["onedrive"]})")
        .write_archive(package, key);

    auto boxes = std::make_unique<MessageBoxAnswerer>();
    const auto dialog = open(manager);
    QTreeWidget& list = *dialog->plugin_list();
    const auto row_ids = [&] {
        std::vector<std::string> ids;
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            ids.push_back(list.topLevelItem(i)->data(0, Qt::UserRole).toString().toStdString());
        }
        return ids;
    };
    // Every plugin the catalogs know, the free bundle too; each row says
    // what Install would do, and only offers it where it can work.
    ASSERT_TRUE(wait_for([&] { return row_ids().size() == 3; }));
    EXPECT_EQ(row_ids(),
              (std::vector<std::string>{"onedrive_storage_support", "cloud_storage_compat", "box_support"}));
    EXPECT_FALSE(list.topLevelItem(0)->text(0).endsWith(" (Installed)"));
    // This plugin is supported but has no source to fetch it from, so its row points to the file
    // route and Install stays off.
    EXPECT_EQ(list.topLevelItem(0)->text(1), QStringLiteral("Install from File... with its signed package"));
    EXPECT_EQ(list.topLevelItem(1)->text(1), "Install adds it");
    EXPECT_EQ(list.topLevelItem(2)->text(1), "Install adds it");
    list.setCurrentItem(list.topLevelItem(0));
    EXPECT_FALSE(dialog->install_button()->isEnabled());
    EXPECT_TRUE(dialog->check_updates_button()->isEnabled());

    dialog->set_file_chooser(
        [&](QWidget*, const QString&, const QString&) { return QString::fromStdString(package.string()); });
    dialog->install_file_button()->click();
    EXPECT_TRUE(boxes->seen.empty());
    // Removed before the scripted answerers below are created, so that one at a time deals with
    // the boxes.
    boxes.reset();
    EXPECT_TRUE(manager->is_installed("onedrive_storage_support"));
    EXPECT_TRUE(list.topLevelItem(0)->text(0).endsWith(" (Installed)"));
    ASSERT_TRUE(list.currentItem());
    EXPECT_EQ(list.currentItem()->data(0, Qt::UserRole).toString(), "onedrive_storage_support");

    EXPECT_EQ(list.topLevelItem(0)->text(1), "Uninstall removes it");
    ASSERT_TRUE(dialog->uninstall_button()->isEnabled());
    {
        // Asked first: No keeps it, Yes removes it.
        MessageBoxAnswerer answers({"No"});
        dialog->uninstall_button()->click();
        ASSERT_EQ(answers.seen.size(), 1u);
        EXPECT_EQ(answers.seen[0].text, "Uninstall the plugin Skelmar?");
        // With No as the default button, pressing Enter by reflex keeps the plugin.
        EXPECT_EQ(answers.seen[0].default_button, "No");
        EXPECT_TRUE(answers.seen[0].fits_title);
        EXPECT_TRUE(manager->is_installed("onedrive_storage_support"));
    }
    MessageBoxAnswerer answers({"Yes"});
    dialog->uninstall_button()->click();
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_FALSE(manager->is_installed("onedrive_storage_support"));
    // The row stays in the list after the uninstall and merely loses its suffix, because the
    // catalog still knows the plugin.
    EXPECT_FALSE(list.topLevelItem(0)->text(0).endsWith(" (Installed)"));
}

} // namespace
