/*
 * Builds a small form that collects a category and, when allowed, a subcategory for the selected
 * items. Every text change runs update_ok_state, so OK is enabled only while at least one field
 * holds non-blank text. The getters return trimmed text, and an empty result stands for a value to
 * keep.
 */
#include "ui/BulkEditDialog.hpp"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString tr_text(const char* text)
{
    // The context must equal the one given to QT_TRANSLATE_NOOP where the text is marked;
    // otherwise the lookup misses and the source text is shown.
    return QCoreApplication::translate("QObject", text);
}

} // namespace

BulkEditDialog::BulkEditDialog(bool allow_subcategory_in, QWidget* parent)
    : QDialog(parent), allow_subcategory(allow_subcategory_in)
{
    setWindowTitle(tr_text(QT_TRANSLATE_NOOP("QObject", "Edit selected items")));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    const QString placeholder = tr_text(QT_TRANSLATE_NOOP("QObject", "Leave empty to keep existing"));
    category_edit = new QLineEdit(this);
    category_edit->setPlaceholderText(placeholder);
    form->addRow(tr_text(QT_TRANSLATE_NOOP("QObject", "Category")), category_edit);
    // Without this permission the field is not created, so later uses check the pointer first.
    if (allow_subcategory) {
        subcategory_edit = new QLineEdit(this);
        subcategory_edit->setPlaceholderText(placeholder);
        form->addRow(tr_text(QT_TRANSLATE_NOOP("QObject", "Subcategory")), subcategory_edit);
    }
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_button = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(category_edit, &QLineEdit::textChanged, this, [this] { update_ok_state(); });
    if (subcategory_edit != nullptr) {
        connect(subcategory_edit, &QLineEdit::textChanged, this, [this] { update_ok_state(); });
    }
    // No textChanged signal has fired yet, so this call is what disables OK on the blank form.
    update_ok_state();
}

BulkEditDialog::~BulkEditDialog() = default;

std::string BulkEditDialog::category() const
{
    return category_edit != nullptr ? category_edit->text().trimmed().toStdString() : std::string();
}

std::string BulkEditDialog::subcategory() const
{
    if (!allow_subcategory || subcategory_edit == nullptr) return {};
    return subcategory_edit->text().trimmed().toStdString();
}

void BulkEditDialog::update_ok_state()
{
    if (ok_button == nullptr) return;
    // Trimmed as in category(), so a few spaces do not count as input that would then be read back
    // as empty.
    const bool category_given = category_edit != nullptr && !category_edit->text().trimmed().isEmpty();
    const bool subcategory_given =
        allow_subcategory && subcategory_edit != nullptr && !subcategory_edit->text().trimmed().isEmpty();
    ok_button->setEnabled(category_given || subcategory_given);
}
