/*
 * Translates in the "AnalysisCoordinator" context, and in "MainApp" when the first lookup returns
 * the source text unchanged.
 */
#include "analysis/AnalysisProgressTranslation.hpp"

#include <QCoreApplication>

QString AnalysisProgressTranslation::translate(const char* text)
{
    const QString first = QCoreApplication::translate("AnalysisCoordinator", text);
    if (first == QString::fromUtf8(text)) {
        return QCoreApplication::translate("MainApp", text);
    }
    return first;
}
