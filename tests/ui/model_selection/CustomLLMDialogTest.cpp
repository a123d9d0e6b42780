#include "ui/model_selection/CustomLLMDialog.hpp"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

struct Editor {
    explicit Editor(CustomLLMDialog& dialog)
        : name(dialog.findChild<QLineEdit*>("customLlmNameEdit")),
          description(dialog.findChild<QTextEdit*>("customLlmDescriptionEdit")),
          path(dialog.findChild<QLineEdit*>("customLlmModelPathEdit")),
          mmproj(dialog.findChild<QLineEdit*>("customLlmMmprojPathEdit")),
          ok(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok))
    {
    }
    QLineEdit* name;
    QTextEdit* description;
    QLineEdit* path;
    QLineEdit* mmproj;
    QPushButton* ok;
};

TEST(CustomLLMDialogTest, OkNeedsANameAndAModelPathAfterTrimming)
{
    const struct {
        const char* name;
        const char* path;
        bool ok;
    } cases[] = {
        {"", "", false},
        {"   ", "/models/a.gguf", false},
        {"Mine", "   ", false},
        {"Mine", "/does/not/exist.gguf", true}, // a path typed by hand is not checked
    };
    for (const auto& c : cases) {
        CustomLLMDialog dialog(nullptr);
        Editor editor(dialog);
        EXPECT_FALSE(editor.ok->isEnabled());
        editor.name->setText(c.name);
        editor.path->setText(c.path);
        EXPECT_EQ(editor.ok->isEnabled(), c.ok) << "'" << c.name << "' '" << c.path << "'";
    }
}

TEST(CustomLLMDialogTest, AnEditedRecordOpensFilledAndComesBackTrimmedWithoutItsId)
{
    const CustomLLM existing{"llm_7", "  Mine ", " notes\n", " /m/a.gguf ", " /m/p.gguf"};
    CustomLLMDialog dialog(nullptr, existing);
    Editor editor(dialog);
    EXPECT_TRUE(editor.ok->isEnabled());
    EXPECT_EQ(dialog.windowTitle(), "Custom local LLM");
    EXPECT_EQ(editor.mmproj->placeholderText(), "Optional, enables this model for image analysis");
    const CustomLLM result = dialog.result();
    EXPECT_EQ(result.id, "");
    EXPECT_EQ(result.name, "Mine");
    EXPECT_EQ(result.description, "notes");
    EXPECT_EQ(result.path, "/m/a.gguf");
    EXPECT_EQ(result.mmproj_path, "/m/p.gguf");
}

// Tab leaves the description for the next field instead of typing into it.
TEST(CustomLLMDialogTest, TabLeavesTheDescription)
{
    CustomLLMDialog dialog(nullptr);
    dialog.show();
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    Editor editor(dialog);
    editor.description->setFocus();
    QTest::keyClicks(editor.description, "Mine");
    QTest::keyClick(editor.description, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), editor.description);
    EXPECT_EQ(editor.description->toPlainText(), "Mine");
}

} // namespace
