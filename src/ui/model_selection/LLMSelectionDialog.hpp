#pragma once

#include "config/LLMChoice.hpp"
#include "ui/model_selection/ModelDownloadArea.hpp"
#include "updates/BackendDialogRunner.hpp"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QShowEvent;
class QTabWidget;
class QToolButton;
struct VisualModelDescriptor;
struct VisualModelArtifactDescriptor;
class Settings;

// The choice of the language model: a built-in local model, a custom local
// GGUF model, OpenAI or Gemini with the user's key, or a custom endpoint;
// with the model storage folder, the image analysis model and the entry
// points to the local runtime packs.
//
// Neither the dialog nor its getters store the choice: after an accepted
// dialog the opener stores the getters (LLMSelectionStore). While open the
// dialog changes the in-memory custom model and endpoint lists, and moves the
// process-wide model storage override along with its storage field, putting
// the old value back when it closes without acceptance.
class LLMSelectionDialog : public QDialog {
public:
    LLMSelectionDialog(Settings& settings, QWidget* parent = nullptr);
    ~LLMSelectionDialog() override;

    LLMChoice get_selected_llm_choice() const { return llm_choice; }
    std::string get_selected_custom_llm_id() const { return selected_custom_llm_id; }
    std::string get_selected_custom_api_id() const { return selected_custom_api_id; }
    std::string get_openai_api_key() const { return openai_api_key; }
    std::string get_openai_model() const { return openai_model; }
    std::string get_gemini_api_key() const { return gemini_api_key; }
    std::string get_gemini_model() const { return gemini_model; }
    bool get_llm_downloads_expanded() const { return llm_downloads_expanded; }
    std::string get_llm_storage_dir() const { return llm_storage_dir; }
    // Custom and endpoint ids as chosen; every other id as a built-in model's.
    std::string get_selected_visual_model_id() const;
    const VisualModelDescriptor* selected_visual_model_descriptor() const;

    // The choice as it stands is usable: the rule that enables OK. The
    // runtime-pack buttons may close the dialog without it.
    bool selection_complete() const;

    // A runtime-pack dialog asked for a restart; read after the dialog closed.
    bool restart_requested = false;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One file of a built-in visual model and its download area.
    struct VisualLlmDownloadEntry {
        const VisualModelDescriptor* descriptor = nullptr;
        const VisualModelArtifactDescriptor* artifact = nullptr;
        std::string env_var;
        std::string model_id;
        std::string display_label;
        QGroupBox* group_box = nullptr;
        std::unique_ptr<ModelDownloadArea> area;
    };

    void setup_ui();
    void build_local_download_area();
    void setup_visual_llm_download_entry(VisualLlmDownloadEntry& entry, QWidget* parent,
                                         const VisualModelDescriptor& descriptor,
                                         const VisualModelArtifactDescriptor& artifact);
    void update_visual_llm_downloads();
    ModelDownloadArea::Source builtin_download_source() const;
    static ModelDownloadArea::Source visual_download_source(const VisualLlmDownloadEntry& entry);
    QStringList builtin_metadata_lines() const;
    QString shared_text_model_note(const std::vector<std::string>& files) const;
    QWidget* build_local_tab();
    QWidget* build_api_tab();
    QWidget* build_key_form(bool gemini);
    QWidget* build_downloads_section();
    void connect_signals();
    void refresh_local_model_choices();
    void refresh_custom_lists();
    void refresh_custom_api_lists();
    void select_custom_by_id(const std::string& id);
    void select_custom_api_by_id(const std::string& id);
    void select_llm_choice(LLMChoice choice);
    void update_ui_for_choice();
    void update_dropdown_selection();
    void update_custom_buttons();
    void update_custom_api_buttons();
    void update_local_download_choice_enabled_state();
    void update_custom_choice_ui();
    void update_custom_api_choice_ui();
    void update_local_choice_ui();
    void update_openai_fields_state();
    void update_gemini_fields_state();
    bool openai_inputs_valid() const;
    bool gemini_inputs_valid() const;
    void handle_add_custom();
    void handle_edit_custom();
    void handle_delete_custom();
    void handle_add_custom_api();
    void handle_edit_custom_api();
    void handle_delete_custom_api();
    // After a custom model (api false) or endpoint (api true) was saved: the
    // lists again with it selected and chosen. After one was removed: the
    // lists without it, its selection gone.
    void show_saved_custom_entry(bool api, const std::string& id);
    void show_without_custom_entry(bool api, const std::string& id);
    void handle_storage_dir_changed(const QString& text);
    void browse_model_storage_dir();
    void reset_model_storage_dir();
    void apply_model_storage_dir_override();
    bool ensure_local_backend();
    bool apply_backend_setup_result(const BackendDialogRunner::Outcome& outcome);
    QString backend_setup_hint() const;
    void setup_local_backends();
    void manage_local_backends();
    void finish_acceptance();
    void set_status_message(const QString& message);
    void adjust_dialog_size();
    void refresh_visual_backend_combo();
    void update_visual_backend_selection();
    void handle_visual_backend_changed(int index);
    void set_ok_enabled(bool enabled);
    bool confirm_delete(const QString& title, const QString& text);
    BackendSetupDialog::Options backend_dialog_options() const;

    Settings& settings;
    LLMChoice llm_choice = LLMChoice::Unset;
    std::string selected_custom_llm_id;
    std::string selected_custom_api_id;
    std::string visual_model_id;
    std::string openai_api_key;
    std::string openai_model;
    std::string gemini_api_key;
    std::string gemini_model;
    bool llm_downloads_expanded = true;
    std::string llm_storage_dir;
    std::string initial_llm_storage_dir;
    bool selection_accepted = false;

    QTabWidget* llm_source_tabs = nullptr;
    QComboBox* local_model_combo = nullptr;
    QComboBox* api_provider_combo = nullptr;
    QLabel* local_model_description = nullptr;
    QLabel* api_provider_description = nullptr;
    QToolButton* downloads_toggle = nullptr;
    QScrollArea* scroll_area = nullptr;
    QWidget* custom_local_controls = nullptr;
    QComboBox* custom_llm_combo = nullptr;
    QPushButton* add_custom_llm_button = nullptr;
    QPushButton* edit_custom_llm_button = nullptr;
    QPushButton* delete_custom_llm_button = nullptr;
    QWidget* custom_api_controls = nullptr;
    QComboBox* custom_api_combo = nullptr;
    QPushButton* add_custom_api_button = nullptr;
    QPushButton* edit_custom_api_button = nullptr;
    QPushButton* delete_custom_api_button = nullptr;
    QLabel* status_label = nullptr;
    QPushButton* ok_button = nullptr;
    QDialogButtonBox* button_box = nullptr;
    QWidget* downloads_container = nullptr;
    QLineEdit* storage_dir_edit = nullptr;
    QPushButton* browse_storage_dir_button = nullptr;
    QPushButton* reset_storage_dir_button = nullptr;
    // The block of the built-in model's download area.
    QWidget* local_download_area = nullptr;
    QGroupBox* visual_models_group = nullptr;
    QComboBox* visual_backend_combo = nullptr;
    QWidget* openai_inputs = nullptr;
    QWidget* gemini_inputs = nullptr;
    QLineEdit* openai_api_key_edit = nullptr;
    QLineEdit* openai_model_edit = nullptr;
    QLineEdit* gemini_api_key_edit = nullptr;
    QLineEdit* gemini_model_edit = nullptr;
    QCheckBox* openai_show_key_checkbox = nullptr;
    QCheckBox* gemini_show_key_checkbox = nullptr;
    QLabel* openai_key_note_label = nullptr;
    QLabel* openai_key_link_label = nullptr;
    QLabel* gemini_key_note_label = nullptr;
    QLabel* gemini_key_link_label = nullptr;
    // The built-in model's download area, inside local_download_area.
    std::unique_ptr<ModelDownloadArea> builtin_download;
    std::vector<std::unique_ptr<VisualLlmDownloadEntry>> visual_downloads;
};
