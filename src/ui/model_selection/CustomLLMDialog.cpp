#include "ui/model_selection/CustomLLMDialog.hpp"

#include "config/Utils.hpp"
#include "llm/GgufHeader.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/widgets/WindowMnemonics.hpp"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QString tr_text(const char* text) { return QCoreApplication::translate("CustomLLMDialog", text); }

std::string trimmed(const QString& text) { return text.trimmed().toStdString(); }

const char* const kGgufFilter = "GGUF models (*.gguf);;All files (*.*)";

} // namespace

void CustomLLMDialog::accept()
{
    // A file that is not a GGUF model would only fail later, at analysis,
    // with a bare "Failed to load model".
    const CustomLLM llm = result();
    for (const std::string& path : {llm.path, llm.mmproj_path}) {
        if (path.empty() || has_gguf_header(Utils::utf8_to_path(path))) continue;
        DialogUtils::show_error_dialog(
            this, tr_text("\"%1\" is not a GGUF model file: it is missing or does not begin with the GGUF header.")
                      .arg(QString::fromStdString(path))
                      .toStdString());
        return;
    }
    QDialog::accept();
}

CustomLLMDialog::CustomLLMDialog(QWidget* parent) : QDialog(parent)
{
    setup_ui();
    wire_signals();
    WindowMnemonics::enable(this);
}

CustomLLMDialog::CustomLLMDialog(QWidget* parent, const CustomLLM& existing) : CustomLLMDialog(parent)
{
    apply_existing(existing);
}

CustomLLMDialog::~CustomLLMDialog() = default;

void CustomLLMDialog::setup_ui()
{
    setWindowTitle(tr_text("Custom local LLM"));
    // Room for a model path and the projector hint without clipping them.
    setMinimumWidth(600);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();

    name_edit = new QLineEdit(this);
    name_edit->setObjectName(QStringLiteral("customLlmNameEdit"));
    form->addRow(tr_text("Display name"), name_edit);

    description_edit = new QTextEdit(this);
    description_edit->setObjectName(QStringLiteral("customLlmDescriptionEdit"));
    description_edit->setAcceptRichText(false);
    // A description is prose, not code: Tab moves on to the next field.
    description_edit->setTabChangesFocus(true);
    description_edit->setFixedHeight(70);
    form->addRow(tr_text("Description"), description_edit);

    auto* model_row = new QHBoxLayout();
    model_path_edit = new QLineEdit(this);
    model_path_edit->setObjectName(QStringLiteral("customLlmModelPathEdit"));
    browse_model_button = new QPushButton(tr_text("Browse…"), this);
    browse_model_button->setObjectName(QStringLiteral("customLlmBrowseModelButton"));
    model_row->addWidget(model_path_edit, 1);
    model_row->addWidget(browse_model_button);
    // A row holding a layout has no buddy of its own: the label names the
    // path field for a screen reader, and each Browse button says which
    // file it picks.
    auto* model_label = new QLabel(tr_text("Model file (.gguf)"), this);
    model_label->setBuddy(model_path_edit);
    browse_model_button->setAccessibleName(tr_text("Select .gguf model"));
    form->addRow(model_label, model_row);

    auto* mmproj_row = new QHBoxLayout();
    mmproj_path_edit = new QLineEdit(this);
    mmproj_path_edit->setObjectName(QStringLiteral("customLlmMmprojPathEdit"));
    mmproj_path_edit->setPlaceholderText(tr_text("Optional, enables this model for image analysis"));
    browse_mmproj_button = new QPushButton(tr_text("Browse…"), this);
    browse_mmproj_button->setObjectName(QStringLiteral("customLlmBrowseMmprojButton"));
    mmproj_row->addWidget(mmproj_path_edit, 1);
    mmproj_row->addWidget(browse_mmproj_button);
    auto* mmproj_label = new QLabel(tr_text("MMProj file (.gguf, optional)"), this);
    mmproj_label->setBuddy(mmproj_path_edit);
    browse_mmproj_button->setAccessibleName(tr_text("Select .gguf MMProj file"));
    form->addRow(mmproj_label, mmproj_row);

    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_button = buttons->button(QDialogButtonBox::Ok);
    ok_button->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void CustomLLMDialog::wire_signals()
{
    connect(name_edit, &QLineEdit::textChanged, this, [this] { validate_inputs(); });
    connect(model_path_edit, &QLineEdit::textChanged, this, [this] { validate_inputs(); });
    connect(browse_model_button, &QPushButton::clicked, this, [this] { browse_for_file(); });
    connect(browse_mmproj_button, &QPushButton::clicked, this, [this] { browse_for_mmproj_file(); });
}

void CustomLLMDialog::apply_existing(const CustomLLM& existing)
{
    name_edit->setText(QString::fromStdString(existing.name));
    description_edit->setPlainText(QString::fromStdString(existing.description));
    model_path_edit->setText(QString::fromStdString(existing.path));
    mmproj_path_edit->setText(QString::fromStdString(existing.mmproj_path));
    validate_inputs();
}

void CustomLLMDialog::validate_inputs()
{
    // Paths are not tested for existence: a file on a drive that is not
    // mounted now is still a valid choice.
    const bool valid = !name_edit->text().trimmed().isEmpty() && !model_path_edit->text().trimmed().isEmpty();
    if (ok_button) ok_button->setEnabled(valid);
}

void CustomLLMDialog::browse_for_file()
{
    const QString file = QFileDialog::getOpenFileName(this, tr_text("Select .gguf model"), QString(),
                                                      tr_text(kGgufFilter));
    if (!file.isEmpty()) model_path_edit->setText(file);
}

void CustomLLMDialog::browse_for_mmproj_file()
{
    const QString file = QFileDialog::getOpenFileName(this, tr_text("Select .gguf MMProj file"), QString(),
                                                      tr_text(kGgufFilter));
    if (!file.isEmpty()) mmproj_path_edit->setText(file);
}

CustomLLM CustomLLMDialog::result() const
{
    CustomLLM llm;
    llm.name = trimmed(name_edit->text());
    llm.description = trimmed(description_edit->toPlainText());
    llm.path = trimmed(model_path_edit->text());
    llm.mmproj_path = trimmed(mmproj_path_edit->text());
    return llm;
}
