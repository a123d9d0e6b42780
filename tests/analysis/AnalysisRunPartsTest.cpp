#include "analysis/AnalysisCoordinator.hpp"
#include "analysis/AnalysisEntryRouter.hpp"
#include "analysis/AnalysisProgressTranslation.hpp"
#include "config/Settings.hpp"
#include "content/ImageInferenceDiagnostics.hpp"

#include "IsolatedTest.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

FileEntry file(const std::string& name, FileType type = FileType::File)
{
    return {"/in/" + name, name, type};
}

std::vector<std::string> names(const std::vector<FileEntry>& entries)
{
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.file_name);
    return out;
}

struct SplitCase {
    const char* label;
    bool images, documents, images_only, documents_only, rename_images_only, categorize_files;
    std::vector<std::string> pictures, documents_out, others;
};

} // namespace

TEST(AnalysisEntryRouterTest, SplitsByFamilyFiltersAndSettledRenames)
{
    const std::vector<FileEntry> entries{file("cat.jpg"), file("settled.png"), file("notes.pdf"), file("song.mp3"),
                                         file("folder", FileType::Directory)};
    const std::unordered_set<std::string> settled{"settled.png"};
    const std::vector<SplitCase> cases{
        {"everything on", true, true, false, false, false, true,
         {"cat.jpg"}, {"notes.pdf"}, {"settled.png", "song.mp3", "folder"}},
        {"settled picture in rename-only mode is dropped", true, true, false, false, true, true,
         {"cat.jpg"}, {"notes.pdf"}, {"song.mp3", "folder"}},
        {"pictures only", true, true, true, false, false, true, {"cat.jpg"}, {}, {"settled.png"}},
        {"both only-filters", true, true, true, true, false, true, {"cat.jpg"}, {"notes.pdf"}, {"settled.png"}},
        {"no content analysis", false, false, false, false, false, true,
         {}, {}, {"cat.jpg", "settled.png", "notes.pdf", "song.mp3", "folder"}},
        {"files not categorized: pictures still analysed", true, false, false, false, false, false,
         {"cat.jpg"}, {}, {"settled.png", "folder"}},
    };
    for (const auto& c : cases) {
        std::vector<FileEntry> pictures{file("stale.jpg")}, documents, others;
        AnalysisEntryRouter::split_entries_for_analysis(entries, c.images, c.documents, c.images_only,
                                                        c.documents_only, c.rename_images_only, false,
                                                        c.categorize_files, false, settled, pictures, documents,
                                                        others);
        EXPECT_EQ(names(pictures), c.pictures) << c.label;
        EXPECT_EQ(names(documents), c.documents_out) << c.label;
        EXPECT_EQ(names(others), c.others) << c.label;
    }
}

class AnalysisEntryRouterLinkTest : public tessary::test::IsolatedTest {};

// A link goes by its name: its target is no content of the folder.
TEST_F(AnalysisEntryRouterLinkTest, LinksAreNeverAnalysedByContent)
{
    const auto dir = env().make_dir("in");
    std::ofstream(dir / "photo.jpg") << "pixels";
    std::ofstream(dir / "notes.txt") << "text";
    std::filesystem::create_symlink(dir / "photo.jpg", dir / "photo-link.jpg");
    std::filesystem::create_symlink("/etc/passwd", dir / "passwd-link.txt");
    std::vector<FileEntry> entries;
    for (const char* name : {"photo.jpg", "notes.txt", "photo-link.jpg", "passwd-link.txt"}) {
        entries.push_back({(dir / name).string(), name, FileType::File});
    }
    std::vector<FileEntry> pictures, documents, others;
    AnalysisEntryRouter::split_entries_for_analysis(entries, true, true, false, false, false, false, true, false, {},
                                                    pictures, documents, others);
    EXPECT_EQ(names(pictures), std::vector<std::string>{"photo.jpg"});
    EXPECT_EQ(names(documents), std::vector<std::string>{"notes.txt"});
    EXPECT_EQ(names(others), (std::vector<std::string>{"photo-link.jpg", "passwd-link.txt"}));
}

class ContentAnalyzerIdTest : public tessary::test::IsolatedTest {};

TEST_F(ContentAnalyzerIdTest, IdentitiesFollowTheSettingsThatShapeTheEvidence)
{
    Settings settings;
    const std::string model = settings.get_visual_model_id();
    EXPECT_EQ(AnalysisCoordinator::content_analyzer_id(settings, true), "image-v2:" + model);
    settings.set_image_filename_words(4);
    EXPECT_EQ(AnalysisCoordinator::content_analyzer_id(settings, true), "image-v2:" + model + ":words=4");
    settings.set_image_filename_words(3);

    // An endpoint that no longer exists: empty address and model, not enabled.
    settings.set_visual_model_id("http-vision:api_gone");
    EXPECT_EQ(AnalysisCoordinator::content_analyzer_id(settings, true), "image-http-v1:api_gone:::enabled=0");
    CustomApiEndpoint endpoint;
    endpoint.id = "api_1";
    endpoint.name = "Vision host";
    endpoint.base_url = "http://127.0.0.1:9/v1";
    endpoint.model = "seer";
    endpoint.api_key = "secret-key";
    endpoint.image_analysis_enabled = true;
    settings.upsert_custom_api_endpoint(endpoint);
    settings.set_visual_model_id("http-vision:api_1");
    const std::string http_id = AnalysisCoordinator::content_analyzer_id(settings, true);
    EXPECT_EQ(http_id, "image-http-v1:api_1:http://127.0.0.1:9/v1:seer:enabled=1");
    EXPECT_EQ(http_id.find("secret"), std::string::npos);

    settings.set_llm_choice(LLMChoice::Local_7b);
    settings.set_openai_model("o-model");
    settings.set_gemini_model("g-model");
    const std::string document_id = AnalysisCoordinator::content_analyzer_id(settings, false);
    EXPECT_EQ(document_id, "document-v2:6:o-model:g-model::::::8000:context-cap=auto");
    settings.set_gemini_model("g-model-2");
    EXPECT_NE(AnalysisCoordinator::content_analyzer_id(settings, false), document_id);

    env().set("TESSARY_DOCUMENT_MAX_CONTEXT_TOKENS", std::string());
    EXPECT_EQ(AnalysisCoordinator::content_analyzer_id(settings, false),
              "document-v2:6:o-model:g-model-2::::::8000:context-cap=");
    env().set("TESSARY_DOCUMENT_MAX_CONTEXT_TOKENS", std::string("2048"));
    settings.set_document_filename_words(5);
    EXPECT_EQ(AnalysisCoordinator::content_analyzer_id(settings, false),
              "document-v2:6:o-model:g-model-2::::::8000:context-cap=2048:words=5");
}

TEST(AnalysisPromptPathTest, EvidenceFollowsTheShownPath)
{
    EXPECT_EQ(AnalysisCoordinator::build_image_prompt_path("/in/IMG_1.jpg", "cat.jpg", "A cat."),
              "/in/cat.jpg\nImage description: A cat.");
    EXPECT_EQ(AnalysisCoordinator::build_image_prompt_path("/in/IMG_1.jpg", "", ""), "/in/IMG_1.jpg");
    EXPECT_EQ(AnalysisCoordinator::build_document_prompt_path("/in/scan.pdf", "bill.pdf", "A bill."),
              "/in/bill.pdf\nDocument summary: A bill.");
    EXPECT_EQ(AnalysisCoordinator::resolve_document_prompt_name("scan.pdf", ""), "scan.pdf");
    EXPECT_EQ(AnalysisCoordinator::resolve_document_prompt_name("scan.pdf", "bill.pdf"), "bill.pdf");
}

TEST(AnalysisTimingTextTest, TimingValuesAndPassSummaries)
{
    const std::vector<std::pair<double, const char*>> values{
        {99.94, "99.9 ms"}, {100.0, "100 ms"}, {999.6, "1000 ms"}, {1500.0, "1.50 s"}, {0.0, "0.0 ms"}};
    for (const auto& [ms, text] : values) {
        EXPECT_EQ(AnalysisCoordinator::format_timing_value(ms).toStdString(), text) << ms;
    }
    ImageInferenceDiagnostics pass;
    pass.total_ms = 1500;
    pass.tokenize_ms = 5;
    pass.eval_ms = 250;
    pass.gen_ms = 1200;
    EXPECT_EQ(AnalysisCoordinator::summarize_inference_pass(pass).toStdString(),
              "1.50 s total (tokenize 5.0 ms, eval 250 ms, gen 1.20 s)");
    pass.has_image = true;
    pass.image_batches_done = 2;
    pass.image_batches_total = 3;
    EXPECT_EQ(AnalysisCoordinator::summarize_inference_pass(pass).toStdString(),
              "1.50 s total (tokenize 5.0 ms, eval 250 ms, gen 1.20 s), image batches 2/3");
}

TEST(AnalysisProgressTranslationTest, UntranslatedTextComesBackUnchanged)
{
    EXPECT_EQ(AnalysisProgressTranslation::translate("[SCAN] Exploring %1").toStdString(), "[SCAN] Exploring %1");
}
