/*
 * Lets the base style paint a control first and then strokes a ring over it when it has focus, so
 * the base cannot cover the ring. The three draw overrides differ in which elements and states
 * they accept and share draw_ring(). The ring's colour is worked out from the option's palette at
 * each paint, so nothing here has to be told of a palette change.
 */
#include "ui/widgets/FocusRingStyle.hpp"

#include "ui/widgets/AppTheme.hpp"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace {

// Blends channel by channel: t = 0 gives a, t = 1 gives b. Alpha is not carried over, so the
// result is opaque.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - t) + b.redF() * t),
                            static_cast<float>(a.greenF() * (1 - t) + b.greenF() * t),
                            static_cast<float>(a.blueF() * (1 - t) + b.blueF() * t));
}

// Creates a new instance even for the application's current style, because the proxy takes
// ownership of the style it is handed. A name the factory does not know gives null, which
// QProxyStyle takes as the default style.
QStyle* base_style(const QString& name)
{
    const QString key = !name.isEmpty() ? name
                        : QApplication::style() != nullptr ? QApplication::style()->name()
                                                           : QStringLiteral("Fusion");
    return QStyleFactory::create(key);
}

} // namespace

FocusRingStyle::FocusRingStyle(const QString& base) : QProxyStyle(base_style(base)) {}

QColor FocusRingStyle::unfocused_outline(const QPalette& palette)
{
    // The outline Fusion draws around buttons and fields.
    return palette.color(QPalette::Window).darker(140);
}

QColor FocusRingStyle::ring_colour(const QPalette& palette)
{
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor text = palette.color(QPalette::WindowText);
    const QColor surfaces[] = {palette.color(QPalette::Window), palette.color(QPalette::Base),
                               palette.color(QPalette::Button), unfocused_outline(palette)};
    // The highlight where it stands out enough, else moved towards the text
    // just far enough (the text always stands out from the window).
    QColor best = text;
    // Each step moves 5% of the way: step 3 is 85% highlight and 15% text. The first candidate
    // that passes is the one closest to the highlight.
    for (int step = 0; step <= 20; ++step) {
        const QColor candidate = mix(highlight, text, step / 20.0);
        // 21 is the highest contrast ratio there is, so the loop can only lower it. The weakest
        // surface decides: ratios of 5.0, 4.4, 3.9 and 2.8 reject the candidate.
        double least = 21.0;
        for (const QColor& surface : surfaces) least = std::min(least, AppTheme::contrast(candidate, surface));
        if (least >= 3.0) return candidate;
    }
    // Reached when even the plain text colour, tried at step 20, stays under 3:1 against one of
    // the surfaces.
    return best;
}

void FocusRingStyle::draw_ring(const QStyleOption* option, QPainter* painter) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(ring_colour(option->palette), kRingWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // A pen two wide straddles its line: one pixel in keeps it inside.
    painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_FrameLineEdit && (option->state & State_HasFocus) && (option->state & State_Enabled)) {
        draw_ring(option, painter);
    }
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // Needs the keyboard state too, so a button focused by a mouse click gets no ring, unlike the
    // fields and boxes, which show it however the focus came.
    if (element == CE_PushButtonBevel && (option->state & State_HasFocus) &&
        (option->state & State_KeyboardFocusChange)) {
        draw_ring(option, painter);
    }
}

void FocusRingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if ((control == CC_ComboBox || control == CC_SpinBox) && (option->state & State_HasFocus)) {
        draw_ring(option, painter);
    }
}
