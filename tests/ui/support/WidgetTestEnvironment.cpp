#include "WidgetTestEnvironment.hpp"

#include "config/Utils.hpp"

#include <QIcon>

namespace tessary::test {

void prepare_widget_process_environment()
{
    Utils::setenv_utf8("QT_QPA_PLATFORM", "offscreen");
    Utils::setenv_utf8("LC_ALL", "C.UTF-8");
    Utils::setenv_utf8("LANGUAGE", "");
}

void prepare_widget_application()
{
    QIcon::setThemeSearchPaths({});
    QIcon::setFallbackThemeName(QString());
    QIcon::setThemeName(QString());
}

} // namespace tessary::test
