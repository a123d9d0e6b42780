#pragma once

#include <QAccessibleWidget>

class QComboBox;

// What a screen reader learns of a combo box. Qt's own interface names a
// combo box on Linux by its current item, so a name the program gives it
// ("Use a whitelist", "Provider") never reaches the assistive technology;
// this one announces the given name (or the buddy label's text) and keeps
// the current item as the value, with the pop-up list as its one child.
class ComboBoxAccessible : public QAccessibleWidget {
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

private:
    QComboBox* combo() const;
};
