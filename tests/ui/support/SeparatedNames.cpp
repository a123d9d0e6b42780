/*
 * Measures the two names in a picture of a line by scanning its pixel columns. Neighbouring
 * columns with ink are joined into runs, and the inner run with the widest clear space on its
 * narrower side is taken as the separator.
 */
#include "SeparatedNames.hpp"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tessary::test {

std::optional<SeparatedNames> separated_names(const QImage& picture, const QRect& line)
{
    const QRect area = line.intersected(picture.rect());
    if (area.isEmpty()) return std::nullopt;
    // Sampled at half height on the left edge, so that pixel must show background and not a
    // letter.
    const int background = qGray(picture.pixel(area.left(), area.center().y()));
    const auto inked = [&](int x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (std::abs(qGray(picture.pixel(x, y)) - background) > 80) return true;
        }
        return false;
    };
    struct Run {
        int begin;
        int end; // one past
    };
    std::vector<Run> runs;
    for (int x = area.left(); x <= area.right(); ++x) {
        if (!inked(x)) continue;
        if (!runs.empty() && runs.back().end == x) {
            ++runs.back().end;
        } else {
            runs.push_back({x, x + 1});
        }
    }
    // A separator needs a run on each side of it.
    if (runs.size() < 3) return std::nullopt;
    std::size_t separator = 1;
    int widest = -1;
    for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
        const int gaps = std::min(runs[i].begin - runs[i - 1].end, runs[i + 1].begin - runs[i].end);
        // With runs 0-10, 12-20, 26-28 and 34-50 the smaller gaps are 2 and 6, so 26-28 is the
        // separator. The result is then 26 and 22, each including the gap beside the separator. On
        // a tie the leftmost run stays.
        if (gaps > widest) {
            widest = gaps;
            separator = i;
        }
    }
    return SeparatedNames{runs[separator].begin - runs.front().begin, runs.back().end - runs[separator].end};
}

} // namespace tessary::test
