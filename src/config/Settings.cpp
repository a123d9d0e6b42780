/*
 * Holds the application's preferences in memory and moves them to and from an INI file. The
 * constructor settles the file's path and the defaults taken from the system; load() then reads
 * the file into config_ and fills the members group by group, while save() copies the members back
 * into the same config_ and writes it out once. The helpers at the top pack lists, multi-line
 * texts and a nested map into single values and unpack them again, so each writer has to stay in
 * step with its reader. Setters trim, limit or default what they are given, and loading uses
 * several of them or the same helpers.
 */
#include "config/Settings.hpp"

#include "config/Version.hpp"

#include "config/Logger.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "records/VisualModelIds.hpp"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <set>
#include <sstream>

namespace {

// Section shared by the loading and saving of everything but the custom models and endpoints.
// Under another name, values already stored would no longer be found.
constexpr const char* kSection = "Settings";
// A custom or remote vision id, or the id of a built-in visual model, is kept;
// anything else (empty text included) becomes the default visual model.
std::string normalize_visual_model_id(const std::string& id)
{
    // The trimmed text is both tested and returned, so blanks around a stored id do not cost the
    // user the choice.
    const std::string trimmed = TextEncoding::trim_ascii(id);
    if (is_custom_visual_model_id(trimmed) || is_http_visual_model_id(trimmed) ||
        is_builtin_visual_model_id(trimmed)) {
        return trimmed;
    }
    return std::string(kDefaultVisualModelId);
}

// Keeps the word counts for image and document file names within 3 to 6: a stored 0 becomes 3, a 9
// becomes 6. Loading and the setters both go through here, so a value edited by hand in the file
// is bounded too.
int clamp_words(int value)
{
    return std::clamp(value, 3, 6);
}

// Packs a text into one line: a line break becomes a backslash and an n. Backslashes are doubled,
// since otherwise a text such as C:\new would come back with a line break in the middle; it is
// stored as C:\\new.
std::string encode_multiline(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

// Reverses encode_multiline. A backslash before any other character, or at the very end, is kept
// as it stands, so a text that was not encoded, such as C:\temp, survives.
std::string decode_multiline(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == 'n')) {
            out += text[i + 1] == 'n' ? '\n' : '\\';
            // Steps over the second character of the pair. Otherwise an encoded backslash followed
            // by an n (\\n) would give a backslash and then a line break as well.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Cuts at commas and trims each piece. Empty pieces are dropped, so "a, ,b" gives a and b, and an
// empty text gives an empty list. Order and duplicates are kept.
std::vector<std::string> parse_list(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        // substr takes a length, hence comma - start; without a further comma the piece runs to
        // the end of the text.
        const std::string piece = TextEncoding::trim_ascii(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!piece.empty()) {
            out.push_back(piece);
        }
        // Tested only after the piece has been stored, so that the text behind the last comma is
        // not lost.
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return out;
}

// Items go in unchanged. Where they may contain the separator, the caller escapes them first, as
// save_whitelist_settings does for the subcategories by category.
std::string join_list(const std::vector<std::string>& items, const char* separator = ",")
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != 0) {
            out += separator;
        }
        out += items[i];
    }
    return out;
}

// Splits at every separator not preceded by a backslash; escapes stay in the
// pieces. The last piece is always produced.
std::vector<std::string> split_escaped(const std::string& text, char separator)
{
    // Starts with one empty piece, so back() is valid from the first character on; an empty text
    // therefore yields one empty piece, which the loader skips.
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escaped pair is copied whole, so its second character can never split. The backslash
        // stays because a piece may be cut again by another separator: "a\;b;c" gives "a\;b" and
        // "c".
        if (text[i] == '\\' && i + 1 < text.size()) {
            pieces.back() += text[i];
            pieces.back() += text[i + 1];
            ++i;
        } else if (text[i] == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += text[i];
        }
    }
    return pieces;
}

// Gives the position of the first unescaped match, or npos. The position counts the backslashes
// too, so it can be used to cut the same text: in "a\=b=c" the equals sign is found at 4, not at
// 2.
std::size_t find_unescaped(const std::string& text, char wanted)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
        } else if (text[i] == wanted) {
            return i;
        }
    }
    return std::string::npos;
}

// Drops each escaping backslash and keeps the character behind it. This has to come after all
// splitting, since afterwards an escaped separator looks like a real one. A single backslash at
// the end is kept.
std::string unescape(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            // The character taken here is not examined again, so a doubled backslash gives exactly
            // one.
            out += text[++i];
        } else {
            out += text[i];
        }
    }
    return out;
}

// Marks the characters that carry structure in the stored subcategories: the semicolon between
// categories, the equals sign after a category's name, the bar between subcategories, and the
// backslash itself. A new separator in that format must be added here too.
std::string escape(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\\' || c == ';' || c == '=' || c == '|') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

// Reads the stored mode without regard to case or surrounding blanks and accepts several
// spellings. Unknown or empty text means the existing folder tree. The form written by
// save_core_settings, "GeneratedCategories", matches the first spelling once lowered.
SortingMode parse_sorting_mode(const std::string& stored)
{
    const std::string text = TextEncoding::to_lower_ascii(TextEncoding::trim_ascii(stored));
    if (text == "generatedcategories" || text == "generated-categories" || text == "generated_categories"
        || text == "categories") {
        return SortingMode::GeneratedCategories;
    }
    return SortingMode::ExistingFolderTree;
}

// Picks the interface language from the system's locale, with English for every language not
// listed. It serves as the constructor's default and again on loading when the file holds no
// language.
Language system_default_language()
{
    const QLocale locale = QLocale::system();
    switch (locale.language()) {
    case QLocale::Chinese:
        // The language alone does not tell simplified from traditional Chinese, so script or
        // territory decides. A traditional-script locale for Taiwan meets none of the conditions
        // and gets English.
        if (locale.script() == QLocale::SimplifiedHanScript || locale.territory() == QLocale::China
            || locale.territory() == QLocale::Singapore) {
            return Language::SimplifiedChinese;
        }
        return Language::English;
    case QLocale::French: return Language::French;
    case QLocale::German: return Language::German;
    case QLocale::Hindi: return Language::Hindi;
    case QLocale::Italian: return Language::Italian;
    case QLocale::Spanish: return Language::Spanish;
    case QLocale::Turkish: return Language::Turkish;
    case QLocale::Korean: return Language::Korean;
    case QLocale::Dutch: return Language::Dutch;
    case QLocale::Swedish: return Language::Swedish;
    case QLocale::Icelandic: return Language::Icelandic;
    case QLocale::Finnish: return Language::Finnish;
    case QLocale::Danish: return Language::Danish;
    case QLocale::Portuguese: return Language::Portuguese;
    case QLocale::Polish: return Language::Polish;
    case QLocale::Russian: return Language::Russian;
    case QLocale::Ukrainian: return Language::Ukrainian;
    // Both written forms of Norwegian lead to the same interface language.
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk: return Language::Norwegian;
    default: return Language::English;
    }
}

// Tries the download folder, then the home folder, then the working folder. With HOME unset or
// empty both Qt lookups are skipped and the working folder is taken at once.
std::string default_sort_folder()
{
    // Qt takes "/" for a home folder it does not know.
    const auto home = Utils::getenv_utf8("HOME");
    QString folder;
    if (home && !home->empty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        if (folder.isEmpty()) {
            folder = QDir::homePath();
        }
    }
    if (folder.isEmpty()) {
        folder = QDir::currentPath();
    }
    return folder.toStdString();
}

// Makes an id from the prefix and one 64-bit number in hexadecimal. The engine is seeded from the
// clock at each call, so what sets two ids apart is the moment of the call. The result holds no
// comma, which matters because ids are stored in a comma-separated list.
std::string generate_id(const char* prefix)
{
    const auto seed = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
    std::mt19937_64 engine(seed);
    std::ostringstream out;
    out << prefix << std::hex << engine();
    return out.str();
}

// Falls back to standard error when the logger is not available, so the message is not lost. It is
// handed over as an argument and not as the format, so braces or percent signs in a path are
// printed as they are.
void log_error(const std::string& message)
{
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->error("{}", message);
    } else {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

} // namespace

// The path has to be settled first, because the folder to create comes from it. A failure to
// create the folder is logged and construction goes on. The values set at the end are the ones
// that remain if no file can be loaded.
Settings::Settings()
{
    define_config_path();
    try {
        // With an error code the query does not throw: a folder that cannot be examined reports
        // the type none. Creation is then still attempted, and its error is the one that gets
        // logged.
        std::error_code status_ec;
        const auto status = std::filesystem::status(config_dir_, status_ec);
        if (!config_dir_.empty()
            && (!std::filesystem::exists(status) || status.type() == std::filesystem::file_type::none)) {
            std::filesystem::create_directories(config_dir_);
        }
    } catch (const std::filesystem::filesystem_error& e) {
        log_error(std::string("Error creating configuration directory: ") + e.what());
    }
    default_sort_folder_ = default_sort_folder();
    sort_folder_ = default_sort_folder_;
    language_ = system_default_language();
    category_language_ = CategoryLanguage::English;
    visual_model_id_ = std::string(kDefaultVisualModelId);
}

// Sets config_path_ and config_dir_ together, trying the environment variable, then the user's
// data folder, then a bare file name. With TESSARY_CONFIG_DIR set to /tmp/x the file is
// /tmp/x/Tessary/config.ini and the folder /tmp/x/Tessary.
void Settings::define_config_path()
{
    // A variable set to an empty value counts as unset: an empty value would
    // put the file in a relative folder of whatever the working folder is.
    std::filesystem::path file;
    // Without any of them the configuration folder stays empty: the start
    // refuses to run on a profile it cannot place.
    const auto config_dir = Utils::getenv_utf8("TESSARY_CONFIG_DIR");
    if (config_dir && !config_dir->empty()) {
        file = Utils::utf8_to_path(*config_dir) / "Tessary" / "config.ini";
    } else if (const auto data = Utils::user_data_folder()) {
        file = *data / "Tessary" / "config.ini";
    } else {
        file = "config.ini";
    }
    // The text form serves config_ and the log. The parent of a bare file name is empty, and that
    // is how config_dir_ shows that no place was found.
    config_path_ = Utils::path_to_utf8(file);
    config_dir_ = file.parent_path();
}

std::string Settings::get_config_dir() const
{
    return Utils::path_to_utf8(config_dir_);
}

// Returns false when the file could not be loaded; apart from the few values set in that branch,
// the members then stay as they were, which after construction means the defaults. On success the
// groups are filled first and logged last, since the log line reports their sizes.
bool Settings::load()
{
    if (!config_.load(config_path_)) {
        sort_folder_ = default_sort_folder_.empty() ? "/" : default_sort_folder_;
        // A profile without settings was never on an earlier version: there
        // is nothing new to tell it about this one.
        whats_new_version_shown_ = APP_VERSION.to_numeric_string();
        // The folder in force is held by Utils, outside this object, so clearing the member alone
        // would leave an earlier override standing.
        llm_storage_dir_.clear();
        Utils::set_llm_storage_directory_override(llm_storage_dir_);
        return false;
    }
    load_basic_settings();
    load_whitelist_settings();
    load_custom_llm_settings();
    load_custom_api_settings();
    log_loaded_settings();
    return true;
}

// Reads the values one key at a time, each with its own fallback. Order matters in places: the
// last API choice depends on the current choice, and the rules that tie flags together need those
// flags to be read already.
void Settings::load_basic_settings()
{
    const auto text = [this](const char* key, const std::string& fallback) {
        return config_.getValue(kSection, key, fallback);
    };
    // Only the exact text "true" switches a flag on; "True" or "1" counts as off. The fallback is
    // turned into text first, so a missing key takes the same path as a stored one.
    const auto flag = [&text](const char* key, bool fallback) {
        return text(key, fallback ? "true" : "false") == "true";
    };
    // The fallback serves twice: for a missing key, and for a stored text that yields no number.
    const auto number = [&text](const char* key, int fallback) {
        return TextEncoding::parse_leading_int(text(key, std::to_string(fallback))).value_or(fallback);
    };

    llm_choice_ = parse_llm_choice(text("LLMChoice", "Unset"));
    // The last API choice must always be a remote service. The current choice wins if it is
    // remote; with a local model chosen, the stored one is kept if it is remote; otherwise OpenAI
    // is taken.
    const LLMChoice last_api = parse_llm_choice(text("LastApiChoice", ""));
    last_api_choice_ = is_remote_llm_choice(llm_choice_) ? llm_choice_
                       : is_remote_llm_choice(last_api) ? last_api
                                                        : LLMChoice::Remote_OpenAI;
    // Keys and models go through the setters so that stored text is trimmed and a blank model name
    // becomes the default, just as when they are set in the running program.
    set_openai_api_key(text("RemoteApiKey", ""));
    set_openai_model(text("RemoteModel", kDefaultOpenAiModel));
    set_gemini_api_key(text("GeminiApiKey", ""));
    set_gemini_model(text("GeminiModel", kDefaultGeminiModel));
    remote_requests_per_minute_ = std::max(0, number("RemoteRequestsPerMinute", 0));
    llm_downloads_expanded_ = flag("LLMDownloadsExpanded", true);
    // The setter also hands the folder to Utils; assigning the member directly would leave the
    // stored folder without effect there.
    set_llm_storage_dir(text("LlmStorageDir", ""));
    visual_model_id_ = normalize_visual_model_id(text("VisualModelId", std::string(kDefaultVisualModelId)));
    use_subcategories_ = flag("UseSubcategories", true);
    sorting_mode_ = parse_sorting_mode(text("SortingMode", "ExistingFolderTree"));
    suggest_new_folders_ = flag("SuggestNewFolders", false);
    use_consistency_hints_ = flag("UseConsistencyHints", false);
    categorize_files_ = flag("CategorizeFiles", true);
    categorize_directories_ = flag("CategorizeDirectories", false);
    include_subdirectories_ = flag("IncludeSubdirectories", false);
    analyze_images_by_content_ = flag("AnalyzeImagesByContent", false);
    offer_rename_images_ = flag("OfferRenameImages", false);
    image_filename_words_ = clamp_words(number("ImageFilenameWords", 3));
    add_image_date_place_to_filename_ = flag("AddImageDatePlaceToFilename", false);
    add_audio_video_metadata_to_filename_ = flag("AddAudioVideoMetadataToFilename", true);
    add_image_date_to_category_ = flag("AddImageDateToCategory", false);
    rename_images_only_ = flag("RenameImagesOnly", false);
    process_images_only_ = flag("ProcessImagesOnly", false);
    analyze_documents_by_content_ = flag("AnalyzeDocumentsByContent", false);
    offer_rename_documents_ = flag("OfferRenameDocuments", false);
    document_filename_words_ = clamp_words(number("DocumentFilenameWords", 3));
    rename_documents_only_ = flag("RenameDocumentsOnly", false);
    process_documents_only_ = flag("ProcessDocumentsOnly", false);
    add_document_date_to_category_ = flag("AddDocumentDateToCategory", false);

    // Starting state of the image options when none is stored: open if one of these options is in
    // use, so that an active option is not hidden. With OfferRenameImages on and no
    // ImageOptionsExpanded key, they start open.
    const bool image_derived = (process_images_only_ || offer_rename_images_ || rename_images_only_
                                || add_image_date_place_to_filename_)
        ? true
        : add_image_date_to_category_;
    // A stored state takes precedence, even a closed one while image options are switched on.
    image_options_expanded_ = config_.hasValue(kSection, "ImageOptionsExpanded")
        ? flag("ImageOptionsExpanded", image_derived)
        : image_derived;
    // The same rule for documents, from their own four flags.
    const bool document_derived = (process_documents_only_ || offer_rename_documents_ || rename_documents_only_)
        ? true
        : add_document_date_to_category_;
    document_options_expanded_ = config_.hasValue(kSection, "DocumentOptionsExpanded")
        ? flag("DocumentOptionsExpanded", document_derived)
        : document_derived;

    // Renaming only makes no sense without offering names, so the narrower flag forces the wider
    // one. save_core_settings repeats this before writing.
    if (rename_images_only_) {
        offer_rename_images_ = true;
    }
    if (rename_documents_only_) {
        offer_rename_documents_ = true;
    }
    // Categorizing folders as items and descending into them exclude each other. If the file has
    // both on, categorizing folders wins, as it does in the two setters.
    if (categorize_directories_ && include_subdirectories_) {
        include_subdirectories_ = false;
    }

    sort_folder_ = text("SortFolder", default_sort_folder_.empty() ? "/" : default_sort_folder_);
    destination_folder_ = text("DestinationFolder", "");
    show_file_explorer_ = flag("ShowFileExplorer", true);

    // Emptied first, so that loading a second time does not append the same locations again.
    recent_network_locations_.clear();
    {
        // The whole list is stored as one encoded value. It has to be decoded before it is cut
        // into lines, because until then it holds no real line breaks.
        std::istringstream lines(decode_multiline(text("RecentNetworkLocations", "")));
        std::string line;
        while (std::getline(lines, line, '\n')) {
            line = TextEncoding::trim_ascii(line);
            if (!line.empty()) {
                recent_network_locations_.push_back(line);
            }
        }
    }

    suitability_benchmark_completed_ = flag("SuitabilityBenchmarkCompleted", false);
    suitability_benchmark_suppressed_ = flag("SuitabilityBenchmarkSuppressed", false);
    // The report and the results were encoded on saving and need the matching decoding; the time
    // of the last run is stored as it is.
    benchmark_last_report_ = decode_multiline(text("BenchmarkLastReport", ""));
    benchmark_last_run_ = text("BenchmarkLastRun", "");
    benchmark_results_json_ = decode_multiline(text("BenchmarkResults", ""));
    consistency_pass_enabled_ = flag("ConsistencyPass", false);
    development_prompt_logging_ = flag("DevelopmentPromptLogging", false);
    headless_review_before_apply_ = flag("HeadlessReviewBeforeApply", true);
    review_auto_approve_filename_changes_ = flag("ReviewAutoApproveFilenameChanges", false);
    review_auto_approve_categorization_ = flag("ReviewAutoApproveCategorization", false);
    skipped_version_ = text("SkippedVersion", "0.0.0");
    // Empty when an existing file lacks the key, unlike the case of no file at all, where load()
    // notes the running version as already shown.
    whats_new_version_shown_ = text("WhatsNewVersionShown", "");
    review_window_size_ = text("ReviewWindowSize", "");

    // The key's presence is checked apart from its value, so that only a file without a language
    // follows the system; a stored "English" stays English on a French system.
    language_ = config_.hasValue(kSection, "Language")
        ? languageFromString(QString::fromStdString(text("Language", "English")))
        : system_default_language();
    category_language_ = categoryLanguageFromString(QString::fromStdString(text("CategoryLanguage", "English")));
    hide_johnny_decimal_plugin_suggestion_ = flag("HideJohnnyDecimalPluginSuggestion", false);
}

// Reads two plain lists and a map from category to subcategories. The map is stored like
// "Bills=Power|Water;Art=Photos" and is taken apart from the outside in: semicolons, then the
// first equals sign, then bars. Names are unescaped only once nothing is left to split.
void Settings::load_whitelist_settings()
{
    allowed_categories_ = parse_list(config_.getValue(kSection, "AllowedCategories", ""));
    allowed_subcategories_ = parse_list(config_.getValue(kSection, "AllowedSubcategories", ""));

    // Built aside and moved into the member at the end, which replaces the whole map, so entries
    // from an earlier load do not linger.
    std::unordered_map<std::string, std::vector<std::string>> by_category;
    for (const auto& entry : split_escaped(config_.getValue(kSection, "AllowedSubcategoriesByCategory", ""), ';')) {
        if (entry.empty()) {
            continue;
        }
        const auto eq = find_unescaped(entry, '=');
        // An entry without an unescaped equals sign names no subcategories and is passed over; the
        // other entries are still read.
        if (eq == std::string::npos) {
            continue;
        }
        const std::string category = TextEncoding::trim_ascii(unescape(entry.substr(0, eq)));
        if (category.empty()) {
            continue;
        }
        std::vector<std::string> subcategories;
        for (const auto& piece : split_escaped(entry.substr(eq + 1), '|')) {
            const std::string sub = TextEncoding::trim_ascii(unescape(piece));
            // Drops blanks and repeats while keeping the first occurrence's place:
            // "Power|Water|Power" gives Power and Water.
            if (!sub.empty() && std::find(subcategories.begin(), subcategories.end(), sub) == subcategories.end()) {
                subcategories.push_back(sub);
            }
        }
        // A category left without subcategories is not entered. If a category appears twice, the
        // later list replaces the earlier one.
        if (!subcategories.empty()) {
            by_category[category] = std::move(subcategories);
        }
    }
    allowed_subcategories_by_category_ = std::move(by_category);
    use_whitelist_ = config_.getValue(kSection, "UseWhitelist", "false") == "true";
    active_whitelist_ = config_.getValue(kSection, "ActiveWhitelist", "");
}

// CustomIds gives the order and the ids; each id leads to a section of its own, so id a1 is read
// from LLM_a1. An entry without a name or path is left out, and since saving rebuilds the list
// from what is in memory, the next save drops its section too.
void Settings::load_custom_llm_settings()
{
    active_custom_llm_id_ = config_.getValue("LLMs", "ActiveCustomId", "");
    custom_llms_.clear();
    for (const auto& id : parse_list(config_.getValue("LLMs", "CustomIds", ""))) {
        const std::string section = "LLM_" + id;
        CustomLLM llm;
        llm.id = id;
        llm.name = config_.getValue(section, "Name", "");
        llm.description = config_.getValue(section, "Description", "");
        llm.path = config_.getValue(section, "Path", "");
        llm.mmproj_path = config_.getValue(section, "MmprojPath", "");
        if (!llm.name.empty() && !llm.path.empty()) {
            custom_llms_.push_back(std::move(llm));
        }
    }
}

// Same scheme as for the custom models, with sections named CustomApi_ and the id. Name, address
// and model are required; the description and the key may be empty.
void Settings::load_custom_api_settings()
{
    active_custom_api_id_ = config_.getValue("CustomApis", "ActiveCustomApiId", "");
    custom_api_endpoints_.clear();
    for (const auto& id : parse_list(config_.getValue("CustomApis", "CustomApiIds", ""))) {
        const std::string section = "CustomApi_" + id;
        CustomApiEndpoint endpoint;
        endpoint.id = id;
        endpoint.name = TextEncoding::trim_ascii(config_.getValue(section, "Name", ""));
        endpoint.description = TextEncoding::trim_ascii(config_.getValue(section, "Description", ""));
        endpoint.base_url = TextEncoding::trim_ascii(config_.getValue(section, "BaseUrl", ""));
        endpoint.api_key = TextEncoding::trim_ascii(config_.getValue(section, "ApiKey", ""));
        endpoint.model = TextEncoding::trim_ascii(config_.getValue(section, "Model", ""));
        endpoint.image_analysis_enabled = config_.getValue(section, "ImageAnalysisEnabled", "false") == "true";
        if (!endpoint.id.empty() && !endpoint.name.empty() && !endpoint.base_url.empty() && !endpoint.model.empty()) {
            custom_api_endpoints_.push_back(std::move(endpoint));
        }
    }
}

// Reports list sizes instead of their contents and includes no API key, so keys do not reach the
// log from here. Without a logger it does nothing.
void Settings::log_loaded_settings() const
{
    auto logger = Logger::get_logger("core_logger");
    if (!logger) {
        return;
    }
    // The placeholders are filled by position, so a change to the text needs the same change in
    // the order of the arguments.
    logger->info("Loaded settings from '{}' (allowed categories: {}, allowed subcategories: {}, use whitelist: {}, "
                 "active whitelist: '{}', custom llms: {}, custom apis: {}, category language: {}, visual model: '{}')",
                 config_path_, allowed_categories_.size(), allowed_subcategories_.size(), use_whitelist_,
                 active_whitelist_, custom_llms_.size(), custom_api_endpoints_.size(),
                 categoryLanguageToString(category_language_).toStdString(), visual_model_id_);
}

// The four steps only update config_; the disk is touched once, by config_.save. False means the
// file was not written, and last_save_error_ then holds a reason.
bool Settings::save()
{
    save_core_settings();
    save_whitelist_settings();
    save_custom_llms();
    save_custom_api_endpoints();
    if (config_.save(config_path_, &last_save_error_)) return true;
    // take_save_failure_notice reads an empty text as no failure, so a failure without a message
    // needs some text here.
    if (last_save_error_.empty()) last_save_error_ = "unknown error";
    return false;
}

// Returns true once for a recorded failure and marks it as noticed, so a caller asking after every
// save tells the user a single time instead of repeating it.
bool Settings::take_save_failure_notice()
{
    if (last_save_error_.empty() || save_failure_noticed_) return false;
    save_failure_noticed_ = true;
    return true;
}

// Copies the members into config_ under the keys load_basic_settings reads; a key renamed in one
// place must be renamed in the other. Nothing is written to disk yet.
void Settings::save_core_settings()
{
    const auto set = [this](const char* key, const std::string& value) { config_.setValue(kSection, key, value); };
    const auto set_bool = [&set](const char* key, bool value) { set(key, value ? "true" : "false"); };
    const auto set_optional = [&set](const char* key, const std::string& value) {
        if (!value.empty()) {
            set(key, value);
        }
    };

    // Applied again because the flags may have changed since loading. It alters the members
    // themselves, so memory and file agree after a save.
    if (rename_images_only_) {
        offer_rename_images_ = true;
    }
    if (rename_documents_only_) {
        offer_rename_documents_ = true;
    }

    set("LLMChoice", llm_choice_to_string(llm_choice_));
    set("LastApiChoice", llm_choice_to_string(last_api_choice_));
    set("RemoteApiKey", openai_api_key_);
    set("RemoteModel", openai_model_.empty() ? kDefaultOpenAiModel : openai_model_);
    set("GeminiApiKey", gemini_api_key_);
    set("GeminiModel", gemini_model_.empty() ? kDefaultGeminiModel : gemini_model_);
    set("RemoteRequestsPerMinute", std::to_string(remote_requests_per_minute_));
    set_bool("LLMDownloadsExpanded", llm_downloads_expanded_);
    set("LlmStorageDir", llm_storage_dir_);
    set("VisualModelId", normalize_visual_model_id(visual_model_id_));
    set_bool("UseSubcategories", use_subcategories_);
    set("SortingMode", sorting_mode_ == SortingMode::GeneratedCategories ? "GeneratedCategories" : "ExistingFolderTree");
    set_bool("SuggestNewFolders", suggest_new_folders_);
    set_bool("CategorizeFiles", categorize_files_);
    set_bool("CategorizeDirectories", categorize_directories_);
    set_bool("IncludeSubdirectories", include_subdirectories_);
    set_bool("AnalyzeImagesByContent", analyze_images_by_content_);
    set_bool("OfferRenameImages", offer_rename_images_);
    set("ImageFilenameWords", std::to_string(image_filename_words_));
    set_bool("AddImageDatePlaceToFilename", add_image_date_place_to_filename_);
    set_bool("AddAudioVideoMetadataToFilename", add_audio_video_metadata_to_filename_);
    set_bool("AddImageDateToCategory", add_image_date_to_category_);
    set_bool("ImageOptionsExpanded", image_options_expanded_);
    set_bool("RenameImagesOnly", rename_images_only_);
    set_bool("ProcessImagesOnly", process_images_only_);
    set_bool("AnalyzeDocumentsByContent", analyze_documents_by_content_);
    set_bool("OfferRenameDocuments", offer_rename_documents_);
    set("DocumentFilenameWords", std::to_string(document_filename_words_));
    set_bool("DocumentOptionsExpanded", document_options_expanded_);
    set_bool("RenameDocumentsOnly", rename_documents_only_);
    set_bool("ProcessDocumentsOnly", process_documents_only_);
    set_bool("AddDocumentDateToCategory", add_document_date_to_category_);
    set_bool("UseConsistencyHints", use_consistency_hints_);
    set("SortFolder", sort_folder_);
    set("DestinationFolder", destination_folder_);
    set_optional("SkippedVersion", skipped_version_);
    set_optional("WhatsNewVersionShown", whats_new_version_shown_);
    set_optional("ReviewWindowSize", review_window_size_);
    set_bool("ShowFileExplorer", show_file_explorer_);
    {
        // Blank locations are left out, so they cannot turn into empty lines inside the stored
        // value.
        std::vector<std::string> entries;
        for (const auto& entry : recent_network_locations_) {
            const std::string trimmed = TextEncoding::trim_ascii(entry);
            if (!trimmed.empty()) {
                entries.push_back(trimmed);
            }
        }
        // Joined with real line breaks first and encoded afterwards: the locations a and b end up
        // as a\nb on a single line, which loading reverses in the opposite order.
        set_optional("RecentNetworkLocations", encode_multiline(join_list(entries, "\n")));
    }
    set_bool("SuitabilityBenchmarkCompleted", suitability_benchmark_completed_);
    set_bool("SuitabilityBenchmarkSuppressed", suitability_benchmark_suppressed_);
    set_optional("BenchmarkLastReport", encode_multiline(benchmark_last_report_));
    set_optional("BenchmarkLastRun", benchmark_last_run_);
    set_optional("BenchmarkResults", encode_multiline(benchmark_results_json_));
    set("Language", languageToString(language_));
    set("CategoryLanguage", categoryLanguageToString(category_language_).toStdString());
    set_bool("ConsistencyPass", consistency_pass_enabled_);
    set_bool("DevelopmentPromptLogging", development_prompt_logging_);
    set_bool("HeadlessReviewBeforeApply", headless_review_before_apply_);
    set_bool("ReviewAutoApproveFilenameChanges", review_auto_approve_filename_changes_);
    set_bool("ReviewAutoApproveCategorization", review_auto_approve_categorization_);
    set_bool("HideJohnnyDecimalPluginSuggestion", hide_johnny_decimal_plugin_suggestion_);
}

// Writes the whitelist in the form load_whitelist_settings reads. Categories without a name or
// without subcategories are skipped, as the loader would drop them anyway.
void Settings::save_whitelist_settings()
{
    config_.setValue(kSection, "AllowedCategories", join_list(allowed_categories_));
    config_.setValue(kSection, "AllowedSubcategories", join_list(allowed_subcategories_));

    std::vector<std::string> names;
    for (const auto& [category, subcategories] : allowed_subcategories_by_category_) {
        if (!category.empty() && !subcategories.empty()) {
            names.push_back(category);
        }
    }
    // The map has no fixed order; sorting the names makes the same whitelist give the same text
    // each time.
    std::sort(names.begin(), names.end());
    std::vector<std::string> entries;
    for (const auto& name : names) {
        std::vector<std::string> escaped;
        // The lookup cannot fail, since the names were taken from this very map.
        for (const auto& sub : allowed_subcategories_by_category_.at(name)) {
            escaped.push_back(escape(sub));
        }
        // Each name is escaped before the separators are added; escaping the finished text would
        // mark the separators too. Category A=B with subcategories x|y and z becomes A\=B=x\|y|z.
        entries.push_back(escape(name) + "=" + join_list(escaped, "|"));
    }
    config_.setValue(kSection, "AllowedSubcategoriesByCategory", join_list(entries, ";"));
    config_.setValue(kSection, "UseWhitelist", use_whitelist_ ? "true" : "false");
    if (!active_whitelist_.empty()) {
        config_.setValue(kSection, "ActiveWhitelist", active_whitelist_);
    }
}

namespace {

// Sections of entries that are no longer listed are dropped, so that a removed
// endpoint's key does not linger in the file.
void remove_unlisted_sections(IniConfig& config, const std::string& prefix, const std::set<std::string>& listed)
{
    // Names are gathered first and removed afterwards, so the sections are not changed while they
    // are being walked through.
    std::vector<std::string> stale;
    for (const auto& [section, keys] : config.sections()) {
        // What follows the prefix is the id. LLM_a1 is tested as a1, while the section LLMs, which
        // holds the list itself, does not begin with LLM_ and is left alone.
        if (section.size() > prefix.size() && section.compare(0, prefix.size(), prefix) == 0
            && listed.count(section.substr(prefix.size())) == 0) {
            stale.push_back(section);
        }
    }
    for (const auto& section : stale) {
        config.removeSection(section);
    }
}

} // namespace

// Writes one section per model and then the list of ids. Entries the loader would reject are
// skipped here as well, so the list names only sections that were written.
void Settings::save_custom_llms()
{
    if (!active_custom_llm_id_.empty()) {
        config_.setValue("LLMs", "ActiveCustomId", active_custom_llm_id_);
    }
    std::vector<std::string> ids;
    for (const auto& llm : custom_llms_) {
        if (llm.id.empty() || llm.name.empty() || llm.path.empty()) {
            continue;
        }
        const std::string section = "LLM_" + llm.id;
        config_.setValue(section, "Name", llm.name);
        config_.setValue(section, "Description", llm.description);
        config_.setValue(section, "Path", llm.path);
        config_.setValue(section, "MmprojPath", llm.mmproj_path);
        ids.push_back(llm.id);
    }
    // The list and the clean-up use the same ids, so a section goes exactly when its id is no
    // longer listed.
    config_.setValue("LLMs", "CustomIds", join_list(ids));
    remove_unlisted_sections(config_, "LLM_", std::set<std::string>(ids.begin(), ids.end()));
}

// Mirrors save_custom_llms with the endpoints' own required fields. The clean-up at the end
// matters more here, because a section also contains the endpoint's key.
void Settings::save_custom_api_endpoints()
{
    if (!active_custom_api_id_.empty()) {
        config_.setValue("CustomApis", "ActiveCustomApiId", active_custom_api_id_);
    }
    std::vector<std::string> ids;
    for (const auto& endpoint : custom_api_endpoints_) {
        if (endpoint.id.empty() || endpoint.name.empty() || endpoint.base_url.empty() || endpoint.model.empty()) {
            continue;
        }
        const std::string section = "CustomApi_" + endpoint.id;
        config_.setValue(section, "Name", endpoint.name);
        config_.setValue(section, "Description", endpoint.description);
        config_.setValue(section, "BaseUrl", endpoint.base_url);
        config_.setValue(section, "ApiKey", endpoint.api_key);
        config_.setValue(section, "Model", endpoint.model);
        config_.setValue(section, "ImageAnalysisEnabled", endpoint.image_analysis_enabled ? "true" : "false");
        ids.push_back(endpoint.id);
    }
    config_.setValue("CustomApis", "CustomApiIds", join_list(ids));
    remove_unlisted_sections(config_, "CustomApi_", std::set<std::string>(ids.begin(), ids.end()));
}

// Remembers the latest remote service separately, so switching to a local model does not forget
// which service was used before.
void Settings::set_llm_choice(LLMChoice choice)
{
    llm_choice_ = choice;
    if (is_remote_llm_choice(choice)) last_api_choice_ = choice;
}

void Settings::set_openai_api_key(const std::string& key)
{
    openai_api_key_ = TextEncoding::trim_ascii(key);
}

// After this call the model name is never empty: blank input selects the default model.
void Settings::set_openai_model(const std::string& model)
{
    openai_model_ = TextEncoding::trim_ascii(model);
    if (openai_model_.empty()) {
        openai_model_ = kDefaultOpenAiModel;
    }
}

void Settings::set_gemini_api_key(const std::string& key)
{
    gemini_api_key_ = TextEncoding::trim_ascii(key);
}

void Settings::set_gemini_model(const std::string& model)
{
    gemini_model_ = TextEncoding::trim_ascii(model);
    if (gemini_model_.empty()) {
        gemini_model_ = kDefaultGeminiModel;
    }
}

void Settings::set_remote_requests_per_minute(int value)
{
    remote_requests_per_minute_ = std::max(0, value);
}

// Keeps the member and the override in Utils in step; a blank folder is passed on as an empty
// text.
void Settings::set_llm_storage_dir(const std::string& dir)
{
    llm_storage_dir_ = TextEncoding::trim_ascii(dir);
    Utils::set_llm_storage_directory_override(llm_storage_dir_);
}

void Settings::set_visual_model_id(const std::string& id)
{
    visual_model_id_ = normalize_visual_model_id(id);
}

// Switching this on turns the search of subfolders off. Switching it off again does not bring the
// earlier value back.
void Settings::set_categorize_directories(bool value)
{
    categorize_directories_ = value;
    if (value) {
        include_subdirectories_ = false;
    }
}

// While folders are being categorized, a request to include subfolders is ignored and the flag
// stays off, so the result depends on the order in which the two setters are called.
void Settings::set_include_subdirectories(bool value)
{
    include_subdirectories_ = categorize_directories_ ? false : value;
}

void Settings::set_image_filename_words(int value)
{
    image_filename_words_ = clamp_words(value);
}

void Settings::set_document_filename_words(int value)
{
    document_filename_words_ = clamp_words(value);
}

void Settings::set_destination_folder(const std::string& folder)
{
    destination_folder_ = TextEncoding::trim_ascii(folder);
}

// Trims again although the setter already does, because loading assigns the stored text directly.
// A folder of blanks therefore also gives the fallback.
std::string Settings::get_effective_destination_folder(const std::string& fallback) const
{
    const std::string trimmed = TextEncoding::trim_ascii(destination_folder_);
    return trimmed.empty() ? fallback : trimmed;
}

void Settings::set_whats_new_version_shown(const std::string& version)
{
    whats_new_version_shown_ = TextEncoding::trim_ascii(version);
}

// Keeps the first ten different, non-blank locations in the given order, so the caller's order
// decides which ones survive. The limit counts kept entries, not given ones: twelve locations with
// three repeats leave nine.
void Settings::set_recent_network_locations(const std::vector<std::string>& locations)
{
    recent_network_locations_.clear();
    for (const auto& location : locations) {
        if (recent_network_locations_.size() >= 10) {
            break;
        }
        const std::string trimmed = TextEncoding::trim_ascii(location);
        if (!trimmed.empty()
            && std::find(recent_network_locations_.begin(), recent_network_locations_.end(), trimmed)
                == recent_network_locations_.end()) {
            recent_network_locations_.push_back(trimmed);
        }
    }
}

// Returns a copy, so changes to it do not reach the stored list; upsert_custom_llm puts them back.
// An unknown id gives an entry whose fields are empty texts.
CustomLLM Settings::find_custom_llm(const std::string& id) const
{
    for (const auto& llm : custom_llms_) {
        if (llm.id == id) {
            return llm;
        }
    }
    return {};
}

// Replaces the entry with the same id or appends a new one, and returns the id, which the caller
// needs when it was generated here. An entry without a name or path is accepted in memory but is
// skipped on saving.
std::string Settings::upsert_custom_llm(const CustomLLM& given)
{
    CustomLLM llm = given;
    llm.name = TextEncoding::trim_ascii(llm.name);
    llm.description = TextEncoding::trim_ascii(llm.description);
    llm.path = TextEncoding::trim_ascii(llm.path);
    llm.mmproj_path = TextEncoding::trim_ascii(llm.mmproj_path);
    if (llm.id.empty()) {
        llm.id = generate_id("llm_");
    }
    for (auto& existing : custom_llms_) {
        if (existing.id == llm.id) {
            // Overwritten in place, so an edited model keeps its position in the list.
            existing = llm;
            return llm.id;
        }
    }
    custom_llms_.push_back(llm);
    return llm.id;
}

void Settings::remove_custom_llm(const std::string& id)
{
    // remove_if only moves the kept entries to the front; erase then cuts off the remainder. An
    // unknown id leaves the list as it was.
    custom_llms_.erase(std::remove_if(custom_llms_.begin(), custom_llms_.end(),
                                      [&id](const CustomLLM& llm) { return llm.id == id; }),
                       custom_llms_.end());
    if (active_custom_llm_id_ == id) {
        active_custom_llm_id_.clear();
    }
}

// Returns a copy, including the API key. As with the models, an unknown id gives an entry with
// empty texts, so the caller should check the id before using it.
CustomApiEndpoint Settings::find_custom_api_endpoint(const std::string& id) const
{
    for (const auto& endpoint : custom_api_endpoints_) {
        if (endpoint.id == id) {
            return endpoint;
        }
    }
    return {};
}

// Works like upsert_custom_llm. Trimming includes the key and the address, where a blank picked up
// by pasting would otherwise become part of the value. The id itself is compared as given.
std::string Settings::upsert_custom_api_endpoint(const CustomApiEndpoint& given)
{
    CustomApiEndpoint endpoint = given;
    endpoint.name = TextEncoding::trim_ascii(endpoint.name);
    endpoint.description = TextEncoding::trim_ascii(endpoint.description);
    endpoint.base_url = TextEncoding::trim_ascii(endpoint.base_url);
    endpoint.api_key = TextEncoding::trim_ascii(endpoint.api_key);
    endpoint.model = TextEncoding::trim_ascii(endpoint.model);
    if (endpoint.id.empty()) {
        endpoint.id = generate_id("api_");
    }
    for (auto& existing : custom_api_endpoints_) {
        if (existing.id == endpoint.id) {
            existing = endpoint;
            return endpoint.id;
        }
    }
    custom_api_endpoints_.push_back(endpoint);
    return endpoint.id;
}

void Settings::remove_custom_api_endpoint(const std::string& id)
{
    custom_api_endpoints_.erase(std::remove_if(custom_api_endpoints_.begin(), custom_api_endpoints_.end(),
                                               [&id](const CustomApiEndpoint& e) { return e.id == id; }),
                                custom_api_endpoints_.end());
    // An active id that named the removed endpoint is cleared in the same call, so the member does
    // not refer to an entry that is gone from the list.
    if (active_custom_api_id_ == id) {
        active_custom_api_id_.clear();
    }
}
