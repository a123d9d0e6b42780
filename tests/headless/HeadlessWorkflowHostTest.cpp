// The workflow host in this process: the job's settings, the model client
// factory, the questions and the steps after the run.
#include "HeadlessJobSupport.hpp"
#include "ContentFixtures.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "categorize/WhitelistStore.hpp"
#include "headless/HeadlessAnalysisWorkflowHost.hpp"
#include "store/UserLearningStore.hpp"
#include "llm/ILLMClient.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

using namespace tessary::test;
namespace fs = std::filesystem;
using Host = HeadlessAnalysisWorkflowHost;

namespace {

// Fixture for tests that build a host inside the test process. The usual order is to save
// settings, build the host from options(), then call it and compare its answers or the progress
// lines it sent. A Host is handed no Settings object, so what a test saved reaches it through the
// isolated configuration on disk.
class HeadlessWorkflowHostTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        ensure_core_application();
        folder = env().make_dir("in");
        // Values from the surrounding shell would show up in the backend report, which prints
        // these six names. nullopt removes a variable, while an empty string leaves it defined but
        // empty.
        for (const char* name : {"TESSARY_GPU_BACKEND", "LLAMA_ARG_DEVICE", "GGML_DISABLE_CUDA",
                                 "TESSARY_N_GPU_LAYERS", "LLAMA_CPP_N_GPU_LAYERS", "TESSARY_GGML_DIR"}) {
            env().set(name, std::nullopt);
        }
    }

    Host::Options options(Host::Operation operation, HeadlessSettingsOverrides overrides = {})
    {
        Host::Options o;
        o.folder = folder;
        o.operation = operation;
        o.settings_overrides = std::move(overrides);
        // Progress of any host built from these options lands in the same vector, so a test with
        // several hosts has to clear it before comparing. The callback holds the fixture pointer;
        // the hosts are locals of a test body, so the fixture outlives them.
        o.progress_callback = [this](const std::string& line) { lines.push_back(line); };
        return o;
    }

    // Loads before changing, so repeated calls in one test add up: a value written by an earlier
    // call stays until a later one replaces it. Call it before building the host that shall see
    // the change.
    static void save_settings(const std::function<void(Settings&)>& change)
    {
        Settings settings;
        settings.load();
        change(settings);
        settings.save();
    }

    fs::path folder;
    std::vector<std::string> lines;
};

// The member order matters: the expected rows and flags_of fill it by position, and bools in a
// wrong order would still compile.
struct Flags {
    bool offer_images, offer_documents, images_only, documents_only, analyze_images, analyze_documents;
};

Flags flags_of(const Settings& s)
{
    return {s.get_offer_rename_images(),  s.get_offer_rename_documents(),     s.get_rename_images_only(),
            s.get_rename_documents_only(), s.get_analyze_images_by_content(), s.get_analyze_documents_by_content()};
}

} // namespace

TEST_F(HeadlessWorkflowHostTest, TheOperationOverlayOverTheThreeOperations)
{
    // The saved values differ from several expected ones, which shows what the overlay overrules:
    // images_only is saved as true but expected false for the combined job, and content analysis
    // is saved as off but expected on for a rename job.
    save_settings([](Settings& s) {
        s.set_offer_rename_images(true);
        s.set_rename_images_only(true);
        s.set_analyze_images_by_content(false);
        s.set_analyze_documents_by_content(false);
        s.set_categorize_files(true);
        s.set_add_image_date_to_category(true);
    });
    // With respectRenamePreferences an absent override does not fall back to the saved setting:
    // the plain respect row expects images_only false though true was saved. Content analysis then
    // follows what is offered, so both kinds are analysed.
    HeadlessSettingsOverrides respect;
    respect.respectRenamePreferences = true;
    HeadlessSettingsOverrides respect_no_documents = respect;
    respect_no_documents.offerRenameDocuments = false;
    // Documents only, with documents not on offer, contradicts itself; the expected row has
    // documents_only false, so the withdrawn offer wins.
    respect_no_documents.renameDocumentsOnly = true;
    HeadlessSettingsOverrides respect_images_only = respect;
    respect_images_only.renameImagesOnly = true;

    struct Row {
        const char* name;
        Host::Operation operation;
        HeadlessSettingsOverrides overrides;
        Flags expected;
    };
    // Expected values follow the order of Flags: offer images, offer documents, images only,
    // documents only, analyse images, analyse documents. The value 7 is none of the operations
    // above and must leave all six off, as a plain categorize job does.
    const std::vector<Row> rows = {
        {"categorize", Host::Operation::Categorize, {}, {false, false, false, false, false, false}},
        {"rename", Host::Operation::Rename, {}, {true, true, true, true, true, true}},
        {"combined", Host::Operation::CategorizeAndRename, {}, {true, true, false, false, false, false}},
        {"combined, respect", Host::Operation::CategorizeAndRename, respect, {true, true, false, false, true, true}},
        {"combined, respect, no documents", Host::Operation::CategorizeAndRename, respect_no_documents,
         {true, false, false, false, true, false}},
        {"combined, respect, images only", Host::Operation::CategorizeAndRename, respect_images_only,
         {true, true, true, false, true, true}},
        {"unknown value", static_cast<Host::Operation>(7), {}, {false, false, false, false, false, false}},
    };
    for (const auto& row : rows) {
        const Host host(options(row.operation, row.overrides));
        const Flags got = flags_of(host.settings());
        EXPECT_EQ(got.offer_images, row.expected.offer_images) << row.name;
        EXPECT_EQ(got.offer_documents, row.expected.offer_documents) << row.name;
        EXPECT_EQ(got.images_only, row.expected.images_only) << row.name;
        EXPECT_EQ(got.documents_only, row.expected.documents_only) << row.name;
        EXPECT_EQ(got.analyze_images, row.expected.analyze_images) << row.name;
        EXPECT_EQ(got.analyze_documents, row.expected.analyze_documents) << row.name;
        const bool rename = row.operation == Host::Operation::Rename;
        EXPECT_EQ(host.settings().get_categorize_files(), !rename) << row.name;
        EXPECT_EQ(host.settings().get_add_image_date_to_category(), !rename) << row.name;
    }
}

TEST_F(HeadlessWorkflowHostTest, SubdirectoriesDestinationAndWhitelistOverrides)
{
    save_settings([](Settings& s) {
        s.set_categorize_directories(true);
        s.set_destination_folder("/saved/destination");
        s.set_allowed_categories({"Saved"});
    });
    {
        Host::Options o = options(Host::Operation::Categorize);
        // Recursion asked for in the options is refused to a categorize job, while the rename job
        // below gets it.
        o.include_subdirectories = true;
        const Host host(std::move(o));
        EXPECT_FALSE(host.include_subdirectories());
        // The saved destination is not used; without an override the job's own folder is the
        // destination.
        EXPECT_EQ(host.destination_folder(), Host::normalize_folder_path(folder));
    }
    {
        Host::Options o = options(Host::Operation::Rename);
        o.include_subdirectories = true;
        const Host host(std::move(o));
        EXPECT_TRUE(host.include_subdirectories());
        // The comparison is exact, so the saved wish to categorize directories must add no flag to
        // the scan of a rename job.
        EXPECT_EQ(host.effective_scan_options(), FileScanOptions::Files | FileScanOptions::Recursive);
    }
    {
        HeadlessSettingsOverrides overrides;
        overrides.includeSubdirectories = false;
        // A relative destination is resolved against the current directory and then normalised:
        // relative/../out becomes out below it.
        overrides.destinationFolder = "relative/../out";
        // An empty list is a value, not an absent override: it clears the saved category list
        // instead of leaving it in place.
        overrides.allowedCategories = std::vector<std::string>{};
        overrides.allowedSubcategories = std::vector<std::string>{"x"};
        Host::Options o = options(Host::Operation::Rename, overrides);
        o.include_subdirectories = true;
        const Host host(std::move(o));
        EXPECT_FALSE(host.include_subdirectories());
        EXPECT_EQ(host.destination_folder(), Utils::path_to_utf8((fs::current_path() / "out").lexically_normal()));
        EXPECT_TRUE(host.settings().get_allowed_categories().empty());
        EXPECT_EQ(host.settings().get_allowed_subcategories(), std::vector<std::string>{"x"});
        EXPECT_TRUE(host.settings().get_allowed_subcategories_by_category().empty());
    }
}

TEST_F(HeadlessWorkflowHostTest, TheModelClientFactoryChecksTheSelection)
{
    struct Row {
        const char* name;
        std::function<void(Settings&)> choose;
        std::string error; // empty: a client is built
    };
    // Rows run in order over the same settings, and what one row saved is still there for the
    // next. A row therefore sets what it depends on; the Gemini row counts on no earlier row
    // having stored a Gemini key. The first row shows that a stored key does not stand in for a
    // selection.
    const std::vector<Row> rows = {
        {"unset", [](Settings& s) { s.set_llm_choice(LLMChoice::Unset); s.set_openai_api_key("k"); },
         "LLM is not selected. Open the app and choose an LLM before running headless categorization."},
        {"openai without key",
         [](Settings& s) {
             s.set_llm_choice(LLMChoice::Remote_OpenAI);
             s.set_openai_api_key("");
         },
         "OpenAI API key is missing. Please add it from Select LLM."},
        {"openai with key, no model",
         [](Settings& s) {
             s.set_llm_choice(LLMChoice::Remote_OpenAI);
             s.set_openai_api_key("k");
             s.set_openai_model("");
         },
         ""},
        {"gemini without key", [](Settings& s) { s.set_llm_choice(LLMChoice::Remote_Gemini); },
         "Gemini API key is missing. Please add it from Select LLM."},
        {"endpoint not found",
         [](Settings& s) {
             s.set_llm_choice(LLMChoice::Remote_Custom);
             s.set_active_custom_api_id("api_missing");
         },
         "Selected custom API endpoint is missing or invalid. Please re-select it."},
        {"endpoint without key",
         [](Settings& s) {
             CustomApiEndpoint endpoint;
             endpoint.name = "E";
             // The test starts no server: the expectation is that the client can be built, not
             // that the endpoint answers. Unlike the OpenAI row, a missing key is accepted.
             endpoint.base_url = "http://127.0.0.1:9/v1";
             endpoint.model = "m";
             s.set_active_custom_api_id(s.upsert_custom_api_endpoint(endpoint));
             s.set_llm_choice(LLMChoice::Remote_Custom);
         },
         ""},
        {"custom model not found",
         [](Settings& s) {
             s.set_llm_choice(LLMChoice::Custom);
             s.set_active_custom_llm_id("llm_missing");
         },
         "Selected custom LLM is missing or invalid. Please re-select it."},
    };
    for (const auto& row : rows) {
        save_settings(row.choose);
        Host host(options(Host::Operation::Categorize));
        if (row.error.empty()) {
            EXPECT_NE(host.make_llm_client(), nullptr) << row.name;
            continue;
        }
        try {
            host.make_llm_client();
            ADD_FAILURE() << row.name << ": no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), row.error) << row.name;
        }
    }
}

TEST_F(HeadlessWorkflowHostTest, ALocalModelFirstReportsTheBackendRequest)
{
    // Defined but empty, and still reported as unset: the report treats both alike.
    env().set("LLAMA_ARG_DEVICE", std::string());
    env().set("TESSARY_GPU_BACKEND", std::string("cpu"));
    // No file exists at this path, so building the client throws; the report line must have been
    // sent before that.
    const fs::path bogus = env().root() / "missing.gguf";
    choose_custom_local_model(bogus);
    Host host(options(Host::Operation::Categorize));
    EXPECT_ANY_THROW(host.make_llm_client());
    ASSERT_FALSE(lines.empty());
    // Taking the first line also demands that neither the constructor nor make_llm_client sent
    // anything earlier.
    EXPECT_EQ(lines.front(),
              "[INFO] Local text LLM backend request: TESSARY_GPU_BACKEND=cpu, LLAMA_ARG_DEVICE=<unset>, "
              "GGML_DISABLE_CUDA=<unset>, TESSARY_N_GPU_LAYERS=<unset>, LLAMA_CPP_N_GPU_LAYERS=<unset>, "
              "TESSARY_GGML_DIR=<unset>");
}

TEST_F(HeadlessWorkflowHostTest, EachQuestionIsAnsweredYesAndReportedOnce)
{
    Host host(options(Host::Operation::Categorize));
    // Three separate questions, each asked twice: six calls give three lines, so the memory of
    // having reported is kept per question. The answer stays yes on the repeated call.
    EXPECT_TRUE(host.prompt_visual_cpu_fallback("no device"));
    EXPECT_TRUE(host.prompt_visual_cpu_fallback("again"));
    // Only the first call sends a line, so its empty reason is the one that counts: the expected
    // text has no reason part, and the reason of the second call appears nowhere.
    EXPECT_TRUE(host.prompt_text_cpu_fallback(""));
    EXPECT_TRUE(host.prompt_text_cpu_fallback("later"));
    EXPECT_TRUE(host.prompt_continue_without_visual_analysis("broken"));
    EXPECT_TRUE(host.prompt_continue_without_visual_analysis("broken"));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[WARN] Image analysis GPU initialization failed. Continuing on CPU.",
                         "[WARN] GPU acceleration failed. Continuing text analysis on CPU.",
                         "[WARN] Image analysis is unavailable. Continuing with filenames only.",
                     }));

    // A new host has reported nothing yet, so it sends the warning again. This time a reason is
    // given, and it is appended to the text with a closing full stop.
    Host second(options(Host::Operation::Categorize));
    lines.clear();
    second.prompt_text_cpu_fallback("out of memory");
    EXPECT_EQ(lines, std::vector<std::string>{
                         "[WARN] GPU acceleration failed. Continuing text analysis on CPU. Reason: out of memory."});
}

TEST_F(HeadlessWorkflowHostTest, AStopAnsweredDuringAProgressLineStillDeliversTheLine)
{
    bool stop = false;
    Host::Options o = options(Host::Operation::Categorize);
    o.stop_callback = [&stop]() { return stop; };
    Host host(std::move(o));
    EXPECT_FALSE(host.should_stop());
    stop = true;
    // append_progress asks the stop callback as well, and the yes it gets here is remembered. The
    // line is still delivered and kept as the last message.
    host.append_progress("line");
    // Taking the request back makes the last check meaningful: the callback says no again, so a
    // true can come only from the host's memory.
    stop = false;
    EXPECT_EQ(lines.back(), "line");
    EXPECT_EQ(host.last_progress_message(), "line");
    EXPECT_TRUE(host.should_stop()); // once set, stays set
}

TEST_F(HeadlessWorkflowHostTest, TheSelectionFiltersByNormalizedPath)
{
    std::ofstream(folder / "a.txt") << "a";
    std::ofstream(folder / "b.txt") << "b";
    Host::Options o = options(Host::Operation::Categorize);
    // The folder sub is not created, so the first path matches by lexical normalisation. The
    // second differs from b.txt in case and must not match, which leaves one entry.
    o.selected_paths = {folder / "sub" / ".." / "a.txt", folder / "B.TXT"};
    const Host host(std::move(o));
    std::vector<FileEntry> entries = {
        {Utils::path_to_utf8(folder / "a.txt"), "a.txt", FileType::File},
        {Utils::path_to_utf8(folder / "b.txt"), "b.txt", FileType::File},
    };
    host.filter_file_entries_to_selected_paths(entries);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front().file_name, "a.txt");

    // No selection means no filter, not an empty result: even an entry outside the job's folder
    // stays.
    const Host whole(options(Host::Operation::Categorize));
    std::vector<FileEntry> all = {{"/x/a", "a", FileType::File}};
    whole.filter_file_entries_to_selected_paths(all);
    EXPECT_EQ(all.size(), 1u);
}

TEST_F(HeadlessWorkflowHostTest, RenameOnlyPreferencesOfTheCombinedOperation)
{
    HeadlessSettingsOverrides overrides;
    overrides.respectRenamePreferences = true;
    overrides.renameImagesOnly = true;
    const Host host(options(Host::Operation::CategorizeAndRename, overrides));
    // Three cases in one call: an image is switched on, a file of neither kind keeps the value it
    // had, and a document is switched off although it came in as true.
    std::vector<CategorizedFile> entries(3);
    entries[0].fileName = "photo.jpg";
    entries[1].fileName = "bundle.zip";
    entries[1].renameOnly = true;
    entries[2].fileName = "letter.pdf";
    entries[2].renameOnly = true;
    host.apply_rename_only_preferences(entries);
    EXPECT_TRUE(entries[0].renameOnly);
    EXPECT_TRUE(entries[1].renameOnly);  // neither image nor document: unchanged
    EXPECT_FALSE(entries[2].renameOnly); // rename documents only is off

    // Without respectRenamePreferences the combined job has images only off, so the picture keeps
    // its default false.
    std::vector<CategorizedFile> untouched(1);
    untouched[0].fileName = "photo.jpg";
    const Host without(options(Host::Operation::CategorizeAndRename));
    without.apply_rename_only_preferences(untouched);
    EXPECT_FALSE(untouched[0].renameOnly);
}

TEST_F(HeadlessWorkflowHostTest, ARenameJobAddsTagNamesOfMediaFiles)
{
    // The four tags are joined in this order, in lower case and with underscores for spaces: 1984,
    // The Lanterns, Night Roads and Harbour Bells give
    // 1984_the_lanterns_night_roads_harbour_bells, and the extension is kept.
    write_file(folder / "track01.mp3", mp3_with_tags({"1984", "The Lanterns", "Night Roads", "Harbour Bells"}));
    write_file(folder / "1984_the_lanterns_night_roads_harbour_bells_x.mp3",
               mp3_with_tags({"", "", "", ""}));
    write_file(folder / "kept.mp3", mp3_with_tags({"2001", "Band", "Album", "Song"}));
    write_file(folder / "other.mp3", mp3_with_tags({"2002", "Other", "Record", "Tune"}));
    {
        Host::Options o = options(Host::Operation::Rename);
        // other.mp3 carries full tags too but is left out here, so just two entries may come back.
        o.selected_paths = {folder / "track01.mp3", folder / "kept.mp3"};
        Host host(std::move(o));
        host.append_media_rename_suggestions();
        ASSERT_EQ(host.review_entries().size(), 2u);
        for (const auto& entry : host.review_entries()) {
            EXPECT_TRUE(entry.renameOnly);
            EXPECT_TRUE(entry.category.empty());
            EXPECT_EQ(entry.filePath, Utils::path_to_utf8(folder));
        }
        // The order of the entries is not assumed; of the two, the one made for track01.mp3 is
        // looked up.
        EXPECT_EQ(host.review_entries()[0].fileName == "track01.mp3"
                      ? host.review_entries()[0].suggestedName
                      : host.review_entries()[1].suggestedName,
                  "1984_the_lanterns_night_roads_harbour_bells.mp3");
    }
    {
        Host host(options(Host::Operation::Categorize));
        host.append_media_rename_suggestions();
        EXPECT_TRUE(host.review_entries().empty());
    }
}

TEST_F(HeadlessWorkflowHostTest, WhitelistsReachTheLearningStoreAsTaxonomyCandidates)
{
    {
        Settings settings;
        settings.load();
        WhitelistStore store(settings.get_config_dir());
        store.load();
        WhitelistEntry work;
        work.categories = {"A", "B"};
        work.subcategories = {"g"}; // global: bound to no category, not imported
        work.subcategories_by_category = {{"A", {"x", "y"}}};
        store.set("Work", work);
        store.save();
    }
    {
        Host host(options(Host::Operation::Categorize));
        // A stale whitelist candidate of an earlier job goes.
        host.learning_store().import_taxonomy_candidates({{"Old", "", "whitelist:Gone"}});
        host.sync_whitelists_to_learning_store();
        // Pairs are written as category/subcategory, with nothing after the slash for the category
        // alone. A with x and y gives three, B gives one, and g gives none.
        std::vector<std::string> pairs;
        for (const auto& entry : host.learning_store().taxonomy_entries()) {
            if (entry.source == "whitelist:Work") {
                pairs.push_back(entry.category + "/" + entry.subcategory);
            }
            EXPECT_NE(entry.source, "whitelist:Gone");
        }
        std::sort(pairs.begin(), pairs.end());
        EXPECT_EQ(pairs, (std::vector<std::string>{"A/", "A/x", "A/y", "B/"}));
    }
}

// Importing lists of many thousand labels takes seconds, so a start whose
// lists did not change since the last import leaves the learning store alone.
TEST_F(HeadlessWorkflowHostTest, WhitelistsAreImportedOnlyWhenTheyChanged)
{
    // Replaces the whole Work entry on disk, with categories and no subcategories. It runs while
    // no host is alive, so the next one built finds the change at its start.
    const auto set_work = [](std::vector<std::string> categories) {
        Settings settings;
        settings.load();
        WhitelistStore store(settings.get_config_dir());
        store.load();
        store.set("Work", WhitelistEntry{std::move(categories), {}, {}});
        store.save();
    };
    // Gives one source=category text per stored entry, so a count of 1 tells that an entry is
    // there and not doubled.
    const auto sources = [](Host& host) {
        std::vector<std::string> found;
        for (const auto& entry : host.learning_store().taxonomy_entries()) {
            found.push_back(entry.source + "=" + entry.category);
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    set_work({"A"});
    {
        Host host(options(Host::Operation::Categorize)); // imports
        EXPECT_TRUE(std::ranges::count(sources(host), std::string("whitelist:Work=A")) == 1);
        // A marker the import would remove: it shows whether one ran.
        ASSERT_TRUE(host.learning_store().record_taxonomy_candidate({"Marker", "", "whitelist:Marker"}));
    }
    {
        // The learning store outlasts the host, so the marker recorded through the previous one is
        // still there unless an import removed it.
        Host host(options(Host::Operation::Categorize)); // unchanged: no import
        EXPECT_TRUE(std::ranges::count(sources(host), std::string("whitelist:Marker=Marker")) == 1);
    }
    set_work({"A", "B"});
    {
        Host host(options(Host::Operation::Categorize)); // changed: imported again
        const auto found = sources(host);
        // No whitelist named Marker exists, so an import drops the entry: its absence proves that
        // one ran, and B that it took the new list.
        EXPECT_EQ(std::ranges::count(found, std::string("whitelist:Marker=Marker")), 0);
        EXPECT_EQ(std::ranges::count(found, std::string("whitelist:Work=B")), 1);
        // A cleared store forgets the import, so the next start imports.
        ASSERT_TRUE(host.learning_store().clear_all());
    }
    {
        // The lists are the same as at the last import, so B could not come back if they alone
        // were compared; the clearing must have reset what was remembered.
        Host host(options(Host::Operation::Categorize));
        EXPECT_EQ(std::ranges::count(sources(host), std::string("whitelist:Work=B")), 1);
    }
}

TEST_F(HeadlessWorkflowHostTest, ThePreviewKeepsTheCachedEntryOfAPathOnceAndOnlySelectedEntries)
{
    const auto entry = [this](const std::string& name, const std::string& category) {
        CategorizedFile file;
        file.filePath = Utils::path_to_utf8(folder);
        file.fileName = name;
        file.category = category;
        return file;
    };
    Host::Options o = options(Host::Operation::Categorize);
    Host host(std::move(o));
    // The context points at the host's own entry lists, so what is pushed here is what the preview
    // reads.
    AnalysisWorkflowContext context = host.make_context();
    context.cached_entries->push_back(entry("a.txt", "Cached"));
    context.new_entries->push_back(entry("a.txt", "New"));
    context.new_entries->push_back(entry("b.txt", "New"));
    const auto preview = host.preview_review_entries();
    ASSERT_EQ(preview.size(), 2u);
    // Three pushed, two left: the cached and the new a.txt share a path and count as one item, and
    // the cached one wins.
    EXPECT_EQ(preview[0].category, "Cached");
    EXPECT_EQ(preview[1].fileName, "b.txt");
    EXPECT_TRUE(host.review_entries().empty()); // the preview changes nothing

    Host::Options selected = options(Host::Operation::Categorize);
    selected.selected_paths = {folder / "b.txt"};
    Host narrow(std::move(selected));
    AnalysisWorkflowContext narrow_context = narrow.make_context();
    narrow_context.new_entries->push_back(entry("a.txt", "New"));
    narrow_context.new_entries->push_back(entry("b.txt", "New"));
    const auto only = narrow.preview_review_entries();
    ASSERT_EQ(only.size(), 1u);
    EXPECT_EQ(only[0].fileName, "b.txt");

    // The context's fixed answers without a window.
    EXPECT_FALSE(context.offer_johnny_decimal_plugin());
    EXPECT_FALSE(context.prompt_logging_enabled());
    EXPECT_TRUE(context.localize_suggested_names);
    EXPECT_TRUE(context.process_only_filters_always);
    EXPECT_FALSE(context.rename_without_content_analysis);
    EXPECT_EQ(context.folder_path(), Host::normalize_folder_path(folder));
    Host rename(options(Host::Operation::Rename));
    EXPECT_FALSE(rename.make_context().localize_suggested_names);
    Host combined(options(Host::Operation::CategorizeAndRename));
    // The combined job has both content analyses off unless the preferences are respected, as the
    // overlay rows show, so its names must come without them.
    EXPECT_TRUE(combined.make_context().rename_without_content_analysis);
}

TEST_F(HeadlessWorkflowHostTest, CachedHighlightsAndThePendingQueueAsProgressLines)
{
    Host host(options(Host::Operation::Categorize));
    AnalysisWorkflowContext context = host.make_context();
    context.log_pending_queue();
    // An empty queue is reported, whereas an empty cache below stays silent.
    EXPECT_EQ(lines, std::vector<std::string>{"[DONE] No files to categorize."});
    lines.clear();
    context.log_cached_summary(); // nothing cached: no line
    EXPECT_TRUE(lines.empty());

    CategorizedFile cached;
    cached.fileName = "a.txt";
    cached.category = "Finance";
    CategorizedFile folder_entry;
    folder_entry.fileName = "Old";
    folder_entry.type = FileType::Directory;
    folder_entry.category = "Archive";
    folder_entry.subcategory = "2019";
    // The first entry has no subcategory, which prints as a dash; the second shows the label of a
    // directory and a full pair.
    context.cached_entries->assign({cached, folder_entry});
    context.pending_entries->push_back({Utils::path_to_utf8(folder / "b.txt"), "b.txt", FileType::File});
    context.log_cached_summary();
    context.log_pending_queue();
    context.notify_recategorization_reset(cached, "reason");
    // A list goes out as one message of lines.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[ARCHIVE] Already categorized highlights:\n"
                         "  - [File] a.txt -> Finance / -\n"
                         "  - [Directory] Old -> Archive / 2019",
                         "[QUEUE] Items waiting for categorization:\n"
                         "  - [File] b.txt",
                         "[WARN] a.txt will be re-categorized: reason",
                     }));

    // A long list takes several messages, each of whole lines and none
    // longer than its bound; together they hold every line in order.
    lines.clear();
    context.pending_entries->clear();
    std::string expected = "[QUEUE] Items waiting for categorization:";
    // The text comes to 48,931 bytes: 41 for the heading, 2000 x 21 for the line breaks and fixed
    // parts of the entries, and 6,890 for the digits. That has to be more than one message can
    // hold.
    for (int i = 0; i < 2000; ++i) {
        const std::string name = "note_" + std::to_string(i) + ".txt";
        context.pending_entries->push_back({Utils::path_to_utf8(folder / name), name, FileType::File});
        expected += "\n  - [File] " + name;
    }
    context.log_pending_queue();
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const auto& line : lines) {
        EXPECT_LE(line.size(), Host::kProgressLinesBytes);
        EXPECT_TRUE(line.starts_with("[QUEUE]") || line.starts_with("  - [File] note_")) << line.substr(0, 40);
        // The line break at a split belongs to no message, so it is put back between two messages
        // before comparing.
        joined += (joined.empty() ? "" : "\n") + line;
    }
    EXPECT_EQ(joined, expected);
}

// Entry keys are compared as texts: a path the quick form takes as it is
// must be the one the full normalisation makes of it, and every other
// spelling must still be normalised.
TEST(HeadlessWorkflowHostPathTest, NormalizedPathsAreTheFullNormalFormOfEverySpelling)
{
    // The reference form: made absolute, normalised by text alone, then freed of a trailing slash.
    // For /a/b/.. the normal form is /a/, which has no file name, so parent_path gives /a. The
    // root has no relative part and keeps its slash.
    const auto full = [](const std::filesystem::path& path) {
        std::filesystem::path normal = std::filesystem::absolute(path).lexically_normal();
        if (normal.has_relative_path() && !normal.has_filename()) {
            normal = normal.parent_path();
        }
        return normal.native();
    };
    // Besides doubled slashes and dot segments, the list holds names that merely contain dots,
    // such as .hidden, ..b and c., which must not be taken for segments. Relative texts are
    // resolved against the current directory on both sides, and the last text is not valid UTF-8,
    // so its bytes must come through unconverted.
    for (const char* text : {"/a/b", "/a//b", "/a/./b", "/a/../b", "/a/b/", "/a/b//", "/", "//", "/a/b/.",
                             "/a/b/..", "/.hidden/x", "/a/..b/c.", "/a/.../b", "relative/x", "./x", "../x",
                             "/caf\xe9/n\xff"}) {
        EXPECT_EQ(HeadlessAnalysisWorkflowHost::normalize_folder_path(text), full(text)) << text;
    }
}
