#pragma once

#include <QProcess>

#include <filesystem>
#include <memory>
#include <string>

namespace tessary::test {

// llama-server from the runtime pack build, on 127.0.0.1 with a free port,
// serving a model: the real OpenAI-compatible peer. Starts in the
// constructor, waits until /health answers, and always stops the process.
class LlamaServer {
public:
    explicit LlamaServer(const std::filesystem::path& model);
    ~LlamaServer();
    LlamaServer(const LlamaServer&) = delete;
    LlamaServer& operator=(const LlamaServer&) = delete;

    int port() const { return port_; }
    std::string base_url() const; // "http://127.0.0.1:<port>"
    std::string output() const;   // what the server printed so far

private:
    bool try_start(const std::filesystem::path& model, int port);
    void stop();

    std::unique_ptr<QProcess> process_;
    int port_ = 0;
};

// A TCP port on 127.0.0.1 that was free a moment ago.
int free_loopback_port();

} // namespace tessary::test
