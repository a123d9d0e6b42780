#pragma once

#include "folder_structures/FolderStructureTemplates.hpp"
#include "records/CategoryLanguage.hpp"

#include <atomic>
#include <string>
#include <string_view>
#include <utility>

class ILLMClient;

// Translates the folder names of a starter structure into a category
// language with the chosen model: labels only (number prefixes such as
// "10-19 " stay), the tree shape kept, every name checked as a folder name.
// Stateless; may run on any thread.
class FolderStructureLocalizationService {
public:
    // Throws std::runtime_error with an English message; errors of the model
    // request pass through unchanged.
    static FolderStructureTemplates::Descriptor localize(const FolderStructureTemplates::Descriptor& descriptor,
                                                         CategoryLanguage language, ILLMClient& client,
                                                         const std::atomic<bool>* cancel_flag);

    // (prefix, label): "10-19 Admin" gives ("10-19 ", "Admin"); a segment
    // without a number prefix gives ("", segment).
    static std::pair<std::string, std::string> split_number_prefix(std::string_view name);
    // The trimmed, NFC-normalised name, or throws when it cannot be a folder
    // name as written.
    static std::string validate_name(std::string_view name);
};
