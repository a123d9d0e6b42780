// The local vision analyzer on the real runtime with nothing faked: the tiny
// text model and the tiny multimodal projector written by our own tool. The
// words the model produces are noise; what is checked is the machinery:
// image loading, encoding through the projector, both passes, the file name.

#include "ImageTestFiles.hpp"
#include "IsolatedTest.hpp"
#include "TinyModel.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "config/Utils.hpp"
#include "content/ContentAnalysisUnavailable.hpp"
#include "content/LlavaImageAnalyzer.hpp"

#include <QProcess>

#include <stdexcept>
#include <utility>
#include <vector>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

class LlavaImageAnalyzerTinyProjectorTest : public IsolatedTest {
protected:
    static void SetUpTestSuite() { ensure_runtime_loaded(); }

    void SetUp() override
    {
        IsolatedTest::SetUp();
        for (const char* name : {"TESSARY_GPU_BACKEND", "LLAMA_ARG_DEVICE", "TESSARY_N_GPU_LAYERS",
                                 "LLAMA_CPP_N_GPU_LAYERS", "TESSARY_VISUAL_USE_GPU", "TESSARY_VISUAL_N_GPU_LAYERS",
                                 "LLAVA_N_GPU_LAYERS"}) {
            env().set(name, std::nullopt);
        }
        dir_ = env().make_dir("vision");
    }

    static ImageAnalyzerSettings small()
    {
        ImageAnalyzerSettings settings;
        settings.context_tokens = 1024;
        settings.max_output_tokens = 12;
        settings.threads = 2;
        settings.use_gpu = false;
        return settings;
    }

    static std::unique_ptr<LlavaImageAnalyzer> build(ImageAnalyzerSettings settings = small(),
                                                     const fs::path& projector = TinyModel::projector_path())
    {
        return std::make_unique<LlavaImageAnalyzer>(TinyModel::path(TinyModel::ChatTemplate::With), projector,
                                                    VisualPromptPolicy::SystemPrompts, settings);
    }

    fs::path dir_;
};

} // namespace

TEST_F(LlavaImageAnalyzerTinyProjectorTest, NamesAJpegThroughBothPasses)
{
    const fs::path photo = dir_ / "photo.jpg";
    write_image(photo, gradient_image(64, 48), "jpeg");
    std::vector<std::pair<int, int>> progress;
    ImageAnalyzerSettings settings = small();
    settings.on_image_batch_progress = [&](int done, int total) { progress.emplace_back(done, total); };
    auto analyzer = build(settings);
    EXPECT_FALSE(analyzer->text_on_gpu());
    EXPECT_FALSE(analyzer->mmproj_on_gpu());

    const auto first = analyzer->analyze(photo);
    EXPECT_TRUE(first.suggested_name.ends_with(".jpg")) << first.suggested_name;
    EXPECT_GT(first.suggested_name.size(), 4u) << first.suggested_name;
    EXPECT_TRUE(first.describe.has_image);
    EXPECT_FALSE(first.filename.has_image);
    // The projector's 16 image tokens fit one batch; the runtime's own log
    // line is what reports it.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(first.describe.image_batches_done, 1);
    EXPECT_EQ(first.describe.image_batches_total, 1);

    // Each analysis starts from an emptied context: the same image gives the
    // same answer again.
    const auto second = analyzer->analyze(photo);
    EXPECT_EQ(second.description, first.description);
    EXPECT_EQ(second.suggested_name, first.suggested_name);

    // The pixels reach the text model: two plain images of other colours
    // are described differently.
    std::vector<std::string> descriptions;
    for (const auto colour : {Qt::white, Qt::red}) {
        QImage plain(32, 32, QImage::Format_RGB32);
        plain.fill(colour);
        const fs::path file = dir_ / "plain.jpg";
        write_image(file, plain, "jpeg");
        descriptions.push_back(analyzer->analyze(file).description);
    }
    EXPECT_NE(descriptions[0], descriptions[1]);
}

TEST_F(LlavaImageAnalyzerTinyProjectorTest, WebpAndPngReachTheProjectorToo)
{
    auto analyzer = build();
    const fs::path webp = dir_ / "Holiday Snap.webp";
    write_webp(webp, gradient_image(40, 40));
    const fs::path png = dir_ / "scan.PNG";
    write_image(png, gradient_image(20, 90), "png");
    // WebP goes to the runtime as PNG bytes; the name keeps the file's own
    // extension, its case included.
    for (const auto& [image, extension] : {std::pair{webp, std::string(".webp")}, std::pair{png, std::string(".PNG")}}) {
        const auto result = analyzer->analyze(image);
        EXPECT_TRUE(result.suggested_name.ends_with(extension)) << result.suggested_name;
        EXPECT_TRUE(result.describe.has_image);
    }
}

TEST_F(LlavaImageAnalyzerTinyProjectorTest, AFileThatIsNoImageIsUnavailable)
{
    auto analyzer = build();
    const fs::path fake = dir_ / "fake.jpg";
    write_bytes(fake, "not a jpeg at all");
    try {
        analyzer->analyze(fake);
        FAIL() << "expected ContentAnalysisUnavailable";
    } catch (const ContentAnalysisUnavailable& e) {
        EXPECT_EQ(std::string(e.what()), "Failed to load image for visual analysis: " + Utils::path_to_utf8(fake));
    }
    // The analyzer is still usable afterwards.
    const fs::path photo = dir_ / "photo.jpg";
    write_image(photo, gradient_image(32, 32), "jpeg");
    EXPECT_TRUE(analyzer->analyze(photo).suggested_name.ends_with(".jpg"));
}

TEST_F(LlavaImageAnalyzerTinyProjectorTest, AProjectorOfAnotherWidthIsRefused)
{
    // The runtime refuses a projector whose output is not the text model's
    // width; the analyzer reports it as a projector that did not load.
    const fs::path wrong = dir_ / "mmproj-48.gguf";
    QProcess tool;
    tool.start(QStringLiteral(TESSARY_TEST_TINY_MMPROJ_TOOL),
               {QString::fromStdString(Utils::path_to_utf8(wrong)), "--text-embd", "48"});
    ASSERT_TRUE(tool.waitForFinished(60000) && tool.exitCode() == 0) << tool.readAllStandardError().toStdString();
    try {
        build(small(), wrong);
        FAIL() << "expected the projector to be refused";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Failed to load multimodal projector file at " + Utils::path_to_utf8(wrong));
    }
}
TEST_F(LlavaImageAnalyzerTinyProjectorTest, AnImageThatCannotFitTheContextGivesUpAfterBoundedShrinking)
{
    // This projector always makes 16 image tokens, so shrinking the image
    // (re-encoded and re-tokenized by the runtime each time) never helps a
    // context too small for the prompt: the fitting stops and says so.
    ImageAnalyzerSettings settings = small();
    settings.context_tokens = 256;
    auto analyzer = build(settings);
    const fs::path photo = dir_ / "photo.jpg";
    write_image(photo, gradient_image(640, 480), "jpeg");
    RuntimeLog log;
    try {
        analyzer->analyze(photo);
        FAIL() << "expected the context to be too small";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("Visual input cannot fit in the model context")) << e.what();
    }
    EXPECT_FALSE(log.contains("Fitted visual input")) << log.text();
}
