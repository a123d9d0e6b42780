#pragma once

#include <QCoreApplication>
#include <QString>

// Texts shared by several windows and the analysis, translated in the
// "QObject" context. Each file takes the helper with a using-declaration and
// calls it unqualified with a literal or QT_TRANSLATE_NOOP text: the
// translation scan reads those calls (resources/i18n/translation_wrappers.txt).
namespace QObjectText {

inline QString tr_qobject(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace QObjectText
