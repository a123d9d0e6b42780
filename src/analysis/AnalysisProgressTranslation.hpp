#pragma once

#include <QString>

// The translation both hosts install as a run's translate callback: the
// run's own context first, then the main window's.
class AnalysisProgressTranslation {
public:
    AnalysisProgressTranslation() = delete;

    static QString translate(const char* text);
};
