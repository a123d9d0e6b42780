#pragma once

#include <QProcess>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <string>

namespace tessary::test {

// llama-server from the runtime pack build, on 127.0.0.1 with a free port,
// serving a model: the real OpenAI-compatible peer. Starts in the
// constructor, waits until /health answers, and always stops the process.
class LlamaServer {
public:
    // extra_arguments go to llama-server after the standard ones (for
    // example "--ignore-eos" and "--n-predict" for answers that are never empty).
    explicit LlamaServer(const std::filesystem::path& model, const QStringList& extra_arguments = {});
    ~LlamaServer();
    LlamaServer(const LlamaServer&) = delete;
    LlamaServer& operator=(const LlamaServer&) = delete;

    int port() const { return port_; }
    std::string base_url() const; // "http://127.0.0.1:<port>"
    std::string output() const;   // what the server printed so far

private:
    bool try_start(const std::filesystem::path& model, int port, const QStringList& extra_arguments);
    void stop();

    std::unique_ptr<QProcess> process_;
    int port_ = 0;
};

// A TCP port on 127.0.0.1 that was free a moment ago.
int free_loopback_port();

} // namespace tessary::test
