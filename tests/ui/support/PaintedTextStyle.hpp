#pragma once

#include <QProxyStyle>
#include <QString>
#include <QStyleOptionViewItem>

#include <map>
#include <utility>

namespace tessary::test {

// A style that keeps the text each cell of a view was given to paint (by
// row and column), as its delegate handed it over: marks and all.
class PaintedTextStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_ItemViewItem) {
            const auto* item = static_cast<const QStyleOptionViewItem*>(option);
            painted_[{item->index.row(), item->index.column()}] = item->text;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QString painted(int row, int column) const
    {
        const auto found = painted_.find({row, column});
        return found != painted_.end() ? found->second : QString();
    }

private:
    mutable std::map<std::pair<int, int>, QString> painted_;
};

} // namespace tessary::test
