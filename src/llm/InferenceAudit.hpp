#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Opt-in capture of exactly what the local client hands to llama.cpp for one
// generation attempt, rewritten to an owner-only JSON file after every step.
// On only when "TESSARY_INFERENCE_AUDIT_DIR" names an absolute folder.
class InferenceAudit {
public:
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct Runtime {
        std::int32_t context_tokens = 0;
        std::int32_t prompt_budget = 0;
        std::int32_t generation_limit = 0;
        std::int32_t batch_tokens = 0;
        std::uint32_t seed = 0;
        float temperature = 0;
        float min_p = 0;
        std::string requested_backend;
        std::int32_t generation_threads = 0;
        std::int32_t batch_threads = 0;
    };

    // None when the audit is off. `request_id` is made on the first attempt
    // of a request (empty in) and passed back for its later attempts.
    static std::unique_ptr<InferenceAudit> from_environment(const std::string& model_path,
                                                            const std::string& system_prompt,
                                                            const std::string& user_prompt,
                                                            const std::string& chat_template,
                                                            std::string& request_id, int attempt);

    InferenceAudit(const std::filesystem::path& request_folder, const std::string& request_id, int attempt);
    ~InferenceAudit();
    InferenceAudit(const InferenceAudit&) = delete;
    InferenceAudit& operator=(const InferenceAudit&) = delete;

    void set_runtime(const Runtime& runtime);
    void set_response_constraint(const std::string& json_schema, const std::string& native_grammar);
    void record_fit(const std::string& user_prompt, const std::string& formatted_prompt,
                    const std::vector<std::int32_t>& tokens, const std::string& detokenized_prompt);
    void submit_prompt(std::uint64_t offset, const std::vector<std::int32_t>& tokens);
    void prompt_result(int status);
    void record_generation(const std::string& raw_response, const std::string& stop_reason, int generated_tokens);
    void finish(const std::string& returned_response);
    void fail(const std::string& error);
    void persist() const;
    void update_verdict();

    const std::filesystem::path& file_path() const { return file_path_; }

private:
    std::filesystem::path file_path_;
    QJsonObject record_;
    QJsonArray fit_attempts_;
    QJsonArray prompt_decode_calls_;
    std::vector<std::int32_t> fitted_tokens_;
    std::string initial_user_prompt_;
    std::uint64_t accepted_prompt_tokens_ = 0;
    bool sequence_ok_ = true;
    bool finished_ = false;
};
