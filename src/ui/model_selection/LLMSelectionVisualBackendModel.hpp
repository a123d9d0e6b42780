#pragma once

#include "config/CustomApiEndpoint.hpp"
#include "config/CustomLLM.hpp"
#include "llm/VisualModelCatalog.hpp"
#include "ui/model_selection/LLMSelectionVisualBackendItem.hpp"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

// The rules of the image analysis model choice, without widgets: which rows
// are offered and how they read, which id is selected when the stored one is
// not offered, and how old or unknown ids become current ones.
class LLMSelectionVisualBackendModel {
public:
    // The display name; the default visual model reads "%1 (%2)" with the
    // recommended text.
    static QString visual_backend_combo_label(const VisualModelDescriptor& descriptor, const QString& recommended);

    // The built-in models in catalog order, then every custom model with a
    // projector, then every vision-enabled endpoint with base URL and model;
    // custom_format and connection_format take the name as %1.
    static std::vector<LLMSelectionVisualBackendItem> build_visual_backend_items(
        const std::vector<CustomLLM>& custom_llms, const QString& recommended, const QString& custom_format,
        const std::vector<CustomApiEndpoint>& endpoints, const QString& connection_format);

    // The first row with exactly this id; -1 when none.
    static int index_of_visual_backend_id(const std::vector<LLMSelectionVisualBackendItem>& items,
                                          std::string_view id);

    // The stored id when offered, else the default model's, else the first
    // row's; empty without rows.
    static std::string choose_visual_backend_id(std::string_view stored,
                                                const std::vector<LLMSelectionVisualBackendItem>& items);

    // Never null: unknown ids stand for the default visual model.
    static const VisualModelDescriptor* selected_visual_model_descriptor(std::string_view id);

    // Custom and endpoint ids unchanged; every other id becomes a built-in id,
    // the default one when it names none.
    static std::string canonical_visual_backend_id(std::string_view id);
};
