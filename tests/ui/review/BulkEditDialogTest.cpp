// The "Edit selected items" box as it opens: its fields show their
// placeholder in full and its title has room in a title bar, in English and
// in a language with longer words.
#include "ui/review/BulkEditDialog.hpp"

#include "IsolatedTest.hpp"
#include "config/TranslationManager.hpp"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <gtest/gtest.h>

using namespace tessary::test;

namespace {

// The width a line edit gives its text: its contents rectangle without the
// margins Qt keeps on both sides of the text.
int text_room(const QLineEdit& edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

class BulkEditDialogTest : public IsolatedTest {
protected:
    void TearDown() override
    {
        TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), Language::English);
        IsolatedTest::TearDown();
    }
};

TEST_F(BulkEditDialogTest, OpensWideEnoughForItsPlaceholdersAndTitle)
{
    for (const Language language : {Language::English, Language::German}) {
        SCOPED_TRACE(languageToString(language));
        TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), language);
        ASSERT_EQ(TranslationManager::instance().current_language(), language);
        for (const bool subcategory : {false, true}) {
            BulkEditDialog dialog(subcategory);
            dialog.show();
            QApplication::processEvents();
            const QFontMetrics metrics(dialog.font());
            EXPECT_GE(dialog.width(), metrics.horizontalAdvance(dialog.windowTitle()) + 8 * metrics.averageCharWidth());
            // As it opens, and made as narrow as the window lets it be.
            for (const bool narrowest : {false, true}) {
                if (narrowest) {
                    dialog.resize(1, dialog.height());
                    QApplication::processEvents();
                }
                for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
                    const int needed = QFontMetrics(edit->font()).horizontalAdvance(edit->placeholderText());
                    EXPECT_GE(text_room(*edit), needed) << edit->placeholderText().toStdString() << " " << narrowest;
                }
            }
        }
    }
}

} // namespace
