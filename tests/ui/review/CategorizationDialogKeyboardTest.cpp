// The review worked from the keyboard alone: Tab leaves the table for the
// buttons in their on-screen order, Return on a row applies nothing, and
// every way out of the dialog keeps what the user corrected.
#include "AccessibleNames.hpp"
#include "ReviewApplyFixture.hpp"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tessary::test::entry;
using tessary::test::row_of;
using Dialog = CategorizationDialog;

class CategorizationDialogKeyboardTest : public tessary::test::ReviewApplyTest {
protected:
    std::vector<CategorizedFile> three_files()
    {
        write(in / "a.pdf", "A");
        write(in / "b.pdf", "B");
        write(in / "c.pdf", "C");
        return {entry(in, "a.pdf", "Finance", "Taxes"), entry(in, "b.pdf", "Travel", "Tickets"),
                entry(in, "c.pdf", "Work", "Notes")};
    }

    // Gives the window the keyboard and puts the cursor on a cell.
    static void focus_cell(Dialog& dialog, int row, int column)
    {
        dialog.activateWindow();
        QApplication::setActiveWindow(&dialog);
        dialog.table_view->setFocus(Qt::OtherFocusReason);
        dialog.table_view->setCurrentIndex(dialog.model->index(row, column));
    }

    static QWidget* press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) return nullptr;
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        return QApplication::focusWidget();
    }

    // F2 on the Category cell, a new text, Return: an edit as the user makes it.
    static void edit_category(Dialog& dialog, const QString& name, const QString& text)
    {
        const int row = tessary::test::row_of(dialog, name);
        focus_cell(dialog, row, Dialog::kColumnCategory);
        QTest::keyClick(dialog.table_view, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
};

TEST_F(CategorizationDialogKeyboardTest, TabLeavesTheTableForTheButtonsInTheirOrderOnScreen)
{
    auto dialog = make_dialog();
    std::vector<QWidget*> after_table;
    QWidget* before_table = nullptr;
    run(*dialog, three_files(), out, [&] {
        focus_cell(*dialog, 0, Dialog::kColumnFile);
        ASSERT_EQ(QApplication::focusWidget(), dialog->table_view);
        for (int step = 0; step < 30; ++step) {
            QWidget* now = press(Qt::Key_Tab);
            if (now == dialog->table_view) break;
            after_table.push_back(now);
        }
        focus_cell(*dialog, 2, Dialog::kColumnCategory);
        before_table = press(Qt::Key_Backtab);
    });

    ASSERT_FALSE(after_table.empty());
    // Tab went out of the table and, round the dialog, back into it.
    EXPECT_LT(after_table.size(), 30u);
    EXPECT_NE(before_table, dialog->table_view);
    EXPECT_EQ(before_table, dialog->rename_documents_only_checkbox->isEnabled()
                                ? static_cast<QWidget*>(dialog->rename_documents_only_checkbox)
                                : static_cast<QWidget*>(dialog->dry_run_checkbox));
    // The buttons below the table come first, from left to right.
    std::vector<QPushButton*> buttons;
    for (QWidget* widget : after_table) {
        auto* button = qobject_cast<QPushButton*>(widget);
        if (button == nullptr || button->parentWidget() != dialog.get()) break;
        buttons.push_back(button);
    }
    ASSERT_GE(buttons.size(), 2u);
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), dialog->confirm_button), buttons.end());
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), dialog->continue_later_button), buttons.end());
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        EXPECT_LT(buttons[i - 1]->x(), buttons[i]->x()) << buttons[i]->text().toStdString();
    }
    // And the first control of the dialog follows them.
    ASSERT_LT(buttons.size(), after_table.size());
    EXPECT_EQ(after_table[buttons.size()], dialog->select_all_checkbox)
        << after_table[buttons.size()]->metaObject()->className() << " "
        << after_table[buttons.size()]->objectName().toStdString();
}

TEST_F(CategorizationDialogKeyboardTest, EditSelectedIsReachedAndOpenedFromTheKeyboard)
{
    auto dialog = make_dialog();
    bool reached = false;
    run(*dialog, three_files(), out, [&] {
        focus_cell(*dialog, 0, Dialog::kColumnFile);
        QTest::keyClick(dialog->table_view, Qt::Key_Down, Qt::ShiftModifier);
        for (int step = 0; step < 30 && !reached; ++step) reached = press(Qt::Key_Tab) == dialog->bulk_edit_button;
        ASSERT_TRUE(reached);
        // Highlighting survives the walk, so the button has rows to edit.
        EXPECT_EQ(dialog->table_view->selectionModel()->selectedRows().size(), 2);
        EXPECT_TRUE(dialog->bulk_edit_button->isEnabled());
    });
    EXPECT_TRUE(reached);
}

TEST_F(CategorizationDialogKeyboardTest, TheButtonsHaveMnemonicsUniqueInTheDialog)
{
    auto dialog = make_dialog();
    std::vector<QChar> keys;
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        const QString text = button->text();
        if (text.isEmpty()) continue;
        const int marker = text.indexOf(QLatin1Char('&'));
        ASSERT_GE(marker, 0) << text.toStdString();
        ASSERT_LT(marker + 1, text.size()) << text.toStdString();
        const QChar key = text.at(marker + 1).toLower();
        EXPECT_EQ(std::find(keys.begin(), keys.end(), key), keys.end()) << text.toStdString();
        keys.push_back(key);
    }
}

TEST_F(CategorizationDialogKeyboardTest, ReturnOnARowAppliesNothingAndApplyIsTheDefault)
{
    auto dialog = make_dialog();
    bool visible_after = false;
    run(*dialog, three_files(), out, [&] {
        EXPECT_TRUE(dialog->confirm_button->isDefault());
        EXPECT_FALSE(dialog->select_highlighted_button->isDefault());
        focus_cell(*dialog, 1, Dialog::kColumnFile);
        QTest::keyClick(dialog->table_view, Qt::Key_Return);
        QTest::keyClick(dialog->table_view, Qt::Key_Enter);
        visible_after = dialog->isVisible();
    });
    EXPECT_TRUE(visible_after);
    EXPECT_EQ(read(in / "a.pdf"), "A");
    EXPECT_FALSE(fs::exists(out / "Finance"));
}

// Every control is announced by a name, the table by the window's title,
// and the tip names the key that edits a cell.
TEST_F(CategorizationDialogKeyboardTest, EveryControlHasANameAndTheTipNamesTheEditKey)
{
    auto dialog = make_dialog();
    QStringList unnamed;
    run(*dialog, three_files(), out, [&] { unnamed = tessary::test::unnamed_controls(dialog.get()); });
    EXPECT_EQ(unnamed.join(", ").toStdString(), "");
    EXPECT_EQ(tessary::test::announced_name(dialog->table_view), "Review and Confirm");
    EXPECT_TRUE(dialog->tip_label->text().contains(QStringLiteral("F2"))) << dialog->tip_label->text().toStdString();
}

// The review opens on its table (not on Apply, where one Space would apply
// every row), and in a highlighted row the cell F2 would edit is framed.
TEST_F(CategorizationDialogKeyboardTest, OpensOnTheTableAndFramesTheCurrentCell)
{
    auto dialog = make_dialog();
    QWidget* first_focus = nullptr;
    QRgb current_edge = 0;
    QRgb other_edge = 0;
    run(*dialog, three_files(), out, [&] {
        first_focus = dialog->focusWidget();
        focus_cell(*dialog, 1, Dialog::kColumnCategory);
        dialog->table_view->selectRow(1);
        dialog->table_view->setCurrentIndex(dialog->model->index(1, Dialog::kColumnCategory));
        QApplication::processEvents();
        const QImage shown = dialog->table_view->viewport()->grab().toImage();
        const auto edge = [&](int column) {
            const QRect cell = dialog->table_view->visualRect(dialog->model->index(1, column));
            return shown.pixel(cell.left() + 1, cell.center().y());
        };
        current_edge = edge(Dialog::kColumnCategory);
        other_edge = edge(Dialog::kColumnStatus);
    });
    EXPECT_EQ(first_focus, dialog->table_view);
    EXPECT_NE(current_edge, other_edge) << std::hex << current_edge;
}

// A screen reader hears what each cell is: the Process tick by its column
// (a bare check box), the Type cell's kind (it shows only an icon) and an
// in-place editor named by its column.
TEST_F(CategorizationDialogKeyboardTest, TheCellsAndTheEditorSayWhatTheyAre)
{
    auto dialog = make_dialog();
    QString process_name;
    QString type_name;
    QString editor_name;
    run(*dialog, three_files(), out, [&] {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(dialog->table_view);
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->tableInterface(), nullptr);
        const int row = tessary::test::row_of(*dialog, QStringLiteral("a.pdf"));
        QAccessibleInterface* type = table->tableInterface()->cellAt(row, Dialog::kColumnType);
        ASSERT_NE(type, nullptr);
        type_name = type->text(QAccessible::Name);
        QAccessibleInterface* process = table->tableInterface()->cellAt(row, Dialog::kColumnProcess);
        ASSERT_NE(process, nullptr);
        process_name = process->text(QAccessible::Name);
        focus_cell(*dialog, row, Dialog::kColumnCategory);
        QTest::keyClick(dialog->table_view, Qt::Key_F2);
        if (QWidget* editor = QApplication::focusWidget(); editor != dialog->table_view && editor != nullptr) {
            editor_name = tessary::test::announced_name(editor);
            QTest::keyClick(editor, Qt::Key_Escape);
        }
    });
    EXPECT_EQ(process_name, "Process");
    EXPECT_EQ(type_name, "Document");
    EXPECT_EQ(editor_name, "Category");
}

// Every way out of the review keeps a correction made with F2.
TEST_F(CategorizationDialogKeyboardTest, EveryWayOutKeepsTheCorrections)
{
    const std::vector<std::pair<const char*, std::function<void(Dialog&)>>> exits = {
        {"Escape", [](Dialog& dialog) { QTest::keyClick(dialog.table_view, Qt::Key_Escape); }},
        {"Continue Later", [](Dialog& dialog) { dialog.continue_later_button->click(); }},
        {"window close", [](Dialog& dialog) { dialog.close(); }},
    };
    for (const auto& [name, leave] : exits) {
        SCOPED_TRACE(name);
        database->clear_directory_categorizations(in.string(), false);
        auto dialog = make_dialog();
        bool visible_after = true;
        run(*dialog, three_files(), out, [&] {
            edit_category(*dialog, QStringLiteral("b.pdf"), QStringLiteral("Receipts"));
            leave(*dialog);
            visible_after = dialog->isVisible();
        });
        EXPECT_FALSE(visible_after);
        const auto b = database->get_categorized_file(in.string(), "b.pdf", FileType::File);
        ASSERT_TRUE(b.has_value());
        EXPECT_EQ(b->category, "Receipts");
        EXPECT_EQ(read(in / "b.pdf"), "B");
    }
}

} // namespace
