/*
 * Builds the file tree of one apply and judges what a kill left of it. Paths and contents are
 * computed from the file's index alone, so the check needs no record of what was prepared. It
 * compares the disk with the newest undo plan and, if asked, with the review history, then runs
 * the undo and looks at the sources again. Problems are collected rather than thrown, so one run
 * reports them together.
 */
#include "KilledApplyTrial.hpp"

#include "storage/StorageProviderRegistry.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/UndoManager.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace tessary::test {

namespace {

std::string read_all(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

fs::path KilledApplyTrial::source(int i) const
{
    return in() / ("f" + std::to_string(i) + ".txt");
}

// File 17, for example, belongs at out/Cat7/Sub2/f17.txt.
fs::path KilledApplyTrial::destination(int i) const
{
    return out() / category_of(i) / subcategory_of(i) / ("f" + std::to_string(i) + ".txt");
}

// The index makes each content distinct, so swapped files are noticed, and the tail varies the
// length from 0 to 496 bytes: file 17 has no tail, file 18 has 31 bytes of it.
std::string KilledApplyTrial::content_of(int i)
{
    return "file " + std::to_string(i) + " " + std::string(static_cast<std::size_t>(i % 17) * 31, 'x');
}

std::string KilledApplyTrial::category_of(int i)
{
    return "Cat" + std::to_string(i % 10);
}

std::string KilledApplyTrial::subcategory_of(int i)
{
    return "Sub" + std::to_string(i % 3);
}

void KilledApplyTrial::prepare_sources() const
{
    fs::create_directories(in());
    for (int i = 0; i < kFiles; ++i) std::ofstream(source(i), std::ios::binary) << content_of(i);
}

std::vector<std::string> KilledApplyTrial::check_after_kill(std::set<int>& moved, const std::string& history_dir) const
{
    std::vector<std::string> problems;
    moved.clear();
    for (int i = 0; i < kFiles; ++i) {
        const bool at_source = fs::exists(source(i));
        const bool at_destination = fs::exists(destination(i));
        // Equal flags mean both places or neither; such a file has no single copy to compare and
        // is not counted as moved.
        if (at_source == at_destination) {
            problems.push_back("file " + std::to_string(i) + (at_source ? " is in both places" : " is nowhere"));
            continue;
        }
        if (read_all(at_source ? source(i) : destination(i)) != content_of(i)) {
            problems.push_back("file " + std::to_string(i) + " changed");
        }
        if (at_destination) moved.insert(i);
    }

    StorageProviderRegistry registry;
    const UndoManager undo_manager(undo().string(), &registry);
    const auto plan_path = undo_manager.latest_plan_path();
    std::set<std::string> accounted;
    std::set<std::string> listed_sources;
    if (plan_path) {
        QFile file(*plan_path);
        if (!file.open(QIODevice::ReadOnly)) {
            problems.push_back("the newest plan cannot be read");
        } else {
            // A plan that is not valid JSON yields an empty array here, so each moved file is then
            // reported as missing from it.
            const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).object().value("entries").toArray();
            for (const auto& value : entries) {
                accounted.insert(value.toObject().value("destination").toString().toStdString());
                listed_sources.insert(value.toObject().value("source").toString().toStdString());
            }
        }
    }
    for (const int i : moved) {
        // Compared as text: root must be spelled the way it was for the apply, or the plan's paths
        // will not match.
        if (!accounted.contains(destination(i).string())) {
            problems.push_back("moved file " + std::to_string(i) + " is not in the newest plan");
        }
    }
    // Every history row is a move that was made (the rows of the last
    // commit interval may be missing).
    if (!history_dir.empty()) {
        std::set<std::string> moved_destinations;
        for (const int i : moved) moved_destinations.insert(destination(i).string());
        ReviewHistoryStore history(history_dir);
        for (const auto& row : history.entries(0)) {
            if (!moved_destinations.contains(row.destination_path)) {
                problems.push_back("history row of a move not made: " + row.destination_path);
            }
        }
    }
    // Comes after the other checks, because it moves files back and they judge the state the kill
    // left.
    if (plan_path) undo_manager.undo_plan(*plan_path);
    for (int i = 0; i < kFiles; ++i) {
        // A listed file that had not moved yet is checked too: it must still be at its source.
        // Without a readable plan the set is empty and nothing is checked here.
        if (!listed_sources.contains(source(i).string())) continue;
        if (!fs::exists(source(i)) || read_all(source(i)) != content_of(i)) {
            problems.push_back("file " + std::to_string(i) + " did not come back with the undo");
        }
    }
    return problems;
}

} // namespace tessary::test
