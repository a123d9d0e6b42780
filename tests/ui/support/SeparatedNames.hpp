#pragma once

#include <QRect>

#include <optional>

class QImage;

namespace tessary::test {

// How a picture of one line "name / name" lays its two names out: the
// width drawn left of the separator and right of it. Ink is any pixel far
// from the colour at the rectangle's left edge (the cell's background, in
// any theme or selection); the separator is the run of ink with the widest
// gaps on both sides, which the spaces around it give and no letter has.
struct SeparatedNames {
    int left_width = 0;
    int right_width = 0;
};

std::optional<SeparatedNames> separated_names(const QImage& picture, const QRect& line);

} // namespace tessary::test
