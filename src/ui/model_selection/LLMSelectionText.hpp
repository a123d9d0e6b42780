#pragma once

#include <QCoreApplication>
#include <QString>

// The model selection dialog's texts, translated in the "LLMSelectionDialog"
// context (the backend set-up dialog shows some of them too). Each file takes
// the helper with a using-declaration and calls it unqualified with a literal
// or QT_TRANSLATE_NOOP text: the translation scan reads those calls
// (resources/i18n/translation_wrappers.txt).
namespace LLMSelectionText {

inline QString tr_text(const char* text)
{
    return QCoreApplication::translate("LLMSelectionDialog", text);
}

} // namespace LLMSelectionText
