#pragma once

#include <QCoreApplication>
#include <QString>

// The backend management texts, translated in the "BackendManagementDialog"
// context. Each file takes the helper with a using-declaration and calls it
// unqualified with a literal or QT_TRANSLATE_NOOP text: the translation scan
// reads those calls (resources/i18n/translation_wrappers.txt).
namespace BackendManagementText {

inline QString tr_manage(const char* text)
{
    return QCoreApplication::translate("BackendManagementDialog", text);
}

} // namespace BackendManagementText
