#pragma once

#include "analysis/AnalysisRuntimeLock.hpp"
#include "folder_structures/FolderStructureTemplates.hpp"
#include "records/CategoryLanguage.hpp"
#include "routing/FolderStructurePluginProfile.hpp"

#include <QDialog>
#include <QString>

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ILLMClient;
class JohnnyDecimalIndexWidget;
class QDialogButtonBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;

// "Create folder structure": one destination shared by four tabs (a starter
// structure, optionally with its folder names translated by the chosen model;
// the next numbered folder of a Johnny.Decimal archive; the archive's index;
// its validation report). Only a successful creation accepts the dialog; the
// caller then reads the destination and the two counts.
//
// The translation runs on its own thread under the cross-process analysis
// lock and is polled every 25 ms, so the window never waits for the model.
// Its outcome is remembered per (template row, language) while the dialog
// lives; a failure stays until "Retry translation".
class FolderStructureInitializerDialog : public QDialog {
public:
    struct LanguageOptions {
        CategoryLanguage default_language = CategoryLanguage::English;
        std::vector<CategoryLanguage> languages; // empty: all languages
        // Called on the translation's thread; may throw with a text for the
        // user. Empty: no model is chosen.
        std::function<std::unique_ptr<ILLMClient>()> client_factory;
        std::string runtime_lock_directory; // UTF-8; empty: no analysis lock is taken
    };

    FolderStructureInitializerDialog(const std::filesystem::path& destination,
                                     std::vector<FolderStructurePluginProfile> profiles, QWidget* parent = nullptr);
    FolderStructureInitializerDialog(const std::filesystem::path& destination,
                                     std::vector<FolderStructurePluginProfile> profiles, LanguageOptions options,
                                     QWidget* parent = nullptr);
    // Cancels a running translation and waits for its thread.
    ~FolderStructureInitializerDialog() override;

    std::filesystem::path destination_root() const;
    int created_folder_count() const { return created_folder_count_; }
    int existing_folder_count() const { return existing_folder_count_; }

    // Closes at once unless a translation runs; then it asks the translation
    // to stop and closes when its thread has returned.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    using TranslationKey = std::pair<int, int>; // (template row index, folder language)

    void build();
    void build_starter_page();
    void build_next_folder_page();
    void build_archive_index_page();
    void build_validation_page();
    void connect_controls();
    void populate_templates();
    void update_selection();
    void begin_translation();
    void finish_translation();
    void cancel_running_translation();
    const FolderStructureTemplates::Descriptor* selected_template() const;
    const FolderStructureTemplates::Descriptor* selected_creation_template() const;
    TranslationKey translation_key() const;
    int folder_language() const;
    bool starter_tab_active() const;
    bool archive_index_tab_active() const;
    bool validation_tab_active() const;
    bool next_folder_tab_active() const;
    bool translating() const { return translation_future_.valid(); }
    void on_action_clicked();
    void refresh_archive_index();
    void refresh_validation_report();
    void browse_destination();
    void create_selected_structure();
    void create_next_johnny_decimal_folder();
    void release_lease();

    LanguageOptions options_;
    std::map<TranslationKey, FolderStructureTemplates::Descriptor> translation_cache_;
    std::map<TranslationKey, std::string> translation_errors_;
    TranslationKey translation_in_progress_{-1, 0};
    std::future<FolderStructureTemplates::Descriptor> translation_future_;
    std::shared_ptr<std::atomic<bool>> cancel_flag_;
    std::optional<AnalysisRuntimeLock::Lease> lease_;
    bool translation_scheduled_ = false;
    bool close_requested_ = false;
    std::vector<FolderStructurePluginProfile> profiles_;
    std::vector<FolderStructureTemplates::Descriptor> templates_;
    int created_folder_count_ = 0;
    int existing_folder_count_ = 0;
    bool johnny_decimal_plugin_ = false;

    QLineEdit* destination_edit_ = nullptr;
    QPushButton* browse_button_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QWidget* starter_page_ = nullptr;
    QWidget* next_folder_page_ = nullptr;
    QWidget* archive_index_page_ = nullptr;
    QWidget* validation_page_ = nullptr;
    QComboBox* language_selector_ = nullptr;
    QLabel* translation_status_ = nullptr;
    QPushButton* retry_button_ = nullptr;
    QListWidget* template_list_ = nullptr;
    QLabel* description_label_ = nullptr;
    QListWidget* preview_list_ = nullptr;
    QLineEdit* next_area_edit_ = nullptr;
    QLineEdit* next_folder_edit_ = nullptr;
    QLineEdit* next_preview_edit_ = nullptr;
    QLabel* next_status_label_ = nullptr;
    JohnnyDecimalIndexWidget* index_widget_ = nullptr;
    QPlainTextEdit* index_view_ = nullptr;
    QPlainTextEdit* report_view_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QPushButton* action_button_ = nullptr;
    QTimer* poll_timer_ = nullptr;
};
