#pragma once

// How analysed files are placed: into generated category folders, or into an
// existing folder tree under the destination.
enum class SortingMode : int {
    GeneratedCategories = 0,
    ExistingFolderTree = 1,
};
