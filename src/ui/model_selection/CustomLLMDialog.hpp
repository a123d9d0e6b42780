#pragma once

#include "config/CustomLLM.hpp"

#include <QDialog>

#include <memory>

class CustomEntryForm;
class QFormLayout;
class QLineEdit;
class QPushButton;

// The editor of a user's own local GGUF model (and optional projector). It
// never touches the settings and never assigns ids: result() has an empty id.
class CustomLLMDialog : public QDialog {
public:
    explicit CustomLLMDialog(QWidget* parent);
    CustomLLMDialog(QWidget* parent, const CustomLLM& existing);
    ~CustomLLMDialog() override;

    // The fields, trimmed; the id is empty.
    CustomLLM result() const;

    // Takes only files that begin with the GGUF header; otherwise says why
    // and stays open.
    void accept() override;

private:
    void setup_ui();
    void wire_signals();
    void apply_existing(const CustomLLM& existing);
    void validate_inputs();
    struct FileRowNames {
        const char* path_edit;
        const char* browse_button;
    };
    // A path field with a Browse button that picks a GGUF file into it.
    QLineEdit* add_file_row(QFormLayout* form, const FileRowNames& names, const QString& label_text,
                            const QString& pick_title);

    std::unique_ptr<CustomEntryForm> entry;
    QLineEdit* model_path_edit = nullptr;
    QLineEdit* mmproj_path_edit = nullptr;
    QPushButton* ok_button = nullptr;
};
