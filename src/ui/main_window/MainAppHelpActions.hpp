#pragma once

#include <QString>

class QWidget;

// The Help menu's windows: About, the Quick Start Guide in the interface
// language, the licence note and the FAQ page. Their texts and images are
// compiled in; the addresses are settings of the build. The dialogs are modal.
namespace MainAppHelpActions {

void show_about(QWidget* parent);
void show_quick_start(QWidget* parent);
void show_agpl_info(QWidget* parent);
QString faq_page_url();
void open_faq_page();

// The guide as the Quick Start dialog shows it: the interface language's,
// else the English one, else a short built-in text.
QString quick_start_markdown();

} // namespace MainAppHelpActions
