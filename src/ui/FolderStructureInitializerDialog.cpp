/*
 * Moves the caller's destination, profiles and language options into the dialog, where only the
 * destination can be read back.
 */
#include "ui/FolderStructureInitializerDialog.hpp"

#include "llm/ILLMClient.hpp"

FolderStructureInitializerDialog::FolderStructureInitializerDialog(
    QString initial_destination, std::vector<FolderStructurePluginProfile> installed_profiles,
    LanguageOptions language_options, QWidget* parent)
    : QDialog(parent),
      destination_root_(std::move(initial_destination)),
      installed_profiles_(std::move(installed_profiles)),
      language_options_(std::move(language_options))
{
}

int FolderStructureInitializerDialog::exec()
{
    // The base exec is not called, so no window appears; setting the result keeps result() in step
    // with the returned value.
    setResult(QDialog::Rejected);
    return QDialog::Rejected;
}
