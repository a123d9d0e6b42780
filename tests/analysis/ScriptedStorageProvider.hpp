/*
 * Replaces real storage in tests without touching a disk: public members hold the answers, and the
 * listing, ensure, preflight and move calls append their arguments to logs that a test reads
 * afterwards. The remaining queries and both undo calls give fixed or default answers and leave no
 * record.
 */
#pragma once

#include "storage/IStorageProvider.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace analysis_test {

// A provider whose answers are set by the test and whose calls are recorded.
class ScriptedStorageProvider : public IStorageProvider {
public:
    // Identity by default, so paths that differ in case count as different. A test can assign a
    // folding function to imitate storage that ignores case; it must not be left empty, since
    // calling an empty std::function throws.
    std::function<std::string(const std::string&)> key = [](const std::string& text) { return text; };
    std::vector<FileEntry> listing;
    bool ensure_answer = true;
    std::string ensure_error;
    StorageMovePreflight preflight;
    // Built by a lambda that runs at once, so moves succeed unless a test says otherwise.
    StorageMutationResult move_result = [] {
        StorageMutationResult result;
        result.success = true;
        return result;
    }();

    // The logs are mutable because the interface methods that fill them are const.
    mutable std::vector<std::string> listed_folders;
    mutable std::vector<std::string> ensured_folders;
    mutable std::vector<std::pair<std::string, std::string>> preflights;
    mutable std::vector<std::pair<std::string, std::string>> moves;

    std::string id() const override { return "scripted"; }
    std::string comparison_key(const std::string& text) const override { return key(text); }
    StorageProviderDetection detect(const std::string&) const override { return {}; }
    StorageProviderCapabilities capabilities() const override { return {}; }
    std::vector<FileEntry> list_directory(const std::string& directory, FileScanOptions) const override
    {
        // The same listing answers for whatever folder is asked, so the log is the only sign of
        // which one it was.
        listed_folders.push_back(directory);
        return listing;
    }
    StoragePathStatus inspect_path(const std::string&) const override { return {}; }
    StorageMovePreflight preflight_move(const std::string& source, const std::string& destination) const override
    {
        preflights.emplace_back(source, destination);
        return preflight;
    }
    bool path_exists(const std::string&) const override { return false; }
    bool ensure_directory(const std::string& directory, std::string* error) const override
    {
        ensured_folders.push_back(directory);
        // The error text is written only on refusal, and only if the caller passed somewhere to
        // put it.
        if (!ensure_answer && error) *error = ensure_error;
        return ensure_answer;
    }
    StorageMutationResult move_entry(const std::string& source, const std::string& destination) const override
    {
        // Recorded before the answer is given, so the log holds attempts, including those that
        // move_result reports as failed.
        moves.emplace_back(source, destination);
        return move_result;
    }
    StorageMutationResult undo_move(const std::string&, const std::string&) const override { return {}; }
    StorageMutationResult undo_move(const std::string&, const std::string&,
                                    const std::vector<std::string>&) const override
    {
        return {};
    }
};

} // namespace analysis_test
