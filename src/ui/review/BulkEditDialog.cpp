/*
 * Builds a small form whose OK button is enabled only while at least one field holds more than
 * spaces. Each edit re-runs that check, and the accessors trim the same way, so what enabled OK is
 * also what the caller reads. Without subcategories the second field is never created, and its
 * pointer stays null.
 */
#include "ui/review/BulkEditDialog.hpp"

#include "config/QObjectText.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/widgets/WindowMnemonics.hpp"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using QObjectText::tr_qobject;

// Wide enough for its placeholder in full: a line edit's own size hint is
// made for 17 "x" characters, which "Leave empty to keep existing" exceeds.
void fit_placeholder(QLineEdit* edit)
{
    const QFontMetrics metrics(edit->font());
    // What is left of the hint after 17 "x" widths is the frame and margins. With a hint of 150
    // and an "x" of 7, room is 150 - 119 = 31, and a placeholder 170 wide gives a minimum of 201.
    // The placeholder has to be set before this runs.
    const int room = edit->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    edit->setMinimumWidth(room + metrics.horizontalAdvance(edit->placeholderText()));
}

} // namespace

BulkEditDialog::BulkEditDialog(bool allow_subcategory_in, QWidget* parent)
    : QDialog(parent), allow_subcategory(allow_subcategory_in)
{
    setWindowTitle(tr_qobject(QT_TRANSLATE_NOOP("QObject", "Edit selected items")));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    const QString placeholder = tr_qobject(QT_TRANSLATE_NOOP("QObject", "Leave empty to keep existing"));
    category_edit = new QLineEdit(this);
    category_edit->setPlaceholderText(placeholder);
    form->addRow(tr_qobject(QT_TRANSLATE_NOOP("QObject", "Category")), category_edit);
    if (allow_subcategory) {
        subcategory_edit = new QLineEdit(this);
        subcategory_edit->setPlaceholderText(placeholder);
        form->addRow(tr_qobject(QT_TRANSLATE_NOOP("QObject", "Subcategory")), subcategory_edit);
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
    // Both fields start empty, so this disables OK before the first edit.
    update_ok_state();

    fit_placeholder(category_edit);
    if (subcategory_edit != nullptr) fit_placeholder(subcategory_edit);
    // The fields' new minimum reaches the window through its layout; the
    // title only asks for a wider start.
    layout->activate();
    const QSize hint = sizeHint();
    // The larger width wins: a hint of 320 under a title needing 380 opens at 380.
    resize(std::max(hint.width(), DialogUtils::title_bar_width(*this)), hint.height());
    WindowMnemonics::enable(this);
}

BulkEditDialog::~BulkEditDialog() = default;

std::string BulkEditDialog::category() const
{
    // Text of spaces alone comes back empty, which means "keep existing"; " Work " comes back as
    // "Work".
    return category_edit != nullptr ? category_edit->text().trimmed().toStdString() : std::string();
}

std::string BulkEditDialog::subcategory() const
{
    if (!allow_subcategory || subcategory_edit == nullptr) return {};
    return subcategory_edit->text().trimmed().toStdString();
}

// One filled field is enough: spaces in the category and "Taxes" in the subcategory enable OK,
// spaces in both do not.
void BulkEditDialog::update_ok_state()
{
    if (ok_button == nullptr) return;
    const bool category_given = category_edit != nullptr && !category_edit->text().trimmed().isEmpty();
    const bool subcategory_given =
        allow_subcategory && subcategory_edit != nullptr && !subcategory_edit->text().trimmed().isEmpty();
    ok_button->setEnabled(category_given || subcategory_given);
}
