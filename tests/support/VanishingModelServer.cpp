/*
 * Serves scripted HTTP replies from one background thread, one connection at a time. The
 * constructor binds and listens before it starts serve(), which polls for connections and passes
 * each to handle(); that reads a whole request, records it and either sends the script's reply or
 * closes the listener and ends the thread. Tests read the counters through atomics and the
 * recorded heads under mutex_.
 */
#include "VanishingModelServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <stdexcept>

namespace tessary::test {

namespace {

// The accept loop wakes this often to look at stopping_, so it bounds how long an idle server
// delays its destructor.
constexpr int kPollMilliseconds = 50;
// Applies to each wait for more bytes, not to the whole request.
constexpr int kReadTimeoutMilliseconds = 10000;

std::string lowered(std::string text)
{
    // Lowering byte by byte keeps the length, so an offset found in the lowered head also fits the
    // original.
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Reads more bytes into buffer; false on end, error or time-out.
bool read_more(int fd, std::string& buffer)
{
    pollfd waiting{fd, POLLIN, 0};
    if (::poll(&waiting, 1, kReadTimeoutMilliseconds) <= 0) {
        return false;
    }
    char chunk[16384];
    const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
    if (got <= 0) {
        return false;
    }
    buffer.append(chunk, static_cast<std::size_t>(got));
    return true;
}

void send_all(int fd, const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop; MSG_NOSIGNAL turns a client that
        // hung up into an error return instead of a SIGPIPE that would end the test process.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            return;
        }
        sent += static_cast<std::size_t>(n);
    }
}

const char* reason_of(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 422: return "Unprocessable Content";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

VanishingModelServer::VanishingModelServer(std::size_t answered, Script script)
    : answered_(answered), script_(std::move(script))
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) {
        throw std::runtime_error("cannot make the test server's socket");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname then reads back.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener_);
        // The destructor does not run when a constructor throws, so the socket is closed by hand
        // first.
        throw std::runtime_error("cannot bind the test server to a loopback port");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

VanishingModelServer::~VanishingModelServer()
{
    // The order matters: the thread uses listener_ until it is joined, so the socket is closed
    // after that.
    stopping_.store(true);
    if (thread_.joinable()) {
        thread_.join();
    }
    if (listener_ >= 0) {
        ::close(listener_);
    }
}

std::string VanishingModelServer::base_url() const
{
    return "http://127.0.0.1:" + std::to_string(port_) + "/v1";
}

std::vector<std::string> VanishingModelServer::heads() const
{
    std::lock_guard lock(mutex_);
    return heads_;
}

void VanishingModelServer::serve()
{
    while (!stopping_.load()) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMilliseconds) <= 0) {
            continue;
        }
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            continue;
        }
        if (!handle(connection)) {
            return;
        }
    }
}

bool VanishingModelServer::handle(int connection)
{
    std::string buffer;
    std::size_t head_end = std::string::npos;
    // The head may arrive in pieces; a client that stops before the blank line is dropped without
    // being counted.
    while ((head_end = buffer.find("\r\n\r\n")) == std::string::npos) {
        if (!read_more(connection, buffer)) {
            ::close(connection);
            return true;
        }
    }
    const std::string head = buffer.substr(0, head_end);
    const std::string lower = lowered(head);
    std::size_t content_length = 0;
    if (const auto at = lower.find("\r\ncontent-length:"); at != std::string::npos) {
        // 17 is the length of the searched text, its leading line break included; stoul skips the
        // space before the number.
        content_length = std::stoul(head.substr(at + 17));
    }
    // A client that sent this header may hold back its body until it gets the interim reply.
    if (lower.find("\r\nexpect: 100-continue") != std::string::npos) {
        send_all(connection, "HTTP/1.1 100 Continue\r\n\r\n");
    }
    // The reads for the head may already have brought in part of the body.
    std::string body = buffer.substr(head_end + 4);
    while (body.size() < content_length) {
        if (!read_more(connection, body)) {
            ::close(connection);
            return true;
        }
    }
    {
        std::lock_guard lock(mutex_);
        heads_.push_back(head);
    }
    // The head is stored before the count grows, so a test that sees n requests finds at least n
    // heads. With answered_ at 2, requests 1 and 2 reach the script and request 3 makes the server
    // vanish.
    const std::size_t number = requests_.fetch_add(1) + 1;
    if (number > answered_) {
        // Gone: the port refuses from now on, and this request never hears back.
        vanished_.store(true);
        ::close(listener_);
        // Tells the destructor that this descriptor is already closed.
        listener_ = -1;
        ::close(connection);
        return false;
    }
    const Reply reply = script_(number, body);
    send_all(connection, "HTTP/1.1 " + std::to_string(reply.status) + " " + reason_of(reply.status) +
                             "\r\nContent-Type: application/json\r\nContent-Length: " +
                             std::to_string(reply.body.size()) + "\r\n" + reply.headers + "Connection: close\r\n\r\n" +
                             reply.body);
    ::close(connection);
    return true;
}

} // namespace tessary::test
