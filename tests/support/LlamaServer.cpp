/*
 * Runs llama-server as a child process and holds the constructor until the server is ready or
 * three attempts have failed. Each attempt takes a new free port, starts the process and polls its
 * health endpoint, while the process's output is gathered for the error text. Starting and
 * stopping both block the calling thread.
 */
#include "LlamaServer.hpp"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace tessary::test {

// Binding to port 0 lets the kernel choose. The socket is closed again before returning, so
// another program can take the port before the caller uses it.
int free_loopback_port()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        throw std::runtime_error("socket() failed");
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot find a free loopback port");
    }
    const int port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

LlamaServer::LlamaServer(const std::filesystem::path& model, const QStringList& extra_arguments)
{
    // A new port each time, so a port lost to another program costs one attempt and not the whole
    // start.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (try_start(model, free_loopback_port(), extra_arguments)) {
            return;
        }
    }
    // Holds the last attempt's output only, since each attempt replaces the process object.
    const std::string printed = output();
    stop();
    throw std::runtime_error("llama-server did not become ready:\n" + printed);
}

LlamaServer::~LlamaServer()
{
    stop();
}

bool LlamaServer::try_start(const std::filesystem::path& model, int port, const QStringList& extra_arguments)
{
    stop();
    process_ = std::make_unique<QProcess>();
    // Error output joins standard output, so output() returns both.
    process_->setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{"--model", QString::fromStdString(model.string()),
                          "--host", "127.0.0.1",
                          "--port", QString::number(port),
                          "--ctx-size", "4096",
                          "--parallel", "1",
                          "--threads", "2",
                          "--no-webui"};
    arguments += extra_arguments;
    process_->start(QStringLiteral(TESSARY_TEST_LLAMA_SERVER), arguments);
    if (!process_->waitForStarted(10000)) {
        return false;
    }
    port_ = port;
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(0, 200000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        // A server that exits early, for example because its port is taken, ends the attempt at
        // once instead of using up the 60 seconds.
        if (process_->state() != QProcess::Running) {
            return false;
        }
        // No connection or any status other than 200 counts as not ready yet.
        if (auto res = client.Get("/health"); res && res->status == 200) {
            return true;
        }
        // Paces the loop, and also reads the pipe and updates the process state, which nothing
        // else does while this thread blocks.
        process_->waitForReadyRead(50);
    }
    return false;
}

void LlamaServer::stop()
{
    if (!process_) {
        return;
    }
    if (process_->state() != QProcess::NotRunning) {
        process_->terminate();
        // Five seconds to end by itself, then it is killed; the second wait collects the killed
        // process.
        if (!process_->waitForFinished(5000)) {
            process_->kill();
            process_->waitForFinished(5000);
        }
    }
}

std::string LlamaServer::base_url() const
{
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::string LlamaServer::output() const
{
    if (!process_) {
        return {};
    }
    return process_->readAll().toStdString();
}

} // namespace tessary::test
