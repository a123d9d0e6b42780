#pragma once

#include "ui/main_window/UiTranslator.hpp"

#include <QIcon>
#include <QStyle>

class MainApp;
class QFrame;
class QWidget;

// Creates every widget, menu and action of the main window into the
// window's members. It keeps no state and sets no visible text except the
// window title: the translator sets the texts right after.
class MainAppUiBuilder {
public:
    void build(MainApp& window);
    void build_sorting_rules(MainApp& window);
    void build_central_panel(MainApp& window);
    void build_menus(MainApp& window);
    UiTranslator::Dependencies build_translator_dependencies(MainApp& window) const;

    static QIcon icon_for(MainApp& window, const char* theme_name, QStyle::StandardPixmap fallback);

private:
    QFrame* build_file_listing_panel(MainApp& window, QWidget* central);
    void build_file_menu(MainApp& window);
    void build_edit_menu(MainApp& window);
    void build_view_menu(MainApp& window);
    void build_settings_menu(MainApp& window);
    void build_extensions_menu(MainApp& window);
    void build_plugins_menu(MainApp& window);
    void build_development_menu(MainApp& window);
    void build_test_menu(MainApp& window);
    void build_help_menu(MainApp& window);
};
