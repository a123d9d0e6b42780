#pragma once

#include "analysis/AnalysisRunResult.hpp"
#include "analysis/AnalysisWorkflowContext.hpp"

#include <QString>

#include <string>

class Settings;
struct ImageInferenceDiagnostics;

// Carries out one analysis of one folder for a host: lists the folder,
// reuses what the categorization cache already knows, has pictures and
// documents analysed by their content, asks the model for everything else,
// dates category labels where the user asked for it, stores the results and
// leaves the review list in the context's files_to_sort.
//
// One coordinator runs execute once, entirely on the calling thread; every
// context callback is called on that thread. The host holds the
// cross-process analysis lock around the call.
class AnalysisCoordinator {
public:
    explicit AnalysisCoordinator(AnalysisWorkflowContext context);
    AnalysisCoordinator(const AnalysisCoordinator&) = delete;
    AnalysisCoordinator& operator=(const AnalysisCoordinator&) = delete;

    // Never throws: every failure, of whatever kind, becomes the result.
    // A stopped run ends Finished when it still has something to review and
    // Cancelled otherwise.
    AnalysisRunResult execute();

    // The identity under which content evidence is cached: the picture
    // analyzer's when image is set, the document analyzer's otherwise.
    static std::string content_analyzer_id(const Settings& settings, bool image);

    // The item path shown to the model for an analysed entry: the entry's
    // folder joined with name (or its own name when name is empty), then the
    // evidence on a line of its own.
    static std::string build_image_prompt_path(const std::string& full_path, const std::string& name,
                                               const std::string& description);
    static std::string build_document_prompt_path(const std::string& full_path, const std::string& name,
                                                  const std::string& summary);
    static std::string resolve_document_prompt_name(const std::string& current_name,
                                                    const std::string& suggested_name);

    // Timing texts of the picture analyzer's diagnostics lines.
    static QString format_timing_value(double ms);
    static QString summarize_inference_pass(const ImageInferenceDiagnostics& pass);

private:
    AnalysisWorkflowContext context_;
};
