// What the learning store costs a categorization run: one candidate
// retrieval per file against every learned example, and the opening of the
// store, which rebuilds the vector of every learned entry; and what learning
// an applied batch costs, with a small and a large store behind it.
#include "config/Utils.hpp"
#include "store/UserLearningStore.hpp"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultExamples = 10000;

void exec_or_throw(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(db));
    }
}

// `entries` learned pairs sharing kExamples approved files, written through
// a second connection in one transaction (the store's own recording would
// rebuild a vector per file).
void populate(const std::string& db_file, int entries, int examples = kDefaultExamples)
{
    sqlite3* db = nullptr;
    sqlite3_open(db_file.c_str(), &db);
    exec_or_throw(db, "BEGIN;");
    sqlite3_stmt* entry = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO learned_taxonomy_entries (id, category, subcategory, normalized_category, "
                       "normalized_subcategory, example_count) VALUES (?1, ?2, ?3, lower(?2), lower(?3), ?4);",
                       -1, &entry, nullptr);
    const int per_entry = examples / entries;
    for (int e = 1; e <= entries; ++e) {
        const std::string category = "Category" + std::to_string(e % 40);
        const std::string subcategory = "Topic" + std::to_string(e);
        sqlite3_bind_int(entry, 1, e);
        sqlite3_bind_text(entry, 2, category.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(entry, 3, subcategory.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(entry, 4, per_entry);
        sqlite3_step(entry);
        sqlite3_reset(entry);
    }
    sqlite3_finalize(entry);

    sqlite3_stmt* example = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO approved_category_examples (taxonomy_entry_id, file_name, file_type, dir_path, "
                       "extension, suggested_name, context_text) VALUES (?1, ?2, 'F', ?3, '.pdf', ?4, ?5);",
                       -1, &example, nullptr);
    for (int i = 0; i < examples; ++i) {
        const int e = i % entries + 1;
        const std::string name = "invoice_" + std::to_string(i) + "_march_report.pdf";
        const std::string dir = "/home/user/Documents/Finance/" + std::to_string(e);
        const std::string suggested = "invoice_2024_" + std::to_string(i) + ".pdf";
        const std::string context = "Invoice from supplier " + std::to_string(i % 97) + " for services in March";
        sqlite3_bind_int(example, 1, e);
        sqlite3_bind_text(example, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(example, 3, dir.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(example, 4, suggested.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(example, 5, context.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(example);
        sqlite3_reset(example);
    }
    sqlite3_finalize(example);
    exec_or_throw(db, "COMMIT;");
    sqlite3_close(db);
}

struct LearningFixture {
    QTemporaryDir dir;
    std::string config_dir;

    explicit LearningFixture(int entries, int examples = kDefaultExamples) : config_dir(dir.path().toStdString())
    {
        UserLearningStore first(config_dir); // makes the schema
        if (!first.is_open()) throw std::runtime_error("store did not open");
        populate(Utils::path_to_utf8(first.database_path()), entries, examples);
    }
};

// range(0): number of learned entries the 10,000 examples belong to.
void BM_RetrieveTaxonomyCandidates(benchmark::State& state)
{
    LearningFixture fixture(static_cast<int>(state.range(0)));
    UserLearningStore store(fixture.config_dir);
    std::size_t found = 0;
    for (auto _ : state) {
        const auto candidates = store.retrieve_taxonomy_candidates("Invoice_2024-03 supplier march.pdf", 5);
        found += candidates.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["examples"] = kDefaultExamples;
}
BENCHMARK(BM_RetrieveTaxonomyCandidates)->Arg(50)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// What a categorization run against a new profile pays per file: a store
// holding only range(0) imported whitelist labels, no examples, looked up
// with a file's description while nothing changes it.
void BM_RetrieveAmongImportedLabels(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string config_dir = dir.path().toStdString();
    UserLearningStore store(config_dir);
    std::vector<UserLearningStore::TaxonomyCandidate> labels;
    for (int i = 0; i < state.range(0); ++i) {
        labels.push_back({"Label " + std::to_string(i) + (i % 3 == 0 ? " Documents" : " Media"), "",
                          "whitelist:Default"});
    }
    if (!store.import_taxonomy_candidates(labels)) throw std::runtime_error("import failed");
    std::size_t found = 0;
    for (auto _ : state) {
        const auto candidates =
            store.retrieve_taxonomy_candidates("File: note_4711.txt\nPath: /home/user/in/note_4711.txt", 5);
        found += candidates.size();
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_RetrieveAmongImportedLabels)->Arg(40)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The floor under a retrieval: the same read of every entry, example and
// vector, with the texts fetched but not tokenised.
void BM_RetrievalReadOnly(benchmark::State& state)
{
    LearningFixture fixture(static_cast<int>(state.range(0)));
    UserLearningStore store(fixture.config_dir);
    sqlite3* db = nullptr;
    sqlite3_open(Utils::path_to_utf8(store.database_path()).c_str(), &db);
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT e.id, e.category, e.subcategory, e.example_count, e.source, "
                       "x.file_name, x.dir_path, x.extension, x.suggested_name, x.context_text, "
                       "t.dimension, t.vector FROM learned_taxonomy_entries e "
                       "LEFT JOIN approved_category_examples x ON x.taxonomy_entry_id = e.id "
                       "LEFT JOIN taxonomy_embeddings t ON t.taxonomy_entry_id = e.id AND t.embedding_model = "
                       "'local-hash-v1' ORDER BY e.id, x.id;",
                       -1, &rows, nullptr);
    for (auto _ : state) {
        std::size_t bytes = 0;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int c = 5; c <= 9; ++c) bytes += static_cast<std::size_t>(sqlite3_column_bytes(rows, c));
        }
        sqlite3_reset(rows);
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
}
BENCHMARK(BM_RetrievalReadOnly)->Arg(50)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_OpenStore(benchmark::State& state)
{
    LearningFixture fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        UserLearningStore store(fixture.config_dir);
        benchmark::DoNotOptimize(store.is_open());
    }
    state.counters["examples"] = kDefaultExamples;
}
BENCHMARK(BM_OpenStore)->Arg(50)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Learning one applied batch: kBatchRows rows over kBatchPairs label pairs
// into a store of range(0) examples spread over kStoreEntries entries;
// range(1) 1: the pairs are entries the store holds (each holding 1/200 of
// its examples, which the refresh of that entry reads), 0: new pairs. Each
// batch is withdrawn again outside the timing, so every iteration meets the
// same store. The cost per batch stays flat from the small store to the
// large one either way: an entry that only gains examples adds their lines'
// bucket sums to its stored ones instead of reading all it holds.
constexpr int kStoreEntries = 200;
constexpr int kBatchRows = 1000;
constexpr int kBatchPairs = 20;

// held: the batch's pairs are entries the store already holds (each refresh
// then reads that entry's own examples); otherwise pairs it has never seen.
std::vector<UserLearningStore::ApprovedMapping> applied_batch(int round, bool held = true)
{
    std::vector<UserLearningStore::ApprovedMapping> batch;
    batch.reserve(kBatchRows);
    for (int i = 0; i < kBatchRows; ++i) {
        const int e = i % kBatchPairs + 1;
        UserLearningStore::ApprovedMapping mapping;
        mapping.file_name = "scan_" + std::to_string(round) + "_" + std::to_string(i) + ".pdf";
        mapping.dir_path = "/home/user/Downloads/batch";
        mapping.category = held ? "Category" + std::to_string(e % 40) : "Fresh" + std::to_string(e % 40);
        mapping.subcategory = "Topic" + std::to_string(e);
        mapping.suggested_name = "scan_" + std::to_string(i) + ".pdf";
        mapping.context_text = "Document summary: a scanned letter number " + std::to_string(i);
        mapping.moved_from = mapping.dir_path + "/" + mapping.file_name;
        mapping.moved_to = "/home/user/Sorted/" + mapping.category + "/" + mapping.subcategory + "/" +
                           mapping.file_name;
        batch.push_back(std::move(mapping));
    }
    return batch;
}

void BM_LearnAppliedBatch(benchmark::State& state)
{
    LearningFixture fixture(kStoreEntries, static_cast<int>(state.range(0)));
    UserLearningStore store(fixture.config_dir);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto batch = applied_batch(++round, state.range(1) != 0);
        std::vector<UserLearningStore::AppliedMove> moves;
        moves.reserve(batch.size());
        for (const auto& mapping : batch) moves.push_back({mapping.moved_from, mapping.moved_to});
        std::vector<std::pair<std::size_t, std::string>> failures;
        state.ResumeTiming();

        store.record_approved_mappings(batch, failures);

        state.PauseTiming();
        if (!failures.empty()) throw std::runtime_error(failures.front().second);
        if (!store.withdraw_applied_moves(moves)) throw std::runtime_error("withdrawal failed");
        state.ResumeTiming();
    }
    state.counters["store_examples"] = static_cast<double>(state.range(0));
    state.counters["rows"] = kBatchRows;
    state.counters["us_per_row"] = benchmark::Counter(static_cast<double>(kBatchRows) * 1e-6,
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_LearnAppliedBatch)
    ->Args({1000, 1})
    ->Args({100000, 1})
    ->Args({1000, 0})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Undoing that batch: the same pairs and rows taken back.
void BM_WithdrawAppliedBatch(benchmark::State& state)
{
    LearningFixture fixture(kStoreEntries, static_cast<int>(state.range(0)));
    UserLearningStore store(fixture.config_dir);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto batch = applied_batch(++round);
        std::vector<UserLearningStore::AppliedMove> moves;
        moves.reserve(batch.size());
        for (const auto& mapping : batch) moves.push_back({mapping.moved_from, mapping.moved_to});
        std::vector<std::pair<std::size_t, std::string>> failures;
        store.record_approved_mappings(batch, failures);
        if (!failures.empty()) throw std::runtime_error(failures.front().second);
        state.ResumeTiming();

        std::size_t withdrawn = 0;
        if (!store.withdraw_applied_moves(moves, &withdrawn) || withdrawn != moves.size()) {
            throw std::runtime_error("withdrawal failed");
        }
    }
    state.counters["store_examples"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_WithdrawAppliedBatch)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One full refresh of a held entry (1/200 of range(0) examples): what
// learning paid for every row when each row refreshed its entry; a batch now
// pays it at most once per changed entry, and not at all for an entry that
// only gained examples.
void BM_RefreshHeldEntry(benchmark::State& state)
{
    LearningFixture fixture(kStoreEntries, static_cast<int>(state.range(0)));
    UserLearningStore store(fixture.config_dir);
    const int id = store.find_taxonomy_entry("Category1", "Topic1")->id;
    for (auto _ : state) {
        if (!store.refresh_taxonomy_embedding(id)) throw std::runtime_error("refresh failed");
    }
    state.counters["store_examples"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RefreshHeldEntry)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
