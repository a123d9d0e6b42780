/*
 * Drives the plugin dialog through its own widgets and checks what the user would see: rows,
 * button states, labels and message boxes. Tests that need plugins install signed packages into a
 * manager and, where a catalog matters, set up the served answer first; the dialog is then opened
 * on that manager. Opening starts a background catalog refresh, so the helper waits for it to end
 * before a test looks at any row. Message boxes are recorded and answered by a helper object made
 * before the dialog, so a test can count them and read their texts. Two cases swap in a manager
 * that refuses changes, to reach the failure paths.
 */
#include "ui/folder_structure/FolderStructurePluginDialog.hpp"

#include "FolderStructurePluginTestSupport.hpp"
#include "MessageBoxAnswerer.hpp"
#include "WaitFor.hpp"
#include "plugin_packages/PluginSite.hpp"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using tessary::test::MessageBoxAnswerer;
using tessary::test::wait_for;

namespace {

// The id that the default test package installs under; rows, the state file and the catalog entry
// are all matched by it.
constexpr const char* kJd = "johnny_decimal_support";

// Refuses to change the enabled state or to uninstall, as a full disk would.
class RefusingManager : public FolderStructurePluginManager {
public:
    using FolderStructurePluginManager::FolderStructurePluginManager;
    // Text handed back on each refusal. Left empty, it makes the dialog fall back to its own
    // wording, which the failure tests check as a second case.
    std::string error;
    bool set_enabled(const std::string&, bool, std::string* out) override
    {
        if (out) *out = error;
        return false;
    }
    // Installing is not overridden, so a test can first put a plugin in place and then meet the
    // refusal.
    bool uninstall(const std::string&, std::string* out) override
    {
        if (out) *out = error;
        return false;
    }
};

QStringList header_texts(const QTreeWidget& list)
{
    QStringList texts;
    for (int column = 0; column < list.columnCount(); ++column) texts << list.headerItem()->text(column);
    return texts;
}

// Looks a row up by the id stored in column 0 rather than by position, so a test doesn't depend on
// how the list is sorted. Gives nullptr when no top-level row carries the id.
QTreeWidgetItem* row_of(const QTreeWidget& list, const std::string& id)
{
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        if (list.topLevelItem(row)->data(0, Qt::UserRole).toString().toStdString() == id) return list.topLevelItem(row);
    }
    return nullptr;
}

class FolderStructurePluginDialogTest : public tessary::test::FolderStructurePluginFixture {
protected:
    // Takes its own share of the manager and moves it into the dialog, while the test keeps its
    // copy to inspect the state afterwards.
    std::unique_ptr<FolderStructurePluginDialog> open(std::shared_ptr<FolderStructurePluginManager> manager)
    {
        auto dialog = std::make_unique<FolderStructurePluginDialog>(std::move(manager));
        // The rows are settled only once the opening refresh has ended. EXPECT is used because
        // ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(wait_for([&] { return !dialog->refresh_running(); }));
        return dialog;
    }

    // A failed ASSERT here leaves only this helper, not the calling test, which carries on without
    // the plugin.
    void install(FolderStructurePluginManager& manager, const fs::path& file)
    {
        std::string error;
        ASSERT_TRUE(manager.install_from_archive(file, nullptr, &error)) << error;
    }
};

TEST_F(FolderStructurePluginDialogTest, WithoutAManagerItShowsItsTextsAndOffersNothing)
{
    MessageBoxAnswerer boxes;
    FolderStructurePluginDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Manage Folder Structure Plugins");
    auto* intro = dialog.findChild<QLabel*>("folderStructurePluginIntroLabel");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->text(), "Install signed folder-structure packs for templates and smarter sorting guidance. "
                             "Tessary verifies each pack before enabling it.");
    EXPECT_TRUE(intro->wordWrap());
    EXPECT_EQ(header_texts(*dialog.plugin_list()), (QStringList{"Enabled", "Plugin", "Version", "Publisher"}));
    EXPECT_EQ(dialog.plugin_list()->header()->sectionResizeMode(1), QHeaderView::Stretch);
    // A last section that stretches would compete with column 1 for the spare width, so both
    // settings are checked.
    EXPECT_FALSE(dialog.plugin_list()->header()->stretchLastSection());

    QStringList actions;
    for (QPushButton* button : {dialog.check_updates_button(), dialog.install_file_button(), dialog.install_button(),
                                dialog.uninstall_button()}) {
        actions << button->text();
    }
    EXPECT_EQ(actions, (QStringList{"Check for Updates", "Install from File...", "Install", "Uninstall"}));
    ASSERT_NE(dialog.button_box()->button(QDialogButtonBox::Close), nullptr);
    EXPECT_TRUE(dialog.button_box()->button(QDialogButtonBox::Close)->isEnabled());

    EXPECT_EQ(dialog.plugin_list()->topLevelItemCount(), 0);
    for (QPushButton* button : {dialog.check_updates_button(), dialog.install_file_button(), dialog.install_button(),
                                dialog.uninstall_button()}) {
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
    }
    EXPECT_TRUE(dialog.header_label()->text().isEmpty());
    EXPECT_EQ(dialog.details_label()->text(),
              "No verified folder-structure plugins are installed or listed. Check for updates or install a signed "
              "plugin package from file.");
    EXPECT_FALSE(dialog.refresh_running());

    // Uninstalling and installing from file without a manager say so.
    dialog.set_file_chooser([](QWidget*, const QString&, const QString&) { return QStringLiteral("/x.zip"); });
    // The chooser returns a path, so the call isn't taken for a cancelled choice and gets as far
    // as the missing manager. With no manager there is no error text to pass on, hence the general
    // message.
    dialog.import_plugin_archive();
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].title, "Install failed");
    EXPECT_EQ(boxes.seen[0].text, "Failed to install folder-structure plugin.");

    // Close ends the dialog as accepted.
    dialog.show();
    dialog.button_box()->button(QDialogButtonBox::Close)->click();
    // A dialog's result starts out as Rejected, and a Close button has the reject role by default,
    // so Accepted shows that the dialog itself maps the button to acceptance.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(FolderStructurePluginDialogTest, AnInstalledPluginWithoutCatalogShowsItsRowAndHeader)
{
    const auto manager = make_manager();
    install(*manager, archive());
    MessageBoxAnswerer boxes;
    const auto dialog = open(manager);

    // No catalog was served in this test, so there is nothing to check for updates, while
    // installing from file still works.
    EXPECT_FALSE(dialog->check_updates_button()->isEnabled());
    EXPECT_TRUE(dialog->install_file_button()->isEnabled());
    ASSERT_EQ(dialog->plugin_list()->topLevelItemCount(), 1);
    QTreeWidgetItem* row = dialog->plugin_list()->topLevelItem(0);
    // The test selects nothing itself: the dialog makes the row current on its own, and that fills
    // the header and details checked below.
    EXPECT_EQ(dialog->plugin_list()->currentItem(), row);
    EXPECT_EQ(row->checkState(0), Qt::Checked);
    EXPECT_TRUE(row->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(row->text(1), "Ordwick");
    EXPECT_EQ(row->text(2), "1.0.0");
    EXPECT_EQ(row->text(3), "Verified publisher");
    EXPECT_EQ(row->toolTip(3), "Signature verified with trusted key test-key.");
    EXPECT_EQ(row->data(1, Qt::UserRole).toString(), kJd);
    EXPECT_TRUE(row->data(0, Qt::UserRole + 1).toBool());
    // The generic publisher is said once.
    EXPECT_EQ(dialog->header_label()->text(), "Ordwick 1.0.0\nVerified publisher\nStatus: Enabled");
    EXPECT_EQ(dialog->details_label()->text(), "Keeps a Johnny.Decimal archive in order.");
    // The label follows from the plugin being installed, not from an update being on offer; that
    // there is none shows in the button being disabled.
    EXPECT_EQ(dialog->install_button()->text(), "Update");
    EXPECT_FALSE(dialog->install_button()->isEnabled());
    EXPECT_TRUE(dialog->uninstall_button()->isEnabled());
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(FolderStructurePluginDialogTest, PublisherNamesComeFromTrustedKeysOrExactCatalogFacts)
{
    const QString catalog_host =
        QUrl(QString::fromStdString(PluginSite::default_folder_structure_catalog_url())).host();
    // An empty host would turn the addresses built from it below into nonsense, and the host
    // comparisons would prove nothing.
    ASSERT_FALSE(catalog_host.isEmpty());
    const std::string on_host = "https://" + catalog_host.toStdString() + "/packages/x.tsryplugin";

    struct Installed {
        std::string key_id;
        QString publisher;
    };
    // Known key ids map to a named publisher, an unknown id to a general label, and an empty id to
    // a label that speaks of the package only.
    for (const auto& [key_id, publisher] : std::vector<Installed>{
             {"quennet-folders-2026-01", "Quennet"},
             {"test-key", "Verified publisher"},
             {"", "Verified package"},
             {"tessary-folders-1", "Tessary"},
         }) {
        EXPECT_EQ(FolderStructurePluginDialog::installed_publisher(key_id), publisher) << key_id;
    }

    struct Listed {
        std::string id;
        std::string url;
        QString publisher;
    };
    // The first two rows show that this one id decides the name whatever the URL. For other ids
    // only an exact host match counts: a familiar prefix in the id, the host as the front part of
    // a longer host name, or the host inside the path all fall back to the general label.
    for (const auto& [id, url, publisher] : std::vector<Listed>{
             {kJd, "", "Quennet"},
             {kJd, "https://evil.example/x.zip", "Quennet"},
             {"other", on_host, "Tessary"},
             {"other", "https://evil.example/tessary.zip", "Tessary catalog"},
             {"quennet_tools", "", "Tessary catalog"},
             {"tessary_tools", "", "Tessary catalog"},
             {"other", "https://" + catalog_host.toStdString() + ".evil.example/x.zip", "Tessary catalog"},
             {"other", "https://evil.example/" + catalog_host.toStdString() + "/x.zip", "Tessary catalog"},
             {"other", "", "Tessary catalog"},
         }) {
        EXPECT_EQ(FolderStructurePluginDialog::catalog_publisher(id, url), publisher) << id << " " << url;
    }
    // A row of another catalog names that catalog, not the program's own.
    EXPECT_EQ(FolderStructurePluginDialog::catalog_publisher("other", "https://evil.example/x.zip",
                                                             "https://plugins.example.org/catalog.json"),
              "Catalog at plugins.example.org");
    // With the catalog on the program's own host the general label returns, even though the entry
    // has no package URL.
    EXPECT_EQ(FolderStructurePluginDialog::catalog_publisher("other", "", "https://" + catalog_host.toStdString() +
                                                                              "/catalog.json"),
              "Tessary catalog");
}

TEST_F(FolderStructurePluginDialogTest, CatalogRowsWithoutAPackageAreListedOnlyAndAnUpdateKeepsTheSelection)
{
    const fs::path newer = archive("1.1");
    // The first entry offers a downloadable package for the plugin installed below; the second has
    // no package fields at all.
    serve("[" + entry_for(newer, kJd, "Johnny.Decimal Support", "1.1")
          + R"(, {"id": "quennet_tools", "name": "Alpha tools", "version": "2.0", "description": "Soon."}])");
    const auto manager = make_manager();
    install(*manager, archive("1.0"));
    MessageBoxAnswerer boxes;
    const auto dialog = open(manager);

    // One installed plugin and two catalog entries give two rows, not three, because the entry
    // with the installed id is merged into that plugin's row.
    ASSERT_EQ(dialog->plugin_list()->topLevelItemCount(), 2);
    QTreeWidgetItem* listed = row_of(*dialog->plugin_list(), "quennet_tools");
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->text(0), "Available");
    // Reads the raw role because checkState() reports Unchecked for a missing value too; only an
    // invalid value means that no box is drawn.
    EXPECT_FALSE(listed->data(0, Qt::CheckStateRole).isValid());
    EXPECT_FALSE(listed->flags() & Qt::ItemIsUserCheckable);
    // The test's catalog is not the program's own: the row names it.
    EXPECT_EQ(listed->text(3), "Catalog at 127.0.0.1");
    EXPECT_EQ(listed->toolTip(3), "Listed in the plugin catalog at 127.0.0.1.");
    // Changing the current row is what brings the buttons, details and header up to date, so the
    // checks that follow must come after it.
    dialog->plugin_list()->setCurrentItem(listed);
    EXPECT_EQ(dialog->install_button()->text(), "Install");
    EXPECT_FALSE(dialog->install_button()->isEnabled());
    EXPECT_FALSE(dialog->uninstall_button()->isEnabled());
    // The entry's own description comes first, then a blank line and the notice that explains the
    // disabled button.
    EXPECT_EQ(dialog->details_label()->text(),
              "Soon.\n\nThis plugin is listed by the server catalog, but the downloadable package is not available "
              "from the catalog yet.");
    EXPECT_EQ(dialog->header_label()->text(),
              "Alpha tools 2.0\nPublisher: Catalog at 127.0.0.1\nStatus: Available to install");

    // The installed plugin shows the version that runs; the catalog's is
    // the update on offer.
    dialog->plugin_list()->setCurrentItem(row_of(*dialog->plugin_list(), kJd));
    EXPECT_EQ(dialog->plugin_list()->currentItem()->text(2), "1.0 (update 1.1 available)");
    EXPECT_TRUE(dialog->header_label()->text().contains("1.0\n")) << dialog->header_label()->text().toStdString();
    EXPECT_TRUE(dialog->header_label()->text().endsWith("Status: Enabled; update to 1.1 available"))
        << dialog->header_label()->text().toStdString();
    EXPECT_EQ(dialog->install_button()->text(), "Update");
    ASSERT_TRUE(dialog->install_button()->isEnabled());
    // The install has finished by the time click() returns, so the checks below need no wait.
    dialog->install_button()->click();
    EXPECT_TRUE(boxes.seen.empty());
    // Selection is checked by id and the row is fetched again through currentItem(), so the test
    // doesn't rely on an item pointer taken before the update.
    EXPECT_EQ(dialog->selected_plugin_id(), kJd);
    EXPECT_EQ(dialog->plugin_list()->currentItem()->text(2), "1.1");
    EXPECT_EQ(manager->installed_plugins().at(0).version, "1.1");
    EXPECT_FALSE(dialog->install_button()->isEnabled());
}

TEST_F(FolderStructurePluginDialogTest, RefreshFailuresAreShownOnlyWhenAskedAndOneRefreshRunsAtATime)
{
    serve("[]", 500);
    const auto manager = make_manager();
    install(*manager, archive());
    MessageBoxAnswerer boxes;
    auto dialog = open(manager);
    EXPECT_TRUE(boxes.seen.empty());  // the opening refresh is silent
    // The opening refresh did reach the server, so the absence of a box means a failure kept
    // quiet, not a request that was skipped.
    EXPECT_EQ(catalog_requests_.load(), 1);

    ASSERT_TRUE(dialog->check_updates_button()->isEnabled());
    dialog->check_updates_button()->click();
    // The click only starts the refresh; its failure arrives later, so the box has to be waited
    // for.
    ASSERT_TRUE(wait_for([&] { return !boxes.seen.empty(); }));
    EXPECT_EQ(boxes.seen[0].title, "Update check failed");
    EXPECT_EQ(boxes.seen[0].text.toStdString(), "Plugin download returned HTTP 500 for " + catalog_url() + ".");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Warning);

    // Held by the server: a second start asks nothing, everything but Close
    // waits, and the dialog's own calls still return.
    hold_ = true;
    // Earlier requests may have left this flag set. Without clearing it before the start, the wait
    // below could return before the held request has arrived.
    arrived_ = false;
    dialog->start_catalog_refresh(true);
    dialog->start_catalog_refresh(true);
    ASSERT_TRUE(wait_for([&] { return arrived_.load(); }));
    EXPECT_TRUE(dialog->refresh_running());
    EXPECT_FALSE(dialog->plugin_list()->isEnabled());
    for (QPushButton* button : {dialog->check_updates_button(), dialog->install_file_button(),
                                dialog->install_button(), dialog->uninstall_button()}) {
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
    }
    EXPECT_TRUE(dialog->button_box()->button(QDialogButtonBox::Close)->isEnabled());
    // Both calls are made while the refresh is still pending, and must neither block on it nor
    // lose or duplicate the installed row.
    dialog->populate_plugins();
    dialog->update_selection_state();
    EXPECT_EQ(dialog->plugin_list()->topLevelItemCount(), 1);
    hold_ = false;
    ASSERT_TRUE(wait_for([&] { return boxes.seen.size() == 2; }));
    // One request from opening, one from the click and one from the two starts above make three; a
    // fourth would mean that the second start wasn't ignored.
    EXPECT_EQ(catalog_requests_.load(), 3);
    EXPECT_TRUE(dialog->plugin_list()->isEnabled());

    // Destroyed while the server holds its refresh: the late answer is
    // dropped, no box, no call into the dead dialog.
    hold_ = true;
    arrived_ = false;
    dialog->check_updates_button()->click();
    ASSERT_TRUE(wait_for([&] { return arrived_.load(); }));
    // The order matters: the dialog has to be gone before the server is released, or the answer
    // would reach a living dialog.
    dialog.reset();
    hold_ = false;
    // The test's own share is the last one left, so the background work has let go of the manager
    // and is over.
    ASSERT_TRUE(wait_for([&] { return manager.use_count() == 1; }));
    // The predicate is never true, so this simply lets 200 ms pass, time for a late result to show
    // itself before the boxes are counted.
    wait_for([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(boxes.seen.size(), 2u);
}

TEST_F(FolderStructurePluginDialogTest, TheCheckBoxWritesTheStateAndARefusalPutsItBack)
{
    {
        const auto manager = make_manager();
        install(*manager, archive());
        const auto dialog = open(manager);
        // Setting the state in code raises the same item change signal as a click on the box, so
        // the dialog's handler runs.
        dialog->plugin_list()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        std::ifstream in(manager->state_file(), std::ios::binary);
        const auto state =
            QJsonDocument::fromJson(QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {})));
        // Reads the file itself rather than asking the manager, so the state is known to be on
        // disk. The array holds exactly this one id.
        EXPECT_EQ(state.object().value("disabled_plugin_ids").toArray(), QJsonArray{kJd});
        EXPECT_FALSE(manager->is_enabled(kJd));
        EXPECT_TRUE(dialog->header_label()->text().endsWith("Status: Disabled"));
    }

    struct Case {
        std::string error;
        QString shown;
    };
    // The manager's reason is shown word for word; an empty one is replaced by the dialog's own
    // sentence.
    for (const auto& [error, shown] : std::vector<Case>{{"Disk full.", "Disk full."},
                                                        {"", "Failed to update folder-structure plugin state."}}) {
        const auto manager = make_manager<RefusingManager>();
        manager->error = error;
        install(*manager, archive());
        MessageBoxAnswerer boxes;
        const auto dialog = open(manager);
        QTreeWidgetItem* row = dialog->plugin_list()->topLevelItem(0);
        const Qt::CheckState before = row->checkState(0);
        // Flips whatever the current state is, because setting the same state again would raise no
        // change and the refusal would never be reached.
        row->setCheckState(0, before == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        // Reads through the pointer taken before the change, so a refusal has to correct the
        // existing item rather than rebuild the list.
        EXPECT_EQ(row->checkState(0), before);
        // Putting the check back is itself an item change. If the dialog handled it as a new
        // request, the manager would refuse again and a second box would appear.
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0].title, "Update failed");
        EXPECT_EQ(boxes.seen[0].text, shown);
    }
}

TEST_F(FolderStructurePluginDialogTest, InstallFromFileRefusesBadPackagesAndSelectsAGoodOne)
{
    // This entry's name sorts ahead of the installed plugin's, so selecting the new plugin at the
    // end can't be mistaken for a default choice of the first row.
    serve(R"([{"id": "aaa_first", "name": "Aardvark", "version": "1", "description": "First row."}])");
    const auto manager = make_manager();
    MessageBoxAnswerer boxes;
    const auto dialog = open(manager);
    ASSERT_EQ(dialog->plugin_list()->topLevelItemCount(), 1);

    QString chosen;
    QString title;
    QString filter;
    // The captured variables are shared with the test: changing chosen sets what the next import
    // gets, and it's still empty at first, which stands for a cancelled choice.
    dialog->set_file_chooser([&](QWidget* parent, const QString& t, const QString& f) {
        EXPECT_EQ(parent, dialog.get());
        title = t;
        filter = f;
        return chosen;
    });
    dialog->import_plugin_archive();  // cancelled
    EXPECT_EQ(title, "Install Folder Structure Plugin");
    EXPECT_EQ(filter, "Tessary plugins (*.tsryplugin *.zip);;All files (*)");
    EXPECT_TRUE(boxes.seen.empty());

    const fs::path tar = env().make_dir("files") / "plugin.tar";
    std::ofstream(tar) << "not a zip";
    // Passed by pointer to archive() below, to sign a package with a key other than the fixture's
    // default.
    tessary::test::TestSigningKey stranger("stranger");
    struct Case {
        fs::path file;
        QString text;
    };
    // The first file fails on its extension. The second has a supported package format and fails
    // only on its signature, so the two refusals come from different checks.
    for (const auto& [file, text] : std::vector<Case>{
             {tar, "Only .tsryplugin and .zip plugin packages are supported."},
             {archive("1.0.0", "unknown_key", "Stranger", &stranger),
              "Folder-structure plugin was signed by an untrusted key."},
         }) {
        chosen = QString::fromStdString(Utils::path_to_utf8(file));
        // Clears the record so that the count of one belongs to this case alone.
        boxes.seen.clear();
        dialog->import_plugin_archive();
        ASSERT_EQ(boxes.seen.size(), 1u) << file;
        EXPECT_EQ(boxes.seen[0].title, "Install failed");
        EXPECT_EQ(boxes.seen[0].text, text);
    }
    // Still just the catalog row: neither refused package left an installed plugin behind.
    EXPECT_EQ(dialog->plugin_list()->topLevelItemCount(), 1);

    boxes.seen.clear();
    chosen = QString::fromStdString(Utils::path_to_utf8(archive()));
    dialog->import_plugin_archive();
    EXPECT_TRUE(boxes.seen.empty());
    ASSERT_EQ(dialog->plugin_list()->topLevelItemCount(), 2);
    EXPECT_EQ(dialog->selected_plugin_id(), kJd);
    // A plugin installed from file is enabled at once, without a separate step.
    EXPECT_EQ(dialog->plugin_list()->currentItem()->checkState(0), Qt::Checked);
    EXPECT_TRUE(dialog->header_label()->text().startsWith("Ordwick 1.0.0\n"));
}

TEST_F(FolderStructurePluginDialogTest, UninstallAsksFirstAndReportsAFailure)
{
    {
        const auto manager = make_manager();
        install(*manager, archive());
        // Answers are used in order, one for each box: the first click meets No, the second Yes.
        // The enclosing block ends this object before the loop below makes its own.
        MessageBoxAnswerer boxes({"No", "Yes"});
        const auto dialog = open(manager);
        // No keeps the plugin; Yes removes it.
        dialog->uninstall_button()->click();
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0].title, "Uninstall plugin");
        EXPECT_EQ(boxes.seen[0].text, "Uninstall the plugin Ordwick?");
        // With No as the default, pressing Enter by habit keeps the plugin.
        EXPECT_EQ(boxes.seen[0].default_button, "No");
        EXPECT_TRUE(manager->is_installed(kJd));
        dialog->uninstall_button()->click();
        ASSERT_EQ(boxes.seen.size(), 2u);
        EXPECT_FALSE(manager->is_installed(kJd));
        // No catalog lists this plugin, so its row disappears altogether instead of turning into
        // one that offers it for installation.
        EXPECT_EQ(dialog->plugin_list()->topLevelItemCount(), 0);
        EXPECT_FALSE(dialog->uninstall_button()->isEnabled());
    }
    struct Case {
        std::string error;
        QString shown;
    };
    for (const auto& [error, shown] : std::vector<Case>{{"Busy.", "Busy."},
                                                        {"", "Failed to uninstall folder-structure plugin."}}) {
        const auto manager = make_manager<RefusingManager>();
        manager->error = error;
        install(*manager, archive());
        MessageBoxAnswerer boxes({"Yes"});
        const auto dialog = open(manager);
        ASSERT_EQ(dialog->plugin_list()->topLevelItemCount(), 1);
        dialog->uninstall_button()->click();
        // Index 0 is the question, answered with Yes, and index 1 the failure report, so the error
        // is looked for in the second box.
        ASSERT_EQ(boxes.seen.size(), 2u);
        EXPECT_EQ(boxes.seen[1].title, "Uninstall failed");
        EXPECT_EQ(boxes.seen[1].text, shown);
        // The row must stay, since the manager still has the plugin after refusing.
        EXPECT_EQ(dialog->plugin_list()->topLevelItemCount(), 1);
    }
}

} // namespace
