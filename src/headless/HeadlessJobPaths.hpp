#pragma once

#include "headless/HeadlessAnalysisCommand.hpp"

#include <QtGlobal>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The files and folders a headless job must keep apart from the user's
// files: its own status, stop and review files, which it writes and must
// never analyse, move or write over a user's file with, and the program's
// folders (configuration with settings, whitelists, databases, undo plans
// and the runtime lock; models; logs), which a job must never sort.
class HeadlessJobPaths {
public:
    struct OwnFile {
        std::string label; // "status file", "stop file", "review file"
        std::filesystem::path path;
        bool written = false; // replaced by the job (the stop file is only read)
    };

    struct ProgramFolder {
        std::string label; // "configuration folder", "model folder", "log folder"
        std::filesystem::path path;
    };

    // The job's own files that its options name: the status file, its stop
    // file and, for an analysis, the review plan named or derived from the
    // status file (a plan in the runtime folder is covered by the
    // configuration folder).
    static std::vector<OwnFile> own_files(const HeadlessAnalysisCommand::Options& options);
    // The program's folders as this process sees them (the settings should
    // be loaded: they can move the model folder).
    static std::vector<ProgramFolder> program_folders();

    // Why the analysis may not use these own files, or nothing: one that is
    // a --path entry, lies inside a folder given with --path, or already
    // exists as something the job must not replace.
    static std::optional<std::string> own_file_refusal(const HeadlessAnalysisCommand::Options& options);
    // Why target may not be analysed or applied to, or nothing: it is or lies
    // inside a program folder, or it holds one that an analysis would reach
    // (hidden folders are never listed, so ~/.local/share is out of reach).
    static std::optional<std::string> target_refusal(const std::filesystem::path& target,
                                                     const std::vector<ProgramFolder>& folders);

    // Whether the job may write its status or review plan over file: nothing
    // is there, an empty file (a name the caller reserved), a folder (the
    // write fails and says so), or a status or review file of this program.
    // Otherwise false with the reason (may be null).
    static bool may_replace(const std::filesystem::path& file, std::string* reason);
    // Whether file is a review plan this program wrote (a regular file whose
    // JSON says so); a user's file, a status file or nothing at all is not.
    static bool holds_review_plan(const std::filesystem::path& file);

    // What the first size bytes of the file open at fd hold, read from its
    // start piece_bytes at a time: a review plan, a status object of this
    // program, or neither. Its members are found by their layout, without
    // holding the file; one laid out otherwise is read and parsed whole.
    enum class OwnJson { None, Status, ReviewPlan };
    static OwnJson own_json_in(int fd, std::size_t size, qsizetype piece_bytes);

    // Absolute, the symbolic links of its existing part resolved, lexically
    // normal, without a trailing separator: two spellings of one place
    // compare equal.
    static std::filesystem::path comparable(const std::filesystem::path& path);
    // Both comparable: path is root or lies below it.
    static bool lies_at_or_below(const std::filesystem::path& path, const std::filesystem::path& root);
};
