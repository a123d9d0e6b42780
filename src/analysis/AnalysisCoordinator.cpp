/*
 * Runs one analysis through an AnalysisRun and turns an exception that escapes it into a failed
 * result; around that sit stateless helpers that build texts. The identity helper strings together
 * the settings that content evidence depends on, so a change to one of them gives another
 * identity. The prompt helpers share one routine that puts the evidence under the item's path, and
 * the timing helpers turn milliseconds into translated text. Only execute reads the stored
 * context.
 */
#include "analysis/AnalysisCoordinator.hpp"

#include "analysis/AnalysisRun.hpp"
#include "config/QObjectText.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "content/ImageInferenceDiagnostics.hpp"
#include "llm/VisualModelCatalog.hpp"


namespace {

// Evidence made with another number of name words is another analysis.
std::string words_part(int words)
{
    // Three words add nothing to the identity, while 5 adds ":words=5".
    return words == 3 ? std::string() : ":words=" + std::to_string(words);
}

std::string prompt_path(const std::string& full_path, const std::string& name, const char* label,
                        const std::string& evidence)
{
    const auto path = Utils::utf8_to_path(full_path);
    // Only the last component changes: "/a/b.jpg" with the name "c.jpg" becomes "/a/c.jpg". The
    // name must be relative, as joining an absolute path would drop the folder.
    const auto shown = path.parent_path() / (name.empty() ? path.filename() : Utils::utf8_to_path(name));
    std::string text = Utils::path_to_utf8(shown);
    // The label goes in only together with evidence, so an entry without any yields the bare path.
    if (!evidence.empty()) {
        text += label;
        text += evidence;
    }
    return text;
}

using QObjectText::tr_qobject;

} // namespace

AnalysisCoordinator::AnalysisCoordinator(AnalysisWorkflowContext context) : context_(std::move(context)) {}

AnalysisRunResult AnalysisCoordinator::execute()
{
    try {
        AnalysisRun run(context_);
        return run.execute();
    } catch (...) {
        // Only the run's own set-up can get here (an allocation failure).
        return {AnalysisRunResult::Status::Failed, "Analysis error: An unexpected error ended the analysis."};
    }
}

std::string AnalysisCoordinator::content_analyzer_id(const Settings& settings, bool image)
{
    if (image) {
        const std::string model_id = settings.get_visual_model_id();
        std::string id;
        // An HTTP endpoint is spelled out by address, model and enabled flag, so editing it
        // changes the identity even while the model id stays the same.
        if (const auto endpoint_id = http_endpoint_id_from_visual_model_id(model_id)) {
            // The key is no part of the identity: evidence does not depend on it.
            const CustomApiEndpoint endpoint = settings.find_custom_api_endpoint(*endpoint_id);
            id = "image-http-v1:" + *endpoint_id + ":" + endpoint.base_url + ":" + endpoint.model +
                 ":enabled=" + (endpoint.image_analysis_enabled ? "1" : "0");
        } else {
            id = "image-v2:" + model_id;
        }
        return id + words_part(settings.get_image_filename_words());
    }

    const CustomLLM custom = settings.find_custom_llm(settings.get_active_custom_llm_id());
    const CustomApiEndpoint endpoint = settings.find_custom_api_endpoint(settings.get_active_custom_api_id());
    // The settings of all backends go in, whichever one is chosen: another Gemini model gives a
    // new identity even while a local model is active. Order and separators count as well, since
    // evidence stored under a differently built text would no longer match.
    std::string id = "document-v2:" + std::to_string(static_cast<int>(settings.get_llm_choice()));
    id += ":" + settings.get_openai_model();
    id += ":" + settings.get_gemini_model();
    id += ":" + custom.id + ":" + custom.path;
    id += ":" + endpoint.id + ":" + endpoint.base_url + ":" + endpoint.model;
    id += ":8000";
    const auto cap = Utils::getenv_utf8("TESSARY_DOCUMENT_MAX_CONTEXT_TOKENS");
    // The variable's text goes in as it stands, so "4096" and "04096" are two identities.
    id += ":context-cap=" + (cap ? *cap : std::string("auto"));
    return id + words_part(settings.get_document_filename_words());
}

std::string AnalysisCoordinator::build_image_prompt_path(const std::string& full_path, const std::string& name,
                                                         const std::string& description)
{
    return prompt_path(full_path, name, "\nImage description: ", description);
}

std::string AnalysisCoordinator::build_document_prompt_path(const std::string& full_path, const std::string& name,
                                                            const std::string& summary)
{
    return prompt_path(full_path, name, "\nDocument summary: ", summary);
}

std::string AnalysisCoordinator::resolve_document_prompt_name(const std::string& current_name,
                                                              const std::string& suggested_name)
{
    return suggested_name.empty() ? current_name : suggested_name;
}

QString AnalysisCoordinator::format_timing_value(double ms)
{
    // The limits are tested before rounding: 1500 gives "1.50 s", 250.4 gives "250 ms" and 42.13
    // gives "42.1 ms", but 999.7 stays in the middle branch and reads "1000 ms".
    if (ms >= 1000.0) {
        return tr_qobject(QT_TRANSLATE_NOOP("QObject", "%1 s")).arg(QString::number(ms / 1000.0, 'f', 2));
    }
    if (ms >= 100.0) {
        return tr_qobject(QT_TRANSLATE_NOOP("QObject", "%1 ms")).arg(QString::number(ms, 'f', 0));
    }
    return tr_qobject(QT_TRANSLATE_NOOP("QObject", "%1 ms")).arg(QString::number(ms, 'f', 1));
}

QString AnalysisCoordinator::summarize_inference_pass(const ImageInferenceDiagnostics& pass)
{
    // Each duration picks its own unit, so a total in seconds can stand beside steps in
    // milliseconds.
    QString text = tr_qobject(QT_TRANSLATE_NOOP("QObject", "%1 total")).arg(format_timing_value(pass.total_ms));
    text += tr_qobject(QT_TRANSLATE_NOOP("QObject", " (tokenize %1, eval %2, gen %3)"))
                .arg(format_timing_value(pass.tokenize_ms), format_timing_value(pass.eval_ms),
                     format_timing_value(pass.gen_ms));
    // A pass without an image, or with no batches counted, leaves this part out instead of showing
    // "0/0".
    if (pass.has_image && pass.image_batches_total > 0) {
        text += tr_qobject(QT_TRANSLATE_NOOP("QObject", ", image batches %1/%2"))
                    .arg(QString::number(pass.image_batches_done), QString::number(pass.image_batches_total));
    }
    return text;
}
