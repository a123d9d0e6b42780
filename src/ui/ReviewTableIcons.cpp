/*
 * Picks icons by falling through sources: first the desktop theme, then the system or the style,
 * and for pictures an image drawn here. The file icon provider and the drawn icon are
 * function-local statics, built at first use and then shared by later calls. They rely on pixmaps,
 * so the application object must exist before these functions are called.
 */
#include "ui/ReviewTableIcons.hpp"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QStyle>

namespace ReviewTableIcons {
namespace {

// Paints a framed landscape on a transparent n by n pixmap. For n = 16 the sky starts at (3, 4)
// and is 10 by 9, the mountain joins (4, 12), (7, 6) and (12, 12), and the sun is centred on (10,
// 7).
QPixmap draw_fallback_image(int n)
{
    QPixmap pixmap(n, n);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);

    painter.setPen(QPen(QColor(120, 120, 120), 1.0));
    painter.setBrush(QColor(240, 240, 240));
    painter.drawRoundedRect(QRectF(1, 1, n - 2, n - 2), 2, 2, Qt::AbsoluteSize);

    painter.setPen(Qt::NoPen);
    const QRectF sky(3, 4, n - 6, n - 7);
    painter.setBrush(QColor(140, 200, 245));
    painter.drawRect(sky);

    const qreal x = sky.left();
    const qreal y = sky.top();
    const qreal w = sky.width();
    const qreal h = sky.height();
    QPolygonF mountain;
    mountain << QPointF(x + 1, y + h - 1) << QPointF(x + w / 2 - 1, y + 2) << QPointF(x + w - 1, y + h - 1);
    painter.setBrush(QColor(90, 170, 125));
    painter.drawPolygon(mountain, Qt::OddEvenFill);

    painter.setBrush(QColor(255, 210, 80));
    painter.drawEllipse(QRectF(x + w - 3 - 1.6, y + 3 - 1.6, 3.2, 3.2));
    // Painting must end before the pixmap is handed out, as the painter still refers to it.
    painter.end();
    return pixmap;
}

QFileIconProvider& file_icon_provider()
{
    static QFileIconProvider provider;
    return provider;
}

// Brings icons to one size and pixel format, so that two of them can be compared pixel by pixel.
QImage image_at_16(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool is_plain_file_icon(const QIcon& icon)
{
    // A null reference image counts as no match, so the system's icon is then kept.
    const QImage plain = image_at_16(file_icon_provider().icon(QAbstractFileIconProvider::File));
    return !plain.isNull() && image_at_16(icon) == plain;
}

} // namespace

// Tries two theme names, then the style's detailed-view icon; the result is null if none of them
// is there.
QIcon edit_icon()
{
    QIcon icon = QIcon::fromTheme(QStringLiteral("edit-rename"));
    if (icon.isNull()) icon = QIcon::fromTheme(QStringLiteral("document-edit"));
    if (icon.isNull() && QApplication::style() != nullptr) {
        icon = QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    }
    return icon;
}

QIcon fallback_image_icon()
{
    // Drawn at 16 and 32 pixels, so both sizes are painted in their own resolution instead of
    // being scaled.
    static const QIcon icon = [] {
        QIcon built;
        built.addPixmap(draw_fallback_image(16), QIcon::Normal, QIcon::Off);
        built.addPixmap(draw_fallback_image(32), QIcon::Normal, QIcon::Off);
        return built;
    }();
    return icon;
}

QIcon image_icon(const QString& path)
{
    QStyle* style = QApplication::style();
    if (style == nullptr) return {};
    // The order of the names is the order of preference; the first one the theme knows wins,
    // whatever the path is.
    for (const char* name : {"image-x-generic", "image", "image-x-generic-symbolic"}) {
        QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
        if (!icon.isNull()) return icon;
    }
    if (!path.isEmpty()) {
        // Without a mime-type icon the system answers every file with its
        // plain file icon; that says nothing about a picture, so the drawn
        // picture is shown instead.
        QIcon icon = file_icon_provider().icon(QFileInfo(path));
        if (!icon.isNull() && !is_plain_file_icon(icon)) return icon;
    }
    QIcon drawn = fallback_image_icon();
    if (!drawn.isNull()) return drawn;
    return style->standardIcon(QStyle::SP_FileIcon);
}

} // namespace ReviewTableIcons
