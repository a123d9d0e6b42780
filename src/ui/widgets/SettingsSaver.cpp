/*
 * Tries the save once; on failure it logs the path and reason, then asks the settings object
 * whether to show a box as well.
 */
#include "ui/widgets/SettingsSaver.hpp"

#include "config/Logger.hpp"
#include "config/Settings.hpp"
#include "ui/widgets/DialogUtils.hpp"

#include <QCoreApplication>
#include <QString>

#include <spdlog/spdlog.h>

bool SettingsSaver::save(Settings& settings, QWidget* parent)
{
    if (settings.save()) return true;
    const std::string path = settings.get_config_path();
    const std::string& reason = settings.last_save_error();
    // Without a logger the failure still goes on to the notice below.
    if (auto logger = Logger::get_logger("ui_logger")) {
        logger->error("Could not save settings to '{}': {}", path, reason);
    }
    if (settings.take_save_failure_notice()) {
        const QString text = QCoreApplication::translate("SortingRulesDialog", "Could not save settings to '%1'.")
                                 .arg(QString::fromStdString(path));
        DialogUtils::show_error_dialog(parent, text.toStdString() + "\n\n" + reason);
    }
    // Returned whether or not a box was shown.
    return false;
}
