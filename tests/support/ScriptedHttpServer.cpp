#include "ScriptedHttpServer.hpp"

#include <chrono>
#include <stdexcept>

namespace tessary::test {

ScriptedHttpServer::ScriptedHttpServer()
    : server_(std::make_unique<httplib::Server>())
{
    configure_sockets();
}

ScriptedHttpServer::ScriptedHttpServer(const std::string& cert_file, const std::string& key_file)
    : server_(std::make_unique<httplib::SSLServer>(cert_file.c_str(), key_file.c_str()))
    , tls_(true)
{
    if (!server_->is_valid()) {
        throw std::runtime_error("cannot set up the TLS test server");
    }
    configure_sockets();
}

void ScriptedHttpServer::configure_sockets()
{
    // The server writes a response's head and its body apart; without this a
    // client that keeps its connection waits for its own delayed
    // acknowledgement (tens of milliseconds) before each body arrives. The
    // model servers the program talks to send without that wait.
    server_->set_tcp_nodelay(true);
}

ScriptedHttpServer::~ScriptedHttpServer()
{
    stop();
}

void ScriptedHttpServer::start(const std::string& host)
{
    host_ = host;
    // Recorded before the response is written (a logger runs only after it
    // has gone out), so a client that has its answer always finds its request.
    server_->set_post_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        std::lock_guard lock(mutex_);
        requests_.push_back({req.method, req.path, req.body, req.headers, req.params});
    });
    port_ = server_->bind_to_any_port(host_);
    if (port_ <= 0) {
        throw std::runtime_error("cannot bind the test server to a loopback port");
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("test server did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void ScriptedHttpServer::stop()
{
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
}

std::string ScriptedHttpServer::base_url() const
{
    return std::string(tls_ ? "https" : "http") + "://" + host_ + ":" + std::to_string(port_);
}

std::vector<ScriptedHttpServer::RecordedRequest> ScriptedHttpServer::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

} // namespace tessary::test
