// What an apply's undo plan costs at 20,000 entries: serialising every entry
// once (before the first move), and one save of the whole plan from the
// serialised entries, which the apply repeats as its moves go on.
#include "store/UndoManager.hpp"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kEntries = 20000;

std::vector<UndoManager::Entry> entries()
{
    std::vector<UndoManager::Entry> made;
    made.reserve(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        // Counting from 100000 keeps every number at six digits (100000 to 119999), so all names
        // have the same length.
        const std::string name = "scan_" + std::to_string(100000 + i) + ".pdf";
        made.push_back({"/home/user/Downloads/" + name, "/home/user/Downloads/Finance/Taxes/" + name, 123456 + i,
                        1700000000 + i, "/home/user/Downloads/Finance/Taxes/" + name,
                        std::to_string(123456 + i) + ":1700000000",
                        {"/home/user/Downloads/Finance", "/home/user/Downloads/Finance/Taxes"}});
    }
    return made;
}

void BM_SerialiseEveryEntry(benchmark::State& state)
{
    // Made before the timed loop, so that building the entries isn't measured along with
    // serialising them.
    const auto all = entries();
    for (auto _ : state) {
        std::vector<QByteArray> texts;
        texts.reserve(all.size());
        for (const auto& entry : all) texts.push_back(UndoManager::serialize_entry(entry));
        benchmark::DoNotOptimize(texts.data());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}

void BM_SaveThePlan(benchmark::State& state)
{
    // Declared before manager, so the temporary folder is removed only after manager is gone.
    QTemporaryDir folder;
    const UndoManager manager(folder.filePath("undo").toStdString(), nullptr);
    std::vector<QByteArray> texts;
    for (const auto& entry : entries()) texts.push_back(UndoManager::serialize_entry(entry));
    std::vector<const QByteArray*> pointers;
    // The addresses point into texts, which must not grow while they are in use. Hence this second
    // pass, after the last push_back.
    for (const QByteArray& text : texts) pointers.push_back(&text);
    std::string plan;
    // The first save runs outside the timing and fills plan, which the timed loop passes to each
    // replacement.
    if (!manager.save_serialized_plan("/home/user/Downloads", "local_fs", pointers, nullptr, &plan)) {
        state.SkipWithError("no plan saved");
        return;
    }
    // One iteration hands over all 20,000 entries as the same ready texts, so serialising them
    // isn't part of the time.
    for (auto _ : state) {
        if (!manager.replace_serialized_plan(plan, "/home/user/Downloads", "local_fs", pointers, nullptr)) {
            state.SkipWithError("the plan was not replaced");
        }
    }
}

} // namespace

BENCHMARK(BM_SerialiseEveryEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveThePlan)->Unit(benchmark::kMillisecond);
