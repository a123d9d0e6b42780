// The "Create folder structure" dialog as the window runs it, and the
// destination choice that a created structure ends in.
#include "ui/main_window/MainApp.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "folder_structures/FolderStructurePluginManager.hpp"
#include "llm/CategoryLanguagesByModel.hpp"
#include "llm/ILLMClient.hpp"
#include "ui/folder_structure/FolderStructureInitializerDialog.hpp"
#include "ui/main_window/MainAppText.hpp"

#include <memory>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QStatusBar>

namespace {

using MainAppText::tr_main;

} // namespace

void MainApp::show_folder_structure_initializer_dialog()
{
    if (analysis_in_progress) return;

    QString initial = destination_path_edit ? destination_path_edit->text().trimmed() : QString();
    if (initial.isEmpty() && folder_path_edit) initial = folder_path_edit->text().trimmed();
    if (initial.isEmpty()) initial = QDir::homePath();

    std::vector<FolderStructurePluginProfile> profiles =
        folder_structure_plugins ? folder_structure_plugins->installed_profiles()
                                 : std::vector<FolderStructurePluginProfile>{};

    FolderStructureInitializerDialog::LanguageOptions options;
    options.default_language = settings.get_category_language();
    options.languages = supported_category_languages_for_llm_choice(settings.get_llm_choice());
    // The translation runs on the dialog's own task: it builds its client
    // through the window's factory over a copy of the settings taken here, so
    // option changes in the window never race it.
    // It is no analysis run: no status lines, questions or stop of a run.
    auto translation_settings = std::make_shared<Settings>(settings);
    options.client_factory = [translation_settings] { return make_plain_llm_client(*translation_settings); };
    options.runtime_lock_directory = Utils::path_to_utf8(Utils::utf8_to_path(data_dir) / "runtime");

    FolderStructureInitializerDialog dialog(Utils::utf8_to_path(initial.toUtf8().toStdString()), std::move(profiles),
                                            std::move(options), this);
    if (dialog.exec() != QDialog::Accepted) return;

    const QString root = QString::fromStdString(Utils::path_to_utf8(dialog.destination_root()));
    if (destination_path_edit) on_destination_directory_selected(root);
    statusBar()->showMessage(tr_main("Folder structure created: %1 new, %2 already existed.")
                                 .arg(dialog.created_folder_count())
                                 .arg(dialog.existing_folder_count()),
                             5000);
    if (folder_path_edit && QDir(folder_path_edit->text()).absolutePath() == QDir(root).absolutePath()) {
        update_folder_contents(root);
    }
}

void MainApp::on_destination_directory_selected(const QString& path)
{
    if (use_analyzed_folder_checkbox) use_analyzed_folder_checkbox->setChecked(false);
    if (destination_path_edit) destination_path_edit->setText(path);
    const std::string destination = get_destination_folder_path();
    const std::string folder = get_folder_path();
    settings.set_destination_folder(destination == folder ? std::string() : destination);
    update_destination_folder_controls();
    update_folder_structure_plugin_status(folder_path_edit ? folder_path_edit->text() : QString());
    statusBar()->showMessage(tr_main("Destination selected: %1").arg(path), 3000);
    status_ready = false;
    maybe_suggest_johnny_decimal_plugin_for_current_folder_tree();
    schedule_destination_depth_validation();
}
