/*
 * Maps each built-in local model to its settings, its file on disk and the label shown for it.
 * Nearly every function starts from the static table through default_llm_entry_for_choice, then
 * reads the environment variables the row names. Paths are looked for in a fixed order: the file
 * shared with a visual model, the file named by the model's own download address, and for the
 * legacy LLaMa model an older file name. Visibility and availability both rest on that search, so
 * they follow what is on disk at the moment of the call.
 */
#include "llm/DefaultLlmCatalog.hpp"

#include "config/Utils.hpp"
#include "llm/VisualModelCatalog.hpp"

#include <QCoreApplication>

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// Where earlier versions stored the legacy LLaMa model (the file name of the
// fixed address they downloaded it from).
constexpr const char* kLegacyLlamaFileName = "Llama-3.2-3B-Instruct-bf16-q4_k.gguf";

// Ties a text model to the language part of a visual model. Both pointers refer into the visual
// model's descriptor and own nothing, so they are good only as long as that descriptor lives.
struct SharedVisualArtifact {
    const VisualModelDescriptor* descriptor;
    const VisualModelArtifactDescriptor* artifact;
    std::string visual_url;
};

// A null or empty name, an unset variable and an empty value all come back as nullopt, which
// leaves callers a single case to test.
std::optional<std::string> string_from_env_var(const char* name)
{
    if (name == nullptr || *name == '\0') {
        return std::nullopt;
    }
    auto value = Utils::getenv_utf8(name);
    if (!value || value->empty()) {
        return std::nullopt;
    }
    return value;
}

// An address from which no path can be made yields nullopt instead of an exception, so a bad
// setting costs one candidate and not the whole search.
std::optional<fs::path> path_from_url(const std::string& url)
{
    if (url.empty()) {
        return std::nullopt;
    }
    try {
        return Utils::utf8_to_path(Utils::make_default_path_to_file_from_download_url(url));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<fs::path> path_from_env_var(const char* name)
{
    const auto url = string_from_env_var(name);
    return url ? path_from_url(*url) : std::nullopt;
}

std::optional<std::string> file_name_of(const std::string& url)
{
    try {
        return Utils::get_file_name_from_url(url);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Finds the visual model's language file for a choice, or nullopt as soon as one link is absent: a
// row without sharing, an unset address, differing files, an unknown visual model, or one with no
// LanguageModel artifact.
std::optional<SharedVisualArtifact> shared_visual_artifact_for_builtin(LLMChoice choice)
{
    const DefaultLlmEntry* entry = default_llm_entry_for_choice(choice);
    if (entry == nullptr || entry->download_url_env_var == nullptr || entry->shared_visual_url_env_var == nullptr ||
        entry->shared_visual_model_id == nullptr) {
        return std::nullopt;
    }
    const auto text_url = string_from_env_var(entry->download_url_env_var);
    const auto visual_url = string_from_env_var(entry->shared_visual_url_env_var);
    if (!text_url || !visual_url) {
        return std::nullopt;
    }
    // Two different addresses still count as the same model when their file names agree, for
    // example two hosts that both serve model.gguf. If the names differ or cannot be read, sharing
    // ends and the text model keeps a path of its own.
    if (*text_url != *visual_url) {
        const auto text_name = file_name_of(*text_url);
        const auto visual_name = file_name_of(*visual_url);
        if (!text_name || !visual_name || *text_name != *visual_name) {
            return std::nullopt;
        }
    }
    const VisualModelDescriptor* descriptor = find_visual_model_descriptor(entry->shared_visual_model_id);
    if (descriptor == nullptr) {
        return std::nullopt;
    }
    const auto artifact = std::find_if(descriptor->artifacts.begin(), descriptor->artifacts.end(), [](const auto& a) {
        return a.kind == VisualModelArtifactKind::LanguageModel;
    });
    if (artifact == descriptor->artifacts.end()) {
        return std::nullopt;
    }
    return SharedVisualArtifact{descriptor, &*artifact, *visual_url};
}

// Keeps the order of insertion, which is the order of preference for the caller, and drops
// missing, empty and repeated paths.
void append_unique_path(std::vector<fs::path>& paths, const std::optional<fs::path>& candidate)
{
    if (candidate && !candidate->empty() && std::find(paths.begin(), paths.end(), *candidate) == paths.end()) {
        paths.push_back(*candidate);
    }
}

// Looks at the directory entry itself and does not follow it, so a symbolic link counts as
// existing whatever it points to. Errors go into ec and do not throw.
bool path_exists(const fs::path& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

} // namespace

// Built on the first call and constant from then on, so the row pointers that
// default_llm_entry_for_choice hands out stay valid while the program runs.
const std::vector<DefaultLlmEntry>& default_llm_entries()
{
    static const std::vector<DefaultLlmEntry> entries{
        {LLMChoice::Local_4b_Qwen35, "LOCAL_LLM_QWEN35_4B_DOWNLOAD_URL", "LOCAL_LLM_QWEN35_4B_DISPLAY_NAME",
         "Qwen3.5 4B Q4_K_M", "qwen3.5-4b", "QWEN35_4B_MODEL_URL", 0},
        {LLMChoice::Local_4b_Gemma, "LOCAL_LLM_3B_DOWNLOAD_URL", "LOCAL_LLM_3B_DISPLAY_NAME", "Gemma 3 4B IT Q4_K_M",
         "gemma-3-4b-it", "GEMMA3_4B_MODEL_URL", 0},
        {LLMChoice::Local_7b, "LOCAL_LLM_7B_DOWNLOAD_URL", "LOCAL_LLM_7B_DISPLAY_NAME",
         "Mistral 7B Instruct v0.2 Q5_K_M", nullptr, nullptr, 2},
        {LLMChoice::Local_7b_Gemma, "LOCAL_LLM_7B_GEMMA_DOWNLOAD_URL", "LOCAL_LLM_7B_GEMMA_DISPLAY_NAME",
         "Gemma 1.1 7B IT Q5_K_M", nullptr, nullptr, 0},
        {LLMChoice::Local_3b_legacy, "LOCAL_LLM_3B_LEGACY_DOWNLOAD_URL", "LOCAL_LLM_3B_LEGACY_DISPLAY_NAME",
         "LLaMa 3b v3.2 Instruct Q8, legacy", nullptr, nullptr, 1},
    };
    return entries;
}

const DefaultLlmEntry* default_llm_entry_for_choice(LLMChoice choice)
{
    for (const auto& entry : default_llm_entries()) {
        if (entry.choice == choice) {
            return &entry;
        }
    }
    return nullptr;
}

// Gives a target path without looking at the disk. The shared path goes first, so that the text
// model and the visual model end up with one stored file instead of two copies.
std::optional<fs::path> preferred_builtin_llm_path(LLMChoice choice)
{
    if (const auto shared = shared_visual_artifact_for_builtin(choice)) {
        return visual_artifact_storage_path(*shared->descriptor, *shared->artifact);
    }
    const DefaultLlmEntry* entry = default_llm_entry_for_choice(choice);
    return entry == nullptr ? std::nullopt : path_from_env_var(entry->download_url_env_var);
}

std::optional<fs::path> resolve_downloaded_builtin_llm_path(LLMChoice choice)
{
    const DefaultLlmEntry* entry = default_llm_entry_for_choice(choice);
    if (entry == nullptr) {
        return std::nullopt;
    }
    std::vector<fs::path> candidates;
    if (const auto shared = shared_visual_artifact_for_builtin(choice)) {
        append_unique_path(candidates,
                           resolve_visual_artifact_path(*shared->descriptor, *shared->artifact, shared->visual_url));
    }
    append_unique_path(candidates, path_from_env_var(entry->download_url_env_var));
    if (choice == LLMChoice::Local_3b_legacy) {
        try {
            append_unique_path(candidates,
                               Utils::utf8_to_path(Utils::get_default_llm_destination()) / kLegacyLlamaFileName);
        } catch (const std::exception&) {
            // No model folder: no older place either.
        }
    }
    // The first candidate found on disk wins. A shared file therefore hides a separate copy, and
    // the legacy name is used only when the current address leads to no file.
    for (const auto& candidate : candidates) {
        if (path_exists(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

bool builtin_llm_choice_visible(LLMChoice choice, LLMChoice current)
{
    const DefaultLlmEntry* entry = default_llm_entry_for_choice(choice);
    if (entry == nullptr) {
        return false;
    }
    // These cases are settled without touching the disk. With visibility 2 the current choice
    // stays listed even if its file is gone; with visibility 1 being current does not help, and
    // only a file found below makes the entry visible.
    if (entry->visibility == 0 || (entry->visibility == 2 && choice == current)) {
        return true;
    }
    return resolve_downloaded_builtin_llm_path(choice).has_value();
}

bool builtin_llm_artifact_available(LLMChoice choice)
{
    return resolve_downloaded_builtin_llm_path(choice).has_value();
}

// The environment variable overrides the table's name; an empty value counts as unset and gives
// the default.
QString default_llm_name(const DefaultLlmEntry& entry)
{
    if (const auto name = string_from_env_var(entry.display_name_env_var)) {
        return QString::fromStdString(*name);
    }
    return QString::fromUtf8(entry.default_display_name);
}

QString default_llm_label(const DefaultLlmEntry& entry)
{
    return QCoreApplication::translate("QObject", "Local LLM (%1)").arg(default_llm_name(entry));
}

// A choice with no row still gets the plain label, so callers always have text to show.
QString default_llm_label_for_choice(LLMChoice choice)
{
    const DefaultLlmEntry* entry = default_llm_entry_for_choice(choice);
    return entry != nullptr ? default_llm_label(*entry) : QCoreApplication::translate("QObject", "Local LLM");
}

// Returns the name of the variable, not the address in it; an empty string means that the choice
// has no row or the row has no variable.
std::string default_llm_download_env_var_for_choice(LLMChoice choice)
{
    const DefaultLlmEntry* entry = default_llm_entry_for_choice(choice);
    return entry != nullptr && entry->download_url_env_var != nullptr ? entry->download_url_env_var : std::string();
}
