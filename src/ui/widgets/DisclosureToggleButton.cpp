/*
 * Paints a checkable tool button as a bare branch arrow, leaving the shape to the current style
 * and drawing no button frame or icon.
 */
#include "ui/widgets/DisclosureToggleButton.hpp"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

DisclosureToggleButton::DisclosureToggleButton(QWidget* parent) : QToolButton(parent)
{
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setArrowType(Qt::NoArrow);
    setAutoRaise(true);
    setFixedSize(14, 14);
}

void DisclosureToggleButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    option.rect = rect();
    // Styles draw the arrow for a branch marked as having children; State_Open then turns it to
    // its unfolded form.
    option.state |= QStyle::State_Children;
    if (isChecked()) option.state |= QStyle::State_Open;
    style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, &painter, this);
}
