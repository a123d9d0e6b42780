/*
 * Drives the custom API dialog through its child widgets, found by object name, and checks when OK
 * is enabled, when the key warning shows, what ticking vision asks and what result() hands back.
 * Every test builds its own dialog and wraps it in an Editor, so no state passes between them.
 * Where a message box may open, a MessageBoxAnswerer is put in place first; it supplies the answer
 * and records the box in seen for the checks that follow.
 */
#include "ui/model_selection/CustomApiDialog.hpp"

#include "MessageBoxAnswerer.hpp"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using tessary::test::MessageBoxAnswerer;

// Borrows widgets that the dialog owns, so it must not outlive the dialog. The dialog must have
// built its button box by then, because the constructor dereferences it to reach OK.
struct Editor {
    explicit Editor(CustomApiDialog& dialog)
        : name(dialog.findChild<QLineEdit*>("customApiNameEdit")),
          base_url(dialog.findChild<QLineEdit*>("customApiBaseUrlEdit")),
          model(dialog.findChild<QLineEdit*>("customApiModelEdit")),
          key(dialog.findChild<QLineEdit*>("customApiKeyEdit")),
          vision(dialog.findChild<QCheckBox*>("apiVisionCapability")),
          warning(dialog.findChild<QLabel*>("customApiUnencryptedKeyWarning")),
          ok(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok))
    {
    }
    // Sets the fields one after another, so the dialog reacts to half-filled states on the way;
    // callers look only at the state after the last field.
    void fill(const char* n, const char* u, const char* m, const char* k)
    {
        name->setText(n);
        base_url->setText(u);
        model->setText(m);
        key->setText(k);
    }
    QLineEdit* name;
    QLineEdit* base_url;
    QLineEdit* model;
    QLineEdit* key;
    QCheckBox* vision;
    QLabel* warning;
    QPushButton* ok;
};

TEST(CustomApiDialogTest, OkNeedsANameAModelAndAnHttpUrlWithAHost)
{
    // Blank means blank after trimming: two spaces as name or model keep OK off, while the https
    // address padded with spaces passes. "localhost:11434" fails because URL syntax reads
    // "localhost" as the scheme, which leaves no host.
    const struct {
        const char* name;
        const char* url;
        const char* model;
        const char* key;
        bool ok;
        bool warning;
    } cases[] = {
        {"Local", "http://localhost:11434/v1", "llama", "", true, false}, // no key is fine
        {"Local", "http://localhost:11434/v1", "  ", "", false, false},   // no model is not
        {"  ", "http://localhost:11434/v1", "llama", "", false, false},
        {"Ftp", "ftp://host/v1", "llama", "", false, false},
        {"No host", "http:///v1", "llama", "", false, false},
        {"Bare", "localhost:11434", "llama", "", false, false},
        {"Lan", "http://192.168.1.5:8080/v1", "llama", "sk-1", true, true},
        {"Lan no key", "http://192.168.1.5:8080/v1", "llama", "", true, false},
        {"Loopback", "http://127.0.0.1:8080/v1", "llama", "sk-1", true, false},
        {"Loopback v6", "http://[::1]:8080/v1", "llama", "sk-1", true, false},
        {"Name", "http://localhost:8080/v1", "llama", "sk-1", true, false},
        {"Tls", " https://api.example.com/v1/chat/completions ", "gpt", "sk-1", true, false},
    };
    for (const auto& c : cases) {
        CustomApiDialog dialog(nullptr);
        Editor editor(dialog);
        // An empty form has to start with OK off, or the rows that expect true would prove
        // nothing.
        EXPECT_FALSE(editor.ok->isEnabled());
        editor.fill(c.name, c.url, c.model, c.key);
        EXPECT_EQ(editor.ok->isEnabled(), c.ok) << c.url;
        // The dialog is not shown here, so isVisible() would be false whatever the label's state;
        // isHidden() reads the label's own flag.
        EXPECT_EQ(!editor.warning->isHidden(), c.warning) << c.url;
    }
}

TEST(CustomApiDialogTest, TickingVisionAsksAndOnlyOkKeepsIt)
{
    const struct {
        const char* answer;
        bool ticked;
    } cases[] = {{"Cancel", false}, {"<Escape>", false}, {"OK", true}};
    for (const auto& c : cases) {
        CustomApiDialog dialog(nullptr);
        Editor editor(dialog);
        // Has to exist before the click, since the checks right after it rely on the box having
        // been opened and answered by then.
        MessageBoxAnswerer answerer({c.answer});
        editor.vision->click();
        EXPECT_EQ(editor.vision->isChecked(), c.ticked) << c.answer;
        // Stops here on a wrong count because seen[0] is read next. Exactly one box also shows
        // that taking the tick back after Cancel does not ask again.
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].title, "Send images to server?");
        EXPECT_EQ(answerer.seen[0].default_button, "Cancel");
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Information);
        EXPECT_TRUE(answerer.seen[0].text.contains("\n\nClick OK to enable this setting"));
    }
}

TEST(CustomApiDialogTest, UntickingAndOpeningAVisionRecordAskNothing)
{
    // Given no answers, and created before the dialog so that a box opened while the record is
    // being loaded would be recorded too.
    MessageBoxAnswerer answerer;
    const CustomApiEndpoint existing{"api_3", " Vision ", "d", " http://127.0.0.1:1234/v1 ", " key ", " llava ", true};
    CustomApiDialog dialog(nullptr, existing);
    Editor editor(dialog);
    EXPECT_TRUE(editor.vision->isChecked());
    EXPECT_TRUE(editor.ok->isEnabled());
    const CustomApiEndpoint result = dialog.result();
    // The id does not come through: "api_3" goes in and an empty id comes out, so a caller
    // updating a record has to keep the id itself. The padded text fields come back trimmed.
    EXPECT_EQ(result.id, "");
    EXPECT_EQ(result.name, "Vision");
    EXPECT_EQ(result.base_url, "http://127.0.0.1:1234/v1");
    EXPECT_EQ(result.api_key, "key");
    EXPECT_EQ(result.model, "llava");
    EXPECT_TRUE(result.image_analysis_enabled);
    editor.vision->click();
    EXPECT_FALSE(editor.vision->isChecked());
    // A second call to result() reflects the untick, so it reads the widgets as they are now.
    EXPECT_FALSE(dialog.result().image_analysis_enabled);
    EXPECT_TRUE(answerer.seen.empty());
}

TEST(CustomApiDialogTest, TheKeyIsHiddenUntilShowIsTicked)
{
    CustomApiDialog dialog(nullptr);
    Editor editor(dialog);
    EXPECT_EQ(editor.key->echoMode(), QLineEdit::Password);
    dialog.findChild<QCheckBox*>("customApiShowKey")->setChecked(true);
    EXPECT_EQ(editor.key->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(editor.base_url->placeholderText(), "e.g. http://localhost:11434/v1");
}

// Filled from the keyboard: Tab leaves the description for the URL instead
// of typing a tab into it, and the key field is announced by its label.
TEST(CustomApiDialogTest, TabLeavesTheDescriptionAndTheKeyFieldHasItsLabelsName)
{
    CustomApiDialog dialog(nullptr);
    dialog.show();
    dialog.activateWindow();
    // Focus counts only inside the active window: without this, focusWidget() could stay null and
    // the checks on Tab would fail for the wrong reason.
    QApplication::setActiveWindow(&dialog);
    Editor editor(dialog);
    auto* description = dialog.findChild<QTextEdit*>("customApiDescriptionEdit");
    description->setFocus();
    QTest::keyClicks(description, "Mine");
    QTest::keyClick(description, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), editor.base_url);
    QTest::keyClick(editor.base_url, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), description);
    // A Tab typed into the text would leave "Mine" followed by a tab character here.
    EXPECT_EQ(description->toPlainText(), "Mine");

    QAccessibleInterface* key = QAccessible::queryAccessibleInterface(editor.key);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->text(QAccessible::Name), "API key (optional)");
}

} // namespace
