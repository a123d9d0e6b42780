#pragma once

#include "routing/FolderStructurePluginProfile.hpp"
#include "records/CategoryLanguage.hpp"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ILLMClient;

// Creates a starter folder structure under a destination. Not built yet:
// running it closes at once as cancelled, having created nothing.
class FolderStructureInitializerDialog : public QDialog {
public:
    struct LanguageOptions {
        CategoryLanguage default_language = CategoryLanguage::English;
        std::vector<CategoryLanguage> languages;
        std::function<std::unique_ptr<ILLMClient>()> model_client_factory;
        std::string runtime_lock_directory; // UTF-8: the cross-process analysis lock's folder
    };

    FolderStructureInitializerDialog(QString initial_destination,
                                     std::vector<FolderStructurePluginProfile> installed_profiles,
                                     LanguageOptions language_options, QWidget* parent = nullptr);

    int exec() override;

    QString destination_root() const { return destination_root_; }
    int created_folder_count() const { return 0; }
    int existing_folder_count() const { return 0; }

private:
    QString destination_root_;
    std::vector<FolderStructurePluginProfile> installed_profiles_;
    LanguageOptions language_options_;
};
