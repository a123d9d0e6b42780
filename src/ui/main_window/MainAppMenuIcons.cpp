/*
 * Paints the menu icons at run time, with no image files. draw_menu_icon opens a painter on a
 * transparent pixmap for each state and pixel ratio and hands it to a callback such as
 * llm_menu_icon, which places its shapes by fractions of the rectangle it gets, so one routine
 * serves any size. The disabled look is made in two passes: colours are capped as they are chosen,
 * then the finished pixmap is capped pixel by pixel.
 */
#include "ui/main_window/MainAppMenuIcons.hpp"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace MainAppMenuIcons {

QColor icon_color(const char* name, bool enabled, int cap)
{
    QColor color(QString::fromLatin1(name));
    // Only ever lowers the alpha: with a cap of 95, an opaque colour goes from 255 to 95, while
    // one already at 60 stays at 60.
    if (!enabled) color.setAlpha(std::min(color.alpha(), cap));
    return color;
}

namespace {

// The same rule for colours that arrive as QColor instead of by name; 110 equals icon_color's
// default cap and kCap below.
QColor capped(QColor color, bool enabled)
{
    if (!enabled) color.setAlpha(std::min(color.alpha(), 110));
    return color;
}

// Shapes that overlap add up their alpha; a disabled icon stays faint
// everywhere, so each pixel is capped as a whole as well.
QPixmap cap_alpha(const QPixmap& pixmap)
{
    constexpr int kCap = 110;
    // In a premultiplied format no colour channel may exceed the alpha, so lowering the alpha
    // means scaling red, green and blue by the same factor.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            // Skipping the faint pixels also keeps an alpha of 0 away from the division below.
            if (alpha <= kCap) continue;
            // For alpha 220 and red 200 this gives 200 * 110 / 220 = 100. As a channel is at most
            // alpha, the result is at most 110.
            const auto scale = [alpha](int channel) { return channel * kCap / alpha; };
            line[x] = qRgba(scale(qRed(line[x])), scale(qGreen(line[x])), scale(qBlue(line[x])), kCap);
        }
    }
    QPixmap capped = QPixmap::fromImage(image);
    // Keeps a double-density pixmap at its logical size; at ratio 1 it would count as twice as
    // wide and high.
    capped.setDevicePixelRatio(pixmap.devicePixelRatio());
    return capped;
}

} // namespace

QIcon draw_menu_icon(const QWidget& window, const Painter& paint)
{
    int s = window.style()->pixelMetric(QStyle::PM_SmallIconSize);
    // A style may report no usable size, and a pixmap without pixels cannot be painted on.
    if (s < 1) s = 16;
    QIcon icon;
    for (const bool enabled : {true, false}) {
        for (const int ratio : {1, 2}) {
            QPixmap pixmap(s * ratio, s * ratio);
            // Set before the painter opens. With s = 16 and ratio 2 the pixmap has 32 by 32
            // pixels, yet the painter works in 16 by 16 logical units, so the callback gets the
            // same rectangle for both ratios.
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            paint(painter, QRectF(0, 0, s, s), enabled);
            // The painter has to let go of the pixmap before it is read, replaced or added to the
            // icon.
            painter.end();
            if (!enabled) pixmap = cap_alpha(pixmap);
            icon.addPixmap(pixmap, enabled ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
        }
    }
    return icon;
}

QPainterPath sparkle_path(const QPointF& centre, qreal outer, qreal inner)
{
    const qreal cx = centre.x();
    const qreal cy = centre.y();
    // The notches between the four tips lie on the diagonals, d away from the centre on both axes,
    // which puts them about 1.02 times inner from it (0.72 * sqrt 2).
    const qreal d = 0.72 * inner;
    QPainterPath path;
    path.moveTo(cx, cy - outer);
    path.lineTo(cx + d, cy - d);
    path.lineTo(cx + outer, cy);
    path.lineTo(cx + d, cy + d);
    path.lineTo(cx, cy + outer);
    path.lineTo(cx - d, cy + d);
    path.lineTo(cx - outer, cy);
    path.lineTo(cx - d, cy - d);
    path.closeSubpath();
    return path;
}

QPainterPath tag_path(const QRectF& r)
{
    const qreal l = r.left(), t = r.top(), w = r.width(), h = r.height();
    QPainterPath path;
    // Five corners with the point to the right. The shape leaves a margin inside r: it spans 0.14
    // to 0.94 of the width and 0.24 to 0.76 of the height.
    path.moveTo(l + 0.14 * w, t + 0.24 * h);
    path.lineTo(l + 0.66 * w, t + 0.24 * h);
    path.lineTo(l + 0.94 * w, t + 0.5 * h);
    path.lineTo(l + 0.66 * w, t + 0.76 * h);
    path.lineTo(l + 0.14 * w, t + 0.76 * h);
    path.closeSubpath();
    return path;
}

void llm_menu_icon(QPainter& painter, const QRectF& rect, bool enabled)
{
    const qreal x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    painter.save();
    painter.setPen(Qt::NoPen);
    const QPointF big(x + 0.56 * w, y + 0.48 * h);
    QLinearGradient gradient(big - QPointF(0.27 * w, 0.27 * w), big + QPointF(0.27 * w, 0.27 * w));
    gradient.setColorAt(0, icon_color("#ffd866", enabled));
    gradient.setColorAt(1, icon_color("#ff6b9f", enabled));
    painter.setBrush(gradient);
    painter.drawPath(sparkle_path(big, 0.27 * w, 0.12 * w));
    painter.setBrush(icon_color("#8a7cff", enabled));
    painter.drawPath(sparkle_path(QPointF(x + 0.28 * w, y + 0.28 * h), 0.13 * w, 0.06 * w));
    painter.drawEllipse(QRectF(x + 0.83 * w, y + 0.81 * h, 0.09 * w, 0.09 * w));
    painter.restore();
}

void whitelist_menu_icon(QPainter& painter, const QRectF& rect, bool enabled)
{
    const qreal x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    painter.save();
    painter.setPen(Qt::NoPen);
    // A lower cap than the front tag's 110, so the back tag stays the fainter layer when disabled.
    painter.setBrush(icon_color("#f472b6", enabled, 95));
    painter.drawPath(tag_path(QRectF(x + 0.12 * w, y + 0.06 * h, 0.80 * w, 0.80 * h)));

    // The same size as the back tag, shifted left and down by a tenth of the icon.
    const QRectF front(x + 0.02 * w, y + 0.16 * h, 0.80 * w, 0.80 * h);
    const qreal fl = front.left(), ft = front.top(), fw = front.width(), fh = front.height();
    QLinearGradient gradient(front.topLeft(), front.bottomRight());
    gradient.setColorAt(0, icon_color("#ffe08a", enabled));
    gradient.setColorAt(1, icon_color("#ffc857", enabled));
    painter.setBrush(gradient);
    painter.setPen(QPen(icon_color("#1f2937", enabled), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tag_path(front));

    painter.save();
    // Clear erases what is already painted, so the hole shows the menu behind the icon. The inner
    // save and restore confine the mode; without them the check mark would erase as well.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::transparent);
    painter.drawEllipse(QRectF(fl + 0.12 * fw, ft + 0.41 * fh, 0.13 * fw, 0.13 * fw));
    painter.restore();

    const qreal cy = ft + 0.5 * fh;
    QPainterPath check;
    check.moveTo(fl + 0.40 * fw, cy);
    check.lineTo(fl + 0.5 * fw, cy + 0.12 * fh);
    check.lineTo(fl + 0.68 * fw, cy - 0.12 * fh);
    painter.setPen(QPen(icon_color("#1f2937", enabled), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(check);
    painter.restore();
}

// The colours come in threes, one per card: gradient start, gradient end, glyph. c1 to c3 belong
// to the front card, c4 to c6 to the upper one, c7 to c9 to the lower one.
void draw_translation_cards(QPainter& painter, const QRectF& rect, bool enabled, const QColor& c1, const QColor& c2,
                            const QColor& c3, const QColor& c4, const QColor& c5, const QColor& c6,
                            const QColor& c7, const QColor& c8, const QColor& c9)
{
    const qreal x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    const auto card = [&](QPointF top_left, const QColor& top, const QColor& bottom, const QString& glyph,
                          const QColor& glyph_color, qreal factor) {
        const QRectF r(top_left, QSizeF(0.5 * w, 0.5 * h));
        QLinearGradient gradient(r.topLeft(), r.bottomRight());
        gradient.setColorAt(0, capped(top, enabled));
        gradient.setColorAt(1, capped(bottom, enabled));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        const qreal radius = std::max(0.16 * r.width(), 2.0);
        painter.drawRoundedRect(r, radius, radius, Qt::AbsoluteSize);
        QFont font = QApplication::font();
        font.setWeight(QFont::Bold);
        // The lower bounds matter at small sizes: in a 16 pixel icon a card is 8 high, so 8 * 0.44
        // gives 3, raised to 7, and the radius of 1.28 becomes 2.
        font.setPixelSize(std::max(7, static_cast<int>(r.height() * factor)));
        painter.setFont(font);
        painter.setPen(capped(glyph_color, enabled));
        painter.drawText(r, Qt::AlignCenter, glyph);
    };
    painter.save();
    card(QPointF(x + 0.42 * w, y + 0.03 * h), c4, c5, QString(QChar(0x3042)), c6, 0.44);
    card(QPointF(x + 0.36 * w, y + 0.47 * h), c7, c8, QString(QChar(0x6587)), c9, 0.40);
    // Drawn last because this card overlaps both others and must lie on top.
    card(QPointF(x + 0.04 * w, y + 0.22 * h), c1, c2, QStringLiteral("A"), c3, 0.54);
    painter.restore();
}

void interface_language_menu_icon(QPainter& painter, const QRectF& rect, bool enabled)
{
    // Only the palette tells this icon from the category language one: blues here, greys there.
    draw_translation_cards(painter, rect, enabled, QColor("#1a59c9"), QColor("#1847b7"), QColor("#d8b4fe"),
                           QColor("#6677ff"), QColor("#5160e8"), QColor("#bcdcff"), QColor("#4fc0ff"),
                           QColor("#37a6f5"), QColor("#dff7ff"));
}

void category_language_menu_icon(QPainter& painter, const QRectF& rect, bool enabled)
{
    draw_translation_cards(painter, rect, enabled, QColor("#1f2937"), QColor("#374151"), QColor("#f9fafb"),
                           QColor("#f3f4f6"), QColor("#d7dbe3"), QColor("#1f2937"), QColor("#6b7280"),
                           QColor("#4b5563"), QColor("#f9fafb"));
}

} // namespace MainAppMenuIcons
