#pragma once

#include <QColor>
#include <QIcon>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <functional>

class QPainter;
class QWidget;

// The four menu icons painted in code (model choice, whitelists, interface
// and category language), and their shapes. Each icon holds the style's
// small-icon size and twice that, normal and disabled; disabled drawing caps
// every colour's alpha.
namespace MainAppMenuIcons {

using Painter = std::function<void(QPainter&, const QRectF&, bool enabled)>;

QIcon draw_menu_icon(const QWidget& window, const Painter& paint);

void llm_menu_icon(QPainter& painter, const QRectF& rect, bool enabled);
void whitelist_menu_icon(QPainter& painter, const QRectF& rect, bool enabled);
void interface_language_menu_icon(QPainter& painter, const QRectF& rect, bool enabled);
void category_language_menu_icon(QPainter& painter, const QRectF& rect, bool enabled);

QPainterPath sparkle_path(const QPointF& centre, qreal outer, qreal inner);
QPainterPath tag_path(const QRectF& rect);
void draw_translation_cards(QPainter& painter, const QRectF& rect, bool enabled, const QColor& c1, const QColor& c2,
                            const QColor& c3, const QColor& c4, const QColor& c5, const QColor& c6,
                            const QColor& c7, const QColor& c8, const QColor& c9);

// A named colour, its alpha lowered to at most cap when disabled.
QColor icon_color(const char* name, bool enabled, int cap = 110);

} // namespace MainAppMenuIcons
