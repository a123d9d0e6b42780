#pragma once

#include <QCoreApplication>
#include <QString>

// The backend set-up texts, translated in the "BackendSetupDialog" context. Each file takes the helper with a using-declaration and calls it
// unqualified with a literal or QT_TRANSLATE_NOOP text: the translation scan
// reads those calls (resources/i18n/translation_wrappers.txt).
namespace BackendSetupText {

inline QString tr_setup(const char* text)
{
    return QCoreApplication::translate("BackendSetupDialog", text);
}

} // namespace BackendSetupText
