#pragma once

#include <mutex>

// The libcurl handles that one remote client keeps from one request to the
// next: an easy handle (its TLS session cache) and the multi handle that runs
// its transfers (its connection and DNS caches). A later request to the same
// server reuses the open connection instead of a new connect and TLS
// handshake. One request uses it at a time; a request that finds it busy
// (another thread of the same client) runs on handles of its own. Copies and
// moved-to objects start with handles of their own: a connection is never
// shared between two clients.
class RemoteHttpSession {
public:
    RemoteHttpSession() = default;
    ~RemoteHttpSession();
    RemoteHttpSession(const RemoteHttpSession&) : RemoteHttpSession() {}
    RemoteHttpSession(RemoteHttpSession&&) noexcept : RemoteHttpSession() {}
    RemoteHttpSession& operator=(const RemoteHttpSession&) { return *this; }
    RemoteHttpSession& operator=(RemoteHttpSession&&) noexcept { return *this; }

private:
    friend class RemoteHttpRequest;

    // libcurl's CURL and CURLM are void; made on first use, under mutex_.
    std::mutex mutex_;
    void* easy_ = nullptr;
    void* multi_ = nullptr;
    // Whether easy_ holds the options every request shares (the TLS policy
    // among them); a request sets only its own.
    bool prepared_ = false;
};
