/*
 * Keeps two process-wide callbacks, each in a function-local static shared by its setter, reset
 * and getter.
 */
#include "ui/widgets/TestHooks.hpp"

#include <utility>

namespace TestHooks {
namespace {

CategorizationMoveProbe& probe_slot()
{
    // Built on first use, so it exists however early a caller asks.
    static CategorizationMoveProbe slot;
    return slot;
}

CategorizationCacheWriteProbe& cache_write_slot()
{
    static CategorizationCacheWriteProbe slot;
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
    // This refers to the slot itself, so a later set or reset changes what the holder sees.
    return probe_slot();
}

void set_categorization_cache_write_probe(CategorizationCacheWriteProbe probe)
{
    cache_write_slot() = std::move(probe);
}

void reset_categorization_cache_write_probe()
{
    cache_write_slot() = nullptr;
}

const CategorizationCacheWriteProbe& categorization_cache_write_probe()
{
    return cache_write_slot();
}

} // namespace TestHooks
