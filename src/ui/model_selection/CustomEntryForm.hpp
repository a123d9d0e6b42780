#pragma once

#include <string>

#include <QString>

class QBoxLayout;
class QDialog;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QTextEdit;

// What every editor of a user's own model entry begins and ends with: a
// display name, a free description, and OK and Cancel with OK held back
// until the entry is complete. The fields are named <prefix>NameEdit and
// <prefix>DescriptionEdit.
class CustomEntryForm {
public:
    CustomEntryForm(QDialog* dialog, QFormLayout* form, const QString& object_prefix, const QString& name_label,
                    const QString& description_label);

    // OK (disabled) and Cancel at the end of layout; returns OK.
    QPushButton* add_buttons(QBoxLayout* layout) const;

    void show_entry(const std::string& name, const std::string& description) const;
    bool has_name() const;
    std::string name() const;
    std::string description() const;

    // The field's text without surrounding white space, as stored.
    static std::string trimmed(const QString& text);

    QLineEdit* const name_edit;
    QTextEdit* const description_edit;

private:
    QDialog* const dialog;
};
