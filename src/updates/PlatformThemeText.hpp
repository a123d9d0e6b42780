#pragma once

#include <QCoreApplication>
#include <QString>

// Qt's own button words ("Close", "Cancel"), translated in the
// "QPlatformTheme" context of Qt's catalogues. Their texts are Qt's, so the
// translation scan reads nothing here (resources/i18n/translation_wrappers.txt).
namespace PlatformThemeText {

inline QString tr_theme(const char* text)
{
    return QCoreApplication::translate("QPlatformTheme", text);
}

} // namespace PlatformThemeText
