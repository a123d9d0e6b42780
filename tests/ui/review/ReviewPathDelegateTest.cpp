#include "ui/review/ReviewPathDelegate.hpp"

#include <QFont>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// Where each name of a path begins on the line, left to right: the caret
// position before its first character, read from the laid-out line.
std::vector<qreal> name_positions(const QString& shown, const QStringList& names)
{
    QTextLayout layout(shown, QFont());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    std::vector<qreal> positions;
    qsizetype from = 0;
    for (const QString& name : names) {
        const qsizetype at = shown.indexOf(name, from);
        EXPECT_GE(at, 0) << name.toStdString();
        // The middle of the name's first letter: its side is the reading
        // side, whatever the name's direction.
        const qreal left = line.cursorToX(static_cast<int>(at));
        const qreal right = line.cursorToX(static_cast<int>(at + 1));
        positions.push_back((left + right) / 2);
        from = at + name.size();
    }
    return positions;
}

// Folder names in right-to-left scripts keep their places from the root to
// the file: the second name of a path is right of the first.
TEST(ReviewPathDelegateTest, RightToLeftNamesKeepTheOrderOfThePath)
{
    const QStringList cases[] = {
        {"slow", "مستندات", "فواتير", "a.pdf"},
        {"home", "מסמכים", "חשבוניות", "2024", "ק.pdf"},
        {"مستندات", "Invoices", "فواتير"},
        {"data", "مستندات 2024", "tax"},
    };
    for (const QStringList& names : cases) {
        const QString path = QLatin1Char('/') + names.join(QLatin1Char('/'));
        const std::vector<qreal> x = name_positions(ReviewPathDelegate::shown_text(path), names);
        for (std::size_t i = 1; i < x.size(); ++i) {
            EXPECT_LT(x[i - 1], x[i]) << path.toStdString() << ": " << names[static_cast<int>(i)].toStdString();
        }
    }
    // A category and its subcategory, as the history shows them.
    for (const QStringList& names : {QStringList{"مستندات", "ملاحظات"}, QStringList{"מסמכים", "חשבוניות"}}) {
        const QString path = names.join(QStringLiteral(" / "));
        const std::vector<qreal> x = name_positions(ReviewPathDelegate::shown_text(path), names);
        for (std::size_t i = 1; i < x.size(); ++i) {
            EXPECT_LT(x[i - 1], x[i]) << path.toStdString() << ": " << names[static_cast<int>(i)].toStdString();
        }
    }
}

TEST(ReviewPathDelegateTest, ALeftToRightPathIsShownAsItIs)
{
    for (const QString& path : {QStringLiteral("/home/ana/Documents/Invoices/a.pdf"),
                               QStringLiteral("C:\\Daten\\Rechnungen\\ü.pdf"), QString()}) {
        EXPECT_EQ(ReviewPathDelegate::shown_text(path), path);
    }
}

} // namespace
