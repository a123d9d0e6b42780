#pragma once

#include "config/CustomLLM.hpp"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTextEdit;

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
    void browse_for_file();
    void browse_for_mmproj_file();

    QLineEdit* name_edit = nullptr;
    QTextEdit* description_edit = nullptr;
    QLineEdit* model_path_edit = nullptr;
    QLineEdit* mmproj_path_edit = nullptr;
    QPushButton* browse_model_button = nullptr;
    QPushButton* browse_mmproj_button = nullptr;
    QPushButton* ok_button = nullptr;
};
