#pragma once

#include "records/VisualModelIds.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The visual models this program knows: three built-in local models with a
// language model and a projector each, a descriptor for the user's own model
// pair and one for remote vision endpoints; where each built-in file is
// stored, and which files of earlier versions are accepted in its place.
enum class VisualModelArtifactKind : int { LanguageModel = 0, Projector = 1 };
enum class VisualModelArchitecture : int { LocalFiles = 0, OpenAiCompatibleApi = 1 };
// 0: the prompt set written for the LLaVA model; 1: the set with system prompts.
enum class VisualPromptPolicy : int { Llava = 0, SystemPrompts = 1 };

struct VisualModelArtifactDescriptor {
    VisualModelArtifactKind kind;
    const char* display_label;
    const char* download_url_env_var;
    const char* storage_file_name;
    std::vector<std::string> legacy_file_names;
};

struct VisualModelDescriptor {
    const char* id;
    const char* display_name;
    VisualModelArchitecture architecture;
    VisualPromptPolicy prompt_policy;
    std::vector<VisualModelArtifactDescriptor> artifacts;
};

const std::vector<VisualModelDescriptor>& visual_model_descriptors();
const VisualModelDescriptor* find_visual_model_descriptor(const std::string& id);
const VisualModelDescriptor& default_visual_model_descriptor();
const VisualModelDescriptor& custom_visual_model_descriptor();
const VisualModelDescriptor& http_visual_model_descriptor();

// Model folder / model id / storage file name. Throws when no model folder
// can be determined.
std::filesystem::path visual_artifact_storage_path(const VisualModelDescriptor& descriptor,
                                                   const VisualModelArtifactDescriptor& artifact);
// The storage path, else an acceptable file of an earlier version; nothing
// when no usable file exists.
std::optional<std::filesystem::path> resolve_visual_artifact_path(const VisualModelDescriptor& descriptor,
                                                                  const VisualModelArtifactDescriptor& artifact,
                                                                  const std::string& download_url);
