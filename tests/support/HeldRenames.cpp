/*
 * Holds renames in the storage code until the turn counter moves on. The first wait that fails
 * ends the holding, so later renames pass at once. The hook uses this object and turns, so both
 * must outlive it.
 */
#include "HeldRenames.hpp"

#include "NextTurn.hpp"
#include "storage/StorageTestHooks.hpp"

HeldRenames::HeldRenames(const std::atomic<std::uint64_t>& turns, std::chrono::seconds watchdog)
{
    StorageTestHooks::set_before_rename([this, &turns, watchdog](const std::filesystem::path&,
                                                                  const std::filesystem::path&) {
        if (!holding_.load()) return;
        if (wait_for_next_turn(turns, watchdog)) {
            ++let_go_;
            return;
        }
        ++waited_for_;
        holding_ = false;
    });
}

HeldRenames::~HeldRenames()
{
    StorageTestHooks::set_before_rename({});
}
