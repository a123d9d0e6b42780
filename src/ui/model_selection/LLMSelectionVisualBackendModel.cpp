/*
 * Turns the model catalog, the custom models and the endpoints into one list of rows, and settles
 * which id counts as selected. Choosing an id searches the built rows; finding a descriptor or a
 * canonical id looks at the id alone, so it also works for a model that is no longer offered. No
 * state is kept between calls.
 */
#include "ui/model_selection/LLMSelectionVisualBackendModel.hpp"

#include "records/VisualModelIds.hpp"

QString LLMSelectionVisualBackendModel::visual_backend_combo_label(const VisualModelDescriptor& descriptor,
                                                                   const QString& recommended)
{
    const QString name = QString::fromUtf8(descriptor.display_name);
    if (std::string_view(descriptor.id) == std::string_view(default_visual_model_descriptor().id)) {
        // Both values go in with one arg call, so a "%2" inside a model's name is not taken for a
        // placeholder.
        return QStringLiteral("%1 (%2)").arg(name, recommended);
    }
    return name;
}

std::vector<LLMSelectionVisualBackendItem> LLMSelectionVisualBackendModel::build_visual_backend_items(
    const std::vector<CustomLLM>& custom_llms, const QString& recommended, const QString& custom_format,
    const std::vector<CustomApiEndpoint>& endpoints, const QString& connection_format)
{
    const auto& descriptors = visual_model_descriptors();
    std::vector<LLMSelectionVisualBackendItem> items;
    // An upper bound: the loops below skip incomplete entries.
    items.reserve(descriptors.size() + custom_llms.size() + endpoints.size());
    for (const auto& descriptor : descriptors) {
        items.push_back({visual_backend_combo_label(descriptor, recommended), descriptor.id});
    }
    for (const auto& llm : custom_llms) {
        if (llm.id.empty() || llm.name.empty() || llm.path.empty() || llm.mmproj_path.empty()) continue;
        // The id is stored in its custom form, which selected_visual_model_descriptor tells apart
        // from a built-in one.
        items.push_back({custom_format.arg(QString::fromStdString(llm.name)), custom_visual_model_id_for_llm(llm.id)});
    }
    for (const auto& endpoint : endpoints) {
        if (!endpoint.image_analysis_enabled || endpoint.id.empty() || endpoint.name.empty() ||
            endpoint.base_url.empty() || endpoint.model.empty()) {
            continue;
        }
        items.push_back(
            {connection_format.arg(QString::fromStdString(endpoint.name)), http_visual_model_id(endpoint.id)});
    }
    return items;
}

int LLMSelectionVisualBackendModel::index_of_visual_backend_id(
    const std::vector<LLMSelectionVisualBackendItem>& items, std::string_view id)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

std::string LLMSelectionVisualBackendModel::choose_visual_backend_id(
    std::string_view stored, const std::vector<LLMSelectionVisualBackendItem>& items)
{
    // The match is exact and maps nothing: an id that canonical_visual_backend_id would change
    // counts as not offered here and falls through to the default.
    if (index_of_visual_backend_id(items, stored) >= 0) return std::string(stored);
    const std::string_view default_id = default_visual_model_descriptor().id;
    if (index_of_visual_backend_id(items, default_id) >= 0) return std::string(default_id);
    if (!items.empty()) return items.front().id;
    return {};
}

const VisualModelDescriptor* LLMSelectionVisualBackendModel::selected_visual_model_descriptor(std::string_view id)
{
    const std::string text(id);
    // All endpoints share one descriptor, and so do all custom models: the result tells the kind,
    // not which entry was chosen.
    if (is_http_visual_model_id(text)) return &http_visual_model_descriptor();
    if (is_custom_visual_model_id(text)) return &custom_visual_model_descriptor();
    if (const auto* descriptor = find_visual_model_descriptor(text)) return descriptor;
    return &default_visual_model_descriptor();
}

std::string LLMSelectionVisualBackendModel::canonical_visual_backend_id(std::string_view id)
{
    const std::string text(id);
    // Returned before the descriptor lookup, which would put the shared descriptor's id in place
    // of the one naming this model or endpoint.
    if (is_custom_visual_model_id(text) || is_http_visual_model_id(text)) return text;
    return selected_visual_model_descriptor(id)->id;
}
