#pragma once

#include <string_view>

// The texts of a folder-selection request as the model sees them: the marker
// lines a routing context opens with, and the system prompt and answer
// instruction for choosing an existing folder or proposing a new one. The
// routing builds such contexts; the prompt builders of the model clients
// recognise the markers and use these texts.
class FolderSelectionPromptText {
public:
    // Whole lines of a folder-selection context. The mode marker is its first
    // line, the Johnny.Decimal marker (existing-folder requests only) its
    // second; the proposal marker opens the proposal instruction.
    static constexpr std::string_view kFolderTreeModeMarker = "[[TESSARY_FOLDER_TREE_MODE]]";
    static constexpr std::string_view kJohnnyDecimalTreeMarker = "[[TESSARY_JOHNNY_DECIMAL_TREE]]";
    static constexpr std::string_view kNewFolderProposalMarker = "[[TESSARY_NEW_FOLDER_PROPOSAL]]";

    static std::string_view system_prompt(bool proposal, bool johnny_decimal);
    static std::string_view response_instruction(bool create_allowed);
};
