/*
 * Shows a modal About box with a translated title and the version text filled in at each call; the
 * other entry points return at once.
 */
#include "ui/MainAppHelpActions.hpp"

#include "config/Version.hpp"

#include <QCoreApplication>
#include <QMessageBox>

namespace MainAppHelpActions {

void show_about(QWidget* parent)
{
    QMessageBox::about(parent, QCoreApplication::translate("QObject", "About Tessary"),
                       QStringLiteral("Tessary %1").arg(QString::fromStdString(APP_VERSION.to_string())));
}

void show_quick_start(QWidget*) {}

void open_faq_page() {}

void show_agpl_info(QWidget*) {}

} // namespace MainAppHelpActions
