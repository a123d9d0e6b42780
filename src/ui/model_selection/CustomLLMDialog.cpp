/*
 * Edits one local GGUF model with an optional projector file and returns it as a CustomLLM.
 * Checking happens in two stages: validate_inputs() enables OK as soon as a name and a model path
 * are present, and accept() then looks at the files themselves before it lets the dialog close.
 * Both accept() and the caller get the values through result(), so the paths checked are the
 * trimmed ones handed back.
 */
#include "ui/model_selection/CustomLLMDialog.hpp"

#include "config/Utils.hpp"
#include "llm/GgufHeader.hpp"
#include "ui/model_selection/CustomEntryForm.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/widgets/WindowMnemonics.hpp"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString tr_text(const char* text) { return QCoreApplication::translate("CustomLLMDialog", text); }

// The two choices are separated by ";;". The second lets the user pick a file with another
// extension, which is fine because accept() checks the header and not the name.
const char* const kGgufFilter = "GGUF models (*.gguf);;All files (*.*)";

} // namespace

void CustomLLMDialog::accept()
{
    // A file that is not a GGUF model would only fail later, at analysis,
    // with a bare "Failed to load model".
    const CustomLLM llm = result();
    // The model is checked before the projector, and the first bad file ends the loop, so the user
    // sees one message at a time.
    for (const std::string& path : {llm.path, llm.mmproj_path}) {
        // An empty path is skipped because the projector is optional; an empty model path already
        // keeps OK disabled.
        if (path.empty() || has_gguf_header(Utils::utf8_to_path(path))) continue;
        DialogUtils::show_error_dialog(
            this, tr_text("\"%1\" is not a GGUF model file: it is missing or does not begin with the GGUF header.")
                      .arg(QString::fromStdString(path))
                      .toStdString());
        // Returning without calling the base class keeps the dialog open with its fields
        // untouched.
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

// Defined here because the header only declares CustomEntryForm, and unique_ptr needs the complete
// type to delete it.
CustomLLMDialog::~CustomLLMDialog() = default;

void CustomLLMDialog::setup_ui()
{
    setWindowTitle(tr_text("Custom local LLM"));
    // Room for a model path and the projector hint without clipping them.
    setMinimumWidth(600);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();

    entry = std::make_unique<CustomEntryForm>(this, form, QStringLiteral("customLlm"), tr_text("Display name"),
                                              tr_text("Description"));

    model_path_edit = add_file_row(form, {"customLlmModelPathEdit", "customLlmBrowseModelButton"},
                                   tr_text("Model file (.gguf)"), tr_text("Select .gguf model"));
    mmproj_path_edit = add_file_row(form, {"customLlmMmprojPathEdit", "customLlmBrowseMmprojButton"},
                                    tr_text("MMProj file (.gguf, optional)"), tr_text("Select .gguf MMProj file"));
    mmproj_path_edit->setPlaceholderText(tr_text("Optional, enables this model for image analysis"));

    layout->addLayout(form);
    ok_button = entry->add_buttons(layout);
}

// The projector field is not connected: it is optional, so its text cannot change whether OK is
// enabled.
void CustomLLMDialog::wire_signals()
{
    connect(entry->name_edit, &QLineEdit::textChanged, this, [this] { validate_inputs(); });
    connect(model_path_edit, &QLineEdit::textChanged, this, [this] { validate_inputs(); });
}

void CustomLLMDialog::apply_existing(const CustomLLM& existing)
{
    entry->show_entry(existing.name, existing.description);
    model_path_edit->setText(QString::fromStdString(existing.path));
    mmproj_path_edit->setText(QString::fromStdString(existing.mmproj_path));
    // Needed when the existing texts are empty, since setText() then changes nothing and emits no
    // signal.
    validate_inputs();
}

// An enabled OK does not promise that the files will be taken; a path that leads nowhere passes
// here and is refused in accept().
void CustomLLMDialog::validate_inputs()
{
    // Paths are not tested for existence: a file on a drive that is not
    // mounted now is still a valid choice.
    const bool valid = entry->has_name() && !model_path_edit->text().trimmed().isEmpty();
    if (ok_button) ok_button->setEnabled(valid);
}

// Adds one row to the form and returns its path field for the caller to keep. The dialog is the
// parent of the widgets and frees them.
QLineEdit* CustomLLMDialog::add_file_row(QFormLayout* form, const FileRowNames& names, const QString& label_text,
                                         const QString& pick_title)
{
    auto* row = new QHBoxLayout();
    auto* path_edit = new QLineEdit(this);
    path_edit->setObjectName(QLatin1String(names.path_edit));
    auto* browse_button = new QPushButton(tr_text("Browse…"), this);
    browse_button->setObjectName(QLatin1String(names.browse_button));
    row->addWidget(path_edit, 1);
    row->addWidget(browse_button);
    // A row holding a layout has no buddy of its own: the label names the
    // path field for a screen reader, and the Browse button says which file
    // it picks.
    auto* label = new QLabel(label_text, this);
    label->setBuddy(path_edit);
    browse_button->setAccessibleName(pick_title);
    form->addRow(label, row);
    // The field pointer and title are captured by value because the handler runs long after this
    // method has returned.
    connect(browse_button, &QPushButton::clicked, this, [this, path_edit, pick_title] {
        const QString file = QFileDialog::getOpenFileName(this, pick_title, QString(), tr_text(kGgufFilter));
        // A cancelled picker gives an empty string, and the path already in the field is then
        // kept. Setting a new path emits textChanged, which revalidates the form for the model
        // row.
        if (!file.isEmpty()) path_edit->setText(file);
    });
    return path_edit;
}

CustomLLM CustomLLMDialog::result() const
{
    CustomLLM llm;
    llm.name = entry->name();
    llm.description = entry->description();
    llm.path = CustomEntryForm::trimmed(model_path_edit->text());
    llm.mmproj_path = CustomEntryForm::trimmed(mmproj_path_edit->text());
    return llm;
}
