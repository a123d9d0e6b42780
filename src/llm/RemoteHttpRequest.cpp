#include "llm/RemoteHttpRequest.hpp"

#include "config/Logger.hpp"
#include "config/SecureErase.hpp"
#include "config/TextEncoding.hpp"
#include "llm/ChatCompletionCancelled.hpp"
#include "llm/CurlTls.hpp"
#include "llm/RemoteTransportError.hpp"

#include <QUrl>

#include <curl/curl.h>

#include <stdexcept>
#include <utility>

namespace {

struct ProgressContext {
    const std::function<bool()>* cancelled = nullptr;
};

size_t write_body(char* data, size_t size, size_t count, void* user)
{
    auto* response = static_cast<RemoteHttpRequest::Response*>(user);
    const size_t bytes = size * count;
    if (bytes > RemoteHttpRequest::kMaxResponseBytes - response->body.size()) {
        response->over_cap = true;
        return 0; // libcurl ends the transfer with a write error
    }
    try {
        response->body.append(data, bytes);
    } catch (...) {
        return 0;
    }
    return bytes;
}

size_t read_header(char* data, size_t size, size_t count, void* user)
{
    auto* response = static_cast<RemoteHttpRequest::Response*>(user);
    const size_t bytes = size * count;
    constexpr std::string_view kName = "retry-after:";
    try {
        const std::string_view line(data, bytes);
        if (line.size() >= kName.size()) {
            for (std::size_t i = 0; i < kName.size(); ++i) {
                if (TextEncoding::to_lower_ascii(line[i]) != kName[i]) {
                    return bytes;
                }
            }
            auto value = line.substr(kName.size());
            while (!value.empty() && TextEncoding::is_ascii_space(value.front())) {
                value.remove_prefix(1);
            }
            while (!value.empty() && TextEncoding::is_ascii_space(value.back())) {
                value.remove_suffix(1);
            }
            response->retry_after = std::string(value);
        }
    } catch (...) {
    }
    return bytes;
}

int report_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* context = static_cast<ProgressContext*>(user);
    if (context->cancelled == nullptr || !*context->cancelled) {
        return 0;
    }
    try {
        return (*context->cancelled)() ? 1 : 0;
    } catch (...) {
        return 1;
    }
}

// How long a cancellable transfer waits for its socket before it asks the
// cancel check again. libcurl's own progress callback may stay silent for a
// second while a server holds its answer; a stop must act sooner.
constexpr int kCancelPollMilliseconds = 100;

// Runs the transfer of curl in multi to its end. When cancelled is set it is
// asked between waits of at most kCancelPollMilliseconds; true aborts the
// transfer (CURLE_ABORTED_BY_CALLBACK, as the progress callback reports it).
// The handle leaves multi in every case; a transfer cut short closes its
// connection, a finished one leaves it in multi's cache for the next.
CURLcode run_in(CURLM* multi, CURL* curl, const std::function<bool()>* cancelled)
{
    if (curl_multi_add_handle(multi, curl) != CURLM_OK) {
        return curl_easy_perform(curl);
    }
    const auto asks_to_stop = [cancelled] {
        if (cancelled == nullptr || !*cancelled) {
            return false;
        }
        try {
            return (*cancelled)();
        } catch (...) {
            return true;
        }
    };
    // Without a check the wait only ends on activity or on libcurl's own
    // timers (curl_multi_poll waits no longer than the transfer needs).
    const int wait_ms = cancelled != nullptr && *cancelled ? kCancelPollMilliseconds : 1000;
    CURLcode result = CURLE_OK;
    bool finished = false;
    int running = 1;
    while (!finished) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == curl) {
                result = message->data.result;
                finished = true;
            }
        }
        if (finished) {
            break;
        }
        if (asks_to_stop()) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        if (curl_multi_poll(multi, nullptr, 0, wait_ms, nullptr) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
    }
    curl_multi_remove_handle(multi, curl);
    return result;
}

// A transfer of a request without a session that can be cancelled: on a multi
// handle of its own.
CURLcode perform_cancellable(CURL* curl, const std::function<bool()>& cancelled)
{
    CURLM* multi = curl_multi_init();
    if (multi == nullptr) {
        return curl_easy_perform(curl);
    }
    const CURLcode result = run_in(multi, curl, &cancelled);
    curl_multi_cleanup(multi);
    return result;
}

RemoteTransportError::Kind transport_failure_kind(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT:
        return RemoteTransportError::Kind::Refused;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        return RemoteTransportError::Kind::NoAnswer;
    case CURLE_OPERATION_TIMEDOUT:
        return RemoteTransportError::Kind::TimedOut;
    case CURLE_COULDNT_RESOLVE_HOST:
        return RemoteTransportError::Kind::HostNotFound;
    default:
        return RemoteTransportError::Kind::Other;
    }
}


// The options that are the same for every request: set once on a handle,
// when it is made. The TLS policy comes first; it throws when it cannot hold.
void prepare_handle(CURL* curl)
{
    CurlTls::configure(curl);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &write_body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &read_header);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &report_progress);
}

} // namespace

void RemoteHttpRequest::HandleCleanup::operator()(void* handle) const
{
    curl_easy_cleanup(handle);
}

void RemoteHttpRequest::HeaderListCleanup::operator()(curl_slist* headers) const
{
    curl_slist_free_all(headers);
}

RemoteHttpRequest::RemoteHttpRequest()
    : own_handle_(curl_easy_init())
{
    if (!own_handle_) {
        throw std::runtime_error("Initialization Error: Failed to initialize cURL.");
    }
    curl_ = own_handle_.get();
    prepare_handle(curl_);
}

RemoteHttpRequest::RemoteHttpRequest(RemoteHttpSession& session)
    : session_lock_(session.mutex_, std::try_to_lock)
{
    if (session_lock_.owns_lock()) {
        if (session.easy_ == nullptr) {
            session.easy_ = curl_easy_init();
        }
        if (session.multi_ == nullptr) {
            session.multi_ = curl_multi_init();
        }
        if (session.easy_ != nullptr && !session.prepared_) {
            try {
                prepare_handle(session.easy_);
            } catch (...) {
                curl_easy_reset(session.easy_);
                throw;
            }
            session.prepared_ = true;
        }
        if (session.easy_ != nullptr && session.multi_ != nullptr) {
            session_ = &session;
            curl_ = session.easy_;
        } else {
            session_lock_.unlock();
        }
    }
    if (curl_ == nullptr) {
        own_handle_.reset(curl_easy_init());
        if (!own_handle_) {
            throw std::runtime_error("Initialization Error: Failed to initialize cURL.");
        }
        curl_ = own_handle_.get();
        prepare_handle(curl_);
    }
}

RemoteHttpRequest::RemoteHttpRequest(RemoteHttpRequest&& other) noexcept
    : session_lock_(std::move(other.session_lock_))
    , session_(std::exchange(other.session_, nullptr))
    , own_handle_(std::move(other.own_handle_))
    , curl_(std::exchange(other.curl_, nullptr))
    , headers_(std::move(other.headers_))
    , deadline_(other.deadline_)
    , connect_timeout_seconds_(other.connect_timeout_seconds_)
    , cancelled_(other.cancelled_)
    , failure_logger_(std::move(other.failure_logger_))
{
}

RemoteHttpRequest::~RemoteHttpRequest()
{
    // The kept handle forgets this request's header list (the key among it),
    // body and the data its callbacks write to before they are freed; its
    // options of every request, connections, DNS answers and TLS sessions
    // stay.
    if (session_ != nullptr && curl_ != nullptr) {
        curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, nullptr);
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, nullptr);
        curl_easy_setopt(curl_, CURLOPT_WRITEDATA, nullptr);
        curl_easy_setopt(curl_, CURLOPT_HEADERDATA, nullptr);
        curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, nullptr);
    }
}

void RemoteHttpRequest::add_header(const std::string& line)
{
    curl_slist* appended = curl_slist_append(headers_.get(), line.c_str());
    if (appended == nullptr) {
        throw std::runtime_error("Initialization Error: Failed to prepare request headers.");
    }
    (void)headers_.release();
    headers_.reset(appended);
}

void RemoteHttpRequest::add_secret_header(std::string_view prefix, const std::string& secret)
{
    std::string line;
    try {
        line.append(prefix);
        line += secret;
        add_header(line);
    } catch (...) {
        SecureErase::wipe(line);
        throw;
    }
    SecureErase::wipe(line);
}

void RemoteHttpRequest::set_connect_timeout(long seconds)
{
    connect_timeout_seconds_ = seconds;
}

void RemoteHttpRequest::set_cancel_check(const std::function<bool()>* cancelled)
{
    cancelled_ = cancelled;
}

void RemoteHttpRequest::set_deadline(std::optional<std::chrono::steady_clock::time_point> deadline)
{
    deadline_ = deadline;
}

void RemoteHttpRequest::set_failure_logger(std::shared_ptr<spdlog::logger> logger)
{
    failure_logger_ = std::move(logger);
}

RemoteHttpRequest::Response RemoteHttpRequest::post(const std::string& url, const std::string& body,
                                                    long timeout_seconds)
{
    long timeout_ms = timeout_seconds * 1000;
    bool deadline_limits = false;
    if (deadline_) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline_ - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            throw_transfer_failure(CURLE_OPERATION_TIMEDOUT, url, true);
        }
        if (timeout_ms <= 0 || left.count() < timeout_ms) {
            timeout_ms = static_cast<long>(left.count());
            deadline_limits = true;
        }
    }

    Response response;
    ProgressContext progress{cancelled_};
    CURL* curl = curl_;
    // Every option a request sets is set again by the next one on a kept
    // handle (0 is libcurl's own connect time-out).
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers_.get());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout_ms);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connect_timeout_seconds_ > 0 ? connect_timeout_seconds_ : 0L);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, cancelled_ != nullptr ? 0L : 1L);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &progress);

    const bool cancellable = cancelled_ != nullptr && *cancelled_;
    CURLcode result = CURLE_OK;
    if (session_ != nullptr) {
        result = run_in(session_->multi_, curl, cancelled_);
    } else {
        result = cancellable ? perform_cancellable(curl, *cancelled_) : curl_easy_perform(curl);
    }
    if (result == CURLE_ABORTED_BY_CALLBACK && cancelled_ != nullptr) {
        throw ChatCompletionCancelled();
    }
    if (result == CURLE_WRITE_ERROR && response.over_cap) {
        // The server is there and answering; its answer is what is wrong.
        const std::string message = "Network Error: The answer is larger than " +
                                    std::to_string(kMaxResponseBytes / (1024 * 1024)) + " MiB and was not read.";
        if (failure_logger_) {
            failure_logger_->error("cURL request failed: {}", message);
        }
        throw RemoteTransportError(message, RemoteTransportError::Kind::TooLarge, host_of(url));
    }
    if (result != CURLE_OK) {
        throw_transfer_failure(result, url, deadline_limits && result == CURLE_OPERATION_TIMEDOUT);
    }

    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

void RemoteHttpRequest::throw_transfer_failure(int code, const std::string& url, bool deadline_reached) const
{
    const auto result = static_cast<CURLcode>(code);
    const char* text = curl_easy_strerror(result);
    if (failure_logger_) {
        failure_logger_->error("cURL request failed: {}", text);
    }
    throw RemoteTransportError(std::string("Network Error: ") + text, transport_failure_kind(result), host_of(url),
                               deadline_reached);
}

std::string RemoteHttpRequest::host_of(const std::string& url)
{
    const QUrl parsed(QString::fromStdString(url));
    if (!parsed.isValid()) {
        return {};
    }
    QString host = parsed.host();
    if (host.contains(QLatin1Char(':'))) {
        host = QLatin1Char('[') + host + QLatin1Char(']');
    }
    if (parsed.port() != -1) {
        host += QLatin1Char(':') + QString::number(parsed.port());
    }
    return host.toStdString();
}
