#pragma once

#include "llm/RemoteHttpSession.hpp"

#include <spdlog/logger.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct curl_slist;

// One JSON POST to a remote model server through libcurl: the handle (set up
// by CurlTls), its header list, the capped reply body and the Retry-After
// header. Each remote client builds one per request, on the handles of its
// session when it has one.
class RemoteHttpRequest {
public:
    struct Response {
        long status = 0;
        std::string body;
        // The raw Retry-After value, blanks trimmed, as the header's bytes.
        std::string retry_after;
        // The reply went past kMaxResponseBytes and was cut off there.
        bool over_cap = false;
    };

    // Throws "Initialization Error: ..." when libcurl cannot make a handle.
    RemoteHttpRequest();
    // Runs on the session's handles (and the connection they keep) when no
    // other request holds them, else on handles of its own. The session must
    // outlive the request; every option of the request is cleared from its
    // handle when the request ends.
    explicit RemoteHttpRequest(RemoteHttpSession& session);
    ~RemoteHttpRequest();
    RemoteHttpRequest(RemoteHttpRequest&& other) noexcept;
    RemoteHttpRequest& operator=(RemoteHttpRequest&&) = delete;

    void add_header(const std::string& line);
    // Appends prefix + secret; the joined line is wiped whatever happens.
    void add_secret_header(std::string_view prefix, const std::string& secret);
    // Not set: libcurl's own connect time-out.
    void set_connect_timeout(long seconds);
    // When set (and not empty), cancelled is asked while the transfer runs,
    // at least every 100 ms also while the server holds its answer; true
    // aborts it with ChatCompletionCancelled. It must outlive post().
    void set_cancel_check(const std::function<bool()>* cancelled);
    // When set, the transfer ends at the deadline at the latest, as its own
    // time-out would end it (RemoteTransportError of kind TimedOut); a
    // deadline already past sends nothing.
    void set_deadline(std::optional<std::chrono::steady_clock::time_point> deadline);
    // When set, a failed transfer is logged before it is thrown.
    void set_failure_logger(std::shared_ptr<spdlog::logger> logger);

    // Throws RemoteTransportError ("Network Error: ...") when the transfer
    // fails (a reply over kMaxResponseBytes fails it too, of kind TooLarge);
    // any HTTP status is returned.
    Response post(const std::string& url, const std::string& body, long timeout_seconds);

    static constexpr std::size_t kMaxResponseBytes = 8u * 1024u * 1024u;

    // The host and port of an address, without its user part, path or query;
    // empty for an address that does not parse.
    static std::string host_of(const std::string& url);

private:
    // Logs (when asked) and throws the RemoteTransportError of a libcurl code.
    [[noreturn]] void throw_transfer_failure(int code, const std::string& url, bool deadline_reached = false) const;

    struct HandleCleanup {
        void operator()(void* handle) const;
    };
    struct HeaderListCleanup {
        void operator()(curl_slist* headers) const;
    };
    // libcurl's CURL is void, so the handle is held as one.
    using CurlHandle = std::unique_ptr<void, HandleCleanup>;
    using HeaderList = std::unique_ptr<curl_slist, HeaderListCleanup>;

    // The session's handles while this request holds them.
    std::unique_lock<std::mutex> session_lock_;
    RemoteHttpSession* session_ = nullptr;
    CurlHandle own_handle_;
    void* curl_ = nullptr;
    HeaderList headers_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    long connect_timeout_seconds_ = 0;
    const std::function<bool()>* cancelled_ = nullptr;
    std::shared_ptr<spdlog::logger> failure_logger_;
};
