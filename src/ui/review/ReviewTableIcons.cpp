/*
 * Finds icons by trying sources in turn and keeps the answers in one IconCache shared by the
 * lookups. Each lookup fetches it through cache(), which first empties it if the theme or style
 * has changed, then fills only the entry it needs. A null icon can be a kept answer too, meaning
 * that a source was tried and had nothing to give. The drawn picture stays outside this cache.
 */
#include "ui/review/ReviewTableIcons.hpp"

#include <QApplication>
#include <QAbstractFileIconProvider>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QStyle>

#include <optional>

namespace ReviewTableIcons {
namespace {

// Paints a framed landscape on a transparent square of n pixels. Insets and the sun have fixed
// pixel sizes, while the frame, sky and mountain grow with n. For n = 16 the sky starts at (3, 4)
// and is 10 wide and 9 high, and the mountain runs from (4, 12) over its peak at (7, 6) to (12,
// 12).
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
    // A sun 3.2 pixels across, centred 3 pixels in from the sky's right and top edges: at (10, 7)
    // for n = 16.
    painter.drawEllipse(QRectF(x + w - 3 - 1.6, y + 3 - 1.6, 3.2, 3.2));
    painter.end();
    return pixmap;
}

// The icons of file types, as the folder views show them: from the file's
// mime type through the icon theme.
QAbstractFileIconProvider& type_icon_provider()
{
    static QAbstractFileIconProvider provider;
    return provider;
}

// Serves both the picture lookup and the plain file icon it is compared with; the comparison means
// something only while both come from the same provider.
QFileIconProvider& file_icon_provider()
{
    static QFileIconProvider provider;
    return provider;
}

// Brings an icon to one size and pixel format, so that two icons can be compared pixel by pixel.
QImage image_at_16(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The icons looked up under one icon theme and one application style.
struct IconCache {
    QString theme;
    const QStyle* style = nullptr;
    std::optional<QIcon> edit;
    std::optional<QIcon> folder;
    std::optional<QIcon> file;
    std::optional<QImage> plain_file_image;
    std::optional<QIcon> theme_image;
    QHash<QString, QIcon> image_by_suffix;
    QHash<QString, QIcon> file_by_suffix;
};

IconCache& cache()
{
    static IconCache icons;
    // The theme name, fallback theme and search paths are joined into one key, so a change in any
    // of them empties the cache.
    const QString theme = QIcon::themeName() + QLatin1Char('\n') + QIcon::fallbackThemeName() + QLatin1Char('\n') +
                          QIcon::themeSearchPaths().join(QLatin1Char('\n'));
    const QStyle* style = QApplication::style();
    if (icons.theme != theme || icons.style != style) {
        // Drops every kept answer at once, the per-extension ones and the plain file image
        // included, since all may look different now.
        icons = IconCache{};
        icons.theme = theme;
        icons.style = style;
    }
    return icons;
}

QIcon standard_icon(QStyle::StandardPixmap which)
{
    QStyle* style = QApplication::style();
    return style != nullptr ? style->standardIcon(which) : QIcon();
}

// Compares pixels rather than icon objects, because two separately built QIcons can show the same
// image. If the provider has no plain file icon, nothing counts as one.
bool is_plain_file_icon(const QIcon& icon)
{
    IconCache& icons = cache();
    if (!icons.plain_file_image) {
        icons.plain_file_image = image_at_16(file_icon_provider().icon(QAbstractFileIconProvider::File));
    }
    const QImage& plain = *icons.plain_file_image;
    return !plain.isNull() && image_at_16(icon) == plain;
}

} // namespace

QIcon edit_icon()
{
    IconCache& icons = cache();
    if (!icons.edit) {
        QIcon icon = QIcon::fromTheme(QStringLiteral("edit-rename"));
        if (icon.isNull()) icon = QIcon::fromTheme(QStringLiteral("document-edit"));
        if (icon.isNull()) icon = standard_icon(QStyle::SP_FileDialogDetailedView);
        // Kept even when all three sources gave a null icon, so the search is not repeated for
        // each row.
        icons.edit = icon;
    }
    return *icons.edit;
}

QIcon folder_icon()
{
    IconCache& icons = cache();
    if (!icons.folder) icons.folder = standard_icon(QStyle::SP_DirIcon);
    return *icons.folder;
}

QIcon file_icon()
{
    IconCache& icons = cache();
    if (!icons.file) icons.file = standard_icon(QStyle::SP_FileIcon);
    return *icons.file;
}

QIcon fallback_image_icon()
{
    // Needs neither theme nor style, so it lives in its own static and survives a cache reset.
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
    if (QApplication::style() == nullptr) return {};
    IconCache& icons = cache();
    if (!icons.theme_image) {
        // Marks the theme as searched before any name is tried: if none is found, the null icon
        // stays and later calls go straight on to the file's own icon.
        icons.theme_image = QIcon();
        for (const char* name : {"image-x-generic", "image", "image-x-generic-symbolic"}) {
            QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
            if (!icon.isNull()) {
                icons.theme_image = icon;
                break;
            }
        }
    }
    if (!icons.theme_image->isNull()) return *icons.theme_image;
    if (!path.isEmpty()) {
        // Without a mime-type icon the system answers every file with its
        // plain file icon; that says nothing about a picture, so the drawn
        // picture is shown instead.
        const QFileInfo info(path);
        // Only the last extension counts, in lower case: "A.JPG" and "b.jpg" share one entry, and
        // "x.tar.gz" goes under "gz". The first file asked about decides the icon for the rest.
        const QString suffix = info.suffix().toLower();
        auto known = icons.image_by_suffix.constFind(suffix);
        if (known == icons.image_by_suffix.constEnd()) {
            QIcon icon = file_icon_provider().icon(info);
            // A null icon records that the system had nothing better for this extension, so later
            // files skip the provider and the pixel comparison.
            if (icon.isNull() || is_plain_file_icon(icon)) icon = QIcon();
            known = icons.image_by_suffix.insert(suffix, icon);
        }
        if (!known->isNull()) return *known;
    }
    QIcon drawn = fallback_image_icon();
    if (!drawn.isNull()) return drawn;
    return file_icon();
}

QIcon type_icon(const QString& path)
{
    // Without a style, nothing is looked up or kept, and the cell gets a null icon.
    if (QApplication::style() == nullptr) return {};
    if (path.isEmpty()) return file_icon();
    IconCache& icons = cache();
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    auto known = icons.file_by_suffix.constFind(suffix);
    if (known == icons.file_by_suffix.constEnd()) {
        QIcon icon = type_icon_provider().icon(info);
        // The fallback is stored under the extension as well, so a type the system does not know
        // is asked about once until the cache is emptied.
        if (icon.isNull()) icon = file_icon();
        known = icons.file_by_suffix.insert(suffix, icon);
    }
    return *known;
}

} // namespace ReviewTableIcons
