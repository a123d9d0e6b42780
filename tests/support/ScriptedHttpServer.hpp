#pragma once

#include <httplib.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tessary::test {

// A scripted HTTP server on 127.0.0.1 with a free port, for the fake peers of
// the tests (model services, geocoder, catalogs, downloads, faults). Register
// handlers on server() before start(); every request is recorded.
class ScriptedHttpServer {
public:
    struct RecordedRequest {
        std::string method;
        std::string path;
        std::string body;
        httplib::Headers headers;
        httplib::Params params;
    };

    ScriptedHttpServer();
    // An HTTPS server with the given certificate and key files (PEM).
    ScriptedHttpServer(const std::string& cert_file, const std::string& key_file);
    ~ScriptedHttpServer();
    ScriptedHttpServer(const ScriptedHttpServer&) = delete;
    ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

    httplib::Server& server() { return *server_; }
    // On 127.0.0.1 unless told otherwise (another address of the loopback
    // network, such as 127.0.0.2, stands for a host elsewhere).
    void start(const std::string& host = "127.0.0.1");
    void stop();

    int port() const { return port_; }
    // "http://<host>:<port>" (or https).
    std::string base_url() const;

    std::vector<RecordedRequest> requests() const;

private:
    void configure_sockets();

    std::unique_ptr<httplib::Server> server_;
    bool tls_ = false;
    std::string host_ = "127.0.0.1";
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
};

} // namespace tessary::test
