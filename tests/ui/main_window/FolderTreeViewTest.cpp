/*
 * Checks which acts make a folder tree view report a row as chosen through its handler. Each case
 * gets its own shown view over five rows, performs one act by sending it events or calling it
 * directly, and compares the names the handler recorded. Changes of the current row made by focus,
 * by the program or by the model must stay silent, while a click on another row, a key that moves
 * the current row and Return are reported.
 */
#include "ui/main_window/FolderTreeView.hpp"

#include <QApplication>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A shown view over five rows "A" to "E", recording what it reports as chosen.
struct ViewUnderTest {
    ViewUnderTest()
    {
        for (const char* name : {"A", "B", "C", "D", "E"}) model.appendRow(new QStandardItem(QString::fromLatin1(name)));
        view.setModel(&model);
        view.resize(300, 200);
        // Set before the view is shown, so a choice wrongly reported while it appears would be
        // recorded too.
        view.set_choice_handler([this](const QModelIndex& index) { chosen.push_back(index.data().toString().toStdString()); });
        view.show();
        (void)QTest::qWaitForWindowExposed(&view);
    }
    QModelIndex row(int n) const { return model.index(n, 0); }
    // visualRect answers in viewport coordinates, which is why mouse events go to the viewport,
    // while key and focus events go to the view itself.
    QPoint centre(int n) { return view.visualRect(row(n)).center(); }
    void send(QEvent::Type type, QPoint at)
    {
        // A release reports no button as held, because the state it carries is the one after the
        // button went up; a press includes its own button.
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }

    // Declared before the view and so destroyed after it: the view does not own the model it is
    // given.
    QStandardItemModel model;
    FolderTreeView view;
    std::vector<std::string> chosen;
};

} // namespace

TEST(FolderTreeViewTest, OnlyTheUsersOwnActChoosesARow)
{
    struct Case {
        const char* name;
        std::function<void(ViewUnderTest&)> act;
        std::vector<std::string> chosen;
    };
    const std::vector<Case> cases = {
        // Focus coming back (after a dialog) makes the first row current.
        {"focus",
         [](ViewUnderTest& t) {
             QFocusEvent focus_in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
             QApplication::sendEvent(&t.view, &focus_in);
             EXPECT_EQ(t.view.currentIndex(), t.row(0));
         },
         {}},
        {"set by the program", [](ViewUnderTest& t) { t.view.setCurrentIndex(t.row(3)); }, {}},
        // Removing the current row moves the current one to a neighbour.
        {"rows removed",
         [](ViewUnderTest& t) {
             t.view.setCurrentIndex(t.row(1));
             t.model.removeRow(1);
         },
         {}},
        // The release of a click on a box that has just closed.
        {"release alone", [](ViewUnderTest& t) { t.send(QEvent::MouseButtonRelease, t.centre(2)); }, {}},
        {"press in the view, release outside",
         [](ViewUnderTest& t) {
             // The press lands on row C, but the point (-20, -20) lies outside the viewport, so
             // the click is never completed in the view and nothing is chosen.
             t.send(QEvent::MouseButtonPress, t.centre(2));
             t.send(QEvent::MouseButtonRelease, QPoint(-20, -20));
         },
         {}},
        {"click", [](ViewUnderTest& t) { QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {}, t.centre(2)); }, {"C"}},
        {"click on the current row",
         [](ViewUnderTest& t) {
             // Row C is already current, so clicking it changes nothing and reports nothing;
             // Return on a current row, further down, does report it.
             t.view.setCurrentIndex(t.row(2));
             QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {}, t.centre(2));
         },
         {}},
        {"right click", [](ViewUnderTest& t) { QTest::mouseClick(t.view.viewport(), Qt::RightButton, {}, t.centre(2)); }, {}},
        {"key moving the current row",
         [](ViewUnderTest& t) {
             // Starts on row B, and Down moves to C. Only "C" is expected, so the call that set
             // the starting row must not have been reported either.
             t.view.setCurrentIndex(t.row(1));
             QTest::keyClick(&t.view, Qt::Key_Down);
         },
         {"C"}},
        {"Return on the current row",
         [](ViewUnderTest& t) {
             t.view.setCurrentIndex(t.row(4));
             QTest::keyClick(&t.view, Qt::Key_Return);
         },
         {"E"}},
    };
    for (const Case& c : cases) {
        ViewUnderTest t;
        c.act(t);
        // Compared directly after the act with no further wait, so a choice has to be reported by
        // the time the act returns.
        EXPECT_EQ(t.chosen, c.chosen) << c.name;
    }
}
