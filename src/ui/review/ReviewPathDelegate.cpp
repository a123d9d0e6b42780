#include "ui/review/ReviewPathDelegate.hpp"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace {

constexpr char16_t kLeftToRightMark = 0x200E;
constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

bool holds_right_to_left(const QString& text)
{
    for (const char32_t code_point : text.toUcs4()) {
        const QChar::Direction direction = QChar::direction(code_point);
        if (direction == QChar::DirR || direction == QChar::DirAL) return true;
    }
    return false;
}

bool is_separator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }

} // namespace

ReviewPathDelegate::ReviewPathDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

ReviewPathDelegate::~ReviewPathDelegate() = default;

QString ReviewPathDelegate::shown_text(const QString& path)
{
    if (!holds_right_to_left(path)) return path;
    QString shown;
    shown.reserve(path.size() + 16);
    shown += QChar(kLeftToRightMark);
    qsizetype start = 0;
    const auto close_name = [&](qsizetype end) {
        if (end > start) {
            shown += QChar(kFirstStrongIsolate);
            shown += QStringView(path).mid(start, end - start);
            shown += QChar(kPopDirectionalIsolate);
        }
    };
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!is_separator(path[i])) continue;
        close_name(i);
        shown += path[i];
        start = i + 1;
    }
    close_name(path.size());
    return shown;
}

void ReviewPathDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    // Elided first, isolated after: an ellipsis cut through an isolated
    // name would drop its isolate and let two names run together again.
    const QWidget* widget = shown.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    const QRect text_rect = style->subElementRect(QStyle::SE_ItemViewItemText, &shown, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    shown.text = shown_text(shown.fontMetrics.elidedText(shown.text, Qt::ElideMiddle, text_rect.width() - 2 * margin));
    style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, widget);
}

void ReviewPathDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->textElideMode = Qt::ElideMiddle;
    option->features &= ~QStyleOptionViewItem::WrapText;
}
