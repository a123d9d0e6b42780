#include "ui/review/ReviewPathDelegate.hpp"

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

void ReviewPathDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = shown_text(option->text);
    option->textElideMode = Qt::ElideMiddle;
    option->features &= ~QStyleOptionViewItem::WrapText;
}
