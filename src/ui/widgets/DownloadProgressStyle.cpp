/*
 * Gives a progress bar one fixed size and look, worked out from the bar's own size hint.
 */
#include "ui/widgets/DownloadProgressStyle.hpp"

#include <QFontMetrics>
#include <QProgressBar>

#include <algorithm>

namespace DownloadProgressStyle {

void configure(QProgressBar* bar)
{
    if (bar == nullptr) return;
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Read before the style sheet below, which can change the hint. A hint of 110 x 22 gives a bar
    // of 330 x 22.
    const QSize hint = bar->sizeHint();
    const int width = hint.width() > 0 ? 3 * hint.width() : 360;
    const int height = hint.height() > 0 ? hint.height() : std::max(bar->fontMetrics().height(), 12);
    bar->setFixedWidth(width);
    bar->setFixedHeight(height);
    bar->setTextVisible(false);
    bar->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid #d0d0d0; border-radius: 4px; background: #f4f4f4; }"
        "QProgressBar::chunk { background-color: #0a84ff; border-radius: 3px; }"));
}

} // namespace DownloadProgressStyle
