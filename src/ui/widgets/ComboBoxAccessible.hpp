#pragma once

#include <QAccessibleWidget>

class QComboBox;

// What a screen reader learns of a combo box. Qt's own interface names a
// combo box on Linux by its current item, so a name the program gives it
// ("Use a whitelist", "Provider") never reaches the assistive technology;
// this one announces the given name (or the buddy label's text) and keeps
// the current item as the value, with the pop-up list as its one child.
// The value is also the box's read-only text: that is where a screen reader
// on Linux reads what a combo box shows, since the pop-up list reports no
// selection of its own.
class ComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboBoxAccessible(QComboBox* combo);

    // Makes every combo box created from now on use this interface; safe to
    // call more than once.
    static void install();

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The current item as text; nothing in it can be selected or edited.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QComboBox* combo() const;
    QString value() const;
};
