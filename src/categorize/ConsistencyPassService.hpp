#pragma once

#include "records/CategorizedFile.hpp"
#include "llm/ILLMClient.hpp"
#include "records/CategoryLanguage.hpp"

#include <json/value.h>
#include <spdlog/logger.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class DatabaseManager;
class Settings;

// After a run, sends its results to the model in chunks of ten together with
// a sample of the known taxonomy and asks for harmonized labels, so that
// near-duplicates (Docs and Documents) end up under one label. Every answer
// is cleaned and checked like a categorization answer before it is resolved
// against the taxonomy and stored; never runs under an active whitelist.
class ConsistencyPassService {
public:
    using ClientFactory = std::function<std::unique_ptr<ILLMClient>()>;
    using ProgressCallback = std::function<void(const std::string&)>;
    using ItemsByKey = std::unordered_map<std::string, CategorizedFile*>;

    // One answer for one entry.
    struct HarmonizedUpdate {
        std::string id;
        CategorizedFile* entry = nullptr;
        std::string category;
        std::string subcategory;
    };

    static constexpr std::size_t kChunkSize = 10;
    static constexpr std::size_t kTaxonomySampleSize = 150;
    static constexpr int kMaxResponseTokens = 512;

    ConsistencyPassService(DatabaseManager& database, std::shared_ptr<spdlog::logger> logger,
                           const Settings* settings);

    void set_prompt_logging_enabled(bool enabled) { prompt_logging_ = enabled; }

    void run(std::vector<CategorizedFile>& results, std::vector<CategorizedFile>& companions,
             const ClientFactory& client_factory, const std::atomic<bool>& stop, CategoryLanguage language,
             const ProgressCallback& progress) const;

    // "item-" and the first 16 hex digits of the SHA-256 of the entry's path.
    static std::string make_item_key(const CategorizedFile& entry);
    static ItemsByKey build_items_by_key(std::vector<CategorizedFile>& list);

private:
    struct PassState {
        ILLMClient& client;
        ItemsByKey& results_by_key;
        ItemsByKey& companions_by_key;
        const ProgressCallback& progress;
        CategoryLanguage language;
        std::string taxonomy_json;
    };

    std::unique_ptr<ILLMClient> create_llm(const ClientFactory& factory) const;
    void process_chunks(std::vector<CategorizedFile>& results, const std::atomic<bool>& stop,
                        PassState& state) const;
    void process_chunk(const std::vector<CategorizedFile*>& chunk, std::size_t start, std::size_t end,
                       std::size_t total, PassState& state) const;
    std::string build_prompt(const std::vector<CategorizedFile*>& chunk, const std::string& taxonomy_json) const;
    void apply_harmonized_response(const std::string& reply, const std::vector<CategorizedFile*>& chunk,
                                   PassState& state) const;
    // True when the answer changed or re-stored an entry.
    bool apply_answer(const Json::Value& answer, PassState& state) const;
    void log_chunk_items(const std::vector<CategorizedFile*>& chunk, const char* label) const;
    int request_timeout_seconds() const;

    DatabaseManager& database_;
    std::shared_ptr<spdlog::logger> logger_;
    const Settings* settings_;
    bool prompt_logging_ = false;
};
