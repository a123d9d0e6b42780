#pragma once

#include <QColor>
#include <QProxyStyle>

class QPalette;

// The window style with a focus ring a keyboard user can find: a focused
// push button, line edit, combo box or spin box wears a ring two pixels
// wide in a colour that stands 3:1 from the window, the field and the
// control's own unfocused outline, light or dark. The base style's own mark
// (a one-pixel change of the outline's colour) is too faint to follow.
class FocusRingStyle : public QProxyStyle {
public:
    static constexpr int kRingWidth = 2;

    // Over the style of that name (the application's current one when empty).
    explicit FocusRingStyle(const QString& base_style = QString());

    // The ring's colour in this palette.
    static QColor ring_colour(const QPalette& palette);
    // The outline the base style draws around an unfocused control.
    static QColor unfocused_outline(const QPalette& palette);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    void draw_ring(const QStyleOption* option, QPainter* painter) const;
};
