#pragma once

#include "config/CustomApiEndpoint.hpp"

#include <QDialog>

#include <memory>

class CustomEntryForm;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The editor of a user's own OpenAI-compatible endpoint. It never touches
// the settings and never assigns ids: result() has an empty id.
class CustomApiDialog : public QDialog {
public:
    explicit CustomApiDialog(QWidget* parent);
    CustomApiDialog(QWidget* parent, const CustomApiEndpoint& existing);
    ~CustomApiDialog() override;

    // The fields, trimmed; the id is empty.
    CustomApiEndpoint result() const;

    // An http or https URL with a host.
    static bool base_url_acceptable(const QString& base_url);
    // Plain http to a host other than this computer: a key would travel
    // unencrypted.
    static bool base_url_unencrypted_remote(const QString& base_url);

private:
    void setup_ui();
    void wire_signals();
    void apply_existing(const CustomApiEndpoint& existing);
    void validate_inputs();
    bool confirm_image_upload();

    std::unique_ptr<CustomEntryForm> entry;
    QLineEdit* base_url_edit = nullptr;
    QLineEdit* model_edit = nullptr;
    QLineEdit* api_key_edit = nullptr;
    QCheckBox* show_key_checkbox = nullptr;
    QCheckBox* vision_checkbox = nullptr;
    QPushButton* ok_button = nullptr;
    QLabel* unencrypted_key_warning = nullptr;
};
