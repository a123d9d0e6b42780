/*
 * Paints a path cell by preparing a copy of the view's option and letting the style draw it, so
 * selection and focus look as in other cells.
 */
#include "ui/review/ReviewPathDelegate.hpp"

#include "config/UnicodeText.hpp"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

ReviewPathDelegate::ReviewPathDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

ReviewPathDelegate::~ReviewPathDelegate() = default;

QString ReviewPathDelegate::shown_text(const QString& path)
{
    return UnicodeText::path_in_reading_order(path);
}

void ReviewPathDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    // Elided first, marked after: an ellipsis cut through the marks would
    // drop one and let two names run together again.
    const QWidget* widget = shown.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    const QRect text_rect = style->subElementRect(QStyle::SE_ItemViewItemText, &shown, widget);
    // The style keeps this margin on both sides of the text. With a margin of 3, a cell text 100
    // pixels wide leaves 94 for the path; eliding to the full 100 could make the style shorten the
    // marked text a second time.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    shown.text = shown_text(shown.fontMetrics.elidedText(shown.text, Qt::ElideMiddle, text_rect.width() - 2 * margin));
    style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, widget);
}

void ReviewPathDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->textElideMode = Qt::ElideMiddle;
    // Set after the base class has filled the option, which would otherwise overwrite it.
    option->features &= ~QStyleOptionViewItem::WrapText;
}
