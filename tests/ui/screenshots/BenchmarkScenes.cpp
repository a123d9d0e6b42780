/*
 * Shows the benchmark dialog in one of four states and returns its picture. Each call writes a
 * configuration with one local model into a temporary folder, then replaces the text client and
 * the image analyzer through test hooks, and only then opens the dialog and presses Run. For the
 * running state the replaced client holds its first request and raises a flag that the grabbing
 * code waits for; rejecting the dialog lets the request go. The other runs are waited for to their
 * end before the grab.
 */
#include "BenchmarkScenes.hpp"

#include "IsolatedEnvironment.hpp"
#include "ScreenshotScenes.hpp"
#include "TinyModel.hpp"
#include "WaitFor.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "llm/ILLMClient.hpp"
#include "ui/benchmark/SuitabilityBenchmarkDialog.hpp"
#include "ui/benchmark/BenchmarkTestHooks.hpp"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace tessary::screenshots {

namespace {

// Answers every request at once, or holds it until the run is stopped.
class SceneClient : public ILLMClient {
public:
    // The flag is borrowed and has to outlive the client.
    SceneClient(std::function<bool()> stop_check, bool hold, std::atomic<bool>* holding)
        : stop_check_(std::move(stop_check))
        , hold_(hold)
        , holding_(holding)
    {
    }
    std::string categorize_file(const std::string&, const std::string&, FileType, const std::string&) override
    {
        return answer("Finance : Reports");
    }
    std::string complete_prompt(const std::string&, int) override { return answer("Finance : Reports"); }
    std::string complete_document_prompt(const std::string&, int) override
    {
        return answer("Summary: a quarterly report.\nFilename: quarterly_report");
    }
    void set_prompt_logging_enabled(bool) override {}

private:
    // Without hold the reply comes back at once. With hold no reply is ever given: the flag goes
    // up, the thread polls the stop check every 5 ms and then leaves by an exception. Holding
    // needs a stop check that is set, as an empty one never ends the loop.
    std::string answer(const std::string& reply)
    {
        if (!hold_) return reply;
        holding_->store(true);
        while (!(stop_check_ && stop_check_())) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        throw std::runtime_error("Request stopped.");
    }
    std::function<bool()> stop_check_;
    bool hold_;
    std::atomic<bool>* holding_;
};

// Gives a fixed name or fails on each picture. The text client still answers in the failing scene,
// so only the image side of the pair fails.
class SceneAnalyzer : public ImageAnalyzer {
public:
    explicit SceneAnalyzer(bool fail) : fail_(fail) {}
    ImageAnalysisResult analyze(const std::filesystem::path&) override
    {
        if (fail_) throw std::runtime_error("Failed to load the vision projector.");
        ImageAnalysisResult result;
        result.suggested_name = "blue_square.png";
        return result;
    }

private:
    bool fail_;
};

// Puts both replacements in place for its lifetime and takes them out again, so a later scene does
// not meet them. The text factory keeps this object's address, which is why it must outlive every
// client made.
struct Seams {
    Seams(bool hold, bool fail_images)
    {
        BenchmarkTestHooks::set_text_client_factory([this, hold](const std::string&,
                                                                 const LocalLLMClient::Options& options,
                                                                 auto) -> std::unique_ptr<ILLMClient> {
            return std::make_unique<SceneClient>(options.stop_check, hold, &holding);
        });
        BenchmarkTestHooks::set_image_analyzer_maker(
            [fail_images](const VisualLlmRuntime::Backend&, ImageAnalyzerSettings) {
                return std::make_unique<SceneAnalyzer>(fail_images);
            });
    }
    ~Seams()
    {
        BenchmarkTestHooks::reset_text_client_factory();
        BenchmarkTestHooks::reset_image_analyzer_maker();
    }
    std::atomic<bool> holding{false};
};

// The condition never holds, so this waits its whole 150 ms.
void settle()
{
    test::wait_for([] { return false; }, std::chrono::milliseconds(150));
}

} // namespace

QImage benchmark_window(BenchmarkScene scene)
{
    apply_theme(Theme::Light);
    test::ensure_runtime_loaded();
    // A configuration of its own, so the stored results stay with the scene.
    QTemporaryDir root;
    if (!root.isValid()) throw std::runtime_error("no temporary folder");
    // Set before Settings is made, so that load() and the dialog work in the temporary folder.
    test::ScopedEnvVar config("TESSARY_CONFIG_DIR", root.path().toStdString() + "/config");
    Settings settings;
    settings.load();
    CustomLLM llm;
    llm.id = "tiny";
    llm.name = "tiny";
    llm.path = Utils::path_to_utf8(test::TinyModel::path());
    llm.mmproj_path = Utils::path_to_utf8(test::TinyModel::projector_path());
    settings.upsert_custom_llm(llm);

    // Running holds the requests, FailedPair fails the pictures, and the other two scenes do
    // neither. Declared before the dialog, so the dialog is destroyed first and the flag is still
    // there for its clients.
    Seams seams(scene == BenchmarkScene::Running, scene == BenchmarkScene::FailedPair);
    SuitabilityBenchmarkDialog dialog(settings, nullptr, Utils::utf8_to_path(root.path().toStdString()) / "runtime");
    dialog.show();
    settle();
    if (scene == BenchmarkScene::Idle) return dialog.grab().toImage();

    dialog.findChild<QPushButton*>(QStringLiteral("benchmarkRunButton"))->click();
    if (scene == BenchmarkScene::Running) {
        if (!test::wait_for([&] { return seams.holding.load(); }, std::chrono::seconds(30))) {
            throw std::runtime_error("the run never reached its first request");
        }
        settle();
        const QImage image = dialog.grab().toImage();
        dialog.reject(); // stops the run
        // The held client leaves its loop only after the stop, so the run is given time to end
        // before the dialog and the seams go.
        test::wait_for([&] { return !dialog.running(); }, std::chrono::seconds(30));
        return image;
    }
    if (!test::wait_for([&] { return !dialog.running(); }, std::chrono::seconds(60))) {
        throw std::runtime_error("the run did not end");
    }
    settle();
    return dialog.grab().toImage();
}

} // namespace tessary::screenshots
