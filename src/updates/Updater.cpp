#include "updates/Updater.hpp"

Updater::Updater(Settings& settings, bool development_mode) : settings_(settings), development_mode_(development_mode)
{
}

void Updater::begin()
{
    (void)settings_;
    (void)development_mode_;
}
