#pragma once

#include "storage/one_drive/MacMutationResult.hpp"

#include <filesystem>
#include <functional>
#include <vector>

// The only changes the sync-folder layer makes: creating the missing
// folders of a target, moving one item (creating its destination folders),
// and after an undone move removing the folders that move had created.
// Every item is checked again by descriptor and (device, inode) right
// before it is acted on, nothing is ever replaced (exclusive rename), and
// each operation ends after 2.5 seconds.
//
// Where the platform coordinates file access with the sync client, each
// change runs inside that coordination. Linux has none: the change runs
// directly, through the coordination step below.
namespace one_drive {

MacMutationResult ensure_macos_directory(const std::filesystem::path& target);
// created_directories: empty for a normal move; for an undo, the folders
// the undone move had created, removed afterwards while they are empty and
// still the very folders recorded.
MacMutationResult move_macos_path(const std::filesystem::path& source, const std::filesystem::path& destination,
                                  const std::vector<std::filesystem::path>& created_directories);

// The step that grants access and runs the change; returns false when
// access was not granted (the change did not run). By default it runs the
// change at once. Tests replace it; an empty function restores the default.
using CoordinationStep = std::function<bool(const std::function<void()>& change)>;
void set_coordination_step_for_tests(CoordinationStep step);

} // namespace one_drive
