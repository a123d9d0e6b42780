// Colours of the validation report, line by line, in the light and the dark
// palette, and recolouring when the view's palette changes.
#include "ui/folder_structure/JohnnyDecimalValidationHighlighter.hpp"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// Starts from the default palette and sets only the base colour, the one by which these tests tell
// light from dark.
QPalette palette_with_base(const char* base)
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor::fromString(base));
    return palette;
}

// The format that covers character `at` of a line, as the highlighter set it.
QTextCharFormat format_at(const QTextBlock& block, int at)
{
    // The highlighter's formats are kept in the block's layout and not in the document's own
    // character formats, so they have to be read here. A range excludes its end: start 0 and
    // length 5 cover characters 0 to 4.
    for (const auto& range : block.layout()->formats()) {
        if (at >= range.start && at < range.start + range.length) {
            return range.format;
        }
    }
    // A character outside all ranges gets a default format, whose weight is not 700, so it counts
    // as not bold.
    return {};
}

// Counts bold characters from the start of the line up to the first that is not bold. The length
// of a block includes its paragraph separator, hence the minus one; an empty line gives 0.
int bold_prefix_length(const QTextBlock& block)
{
    int length = 0;
    while (length < block.length() - 1 && format_at(block, length).fontWeight() == 700) {
        ++length;
    }
    return length;
}

class JohnnyDecimalValidationHighlighterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed light base keeps the expected colours independent of the palette of the system
        // the test runs on.
        view_.setPalette(palette_with_base("#ffffff"));
        // No delete is needed: the highlighter is a child of the view's document, as the last test
        // shows, and goes with it.
        new JohnnyDecimalValidationHighlighter(&view_);
    }

    // Setting the text triggers the highlighter directly, so the formats are in place when the
    // block is returned.
    QTextBlock show(const QString& line)
    {
        view_.setPlainText(line);
        return view_.document()->firstBlock();
    }

    QPlainTextEdit view_;
};

TEST_F(JohnnyDecimalValidationHighlighterTest, IssueLinesAreBoldWithTheirSeverityColouredAndTheirCodeGrey)
{
    struct Case {
        const char* base;
        const char* line;
        int label_length;
        const char* label_colour;
        const char* label_background; // "" when none
        const char* code_colour;      // "" when the code is not greyed
    };
    // ERROR, INFO and the code have one colour per palette, while WARNING keeps the same text and
    // background pair in both. In the last line the brackets stand inside the title, so "[b]" is
    // not taken for a code.
    const std::vector<Case> cases = {
        {"#ffffff", "ERROR - Some title [duplicate_item_id]", 5, "#c62828", "", "#616161"},
        {"#101010", "ERROR - Some title [duplicate_item_id]", 5, "#ff8a80", "", "#bdbdbd"},
        {"#ffffff", "WARNING - Scan limit reached [scan_limit_reached]", 7, "#ffdf66", "#493900", "#616161"},
        {"#101010", "WARNING - Scan limit reached [scan_limit_reached]", 7, "#ffdf66", "#493900", "#bdbdbd"},
        {"#ffffff", "INFO - Note [x]", 4, "#1565c0", "", "#616161"},
        {"#101010", "INFO - Note [x]", 4, "#90caf9", "", "#bdbdbd"},
        {"#ffffff", "ERROR - A [b] title", 5, "#c62828", "", ""},
    };
    for (const auto& c : cases) {
        view_.setPalette(palette_with_base(c.base));
        const QTextBlock block = show(QString::fromLatin1(c.line));
        const QString text = block.text();
        const QTextCharFormat label = format_at(block, 0);
        EXPECT_EQ(label.fontWeight(), 700) << c.line;
        EXPECT_EQ(label.foreground().color(), QColor::fromString(c.label_colour)) << c.line << " " << c.base;
        // Where no background is listed, none is checked.
        if (*c.label_background != '\0') {
            EXPECT_EQ(label.background().color(), QColor::fromString(c.label_background)) << c.line;
        }
        EXPECT_EQ(format_at(block, c.label_length).fontWeight(), 700) << c.line; // " - " and the title
        // The last " [" is where a code would start. In "INFO - Note [x]" that is character 11,
        // and both it and the closing bracket at 14 must be grey; in "ERROR - A [b] title" it is
        // character 9, which stays bold.
        const int bracket = static_cast<int>(text.lastIndexOf(" ["));
        if (*c.code_colour != '\0') {
            const QTextCharFormat code = format_at(block, bracket);
            EXPECT_NE(code.fontWeight(), 700) << c.line;
            EXPECT_EQ(code.foreground().color(), QColor::fromString(c.code_colour)) << c.line;
            EXPECT_EQ(format_at(block, static_cast<int>(text.size()) - 1).foreground().color(),
                      QColor::fromString(c.code_colour));
        } else {
            EXPECT_EQ(format_at(block, bracket).fontWeight(), 700) << c.line;
        }
    }
}

TEST_F(JohnnyDecimalValidationHighlighterTest, OtherLinesByTheirPrefix)
{
    // The number is the count of bold characters at the start. Labels such as "Root:" are bold up
    // to and including the colon, while the report title and the count lines are bold as a whole.
    // Prefixes respect case, and the title must match exactly: two trailing spaces already make it
    // plain text.
    const std::vector<std::pair<QString, int>> cases = {
        {"Root: /archive", 5},
        {"Path: 10-19 Finance", 5},
        {"Details: something", 8},
        {"Suggested fix: do it", 14},
        {"Johnny.Decimal validation report", 32},
        {"Johnny.Decimal validation report  ", 0},
        {"Areas: 3 | Categories: 7", 24},
        {"Errors: 1 | Warnings: 2 | Info: 0", 33},
        {"Item folders checked: 4", 23},
        {"Error - x", 0},
        {"error - x", 0},
        {"plain text", 0},
    };
    for (const auto& [line, bold] : cases) {
        EXPECT_EQ(bold_prefix_length(show(line)), bold) << line.toStdString();
    }
}

TEST_F(JohnnyDecimalValidationHighlighterTest, APaletteChangeRecoloursTheSameText)
{
    const QTextBlock block = show("ERROR - Some title [duplicate_item_id]");
    EXPECT_EQ(format_at(block, 0).foreground().color(), QColor::fromString("#c62828"));
    // The text is not set again and no event loop runs in between, so the new colour can only come
    // from the palette change itself.
    view_.setPalette(palette_with_base("#101010"));
    EXPECT_EQ(format_at(view_.document()->firstBlock(), 0).foreground().color(), QColor::fromString("#ff8a80"));
    EXPECT_NE(view_.document()->findChild<JohnnyDecimalValidationHighlighter*>("johnnyDecimalValidationHighlighter"),
              nullptr);
}

} // namespace
