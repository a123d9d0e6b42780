/*
 * Builds a form that edits one OpenAI-compatible connection and hands its content back as a
 * CustomApiEndpoint. Construction creates the widgets, then connects them, then fills them if an
 * existing endpoint was given, and the later steps rely on the earlier ones. Edits to the name,
 * base URL, model or key run validate_inputs(), which sets both the OK button and the warning
 * about unencrypted keys. The values live in the widgets alone, so result() must be called while
 * the dialog exists.
 */
#include "ui/model_selection/CustomApiDialog.hpp"

#include "llm/TransferUrlPolicy.hpp"
#include "ui/model_selection/CustomEntryForm.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/widgets/WindowMnemonics.hpp"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString tr_text(const char* text) { return QCoreApplication::translate("CustomApiDialog", text); }

// Goes into the translated texts through %1, so translations need not repeat the address.
const char* const kExampleBaseUrl = "http://localhost:11434/v1";

// Strict mode rejects a malformed address, such as one with a space in its path, where Qt's
// default mode would quietly repair it. Trimming comes first because outer spaces would also make
// the parse fail.
QUrl parse_base_url(const QString& base_url) { return QUrl(base_url.trimmed(), QUrl::StrictMode); }

} // namespace

CustomApiDialog::CustomApiDialog(QWidget* parent) : QDialog(parent)
{
    setup_ui();
    wire_signals();
    WindowMnemonics::enable(this);
}

CustomApiDialog::CustomApiDialog(QWidget* parent, const CustomApiEndpoint& existing) : CustomApiDialog(parent)
{
    // The signals are already connected here, so filling the fields runs the same validation as
    // typing does.
    apply_existing(existing);
}

// The child widgets and entry still exist in this body; they are destroyed after it. Both are
// needed, because clearing a filled key field emits textChanged and so runs validate_inputs() once
// more.
CustomApiDialog::~CustomApiDialog()
{
    // The key field's text is Qt's to free; leave nothing readable behind.
    if (api_key_edit) api_key_edit->clear();
}

bool CustomApiDialog::base_url_acceptable(const QString& base_url)
{
    const QUrl url = parse_base_url(base_url);
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

// False does not mean encrypted: an address that is not acceptable also gives false, which keeps
// the warning away while the user is still typing one.
bool CustomApiDialog::base_url_unencrypted_remote(const QString& base_url)
{
    if (!base_url_acceptable(base_url)) return false;
    const QUrl url = parse_base_url(base_url);
    return url.scheme().toLower() == QLatin1String("http")
           && !TransferUrlPolicy::is_loopback_host(url.host(QUrl::FullyDecoded).toStdString());
}

// The dialog becomes the Qt parent of the widgets and frees them, so the pointer members own
// nothing. The order of creation also sets the default Tab order.
void CustomApiDialog::setup_ui()
{
    setWindowTitle(tr_text("Custom OpenAI-compatible API"));
    setMinimumWidth(520);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();

    entry = std::make_unique<CustomEntryForm>(this, form, QStringLiteral("customApi"), tr_text("Display name"),
                                              tr_text("Description"));

    base_url_edit = new QLineEdit(this);
    base_url_edit->setObjectName(QStringLiteral("customApiBaseUrlEdit"));
    base_url_edit->setPlaceholderText(tr_text("e.g. %1").arg(QLatin1String(kExampleBaseUrl)));
    form->addRow(tr_text("Base URL or endpoint"), base_url_edit);

    model_edit = new QLineEdit(this);
    model_edit->setObjectName(QStringLiteral("customApiModelEdit"));
    model_edit->setPlaceholderText(tr_text("e.g. llama-3.1, gpt-4o-mini"));
    form->addRow(tr_text("Model"), model_edit);

    // The key field and its checkbox share one wrapper widget, which gives the form a single field
    // to look up a label for.
    auto* key_row = new QWidget(this);
    auto* key_layout = new QHBoxLayout(key_row);
    key_layout->setContentsMargins(0, 0, 0, 0);
    api_key_edit = new QLineEdit(key_row);
    api_key_edit->setObjectName(QStringLiteral("customApiKeyEdit"));
    // Must match the unchecked state of the Show box, since the echo mode changes later only when
    // that box is toggled.
    api_key_edit->setEchoMode(QLineEdit::Password);
    DialogUtils::enable_named_clear_button(api_key_edit);
    show_key_checkbox = new QCheckBox(tr_text("Show"), key_row);
    show_key_checkbox->setObjectName(QStringLiteral("customApiShowKey"));
    key_layout->addWidget(api_key_edit, 1);
    key_layout->addWidget(show_key_checkbox);
    form->addRow(tr_text("API key (optional)"), key_row);
    // The row's label points at the field itself, which then carries its name.
    if (auto* key_label = qobject_cast<QLabel*>(form->labelForField(key_row))) {
        key_label->setBuddy(api_key_edit);
        api_key_edit->setAccessibleName(key_label->text());
    }

    vision_checkbox = new QCheckBox(tr_text("Vision-capable model"), this);
    vision_checkbox->setObjectName(QStringLiteral("apiVisionCapability"));
    vision_checkbox->setToolTip(tr_text("Makes this connection available in the visual model selector. Image "
                                        "contents are sent to the selected server."));
    form->addRow(QString(), vision_checkbox);
    layout->addLayout(form);

    auto* hint = new QLabel(tr_text("Enter a base URL (for example %1) or a full /chat/completions endpoint.")
                                .arg(QLatin1String(kExampleBaseUrl)),
                            this);
    hint->setObjectName(QStringLiteral("customApiHint"));
    hint->setWordWrap(true);
    layout->addWidget(hint);

    unencrypted_key_warning = new QLabel(
        tr_text("This server is reached over plain http: the API key is sent unencrypted. Use https for a "
                "server on another computer."),
        this);
    unencrypted_key_warning->setObjectName(QStringLiteral("customApiUnencryptedKeyWarning"));
    unencrypted_key_warning->setWordWrap(true);
    unencrypted_key_warning->setStyleSheet(QStringLiteral("color: #b45309;"));
    // Hidden until validate_inputs() finds both a key and a plain http remote address. It informs
    // the user and does not hold OK back.
    unencrypted_key_warning->setVisible(false);
    layout->addWidget(unencrypted_key_warning);

    // The button arrives disabled and stays so until validate_inputs() first finds the form
    // complete.
    ok_button = entry->add_buttons(layout);
}

void CustomApiDialog::wire_signals()
{
    // The description is left out because neither OK nor the warning depends on it.
    for (QLineEdit* edit : {entry->name_edit, base_url_edit, model_edit, api_key_edit}) {
        connect(edit, &QLineEdit::textChanged, this, [this] { validate_inputs(); });
    }
    // clicked is emitted for the user's action but not by setChecked(). With toggled, loading an
    // endpoint that already allows images would raise the question again.
    connect(vision_checkbox, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked && !confirm_image_upload()) vision_checkbox->setChecked(false);
    });
    connect(show_key_checkbox, &QCheckBox::toggled, this, [this](bool checked) {
        api_key_edit->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
    });
}

void CustomApiDialog::apply_existing(const CustomApiEndpoint& existing)
{
    entry->show_entry(existing.name, existing.description);
    base_url_edit->setText(QString::fromStdString(existing.base_url));
    model_edit->setText(QString::fromStdString(existing.model));
    api_key_edit->setText(QString::fromStdString(existing.api_key));
    vision_checkbox->setChecked(existing.image_analysis_enabled);
    // setText() emits textChanged only when the text really changes, so an endpoint with empty
    // fields might trigger no validation; this call covers that case.
    validate_inputs();
}

void CustomApiDialog::validate_inputs()
{
    const QString base_url = base_url_edit->text();
    const bool valid = entry->has_name() && !model_edit->text().trimmed().isEmpty() &&
                       base_url_acceptable(base_url);
    if (ok_button) ok_button->setEnabled(valid);
    if (unencrypted_key_warning) {
        unencrypted_key_warning->setVisible(!api_key_edit->text().trimmed().isEmpty() &&
                                            base_url_unencrypted_remote(base_url));
    }
}

// Blocks until the user answers. Cancel is both the default and the escape button, so pressing
// Enter or Escape at once declines, and the caller then unticks the box.
bool CustomApiDialog::confirm_image_upload()
{
    QMessageBox box(this);
    box.setObjectName(QStringLiteral("imageUploadConfirmation"));
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(tr_text("Send images to server?"));
    box.setText(tr_text("When this connection is selected for image analysis, the scanned images will be sent to "
                        "the configured API server for processing.\n\nClick OK to enable this setting or Cancel "
                        "to leave it disabled."));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

// Does not validate: called on an incomplete form, it returns blank members. The base URL is
// trimmed just as parse_base_url() trims it, so the address returned is the one that was checked.
CustomApiEndpoint CustomApiDialog::result() const
{
    CustomApiEndpoint endpoint;
    endpoint.name = entry->name();
    endpoint.description = entry->description();
    endpoint.base_url = CustomEntryForm::trimmed(base_url_edit->text());
    endpoint.model = CustomEntryForm::trimmed(model_edit->text());
    endpoint.api_key = CustomEntryForm::trimmed(api_key_edit->text());
    endpoint.image_analysis_enabled = vision_checkbox->isChecked();
    return endpoint;
}
