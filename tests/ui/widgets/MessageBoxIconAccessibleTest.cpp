// A message box's icon tells a screen reader what kind of message it marks.
#include "ui/widgets/MessageBoxIconAccessible.hpp"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(MessageBoxIconAccessibleTest, TheIconIsAPictureNamedByItsKind)
{
    // Critical is the one kind whose spoken name differs from its enumerator: it is read out as
    // Error.
    const std::vector<std::pair<QMessageBox::Icon, std::string>> cases = {
        {QMessageBox::Information, "Information"},
        {QMessageBox::Warning, "Warning"},
        {QMessageBox::Critical, "Error"},
        {QMessageBox::Question, "Question"},
    };
    // Every kind gets a box of its own, destroyed at the end of its pass. The trace puts the
    // expected name into a failure message, which would not otherwise tell the passes apart.
    for (const auto& [icon, name] : cases) {
        SCOPED_TRACE(name);
        QMessageBox box(icon, QStringLiteral("Confirm cache clear"), QStringLiteral("This cannot be undone."));
        box.show();
        QApplication::processEvents();
        // Qt gives the icon label inside a message box this object name. A null label stops the
        // test here, before it is queried.
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        ASSERT_NE(label, nullptr);
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->text(QAccessible::Name).toStdString(), name);
        EXPECT_EQ(picture->role(), QAccessible::Graphic);
    }
}

} // namespace
