/*
 * Picks a loopback port number once, then binds a fresh HTTP server to it on each up() and tears
 * that server down in down(). The listener runs in a thread of its own and answers from the
 * script. server_ doubles as the up or down state, so repeating either call does nothing.
 */
#include "IntermittentModelServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace tessary::test {

IntermittentModelServer::IntermittentModelServer(Script script) : script_(std::move(script))
{
    // A port that was free a moment ago, left free: nothing listens there
    // until up().
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which asks the kernel to choose one; getsockname then reads the choice
    // back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    const bool found = probe >= 0 && ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                       ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    if (probe >= 0) {
        ::close(probe);
    }
    if (!found) {
        throw std::runtime_error("no free port on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
}

IntermittentModelServer::~IntermittentModelServer()
{
    down();
}

void IntermittentModelServer::up()
{
    if (server_) {
        return;
    }
    server_ = std::make_unique<httplib::Server>();
    server_->Post(R"(/v1/chat/completions)", [this](const httplib::Request&, httplib::Response& res) {
        // The script runs on the server's worker threads, so requests that overlap can call it at
        // the same time.
        const Reply reply = script_(++requests_);
        res.status = reply.status;
        res.set_content(reply.body, "application/json");
    });
    if (!server_->bind_to_port("127.0.0.1", port_)) {
        server_.reset();
        throw std::runtime_error("the server's port was taken meanwhile");
    }
    thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
    // Listening already (the bind listens); a stop must find it running.
    while (!server_->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void IntermittentModelServer::down()
{
    if (!server_) {
        return;
    }
    // The order matters: stop() makes the listening call return, join() waits for that, and only
    // then may the server go, as the thread uses it through a plain pointer.
    server_->stop();
    thread_.join();
    server_.reset();
}

std::string IntermittentModelServer::base_url() const
{
    return "http://127.0.0.1:" + std::to_string(port_) + "/v1";
}

} // namespace tessary::test
