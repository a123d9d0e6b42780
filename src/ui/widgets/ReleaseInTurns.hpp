#pragma once

#include "config/ReleaseInSlices.hpp"

#include <QCoreApplication>
#include <QTimer>

#include <cstddef>
#include <memory>
#include <vector>

// Lets go of a long list its holder is done with a slice per turn of the
// event loop, from the end, merging each slice's freed blocks at once
// (merge_freed_blocks): a hundred thousand records, each with texts of its
// own, freed in one piece stop the window for a while, and here it paints
// and answers between the slices. Nothing is freed before the caller's
// step has ended; what is still held when the application object goes is
// freed with it.
template <typename T>
void release_in_turns(std::vector<T> items, std::size_t slice)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (items.empty() || application == nullptr) return;
    auto held = std::make_shared<std::vector<T>>(std::move(items));
    auto* turns = new QTimer(application);
    turns->setInterval(0);
    QObject::connect(turns, &QTimer::timeout, turns, [turns, held, slice] {
        if (!release_one_slice(*held, slice)) {
            turns->stop();
            turns->deleteLater();
        }
    });
    turns->start();
}
