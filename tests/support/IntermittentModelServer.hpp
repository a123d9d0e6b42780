#pragma once

#include <httplib.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace tessary::test {

// An OpenAI-compatible model server on a fixed port of 127.0.0.1 that can be
// taken down and brought up again, as a server restarted by its supervisor
// is: while it is down nothing listens there and every connection is
// refused. It starts down. Each answer comes from the script by the
// request's number (1-based, counted over every time it was up).
class IntermittentModelServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
    };
    using Script = std::function<Reply(std::size_t number)>;

    explicit IntermittentModelServer(Script script);
    ~IntermittentModelServer();
    IntermittentModelServer(const IntermittentModelServer&) = delete;
    IntermittentModelServer& operator=(const IntermittentModelServer&) = delete;

    void up();
    void down();
    bool is_up() const { return server_ != nullptr; }
    std::string base_url() const;
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::size_t requests() const { return requests_.load(); }

private:
    Script script_;
    int port_ = 0;
    std::atomic<std::size_t> requests_{0};
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};

} // namespace tessary::test
