/*
 * Keeps a JSON record of one generation attempt and rewrites the whole file after each step, so a
 * process that dies leaves the last state written. from_environment creates the record; then come
 * the runtime settings, the prompt fits, each prompt chunk as submit_prompt followed by
 * prompt_result, the generation, and finish or fail. The tokens of the latest fit are the
 * reference: submitted chunks are compared with them, and a running count and flag decide whether
 * exactly that prompt was accepted. Calls out of order and failed writes throw Error.
 */
#include "llm/InferenceAudit.hpp"

#include "config/AtomicFileWriter.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QString>
#include <QUuid>

#include <sys/stat.h>

#include <system_error>

namespace fs = std::filesystem;

namespace {

// Stored in each record to state its limit: an accepted chunk means that the decode call reported
// success, not what the GPU computed.
constexpr const char* kBoundary = "application calls to llama_decode; not GPU kernel internals";

using text_conversions::from_utf8;

// The exact bytes and a readable form of one captured text.
QJsonObject bytes_value(const std::string& bytes)
{
    // Invalid UTF-8 is replaced in `text`, for example when the bytes end inside a multi-byte
    // character. The base64 form, size and hash come from the raw bytes and stay exact.
    const QByteArray raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QJsonObject{
        {"text", QString::fromUtf8(raw)},
        {"base64", QString::fromLatin1(raw.toBase64())},
        {"bytes", static_cast<qint64>(raw.size())},
        {"sha256", QString::fromLatin1(QCryptographicHash::hash(raw, QCryptographicHash::Sha256).toHex())}};
}

QJsonArray token_array(const std::vector<std::int32_t>& tokens)
{
    QJsonArray array;
    for (const auto token : tokens) {
        array.append(token);
    }
    return array;
}

// Replaces the mode with 0700 instead of adding bits, so access that the umask left to group and
// others is removed.
void restrict_to_owner(const fs::path& path, const char* message)
{
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (ec) {
        throw InferenceAudit::Error(message);
    }
}

} // namespace

// Returns null when the variable is unset or empty, which turns auditing off; other obstacles
// throw, so a requested capture is not silently skipped. `request_id` goes in and out: an empty
// one receives a new id and folder, while a filled one reuses its folder, so attempt 2 is written
// as attempt-2.json beside attempt-1.json.
std::unique_ptr<InferenceAudit> InferenceAudit::from_environment(const std::string& model_path,
                                                                 const std::string& system_prompt,
                                                                 const std::string& user_prompt,
                                                                 const std::string& chat_template,
                                                                 std::string& request_id, int attempt)
{
    const auto value = Utils::getenv_utf8("TESSARY_INFERENCE_AUDIT_DIR");
    if (!value || value->empty()) {
        return nullptr;
    }
    fs::path root;
    try {
        root = Utils::utf8_to_path(*value);
    } catch (const std::exception&) {
        throw Error("Unable to decode the inference audit directory path");
    }
    // A relative path would depend on the working directory: "/srv/audit" passes, "audit" does
    // not.
    if (!root.has_root_directory()) {
        throw Error("Inference audit directory must be an absolute path");
    }
    std::error_code ec;
    // symlink_status examines the link itself instead of its target. The error code is not read
    // here, since a root that does not exist yet is no link and is created next.
    if (fs::is_symlink(fs::symlink_status(root, ec))) {
        throw Error("Inference audit root must not be a symbolic link");
    }
    const bool created = fs::create_directories(root, ec);
    if (ec) {
        throw Error("Unable to create inference audit root");
    }
    // Only a root created here has its mode changed; an existing one keeps its own and has to pass
    // the test below.
    if (created) {
        restrict_to_owner(root, "Unable to restrict inference audit root permissions");
    }
    struct stat info {};
    // 022 covers the write bits of group and others: 0700 and 0755 pass, 0775 and 0777 do not. A
    // failing stat also refuses the root.
    if (::stat(root.c_str(), &info) != 0 || (info.st_mode & 022) != 0) {
        throw Error("Inference audit root must not be writable by other users");
    }
    if (request_id.empty()) {
        request_id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower().toStdString();
        const fs::path folder = root / request_id;
        // create_directory returns false for a folder that already exists, so an id that is
        // already taken is an error and two requests never share a new folder.
        if (!fs::create_directory(folder, ec) || ec) {
            throw Error("Unable to create a unique inference audit directory");
        }
        restrict_to_owner(folder, "Unable to restrict inference audit directory permissions");
    }
    auto audit = std::make_unique<InferenceAudit>(root / request_id, request_id, attempt);
    // Kept so that record_fit can tell whether the prompt was changed on the way to a fit.
    audit->initial_user_prompt_ = user_prompt;
    audit->record_.insert("modelPath", from_utf8(model_path));
    audit->record_.insert("systemPrompt", bytes_value(system_prompt));
    audit->record_.insert("originalUserPrompt", bytes_value(user_prompt));
    audit->record_.insert("chatTemplate", bytes_value(chat_template));
    audit->record_.insert("templateMode",
                          chat_template.empty() ? "plain-text-fallback" : "llama-common-jinja-thinking-disabled");
    // Writes the "started" state at once, so a folder that cannot be written to shows up here and
    // not at a later step.
    audit->persist();
    return audit;
}

// Fills the record in memory only; the file first appears with the next persist.
InferenceAudit::InferenceAudit(const std::filesystem::path& request_folder, const std::string& request_id,
                               int attempt)
    : file_path_(request_folder / ("attempt-" + std::to_string(attempt) + ".json"))
{
    record_.insert("schemaVersion", 1);
    record_.insert("requestId", from_utf8(request_id));
    record_.insert("attempt", attempt);
    record_.insert("createdAtUtc", QDateTime::currentDateTimeUtc().toString("yyyy-MM-ddTHH:mm:ss.zzzZ"));
    record_.insert("status", "started");
    record_.insert("boundary", kBoundary);
}

InferenceAudit::~InferenceAudit()
{
    if (finished_) {
        return;
    }
    // Reached when neither finish nor fail completed, which includes a failed write inside them.
    // No exception may leave a destructor, least of all while another one is unwinding the stack.
    try {
        record_.insert("status", "incomplete");
        update_verdict();
        persist();
    } catch (...) {
        // The file keeps the last state written.
    }
}

void InferenceAudit::persist() const
{
    // The two arrays are kept outside record_ and merged into a copy for each write, so they can
    // grow without being taken out of the record and put back.
    QJsonObject whole = record_;
    whole.insert("fitAttempts", fit_attempts_);
    whole.insert("promptDecodeCalls", prompt_decode_calls_);
    const QByteArray bytes = QJsonDocument(whole).toJson(QJsonDocument::Indented);
    // A diagnostic capture, rewritten often: owner-only, not synced.
    AtomicFileWriter::Options options;
    options.owner_only = true;
    options.durable = false;
    std::string reason;
    if (!AtomicFileWriter::write(file_path_, bytes, options, &reason)) {
        throw Error("Unable to commit inference audit capture: " + reason);
    }
}

// Has to come before record_fit, which reads promptBudget from this object. Without it the budget
// counts as 0 and a prompt with any tokens is recorded as over budget.
void InferenceAudit::set_runtime(const Runtime& runtime)
{
    record_.insert("runtime", QJsonObject{{"contextTokens", runtime.context_tokens},
                                          {"promptBudget", runtime.prompt_budget},
                                          {"generationLimit", runtime.generation_limit},
                                          {"batchTokens", runtime.batch_tokens},
                                          {"seed", static_cast<qint64>(runtime.seed)},
                                          {"temperature", static_cast<double>(runtime.temperature)},
                                          {"minP", static_cast<double>(runtime.min_p)},
                                          {"requestedBackend", from_utf8(runtime.requested_backend)},
                                          {"generationThreads", runtime.generation_threads},
                                          {"batchThreads", runtime.batch_threads}});
    persist();
}

// `enforced` is written as true without a check, so call this only for a constraint that is really
// applied.
void InferenceAudit::set_response_constraint(const std::string& json_schema, const std::string& native_grammar)
{
    record_.insert("responseConstraint", QJsonObject{{"jsonSchema", bytes_value(json_schema)},
                                                     {"nativeGrammar", bytes_value(native_grammar)},
                                                     {"enforced", true}});
    persist();
}

void InferenceAudit::record_fit(const std::string& user_prompt, const std::string& formatted_prompt,
                                const std::vector<std::int32_t>& tokens, const std::string& detokenized_prompt)
{
    // Once a chunk has been submitted, the fitted tokens are what the count and comparisons refer
    // to; replacing them would mix two prompts in one verdict.
    if (!prompt_decode_calls_.isEmpty()) {
        throw Error("Cannot fit another prompt after prompt decoding has started");
    }
    const qint64 budget = record_.value("runtime").toObject().value("promptBudget").toInteger(0);
    // The formatted prompt is searched for within the detokenized text, not compared for equality,
    // so extra tokens before or after it do not count as a loss. The budget is inclusive: 4096
    // tokens fit a budget of 4096, 4097 do not.
    fit_attempts_.append(QJsonObject{
        {"userPrompt", bytes_value(user_prompt)},
        {"formattedPrompt", bytes_value(formatted_prompt)},
        {"tokenIds", token_array(tokens)},
        {"detokenizedPrompt", bytes_value(detokenized_prompt)},
        {"tokenCount", static_cast<qint64>(tokens.size())},
        {"withinBudget", static_cast<qint64>(tokens.size()) <= budget},
        {"userPromptChanged", user_prompt != initial_user_prompt_},
        {"formattedTextPresentInTokens", detokenized_prompt.find(formatted_prompt) != std::string::npos}});
    // Only the latest fit serves as the reference; earlier ones remain in fit_attempts_ as a
    // record.
    fitted_tokens_ = tokens;
    persist();
}

void InferenceAudit::submit_prompt(std::uint64_t offset, const std::vector<std::int32_t>& tokens)
{
    // Submissions and results must alternate, because prompt_result applies its status to the last
    // entry.
    if (!prompt_decode_calls_.isEmpty() &&
        prompt_decode_calls_.last().toObject().value("status").toString() == "submitted") {
        throw Error("Cannot submit another prompt chunk before recording the previous decode result");
    }
    // Testing the offset first keeps the unsigned subtraction from wrapping. With 10 fitted
    // tokens, offset 8 and 3 new tokens, 3 exceeds the remaining 2 and the chunk does not match.
    bool matches = offset <= fitted_tokens_.size() && tokens.size() <= fitted_tokens_.size() - offset;
    for (std::size_t i = 0; matches && i < tokens.size(); ++i) {
        matches = fitted_tokens_[offset + i] == tokens[i];
    }
    // The flag is never set back to true here, so one differing, skipped or repeated chunk spoils
    // the verdict for good. After 512 accepted tokens the next offset must be 512. A mismatch is
    // recorded, not thrown, so the caller can go on.
    sequence_ok_ = sequence_ok_ && matches && offset == accepted_prompt_tokens_;
    // The index of the latest fit, or -1 when no fit was recorded.
    record_.insert("selectedFitAttempt", fit_attempts_.size() - 1);
    prompt_decode_calls_.append(QJsonObject{{"offset", static_cast<qint64>(offset)},
                                            {"tokenIds", token_array(tokens)},
                                            {"matchesFittedTokens", matches},
                                            {"status", "submitted"}});
    update_verdict();
    // Written while the chunk is still pending, so if the process dies during the decode, the file
    // shows which chunk was under way.
    persist();
}

void InferenceAudit::prompt_result(int status)
{
    if (prompt_decode_calls_.isEmpty() ||
        prompt_decode_calls_.last().toObject().value("status").toString() != "submitted") {
        throw Error("Prompt decode result has no pending audit submission");
    }
    // The array hands out a copy, so the changed object has to be put back with replace.
    QJsonObject call = prompt_decode_calls_.last().toObject();
    call.insert("decodeStatus", status);
    call.insert("status", status == 0 ? "accepted" : "failed");
    prompt_decode_calls_.replace(prompt_decode_calls_.size() - 1, call);
    // The number of accepted tokens comes from the stored submission, so the caller reports only a
    // status. Any status but 0 is a failure, and a later retry that succeeds does not restore the
    // flag.
    if (status == 0) {
        accepted_prompt_tokens_ += static_cast<std::uint64_t>(call.value("tokenIds").toArray().size());
    } else {
        sequence_ok_ = false;
    }
    update_verdict();
    persist();
}

// While a chunk is pending, the last entry is not "accepted" and the verdict is false. With 700
// fitted tokens it stays false after 512 and turns true once the other 188 are accepted in order.
// An empty fit never counts as exact.
void InferenceAudit::update_verdict()
{
    record_.insert("acceptedPromptTokens", static_cast<qint64>(accepted_prompt_tokens_));
    const bool last_accepted = !prompt_decode_calls_.isEmpty() &&
                               prompt_decode_calls_.last().toObject().value("status").toString() == "accepted";
    record_.insert("allPromptTokensAcceptedExactly", last_accepted && !fitted_tokens_.empty() && sequence_ok_ &&
                                                         accepted_prompt_tokens_ == fitted_tokens_.size());
}

// Stores the model's raw output apart from the response that finish records, so the two can be
// compared. The status is left as it was.
void InferenceAudit::record_generation(const std::string& raw_response, const std::string& stop_reason,
                                       int generated_tokens)
{
    record_.insert("generation", QJsonObject{{"rawResponse", bytes_value(raw_response)},
                                             {"stopReason", from_utf8(stop_reason)},
                                             {"generatedTokens", generated_tokens}});
    persist();
}

void InferenceAudit::finish(const std::string& returned_response)
{
    record_.insert("returnedResponse", bytes_value(returned_response));
    record_.insert("status", "finished");
    update_verdict();
    persist();
    // Set only after the write succeeded; if persist throws, the destructor still tries to save
    // the record, then as "incomplete".
    finished_ = true;
}

// Closes the record like finish, but with the error in place of a returned response; whatever
// earlier steps recorded stays in the file.
void InferenceAudit::fail(const std::string& error)
{
    record_.insert("error", from_utf8(error));
    record_.insert("status", "failed");
    update_verdict();
    persist();
    finished_ = true;
}
