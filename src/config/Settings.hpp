/*
 * Keeps the program's settings as plain members that carry their own start values, and hands them
 * out through small accessors. Most getters return a copy, so what a caller holds does not follow
 * a later change; a few return a const reference to the member itself. Loading and saving are
 * split into private steps by group: general values, whitelist, custom local models, custom
 * endpoints. Some answers, such as whether the whitelist is in force, are worked out from several
 * members at the moment of the call and are stored nowhere.
 */
#pragma once

#include "config/CustomApiEndpoint.hpp"
#include "config/CustomLLM.hpp"
#include "config/IniConfig.hpp"
#include "config/LLMChoice.hpp"
#include "config/Language.hpp"
#include "config/SortingMode.hpp"
#include "records/CategoryLanguage.hpp"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

// Every user setting, in memory, with typed accessors; persisted in
// "config.ini" of the configuration folder. Setters change memory only;
// nothing reaches the disk except through save(). Not thread-safe.
class Settings {
public:
    Settings();

    bool load();
    // Writes config.ini; false when it could not be written in full (the
    // file then keeps its old content) or a value was refused, with the
    // reason in last_save_error().
    bool save();
    // Refers to the member, not to a copy: a caller that wants to keep the text beyond the next
    // save(), or beyond the life of this object, has to copy it.
    const std::string& last_save_error() const { return last_save_error_; }
    // A window tells the user once per session that settings could not be
    // saved: true for the first call after a failed save, false afterwards.
    bool take_save_failure_notice();

    std::string get_config_dir() const;
    std::string get_config_path() const { return config_path_; }

    // Section "Settings".
    LLMChoice get_llm_choice() const { return llm_choice_; }
    void set_llm_choice(LLMChoice choice);
    // Tests for Unset and nothing else: true does not mean that the chosen service has a key, or
    // that the chosen model can be found. A new object starts as Unset and so answers false.
    bool is_llm_chosen() const { return llm_choice_ != LLMChoice::Unset; }
    // The remote service chosen last (kept while a local model is in use),
    // for the model selection to show again; OpenAI when none was.
    LLMChoice get_last_api_choice() const { return last_api_choice_; }

    std::string get_openai_api_key() const { return openai_api_key_; }
    void set_openai_api_key(const std::string& key);
    std::string get_openai_model() const { return openai_model_; }
    void set_openai_model(const std::string& model);
    std::string get_gemini_api_key() const { return gemini_api_key_; }
    void set_gemini_api_key(const std::string& key);
    std::string get_gemini_model() const { return gemini_model_; }
    void set_gemini_model(const std::string& model);
    int get_remote_requests_per_minute() const { return remote_requests_per_minute_; }
    void set_remote_requests_per_minute(int value);

    bool get_llm_downloads_expanded() const { return llm_downloads_expanded_; }
    // A setter with its body here stores the value as it comes: it checks nothing, touches no
    // other member and does not save. A caller that wants the change to outlive the session still
    // has to call save().
    void set_llm_downloads_expanded(bool value) { llm_downloads_expanded_ = value; }
    std::string get_llm_storage_dir() const { return llm_storage_dir_; }
    void set_llm_storage_dir(const std::string& dir);
    std::string get_visual_model_id() const { return visual_model_id_; }
    void set_visual_model_id(const std::string& id);

    bool get_use_subcategories() const { return use_subcategories_; }
    void set_use_subcategories(bool value) { use_subcategories_ = value; }
    SortingMode get_sorting_mode() const { return sorting_mode_; }
    // Also changes what get_effective_use_whitelist() answers, since that reads the mode at each
    // call. use_whitelist_ keeps its value, so going back to the earlier mode brings the
    // restriction back as it was.
    void set_sorting_mode(SortingMode mode) { sorting_mode_ = mode; }
    bool get_suggest_new_folders() const { return suggest_new_folders_; }
    void set_suggest_new_folders(bool value) { suggest_new_folders_ = value; }
    bool get_categorize_files() const { return categorize_files_; }
    void set_categorize_files(bool value) { categorize_files_ = value; }
    bool get_categorize_directories() const { return categorize_directories_; }
    void set_categorize_directories(bool value);
    bool get_include_subdirectories() const { return include_subdirectories_; }
    void set_include_subdirectories(bool value);

    bool get_analyze_images_by_content() const { return analyze_images_by_content_; }
    void set_analyze_images_by_content(bool value) { analyze_images_by_content_ = value; }
    bool get_offer_rename_images() const { return offer_rename_images_; }
    void set_offer_rename_images(bool value) { offer_rename_images_ = value; }
    int get_image_filename_words() const { return image_filename_words_; }
    void set_image_filename_words(int value);
    bool get_add_image_date_place_to_filename() const { return add_image_date_place_to_filename_; }
    void set_add_image_date_place_to_filename(bool value) { add_image_date_place_to_filename_ = value; }
    bool get_add_audio_video_metadata_to_filename() const { return add_audio_video_metadata_to_filename_; }
    void set_add_audio_video_metadata_to_filename(bool value) { add_audio_video_metadata_to_filename_ = value; }
    bool get_add_image_date_to_category() const { return add_image_date_to_category_; }
    void set_add_image_date_to_category(bool value) { add_image_date_to_category_ = value; }
    bool get_image_options_expanded() const { return image_options_expanded_; }
    void set_image_options_expanded(bool value) { image_options_expanded_ = value; }
    bool get_rename_images_only() const { return rename_images_only_; }
    void set_rename_images_only(bool value) { rename_images_only_ = value; }
    bool get_process_images_only() const { return process_images_only_; }
    // The image flags do not exclude one another here: this one and rename_images_only_ can both
    // be true, even while analyze_images_by_content_ is false. The code that reads them has to
    // decide which one wins.
    void set_process_images_only(bool value) { process_images_only_ = value; }

    bool get_analyze_documents_by_content() const { return analyze_documents_by_content_; }
    void set_analyze_documents_by_content(bool value) { analyze_documents_by_content_ = value; }
    bool get_offer_rename_documents() const { return offer_rename_documents_; }
    void set_offer_rename_documents(bool value) { offer_rename_documents_ = value; }
    int get_document_filename_words() const { return document_filename_words_; }
    void set_document_filename_words(int value);
    bool get_document_options_expanded() const { return document_options_expanded_; }
    void set_document_options_expanded(bool value) { document_options_expanded_ = value; }
    bool get_rename_documents_only() const { return rename_documents_only_; }
    void set_rename_documents_only(bool value) { rename_documents_only_ = value; }
    bool get_process_documents_only() const { return process_documents_only_; }
    // As with the image flags, no combination is refused: switching this on leaves
    // rename_documents_only_ and analyze_documents_by_content_ as they were.
    void set_process_documents_only(bool value) { process_documents_only_ = value; }
    bool get_add_document_date_to_category() const { return add_document_date_to_category_; }
    void set_add_document_date_to_category(bool value) { add_document_date_to_category_ = value; }

    bool get_use_consistency_hints() const { return use_consistency_hints_; }
    void set_use_consistency_hints(bool value) { use_consistency_hints_ = value; }
    // The stored wish of the user. To learn whether categories are really restricted, ask
    // get_effective_use_whitelist(), which also looks at the sorting mode; this getter can say
    // true while no restriction applies.
    bool get_use_whitelist() const { return use_whitelist_; }
    void set_use_whitelist(bool value) { use_whitelist_ = value; }

    std::string get_sort_folder() const { return sort_folder_; }
    void set_sort_folder(const std::string& folder) { sort_folder_ = folder; }
    std::string get_destination_folder() const { return destination_folder_; }
    void set_destination_folder(const std::string& folder);
    std::string get_effective_destination_folder(const std::string& fallback) const;

    std::string get_skipped_version() const { return skipped_version_; }
    void set_skipped_version(const std::string& version) { skipped_version_ = version; }
    std::string get_whats_new_version_shown() const { return whats_new_version_shown_; }
    // The size the user last gave the review window, "<width>x<height>";
    // empty until then.
    std::string get_review_window_size() const { return review_window_size_; }
    // The form is not checked: "1200x800" and "abc" are stored alike. The code that reads the size
    // back has to parse it with care and treat the empty start value as "no size yet".
    void set_review_window_size(const std::string& size) { review_window_size_ = size; }
    void set_whats_new_version_shown(const std::string& version);
    bool get_show_file_explorer() const { return show_file_explorer_; }
    void set_show_file_explorer(bool value) { show_file_explorer_ = value; }
    // A reference into this object, unlike most getters: a loop over it must not call
    // set_recent_network_locations(), which may move or free the strings being read. Copy the list
    // first if it has to change on the way.
    const std::vector<std::string>& get_recent_network_locations() const { return recent_network_locations_; }
    void set_recent_network_locations(const std::vector<std::string>& locations);

    bool get_suitability_benchmark_completed() const { return suitability_benchmark_completed_; }
    void set_suitability_benchmark_completed(bool value) { suitability_benchmark_completed_ = value; }
    bool get_suitability_benchmark_suppressed() const { return suitability_benchmark_suppressed_; }
    void set_suitability_benchmark_suppressed(bool value) { suitability_benchmark_suppressed_ = value; }
    std::string get_benchmark_last_report() const { return benchmark_last_report_; }
    void set_benchmark_last_report(const std::string& report) { benchmark_last_report_ = report; }
    std::string get_benchmark_last_run() const { return benchmark_last_run_; }
    void set_benchmark_last_run(const std::string& run) { benchmark_last_run_ = run; }
    std::string get_benchmark_results_json() const { return benchmark_results_json_; }
    // Held as plain text: nothing is parsed here, so malformed JSON is accepted and only noticed
    // by whoever reads it back. The start value is empty text, which is not a JSON document
    // either.
    void set_benchmark_results_json(const std::string& json) { benchmark_results_json_ = json; }

    Language get_language() const { return language_; }
    void set_language(Language language) { language_ = language; }
    CategoryLanguage get_category_language() const { return category_language_; }
    // Independent of set_language(): neither of the two setters touches the other member, so the
    // program's language and that of the categories can differ.
    void set_category_language(CategoryLanguage language) { category_language_ = language; }

    bool get_consistency_pass_enabled() const { return consistency_pass_enabled_; }
    void set_consistency_pass_enabled(bool value) { consistency_pass_enabled_ = value; }
    bool get_development_prompt_logging() const { return development_prompt_logging_; }
    void set_development_prompt_logging(bool value) { development_prompt_logging_ = value; }
    bool get_headless_review_before_apply() const { return headless_review_before_apply_; }
    void set_headless_review_before_apply(bool value) { headless_review_before_apply_ = value; }
    bool get_review_auto_approve_filename_changes() const { return review_auto_approve_filename_changes_; }
    void set_review_auto_approve_filename_changes(bool value) { review_auto_approve_filename_changes_ = value; }
    bool get_review_auto_approve_categorization() const { return review_auto_approve_categorization_; }
    void set_review_auto_approve_categorization(bool value) { review_auto_approve_categorization_ = value; }
    bool get_hide_johnny_decimal_plugin_suggestion() const { return hide_johnny_decimal_plugin_suggestion_; }
    void set_hide_johnny_decimal_plugin_suggestion(bool value) { hide_johnny_decimal_plugin_suggestion_ = value; }

    // Category restriction (whitelist in force).
    std::vector<std::string> get_allowed_categories() const { return allowed_categories_; }
    // Taken by value and then moved: a caller that passes a temporary or uses std::move pays for
    // no copy of the list, while one that passes a named vector keeps its own.
    void set_allowed_categories(std::vector<std::string> categories) { allowed_categories_ = std::move(categories); }
    // Each call builds a new vector. Keep the result in a variable before iterating: begin() from
    // one call and end() from another belong to different vectors.
    std::vector<std::string> get_allowed_subcategories() const { return allowed_subcategories_; }
    void set_allowed_subcategories(std::vector<std::string> subcategories) { allowed_subcategories_ = std::move(subcategories); }
    std::unordered_map<std::string, std::vector<std::string>> get_allowed_subcategories_by_category() const
    {
        // Copies the whole map with its lists, so a caller that looks up several categories should
        // fetch it once rather than once per category.
        return allowed_subcategories_by_category_;
    }
    void set_allowed_subcategories_by_category(std::unordered_map<std::string, std::vector<std::string>> map)
    {
        // Replaces the whole map; nothing is merged with the old one. The flat list in
        // allowed_subcategories_ is left alone, so a caller that changes both has to set both.
        allowed_subcategories_by_category_ = std::move(map);
    }
    // Restriction applies only in generated-categories mode.
    bool get_effective_use_whitelist() const
    {
        // Both conditions are needed. With use_whitelist_ true and the start mode
        // ExistingFolderTree the answer is false; after
        // set_sorting_mode(SortingMode::GeneratedCategories) it becomes true without the whitelist
        // flag being touched.
        return use_whitelist_ && sorting_mode_ == SortingMode::GeneratedCategories;
    }
    std::string get_active_whitelist() const { return active_whitelist_; }
    // Stores the name alone. The allowed categories and subcategories, and the flag that turns the
    // restriction on, stay as they are, so switching to another whitelist takes the other setters
    // too.
    void set_active_whitelist(const std::string& name) { active_whitelist_ = name; }

    // Custom local models and endpoints.
    const std::vector<CustomLLM>& get_custom_llms() const { return custom_llms_; }
    // The result is a copy: editing it leaves the stored entry unchanged until it is passed to
    // upsert_custom_llm(). The return type has no separate "not found" state, so a caller has to
    // judge by the contents of the object.
    CustomLLM find_custom_llm(const std::string& id) const;
    std::string upsert_custom_llm(const CustomLLM& llm);
    void remove_custom_llm(const std::string& id);
    std::string get_active_custom_llm_id() const { return active_custom_llm_id_; }
    // The id is not looked up in custom_llms_: one that belongs to no entry is accepted, so code
    // that resolves the active model must be ready to find none.
    void set_active_custom_llm_id(const std::string& id) { active_custom_llm_id_ = id; }

    // Adding or removing an endpoint may invalidate this reference's elements, iterators and
    // pointers. Do not hold on to an element across upsert_custom_api_endpoint() or
    // remove_custom_api_endpoint().
    const std::vector<CustomApiEndpoint>& get_custom_api_endpoints() const { return custom_api_endpoints_; }
    CustomApiEndpoint find_custom_api_endpoint(const std::string& id) const;
    std::string upsert_custom_api_endpoint(const CustomApiEndpoint& endpoint);
    void remove_custom_api_endpoint(const std::string& id);
    std::string get_active_custom_api_id() const { return active_custom_api_id_; }
    // Stored unchecked, like the id of the active local model, so it may be set before the
    // endpoint itself is added.
    void set_active_custom_api_id(const std::string& id) { active_custom_api_id_ = id; }

    // These two are also the start values of the model members below, so a change here changes
    // what a new object uses. Comparing one with a getter's std::string compares the text;
    // comparing two const char* would compare addresses.
    static constexpr const char* kDefaultOpenAiModel = "gpt-4o-mini";
    static constexpr const char* kDefaultGeminiModel = "gemini-2.5-flash-lite";

private:
    void define_config_path();
    // Each load step has a counterpart among the save steps, this one in save_core_settings(). A
    // new setting needs its place in both halves: read but not written, it is lost at the next
    // start; written but not read, it has no effect.
    void load_basic_settings();
    void load_whitelist_settings();
    void load_custom_llm_settings();
    void load_custom_api_settings();
    void log_loaded_settings() const;
    void save_core_settings();
    void save_whitelist_settings();
    void save_custom_llms();
    void save_custom_api_endpoints();

    // Members are initialised in the order they are declared, whatever the order in a
    // constructor's initialiser list, so one may only be built from those above it.
    std::string config_path_;
    std::filesystem::path config_dir_;
    IniConfig config_;
    std::string last_save_error_;
    // Remembers that the failure was already reported. take_save_failure_notice() uses up the
    // notice when it answers true, so ask only where the message will really be shown. Kept in
    // memory, the flag starts afresh with each new object.
    bool save_failure_noticed_ = false;

    // From here on, the initialisers give the state of a new object before the constructor's body
    // or load() changes anything. Choose a new member's start value so that the program can run on
    // it.
    LLMChoice llm_choice_ = LLMChoice::Unset;
    LLMChoice last_api_choice_ = LLMChoice::Remote_OpenAI;
    std::string openai_api_key_;
    std::string openai_model_ = kDefaultOpenAiModel;
    std::string gemini_api_key_;
    std::string gemini_model_ = kDefaultGeminiModel;
    int remote_requests_per_minute_ = 0;
    bool llm_downloads_expanded_ = true;
    std::string llm_storage_dir_;
    std::string visual_model_id_;
    bool use_subcategories_ = true;
    SortingMode sorting_mode_ = SortingMode::ExistingFolderTree;
    bool suggest_new_folders_ = false;
    bool categorize_files_ = true;
    bool categorize_directories_ = false;
    bool include_subdirectories_ = false;
    bool analyze_images_by_content_ = false;
    bool offer_rename_images_ = false;
    int image_filename_words_ = 3;
    bool add_image_date_place_to_filename_ = false;
    bool add_audio_video_metadata_to_filename_ = true;
    bool add_image_date_to_category_ = false;
    bool image_options_expanded_ = false;
    bool rename_images_only_ = false;
    bool process_images_only_ = false;
    bool analyze_documents_by_content_ = false;
    bool offer_rename_documents_ = false;
    int document_filename_words_ = 3;
    bool document_options_expanded_ = false;
    bool rename_documents_only_ = false;
    bool process_documents_only_ = false;
    bool add_document_date_to_category_ = false;
    bool use_consistency_hints_ = false;
    bool use_whitelist_ = false;
    std::string default_sort_folder_;
    std::string sort_folder_;
    std::string destination_folder_;
    // Starts as a version, not as empty text as whats_new_version_shown_ does. A test for "nothing
    // skipped" therefore has to compare with "0.0.0"; empty() would say false.
    std::string skipped_version_ = "0.0.0";
    std::string whats_new_version_shown_;
    std::string review_window_size_;
    bool show_file_explorer_ = true;
    std::vector<std::string> recent_network_locations_;
    bool suitability_benchmark_completed_ = false;
    bool suitability_benchmark_suppressed_ = false;
    std::string benchmark_last_report_;
    std::string benchmark_last_run_;
    std::string benchmark_results_json_;
    Language language_ = Language::English;
    CategoryLanguage category_language_ = CategoryLanguage::English;
    bool consistency_pass_enabled_ = false;
    bool development_prompt_logging_ = false;
    // The review step starts switched on and the two auto-approve flags below start off, so by
    // default nothing is approved without the user.
    bool headless_review_before_apply_ = true;
    bool review_auto_approve_filename_changes_ = false;
    bool review_auto_approve_categorization_ = false;
    bool hide_johnny_decimal_plugin_suggestion_ = false;

    std::vector<std::string> allowed_categories_;
    std::vector<std::string> allowed_subcategories_;
    // Maps a category to the subcategories allowed under it. The map has no defined order, so code
    // that shows it or writes it in a stable order has to sort the keys.
    std::unordered_map<std::string, std::vector<std::string>> allowed_subcategories_by_category_;
    std::string active_whitelist_;

    std::vector<CustomLLM> custom_llms_;
    // The active entry is named by id, not by position, so reordering or removing other entries
    // does not change which one is meant. Empty at the start.
    std::string active_custom_llm_id_;
    std::vector<CustomApiEndpoint> custom_api_endpoints_;
    std::string active_custom_api_id_;
};
