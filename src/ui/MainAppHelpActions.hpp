#pragma once

class QWidget;

// The Help menu's windows. The quick start, FAQ and licence texts are not
// built yet and do nothing; About names the program and its version.
namespace MainAppHelpActions {

void show_about(QWidget* parent);
void show_quick_start(QWidget* parent);
void open_faq_page();
void show_agpl_info(QWidget* parent);

} // namespace MainAppHelpActions
