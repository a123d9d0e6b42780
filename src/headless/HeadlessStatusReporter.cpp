#include "headless/HeadlessStatusReporter.hpp"

#include "config/Logger.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"
#include "headless/HeadlessJobPaths.hpp"
#include "headless/HeadlessStatusJson.hpp"

HeadlessStatusReporter::HeadlessStatusReporter(const HeadlessAnalysisCommand::Options& options, std::ostream& out,
                                               std::ostream& err)
    : options_(options), out_(out), err_(err)
{
}

namespace {

// One line: every run of line breaks in the texts becomes one space.
std::string one_line(const std::string& message, const std::string& error)
{
    const std::string joined = error.empty() ? message : message + " " + error;
    std::string line;
    line.reserve(joined.size());
    for (const char c : joined) {
        if (c == '\n' || c == '\r') {
            if (!line.empty() && line.back() != ' ') {
                line += ' ';
            }
        } else {
            line += c;
        }
    }
    return line;
}

} // namespace

HeadlessStatusReporter::~HeadlessStatusReporter()
{
    flush();
    if (!closing_line_.empty()) {
        err_ << closing_line_ << '\n';
        err_.flush();
    }
}

void HeadlessStatusReporter::report(const std::string& status, const std::string& message, const std::string& error,
                                    const QJsonObject* extra, const HeadlessStatusJson::EntryArrays* arrays)
{
    pending_.reset(); // replaced by this status
    write(HeadlessStatusJson::status_object(options_, status, message, error, lock_, extra), status, arrays);
    const bool unsuccessful = status == "failed" || status == "blocked" || status == "cancelled";
    closing_line_ = unsuccessful ? one_line(message, error) : std::string();
}

void HeadlessStatusReporter::progress(const std::string& message, const QJsonObject* extra)
{
    const std::string status = "running";
    const auto now = std::chrono::steady_clock::now();
    const bool file_due = last_status_ != status || now - last_file_write_ >= kProgressFileInterval;
    QJsonObject object = running_object(message, extra);
    if (file_due) {
        pending_.reset();
        write(object, status);
        return;
    }
    // Only the line goes out now; the file gets the latest one later.
    HeadlessStatusJson::write_status(options_, object, out_, err_, false);
    pending_ = std::move(object);
}

QJsonObject HeadlessStatusReporter::running_object(const std::string& message, const QJsonObject* extra)
{
    // What the status shows of the runtime now: compared as the variables'
    // texts, the members made again only when one of them changed.
    HeadlessStatusJson::RuntimeValues runtime = HeadlessStatusJson::runtime_values();
    if (!running_base_ || running_base_->runtime != runtime) {
        QJsonObject base = HeadlessStatusJson::status_object(options_, "running", {}, {}, lock_, nullptr);
        running_base_.emplace(RunningBase{std::move(runtime), std::move(base)});
    }
    QJsonObject object = running_base_->object;
    object.insert(QStringLiteral("message"), text_conversions::from_utf8(message));
    object.insert(QStringLiteral("updatedAtUtc"), text_conversions::from_utf8(HeadlessStatusJson::updated_at_now()));
    if (extra != nullptr) {
        for (auto it = extra->begin(); it != extra->end(); ++it) {
            object.insert(it.key(), it.value());
        }
    }
    return object;
}

void HeadlessStatusReporter::flush()
{
    if (!pending_) {
        return;
    }
    const QJsonObject pending = std::move(*pending_);
    pending_.reset();
    // The line went out already; only the file is behind.
    if (file_allowed()) {
        HeadlessStatusJson::write_status_file(options_, pending, err_, false);
    }
    last_file_write_ = std::chrono::steady_clock::now();
}

void HeadlessStatusReporter::tell(const std::string& text)
{
    err_ << text << '\n';
    err_.flush();
}

void HeadlessStatusReporter::write(const QJsonObject& object, const std::string& status,
                                   const HeadlessStatusJson::EntryArrays* arrays)
{
    const bool to_file = file_allowed();
    // Only a status that may be the job's last must survive a power cut.
    const bool durable = status != "running";
    if (to_file && arrays != nullptr) {
        // A batch's entries are made once for the line and the file.
        HeadlessStatusJson::write_status_line_and_file(options_, object, out_, err_, durable, *arrays);
    } else {
        HeadlessStatusJson::write_status(options_, object, out_, err_, false, arrays);
        if (to_file) {
            HeadlessStatusJson::write_status_file(options_, object, err_, durable);
        }
    }
    last_status_ = status;
    last_file_write_ = std::chrono::steady_clock::now();
}

bool HeadlessStatusReporter::file_allowed()
{
    if (!options_.status_file) {
        return false;
    }
    if (!file_allowed_) {
        // A status file that names a user's document is never written over;
        // the lines on the output stream still carry every status.
        std::string reason;
        file_allowed_ = HeadlessJobPaths::may_replace(*options_.status_file, &reason);
        if (!*file_allowed_) {
            const std::string error =
                "The status file " + reason + ": " + Utils::path_to_utf8(*options_.status_file);
            if (auto logger = Logger::get_logger("core_logger")) {
                logger->error("Could not write headless status file: {}", error);
            }
            err_ << "Could not write headless status file: " << error << '\n';
            err_.flush();
        }
    }
    return *file_allowed_;
}
