#include "AnalysisRunTestSupport.hpp"

#include "content/ContentAnalysisUnavailable.hpp"
#include "routing/FolderTreeCatalog.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include <sqlite3.h>

using namespace std::chrono_literals;

using namespace analysis_test;

namespace {

std::vector<std::string> names_of(const std::vector<CategorizedFile>& files)
{
    std::vector<std::string> names;
    for (const auto& file : files) names.push_back(file.fileName);
    return names;
}

} // namespace

// The whole road and the cache: the first run asks the model once per file,
// the second reuses every answer.
TEST_F(AnalysisRunTest, FirstRunAsksTheModelSecondRunIsAllCached)
{
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) write(name);

    Host first;
    const auto result = run(first);
    EXPECT_EQ(result, (AnalysisRunResult{AnalysisRunResult::Status::Finished, ""}));
    EXPECT_EQ(script->requests.size(), 5u);
    ASSERT_EQ(first.review.size(), 5u);
    EXPECT_EQ(first.fresh.size(), 5u);
    EXPECT_TRUE(first.has_line("[SCAN] Exploring " + folder));
    EXPECT_TRUE(first.has_line("[SORT] a.txt (File)"));
    for (const auto& reviewed : first.review) EXPECT_EQ(reviewed.category, "Documents") << reviewed.fileName;
    EXPECT_TRUE(log.contains("info Categorization produced 5 new record(s)."));
    // Only the destination stage has items, and it is made active twice:
    // after planning and once its final items are known.
    ASSERT_EQ(first.configured.size(), 1u);
    ASSERT_EQ(first.configured[0].size(), 1u);
    EXPECT_EQ(first.configured[0][0].stage, AnalysisProgressStageId::FindingDestinations);
    EXPECT_EQ(first.active, (std::vector<AnalysisProgressStageId>(2, AnalysisProgressStageId::FindingDestinations)));

    Host second;
    EXPECT_EQ(run(second).status, AnalysisRunResult::Status::Finished);
    EXPECT_EQ(script->requests.size(), 5u);
    EXPECT_EQ(second.clients_made, 0);
    auto reviewed = names_of(second.review);
    std::sort(reviewed.begin(), reviewed.end());
    EXPECT_EQ(reviewed, (std::vector<std::string>{"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}));
    EXPECT_TRUE(second.pending.empty());
    EXPECT_TRUE(second.fresh.empty());
}

// The folder is listed for the queue and, once anything was analysed,
// again for the review list, as it is then. A run with nothing to analyse
// builds its review list from the listing it made a moment before.
TEST_F(AnalysisRunTest, TheFolderIsListedAgainForTheReviewOnlyAfterAnalysis)
{
    struct CountingProvider : LocalFsProvider {
        mutable int listings = 0;
        std::vector<FileEntry> list_directory(const std::string& directory, FileScanOptions options) const override
        {
            ++listings;
            return LocalFsProvider::list_directory(directory, options);
        }
    };
    CountingProvider counting;
    results->set_storage_provider(counting);
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) write(name);

    struct Case {
        const char* what;
        const char* added; // a file new to the cache, or none
        int listings;
        std::size_t requests;
    };
    const Case cases[] = {
        {"first run", nullptr, 2, 3},
        {"all cached", nullptr, 1, 0},
        {"one new file among cached ones", "d.txt", 2, 1},
        {"all cached again", nullptr, 1, 0},
    };
    std::vector<std::string> expected = {"a.txt", "b.txt", "c.txt"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.added != nullptr) {
            write(c.added);
            expected.emplace_back(c.added);
        }
        counting.listings = 0;
        const std::size_t requests_before = script->requests.size();
        Host host;
        EXPECT_EQ(run(host).status, AnalysisRunResult::Status::Finished);
        EXPECT_EQ(counting.listings, c.listings);
        EXPECT_EQ(script->requests.size() - requests_before, c.requests);
        auto reviewed = names_of(host.review);
        std::sort(reviewed.begin(), reviewed.end());
        EXPECT_EQ(reviewed, expected);
    }
}

// A host that previews the batch as it grows hears once that the passes
// are over: every answer is in by then and the review list is not built
// yet, so what the preview holds can go before the run's fullest moment.
TEST_F(AnalysisRunTest, TheHostHearsOnceThatThePassesAreOverBeforeTheReviewListIsBuilt)
{
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) write(name);
    write("cached.txt");
    Host earlier;
    ASSERT_EQ(run(earlier).status, AnalysisRunResult::Status::Finished);
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) fs::remove(folder_path / name);
    for (const char* name : {"x.txt", "y.txt"}) write(name);

    Host host;
    std::vector<std::pair<std::size_t, std::size_t>> heard; // (new results, review entries) at each call
    AnalysisWorkflowContext context = make_context(host);
    context.categorization_passes_done = [&host, &heard] { heard.emplace_back(host.fresh.size(), host.review.size()); };
    ASSERT_EQ(AnalysisCoordinator(std::move(context)).execute().status, AnalysisRunResult::Status::Finished);
    EXPECT_EQ(heard, (std::vector<std::pair<std::size_t, std::size_t>>{{2u, 0u}}));
    EXPECT_EQ(host.review.size(), 3u);
}

// New results go to the cache in a few transactions: while the run is
// going, another connection sees none of the rows of the open one, and all
// of them once the run has ended.
TEST_F(AnalysisRunTest, NewResultsAreStoredThroughOneWriteBatch)
{
    for (int i = 0; i < 20; ++i) write("n" + std::to_string(i) + ".txt");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(database->database_path().c_str(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const auto visible_rows = [other] {
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(other, "SELECT COUNT(*) FROM file_categorization;", -1, &count, nullptr);
        const int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
        sqlite3_finalize(count);
        return rows;
    };
    const auto started = std::chrono::steady_clock::now();
    int early_samples = 0;
    Host host;
    host.on_line = [&](const std::string& line) {
        // Lines of the first transaction (its interval is a quarter second).
        if (line.rfind("[SORT] n5.txt", 0) == 0 && std::chrono::steady_clock::now() - started < 200ms) {
            ++early_samples;
            EXPECT_GT(database->get_categorized_files(folder).size(), 0u); // the writer sees its own rows
            EXPECT_EQ(visible_rows(), 0);
        }
    };
    ASSERT_EQ(run(host).status, AnalysisRunResult::Status::Finished);
    EXPECT_EQ(visible_rows(), 20);
    sqlite3_close(other);
    if (early_samples == 0) {
        GTEST_SKIP() << "the machine was too slow to look inside the first transaction";
    }
}

// Under a whitelist the categorization service reuses a stored answer only
// with the policy it was made under: every row of a run keeps it.
TEST_F(AnalysisRunTest, UnderAWhitelistTheRowsOfARunKeepTheirPolicy)
{
    settings->set_use_whitelist(true);
    settings->set_allowed_categories({"Documents"});
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) write(name);

    Host host;
    ASSERT_EQ(run(host).status, AnalysisRunResult::Status::Finished);
    ASSERT_EQ(script->requests.size(), 3u);
    ASSERT_EQ(host.review.size(), 3u);
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        EXPECT_EQ(database->get_categorization_policy(folder, name, FileType::File), service->whitelist_cache_policy())
            << name;
    }
}

// The pass stores each result as it comes; at the end of the run a result
// is stored again only where the row no longer holds it.
TEST_F(AnalysisRunTest, ResultsAreStoredAgainOnlyWhereTheRowChangedAfterThePass)
{
    for (const char* name : {"kept.txt", "gone.txt", "relabelled.txt"}) write(name);
    DatabaseManager::ResolvedCategory other;
    other.category = "Other";
    other.subcategory = "Misc";
    bool touched = false;
    Host host;
    // Asked again once the pass has ended, before the results are merged.
    host.should_stop = [&] {
        if (!touched && host.fresh.size() == 3) {
            touched = true;
            EXPECT_TRUE(database->set_categorization_policy(folder, "kept.txt", FileType::File, "set-after"));
            EXPECT_TRUE(database->remove_file_categorization(folder, "gone.txt", FileType::File));
            EXPECT_TRUE(database->insert_or_update_file_with_categorization("relabelled.txt", "F", folder, other, false,
                                                                            "", false, false));
        }
        return false;
    };
    ASSERT_EQ(run(host).status, AnalysisRunResult::Status::Finished);
    ASSERT_TRUE(touched);

    EXPECT_EQ(database->get_categorization_policy(folder, "kept.txt", FileType::File), "set-after");
    for (const char* name : {"kept.txt", "gone.txt", "relabelled.txt"}) {
        const auto row = database->get_categorized_file(folder, name, FileType::File);
        ASSERT_TRUE(row.has_value()) << name;
        EXPECT_EQ(row->category, "Documents") << name;
        EXPECT_EQ(row->subcategory, "Notes") << name;
    }
}

TEST_F(AnalysisRunTest, StopFromTheStartOnAnUncachedFolderIsCancelledWithoutModelCalls)
{
    for (const char* name : {"a.txt", "b.txt"}) write(name);
    Host host;
    int polls = 0;
    host.should_stop = [&] {
        ++polls;
        return true;
    };
    EXPECT_EQ(run(host), (AnalysisRunResult{AnalysisRunResult::Status::Cancelled, ""}));
    EXPECT_TRUE(script->requests.empty());
    EXPECT_TRUE(host.review.empty());
    // The stop latches: the host is asked once.
    EXPECT_EQ(polls, 1);
}

// A stopped run with something to review still hands it over.
TEST_F(AnalysisRunTest, StopWithCachedResultsFinishesWithThem)
{
    write("a.txt");
    Host first;
    ASSERT_EQ(run(first).status, AnalysisRunResult::Status::Finished);
    write("b.txt");

    Host second;
    second.should_stop = [] { return true; };
    EXPECT_EQ(run(second), (AnalysisRunResult{AnalysisRunResult::Status::Finished, ""}));
    EXPECT_EQ(names_of(second.review), std::vector<std::string>{"a.txt"});
    EXPECT_EQ(script->requests.size(), 1u);
}

TEST_F(AnalysisRunTest, EmptyFolderPlansNoStageAndFinishes)
{
    Host host;
    EXPECT_EQ(run(host).status, AnalysisRunResult::Status::Finished);
    ASSERT_EQ(host.configured.size(), 1u);
    EXPECT_TRUE(host.configured[0].empty());
    EXPECT_TRUE(host.active.empty());
    ASSERT_EQ(host.stage_items.size(), 1u);
    EXPECT_EQ(host.stage_items[0].first, AnalysisProgressStageId::FindingDestinations);
    EXPECT_TRUE(host.stage_items[0].second.empty());
    EXPECT_EQ(host.clients_made, 0);
}

// Every failure becomes a result; nothing escapes execute.
TEST_F(AnalysisRunTest, FailuresBecomeResults)
{
    write("a.txt");
    {
        Host host;
        auto context = make_context(host);
        context.log_pending_queue = {};
        const auto result = AnalysisCoordinator(std::move(context)).execute();
        EXPECT_EQ(result.status, AnalysisRunResult::Status::Failed);
        EXPECT_EQ(result.error.rfind("Analysis error: ", 0), 0u) << result.error;
        EXPECT_NE(result.error.find("log_pending_queue"), std::string::npos);
        EXPECT_TRUE(log.contains("error Exception during analysis: "));
    }
    {
        // A client factory that makes nothing fails the categorization pass.
        Host host;
        auto context = make_context(host);
        context.make_llm_client = [] { return std::unique_ptr<ILLMClient>(); };
        EXPECT_EQ(AnalysisCoordinator(std::move(context)).execute(),
                  (AnalysisRunResult{AnalysisRunResult::Status::Failed, "Analysis error: Failed to create LLM client."}));
    }
    {
        // The same failure while the host's stop flag is set is a cancellation.
        Host host;
        auto context = make_context(host);
        context.make_llm_client = [&host] {
            host.stop = true;
            return std::unique_ptr<ILLMClient>();
        };
        EXPECT_EQ(AnalysisCoordinator(std::move(context)).execute().status, AnalysisRunResult::Status::Cancelled);
    }
    {
        // So is it after the user declined text analysis on the CPU.
        Host host;
        host.text_cpu_answer = false;
        auto context = make_context(host);
        context.make_llm_client = [] { return std::unique_ptr<ILLMClient>(); };
        EXPECT_EQ(AnalysisCoordinator(std::move(context)).execute().status, AnalysisRunResult::Status::Cancelled);
    }
    {
        // Not even a throw of something that is no standard exception.
        Host host;
        auto context = make_context(host);
        context.log_cached_summary = [] { throw 42; };
        EXPECT_EQ(AnalysisCoordinator(std::move(context)).execute(),
                  (AnalysisRunResult{AnalysisRunResult::Status::Failed,
                                     "Analysis error: An unexpected error ended the analysis."}));
    }
}

TEST_F(AnalysisRunTest, TooDeepDestinationTreeFailsBeforeTouchingTheHostLists)
{
    write("a.txt");
    const fs::path destination = env().make_dir("destination");
    fs::create_directories(destination / "1/2/3/4/5/6/7/8/9");
    settings->set_destination_folder(Utils::path_to_utf8(destination));
    settings->set_sorting_mode(SortingMode::ExistingFolderTree);

    Host host;
    CategorizedFile sentinel;
    sentinel.fileName = "kept.txt";
    host.cached = {sentinel};
    host.review = {sentinel};
    const auto expected = FolderTreeCatalog::depth_validation_message(
        FolderTreeCatalog::validate_depth(destination, [] { return false; }, 8), 8);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(run(host), (AnalysisRunResult{AnalysisRunResult::Status::Failed, expected}));
    EXPECT_EQ(host.cached, std::vector<CategorizedFile>{sentinel});
    EXPECT_EQ(host.review, std::vector<CategorizedFile>{sentinel});
    EXPECT_TRUE(host.pending.empty());
    EXPECT_EQ(host.prune_calls, 0);
    EXPECT_TRUE(script->requests.empty());

    // Outside folder-tree mode the depth does not matter.
    settings->set_sorting_mode(SortingMode::GeneratedCategories);
    Host other;
    EXPECT_EQ(run(other).status, AnalysisRunResult::Status::Finished);
}

// A cached document's generated month comes off and its creation month goes on.
TEST_F(AnalysisRunTest, CachedDocumentIsRedatedFromItsCreationDate)
{
    settings->set_analyze_documents_by_content(true);
    settings->set_add_document_date_to_category(true);
    const fs::path pdf = write("invoice.pdf", "%PDF-1.4\n1 0 obj\n<< /CreationDate (D:20240315101500) >>\nendobj\n");
    ASSERT_TRUE(database->insert_or_update_file_with_categorization(
        "invoice.pdf", "F", folder, database->resolve_category("Invoices_2023-11", "Bills"), false, "", false, false));
    const auto key = ContentAnalysisCache::make_key(pdf, AnalysisCoordinator::content_analyzer_id(*settings, false));
    ASSERT_TRUE(key);
    ASSERT_TRUE(database->content_analysis_cache().store(*key, {"march_invoice.pdf", "An invoice for March."}));

    Host host;
    EXPECT_EQ(run(host).status, AnalysisRunResult::Status::Finished);
    ASSERT_EQ(host.review.size(), 1u);
    EXPECT_EQ(host.review[0].category, "Invoices_2024-03");
    EXPECT_EQ(host.review[0].canonicalCategory, "Invoices");
    EXPECT_EQ(host.review[0].learningContext, "Document summary: An invoice for March.");
    EXPECT_TRUE(script->requests.empty());
    // The stored label lost its old month.
    const auto stored = database->get_categorized_file(folder, "invoice.pdf", FileType::File);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->category, "Invoices");
}

TEST_F(AnalysisRunTest, PictureEvidenceReachesTheModelAndIsCachedUnderTheAnalyzerIdentity)
{
    use_local_vision_model();
    const fs::path cat = write("cat.jpg", "jpeg bytes");
    vision->analyze = [](const fs::path&, bool) { return image_result("A cat on a sofa.", "cat_on_sofa.jpg"); };
    script->fallback_answer = "Images : Pets";

    Host first;
    EXPECT_EQ(run(first).status, AnalysisRunResult::Status::Finished);
    ASSERT_EQ(script->requests.size(), 1u);
    EXPECT_EQ(script->requests[0].name, "cat_on_sofa.jpg");
    EXPECT_NE(script->requests[0].context.find("Image description: A cat on a sofa."), std::string::npos);
    EXPECT_EQ(vision->created_on_gpu, std::vector<bool>{true});
    EXPECT_TRUE(first.has_line("[VISION] Analyzing cat.jpg"));
    EXPECT_TRUE(log.contains("info Releasing visual analyzer before downstream LLM stages to free resources."));

    const std::string analyzer_id = "image-v2:" + settings->get_visual_model_id();
    EXPECT_EQ(AnalysisCoordinator::content_analyzer_id(*settings, true), analyzer_id);
    const auto key = ContentAnalysisCache::make_key(cat, analyzer_id);
    ASSERT_TRUE(key);
    const auto evidence = database->content_analysis_cache().find(*key);
    ASSERT_TRUE(evidence);
    EXPECT_EQ(evidence->description, "A cat on a sofa.");
    EXPECT_EQ(evidence->suggested_name, "cat_on_sofa.jpg");

    // The stored answer is gone (say the user asked for a fresh one); the
    // evidence is reused without building an analyzer.
    ASSERT_TRUE(database->remove_file_categorization(folder, "cat.jpg", FileType::File));
    Host second;
    EXPECT_EQ(run(second).status, AnalysisRunResult::Status::Finished);
    EXPECT_TRUE(second.has_line("[VISION] Using cached suggestion for cat.jpg"));
    EXPECT_FALSE(second.has_line("[VISION] Analyzing cat.jpg"));
    EXPECT_EQ(vision->created_on_gpu.size(), 1u);
    ASSERT_EQ(script->requests.size(), 2u);
    EXPECT_NE(script->requests[1].context.find("Image description: A cat on a sofa."), std::string::npos);
    EXPECT_EQ(names_of(second.review), std::vector<std::string>{"cat.jpg"});
}

// A GPU-like failure asks once whether to go on on the CPU.
TEST_F(AnalysisRunTest, OutOfMemoryAsksTheCpuQuestionOnce)
{
    use_local_vision_model();
    write("cat.jpg", "cat");
    write("dog.jpg", "dog");
    vision->analyze = [](const fs::path& path, bool gpu) {
        if (gpu) throw std::runtime_error("ggml: out of memory");
        return image_result("A pet.", Utils::path_to_utf8(path.stem()) + "_pet.jpg");
    };
    script->fallback_answer = "Images : Pets";

    Host accepted;
    EXPECT_EQ(run(accepted).status, AnalysisRunResult::Status::Finished);
    EXPECT_EQ(accepted.cpu_questions, 1);
    EXPECT_EQ(vision->created_on_gpu, (std::vector<bool>{true, false}));
    EXPECT_EQ(vision->analysed, (std::vector<std::string>{"cat.jpg", "cat.jpg", "dog.jpg"}));
    EXPECT_TRUE(accepted.has_line("[VISION] GPU memory issue detected. Switching to CPU."));
    EXPECT_EQ(script->requests.size(), 2u);
}

TEST_F(AnalysisRunTest, DecliningTheCpuFallbackCancelsTheRun)
{
    use_local_vision_model();
    write("cat.jpg", "cat");
    write("dog.jpg", "dog");
    write("notes.txt");
    vision->analyze = [](const fs::path&, bool) -> ImageAnalysisResult {
        throw std::runtime_error("ggml: out of memory");
    };

    Host declined;
    declined.cpu_answer = false;
    EXPECT_EQ(run(declined), (AnalysisRunResult{AnalysisRunResult::Status::Cancelled, ""}));
    EXPECT_EQ(declined.cpu_questions, 1);
    EXPECT_TRUE(log.contains("info Analysis cancelled: Visual CPU fallback declined."));
    EXPECT_TRUE(script->requests.empty());
}

// An analyzer that cannot start: the host is asked whether to go on by file
// names; saying no cancels.
TEST_F(AnalysisRunTest, AnalyzerThatCannotStartFallsBackToFileNamesOrCancels)
{
    use_local_vision_model();
    write("cat.jpg", "cat");
    vision->on_create = [](bool) { throw std::runtime_error("model file is damaged"); };

    Host goes_on;
    EXPECT_EQ(run(goes_on).status, AnalysisRunResult::Status::Finished);
    EXPECT_EQ(goes_on.cpu_questions, 0);
    EXPECT_EQ(goes_on.continue_questions, 1);
    EXPECT_TRUE(goes_on.has_line("[VISION-ERROR] model file is damaged"));
    EXPECT_TRUE(goes_on.has_line("[VISION] Visual analysis disabled; falling back to filenames."));
    EXPECT_EQ(goes_on.skipped, std::vector<std::string>{"cat.jpg"});
    EXPECT_EQ(request_names(), std::vector<std::string>{"cat.jpg"});

    ASSERT_TRUE(database->remove_file_categorization(folder, "cat.jpg", FileType::File));
    Host declined;
    declined.continue_answer = false;
    EXPECT_EQ(run(declined).status, AnalysisRunResult::Status::Cancelled);
    EXPECT_TRUE(log.contains("info Analysis cancelled: Visual analysis continuation without image understanding "
                             "declined."));
}

// A document without text: the reason is stored, the file is categorized by
// its name, and no later run tries to analyse it again.
TEST_F(AnalysisRunTest, UnavailableDocumentAnalysisIsRememberedAndFallsBackToTheName)
{
    settings->set_analyze_documents_by_content(true);
    const fs::path empty = write("empty.txt", "");

    Host first;
    EXPECT_EQ(run(first).status, AnalysisRunResult::Status::Finished);
    EXPECT_TRUE(first.has_line("[DOC] Analyzing empty.txt"));
    EXPECT_TRUE(first.has_line_starting("[DOC-ERROR] empty.txt ("));
    EXPECT_TRUE(log.contains("warning Document analysis failed for 'empty.txt': "));
    EXPECT_TRUE(log.contains("; falling back to filename-based categorization."));
    EXPECT_EQ(request_names(), std::vector<std::string>{"empty.txt"});
    EXPECT_TRUE(script->prompts.empty());
    const auto key = ContentAnalysisCache::make_key(empty, AnalysisCoordinator::content_analyzer_id(*settings, false));
    ASSERT_TRUE(key);
    const auto reason = database->content_analysis_cache().find_unavailable(*key);
    ASSERT_TRUE(reason);
    EXPECT_FALSE(reason->empty());

    ASSERT_TRUE(database->remove_file_categorization(folder, "empty.txt", FileType::File));
    Host second;
    EXPECT_EQ(run(second).status, AnalysisRunResult::Status::Finished);
    EXPECT_FALSE(second.has_line("[DOC] Analyzing empty.txt"));
    EXPECT_FALSE(second.has_line_starting("[DOC-ERROR]"));
    EXPECT_EQ(second.skipped, std::vector<std::string>{"empty.txt"});
    EXPECT_EQ(request_names(), (std::vector<std::string>{"empty.txt", "empty.txt"}));
}

// A document the model summarises: its summary reaches the categorization
// request and the suggested name is offered.
TEST_F(AnalysisRunTest, DocumentSummaryReachesTheRequest)
{
    settings->set_analyze_documents_by_content(true);
    settings->set_offer_rename_documents(true);
    write("scan.txt", "Invoice 2024-117 from the harbour office for mooring fees in March.");
    script->complete = [](const std::string&) { return std::string("Mooring fee invoice"); };

    Host host;
    EXPECT_EQ(run(host).status, AnalysisRunResult::Status::Finished);
    EXPECT_FALSE(script->prompts.empty());
    ASSERT_EQ(script->requests.size(), 1u);
    EXPECT_NE(script->requests[0].context.find("Document summary: "), std::string::npos);
    ASSERT_EQ(host.review.size(), 1u);
    EXPECT_FALSE(host.review[0].suggestedName.empty());
    EXPECT_NE(host.review[0].suggestedName, "scan.txt");
    EXPECT_EQ(host.configured.at(0).at(0).stage, AnalysisProgressStageId::DocumentAnalysis);
}

// A stop while pictures are analysed: the rest stays unanalysed, and
// nothing goes to the model for labels, not even the picture analysed
// before the stop.
TEST_F(AnalysisRunTest, StopDuringPictureAnalysisAsksTheModelNothingMore)
{
    use_local_vision_model();
    settings->set_analyze_documents_by_content(true);
    write("cat.jpg", "cat");
    write("dog.jpg", "dog");
    write("notes.txt", "Some notes about the garden.");
    write("other.dat");
    script->fallback_answer = "Images : Pets";
    Host host;
    vision->analyze = [&host](const fs::path&, bool) {
        host.stop = true;
        return image_result("A pet.", "pet.jpg");
    };
    host.should_stop = [&host] { return host.stop.load(); };

    EXPECT_EQ(run(host).status, AnalysisRunResult::Status::Cancelled);
    EXPECT_EQ(vision->analysed.size(), 1u);
    EXPECT_TRUE(script->requests.empty());
    EXPECT_TRUE(script->prompts.empty());
    EXPECT_TRUE(host.review.empty());
}

// Rename-only pictures are never sent to the model: they come back with
// empty labels and their content-based name.
TEST_F(AnalysisRunTest, RenameOnlyPicturesSkipTheModel)
{
    use_local_vision_model();
    settings->set_rename_images_only(true);
    settings->set_offer_rename_images(true);
    write("IMG_0001.jpg", "cat");
    vision->analyze = [](const fs::path&, bool) { return image_result("A cat on a sofa.", "cat_on_sofa.jpg"); };

    Host host;
    EXPECT_EQ(run(host).status, AnalysisRunResult::Status::Finished);
    EXPECT_TRUE(script->requests.empty());
    ASSERT_EQ(host.review.size(), 1u);
    EXPECT_TRUE(host.review[0].renameOnly);
    EXPECT_TRUE(host.review[0].category.empty());
    EXPECT_EQ(host.review[0].suggestedName, "cat_on_sofa.jpg");
    const auto stored = database->get_categorized_file(folder, "IMG_0001.jpg", FileType::File);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->renameOnly);
    EXPECT_EQ(stored->suggestedName, "cat_on_sofa.jpg");
}
