#include "WidgetTestEnvironment.hpp"

#include "config/Utils.hpp"
#include "ui/widgets/ComboBoxAccessible.hpp"
#include "ui/widgets/AlertLabelAccessible.hpp"
#include "ui/widgets/KeyboardLinkAccessible.hpp"
#include "ui/widgets/MessageBoxIconAccessible.hpp"

#include <QFile>
#include <QIcon>

namespace tessary::test {

void prepare_widget_process_environment()
{
    Utils::setenv_utf8("QT_QPA_PLATFORM", "offscreen");
    Utils::setenv_utf8("LC_ALL", "C.UTF-8");
    Utils::setenv_utf8("LANGUAGE", "");
}

void use_offscreen_screen(int width, int height, const QString& folder)
{
    const QString path = folder + QStringLiteral("/offscreen-screen.json");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(QStringLiteral("{\"screens\": [{\"name\": \"Offscreen\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                  "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                       .arg(width)
                       .arg(height)
                       .toUtf8());
    }
    file.close();
    Utils::setenv_utf8("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toStdString());
}

void prepare_widget_application()
{
    QIcon::setThemeSearchPaths({});
    QIcon::setFallbackThemeName(QString());
    QIcon::setThemeName(QString());
    // As the program does at its start, so that a dialog a test opens on
    // its own tells a screen reader what its combo boxes and message-box
    // icons are.
    ComboBoxAccessible::install();
    MessageBoxIconAccessible::install();
    AlertLabelAccessible::install();
    KeyboardLinkAccessible::install();
}

} // namespace tessary::test
