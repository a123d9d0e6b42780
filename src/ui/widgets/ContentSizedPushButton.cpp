/*
 * Works out a push button's size from its current text, icon and menu arrow, then lets the style
 * add its frame. The minimum is the same as the preferred size, so a layout that respects minimum
 * sizes cannot cut the label off.
 */
#include "ui/widgets/ContentSizedPushButton.hpp"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

ContentSizedPushButton::ContentSizedPushButton(QWidget* parent) : QPushButton(parent) {}

QSize ContentSizedPushButton::sizeHint() const
{
    // Polishing first makes the style's font count in the measurements below.
    ensurePolished();
    QStyleOptionButton option;
    initStyleOption(&option);
    const QFontMetrics& metrics = option.fontMetrics;
    const QSize text_size = metrics.size(Qt::TextShowMnemonic, option.text);
    int height = std::max(text_size.height(), metrics.height());
    int width = text_size.width();
    if (!option.icon.isNull()) {
        height = std::max(height, option.iconSize.height());
        width += option.iconSize.width() + (option.text.isEmpty() ? 0 : 4);
    }
    option.rect.setSize(QSize(width, height));
    if (menu() != nullptr) width += style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, this);
    // Padding on both sides is at least one line height: with a 16 pixel font and a margin of 6,
    // it adds 32.
    width += 2 * std::max(metrics.height(), style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this));
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(width, height), this);
}

QSize ContentSizedPushButton::minimumSizeHint() const { return sizeHint(); }
