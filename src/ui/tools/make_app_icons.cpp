// Draws the application icon at every size the window icon offers, the
// logo and the maker's logo (the About dialog's Credits tab), as PNG files:
//   make_app_icons <output_dir>
// Each size is drawn on its own (not scaled from a large one), so the small
// icons stay crisp. The drawing has no randomness and the PNG writer stores
// no time, so the same sources give the same bytes.
#include "ui/main_window/MainAppMenuIcons.hpp"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>

namespace {

void draw_icon(QPainter& painter, qreal size)
{
    const qreal s = size;
    // The folder's back with its tab.
    QPainterPath back;
    back.setFillRule(Qt::WindingFill);
    const qreal radius = s * 0.07;
    back.addRoundedRect(QRectF(s * 0.06, s * 0.16, s * 0.40, s * 0.20), radius, radius);
    back.addRoundedRect(QRectF(s * 0.06, s * 0.24, s * 0.88, s * 0.62), radius, radius);
    painter.setPen(Qt::NoPen);
    QLinearGradient back_fill(QPointF(0, s * 0.16), QPointF(0, s * 0.86));
    back_fill.setColorAt(0, QColor("#3b7ddd"));
    back_fill.setColorAt(1, QColor("#1f4fa8"));
    painter.setBrush(back_fill);
    painter.drawPath(back.simplified());

    // The front flap.
    QLinearGradient front_fill(QPointF(0, s * 0.34), QPointF(0, s * 0.90));
    front_fill.setColorAt(0, QColor("#6aa8ff"));
    front_fill.setColorAt(1, QColor("#2f6fd6"));
    painter.setBrush(front_fill);
    painter.drawRoundedRect(QRectF(s * 0.06, s * 0.34, s * 0.88, s * 0.56), radius, radius);

    // The model sparkle on the flap, as in the model menu's icon.
    const QRectF mark(s * 0.24, s * 0.36, s * 0.52, s * 0.52);
    MainAppMenuIcons::llm_menu_icon(painter, mark, true);
}

bool write_png(const QString& path, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    draw_icon(painter, size);
    painter.end();
    return image.save(path, "PNG");
}

// The maker's mark: a rounded square with a "q" and an "n" drawn as strokes
// (no font, so every machine draws the same bytes).
bool write_maker_logo(const QString& path, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const qreal s = size;
    QLinearGradient fill(QPointF(0, 0), QPointF(s, s));
    fill.setColorAt(0, QColor("#2b2f3a"));
    fill.setColorAt(1, QColor("#11141b"));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.18, s * 0.18);

    QPen pen(QColor("#6aa8ff"), s * 0.085, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // "q": a bowl and a descender.
    painter.drawEllipse(QRectF(s * 0.16, s * 0.30, s * 0.30, s * 0.30));
    painter.drawLine(QPointF(s * 0.46, s * 0.32), QPointF(s * 0.46, s * 0.80));
    // "n": a stem and an arch.
    pen.setColor(QColor("#f2f4f8"));
    painter.setPen(pen);
    QPainterPath n;
    n.moveTo(s * 0.58, s * 0.60);
    n.lineTo(s * 0.58, s * 0.31);
    n.moveTo(s * 0.58, s * 0.42);
    n.cubicTo(s * 0.60, s * 0.28, s * 0.84, s * 0.26, s * 0.84, s * 0.44);
    n.lineTo(s * 0.84, s * 0.60);
    painter.drawPath(n);
    painter.end();
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output_dir>\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const int size : {16, 32, 64, 128, 256, 512}) {
        const QString path = QStringLiteral("%1/icon_%2x%2.png").arg(out).arg(size);
        if (!write_png(path, size)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    if (!write_png(out + QStringLiteral("/logo.png"), 256)) {
        std::fprintf(stderr, "cannot write the logo\n");
        return 1;
    }
    if (!write_maker_logo(out + QStringLiteral("/qn_logo.png"), 320)) {
        std::fprintf(stderr, "cannot write the maker's logo\n");
        return 1;
    }
    return 0;
}
