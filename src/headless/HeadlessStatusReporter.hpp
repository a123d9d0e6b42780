#pragma once

#include "analysis/AnalysisRuntimeLock.hpp"
#include "headless/HeadlessAnalysisCommand.hpp"
#include "headless/HeadlessStatusJson.hpp"

#include <QJsonObject>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

// Writes the statuses of one job. A change of status, and every status
// that is not a progress report, is written at once with its full content;
// progress reports ("running" after "running") reach the status file at most
// a few times a second, the latest one winning. A held-back progress file
// write is made before the next status and when the reporter ends. Only a
// status that is not "running" is synced to the disk: a running one is
// replaced within a second, and a crash of the program leaves it whole.
//
// Every status line is written to the output stream and flushed as it is
// made, so a job killed without warning has written the line of every
// result it reported.
//
// A job that ends "failed", "blocked" or "cancelled" also says so on the
// error stream, in one line (its message and error), written when the
// reporter ends, so that it is that stream's last line: a person reading a
// cron mail sees the reason at the bottom without parsing JSON.
class HeadlessStatusReporter {
public:
    static constexpr std::chrono::milliseconds kProgressFileInterval{250};

    HeadlessStatusReporter(const HeadlessAnalysisCommand::Options& options, std::ostream& out, std::ostream& err);
    ~HeadlessStatusReporter();
    HeadlessStatusReporter(const HeadlessStatusReporter&) = delete;
    HeadlessStatusReporter& operator=(const HeadlessStatusReporter&) = delete;

    // The options whose operation, job id and paths the statuses show.
    void set_options(const HeadlessAnalysisCommand::Options& options)
    {
        options_ = options;
        running_base_.reset();
    }
    void set_lock(std::optional<AnalysisRuntimeLock::Metadata> lock)
    {
        lock_ = std::move(lock);
        running_base_.reset();
    }

    // extra: members of the status, a batch's entries among them; arrays
    // (may be null): the entries that placeholders in extra stand for.
    void report(const std::string& status, const std::string& message, const std::string& error = {},
                const QJsonObject* extra = nullptr, const HeadlessStatusJson::EntryArrays* arrays = nullptr);
    // A "running" status that may be coalesced in the status file.
    void progress(const std::string& message, const QJsonObject* extra = nullptr);
    void flush();
    // A line for the person at the terminal, on the error stream.
    void tell(const std::string& text);

private:
    void write(const QJsonObject& object, const std::string& status,
               const HeadlessStatusJson::EntryArrays* arrays = nullptr);
    // Whether statuses go to the status file: one was named, and what is
    // there may be replaced (asked once, before the first write).
    bool file_allowed();
    // A running status with the message and extra members: the members all
    // running statuses share are made once (again when what they show
    // changes), and each line adds its own.
    QJsonObject running_object(const std::string& message, const QJsonObject* extra);

    HeadlessAnalysisCommand::Options options_;
    std::ostream& out_;
    std::ostream& err_;
    std::optional<AnalysisRuntimeLock::Metadata> lock_;
    std::string last_status_;
    std::chrono::steady_clock::time_point last_file_write_{};
    // A progress status whose line went out but whose file write waits.
    std::optional<QJsonObject> pending_;
    std::optional<bool> file_allowed_;
    std::string closing_line_; // for the error stream, when the job did not succeed
    // The shared members of a running status, and the runtime variables
    // they were made under (the run may set them, a local model's device).
    struct RunningBase {
        HeadlessStatusJson::RuntimeValues runtime;
        QJsonObject object;
    };
    std::optional<RunningBase> running_base_;
};
