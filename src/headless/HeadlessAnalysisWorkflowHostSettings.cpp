// The job's settings: the per-job overrides, what the operation forces, and
// the whitelists (copied into the learning store as taxonomy candidates).
#include "headless/HeadlessAnalysisWorkflowHost.hpp"

#include "categorize/WhitelistStore.hpp"
#include "categorize/WhitelistTaxonomyMirror.hpp"
#include "config/Utils.hpp"
#include "store/UserLearningStore.hpp"

#include <spdlog/logger.h>

// An absent override leaves the saved value alone, while a present false or empty value is applied
// like any other. This has to run before apply_operation_settings_overlay: in the other order an
// override such as categorizeFiles = true would undo what a rename job forces.
void HeadlessAnalysisWorkflowHost::apply_settings_overrides()
{
    const HeadlessSettingsOverrides& o = options_.settings_overrides;
    if (o.useSubcategories) {
        settings_.set_use_subcategories(*o.useSubcategories);
    }
    if (o.sortingMode) {
        settings_.set_sorting_mode(*o.sortingMode);
    }
    if (o.destinationFolder) {
        // An empty value is stored as it is, without the normalising, which makes paths absolute.
        // A relative path is resolved here, once, so later steps see a full path.
        settings_.set_destination_folder(o.destinationFolder->empty()
                                             ? *o.destinationFolder
                                             : normalize_folder_path(Utils::utf8_to_path(*o.destinationFolder)));
    }
    if (o.suggestNewFolders) {
        settings_.set_suggest_new_folders(*o.suggestNewFolders);
    }
    if (o.useConsistencyHints) {
        settings_.set_use_consistency_hints(*o.useConsistencyHints);
    }
    if (o.useWhitelist) {
        settings_.set_use_whitelist(*o.useWhitelist);
    }
    if (o.activeWhitelist) {
        settings_.set_active_whitelist(*o.activeWhitelist);
    }
    // One of the two lists is enough; the helper checks each for itself. initialize_whitelists
    // applies them again once the whitelist store has been given the settings.
    if (o.allowedCategories || o.allowedSubcategories) {
        apply_direct_whitelist_overrides();
    }
    if (o.categorizeFiles) {
        settings_.set_categorize_files(*o.categorizeFiles);
    }
    if (o.categorizeDirectories) {
        settings_.set_categorize_directories(*o.categorizeDirectories);
    }
    // Only the override is read here. The separate options_.include_subdirectories comes in for a
    // rename job, when this one is absent.
    if (o.includeSubdirectories) {
        settings_.set_include_subdirectories(*o.includeSubdirectories);
    }
    if (o.analyzeImagesByContent) {
        settings_.set_analyze_images_by_content(*o.analyzeImagesByContent);
    }
    if (o.processImagesOnly) {
        settings_.set_process_images_only(*o.processImagesOnly);
    }
    if (o.addImageDateToCategory) {
        settings_.set_add_image_date_to_category(*o.addImageDateToCategory);
    }
    if (o.addImageDatePlaceToFilename) {
        settings_.set_add_image_date_place_to_filename(*o.addImageDatePlaceToFilename);
    }
    // This value, its document counterpart and the two rename-only flags last only until the
    // operation overlay, which sets all four for every operation.
    if (o.offerRenameImages) {
        settings_.set_offer_rename_images(*o.offerRenameImages);
    }
    if (o.imageFilenameWords) {
        settings_.set_image_filename_words(*o.imageFilenameWords);
    }
    if (o.renameImagesOnly) {
        settings_.set_rename_images_only(*o.renameImagesOnly);
    }
    if (o.addAudioVideoMetadataToFilename) {
        settings_.set_add_audio_video_metadata_to_filename(*o.addAudioVideoMetadataToFilename);
    }
    if (o.analyzeDocumentsByContent) {
        settings_.set_analyze_documents_by_content(*o.analyzeDocumentsByContent);
    }
    if (o.processDocumentsOnly) {
        settings_.set_process_documents_only(*o.processDocumentsOnly);
    }
    if (o.offerRenameDocuments) {
        settings_.set_offer_rename_documents(*o.offerRenameDocuments);
    }
    if (o.documentFilenameWords) {
        settings_.set_document_filename_words(*o.documentFilenameWords);
    }
    if (o.renameDocumentsOnly) {
        settings_.set_rename_documents_only(*o.renameDocumentsOnly);
    }
    if (o.addDocumentDateToCategory) {
        settings_.set_add_document_date_to_category(*o.addDocumentDateToCategory);
    }
    if (o.language) {
        settings_.set_language(*o.language);
    }
    if (o.categoryLanguage) {
        settings_.set_category_language(*o.categoryLanguage);
    }
}

// Puts the operation's demands over the saved values and the overrides. Only the job's settings
// change, and whatever a case does not set keeps the value it had.
void HeadlessAnalysisWorkflowHost::apply_operation_settings_overlay()
{
    switch (operation()) {
    case Operation::Rename: {
        // The images-only and documents-only filters would narrow the job to one kind of file, but
        // a rename job covers images, documents and media together.
        settings_.set_process_images_only(false);
        settings_.set_process_documents_only(false);
        settings_.set_analyze_images_by_content(true);
        settings_.set_analyze_documents_by_content(true);
        settings_.set_add_audio_video_metadata_to_filename(true);
        settings_.set_categorize_files(false);
        settings_.set_categorize_directories(false);
        // Categorize directories may have suppressed an explicit choice.
        if (options_.settings_overrides.includeSubdirectories) {
            // Has to follow set_categorize_directories. The override wins over the plain option:
            // override false with option true gives false. With neither present, the setting stays
            // as it is.
            settings_.set_include_subdirectories(*options_.settings_overrides.includeSubdirectories);
        } else if (options_.include_subdirectories) {
            settings_.set_include_subdirectories(*options_.include_subdirectories);
        }
        settings_.set_offer_rename_images(true);
        settings_.set_offer_rename_documents(true);
        settings_.set_rename_images_only(true);
        settings_.set_rename_documents_only(true);
        // Dates would be added to a category, and a rename job assigns none.
        settings_.set_add_image_date_to_category(false);
        settings_.set_add_document_date_to_category(false);
        break;
    }
    case Operation::CategorizeAndRename:
        apply_combined_operation_settings();
        break;
    case Operation::Categorize:
        // Saved settings may have renaming switched on, so a job that only categorizes turns off
        // both the offers and the rename-only flags. Content analysis stays as saved or
        // overridden.
        settings_.set_offer_rename_images(false);
        settings_.set_offer_rename_documents(false);
        settings_.set_rename_images_only(false);
        settings_.set_rename_documents_only(false);
        break;
    }
}

void HeadlessAnalysisWorkflowHost::apply_combined_operation_settings()
{
    const HeadlessSettingsOverrides& o = options_.settings_overrides;
    // Without rename preferences, images and documents get both a category and a name. The content
    // analysis settings are not touched here; make_context instead sets
    // rename_without_content_analysis for this case.
    if (!respect_rename_preferences()) {
        settings_.set_offer_rename_images(true);
        settings_.set_offer_rename_documents(true);
        settings_.set_rename_images_only(false);
        settings_.set_rename_documents_only(false);
        return;
    }
    // Read from the overrides and not from settings_, so a saved "do not offer" has no say: an
    // absent override means yes.
    const bool images = o.offerRenameImages.value_or(true);
    const bool documents = o.offerRenameDocuments.value_or(true);
    settings_.set_offer_rename_images(images);
    settings_.set_offer_rename_documents(documents);
    // Rename-only needs the offer as well. With offerRenameImages false and renameImagesOnly true
    // the result is false; otherwise images would be kept from sorting and get no name either.
    settings_.set_rename_images_only(images && o.renameImagesOnly.value_or(false));
    settings_.set_rename_documents_only(documents && o.renameDocumentsOnly.value_or(false));
    // Content analysis is only ever switched on here. If no image names are wanted it keeps its
    // value, since it may still serve the categories.
    if (images) {
        settings_.set_analyze_images_by_content(true);
    }
    if (documents) {
        settings_.set_analyze_documents_by_content(true);
    }
}

void HeadlessAnalysisWorkflowHost::apply_direct_whitelist_overrides()
{
    const HeadlessSettingsOverrides& o = options_.settings_overrides;
    // The lists kept per category are emptied first, so that they do not remain beside the job's
    // own subcategories. An override of the categories alone leaves them in place.
    if (o.allowedSubcategories) {
        settings_.set_allowed_subcategories_by_category({});
    }
    if (o.allowedCategories) {
        settings_.set_allowed_categories(*o.allowedCategories);
    }
    if (o.allowedSubcategories) {
        settings_.set_allowed_subcategories(*o.allowedSubcategories);
    }
}

// Does nothing unless both stores exist. The logger is lent as a raw pointer, so the mirror must
// cope with a null one and does not own it.
void HeadlessAnalysisWorkflowHost::sync_whitelists_to_learning_store()
{
    if (!learning_store_ || !whitelist_store_) {
        return;
    }
    WhitelistTaxonomyMirror::sync(*whitelist_store_, *learning_store_, logger_.get());
}

// The order matters: the store is set up from the settings first, then the job's own lists are
// written to settings_ again so that they have the last word there, and the mirroring comes last
// because it reads the finished store.
void HeadlessAnalysisWorkflowHost::initialize_whitelists()
{
    if (whitelist_store_) {
        whitelist_store_->initialize_from_settings(settings_);
    }
    // Runs even without a whitelist store, and changes nothing when the job brings no lists. The
    // lists go into settings_, not into the store that is mirrored next.
    apply_direct_whitelist_overrides();
    sync_whitelists_to_learning_store();
}
