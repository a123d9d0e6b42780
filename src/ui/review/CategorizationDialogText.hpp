#pragma once

#include <QCoreApplication>
#include <QString>

// The review dialog's texts, translated in the "CategorizationDialog"
// context. Each file takes the helper with a using-declaration and calls it
// unqualified with a literal or QT_TRANSLATE_NOOP text: the translation scan
// reads those calls (resources/i18n/translation_wrappers.txt).
namespace CategorizationDialogText {

inline QString tr_text(const char* text)
{
    return QCoreApplication::translate("CategorizationDialog", text);
}

} // namespace CategorizationDialogText
