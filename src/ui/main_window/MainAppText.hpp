#pragma once

#include <QCoreApplication>
#include <QString>

// The main window's texts, translated in the "MainApp" context. Each file
// takes the helper with a using-declaration and calls it unqualified with a
// literal or QT_TRANSLATE_NOOP text: the translation scan reads those calls
// (resources/i18n/translation_wrappers.txt).
namespace MainAppText {

inline QString tr_main(const char* text)
{
    return QCoreApplication::translate("MainApp", text);
}

} // namespace MainAppText
