// The focus ring of buttons and fields, measured on their pictures: where a
// focused control differs from its unfocused self at the middle of its left
// edge, the changed pixels are at least two wide, stand 3:1 from the window
// behind, and the outermost one 3:1 from the unfocused outline it replaces.
#include "ui/widgets/FocusRingStyle.hpp"

#include "ColourContrast.hpp"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace tessary::test;

namespace {

// With no change at all the width and against_before stay 0, so a missing ring fails the test.
struct Ring {
    int width = 0;           // changed pixels in a row, from the first one
    // Compares one pixel with itself before and after, so a ring that merely recolours the outline
    // slightly scores low.
    double against_before = 0; // of the outermost one with the unfocused outline there
    double against_window = 0;
};

// Both pictures must have the same size, as one position is read from each. If column 0 is
// unchanged and columns 1 and 2 differ, the ring starts at 1 and is 2 wide.
Ring measure(const QImage& before, const QImage& after, const QColor& window)
{
    Ring ring;
    const int y = before.height() / 2;
    // Walks inwards from the left edge and gives up at the middle, so a change in the right half
    // is not taken for the ring.
    int x = 0;
    while (x < before.width() / 2 && before.pixelColor(x, y) == after.pixelColor(x, y)) ++x;
    if (x < before.width() / 2) ring.against_before = contrast(after.pixelColor(x, y), before.pixelColor(x, y));
    // 21:1 is the highest contrast there is, black on white, so the first ring pixel always
    // replaces it or equals it.
    ring.against_window = 21;
    for (; x < before.width() / 2 && before.pixelColor(x, y) != after.pixelColor(x, y); ++x) {
        ++ring.width;
        // Keeps the weakest pixel, so one faint column in the ring is enough to fail.
        ring.against_window = std::min(ring.against_window, contrast(after.pixelColor(x, y), window));
    }
    return ring;
}

QPalette light_palette()
{
    // Starts from the style's own palette, so roles not set here still fit a light theme.
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, QColor("#efefef"));
    palette.setColor(QPalette::Highlight, QColor("#26709e"));
    return palette;
}

TEST(FocusRingStyleTest, FocusedButtonsAndFieldsWearARingTwoPixelsWideAt3To1)
{
    // Declared outside the loops because setStyle() does not take ownership: the style has to
    // outlive every window that uses it.
    FocusRingStyle style(QStringLiteral("Fusion"));
    const std::vector<std::pair<std::string, QPalette>> palettes{{"light", light_palette()},
                                                                 {"dark", deep_highlight_dark_palette()}};
    const std::vector<std::pair<std::string, std::function<QWidget*(QWidget*)>>> controls{
        {"push button", [](QWidget* parent) { return new QPushButton(QStringLiteral("Browse…"), parent); }},
        {"line edit", [](QWidget* parent) { return new QLineEdit(QStringLiteral("/home/user"), parent); }},
        {"combo box",
         [](QWidget* parent) {
             auto* combo = new QComboBox(parent);
             combo->addItems({QStringLiteral("More refined"), QStringLiteral("More consistent")});
             return combo;
         }},
        {"spin box", [](QWidget* parent) { return new QSpinBox(parent); }},
    };
    for (const auto& [scheme, palette] : palettes) {
        for (const auto& [kind, make] : controls) {
            SCOPED_TRACE(scheme + " " + kind);
            QWidget window;
            window.setStyle(&style);
            window.setPalette(palette);
            auto* layout = new QVBoxLayout(&window);
            // Takes the focus first, so the control's first picture shows it without.
            auto* other = new QLineEdit(&window);
            layout->addWidget(other);
            QWidget* control = make(&window);
            // Set again here, since a style given to a widget is not passed on to its children.
            control->setStyle(&style);
            layout->addWidget(control);
            window.show();
            QApplication::setActiveWindow(&window);
            window.activateWindow();
            other->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            const QImage before = control->grab().toImage();
            // Marks the window as used by keyboard, as a real Tab press does; styles may draw
            // focus only then.
            window.setAttribute(Qt::WA_KeyboardFocusChange);
            control->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            ASSERT_TRUE(control->hasFocus());
            // Taken at the same size as the first picture, so only the focus differs.
            const QImage after = control->grab().toImage();
            const Ring ring = measure(before, after, palette.color(QPalette::Window));
            EXPECT_GE(ring.width, FocusRingStyle::kRingWidth);
            EXPECT_GE(ring.against_before, 3.0);
            EXPECT_GE(ring.against_window, 3.0);
        }
    }
}

} // namespace
