// Folder-structure guidance for the destination: the status line naming the
// plugins in use, the offer of the Johnny.Decimal plugin when the destination
// looks like such an archive, and the model recommendation for existing trees.
#include "ui/main_window/MainApp.hpp"

#include "config/Settings.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "folder_structures/FolderStructurePluginManager.hpp"
#include "plugin_packages/PluginSite.hpp"
#include "routing/FolderStructurePattern.hpp"
#include "routing/FolderTreeCatalog.hpp"
#include "ui/folder_structure/FolderStructurePluginInstallFlow.hpp"
#include "ui/main_window/DestinationTreeScanner.hpp"
#include "ui/folder_structure/FolderStructureUiText.hpp"
#include "ui/widgets/SettingsSaver.hpp"
#include "ui/widgets/UserInputGate.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

constexpr const char* kJohnnyDecimalPluginId = "johnny_decimal_support";
// Both limits go to the direct scan and to the background scanner, so the two ways of looking at a
// destination work with the same bounds.
constexpr int kScanDepth = 8;
constexpr std::uint64_t kScanEntries = 500;

QString plugin_display_name()
{
    return QCoreApplication::translate("FolderStructureUiText", "Ordwick");
}

FolderTreeCatalog::Catalog scan_destination(const QString& root)
{
    // Walks the tree on the calling thread, unlike the requests made through
    // destination_scanner(). QString's toStdString yields UTF-8, which is what the path conversion
    // takes.
    return FolderTreeCatalog::Catalog::scan(Utils::utf8_to_path(root.toStdString()), kScanDepth, kScanEntries);
}

bool names_johnny_decimal(const std::string& text)
{
    // Lower-cased first, so the ASCII case of the text does not matter, and searched as a
    // substring, so a longer id such as "johnny_decimal_support" matches too.
    const std::string lower = TextEncoding::to_lower_ascii(text);
    return lower.find("johnny_decimal") != std::string::npos || lower.find("johnny.decimal") != std::string::npos;
}

// The name the status line gives a matched profile.
std::string status_name(const FolderStructurePluginProfile& profile)
{
    // The kind has to equal one of the spellings, while the id only has to contain one. Either is
    // enough to replace the profile's own name by the common one.
    const std::string kind = TextEncoding::to_lower_ascii(profile.structure_kind);
    if (kind == "johnny_decimal" || kind == "johnny.decimal" || names_johnny_decimal(profile.id)) {
        return "Johnny.Decimal";
    }
    // Without a name the id stands in; if both are empty the result is empty, and the status line
    // leaves it out.
    return profile.name.empty() ? profile.id : profile.name;
}

} // namespace

DestinationTreeScanner& MainApp::destination_scanner()
{
    // Made at the first request and then kept: the status line and the plugin offer share this one
    // scanner and tell their requests apart by slot.
    if (destination_tree_scanner == nullptr) {
        destination_tree_scanner = new DestinationTreeScanner(kScanDepth, kScanEntries, this);
    }
    return *destination_tree_scanner;
}

// The label is hidden at once and shown, when a profile matches, once the
// walk of the destination has come back.
void MainApp::update_folder_structure_plugin_status(const QString&)
{
    QLabel* label = folder_structure_plugin_status_label.data();
    if (label == nullptr) return;
    label->clear();
    label->setToolTip(QString());
    label->hide();
    // Comes before the early returns below, so that leaving the existing-tree mode or the folder
    // page also drops an earlier status request, whose late answer could otherwise bring the label
    // back.
    destination_scanner().drop(DestinationTreeScanner::Slot::Status);
    if (settings.get_sorting_mode() != SortingMode::ExistingFolderTree || !folder_structure_plugins || !results_stack ||
        results_stack->currentIndex() != folder_contents_page) {
        return;
    }
    std::vector<FolderStructurePluginProfile> profiles = folder_structure_plugins->installed_profiles();
    if (profiles.empty()) return;
    const QString root = MainApp::normalized_existing_directory_path(QString::fromStdString(get_destination_folder_path()));
    if (root.isEmpty()) return;
    // The closure judges the tree against the profiles as they were at the time of the request; it
    // owns its list, since this call has returned by the time the walk is done.
    destination_scanner().request(
        root, DestinationTreeScanner::Slot::Status,
        [this, root, profiles = std::move(profiles)](const DestinationTreeScanner::Outcome& outcome) {
            // Looked up again, not captured: the label may be gone when the answer arrives.
            QLabel* shown = folder_structure_plugin_status_label.data();
            if (shown == nullptr) return;
            try {
                // A failed walk is turned into an exception so that it shares the handler below
                // with failures of the inference: a warning in the log and a hidden label.
                if (!outcome.error.empty()) throw std::runtime_error(outcome.error);
                const auto profile = FolderStructurePattern::infer_profile(outcome.catalog, profiles, true);
                QStringList names;
                // Matched ids are turned into display names. An id without a profile in the list
                // is passed over, and a name is listed once: two matched profiles that both read
                // "Johnny.Decimal" give "Plugin used: Johnny.Decimal".
                for (const std::string& id : profile.matched_profile_ids) {
                    const auto match = std::find_if(profiles.begin(), profiles.end(),
                                                    [&id](const FolderStructurePluginProfile& p) { return p.id == id; });
                    if (match == profiles.end()) continue;
                    const QString name = QString::fromStdString(status_name(*match));
                    if (!name.isEmpty() && !names.contains(name)) names << name;
                }
                // Nothing to name: the label stays hidden, as it was left when the request was
                // made.
                if (names.isEmpty()) return;
                shown->setText(QCoreApplication::translate("MainApp", "Plugin used: %1").arg(names.join(QStringLiteral(", "))));
                shown->setToolTip(QCoreApplication::translate("MainApp", "Folder-structure guidance is active for the destination folder."));
                shown->show();
            } catch (const std::exception& error) {
                core_logger->warn("Failed to inspect folder-structure plugin status for destination '{}': {}",
                                  root.toStdString(), error.what());
                shown->clear();
                shown->hide();
            }
        });
}

bool MainApp::johnny_decimal_plugin_active() const
{
    // A plugin that is installed but disabled counts as not active, so the offer can still come;
    // its box then proposes enabling instead of installing. Without a manager the answer is false
    // as well.
    return folder_structure_plugins && folder_structure_plugins->is_installed(kJohnnyDecimalPluginId) &&
           folder_structure_plugins->is_enabled(kJohnnyDecimalPluginId);
}

bool MainApp::johnny_decimal_offer_allowed() const
{
    // Asked both before a walk is requested and after it has come back, because the mode, the
    // setting and the plugin's state can all change in between.
    return settings.get_sorting_mode() == SortingMode::ExistingFolderTree &&
           !settings.get_hide_johnny_decimal_plugin_suggestion() && !johnny_decimal_plugin_active();
}

// The offer comes once the walk of the destination has come back, and only
// when the destination is still the one walked and nothing has silenced the
// offer meanwhile.
void MainApp::maybe_suggest_johnny_decimal_plugin_for_current_folder_tree()
{
    // Returns before the destination is noted, so one seen in another sorting mode still gets its
    // look after a switch to existing folders.
    if (settings.get_sorting_mode() != SortingMode::ExistingFolderTree) return;
    const QString root = MainApp::normalized_existing_directory_path(QString::fromStdString(get_destination_folder_path()));
    if (root.isEmpty()) return;
    const std::string key = root.toStdString();
    // Only the latest destination is remembered: for the sequence A, A, B, A the second call stops
    // here, while the last one looks at A again.
    if (key == last_johnny_decimal_check_root) return;
    // Noted before any further check: each destination is looked at once in
    // a row, whatever comes of it.
    last_johnny_decimal_check_root = key;
    if (!johnny_decimal_offer_allowed()) return;
    destination_scanner().request(root, DestinationTreeScanner::Slot::Suggestion,
                                  [this, root, key](const DestinationTreeScanner::Outcome& outcome) {
        if (!johnny_decimal_offer_allowed() || !outcome.error.empty()) return;
        const QString now = MainApp::normalized_existing_directory_path(QString::fromStdString(get_destination_folder_path()));
        if (now != root) return;
        // The profile list is left empty because only the verdict on the tree's shape is wanted
        // here, not a match with installed plugins.
        if (!FolderStructurePattern::infer_profile(outcome.catalog, {}, true).johnny_decimal_like) return;
        core_logger->info("Offering Johnny.Decimal folder-structure plugin for destination '{}'", key);
        // The text fills the gap in "The %1 looks like a Johnny.Decimal archive."; an empty one
        // would select the wording "This folder".
        maybe_show_johnny_decimal_plugin_suggestion(
            QCoreApplication::translate("MainApp", "destination folder").toStdString());
    });
}

bool MainApp::should_offer_johnny_decimal_plugin_for_root(const QString& root) const
{
    // The settings are asked first, as the scan below holds up the caller until the walk has
    // ended. An empty normalized path also ends the check before any scan.
    if (!johnny_decimal_offer_allowed()) return false;
    const QString normal = MainApp::normalized_existing_directory_path(root);
    if (normal.isEmpty()) return false;
    const auto catalog = scan_destination(normal);
    return FolderStructurePattern::infer_profile(catalog, {}, true).johnny_decimal_like;
}

bool MainApp::maybe_show_johnny_decimal_plugin_suggestion(const std::string& place)
{
    // The settings and the manager are the GUI thread's: asked from a worker,
    // the checks wait for the closure below.
    if (QThread::currentThread() == thread() &&
        (settings.get_hide_johnny_decimal_plugin_suggestion() || johnny_decimal_plugin_active())) {
        return false;
    }
    // The answer outlives this call: a wait given up at close leaves the box
    // closing later, and its closure must not write into a frame gone by then.
    auto result = std::make_shared<std::atomic<bool>>(false);
    run_on_ui_blocking([this, place, result] { result->store(show_johnny_decimal_plugin_suggestion(place)); });
    // If the closure has not stored an answer by now, this is still the initial false, which reads
    // as a declined offer.
    return result->load();
}

// Runs the box and acts on the answer. True means that the plugin was installed or enabled, or
// that a plugin page was opened; a refusal, a failure and a closing window all give false.
bool MainApp::show_johnny_decimal_plugin_suggestion(const std::string& place)
{
    // Repeated here on the GUI thread: a call from a worker has skipped the first check, and the
    // answer may have changed while the closure waited.
    if (settings.get_hide_johnny_decimal_plugin_suggestion() || johnny_decimal_plugin_active()) return false;
    // Past the check above the plugin is not active, so being installed can only mean that it is
    // disabled.
    const bool disabled = folder_structure_plugins && folder_structure_plugins->is_installed(kJohnnyDecimalPluginId);
    const QString name = plugin_display_name();

    QMessageBox box(this);
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(disabled ? QCoreApplication::translate("MainApp", "%1: disabled").arg(name) : QCoreApplication::translate("MainApp", "%1: available").arg(name));
    box.setText(place.empty() ? QCoreApplication::translate("MainApp", "This folder looks like a Johnny.Decimal archive.")
                              : QCoreApplication::translate("MainApp", "The %1 looks like a Johnny.Decimal archive.").arg(QString::fromStdString(place)));
    QPushButton* accept = nullptr;
    // Stays null in the disabled variant, which has no such button.
    QPushButton* read_more = nullptr;
    QPushButton* never = nullptr;
    if (disabled) {
        box.setInformativeText(QCoreApplication::translate("MainApp", "%1 is installed but disabled. Enable it to load its folder guidance.").arg(name));
        accept = box.addButton(QCoreApplication::translate("MainApp", "Enable"), QMessageBox::AcceptRole);
        box.addButton(QCoreApplication::translate("MainApp", "Ignore"), QMessageBox::RejectRole);
        never = box.addButton(QCoreApplication::translate("MainApp", "Do not suggest"), QMessageBox::DestructiveRole);
    } else {
        box.setInformativeText(QCoreApplication::translate("MainApp", "%1 can add dedicated starter folders and routing guidance.").arg(name));
        accept = box.addButton(QCoreApplication::translate("MainApp", "Install %1").arg(name), QMessageBox::AcceptRole);
        read_more = box.addButton(QCoreApplication::translate("MainApp", "Read More"), QMessageBox::ActionRole);
        box.addButton(QCoreApplication::translate("MainApp", "Later"), QMessageBox::RejectRole);
        never = box.addButton(QCoreApplication::translate("MainApp", "Not interested"), QMessageBox::DestructiveRole);
    }
    box.setDefaultButton(accept);
    // A closing window or a stopped run answers it as declined.
    active_question_box = &box;
    box.exec();
    // Cleared as soon as exec returns, since the box is a local and the pointer must not outlast
    // it.
    active_question_box = nullptr;

    QAbstractButton* clicked = box.clickedButton();
    // Tested before the branches, so that a closing window starts no installation and saves no
    // setting, whichever button is reported.
    if (clicked == nullptr || window_closing.load()) return false;
    if (clicked == accept) {
        return disabled ? enable_johnny_decimal_plugin_from_suggestion() : install_johnny_decimal_plugin_from_suggestion();
    }
    if (read_more != nullptr && clicked == read_more) {
        // The result is not needed: the page opens whether or not the catalog could be refreshed,
        // and only a close during the wait prevents it.
        refresh_johnny_decimal_plugin_catalog_for_suggestion();
        if (window_closing.load()) return false;
        open_johnny_decimal_plugin_page();
        return true;
    }
    if (clicked == never) {
        // Silences later offers too: johnny_decimal_offer_allowed and the checks before this box
        // read the same setting.
        settings.set_hide_johnny_decimal_plugin_suggestion(true);
        SettingsSaver::save(settings, this);
    }
    return false;
}

// True only if the refresh ran to its end and succeeded. A missing manager, no configured catalog,
// a failed download and a close during the wait give false.
bool MainApp::refresh_johnny_decimal_plugin_catalog_for_suggestion()
{
    if (!folder_structure_plugins) return false;
    if (!folder_structure_plugins->remote_catalog_configured()) return false;
    // The download runs on a helper thread; the window keeps painting and
    // serving its timers meanwhile, but takes no input: Analyze, another
    // folder (a second offer and a second wait) or a menu would run in the
    // middle of this one. Closing the window ends the wait at once; the
    // helper then finishes on its own (it holds only shared state).
    struct Outcome {
        // Guards the two plain fields below: the helper writes them before its release store, and
        // they are read here only after the helper is known to have finished.
        std::atomic<bool> done{false};
        bool ok = false;
        std::string error;
    };
    auto outcome = std::make_shared<Outcome>();
    // Captures the manager and the outcome but not the window, because a detached helper may still
    // be running after this call has returned.
    std::thread helper([manager = folder_structure_plugins, outcome] {
        bool ok = false;
        std::string error;
        // An exception that leaves a thread's function ends the program, so it is turned into a
        // failed outcome with its message.
        try {
            ok = manager->refresh_remote_catalog(&error);
        } catch (const std::exception& e) {
            ok = false;
            error = e.what();
        }
        outcome->ok = ok;
        outcome->error = std::move(error);
        outcome->done.store(true, std::memory_order_release);
    });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QEventLoop loop;
    QTimer poll;
    // The loop looks for the flag every 10 ms instead of being woken by the helper. The helper
    // therefore never refers to the loop, a local that is gone if the wait is given up.
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &outcome] {
        if (outcome->done.load(std::memory_order_acquire)) loop.quit();
    });
    bool closing = false;
    {
        // The gate lives only in this block, so input is let through again before the cursor is
        // restored and before a caller opens its next box.
        UserInputGate gate(this, [&loop, &closing] {
            closing = true;
            loop.quit();
        });
        poll.start();
        // A helper that is already done needs no loop. One that finishes just after this test is
        // noticed at the next tick of the timer.
        if (!outcome->done.load(std::memory_order_acquire)) loop.exec();
        poll.stop();
    }
    QApplication::restoreOverrideCursor();
    if (closing || window_closing.load()) {
        // A std::thread must be joined or detached before it is destroyed, or the program
        // terminates. Joining is kept for a helper that has set its flag, so the close does not
        // wait for a download.
        if (outcome->done.load(std::memory_order_acquire)) {
            helper.join();
        } else {
            helper.detach();
        }
        // The close asked for during the wait, now that nothing waits.
        if (closing) {
            // Set before returning, because the callers test this flag next and open nothing more.
            // The close itself is posted, so it runs after this call and its callers have unwound.
            window_closing.store(true);
            QTimer::singleShot(0, this, [this] { close(); });
        }
        return false;
    }
    helper.join();
    if (!outcome->ok && !outcome->error.empty()) {
        core_logger->warn("Failed to refresh Johnny.Decimal plugin catalog for suggestion action: {}", outcome->error);
    }
    return outcome->ok;
}

bool MainApp::install_johnny_decimal_plugin_from_suggestion()
{
    if (!folder_structure_plugins) return false;
    // A failed refresh does not end the installation: the lookup below decides by what the catalog
    // holds then.
    refresh_johnny_decimal_plugin_catalog_for_suggestion();
    // Closed during the refresh: no further box.
    if (window_closing.load()) return false;
    const auto entry = folder_structure_plugins->find_plugin(kJohnnyDecimalPluginId);
    const QString name = plugin_display_name();
    // Both the address and the checksum are required; an entry lacking either is treated like a
    // missing one and leads to the offer of the plugin page.
    if (entry && !entry->package_download_url.empty() && !entry->package_sha256.empty()) {
        // Zero means success; any other result ends here without a further box from this method.
        if (install_folder_structure_plugin_from_catalog(this, folder_structure_plugins, kJohnnyDecimalPluginId) != 0) {
            return false;
        }
        QMessageBox::information(this, QCoreApplication::translate("MainApp", "Plugin installed"),
                                 QCoreApplication::translate("MainApp", "%1 is installed. Run the analysis again to use the new folder guidance.")
                                     .arg(name));
        return true;
    }
    QMessageBox box(this);
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(QCoreApplication::translate("MainApp", "Plugin package unavailable"));
    box.setText(QCoreApplication::translate("MainApp", "The %1 plugin package is not available from the plugin catalog yet.").arg(name));
    box.setInformativeText(QCoreApplication::translate("MainApp", "Open the plugin page instead?"));
    QPushButton* open_page = box.addButton(QCoreApplication::translate("MainApp", "Open Plugin Page"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() != open_page) return false;
    open_johnny_decimal_plugin_page();
    return true;
}

bool MainApp::enable_johnny_decimal_plugin_from_suggestion()
{
    if (!folder_structure_plugins) return false;
    const QString name = plugin_display_name();
    std::string error;
    if (folder_structure_plugins->set_enabled(kJohnnyDecimalPluginId, true, &error)) {
        QMessageBox::information(this, QCoreApplication::translate("MainApp", "Plugin enabled"),
                                 QCoreApplication::translate("MainApp", "%1 is enabled. Run the analysis again to use the folder guidance.").arg(name));
        // The newly enabled plugin may now match the destination, so the status line is worked out
        // anew. The method ignores its argument, hence the empty one.
        update_folder_structure_plugin_status({});
        return true;
    }
    QMessageBox::warning(this, QCoreApplication::translate("MainApp", "Enable failed"),
                         error.empty() ? QCoreApplication::translate("MainApp", "Failed to enable %1.").arg(name) : QString::fromStdString(error));
    return false;
}

void MainApp::open_johnny_decimal_plugin_page()
{
    const QString url = johnny_decimal_plugin_page_url();
    // An opener that has been set takes the place of the desktop's browser.
    if (url_opener) url_opener(url);
    else QDesktopServices::openUrl(QUrl(url));
}

QString MainApp::johnny_decimal_plugin_page_url() const
{
    return QString::fromStdString(PluginSite::page_url("johnny-decimal-support"));
}

void MainApp::maybe_recommend_existing_folder_llm()
{
    if (settings.get_sorting_mode() != SortingMode::ExistingFolderTree) return;
    const LLMChoice choice = settings.get_llm_choice();
    // Only these four choices bring up the advice; with any other model the method returns
    // silently. The box merely informs and leaves the choice as it is.
    if (choice != LLMChoice::Local_4b_Gemma && choice != LLMChoice::Local_3b_legacy && choice != LLMChoice::Local_7b &&
        choice != LLMChoice::Custom) {
        return;
    }
    QMessageBox box(this);
    box.setObjectName(QStringLiteral("existingFolderLlmRecommendation"));
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(QCoreApplication::translate("MainApp", "Recommended model for existing folders"));
    box.setText(QCoreApplication::translate("MainApp", "Not all LLMs handle existing folder structures equally well. We recommend Qwen3.5 4B for the "
                        "best results when choosing destination folders.\n\nGemma 1.1 7B and LLMs accessed through an "
                        "API are also suitable options.\n\nYou can continue with your current model or change it in "
                        "Select LLM."));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}
