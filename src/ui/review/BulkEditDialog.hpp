#pragma once

#include <QDialog>
#include <QPointer>

#include <string>

class QLineEdit;
class QPushButton;

// "Edit selected items": one category (and, where subcategory folders are
// used, one subcategory) for every highlighted review row. An empty field
// keeps what each row has, so OK needs at least one filled field.
class BulkEditDialog : public QDialog {
public:
    explicit BulkEditDialog(bool allow_subcategory, QWidget* parent = nullptr);
    ~BulkEditDialog() override;

    // The trimmed texts (UTF-8); empty for a field the dialog does not have.
    std::string category() const;
    std::string subcategory() const;

    QPointer<QLineEdit> category_edit;
    QPointer<QLineEdit> subcategory_edit; // null unless allow_subcategory
    QPointer<QPushButton> ok_button;

private:
    void update_ok_state();

    bool allow_subcategory = false;
};
