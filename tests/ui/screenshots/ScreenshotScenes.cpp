/*
 * Builds a list of named scenes, each a function that brings a real window or dialog into one
 * fixed state and returns a picture of it. The usual path is to set the palette, prepare settings
 * or a temporary folder, build the window, drive its widgets, let the event loop run, grab and
 * close. A modal dialog blocks the call that opens it, so those scenes first arm a timer or driver
 * that grabs and closes the dialog from inside its event loop. The scenes share the application's
 * palette, translation manager, environment and stored profile, so the ones that switch the
 * interface language put English back. Many scenes check the state they reached and throw rather
 * than return a misleading picture.
 */
#include "ScreenshotScenes.hpp"

#include "BenchmarkScenes.hpp"

#include "ModalDialogDriver.hpp"
#include "PluginPackageBuilder.hpp"
#include "WaitFor.hpp"
#include "ScriptedFolderStructurePluginManager.hpp"
#include "analysis/AnalysisRuntimeLock.hpp"
#include "config/Settings.hpp"
#include "config/TranslationManager.hpp"
#include "config/Utils.hpp"
#include "folder_structures/FolderStructurePluginManager.hpp"
#include "storage/StoragePluginManager.hpp"
#include "ui/review/CategorizationDialog.hpp"
#include "ui/main_window/CategorizationProgressDialog.hpp"
#include "ui/model_selection/CustomApiDialog.hpp"
#include "ui/model_selection/CustomLLMDialog.hpp"
#include "ui/review/DryRunPreviewDialog.hpp"
#include "ui/folder_structure/FolderStructureInitializerDialog.hpp"
#include "ui/model_selection/LLMSelectionDialog.hpp"
#include "ui/folder_structure/FolderStructurePluginDialog.hpp"
#include "ui/main_window/FolderViewModel.hpp"
#include "ui/main_window/MainApp.hpp"
#include "ui/main_window/MainAppHelpActions.hpp"
#include "ui/main_window/MainWindowStateBinder.hpp"
#include "ui/plugins/PluginsDialog.hpp"
#include "ui/plugins/StoragePluginDialog.hpp"
#include "ui/main_window/SortingRulesDialog.hpp"
#include "ui/main_window/WhitelistManagerDialog.hpp"
#include "updates/Updater.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDialogButtonBox>
#include <QTreeView>
#include <QStatusBar>
#include <QStackedWidget>
#include <QFileSystemModel>
#include <QDateTime>
#include <QFile>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QPainter>
#include <QPalette>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace tessary::screenshots {

// Style and palette belong to the whole application and stay until the next call, so scenes call
// this before they build their widgets. Fusion paints from the palette instead of the desktop's
// native theme, which makes the colours below decide how the pictures look.
void apply_theme(Theme theme)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // A new palette on each call, so the link colours that only the dark branch sets do not carry
    // over from a dark scene into a later light one.
    QPalette p;
    // Writes the colour for all three colour groups at once: active, inactive and disabled.
    const auto set = [&p](QPalette::ColorRole role, const char* color) {
        p.setColor(QPalette::All, role, QColor(QString::fromLatin1(color)));
    };
    if (theme == Theme::Light) {
        set(QPalette::Window, "#f0f0f0");
        set(QPalette::WindowText, "#1b1b1b");
        set(QPalette::Base, "#ffffff");
        set(QPalette::AlternateBase, "#f5f5f5");
        set(QPalette::Button, "#f6f6f6");
        set(QPalette::ButtonText, "#1b1b1b");
        set(QPalette::Text, "#1b1b1b");
        set(QPalette::Highlight, "#2f6fd6");
        set(QPalette::HighlightedText, "#ffffff");
        set(QPalette::Light, "#ffffff");
        set(QPalette::Midlight, "#e3e3e3");
        set(QPalette::Mid, "#b8b8b8");
        set(QPalette::Dark, "#a0a0a0");
        set(QPalette::Shadow, "#767676");
        set(QPalette::ToolTipBase, "#ffffdc");
        set(QPalette::ToolTipText, "#1b1b1b");
        set(QPalette::PlaceholderText, "#8a8a8a");
        // These must come after the calls above, because set also fills the disabled group. Text,
        // for example, is first #1b1b1b everywhere and then becomes #9a9a9a for disabled widgets
        // only; in the other order the grey would be overwritten.
        p.setColor(QPalette::Disabled, QPalette::Text, QColor("#9a9a9a"));
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor("#9a9a9a"));
        p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor("#9a9a9a"));
    } else {
        set(QPalette::Window, "#202020");
        set(QPalette::WindowText, "#ffffff");
        set(QPalette::Base, "#101010");
        set(QPalette::AlternateBase, "#181818");
        set(QPalette::Button, "#2d2d2d");
        set(QPalette::ButtonText, "#f0f0f0");
        set(QPalette::Text, "#f0f0f0");
        set(QPalette::Highlight, "#3d7be0");
        set(QPalette::HighlightedText, "#ffffff");
        set(QPalette::Light, "#3a3a3a");
        set(QPalette::Midlight, "#333333");
        set(QPalette::Mid, "#4a4a4a");
        set(QPalette::Dark, "#151515");
        set(QPalette::Shadow, "#000000");
        set(QPalette::ToolTipBase, "#2d2d2d");
        set(QPalette::ToolTipText, "#f0f0f0");
        set(QPalette::PlaceholderText, "#8a8a8a");
        // A dark desktop theme brings light link colours; Qt's default blue
        // would stand for it here and cannot be read on the dark window.
        set(QPalette::Link, "#8ab4f8");
        set(QPalette::LinkVisited, "#c58af9");
        // As in the light branch, the disabled greys replace what set has just written for that
        // group.
        p.setColor(QPalette::Disabled, QPalette::Text, QColor("#6e6e6e"));
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor("#6e6e6e"));
        p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor("#6e6e6e"));
    }
    QApplication::setPalette(p);
}

// Menus and tooltips are top-level windows of their own, so grabbing the main window leaves them
// out. This grabs each one separately and paints it over the window's picture where it stands on
// screen. The list is painted in order, so a submenu belongs after its parent, and whatever
// reaches past the window's edge is cut off.
QImage grab_with_popups(QWidget& window, const std::vector<QWidget*>& popups)
{
    QImage image = window.grab().toImage();
    QPainter painter(&image);
    for (QWidget* popup : popups) {
        // A null pointer is treated like a popup that stayed closed, so callers can pass on what
        // they found without checking it first.
        if (popup == nullptr || !popup->isVisible()) throw std::runtime_error("a menu did not open");
        // Goes through screen coordinates to get the popup's corner relative to the window. With
        // the window's corner at (100, 100) and the popup's at (110, 125), the popup is painted at
        // (10, 25).
        const QPoint at = window.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0)));
        painter.drawPixmap(at * 1.0, popup->grab());
    }
    // Ended by hand so that the painter has let go of the image before it is returned; the
    // destructor would do so only after the return value is formed.
    painter.end();
    return image;
}

namespace {

// The condition never holds, so this lasts the full 150 ms. It is also called from timer callbacks
// while a modal dialog is open, which is why those callbacks guard against being entered a second
// time.
void settle()
{
    // Layouts, polish and deferred updates run on the event loop.
    test::wait_for([] { return false; }, std::chrono::milliseconds(150));
}

// Until both folder views have read what they show and put it in order: a
// picture taken before shows rows as they come in, not as the window sorts
// them.
void settle_folder_views(MainApp& window)
{
    // Both models have to be idle in the same check. A model that does not exist counts as idle,
    // so a window without one of the views does not run into the timeout.
    const auto quiet = [&window] {
        for (FolderViewModel* model : {window.folder_contents_model.data(), window.file_explorer_model.data()}) {
            if (model != nullptr && model->busy()) return false;
        }
        return true;
    };
    // A timeout is an error here, because a picture of half-loaded views would differ from run to
    // run. The pause after it gives the views time to lay out and paint the finished rows.
    if (!test::wait_for(quiet, std::chrono::milliseconds(20000))) throw std::runtime_error("the folder views did not settle");
    settle();
}

// Owns the settings and the main window for one scene. The constructor returns with the window
// shown and its folder views at rest, and the destructor closes it again, also when the scene
// throws after construction. Scenes change the settings through this object and reach the window's
// widgets directly.
struct WindowFixture {
    explicit WindowFixture(Theme theme)
    {
        // Comes before the window is made, so that its widgets are created with the right style
        // and palette.
        apply_theme(theme);
        settings = std::make_unique<Settings>();
        // As "tessary --test" builds it: test mode implies development mode.
        window = std::make_unique<MainApp>(*settings, true, true);
        window->show();
        settle();
        // The File Explorer's tree loads in the background and rows arriving
        // above the folder move it: centre it again once its parent is there.
        if (window->file_explorer_model && window->folder_path_edit) {
            // The path shown in the edit field is also the folder to centre. What is waited for is
            // its parent having rows, since the folder can only appear in the tree as one of them.
            const QString folder = window->folder_path_edit->text();
            const QModelIndex parent = window->file_explorer_model->index(folder).parent();
            // The result is not checked: if no rows arrive within two seconds, the scene goes on
            // with the tree as it is.
            test::wait_for([&] { return window->file_explorer_model->rowCount(parent) > 0; },
                           std::chrono::milliseconds(2000));
            // The wait comes before the centring, so that it works on rows in their final order,
            // and again after it, so that the picture is taken once the views are idle.
            settle_folder_views(*window);
            window->focus_file_explorer_on_path(folder);
            settle_folder_views(*window);
        }
    }
    // The window is shut down and destroyed here by hand, while the settings it was built with
    // still exist.
    ~WindowFixture()
    {
        window->shutdown();
        window.reset();
    }
    // Keep the settings declared before the window: members are destroyed in reverse order, and
    // the window was given a reference to them.
    std::unique_ptr<Settings> settings;
    std::unique_ptr<MainApp> window;
};

// The picture is complete before the fixture's destructor closes the window, since locals are
// destroyed only after the return value has been formed.
QImage main_window(Theme theme)
{
    WindowFixture fixture(theme);
    return fixture.window->grab().toImage();
}

QImage main_window_alt_held()
{
    WindowFixture fixture(Theme::Light);
    // Stands in for a held key without touching the keyboard. sendEvent delivers the event at once
    // and does not take ownership, so an event on the stack is fine here, which it would not be
    // with postEvent.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(fixture.window.get(), &press);
    settle();
    QImage image = fixture.window->grab().toImage();
    // Sent only after the grab, because releasing the key would end the state that the picture is
    // meant to show.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(fixture.window.get(), &release);
    return image;
}

// The menus are named by pointers to members, so the scene list can refer to them before any
// window exists; they are applied to the window made here. With a submenu given, both levels are
// opened and painted into the picture.
QImage menu_open(QMenu* MainApp::*member, QMenu* MainApp::*submenu = nullptr)
{
    WindowFixture fixture(Theme::Light);
    MainApp& window = *fixture.window;
    QMenu* menu = window.*member;
    if (menu == nullptr) throw std::runtime_error("the menu does not exist");
    // The menu goes directly under its title in the menu bar. popup returns at once, unlike exec,
    // so the code can go on to open a submenu and take the picture.
    const QRect title = window.menuBar()->actionGeometry(menu->menuAction());
    menu->popup(window.menuBar()->mapToGlobal(title.bottomLeft()));
    settle();
    std::vector<QWidget*> popups{menu};
    if (submenu != nullptr) {
        QMenu* child = window.*submenu;
        if (child == nullptr) throw std::runtime_error("the submenu does not exist");
        // Marks the parent's entry as the active one, as it looks when a user opens the submenu.
        // The submenu is then placed at that entry's top right corner.
        menu->setActiveAction(child->menuAction());
        const QRect entry = menu->actionGeometry(child->menuAction());
        child->popup(menu->mapToGlobal(entry.topRight()));
        settle();
        popups.push_back(child);
    }
    QImage image = grab_with_popups(window, popups);
    // Closes the submenu before its parent. The cast holds because only QMenu pointers were put
    // into this list.
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) static_cast<QMenu*>(*it)->hide();
    return image;
}

// Plain shows the dialog as the window set it up, Expanded opens the options for both pictures and
// documents, and PicturesRenameOnly opens the picture options with processing limited to renaming
// pictures.
enum class Rules { Plain, Expanded, PicturesRenameOnly };

// Uses the sorting rules dialog that the main window already owns, so it is hidden at the end
// rather than destroyed. It is shown without blocking, so no timer is needed to grab it.
QImage sorting_rules(Theme theme, Rules rules = Rules::Plain)
{
    WindowFixture fixture(theme);
    SortingRulesDialog* dialog = fixture.window->sorting_rules_dialog.data();
    if (dialog == nullptr) throw std::runtime_error("no sorting rules dialog");
    Settings& s = *fixture.settings;
    if (rules != Rules::Plain) {
        // Restored from the settings, as a start with these values shows it.
        s.set_sorting_mode(SortingMode::GeneratedCategories);
        s.set_analyze_images_by_content(true);
        s.set_image_options_expanded(true);
        // Both variants share the three settings above and differ only here: Expanded adds the
        // document options, the other one the restrictions to pictures and to renaming.
        if (rules == Rules::Expanded) {
            s.set_analyze_documents_by_content(true);
            s.set_document_options_expanded(true);
        } else {
            s.set_process_images_only(true);
            s.set_offer_rename_images(true);
            s.set_rename_images_only(true);
        }
        // Has to follow the setters, as it carries the values from the settings to the widgets
        // that are about to be shown.
        fixture.window->state_binder->sync_settings_to_ui();
    }
    dialog->show();
    settle();
    QImage image = dialog->grab().toImage();
    dialog->hide();
    return image;
}

QImage main_window_whitelist_selector()
{
    WindowFixture fixture(Theme::Light);
    MainApp& window = *fixture.window;
    // The mode is looked up by the data stored with the entry, so neither the order of the entries
    // nor their translated text matters.
    window.sorting_mode_combo->setCurrentIndex(window.sorting_mode_combo->findData(0));
    window.use_whitelist_checkbox->setChecked(true);
    // Ticking the box is expected to enable the selector. Without this check a change in that link
    // would show up only as a subtly different picture.
    if (!window.whitelist_selector->isEnabled()) throw std::runtime_error("the selector stayed disabled");
    settle();
    return window.grab().toImage();
}

// Opens the manager through the main window, which keeps it in whitelist_dialog, and selects the
// first entry so that the picture shows a list with a selection.
QImage whitelist_manager()
{
    WindowFixture fixture(Theme::Light);
    fixture.window->show_whitelist_manager();
    WhitelistManagerDialog* manager = fixture.window->whitelist_dialog.get();
    if (manager == nullptr) throw std::runtime_error("no whitelist manager");
    manager->list_widget->setCurrentRow(0);
    settle();
    QImage image = manager->grab().toImage();
    manager->hide();
    return image;
}

// The edit form of the whitelist manager over an entry; the form's title
// is looked up in the interface language.
QImage grab_whitelist_form(WindowFixture& fixture, const WhitelistEntry& entry)
{
    // The manager is opened first because it serves as the parent of the edit form.
    fixture.window->show_whitelist_manager();
    WhitelistManagerDialog* manager = fixture.window->whitelist_dialog.get();
    if (manager == nullptr) throw std::runtime_error("no whitelist manager");
    QImage image;
    // Must exist before show_edit_dialog is called, because that call does not return while the
    // form is open. The driver finds the form by its title, and the callback then runs inside the
    // form's own event loop, where it takes the picture and cancels the form.
    test::ModalDialogDriver driver(QCoreApplication::translate("QObject", "Edit whitelist"), [&image](QDialog& form) {
        settle();
        image = form.grab().toImage();
        form.reject();
    });
    show_edit_dialog(manager, QStringLiteral("Household"), entry, &fixture.window->whitelist_store);
    manager->hide();
    // Reached once the form has closed. If no dialog with the expected title came up, for instance
    // because the title was reworded, this reports it instead of returning an empty picture.
    if (!driver.acted()) throw std::runtime_error("the edit form did not open");
    return image;
}

// The sample covers the different shapes an entry can have: two categories with subcategories of
// their own, Home with none, and Archive in the general list that is tied to no category.
QImage whitelist_edit_form()
{
    WindowFixture fixture(Theme::Light);
    WhitelistEntry entry;
    entry.categories = {"Finance", "Travel", "Home"};
    entry.subcategories = {"Archive"};
    entry.subcategories_by_category = {{"Finance", {"Invoices", "Taxes"}}, {"Travel", {"Flights", "Hotels"}}};
    return grab_whitelist_form(fixture, entry);
}

QImage download_required_box()
{
    WindowFixture fixture(Theme::Light);
    QImage image;
    QTimer poll;
    poll.setInterval(5);
    // Ticking the box below opens a modal question, so setChecked returns only once the question
    // is answered. This timer fires inside the question's event loop and is what answers it.
    QObject::connect(&poll, &QTimer::timeout, [&image, &poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        // Stopped before settle, which runs the event loop: the timer would otherwise fire again
        // during the pause and enter this callback a second time.
        poll.stop();
        settle();
        image = box->grab().toImage();
        // Declining closes the box and lets setChecked return.
        box->button(QMessageBox::Cancel)->click();
    });
    poll.start();
    fixture.window->analyze_images_checkbox->setChecked(true);
    // Still null when no box appeared, which happens if the application finds nothing to ask
    // about.
    if (image.isNull()) throw std::runtime_error("no question about the visual model files");
    return image;
}

// Sample data shared by the update scenes. min_version equals current_version here, which goes
// with the required update; update_optional lowers it to 0.0.0.
UpdateInfo sample_offer()
{
    UpdateInfo info;
    info.current_version = "2.1.3";
    info.min_version = "2.1.3";
    // The .invalid ending is reserved and does not resolve, so following one of these addresses by
    // mistake reaches no server.
    info.download_url = "https://tessary.invalid/download";
    info.installer_url = "https://tessary.invalid/download/Tessary-2.1.3-Setup.exe";
    // Only the length is meant to be realistic: a SHA-256 digest written in hexadecimal has 64
    // characters.
    info.installer_sha256 = std::string(64, '0');
    info.changelog = {"Faster analysis of large folders", "Review dialog remembers its column widths",
                      "Fixes for renaming files with long names"};
    return info;
}

// A checker whose browser and quit do nothing.
std::unique_ptr<Updater> inert_updater(Settings& settings, UpdateInstaller::DownloadFunction download = {})
{
    // The first callback reports success without opening anything, and the empty one takes the
    // place of quitting. That is what lets update_required press Quit while the run goes on to the
    // next scene.
    return std::make_unique<Updater>(
        settings, false, [](const std::string&) { return true; }, [] {}, std::move(download));
}

// Runs `show`, grabs the first message box it opens once it has settled,
// then closes it with the button of the given text.
QImage grab_message_box(const std::function<void()>& show, const QString& answer)
{
    // The polling timer and everything its callback refers to are locals of this function, and
    // show runs to its end before they go away, so capturing by reference is sound.
    QImage image;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        // Counts only ticks at which a box is visible. The first four return here, the fifth takes
        // the picture, so the box has had about 80 ms since it was first seen. Once a picture
        // exists the counter is skipped, and any further box is answered at once without replacing
        // the picture.
        if (image.isNull() && ++ticks < 5) return; // let layout and polish run
        if (image.isNull()) image = box->grab().toImage();
        for (QAbstractButton* button : box->buttons()) {
            // Button texts can carry a marker for the keyboard shortcut, so "&Quit" has to match
            // "Quit". text() returns a copy, so the button itself keeps its marker.
            if (button->text().remove(QLatin1Char('&')) == answer) {
                button->click();
                return;
            }
        }
        // With no button of the given text, the first one is pressed, because show would otherwise
        // wait for an answer for good.
        box->buttons().value(0)->click();
    });
    // Started before show, which blocks until the box is closed.
    timer.start();
    show();
    if (image.isNull()) throw std::runtime_error("no message box opened");
    return image;
}

QImage update_required()
{
    apply_theme(Theme::Light);
    Settings settings;
    auto updater = inert_updater(settings);
    // The box is answered with Quit here, while the optional update below is answered with Cancel:
    // each scene names a button that its own box is expected to offer.
    return grab_message_box([&] { updater->show_required_update_dialog(sample_offer(), nullptr); },
                            QStringLiteral("Quit"));
}

QImage update_optional()
{
    apply_theme(Theme::Light);
    Settings settings;
    auto updater = inert_updater(settings);
    UpdateInfo info = sample_offer();
    // The one change from the shared sample, made on a copy, so the other update scenes keep their
    // values.
    info.min_version = "0.0.0";
    return grab_message_box([&] { updater->show_optional_update_dialog(info, nullptr); },
                            QStringLiteral("Cancel"));
}

QImage update_failed()
{
    apply_theme(Theme::Light);
    Settings settings;
    auto updater = inert_updater(settings);
    const UpdateInfo info = sample_offer();
    // The message is composed here and handed to the error handler, so the picture shows this
    // wording with the address of the sample offer filled in.
    const QString message = QStringLiteral("The download page could not be opened. Open %1 in a browser to update.")
                                .arg(QString::fromStdString(info.download_url));
    return grab_message_box([&] { updater->handle_update_error(info, message, nullptr, true); },
                            QStringLiteral("OK"));
}

QImage update_progress()
{
    apply_theme(Theme::Light);
    Settings settings;
    // Declared before the updater, which holds a copy of the download function and through it a
    // reference to this image.
    QImage image;
    // The download reports some progress, lets the dialog settle, grabs it
    // and gives up as a cancelled transfer would.
    auto download = [&image](const std::string&, const std::filesystem::path&,
                             const UpdateInstaller::ProgressCallback& progress,
                             const UpdateInstaller::CancelPredicate&) {
        // The fraction fits the text: 4.20 MB of 10.00 MB is 0.42, so the bar and its label agree
        // in the picture.
        progress(0.42, "Downloaded 4.20 MB / 10.00 MB");
        settle();
        // Looked up while the download function is still running, since the dialog is open only
        // for that time. If another widget or none is modal, the image stays null and the check at
        // the end reports it.
        if (auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())) {
            image = dialog->grab().toImage();
        }
        // Leaving by this exception ends the transfer without a file, so the scene stops before
        // there is an installer to start.
        throw UpdateInstaller::DownloadCanceledError();
    };
    auto updater = inert_updater(settings, download);
    updater->prepare_installer_update(sample_offer(), nullptr);
    if (image.isNull()) throw std::runtime_error("the progress dialog did not show");
    return image;
}

// Runs `show`, lets the first dialog it opens settle, hands it to `prepare`,
// grabs it and closes it.
QImage grab_dialog(const std::function<void()>& show, const std::function<void(QDialog&)>& prepare = {})
{
    // Works for whatever modal QDialog comes up, message boxes included. It counts timer ticks
    // instead of calling settle, so its callback never runs the event loop itself.
    QImage image;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        ++ticks;
        // The equality makes sure prepare runs just once, at the third tick. The picture follows
        // at the eighth, which leaves five ticks, about 100 ms, for the effect of prepare to be
        // laid out and painted.
        if (ticks == 3 && prepare) prepare(*dialog);
        if (ticks < 8) return; // let layout, polish and a tab switch run
        image = dialog->grab().toImage();
        // Closing the dialog ends its event loop and lets show return. Rejecting it counts as a
        // cancel, so nothing is confirmed.
        dialog->reject();
    });
    timer.start();
    show();
    if (image.isNull()) throw std::runtime_error("no dialog opened");
    return image;
}

// The interface in a language for the scene's duration.
class SceneLanguage {
public:
    // Scenes create this before the widgets they picture, so that the texts are made in the chosen
    // language. It is then also destroyed after them, so they do not see the change back to
    // English.
    explicit SceneLanguage(Language language)
    {
        TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), language);
    }
    // Runs when a scene throws as well, so that a failing scene does not leave its language to the
    // next one.
    ~SceneLanguage() { TranslationManager::instance().set_language(Language::English); }
};

QImage about(bool credits)
{
    apply_theme(Theme::Light);
    return grab_dialog([] { MainAppHelpActions::show_about(nullptr); },
                       [credits](QDialog& dialog) {
                           // Index 1 is the credits page. The change is made in the prepare step,
                           // because the tab widget exists only once the dialog has been opened.
                           if (credits) dialog.findChild<QTabWidget*>()->setCurrentIndex(1);
                       });
}

QImage quick_start(Language language)
{
    apply_theme(Theme::Light);
    // Used only for its lifetime: it has to be a named variable, as a temporary would be destroyed
    // at the end of the line and the dialog would open in English.
    SceneLanguage scene_language(language);
    return grab_dialog([] { MainAppHelpActions::show_quick_start(nullptr); });
}

QImage licence()
{
    apply_theme(Theme::Light);
    return grab_dialog([] { MainAppHelpActions::show_agpl_info(nullptr); });
}

QImage whats_new()
{
    apply_theme(Theme::Light);
    // Outside test mode the window checks for updates: on a closed port.
    Utils::setenv_utf8("UPDATE_SPEC_FILE_URL", "http://127.0.0.1:9/feed.json");
    Settings settings;
    // Both flags are off here, while WindowFixture switches them on. The window itself is not
    // shown; it is needed only to bring up the popup, which is what gets grabbed.
    MainApp window(settings, false, false);
    QImage image = grab_dialog([&] { window.maybe_show_whats_new_popup(); });
    window.shutdown();
    return image;
}

// The main window in a language, read back from its configuration file.
QImage main_window_in(Language language)
{
    apply_theme(Theme::Light);
    SceneLanguage scene_language(language);
    Settings settings;
    // Loads the stored settings first, so that saving changes the language and keeps the other
    // values. The save has to be done before the window is built, since the window is meant to
    // start from the stored language.
    settings.load();
    settings.set_language(language);
    settings.save();
    MainApp window(settings, true, true);
    window.show();
    settle();
    QImage image = window.grab().toImage();
    window.shutdown();
    // The scenes share one profile: the next window starts in English again.
    settings.set_language(Language::English);
    settings.save();
    return image;
}

// The plugin window over a profile of its own: the Johnny.Decimal plugin
// installed (signed with a key made for this run), one plugin the cached
// catalog lists without a package yet, and no catalog to ask.
// The storage manager of a profile where the OneDrive row is installed and a
// newer package is listed.
class InstalledStoragePlugins : public StoragePluginManager {
public:
    using StoragePluginManager::StoragePluginManager;
    // These overrides answer with fixed values, so the picture of an available update needs no
    // real package in the profile. One id counts as installed and updatable, and every plugin
    // counts as supported.
    bool is_installed(const std::string& id) const override { return id == "onedrive_storage_support"; }
    bool supports_plugin(const std::string&) const override { return true; }
    bool can_update(const std::string& id) const override { return id == "onedrive_storage_support"; }
    bool can_check_for_updates() const override { return true; }
};

// tab chooses the page to show. selected_id applies to the list on the folder-structure page, and
// null leaves the selection as it is. storage_installed swaps in the manager with the fixed
// answers above.
QImage plugins_window(int tab, const char* selected_id, bool storage_installed = false)
{
    apply_theme(Theme::Light);
    Utils::setenv_utf8("TESSARY_FOLDER_STRUCTURE_PLUGIN_CATALOG_URL", " ");
    // Declared before the managers and the dialog, so the profile folder is removed only after
    // they are gone.
    QTemporaryDir profile;
    if (!profile.isValid()) throw std::runtime_error("no profile folder");
    const std::filesystem::path root = Utils::utf8_to_path(profile.path().toStdString());
    const std::string config = Utils::path_to_utf8(root / "config");
    // Asks the manager class for its own download directory, so the catalog is written below the
    // directory the manager uses for this configuration.
    const std::filesystem::path cache =
        FolderStructurePluginManager::download_directory_for_config_dir(config) / "catalog"
        / "folder-structure-plugin-catalog.json";
    std::filesystem::create_directories(cache.parent_path());
    // The stream is a temporary and closes at the end of this statement, so the whole catalog is
    // on disk before the manager below is created.
    std::ofstream(cache, std::ios::binary)
        << R"([{"id": "photo_archive_layouts", "name": "Photo Archive Layouts", "version": "0.9.0",
               "description": "Year and event folders for photo libraries, with routing hints for camera imports."}])";

    // The package is signed with this key, and the manager below is given the matching public key,
    // so the installation runs with a real signature check and needs no key from outside.
    const test::TestSigningKey key("quennet-folders-2026-01");
    const std::filesystem::path archive = root / "johnny_decimal_support.tsryplugin";
    test::PluginPackageBuilder::folder_structure_plugin("johnny_decimal_support", "1.0.0", "Johnny.Decimal Support")
        .write_archive(archive, key);
    auto folder_structures =
        std::make_shared<FolderStructurePluginManager>(config, std::vector{key.public_key()});
    std::string error;
    // The manager's own message becomes the exception text, so a failed installation says why it
    // failed.
    if (!folder_structures->install_from_archive(archive, nullptr, &error)) throw std::runtime_error(error);

    // The two branches create different types; the derived pointer converts to the base pointer,
    // which is the type of the whole expression.
    std::shared_ptr<StoragePluginManager> storage = storage_installed
                                                        ? std::make_shared<InstalledStoragePlugins>(config)
                                                        : std::make_shared<StoragePluginManager>(config);
    PluginsDialog dialog(folder_structures, storage);
    // Both pages refresh after the dialog is made. Choosing a row before they finish would search
    // a list that may still be filling.
    test::wait_for([&] {
        return !dialog.folder_structure_page()->refresh_running() && !dialog.storage_page()->refresh_running();
    });
    dialog.tabs()->setCurrentIndex(tab);
    if (selected_id != nullptr) {
        QTreeWidget* list = dialog.folder_structure_page()->plugin_list();
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            // Rows are matched by the id stored with them rather than by the visible name. When no
            // row has that id, the selection stays where it was.
            if (list->topLevelItem(row)->data(0, Qt::UserRole).toString() == QLatin1String(selected_id)) {
                list->setCurrentItem(list->topLevelItem(row));
            }
        }
    }
    dialog.show();
    settle();
    QImage image = dialog.grab().toImage();
    dialog.hide();
    return image;
}

// --- The review dialog ----------------------------------------------------

namespace fs = std::filesystem;

// Creates a one-byte file together with its missing parent folders. The stream closes at once, so
// the file is complete when the function returns. An existing file is cut down to that one byte.
void touch(const fs::path& path)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << "x";
}

// The folder and the file name go into separate fields: filePath holds the folder alone. The
// optional arguments leave a plain file without a suggested name.
CategorizedFile review_entry(const fs::path& folder, const std::string& name, const std::string& category,
                             const std::string& subcategory, const std::string& suggested = {},
                             FileType type = FileType::File)
{
    CategorizedFile file;
    file.filePath = folder.string();
    file.fileName = name;
    file.type = type;
    file.category = category;
    file.subcategory = subcategory;
    file.suggestedName = suggested;
    return file;
}

// Adds folder-tree routing to a plain entry. suggested_new sets three fields together so that they
// cannot contradict each other: with true, the folder is marked as suggested, new folders are
// allowed and the target counts as not existing.
CategorizedFile routed_entry(const fs::path& folder, const std::string& name, const std::string& target,
                             const std::string& explanation, bool suggested_new = false)
{
    CategorizedFile file = review_entry(folder, name, "Routed", "Filed");
    file.folderTreeMode = true;
    file.targetFolder = target;
    file.folderTreeRoutingExplanation = explanation;
    file.targetFolderSuggestedNew = suggested_new;
    file.folderTreeAllowNewFolders = suggested_new;
    file.targetFolderExists = !suggested_new;
    return file;
}

// A temporary folder with a source side and a destination side. Only the destination is created
// here; the source folder comes into being when touch writes the first file into it. All of it
// disappears with this object, so it has to outlive the dialogs that work on it.
struct ReviewTree {
    ReviewTree()
    {
        if (!temp.isValid()) throw std::runtime_error("no temporary folder");
        root = fs::path(temp.path().toStdString());
        in = root / "Downloads";
        out = root / "Sorted";
        fs::create_directories(out);
    }
    QTemporaryDir temp;
    fs::path root;
    fs::path in;
    fs::path out;
};

// Puts the files on disk and returns matching entries. The suggestions cover awkward names on
// purpose of variety: one without an extension, one ending in a dot, one that differs from the
// original only in upper and lower case, one empty.
std::vector<CategorizedFile> review_sample(const ReviewTree& tree)
{
    for (const char* name : {"scan.pdf", "IMG_0001.jpg", "IMG_0002.jpg", "notes.txt", "Report.PDF", "budget.xlsx"}) {
        touch(tree.in / name);
    }
    // The last entry is of type Directory, so a real folder has to stand behind it.
    fs::create_directories(tree.in / "Holiday 2025");
    return {
        review_entry(tree.in, "scan.pdf", "Finance", "Invoices", "Invoice March"),
        review_entry(tree.in, "IMG_0001.jpg", "Photos", "Travel", "Beach at sunset.jpg"),
        review_entry(tree.in, "IMG_0002.jpg", "uncategorized", "", "Harbour.jpg"),
        review_entry(tree.in, "notes.txt", "Notes", "Personal", "notes."),
        review_entry(tree.in, "Report.PDF", "Work", "Reports", "report.pdf"),
        review_entry(tree.in, "budget.xlsx", "Finance", "Budgets", "Household budget 2025"),
        review_entry(tree.in, "Holiday 2025", "Photos", "Albums", "", FileType::Directory),
    };
}

// Loads the entries and grabs the dialog while it runs modally; extra runs
// first (a shown tooltip) and returns the popups to paint in.
QImage grab_review(CategorizationDialog& dialog, const std::vector<CategorizedFile>& files,
                   const std::string& destination, const std::function<std::vector<QWidget*>()>& extra = {})
{
    // show_results blocks while the dialog is open, so the picture is taken by a callback that is
    // queued beforehand and runs once the dialog's event loop starts.
    QImage image;
    std::string failure;
    QTimer::singleShot(0, &dialog, [&] {
        // An exception must not travel through Qt's event loop. Its message is kept here and
        // thrown again after show_results has returned.
        try {
            settle();
            const std::vector<QWidget*> popups = extra ? extra() : std::vector<QWidget*>{};
            // The second pause lets whatever extra changed be laid out and painted before the
            // grab.
            settle();
            image = grab_with_popups(dialog, popups);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // The tooltip belongs to the application rather than to this dialog, so it is taken down
        // here before another scene can picture it.
        QToolTip::hideText();
        // Stands outside the try block, so the dialog closes after a failure too; without that,
        // show_results would not return.
        dialog.accept();
    });
    dialog.show_results(files, destination, false, true, true, false, false);
    if (!failure.empty()) throw std::runtime_error(failure);
    return image;
}

QImage review_dialog(Language language = Language::English)
{
    apply_theme(Theme::Light);
    SceneLanguage scene_language(language);
    ReviewTree tree;
    // The third argument is a path inside the temporary tree, so what is written there goes away
    // with the tree. The tree is declared first and therefore outlives the dialog.
    CategorizationDialog dialog(nullptr, true, (tree.root / "undo").string(), CategoryLanguage::English);
    return grab_review(dialog, review_sample(tree), tree.out.string());
}

// A long category beside short ones, and a label changed to a longer one
// after loading: each column keeps to its share, Destination stays on one line.
QImage review_dialog_long_label(Theme theme)
{
    apply_theme(theme);
    ReviewTree tree;
    // Each name here has an entry of the same name below; the dialog is given entries for files
    // that exist.
    for (const char* name : {"tax-2025.pdf", "report-q3.zip", "notes.zip"}) touch(tree.in / name);
    const std::vector<CategorizedFile> files{
        review_entry(tree.in, "tax-2025.pdf", "Household administration and long-term financial planning", "Taxes",
                     "Tax return 2025"),
        review_entry(tree.in, "report-q3.zip", "Work", "Reports", "Quarterly report"),
        review_entry(tree.in, "notes.zip", "Notes", "Misc", ""),
    };
    CategorizationDialog dialog(nullptr, true, (tree.root / "undo").string(), CategoryLanguage::English);
    return grab_review(dialog, files, tree.out.string(), [&dialog] {
        // Runs between the two pauses of grab_review, when the rows are already loaded. The row is
        // found by its file name instead of its position in the list above, and its empty-handed
        // return means that there is no popup to paint.
        for (int row = 0; row < dialog.model->rowCount(); ++row) {
            if (dialog.model->item(row, CategorizationDialog::kColumnFile)->text() == QLatin1String("notes.zip")) {
                dialog.model->item(row, CategorizationDialog::kColumnSubcategory)->setText(QStringLiteral("Uncategorized"));
            }
        }
        return std::vector<QWidget*>{};
    });
}

// Qt's tooltip class is private and cannot be named in a cast, so it is recognised by its class
// name among the top-level widgets. Returns null when no tooltip is visible.
QWidget* visible_tooltip()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->inherits("QTipLabel")) return widget;
    }
    return nullptr;
}

QImage review_dialog_folder_tree()
{
    apply_theme(Theme::Light);
    ReviewTree tree;
    for (const char* folder : {"10-19 Admin/11 Contracts", "10-19 Admin/12 Insurance", "20-29 Finance/21 Invoices",
                               "20-29 Finance/22 Taxes"}) {
        // The folders are created for real, so the entries that claim an existing target are true
        // to the disk. The target of receipt.pdf, 23 Receipts, is left out, in line with its mark
        // as a new folder.
        fs::create_directories(tree.out / folder);
    }
    for (const char* name : {"contract.pdf", "policy.pdf", "invoice-0425.pdf", "tax-return.pdf", "receipt.pdf"}) {
        touch(tree.in / name);
    }
    const std::vector<CategorizedFile> files{
        routed_entry(tree.in, "contract.pdf", "10-19 Admin/11 Contracts",
                     "Matched the existing folder 11 Contracts by its name."),
        routed_entry(tree.in, "policy.pdf", "10-19 Admin/12 Insurance",
                     "The model chose 12 Insurance among 4 listed folders."),
        routed_entry(tree.in, "tax-return.pdf", "20-29 Finance/22 Taxes",
                     "Matched the existing folder 22 Taxes by its purpose."),
        routed_entry(tree.in, "receipt.pdf", "20-29 Finance/23 Receipts", "", true),
        routed_entry(tree.in, "invoice-0425.pdf", "20-29 Finance/21 Invoices",
                     "Matched the existing folder 21 Invoices by its name."),
    };
    CategorizationDialog dialog(nullptr, true, (tree.root / "undo").string(), CategoryLanguage::English);
    return grab_review(dialog, files, tree.out.string(), [&dialog] {
        QTableView* view = dialog.table_view;
        // The last row, so the tooltip covers no other row.
        const QModelIndex index =
            dialog.model->index(dialog.model->rowCount() - 1, CategorizationDialog::kColumnTargetFolder);
        // The rectangle is relative to the view's viewport, so the viewport also does the mapping
        // to the screen; the view itself would be off by the size of its headers.
        const QRect rect = view->visualRect(index);
        const QString text = dialog.model->itemFromIndex(index)->toolTip();
        // The text is read from the item, so the picture shows the tooltip the dialog really set.
        // Passing the rectangle ties the tooltip to this cell.
        QToolTip::showText(view->viewport()->mapToGlobal(rect.center()), text,
                           view->viewport(), rect);
        settle();
        QWidget* tip = visible_tooltip();
        // Thrown inside the callback of grab_review, which stores the message, closes the dialog
        // and throws it again.
        if (tip == nullptr) throw std::runtime_error("the tooltip did not show");
        return std::vector<QWidget*>{tip};
    });
}

// Works in two steps. The review dialog is run without taking a picture, only to turn its loaded
// rows into preview entries, and the preview is then built from those entries and grabbed.
QImage dry_run_preview()
{
    apply_theme(Theme::Light);
    ReviewTree tree;
    CategorizationDialog review(nullptr, true, (tree.root / "undo").string(), CategoryLanguage::English);
    std::vector<DryRunPreviewDialog::Entry> entries;
    QTimer::singleShot(0, &review, [&] {
        for (int row = 0; row < review.model->rowCount(); ++row) {
            // A row that yields no record is skipped, so the preview may have fewer lines than the
            // review has rows.
            if (const auto record = review.build_preview_record_for_row(row, nullptr)) {
                entries.push_back(review.preview_entry_for_record(row, *record));
            }
        }
        // Ends the modal run, so that show_results below returns and the collected entries can be
        // used.
        review.accept();
    });
    review.show_results(review_sample(tree), tree.out.string(), false, true, true, false, false);
    if (entries.empty()) throw std::runtime_error("no preview records");
    DryRunPreviewDialog dialog(entries);
    dialog.show();
    settle();
    return dialog.grab().toImage();
}

// A run of twelve entries in two stages, as the progress dialog shows it
// half way through the first stage, or with every entry done.
QImage progress_dialog(bool finished)
{
    apply_theme(Theme::Light);
    CategorizationProgressDialog dialog(nullptr, nullptr, false);
    std::vector<FileEntry> pictures;
    const char* names[] = {"IMG_0001.jpg", "IMG_0002.jpg", "IMG_0003.jpg", "IMG_0004.jpg", "IMG_0005.jpg",
                           "IMG_0006.jpg", "beach.png",    "scan.png",     "receipt.jpg",  "holiday.jpg",
                           "family.png",   "sunset.jpg"};
    for (const char* name : names) {
        pictures.push_back(FileEntry{std::string("/home/user/Pictures/") + name, name, FileType::File});
    }
    // A second name for the same list: both stages run over all twelve entries.
    const std::vector<FileEntry>& all = pictures;
    dialog.configure_stages({{AnalysisProgressStageId::ImageAnalysis, pictures},
                             {AnalysisProgressStageId::FindingDestinations, all}});
    dialog.append_text("[INFO] Analyzing 12 entries in /home/user/Pictures");
    dialog.append_text("[VISION] Analyzing IMG_0001.jpg");
    const auto stage = AnalysisProgressStageId::ImageAnalysis;
    if (finished) {
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            // One entry is skipped even in the finished run. Skipped entries count as processed,
            // so the summary still reads 12/12.
            if (i == 4) {
                dialog.mark_stage_item_skipped(stage, pictures[i]);
            } else {
                dialog.mark_stage_item_completed(stage, pictures[i]);
            }
        }
        // The second stage is made the active one before its entries are completed, which is the
        // order in which a run passes through the stages.
        dialog.set_active_stage(AnalysisProgressStageId::FindingDestinations);
        for (const auto& entry : all) dialog.mark_stage_item_completed(AnalysisProgressStageId::FindingDestinations, entry);
        dialog.append_text("[DONE] Analysis finished: 12 entries ready for review.");
    } else {
        // Gives the numbers expected below: four completed and one skipped make 5 processed, one
        // is in progress, and of the twelve entries 6 remain pending.
        for (int i = 0; i < 4; ++i) dialog.mark_stage_item_completed(stage, pictures[static_cast<std::size_t>(i)]);
        dialog.mark_stage_item_skipped(stage, pictures[4]);
        dialog.mark_stage_item_in_progress(stage, pictures[5]);
        dialog.append_text("[WARN] IMG_0005.jpg could not be decoded; skipped.");
        dialog.append_text("[VISION] Analyzing IMG_0006.jpg");
    }
    dialog.show();
    settle();
    const QString expected = finished ? QStringLiteral("Processed 12/12  |  In progress: 0  |  Pending: 0")
                                      : QStringLiteral("Processed 5/12  |  In progress: 1  |  Pending: 6");
    // Compares the summary with the text worked out above, so a change in how the dialog counts
    // stops the scene. The text is English, so the scene has to run in the English interface.
    if (dialog.summary()->text() != expected) {
        throw std::runtime_error("unexpected summary: " + dialog.summary()->text().toStdString());
    }
    QImage image = dialog.grab().toImage();
    dialog.hide();
    return image;
}

// A run whose model failed one file: its mark and the count of failures.
QImage progress_dialog_with_failure(Theme theme)
{
    apply_theme(theme);
    CategorizationProgressDialog dialog(nullptr, nullptr, false);
    std::vector<FileEntry> files;
    for (const char* name : {"invoice-march.pdf", "notes.txt", "song.mp3", "holiday.zip", "contract.docx"}) {
        files.push_back(FileEntry{std::string("/home/user/Downloads/") + name, name, FileType::File});
    }
    const auto stage = AnalysisProgressStageId::FindingDestinations;
    dialog.configure_stages({{stage, files}});
    dialog.append_text("[INFO] Analyzing 5 entries in /home/user/Downloads");
    // Files 0, 1 and 3 are completed and file 2 fails. The last one falls through both branches
    // and is put in progress after the loop.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i == 2) {
            dialog.mark_stage_item_failed(stage, files[i]);
            dialog.append_text("[LLM-ERROR] song.mp3 (invalid category/subcategory: Category or subcategory is a "
                               "reserved name)");
        } else if (i < 4) {
            dialog.mark_stage_item_completed(stage, files[i]);
        }
    }
    dialog.mark_stage_item_in_progress(stage, files[4]);
    dialog.show();
    settle();
    // A failed file counts as processed too: three completed and one failed give 4/5, with the
    // failure also shown by itself at the end.
    const QString expected = QStringLiteral("Processed 4/5  |  In progress: 1  |  Pending: 0  |  Failed: 1");
    if (dialog.summary()->text() != expected) {
        throw std::runtime_error("unexpected summary: " + dialog.summary()->text().toStdString());
    }
    QImage image = dialog.grab().toImage();
    dialog.hide();
    return image;
}

// A small Johnny.Decimal archive at a fixed path (the dialog shows it), with
// a duplicate and a malformed item number among sound folders.
struct ArchiveFixture {
    // Because the path is the same on every run, a run that was broken off may have left the
    // folder behind; it is removed before the new one is built. The two folders numbered 11.01
    // form the duplicate, and 11.1 has one digit after the dot where its neighbours have two.
    ArchiveFixture()
    {
        root = Utils::utf8_to_path((QDir::tempPath() + QStringLiteral("/tessary-screenshots-archive")).toStdString());
        std::filesystem::remove_all(root);
        for (const char* folder : {"10-19 Finance/11 Taxes/11.01 Receipts", "10-19 Finance/11 Taxes/11.01 Old receipts",
                                   "10-19 Finance/11 Taxes/11.1 Statements", "10-19 Finance/12 Banking/12.01 Accounts",
                                   "20-29 Travel/21 Trips/21.01 Lisbon 2024", "20-29 Travel/Notes", "Inbox"}) {
            std::filesystem::create_directories(root / folder);
        }
    }
    ~ArchiveFixture()
    {
        // The form with an error code does not throw on a failed removal, which matters in a
        // destructor: an exception leaving it would end the program.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
};

// Shows the dialog without blocking, so unlike the overload that takes a callback it needs no
// timer. The argument's type decides which of the two is called.
QImage grab_dialog(FolderStructureInitializerDialog& dialog)
{
    dialog.show();
    settle();
    QImage image = dialog.grab().toImage();
    dialog.hide();
    return image;
}

QImage main_window_results()
{
    WindowFixture fixture(Theme::Light);
    std::vector<CategorizedFile> files;
    const struct {
        const char* name;
        const char* category;
        const char* subcategory;
        FileType type;
    } rows[] = {{"invoice-0425.pdf", "Finance", "Invoices", FileType::File},
                {"tax-return-2025.pdf", "Finance", "Taxes", FileType::File},
                {"boarding-pass.pdf", "Travel", "Flights", FileType::File},
                {"IMG_0001.jpg", "Photos", "Holidays", FileType::File},
                {"Old projects", "Archive", "", FileType::Directory}};
    for (const auto& row : rows) {
        CategorizedFile file;
        // Only a path in the data: nothing is created on disk for these rows, as the tree view is
        // filled directly from the list.
        file.filePath = "/home/user/Downloads";
        file.fileName = row.name;
        file.category = row.category;
        file.subcategory = row.subcategory;
        file.type = row.type;
        files.push_back(file);
    }
    fixture.window->populate_tree_view(files);
    // The results page is the one shown while the File Explorer is hidden.
    fixture.window->file_explorer_action->setChecked(false);
    settle();
    return fixture.window->grab().toImage();
}

// Analyze blocked while an undo holds the shared analysis lock: the status
// line names the holder.
QImage main_window_lock_held_by_undo(Theme theme)
{
    WindowFixture fixture(theme);
    MainApp& window = *fixture.window;
    // The directory has to be the one the window itself checks, the runtime folder below its data
    // directory. A lock taken elsewhere would leave Analyze enabled.
    const AnalysisRuntimeLock lock(Utils::utf8_to_path(window.data_dir) / "runtime");
    AnalysisRuntimeLock::Metadata metadata;
    metadata.owner = AnalysisRuntimeLock::Owner::Gui;
    metadata.description = "GUI undo";
    std::string error;
    // The lease has to stay alive until the picture is taken, since holding it is what blocks the
    // analysis.
    auto lease = lock.try_acquire(metadata, &error);
    if (!lease) throw std::runtime_error("no lock: " + error);
    // Makes the window look at the lock right away, so the scene does not depend on when it would
    // do so by itself.
    window.refresh_analysis_runtime_lock_state();
    settle();
    if (window.analyze_button->isEnabled()) throw std::runtime_error("the held lock did not block Analyze");
    QImage picture = window.grab().toImage();
    // Released before the fixture closes the window, so the shutdown does not run against a held
    // lock.
    lease->release();
    return picture;
}

// A fixed folder outside the read-only home, so the pictures show the same
// path on every run.
fs::path scene_folder(const std::string& relative)
{
    // The folder is kept after the scene and used again by the next run. create_directories
    // accepts one that already exists, so callers have to cope with content from before.
    const fs::path path = Utils::utf8_to_path(QDir::tempPath().toStdString()) / "tessary-screenshots-folders" / relative;
    fs::create_directories(path);
    return path;
}

QImage main_window_too_deep(Theme theme = Theme::Light)
{
    WindowFixture fixture(theme);
    MainApp& window = *fixture.window;
    const fs::path archive = scene_folder("Archive");
    // Nine levels below the archive, from Projects down to Originals, which is meant to exceed the
    // depth the window accepts for this mode.
    fs::create_directories(archive / "Projects/2024/Clients/Acme/Contracts/Drafts/Old/Scans/Originals");
    window.sorting_mode_combo->setCurrentIndex(window.sorting_mode_combo->findData(1));
    window.update_settings_action_states();
    window.on_destination_directory_selected(QString::fromStdString(Utils::path_to_utf8(archive)));
    // The depth check delivers its result later, so the scene waits until the optional holds a
    // value.
    test::wait_for([&] { return window.depth_validation_result.has_value(); });
    // Removes the temporary message from the status bar, so that it does not cover what the bar
    // shows permanently.
    window.statusBar()->clearMessage();
    settle();
    // Covers the wait above as well: if the depth check gave no result or found the folder
    // acceptable, an enabled button is reported here.
    if (window.analyze_button->isEnabled()) throw std::runtime_error("the too-deep destination did not block");
    return window.grab().toImage();
}

QImage install_compatibility_support()
{
    WindowFixture fixture(Theme::Light);
    MainApp& window = *fixture.window;
    // An ordinary local folder whose path contains the name of the storage service; no account or
    // client of it takes part.
    const QString dropbox = QString::fromStdString(Utils::path_to_utf8(scene_folder("Dropbox/Papers")));
    // Selecting the folder opens the dialog modally, so the call goes through the overload of
    // grab_dialog that polls with a timer.
    return grab_dialog([&] { window.on_directory_selected(dropbox, true); });
}

QImage main_window_file_explorer()
{
    WindowFixture fixture(Theme::Light);
    MainApp& window = *fixture.window;
    // Checks that the dock is visible and the folder contents page is in front, because the
    // picture is meaningful only with both of them shown.
    if (!window.file_explorer_dock->isVisible() || window.results_stack->currentIndex() != window.folder_contents_page) {
        throw std::runtime_error("the File Explorer is not shown with the folder contents");
    }
    return window.grab().toImage();
}

// The folder contents view in a language: its header, the folder and file
// types, sizes and dates as the language writes them, each column wide
// enough for its words.
QImage main_window_folder_contents_in(Language language, Theme theme)
{
    const fs::path folder = scene_folder("Contents");
    for (const char* name : {"Archive", "Projects 2025", "Receipts"}) fs::create_directories(folder / name);
    // The sizes are given in bytes and differ in magnitude, so the size column has values in more
    // than one range to format.
    const std::pair<const char*, std::size_t> files[] = {
        {"holiday.png", 482133}, {"invoice-march.pdf", 88211}, {"notes.txt", 1533}, {"budget.ods", 23400}};
    for (const auto& [name, size] : files) {
        // Files left by an earlier scene or run are kept, because the folder lives at a fixed
        // path. A new one is filled with exactly the listed number of bytes.
        if (!fs::exists(folder / name)) std::ofstream(folder / name, std::ios::binary) << std::string(size, 'x');
    }
    // One fixed moment, so every language's picture shows the same date.
    const QDateTime moment(QDate(2026, 11, 3), QTime(9, 41));
    for (const auto& entry : fs::directory_iterator(folder)) {
        QFile file(QString::fromStdString(Utils::path_to_utf8(entry.path())));
        if (entry.is_directory()) continue;
        // Setting the time needs an open file, and ReadWrite opens it without cutting its content.
        // This is done for files that were already there too, so each picture finds the same date.
        if (file.open(QIODevice::ReadWrite)) file.setFileTime(moment, QFileDevice::FileModificationTime);
    }
    apply_theme(theme);
    SceneLanguage scene_language(language);
    Settings settings;
    settings.load();
    settings.set_language(language);
    settings.set_show_file_explorer(true);
    // Makes the prepared folder the one that the window opens with.
    settings.set_sort_folder(Utils::path_to_utf8(folder));
    settings.save();
    MainApp window(settings, true, true);
    window.show();
    FolderViewModel& model = *window.folder_contents_model;
    // Three folders and four files make the seven rows. The order is checked only after the views
    // have settled, since rows can be there before they are sorted.
    test::wait_for([&] { return model.rowCount(window.folder_contents_view->rootIndex()) == 7; });
    settle_folder_views(window);
    // The picture shows the window's order: folders first, then names.
    const QStringList expected{"Archive", "Projects 2025", "Receipts", "budget.ods", "holiday.png", "invoice-march.pdf",
                               "notes.txt"};
    QStringList shown;
    // Taken after the wait, because a plain model index is not kept up to date while the model
    // changes.
    const QModelIndex root = window.folder_contents_view->rootIndex();
    for (int row = 0; row < model.rowCount(root); ++row) shown << model.fileName(model.index(row, 0, root));
    // Names are not translated, so the same list holds for every language. The message contains
    // the order found, which shows at once what is out of place.
    if (shown != expected) throw std::runtime_error("the folder contents are not in order: " + shown.join(", ").toStdString());
    if (window.results_stack->currentIndex() != window.folder_contents_page) {
        throw std::runtime_error("the folder contents are not shown");
    }
    QImage image = window.grab().toImage();
    window.shutdown();
    // The scenes share one profile: the next window starts in English again.
    settings.set_language(Language::English);
    settings.save();
    return image;
}

QImage folder_structure_starter()
{
    apply_theme(Theme::Light);
    // The empty list means that no plugin profiles are offered, in contrast to the archive scenes
    // below.
    FolderStructureInitializerDialog dialog(Utils::utf8_to_path(QDir::homePath().toStdString() + "/Archive"), {});
    return grab_dialog(dialog);
}

QImage folder_structure_translation_error()
{
    apply_theme(Theme::Light);
    FolderStructureInitializerDialog::LanguageOptions options; // no model chosen
    options.default_language = CategoryLanguage::German;
    FolderStructureInitializerDialog dialog(Utils::utf8_to_path(QDir::homePath().toStdString() + "/Archive"), {},
                                            std::move(options));
    // Shown before the wait, because a child widget does not count as visible while its window is
    // hidden.
    dialog.show();
    auto* retry = dialog.findChild<QPushButton*>(QStringLiteral("folderStructureRetryTranslationButton"));
    // The retry button appearing is taken as the sign that the translation has failed. The test
    // for null also covers a dialog without such a button, which then ends in the timeout.
    if (!test::wait_for([&] { return retry && retry->isVisible(); })) {
        throw std::runtime_error("the translation error did not show");
    }
    // Calls show a second time, which has no effect on a dialog that is already open, then takes
    // the picture as usual.
    return grab_dialog(dialog);
}

// The one profile given to the two archive scenes, so that their dialogs treat the folder as a
// Johnny.Decimal structure.
FolderStructurePluginProfile johnny_decimal_profile()
{
    FolderStructurePluginProfile profile;
    profile.id = "johnny_decimal";
    profile.name = "Johnny.Decimal";
    profile.structure_kind = "johnny_decimal";
    return profile;
}

QImage folder_structure_archive_index()
{
    apply_theme(Theme::Light);
    // Declared before the dialog, so the folders are removed only once the dialog that reads them
    // is gone.
    ArchiveFixture archive;
    FolderStructureInitializerDialog dialog(archive.root, {johnny_decimal_profile()});
    // The tab widget is found by its object name, which stays the same in every language. Index 2
    // is the archive index page.
    dialog.findChild<QTabWidget*>(QStringLiteral("folderStructureTabWidget"))->setCurrentIndex(2);
    return grab_dialog(dialog);
}

QImage folder_structure_validation_report(Theme theme)
{
    apply_theme(theme);
    ArchiveFixture archive;
    FolderStructureInitializerDialog dialog(archive.root, {johnny_decimal_profile()});
    // Index 3 is the page with the validation report, over the same faulty archive as the scene
    // above.
    dialog.findChild<QTabWidget*>(QStringLiteral("folderStructureTabWidget"))->setCurrentIndex(3);
    return grab_dialog(dialog);
}

// The model selection as a fresh profile sees it, on the local models or
// with the OpenAI form filled in.
QImage model_selection(bool api, Language language = Language::English)
{
    apply_theme(Theme::Light);
    SceneLanguage scene_language(language);
    // Not loaded from the stored profile and not saved, so the dialog starts from default values
    // apart from the model choice set here.
    Settings settings;
    settings.set_llm_choice(api ? LLMChoice::Remote_OpenAI : LLMChoice::Local_4b_Qwen35);
    // The default model folder shown is then the one below the fixed home,
    // the same on every run.
    const std::optional<std::string> data_home = Utils::getenv_utf8("XDG_DATA_HOME");
    Utils::unsetenv_utf8("XDG_DATA_HOME");
    LLMSelectionDialog dialog(settings);
    // Put back as soon as the dialog is constructed: only the constructor needs to run without the
    // variable.
    if (data_home) Utils::setenv_utf8("XDG_DATA_HOME", *data_home);
    if (api) {
        dialog.findChild<QLineEdit*>(QStringLiteral("openaiApiKeyEdit"))->setText(QStringLiteral("sk-example-key"));
        dialog.findChild<QLineEdit*>(QStringLiteral("openaiModelEdit"))->setText(QStringLiteral("gpt-4o-mini"));
    }
    dialog.show();
    settle();
    QImage image = dialog.grab().toImage();
    // Closed as cancelled, so the sample values typed into the form are not accepted.
    dialog.reject();
    return image;
}

// The Downloads section with files prepared on disk: a partial built-in
// model, a ready one with its details open, or the LLaVA files with both
// details open. The addresses are never fetched: the network check answers
// "offline" for the scene.
enum class DownloadScene { Partial, Ready, Visual };

// Sets up environment variables, the network probe and files on disk, takes the picture in an
// inner scope and then puts the variables back. The preparation has to be complete before the
// dialog is built, so that it finds the files in the state the scene calls for.
QImage model_downloads(DownloadScene scene, Theme theme = Theme::Light)
{
    apply_theme(theme);
    QTemporaryDir folder;
    const fs::path models = fs::path(folder.path().toStdString()) / "models";
    const std::vector<std::pair<const char*, std::string>> variables = {
        {"TESSARY_LLM_STORAGE_DIR", models.string()},
        {"LOCAL_LLM_QWEN35_4B_DOWNLOAD_URL", "https://models.example.org/qwen3.5-4b/model.gguf"},
        {"QWEN35_4B_MODEL_URL", "https://models.example.org/qwen3.5-4b/model.gguf"},
        {"LLAVA_MODEL_URL", "https://models.example.org/llava-1.6/model.gguf"},
        {"LLAVA_MMPROJ_URL", "https://models.example.org/llava-1.6/mmproj.gguf"}};
    // Remembers each earlier value, or that there was none, so that the end of the function can
    // tell whether to set a variable again or remove it.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    for (const auto& [name, value] : variables) {
        saved.emplace_back(name, Utils::getenv_utf8(name));
        Utils::setenv_utf8(name, value);
    }
    Utils::set_network_availability_probe([] { return false; });
    // Writes a file of size bytes and a metadata file beside it that names the address and the
    // full length. A partial download is expressed by a size below the total: 1100000 of 2740000
    // bytes is about 40 percent.
    const auto write = [](const fs::path& path, std::size_t size, const std::string& url, std::size_t total) {
        fs::create_directories(path.parent_path());
        std::string body(size, 'x');
        // Replaces the first four characters in place, so the file starts with the GGUF marker and
        // keeps its length.
        body.replace(0, 4, "GGUF");
        std::ofstream(path, std::ios::binary) << body;
        std::string target = path.string();
        // Drops the five characters of ".part", because the metadata is named after the finished
        // file: for model.gguf.part it is model.gguf.tsry.meta.
        if (target.ends_with(".part")) target.resize(target.size() - 5);
        std::ofstream(target + ".tsry.meta", std::ios::binary)
            << "url=" << url << "\ncontent_length=" << total << "\n";
    };
    const std::string qwen_url = "https://models.example.org/qwen3.5-4b/model.gguf";
    const fs::path qwen = models / "qwen3.5-4b" / "model.gguf";
    if (scene == DownloadScene::Partial) write(fs::path(qwen.string() + ".part"), 1100000, qwen_url, 2740000);
    if (scene == DownloadScene::Ready) write(qwen, 2740000, qwen_url, 2740000);
    // Only the mmproj file is written, at its full size; no file is prepared for the other LLaVA
    // address.
    if (scene == DownloadScene::Visual) {
        write(models / "llava-v1.6-mistral-7b" / "mmproj.gguf", 624000, "https://models.example.org/llava-1.6/mmproj.gguf",
              624000);
    }

    Settings settings;
    // With the visual model as the subject, a remote choice keeps the local text model from being
    // the selected one.
    settings.set_llm_choice(scene == DownloadScene::Visual ? LLMChoice::Remote_OpenAI : LLMChoice::Local_4b_Qwen35);
    settings.set_llm_downloads_expanded(true);
    settings.set_visual_model_id(scene == DownloadScene::Visual ? "llava-v1.6-mistral-7b" : "qwen3.5-4b");
    // Declared outside the inner scope, so that it survives the dialog. The scope makes sure the
    // dialog is destroyed before the probe and the variables change back.
    QImage image;
    {
        LLMSelectionDialog dialog(settings);
        if (scene == DownloadScene::Visual) {
            // The toggles are found by object names that contain the name of the variable each
            // download belongs to. Both are opened, so the picture shows the details of both
            // files.
            for (const char* name : {"visualDownloadDetails_LLAVA_MODEL_URLToggle", "visualDownloadDetails_LLAVA_MMPROJ_URLToggle"}) {
                dialog.findChild<QToolButton*>(QString::fromLatin1(name))->setChecked(true);
            }
        } else if (scene == DownloadScene::Ready) {
            dialog.findChild<QToolButton*>(QStringLiteral("localDownloadDetailsToggle"))->setChecked(true);
        }
        dialog.resize(760, 1100);
        dialog.show();
        settle();
        // The part that matters: the Downloads section, scrolled into view.
        auto* scroll = dialog.findChild<QScrollArea*>(QStringLiteral("llmSelectionScrollArea"));
        const char* anchor = scene == DownloadScene::Visual ? "visualModelsGroup" : "localDownloadArea";
        // The group to scroll to depends on the scene. The pause after it lets the scrolling take
        // effect before the grab.
        if (QWidget* target = dialog.findChild<QWidget*>(QString::fromLatin1(anchor))) scroll->ensureWidgetVisible(target, 0, 0);
        settle();
        image = dialog.grab().toImage();
        dialog.reject();
    }
    // Removes the probe installed above, so later scenes do not inherit its answer.
    Utils::set_network_availability_probe({});
    for (const auto& [name, value] : saved) {
        if (value) {
            Utils::setenv_utf8(name, *value);
        } else {
            Utils::unsetenv_utf8(name);
        }
    }
    return image;
}

QImage custom_llm_editor()
{
    apply_theme(Theme::Light);
    // The dialog is opened on a filled-in entry, so the picture shows the form with realistic
    // text. The model path is only displayed text; no such file is created here.
    CustomLLMDialog dialog(nullptr, CustomLLM{"", "My Llama 3.1 8B", "Quantised Q4_K_M, good at German file names.",
                                              "/home/user/models/llama-3.1-8b-q4_k_m.gguf", ""});
    dialog.show();
    settle();
    QImage image = dialog.grab().toImage();
    dialog.reject();
    return image;
}

QImage custom_api_editor()
{
    apply_theme(Theme::Light);
    // Filled in like the form above. The address is part of the sample entry, and the scene itself
    // sends no request to it.
    CustomApiDialog dialog(nullptr, CustomApiEndpoint{"", "Ollama on this computer", "Vision model for photos.",
                                                      "http://localhost:11434/v1", "", "llava:13b", true});
    dialog.show();
    settle();
    QImage image = dialog.grab().toImage();
    dialog.reject();
    return image;
}

// A window over a Johnny.Decimal destination with scripted plugin profiles:
// the window of its own profile, the destination on its folder-contents page.
struct PluginStatusFixture {
    // The flag decides whether the Johnny.Decimal plugin counts as installed but switched off, or
    // as not installed. Everything lives in a temporary profile, so the outcome does not depend on
    // the plugins of the shared one.
    explicit PluginStatusFixture(bool installed_disabled)
    {
        apply_theme(Theme::Light);
        if (!profile.isValid()) throw std::runtime_error("no profile folder");
        const std::filesystem::path root = Utils::utf8_to_path(profile.path().toStdString());
        destination = root / "Archive";
        // Folders numbered by area and category, so that the destination can be recognised as a
        // Johnny.Decimal structure.
        for (const char* folder : {"10-19 Admin/11 Contracts", "10-19 Admin/12 Insurance", "20-29 Finance/21 Invoices",
                                   "20-29 Finance/22 Taxes"}) {
            std::filesystem::create_directories(destination / folder);
        }
        manager = std::make_shared<tessary::test::ScriptedFolderStructurePluginManager>(
            Utils::path_to_utf8(root / "data"));
        FolderStructurePluginProfile jd;
        jd.id = "johnny_decimal_support/jd";
        jd.structure_kind = "johnny_decimal";
        FolderStructurePluginProfile codes;
        codes.id = "client_codes/codes";
        codes.name = "Client Codes";
        codes.detectors = {"johnny_decimal_like"};
        // Two profiles fit this destination in different ways: the first by its structure kind,
        // the second by a detector for folders that look similar.
        manager->profiles = {jd, codes};
        if (installed_disabled) {
            // The plugin is entered as installed before it is switched off, so the call refers to
            // a plugin the manager already knows.
            manager->installed_ids = {"johnny_decimal_support"};
            manager->set_enabled("johnny_decimal_support", false, nullptr);
        }
        settings = std::make_unique<Settings>();
        settings->load();
        MainAppServices services;
        // Hands the scripted manager to the window in place of one it would make for itself, which
        // is how the profiles above reach it.
        services.folder_structure_plugins = manager;
        window = std::make_unique<MainApp>(*settings, true, true, Utils::path_to_utf8(root / "data"), nullptr, services);
        window->settings.set_sorting_mode(SortingMode::ExistingFolderTree);
        // A remote model is chosen and the window's own flag and status label are brought in line
        // with it, so the picture does not mix the two kinds of model.
        window->settings.set_llm_choice(LLMChoice::Remote_Gemini);
        window->local_llm_selected = false;
        window->refresh_backend_status_label();
        window->show();
        settle();
    }
    // The window goes first, while the settings, the scripted manager and the profile folder it
    // uses still exist.
    ~PluginStatusFixture()
    {
        window->shutdown();
        window.reset();
    }
    QString destination_text() const { return QString::fromStdString(Utils::path_to_utf8(destination)); }

    // The profile folder is the first member and so the last to be destroyed, after everything
    // that keeps files in it.
    QTemporaryDir profile;
    std::filesystem::path destination;
    std::shared_ptr<tessary::test::ScriptedFolderStructurePluginManager> manager;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<MainApp> window;
};

QImage main_window_plugin_status()
{
    PluginStatusFixture fixture(false);
    MainApp& window = *fixture.window;
    // Switches off the offer that johnny_decimal_offer pictures: a modal box would otherwise stand
    // in the way of this scene.
    window.settings.set_hide_johnny_decimal_plugin_suggestion(true);
    // The path is typed straight into the field and the status update is requested below, instead
    // of going through the handler for a chosen destination.
    window.destination_path_edit->setText(fixture.destination_text());
    window.results_stack->setCurrentIndex(window.folder_contents_page);
    window.update_folder_structure_plugin_status({});
    window.statusBar()->clearMessage();
    // The label follows the walk of the destination.
    test::wait_for([&window] { return !window.folder_structure_plugin_status_label->isHidden(); });
    settle();
    // The result of the wait is not looked at, so this is where a label that did not appear is
    // noticed. isHidden asks about the label itself, whatever the state of its parents.
    if (window.folder_structure_plugin_status_label->isHidden()) throw std::runtime_error("no plugin status");
    return window.grab().toImage();
}

QImage johnny_decimal_offer(bool installed_disabled)
{
    PluginStatusFixture fixture(installed_disabled);
    QImage image;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&image, &poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        // As in the other polling scenes, the timer stops before settle runs the event loop, so
        // the box is handled once.
        poll.stop();
        settle();
        image = box->grab().toImage();
        box->reject();
    });
    poll.start();
    fixture.window->on_destination_directory_selected(fixture.destination_text());
    // The offer may come up only after the handler has returned, because the destination is
    // examined in the background. This wait keeps the event loop running until the callback has
    // its picture.
    test::wait_for([&image] { return !image.isNull(); });
    if (image.isNull()) throw std::runtime_error("no Johnny.Decimal offer");
    return image;
}

// The category-language menu for a model that writes every language: the
// letter ranges, the given one open.
QImage grab_category_language_menu(MainApp& window, std::size_t open_range)
{
    // The choice of model decides which languages the menu offers, so the menu is rebuilt right
    // after it.
    window.settings.set_llm_choice(LLMChoice::Local_4b_Qwen35);
    window.refresh_category_language_menu();
    // open_range counts from 0, so opening range 1 needs at least two groups. Fewer would make the
    // access below run past the end.
    if (window.category_language_group_menus.size() <= open_range) throw std::runtime_error("no letter ranges");
    QMenu* settings_menu = window.settings_menu;
    const QRect title = window.menuBar()->actionGeometry(settings_menu->menuAction());
    settings_menu->popup(window.menuBar()->mapToGlobal(title.bottomLeft()));
    settle();
    QMenu* languages = window.category_language_menu;
    // Each level is opened from the screen position of its entry in the level above, so the parent
    // has to be open and laid out first; hence a pause after each step.
    settings_menu->setActiveAction(languages->menuAction());
    languages->popup(settings_menu->mapToGlobal(settings_menu->actionGeometry(languages->menuAction()).topRight()));
    settle();
    QMenu* open = window.category_language_group_menus[open_range];
    languages->setActiveAction(open->menuAction());
    open->popup(languages->mapToGlobal(languages->actionGeometry(open->menuAction()).topRight()));
    settle();
    // Passed from the outermost menu to the innermost, so that each submenu is painted over the
    // one it came from.
    QImage image = grab_with_popups(window, {settings_menu, languages, open});
    open->hide();
    languages->hide();
    settings_menu->hide();
    return image;
}

QImage category_language_menu()
{
    WindowFixture fixture(Theme::Light);
    return grab_category_language_menu(*fixture.window, 0);
}

// The profile's interface language for the scene's duration: a window made
// meanwhile starts in it, and the next scene starts in English again.
class ProfileLanguage {
public:
    // The translator is switched first, as the member is initialised before the body runs, and the
    // stored language follows. Create this before the window that is to start in the language.
    explicit ProfileLanguage(Language language) : scene_language_(language) { store(language); }
    // English is stored first; the member's destructor then switches the running translator back.
    ~ProfileLanguage() { store(Language::English); }

private:
    static void store(Language language)
    {
        Settings settings;
        // Loading before saving keeps the other stored settings, so that only the language
        // changes.
        settings.load();
        settings.set_language(language);
        settings.save();
    }
    SceneLanguage scene_language_;
};

QImage sorting_rules_in(Language language, Theme theme)
{
    // Declared before sorting_rules builds its window, and still alive when that window is closed.
    ProfileLanguage profile_language(language);
    return sorting_rules(theme, Rules::Expanded);
}

// The review in a language with category labels in Arabic and Hindi, a
// folder path of right-to-left names and a row whose answer lay outside the
// whitelist, as the analysis gave it.
QImage review_dialog_labels(Language language, Theme theme)
{
    apply_theme(theme);
    SceneLanguage scene_language(language);
    ReviewTree tree;
    for (const char* name : {"فاتورة-مارس.pdf", "scan.pdf", "2013_pluck.wav", "fonts.zip", "notes.txt"}) {
        touch(tree.in / name);
    }
    // Kept in a variable of its own because it needs a reason, which review_entry has no argument
    // for.
    CategorizedFile outside = review_entry(tree.in, "fonts.zip", "Fonts", "TrueType", "");
    outside.unassignedReason = "The model's answer 'Fonts : TrueType' lies outside the active whitelist.";
    const std::vector<CategorizedFile> files{
        review_entry(tree.in, "فاتورة-مارس.pdf", "مستندات", "فواتير", "فاتورة_مارس.pdf"),
        review_entry(tree.in, "scan.pdf", "दस्तावेज़", "चालान", "मार्च_चालान.pdf"),
        review_entry(tree.in, "2013_pluck.wav", "ऑडियो", "नमूने", "2013_प्लक.wav"),
        outside,
        review_entry(tree.in, "notes.txt", "Notes", "Personal", "notes.txt"),
    };
    // The category language is Arabic whatever the interface language, so labels and interface are
    // in different languages.
    CategorizationDialog dialog(nullptr, true, (tree.root / "undo").string(), CategoryLanguage::Arabic);
    return grab_review(dialog, files, tree.out.string());
}

// The review in German with labels and names in the scripts that need
// more than the order of their letters: two levels in Arabic and in
// Hebrew, Persian and Sinhala words with their joiners, Thai, and an emoji
// family.
QImage review_dialog_scripts(Theme theme)
{
    apply_theme(theme);
    SceneLanguage scene_language(Language::German);
    ReviewTree tree;
    // The same array names the files on disk and the entries, so both are identical character for
    // character. The joiners U+200C and U+200D are invisible and are written as escapes, so that
    // an editor cannot drop them unnoticed.
    const char* names[] = {"Apple.txt", "חשבונית 2024.txt", "نامه\u200Cها.txt", "บันทึก.txt",
                           "ශ්\u200Dරී ලංකා.txt", "👨\u200D👩\u200D👧 family.txt"};
    for (const char* name : names) touch(tree.in / name);
    const std::vector<CategorizedFile> files{
        review_entry(tree.in, names[0], "مستندات", "ملاحظات", ""),
        review_entry(tree.in, names[1], "מסמכים", "חשבוניות", ""),
        review_entry(tree.in, names[2], "اسناد", "یادداشت\u200Cها", "فاکتور\u200Cهای_مارس.txt"),
        review_entry(tree.in, names[3], "เอกสาร", "บันทึก", "บันทึกการประชุม.txt"),
        review_entry(tree.in, names[4], "ලේඛන", "ශ්\u200Dරව්\u200Dය", ""),
        review_entry(tree.in, names[5], "Familie", "Fotos", ""),
    };
    CategorizationDialog dialog(nullptr, true, (tree.root / "undo").string(), CategoryLanguage::Persian);
    return grab_review(dialog, files, tree.out.string());
}

QImage about_in(Language language, Theme theme)
{
    // Shows the first page of the dialog, as no prepare step changes the tab.
    apply_theme(theme);
    SceneLanguage scene_language(language);
    return grab_dialog([] { MainAppHelpActions::show_about(nullptr); });
}

// The category-language menu in a window of that language, its second
// range open.
QImage category_language_menu_in(Language language, Theme theme)
{
    // The stored language has to be in place before the fixture makes its window; on the way out
    // the window is closed before English returns.
    ProfileLanguage profile_language(language);
    WindowFixture fixture(theme);
    return grab_category_language_menu(*fixture.window, 1);
}

// The whitelist form in a language, its lists written with the commas of
// Chinese and Arabic keyboards and labels in Hindi and Arabic.
QImage whitelist_edit_form_in(Language language, Theme theme)
{
    ProfileLanguage profile_language(language);
    WindowFixture fixture(theme);
    WhitelistEntry entry;
    entry.categories = {"文档", "图片", "音频", "दस्तावेज़", "مستندات"};
    // Two of the five categories have subcategories; the three Chinese ones have none, which shows
    // how the form treats both kinds in one list.
    entry.subcategories_by_category = {{"مستندات", {"فواتير", "عقود"}}, {"दस्तावेज़", {"चालान", "रसीदें"}}};
    return grab_whitelist_form(fixture, entry);
}

} // namespace

// Combines languages and themes: two script scenes for each of two themes make 4, and six scenes
// for each of five languages and two themes make 60, so 64 in all.
std::vector<Scene> language_scenes()
{
    const std::pair<Language, const char*> languages[] = {
        {Language::German, "de"}, {Language::French, "fr"}, {Language::Hindi, "hi"},
        {Language::SimplifiedChinese, "zh_cn"}, {Language::Russian, "ru"}};
    const std::pair<Theme, const char*> themes[] = {{Theme::Light, "light"}, {Theme::Dark, "dark"}};
    std::vector<Scene> scenes;
    for (const auto& [theme, shade] : themes) {
        // The scene runs long after this loop has ended, so its function must hold a copy of the
        // theme and not a reference to the table.
        const Theme t = theme;
        scenes.push_back({QStringLiteral("scripts-review-%1").arg(QLatin1String(shade)),
                          [t] { return review_dialog_scripts(t); }});
        scenes.push_back({QStringLiteral("scripts-review-history-%1").arg(QLatin1String(shade)),
                          [t] { return review_history_scripts(t); }});
    }
    for (const auto& [language, code] : languages) {
        for (const auto& [theme, shade] : themes) {
            // Built once for the six scenes of a pair: German in the light theme gives
            // "-de-light", and so the name "labels-review-de-light".
            const QString suffix = QStringLiteral("-%1-%2").arg(QLatin1String(code), QLatin1String(shade));
            const Language l = language;
            const Theme t = theme;
            scenes.push_back({QStringLiteral("labels-review") + suffix, [l, t] { return review_dialog_labels(l, t); }});
            scenes.push_back({QStringLiteral("labels-about") + suffix, [l, t] { return about_in(l, t); }});
            scenes.push_back({QStringLiteral("labels-category-language-menu") + suffix,
                              [l, t] { return category_language_menu_in(l, t); }});
            scenes.push_back({QStringLiteral("labels-whitelist-form") + suffix,
                              [l, t] { return whitelist_edit_form_in(l, t); }});
            scenes.push_back({QStringLiteral("labels-review-history") + suffix,
                              [l, t] { return review_history_in(l, t); }});
            scenes.push_back({QStringLiteral("labels-sorting-rules") + suffix,
                              [l, t] { return sorting_rules_in(l, t); }});
        }
    }
    return scenes;
}

// Puts the complete list together. Nothing is drawn here: each entry only stores its name and the
// function that will make the picture, so one scene can be run without the others.
std::vector<Scene> all_scenes()
{
    std::vector<Scene> scenes{
        {QStringLiteral("main_window_light"), [] { return main_window(Theme::Light); }},
        {QStringLiteral("main_window_dark"), [] { return main_window(Theme::Dark); }},
        {QStringLiteral("main_window_alt_held"), [] { return main_window_alt_held(); }},
        {QStringLiteral("menu_file"), [] { return menu_open(&MainApp::file_menu); }},
        {QStringLiteral("menu_edit"), [] { return menu_open(&MainApp::edit_menu); }},
        {QStringLiteral("menu_view"), [] { return menu_open(&MainApp::view_menu); }},
        {QStringLiteral("menu_settings"), [] { return menu_open(&MainApp::settings_menu); }},
        {QStringLiteral("menu_settings_interface_language"),
         [] { return menu_open(&MainApp::settings_menu, &MainApp::interface_language_menu); }},
        {QStringLiteral("menu_plugins"), [] { return menu_open(&MainApp::plugins_menu); }},
        {QStringLiteral("menu_development"),
         [] { return menu_open(&MainApp::development_menu, &MainApp::development_settings_menu); }},
        {QStringLiteral("menu_tests"), [] { return menu_open(&MainApp::test_menu); }},
        {QStringLiteral("menu_help"), [] { return menu_open(&MainApp::help_menu); }},
        {QStringLiteral("sorting_rules_light"), [] { return sorting_rules(Theme::Light); }},
        {QStringLiteral("sorting_rules_dark"), [] { return sorting_rules(Theme::Dark); }},
        {QStringLiteral("update-required"), [] { return update_required(); }},
        {QStringLiteral("update-optional"), [] { return update_optional(); }},
        {QStringLiteral("update-failed"), [] { return update_failed(); }},
        {QStringLiteral("update-progress"), [] { return update_progress(); }},
        {QStringLiteral("about"), [] { return about(false); }},
        {QStringLiteral("about-credits"), [] { return about(true); }},
        {QStringLiteral("quick-start"), [] { return quick_start(Language::English); }},
        {QStringLiteral("quick-start-de"), [] { return quick_start(Language::German); }},
        {QStringLiteral("licence"), [] { return licence(); }},
        {QStringLiteral("whats-new"), [] { return whats_new(); }},
        {QStringLiteral("main-window-de"), [] { return main_window_in(Language::German); }},
        {QStringLiteral("main-window-ko"), [] { return main_window_in(Language::Korean); }},
        {QStringLiteral("main-window-zh_cn"), [] { return main_window_in(Language::SimplifiedChinese); }},
        {QStringLiteral("main-window-hi"), [] { return main_window_in(Language::Hindi); }},
        {QStringLiteral("sorting_rules_expanded"), [] { return sorting_rules(Theme::Light, Rules::Expanded); }},
        {QStringLiteral("sorting_rules_pictures_rename_only"),
         [] { return sorting_rules(Theme::Light, Rules::PicturesRenameOnly); }},
        {QStringLiteral("main_window_whitelist_selector"), [] { return main_window_whitelist_selector(); }},
        {QStringLiteral("whitelist_manager"), [] { return whitelist_manager(); }},
        {QStringLiteral("whitelist_edit_form"), [] { return whitelist_edit_form(); }},
        {QStringLiteral("download_required"), [] { return download_required_box(); }},
        {QStringLiteral("review-dialog"), [] { return review_dialog(); }},
        {QStringLiteral("review-dialog-de"), [] { return review_dialog(Language::German); }},
        {QStringLiteral("review-dialog-folder-tree"), [] { return review_dialog_folder_tree(); }},
        {QStringLiteral("review-dialog-long-label"), [] { return review_dialog_long_label(Theme::Light); }},
        {QStringLiteral("review-dialog-long-label-dark"), [] { return review_dialog_long_label(Theme::Dark); }},
        {QStringLiteral("dry-run-preview"), [] { return dry_run_preview(); }},
        {QStringLiteral("progress-dialog-running"), [] { return progress_dialog(false); }},
        {QStringLiteral("progress-dialog-finished"), [] { return progress_dialog(true); }},
        {QStringLiteral("progress-dialog-failed-file"), [] { return progress_dialog_with_failure(Theme::Light); }},
        {QStringLiteral("progress-dialog-failed-file-dark"), [] { return progress_dialog_with_failure(Theme::Dark); }},
        {QStringLiteral("main-window-results"), [] { return main_window_results(); }},
        {QStringLiteral("main-window-lock-held-by-undo"), [] { return main_window_lock_held_by_undo(Theme::Light); }},
        {QStringLiteral("main-window-lock-held-by-undo-dark"), [] { return main_window_lock_held_by_undo(Theme::Dark); }},
        {QStringLiteral("main-window-mode1-too-deep"), [] { return main_window_too_deep(); }},
        {QStringLiteral("main-window-mode1-too-deep-dark"), [] { return main_window_too_deep(Theme::Dark); }},
        {QStringLiteral("install-compatibility-support"), [] { return install_compatibility_support(); }},
        {QStringLiteral("main-window-file-explorer"), [] { return main_window_file_explorer(); }},
        {QStringLiteral("main-window-contents-de"), [] { return main_window_folder_contents_in(Language::German, Theme::Light); }},
        {QStringLiteral("main-window-contents-de-dark"), [] { return main_window_folder_contents_in(Language::German, Theme::Dark); }},
        {QStringLiteral("main-window-contents-fr"), [] { return main_window_folder_contents_in(Language::French, Theme::Light); }},
        {QStringLiteral("main-window-contents-fr-dark"), [] { return main_window_folder_contents_in(Language::French, Theme::Dark); }},
        {QStringLiteral("main-window-contents-hi"), [] { return main_window_folder_contents_in(Language::Hindi, Theme::Light); }},
        {QStringLiteral("main-window-contents-hi-dark"), [] { return main_window_folder_contents_in(Language::Hindi, Theme::Dark); }},
        {QStringLiteral("plugins_folder_structure_installed"),
         [] { return plugins_window(0, "johnny_decimal_support"); }},
        {QStringLiteral("plugins_folder_structure_available"),
         [] { return plugins_window(0, "photo_archive_layouts"); }},
        {QStringLiteral("plugins_storage"), [] { return plugins_window(1, nullptr); }},
        {QStringLiteral("plugins_storage_update"), [] { return plugins_window(1, nullptr, true); }},
        {QStringLiteral("folder_structure_starter"), [] { return folder_structure_starter(); }},
        {QStringLiteral("folder_structure_translation_error"), [] { return folder_structure_translation_error(); }},
        {QStringLiteral("folder_structure_archive_index"), [] { return folder_structure_archive_index(); }},
        {QStringLiteral("folder_structure_validation_light"),
         [] { return folder_structure_validation_report(Theme::Light); }},
        {QStringLiteral("folder_structure_validation_dark"),
         [] { return folder_structure_validation_report(Theme::Dark); }},
        {QStringLiteral("model-selection-local"), [] { return model_selection(false); }},
        {QStringLiteral("model-selection-api"), [] { return model_selection(true); }},
        {QStringLiteral("model-selection-de"), [] { return model_selection(false, Language::German); }},
        {QStringLiteral("model-downloads-partial"), [] { return model_downloads(DownloadScene::Partial); }},
        {QStringLiteral("model-downloads-ready"), [] { return model_downloads(DownloadScene::Ready); }},
        {QStringLiteral("model-downloads-visual"), [] { return model_downloads(DownloadScene::Visual); }},
        {QStringLiteral("model-downloads-ready-dark"), [] { return model_downloads(DownloadScene::Ready, Theme::Dark); }},
        {QStringLiteral("model-downloads-visual-dark"),
         [] { return model_downloads(DownloadScene::Visual, Theme::Dark); }},
        {QStringLiteral("custom-llm-editor"), [] { return custom_llm_editor(); }},
        {QStringLiteral("custom-api-editor"), [] { return custom_api_editor(); }},
        {QStringLiteral("benchmark-idle"), [] { return benchmark_window(BenchmarkScene::Idle); }},
        {QStringLiteral("benchmark-running"), [] { return benchmark_window(BenchmarkScene::Running); }},
        {QStringLiteral("benchmark-finished"), [] { return benchmark_window(BenchmarkScene::Finished); }},
        {QStringLiteral("benchmark-failed-pair"), [] { return benchmark_window(BenchmarkScene::FailedPair); }},
        {QStringLiteral("main-window-plugin-status"), [] { return main_window_plugin_status(); }},
        {QStringLiteral("jd-offer-available"), [] { return johnny_decimal_offer(false); }},
        {QStringLiteral("jd-offer-disabled"), [] { return johnny_decimal_offer(true); }},
        {QStringLiteral("category-language-menu"), [] { return category_language_menu(); }},
    };
    // The loop keeps the returned list alive until it ends, so its elements can be moved out of it
    // instead of copied. The order of these four loops is the order of the scenes in the result.
    for (Scene& scene : backend_scenes()) scenes.push_back(std::move(scene));
    for (Scene& scene : review_history_scenes()) scenes.push_back(std::move(scene));
    for (Scene& scene : review_apply_scenes()) scenes.push_back(std::move(scene));
    for (Scene& scene : language_scenes()) scenes.push_back(std::move(scene));
    return scenes;
}

} // namespace tessary::screenshots
