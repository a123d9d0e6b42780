#pragma once

#include <QString>

#include <string>

// One row of the image analysis model combo: its text and the visual backend
// id kept as the row's item data.
struct LLMSelectionVisualBackendItem {
    QString label;
    std::string id;
};
