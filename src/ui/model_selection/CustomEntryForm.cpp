/*
 * Supplies the parts shared by editors of custom entries: the first form rows, the closing buttons
 * and the trimming of text. The constructor appends its rows at once, so a dialog creates this
 * object before adding its own rows and calls add_buttons() last. The dialog is the Qt parent of
 * the widgets, and this object must not be used after they are gone.
 */
#include "ui/model_selection/CustomEntryForm.hpp"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

CustomEntryForm::CustomEntryForm(QDialog* dialog, QFormLayout* form, const QString& object_prefix,
                                 const QString& name_label, const QString& description_label)
    : name_edit(new QLineEdit(dialog)), description_edit(new QTextEdit(dialog)), dialog(dialog)
{
    name_edit->setObjectName(object_prefix + QStringLiteral("NameEdit"));
    form->addRow(name_label, name_edit);

    description_edit->setObjectName(object_prefix + QStringLiteral("DescriptionEdit"));
    // Pasted formatting is dropped, which fits description() returning plain text.
    description_edit->setAcceptRichText(false);
    // A description is prose, not code: Tab moves on to the next field.
    description_edit->setTabChangesFocus(true);
    description_edit->setFixedHeight(70);
    form->addRow(description_label, description_edit);
}

QPushButton* CustomEntryForm::add_buttons(QBoxLayout* layout) const
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // Nothing here enables OK again; the dialog has to do so through the returned pointer.
    ok->setEnabled(false);
    // accept() is virtual, so a dialog that overrides it can still refuse to close when OK is
    // pressed.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return ok;
}

void CustomEntryForm::show_entry(const std::string& name, const std::string& description) const
{
    name_edit->setText(QString::fromStdString(name));
    // setPlainText() shows markup characters literally, so a description such as "<b>fast</b>"
    // comes back unchanged.
    description_edit->setPlainText(QString::fromStdString(description));
}

bool CustomEntryForm::has_name() const { return !name_edit->text().trimmed().isEmpty(); }

std::string CustomEntryForm::name() const { return trimmed(name_edit->text()); }

std::string CustomEntryForm::description() const { return trimmed(description_edit->toPlainText()); }

std::string CustomEntryForm::trimmed(const QString& text) { return text.trimmed().toStdString(); }
