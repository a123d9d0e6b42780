#include "headless/HeadlessStatusReporter.hpp"

#include "headless/HeadlessStatusJson.hpp"

HeadlessStatusReporter::HeadlessStatusReporter(const HeadlessAnalysisCommand::Options& options, std::ostream& out,
                                               std::ostream& err)
    : options_(options), out_(out), err_(err)
{
}

HeadlessStatusReporter::~HeadlessStatusReporter()
{
    flush();
}

void HeadlessStatusReporter::report(const std::string& status, const std::string& message, const std::string& error,
                                  const QJsonObject* extra)
{
    pending_.reset(); // replaced by this status
    write(HeadlessStatusJson::status_object(options_, status, message, error, lock_, extra), status);
}

void HeadlessStatusReporter::progress(const std::string& message, const QJsonObject* extra)
{
    const std::string status = "running";
    const QJsonObject object = HeadlessStatusJson::status_object(options_, status, message, {}, lock_, extra);
    const auto now = std::chrono::steady_clock::now();
    if (last_status_ == status && now - last_file_write_ < kProgressFileInterval) {
        HeadlessStatusJson::write_status(options_, object, out_, err_, false);
        pending_ = object;
        return;
    }
    pending_.reset();
    write(object, status);
}

void HeadlessStatusReporter::flush()
{
    if (!pending_) {
        return;
    }
    const QJsonObject object = *pending_;
    pending_.reset();
    // The line went out already; only the file is behind.
    std::ostream null_out(nullptr);
    HeadlessStatusJson::write_status(options_, object, null_out, err_, true);
    last_file_write_ = std::chrono::steady_clock::now();
}

void HeadlessStatusReporter::write(const QJsonObject& object, const std::string& status)
{
    HeadlessStatusJson::write_status(options_, object, out_, err_, true);
    last_status_ = status;
    last_file_write_ = std::chrono::steady_clock::now();
}
