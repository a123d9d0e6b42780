#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tessary::test {

// An OpenAI-compatible model server on 127.0.0.1 that answers its first
// requests and then goes away the way a killed server process does: the
// connection of the next request is closed without a byte of reply, and from
// then on the port refuses every connection. Each answer comes from the
// script, by the request's number (1-based) and body (its prompt names the
// file), with any HTTP status.
class VanishingModelServer {
public:
    struct Reply {
        int status = 200;
        std::string body; // a chat_reply(...) or an error body
        // More header lines, each ending in "\r\n" ("Retry-After: 3\r\n").
        std::string headers = {};
    };
    using Script = std::function<Reply(std::size_t number, const std::string& body)>;
    static constexpr std::size_t kNeverVanishes = static_cast<std::size_t>(-1);

    VanishingModelServer(std::size_t answered, Script script);
    ~VanishingModelServer();
    VanishingModelServer(const VanishingModelServer&) = delete;
    VanishingModelServer& operator=(const VanishingModelServer&) = delete;

    // "http://127.0.0.1:<port>/v1", a custom endpoint's base URL.
    std::string base_url() const;
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    // Requests that reached the server, the unanswered one included.
    std::size_t requests() const { return requests_.load(); }
    bool vanished() const { return vanished_.load(); }
    // Every request's raw head (request line and headers).
    std::vector<std::string> heads() const;

private:
    void serve();
    // Handles one connection; false once the server has gone.
    bool handle(int connection);

    std::size_t answered_;
    Script script_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> vanished_{false};
    std::atomic<std::size_t> requests_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> heads_;
    std::thread thread_;
};

} // namespace tessary::test
