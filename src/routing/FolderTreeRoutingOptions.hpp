#pragma once

// How the folder tree router runs its comparisons. The categorization
// service leaves both off.
struct FolderTreeRoutingOptions {
    // Every existing-folder prompt and the proposal prompt ask the model to
    // read the folder purposes as a description of the archive.
    bool purpose_aware_comparison = false;
    // A new-folder proposal that names an existing folder sends the tree back
    // for one more comparison, with the proposal as a clue, instead of being
    // taken as it is.
    bool reconsider_existing_proposal = false;
};
