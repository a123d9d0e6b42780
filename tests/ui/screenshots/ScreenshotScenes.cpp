#include "ScreenshotScenes.hpp"

#include "WaitFor.hpp"
#include "config/Settings.hpp"
#include "ui/CustomApiDialog.hpp"
#include "ui/CustomLLMDialog.hpp"
#include "ui/LLMSelectionDialog.hpp"
#include "ui/MainApp.hpp"
#include "ui/SortingRulesDialog.hpp"
#include "updates/Updater.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPainter>
#include <QPalette>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

namespace tessary::screenshots {

void apply_theme(Theme theme)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p;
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
        p.setColor(QPalette::Disabled, QPalette::Text, QColor("#6e6e6e"));
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor("#6e6e6e"));
        p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor("#6e6e6e"));
    }
    QApplication::setPalette(p);
}

QImage grab_with_popups(QWidget& window, const std::vector<QWidget*>& popups)
{
    QImage image = window.grab().toImage();
    QPainter painter(&image);
    for (QWidget* popup : popups) {
        if (popup == nullptr || !popup->isVisible()) throw std::runtime_error("a menu did not open");
        const QPoint at = window.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0)));
        painter.drawPixmap(at * 1.0, popup->grab());
    }
    painter.end();
    return image;
}

namespace {

void settle()
{
    // Layouts, polish and deferred updates run on the event loop.
    test::wait_for([] { return false; }, std::chrono::milliseconds(150));
}

struct WindowFixture {
    explicit WindowFixture(Theme theme)
    {
        apply_theme(theme);
        settings = std::make_unique<Settings>();
        // As "tessary --test" builds it: test mode implies development mode.
        window = std::make_unique<MainApp>(*settings, true, true);
        window->show();
        settle();
    }
    ~WindowFixture()
    {
        window->shutdown();
        window.reset();
    }
    std::unique_ptr<Settings> settings;
    std::unique_ptr<MainApp> window;
};

QImage main_window(Theme theme)
{
    WindowFixture fixture(theme);
    return fixture.window->grab().toImage();
}

QImage main_window_alt_held()
{
    WindowFixture fixture(Theme::Light);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(fixture.window.get(), &press);
    settle();
    QImage image = fixture.window->grab().toImage();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(fixture.window.get(), &release);
    return image;
}

QImage menu_open(QMenu* MainApp::*member, QMenu* MainApp::*submenu = nullptr)
{
    WindowFixture fixture(Theme::Light);
    MainApp& window = *fixture.window;
    QMenu* menu = window.*member;
    if (menu == nullptr) throw std::runtime_error("the menu does not exist");
    const QRect title = window.menuBar()->actionGeometry(menu->menuAction());
    menu->popup(window.menuBar()->mapToGlobal(title.bottomLeft()));
    settle();
    std::vector<QWidget*> popups{menu};
    if (submenu != nullptr) {
        QMenu* child = window.*submenu;
        if (child == nullptr) throw std::runtime_error("the submenu does not exist");
        menu->setActiveAction(child->menuAction());
        const QRect entry = menu->actionGeometry(child->menuAction());
        child->popup(menu->mapToGlobal(entry.topRight()));
        settle();
        popups.push_back(child);
    }
    QImage image = grab_with_popups(window, popups);
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) static_cast<QMenu*>(*it)->hide();
    return image;
}

QImage sorting_rules(Theme theme, bool expanded = false)
{
    WindowFixture fixture(theme);
    SortingRulesDialog* dialog = fixture.window->sorting_rules_dialog.data();
    if (dialog == nullptr) throw std::runtime_error("no sorting rules dialog");
    if (expanded) {
        fixture.window->image_options_toggle->setChecked(true);
        fixture.window->document_options_toggle->setChecked(true);
    }
    dialog->show();
    settle();
    QImage image = dialog->grab().toImage();
    dialog->hide();
    return image;
}

UpdateInfo sample_offer()
{
    UpdateInfo info;
    info.current_version = "2.1.3";
    info.min_version = "2.1.3";
    info.download_url = "https://tessary.invalid/download";
    info.installer_url = "https://tessary.invalid/download/Tessary-2.1.3-Setup.exe";
    info.installer_sha256 = std::string(64, '0');
    info.changelog = {"Faster analysis of large folders", "Review dialog remembers its column widths",
                      "Fixes for renaming files with long names"};
    return info;
}

// A checker whose browser and quit do nothing.
std::unique_ptr<Updater> inert_updater(Settings& settings, UpdateInstaller::DownloadFunction download = {})
{
    return std::make_unique<Updater>(
        settings, false, [](const std::string&) { return true; }, [] {}, std::move(download));
}

// Runs `show`, grabs the first message box it opens once it has settled,
// then closes it with the button of the given text.
QImage grab_message_box(const std::function<void()>& show, const QString& answer)
{
    QImage image;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        if (image.isNull() && ++ticks < 5) return; // let layout and polish run
        if (image.isNull()) image = box->grab().toImage();
        for (QAbstractButton* button : box->buttons()) {
            if (button->text().remove(QLatin1Char('&')) == answer) {
                button->click();
                return;
            }
        }
        box->buttons().value(0)->click();
    });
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
    return grab_message_box([&] { updater->show_required_update_dialog(sample_offer(), nullptr); },
                            QStringLiteral("Quit"));
}

QImage update_optional()
{
    apply_theme(Theme::Light);
    Settings settings;
    auto updater = inert_updater(settings);
    UpdateInfo info = sample_offer();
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
    const QString message = QStringLiteral("The download page could not be opened. Open %1 in a browser to update.")
                                .arg(QString::fromStdString(info.download_url));
    return grab_message_box([&] { updater->handle_update_error(info, message, nullptr, true); },
                            QStringLiteral("OK"));
}

QImage update_progress()
{
    apply_theme(Theme::Light);
    Settings settings;
    QImage image;
    // The download reports some progress, lets the dialog settle, grabs it
    // and gives up as a cancelled transfer would.
    auto download = [&image](const std::string&, const std::filesystem::path&,
                             const UpdateInstaller::ProgressCallback& progress,
                             const UpdateInstaller::CancelPredicate&) {
        progress(0.42, "Downloaded 4.20 MB / 10.00 MB");
        settle();
        if (auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())) {
            image = dialog->grab().toImage();
        }
        throw UpdateInstaller::DownloadCanceledError();
    };
    auto updater = inert_updater(settings, download);
    updater->prepare_installer_update(sample_offer(), nullptr);
    if (image.isNull()) throw std::runtime_error("the progress dialog did not show");
    return image;
}

// The model selection as a fresh profile sees it, on the local models or
// with the OpenAI form filled in.
QImage model_selection(bool api)
{
    apply_theme(Theme::Light);
    Settings settings;
    settings.set_llm_choice(api ? LLMChoice::Remote_OpenAI : LLMChoice::Local_4b_Qwen35);
    LLMSelectionDialog dialog(settings);
    if (api) {
        dialog.findChild<QLineEdit*>(QStringLiteral("openaiApiKeyEdit"))->setText(QStringLiteral("sk-example-key"));
        dialog.findChild<QLineEdit*>(QStringLiteral("openaiModelEdit"))->setText(QStringLiteral("gpt-4o-mini"));
    }
    dialog.show();
    settle();
    QImage image = dialog.grab().toImage();
    dialog.reject();
    return image;
}

QImage custom_llm_editor()
{
    apply_theme(Theme::Light);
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
    CustomApiDialog dialog(nullptr, CustomApiEndpoint{"", "Ollama on this computer", "Vision model for photos.",
                                                      "http://localhost:11434/v1", "", "llava:13b", true});
    dialog.show();
    settle();
    QImage image = dialog.grab().toImage();
    dialog.reject();
    return image;
}

} // namespace

std::vector<Scene> all_scenes()
{
    return {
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
        {QStringLiteral("sorting_rules_expanded"), [] { return sorting_rules(Theme::Light, true); }},
        {QStringLiteral("model-selection-local"), [] { return model_selection(false); }},
        {QStringLiteral("model-selection-api"), [] { return model_selection(true); }},
        {QStringLiteral("custom-llm-editor"), [] { return custom_llm_editor(); }},
        {QStringLiteral("custom-api-editor"), [] { return custom_api_editor(); }},
    };
}

} // namespace tessary::screenshots
