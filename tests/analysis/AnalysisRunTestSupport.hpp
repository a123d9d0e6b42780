#pragma once

#include "analysis/AnalysisCoordinator.hpp"
#include "analysis/ResultsCoordinator.hpp"
#include "categorize/CategorizationService.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "content/ImageAnalyzer.hpp"
#include "content/ImageAnalyzerSettings.hpp"
#include "storage/LocalFsProvider.hpp"
#include "store/DatabaseManager.hpp"

#include "../categorize/ServiceTestSupport.hpp"
#include "IsolatedTest.hpp"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace analysis_test {

namespace fs = std::filesystem;
using tessary::test::ServiceLog;
using tessary::test::ScriptedClient;

// What a fake picture analyzer does: per call, given the path and whether
// it runs on the GPU. Creation may fail too.
struct VisionScript {
    // Must be set before a picture is analyzed: calling an empty std::function throws
    // std::bad_function_call.
    std::function<ImageAnalysisResult(const fs::path&, bool gpu)> analyze;
    // Optional. It fails a creation by throwing, and the attempt has then already been recorded in
    // created_on_gpu.
    std::function<void(bool gpu)> on_create;
    // One entry per creation attempt, in order: a GPU attempt followed by a CPU attempt reads
    // {true, false}.
    std::vector<bool> created_on_gpu;
    // File names without their folder, so equal names from two folders look the same here.
    std::vector<std::string> analysed;
};

// Keeps the GPU flag it was created with, so a change of device shows up as a second analyzer and
// not as a changed one.
class FakeImageAnalyzer : public ImageAnalyzer {
public:
    FakeImageAnalyzer(std::shared_ptr<VisionScript> script, bool gpu) : script_(std::move(script)), gpu_(gpu) {}

    ImageAnalysisResult analyze(const fs::path& path) override
    {
        // Recorded before the script runs, so a call that throws is still counted.
        script_->analysed.push_back(Utils::path_to_utf8(path.filename()));
        return script_->analyze(path, gpu_);
    }

private:
    std::shared_ptr<VisionScript> script_;
    bool gpu_;
};

// Everything a host keeps for one run, with what the callbacks saw.
struct Host {
    // The context receives the addresses of this flag, the lists, the stop flag and the CPU
    // answer, so the Host must outlive the run.
    bool local = true;
    std::vector<CategorizedFile> cached, fresh, review;
    std::vector<FileEntry> pending;
    // The atomic member makes Host neither copyable nor movable, which keeps the addresses given
    // to the context valid.
    std::atomic<bool> stop{false};
    // Starts empty, which is distinct from a stored answer of false.
    std::optional<bool> text_cpu_answer;

    std::vector<std::string> lines;
    std::vector<std::vector<AnalysisProgressStagePlan>> configured;
    // Holds a copy of the items of each call, so later changes to the caller's list do not alter
    // the record.
    std::vector<std::pair<AnalysisProgressStageId, std::vector<FileEntry>>> stage_items;
    std::vector<AnalysisProgressStageId> active;
    std::vector<std::string> skipped;
    int prune_calls = 0;
    int clients_made = 0;
    int cpu_questions = 0;
    bool cpu_answer = true;
    int continue_questions = 0;
    bool continue_answer = true;
    // Independent of the stop flag above: setting that flag changes this answer only if the test
    // supplies a function that reads it.
    std::function<bool()> should_stop = [] { return false; };
    std::function<void(const std::string&)> on_line; // told of every progress line, when set

    bool has_line(const std::string& line) const
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // rfind with position 0 can match only at the start, so this tests a prefix and does not
    // search the whole line.
    bool has_line_starting(const std::string& prefix) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }
};

// Owns the real services and both scripts. One test may call run several times, and those runs
// then share the same database and folder.
class AnalysisRunTest : public tessary::test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // No document tool of the system is asked (dates come from the files).
        env().set("PATH", Utils::path_to_utf8(env().make_dir("bin")));
        settings = std::make_unique<Settings>();
        settings->set_use_consistency_hints(false);
        settings->set_sorting_mode(SortingMode::GeneratedCategories);
        // The database lives in the configuration folder that the settings report, so the settings
        // have to exist first.
        database = std::make_unique<DatabaseManager>(settings->get_config_dir());
        // A failure here leaves SetUp at once, before the service is built on a database that did
        // not open.
        ASSERT_TRUE(database->is_open());
        service = std::make_unique<CategorizationService>(*settings, *database, log.logger(), nullptr);
        // Replaced before any run, so the service works with the simulated clock from the start.
        service->timing = clock.timing();
        results = std::make_unique<ResultsCoordinator>(provider);
        folder_path = env().make_dir("inbox");
        folder = Utils::path_to_utf8(folder_path);
        script->fallback_answer = "Documents : Notes";
    }

    // The name may contain subfolders, such as "a/b.txt", since missing parents are created. The
    // temporary stream is closed at the end of its statement, so the content is written out before
    // the path is returned.
    fs::path write(const std::string& name, const std::string& content = "content")
    {
        const fs::path path = folder_path / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // The lambdas capture the Host by reference and some capture the fixture, so both must outlive
    // the returned context.
    AnalysisWorkflowContext make_context(Host& host)
    {
        return AnalysisWorkflowContext{
            .settings = *settings,
            .database = *database,
            .categorization_service = *service,
            .results_coordinator = *results,
            .logger = log.logger(),
            .local_model_selected = &host.local,
            .cached_entries = &host.cached,
            .new_entries = &host.fresh,
            .pending_entries = &host.pending,
            .files_to_sort = &host.review,
            .stop_requested = &host.stop,
            .text_cpu_fallback_answer = &host.text_cpu_answer,
            .folder_path = [this] { return folder; },
            .translate = [](const char* text) { return QString::fromUtf8(text); },
            .should_stop = [&host] { return host.should_stop(); },
            .append_message =
                [&host](const std::string& line) {
                    // Stored before on_line is told, so that callback already finds the line in
                    // the list and can, for example, request a stop at a certain message.
                    host.lines.push_back(line);
                    if (host.on_line) host.on_line(line);
                },
            .prune_empty_cached_entries =
                [this, &host](const std::string& dir) {
                    // Counted and then passed on to the real service, so the pruning itself still
                    // takes place.
                    ++host.prune_calls;
                    service->prune_empty_cached_entries(dir);
                },
            .log_cached_summary = [] {},
            .log_pending_queue = [] {},
            .scan_options = [] { return FileScanOptions::Files; },
            .filter_entries = {},
            .results_changed = [] {},
            .offer_johnny_decimal_plugin = {},
            .configure_stages =
                [&host](const std::vector<AnalysisProgressStagePlan>& plans) { host.configured.push_back(plans); },
            .set_stage_items =
                [&host](AnalysisProgressStageId stage, const std::vector<FileEntry>& items) {
                    host.stage_items.emplace_back(stage, items);
                },
            .set_active_stage = [&host](AnalysisProgressStageId stage) { host.active.push_back(stage); },
            .mark_stage_item_in_progress = [](AnalysisProgressStageId, const FileEntry&) {},
            .mark_stage_item_completed = [](AnalysisProgressStageId, const FileEntry&) {},
            .mark_stage_item_skipped =
                [&host](AnalysisProgressStageId, const FileEntry& item) { host.skipped.push_back(item.file_name); },
            .make_llm_client =
                [this, &host]() -> std::unique_ptr<ILLMClient> {
                    // Each call gives a new client over the same script; the counter tells how
                    // many were asked for.
                    ++host.clients_made;
                    return std::make_unique<ScriptedClient>(script);
                },
            .prompt_logging_enabled = [] { return false; },
            .localize_suggested_names = true,
            .prompt_visual_cpu_fallback =
                [&host](const std::string&) {
                    ++host.cpu_questions;
                    return host.cpu_answer;
                },
            .prompt_continue_without_visual_analysis =
                [&host](const std::string&) {
                    ++host.continue_questions;
                    return host.continue_answer;
                },
            .notify_recategorization_reset = [](const CategorizedFile&, const std::string&) {},
            .process_only_filters_always = false,
            .rename_without_content_analysis = false,
            .make_image_analyzer =
                [this](const VisualLlmRuntime::Backend&,
                       const ImageAnalyzerSettings& analyzer_settings) -> std::unique_ptr<ImageAnalyzer> {
                    // Noted before on_create, which may throw and so end the creation here.
                    vision->created_on_gpu.push_back(analyzer_settings.use_gpu);
                    if (vision->on_create) {
                        vision->on_create(analyzer_settings.use_gpu);
                    }
                    return std::make_unique<FakeImageAnalyzer>(vision, analyzer_settings.use_gpu);
                },
        };
    }

    // The coordinator is a temporary and is gone once execute returns; what remains to be checked
    // is the result, the Host and the fixture's services.
    AnalysisRunResult run(Host& host) { return AnalysisCoordinator(make_context(host)).execute(); }

    // A custom local picture model whose two files merely look like models:
    // the fake analyzer never opens them.
    void use_local_vision_model()
    {
        const fs::path models = env().make_dir("models");
        std::ofstream(models / "vision.gguf", std::ios::binary) << "GGUF model";
        std::ofstream(models / "mmproj.gguf", std::ios::binary) << "GGUF projector";
        CustomLLM llm;
        llm.name = "Vision";
        llm.path = Utils::path_to_utf8(models / "vision.gguf");
        llm.mmproj_path = Utils::path_to_utf8(models / "mmproj.gguf");
        // The model has to be stored first, because the id returned by upsert_custom_llm forms the
        // part after "custom:".
        settings->set_visual_model_id("custom:" + settings->upsert_custom_llm(llm));
        settings->set_analyze_images_by_content(true);
    }

    // Reduces the recorded requests to their names, in recorded order and with duplicates kept, so
    // a test can compare the whole sequence at once.
    std::vector<std::string> request_names() const
    {
        std::vector<std::string> names;
        for (const auto& request : script->requests) names.push_back(request.name);
        return names;
    }

    ServiceLog log;
    tessary::test::SimulatedClock clock;
    LocalFsProvider provider;
    // Members are destroyed in reverse order, so the service goes before the database and settings
    // it was given, and the results coordinator before the provider. Keep this order when adding
    // members.
    std::unique_ptr<Settings> settings;
    std::unique_ptr<DatabaseManager> database;
    std::unique_ptr<CategorizationService> service;
    std::unique_ptr<ResultsCoordinator> results;
    fs::path folder_path;
    std::string folder;
    std::shared_ptr<ScriptedClient::Script> script = std::make_shared<ScriptedClient::Script>();
    std::shared_ptr<VisionScript> vision = std::make_shared<VisionScript>();
};

// Sets only the two texts; the other fields of the result keep their defaults.
inline ImageAnalysisResult image_result(std::string description, std::string name)
{
    ImageAnalysisResult result;
    result.description = std::move(description);
    result.suggested_name = std::move(name);
    return result;
}

} // namespace analysis_test
