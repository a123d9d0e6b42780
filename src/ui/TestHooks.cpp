/*
 * Keeps one probe for the whole process in a function-local static; setting, resetting and reading
 * share it, and the getter returns a reference to it, not a copy.
 */
#include "ui/TestHooks.hpp"

#include <utility>

namespace TestHooks {
namespace {

CategorizationMoveProbe& probe_slot()
{
    static CategorizationMoveProbe slot;
    return slot;
}

} // namespace

void set_categorization_move_probe(CategorizationMoveProbe probe)
{
    probe_slot() = std::move(probe);
}

void reset_categorization_move_probe()
{
    probe_slot() = nullptr;
}

const CategorizationMoveProbe& categorization_move_probe()
{
    return probe_slot();
}

} // namespace TestHooks
