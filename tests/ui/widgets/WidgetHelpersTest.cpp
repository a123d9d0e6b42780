/*
 * Runs small interface helpers on real Qt widgets and compares what they leave behind: texts,
 * sizes, pixels and the clipboard. The tests are independent of each other, but widgets, pixmaps
 * and the clipboard all need a running QApplication. Two small subclasses, a progress bar and a
 * proxy style, hand the helpers chosen sizes, so the expected numbers do not hang on the
 * platform's style. Where a helper takes a pointer to a widget, the tests also pass null.
 */
#include "ui/widgets/AppIconResources.hpp"
#include "ui/widgets/ContentSizedPushButton.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/widgets/DownloadProgressStyle.hpp"
#include "ui/main_window/MainAppEditActions.hpp"
#include "ui/main_window/MainAppMenuIcons.hpp"

#include "IsolatedTest.hpp"
#include "MessageBoxAnswerer.hpp"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QProxyStyle>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using tessary::test::MessageBoxAnswerer;

namespace {

TEST(DialogUtils, TheErrorBoxShowsTheMessageAsPlainText)
{
    QWidget parent;
    // Created before the call, so that it is in place when the box opens; seen then holds what the
    // box showed.
    MessageBoxAnswerer answerer;
    DialogUtils::show_error_dialog(&parent, "<b>x</b>");
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].title, "Error");
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Critical);
    // The tags must come through as typed. Rich text would swallow them and show a bold x.
    EXPECT_EQ(answerer.seen[0].text, "<b>x</b>");
    EXPECT_EQ(answerer.seen[0].text_format, Qt::PlainText);
    EXPECT_EQ(answerer.seen[0].buttons, QStringList{"OK"});
}

// A progress bar whose size hint can be chosen.
class HintedBar : public QProgressBar {
public:
    QSize hint;
    QSize sizeHint() const override { return hint; }
};

TEST(DialogUtils, AWindowTitleDropsTheEllipsisOfTheEntryThatOpensIt)
{
    const struct {
        // The entry is UTF-8 menu text and the title is what must be left of it. Three dots and
        // the single ellipsis character both go, together with a space before them, while one full
        // stop stays: "Wait." comes back unchanged.
        const char* entry;
        const char* title;
    } cases[] = {{"Manage local backends...", "Manage local backends"},
                 {"Gérer les moteurs locaux …", "Gérer les moteurs locaux"},
                 {"管理本地后端...", "管理本地后端"},
                 {"Undo last run", "Undo last run"},
                 {"Wait.", "Wait."}};
    for (const auto& c : cases) {
        EXPECT_EQ(DialogUtils::window_title(QString::fromUtf8(c.entry)).toStdString(), c.title) << c.entry;
    }
}

TEST(DialogUtils, AShortMessageBoxLeavesRoomForItsTitle)
{
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Undo last run"));
    box.setText(QStringLiteral("None."));
    box.setStandardButtons(QMessageBox::Ok);
    // Title and text are set first, so the helper sees the finished box. The text is far shorter
    // than the title and cannot be relied on to make the box wide enough.
    DialogUtils::make_room_for_title(box);
    box.show();
    QApplication::processEvents();
    EXPECT_GE(box.width(), DialogUtils::title_bar_width(box));
    // The width for the title bar must be more than the bare title text measured in the box's
    // font.
    EXPECT_GT(DialogUtils::title_bar_width(box), QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()));
    box.close();
}

TEST(DownloadProgressStyle, ABarGetsItsFixedLook)
{
    HintedBar bar;
    // The hint's height of 18 is expected back as the fixed height, while its width of 100 is not:
    // the bar becomes 300 wide. Equal minimum and maximum sizes are what pin it.
    bar.hint = QSize(100, 18);
    DownloadProgressStyle::configure(&bar);
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 100);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(bar.minimumSize(), QSize(300, 18));
    EXPECT_EQ(bar.maximumSize(), QSize(300, 18));
    EXPECT_FALSE(bar.isTextVisible());
    EXPECT_EQ(bar.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(bar.styleSheet(),
              "QProgressBar { border: 1px solid #d0d0d0; border-radius: 4px; background: #f4f4f4; }"
              "QProgressBar::chunk { background-color: #0a84ff; border-radius: 3px; }");

    HintedBar invalid;
    // An invalid hint has no height to take over, so the bar is expected at 360 wide and at least
    // 12 high.
    invalid.hint = QSize(-1, -1);
    DownloadProgressStyle::configure(&invalid);
    EXPECT_EQ(invalid.width(), 360);
    EXPECT_GE(invalid.height(), 12);
    // A null bar must be tolerated; this passes by returning at all.
    DownloadProgressStyle::configure(nullptr);
}

TEST(AppIconResources, TheWindowIconHoldsEverySizeOrTheLogo)
{
    const QIcon icon = AppIconResources::build_window_icon();
    const QList<QSize> sizes = icon.availableSizes();
    // An icon that had fallen back to the logo would hold a single size and stop the test here.
    ASSERT_EQ(sizes.size(), 6);
    for (const auto& resource : AppIconResources::window_icon_resources()) {
        EXPECT_TRUE(sizes.contains(resource.size)) << resource.path.toStdString();
        // Loading the file directly shows that the size in the table is the picture's real size.
        const QImage image(resource.path);
        EXPECT_EQ(image.size(), resource.size) << resource.path.toStdString();
    }
    EXPECT_FALSE(QImage(AppIconResources::fallback_image()).isNull());

    // Only one size present: that size; none: the logo.
    const auto& all = AppIconResources::window_icon_resources();
    // The first path does not exist and the second entry is real, so the icon must hold 32 by 32
    // alone, with neither an empty 16 by 16 entry nor the logo added.
    std::vector<AppIconResources::IconResource> one{{":/missing/16.png", QSize(16, 16)}, all[1]};
    EXPECT_EQ(AppIconResources::build_window_icon(one, AppIconResources::fallback_image()).availableSizes(),
              QList<QSize>{QSize(32, 32)});
    std::vector<AppIconResources::IconResource> none{{":/missing/16.png", QSize(16, 16)}};
    const QIcon logo = AppIconResources::build_window_icon(none, AppIconResources::fallback_image());
    EXPECT_FALSE(logo.isNull());
    EXPECT_EQ(logo.availableSizes(), QList<QSize>{QImage(AppIconResources::fallback_image()).size()});
}

TEST(MainAppEditActions, CopyCutPasteAndDeleteWorkOnTheSelection)
{
    QClipboard* clipboard = QApplication::clipboard();
    QLineEdit edit(QStringLiteral("/home/user/Downloads"));
    clipboard->setText(QStringLiteral("before"));

    edit.setSelection(0, 5);
    MainAppEditActions::on_copy(&edit);
    EXPECT_EQ(clipboard->text(), "/home");
    EXPECT_EQ(edit.text(), "/home/user/Downloads");

    // The arguments are start and length: five characters from position 5 are "/user", which
    // leaves "/home/Downloads".
    edit.setSelection(5, 5);
    MainAppEditActions::on_delete(&edit);
    EXPECT_EQ(edit.text(), "/home/Downloads");
    EXPECT_EQ(clipboard->text(), "/home") << "Delete keeps the clipboard";

    edit.deselect();
    MainAppEditActions::on_cut(&edit);
    EXPECT_EQ(clipboard->text(), "/home") << "Cut without a selection keeps the clipboard";
    // Nine characters from position 6 are "Downloads"; the slash at position 5 stays, ready for
    // the paste below.
    edit.setSelection(6, 9);
    MainAppEditActions::on_cut(&edit);
    EXPECT_EQ(clipboard->text(), "Downloads");
    EXPECT_EQ(edit.text(), "/home/");

    edit.setCursorPosition(6);
    MainAppEditActions::on_paste(&edit);
    EXPECT_EQ(edit.text(), "/home/Downloads");
    // Pasting from an empty clipboard must leave the text as it is.
    clipboard->clear();
    MainAppEditActions::on_paste(&edit);
    EXPECT_EQ(edit.text(), "/home/Downloads");

    // The four operations share one signature, so a single loop can call each of them with no
    // target; returning without a crash is the whole check.
    for (auto* operation : {&MainAppEditActions::on_copy, &MainAppEditActions::on_cut, &MainAppEditActions::on_paste,
                            &MainAppEditActions::on_delete}) {
        operation(nullptr);
    }
}

// A style that reports the given small-icon size.
class SmallIconStyle : public QProxyStyle {
public:
    explicit SmallIconStyle(int size) : size_(size) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // Only this one metric is replaced. The others go on to the base style, so the widget
        // still measures normally.
        if (metric == PM_SmallIconSize) return size_;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int size_;
};

// The opacity of the least transparent pixel, from 0 to 255. An empty pixmap gives 0, because the
// loops never run.
int max_alpha(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int alpha = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) alpha = std::max(alpha, qAlpha(image.pixel(x, y)));
    }
    return alpha;
}

TEST(MainAppMenuIcons, EachPaintedIconHasTwoSizesNormalAndDisabled)
{
    const MainAppMenuIcons::Painter painters[] = {
        MainAppMenuIcons::llm_menu_icon, MainAppMenuIcons::whitelist_menu_icon,
        MainAppMenuIcons::interface_language_menu_icon, MainAppMenuIcons::category_language_menu_icon};
    for (const int metric : {20, 0}) {
        // A metric of 0 means the style gives no usable size, and 16 is expected instead. So a
        // metric of 20 asks for 20 and 40 pixels, and a metric of 0 for 16 and 32.
        const int s = metric > 0 ? metric : 16;
        QWidget widget;
        SmallIconStyle style(metric);
        widget.setStyle(&style);
        for (const auto& paint : painters) {
            const QIcon icon = MainAppMenuIcons::draw_menu_icon(widget, paint);
            for (const auto mode : {QIcon::Normal, QIcon::Disabled}) {
                const QList<QSize> sizes = icon.availableSizes(mode);
                EXPECT_TRUE(sizes.contains(QSize(s, s)) && sizes.contains(QSize(2 * s, 2 * s)))
                    << "metric " << metric << " mode " << mode;
            }
            // A device pixel ratio of 1.0 keeps the screen's scaling out, so the pixmap read here
            // is no larger than the bigger painted size.
            const int normal = max_alpha(icon.pixmap(QSize(2 * s, 2 * s), 1.0, QIcon::Normal));
            const int disabled = max_alpha(icon.pixmap(QSize(2 * s, 2 * s), 1.0, QIcon::Disabled));
            EXPECT_EQ(normal, 255);
            EXPECT_GT(disabled, 0);
            // A disabled picture must be faint but still there: its strongest pixel lies between 1
            // and 110, against a full 255 for the normal one.
            EXPECT_LE(disabled, 110);
        }
    }
}

TEST(ContentSizedPushButton, ItNeverShrinksBelowItsContent)
{
    ContentSizedPushButton button;
    button.setText(QStringLiteral("Browse…"));
    const QSize short_hint = button.sizeHint();
    // With the minimum equal to the preferred size, a layout has no room to squeeze the button and
    // cut its text.
    EXPECT_EQ(button.minimumSizeHint(), short_hint);
    button.setText(QStringLiteral("Ein deutlich längerer Text"));
    EXPECT_GT(button.sizeHint().width(), short_hint.width()) << "recomputed on every call";

    // With an icon and no text there is no gap for the text.
    ContentSizedPushButton icon_only;
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::red);
    icon_only.setIcon(QIcon(pixmap));
    icon_only.setIconSize(QSize(20, 20));
    // Both buttons carry the same pixmap at the same icon size, so the shares of icon and frame
    // cancel out in the subtraction below.
    ContentSizedPushButton icon_and_text;
    icon_and_text.setIcon(QIcon(pixmap));
    icon_and_text.setIconSize(QSize(20, 20));
    icon_and_text.setText(QStringLiteral("Analyze folder"));
    const int text_width =
        icon_and_text.fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral("Analyze folder")).width();
    // With a text 90 pixels wide the difference must be 94, the text and a gap of 4. If the
    // icon-only button reserved the gap too, the difference would be only 90.
    EXPECT_EQ(icon_and_text.sizeHint().width() - icon_only.sizeHint().width(), text_width + 4);
}

} // namespace
