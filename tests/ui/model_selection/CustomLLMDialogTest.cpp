/*
 * Checks the custom local model dialog in its two stages: enabling OK looks only at the trimmed
 * text, while pressing OK opens the named files and refuses any without the GGUF header. The tests
 * set and read the widgets through Editor, then look at the OK button, at the record from result()
 * or at the recorded message box. Only the header test needs real files, which it writes into a
 * folder of its isolated environment.
 */
#include "ui/model_selection/CustomLLMDialog.hpp"

#include "IsolatedTest.hpp"
#include "MessageBoxAnswerer.hpp"
#include "config/Utils.hpp"

#include <fstream>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Holds pointers into the dialog's own widgets, so it is declared after the dialog and goes away
// before it.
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
    // The values are padded on purpose; " notes\n" shows that a line break at the end is trimmed
    // as well as spaces.
    const CustomLLM existing{"llm_7", "  Mine ", " notes\n", " /m/a.gguf ", " /m/p.gguf"};
    CustomLLMDialog dialog(nullptr, existing);
    Editor editor(dialog);
    // Nothing has been typed yet, so the dialog must judge the prefilled values itself and not
    // wait for a change.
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

class CustomLLMDialogFileTest : public tessary::test::IsolatedTest {};

TEST_F(CustomLLMDialogFileTest, OnlyAFileWithTheGgufHeaderIsTaken)
{
    const auto folder = env().make_dir("models");
    // The stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // before a dialog reads the file.
    const auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return Utils::path_to_utf8(folder / name);
    };
    const std::string model = write("model.gguf", std::string("GGUF") + std::string(60, '\0'));
    // Has the right extension but the wrong first bytes, so a check of the name alone would let it
    // through.
    const std::string text = write("notes.gguf", "just some text, named like a model");
    const std::string missing = Utils::path_to_utf8(folder / "gone.gguf");
    // An empty projector is accepted, but one that is given must pass the same header check. The
    // pair of model and model is taken, so only the header counts, not whether the two files
    // differ.
    const struct {
        std::string path;
        std::string projector;
        bool taken;
    } cases[] = {
        {model, "", true},
        {model, model, true},
        {text, "", false},
        {missing, "", false},
        {model, text, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " / " + c.projector);
        CustomLLMDialog dialog(nullptr);
        Editor editor(dialog);
        editor.name->setText("Mine");
        editor.path->setText(QString::fromStdString(c.path));
        editor.mmproj->setText(QString::fromStdString(c.projector));
        tessary::test::MessageBoxAnswerer answers;
        editor.ok->click();
        // The qualified call is needed because the dialog's own result() returns the record and
        // hides the one from QDialog that holds the accept code.
        EXPECT_EQ(dialog.QDialog::result() == QDialog::Accepted, c.taken);
        if (c.taken) {
            EXPECT_TRUE(answers.seen.empty());
        } else {
            ASSERT_EQ(answers.seen.size(), 1u);
            // The message names the file that failed: for model with notes.gguf as projector that
            // is notes.gguf, and for gone.gguf with no projector it is gone.gguf.
            const std::string refused = c.path == model ? c.projector : c.path;
            EXPECT_EQ(answers.seen[0].text.toStdString(),
                      "\"" + refused +
                          "\" is not a GGUF model file: it is missing or does not begin with the GGUF header.");
        }
    }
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
    // Asks only that the focus has moved on, so the order of the fields after the description can
    // change without breaking this test.
    EXPECT_NE(QApplication::focusWidget(), editor.description);
    EXPECT_EQ(editor.description->toPlainText(), "Mine");
}

} // namespace
