#pragma once

#include <stdexcept>
#include <string>

// A request to a remote model server that failed below HTTP: no connection,
// no answer, no answer in time, an answer over the size cap; or a server
// that has answered every request of a pass so far with a server error, or
// refused each of them, which is no better. The message is "Network Error: "
// with libcurl's text (or the last failed answer's text); kind and host say
// in plain terms what went wrong and with which server, so that a caller can
// tell a server that is gone from a request that failed, and name the server
// without its address's path, query or user part (where a key could be).
class RemoteTransportError : public std::runtime_error {
public:
    enum class Kind {
        Refused,         // nothing listens there (any more)
        NoAnswer,        // the connection ended before a reply came
        TimedOut,        // no reply within the request's time-out
        HostNotFound,    // the host name does not resolve
        ServerErrors,    // every request so far failed on the server's side
        RequestsRefused, // every request so far was one the server could not process
        TooLarge,        // the reply was larger than the size cap
        Other,           // TLS and the rest
    };

    RemoteTransportError(const std::string& message, Kind kind, std::string host, bool deadline_reached = false)
        : std::runtime_error(message), kind_(kind), host_(std::move(host)), deadline_reached_(deadline_reached)
    {
    }

    Kind kind() const { return kind_; }
    // "host" or "host:port" of the address asked; empty when it has none.
    const std::string& host() const { return host_; }
    // Whether the server may have gone away (or be on its way back): the
    // connection was refused or ended without a reply.
    bool server_unreachable() const { return kind_ == Kind::Refused || kind_ == Kind::NoAnswer; }
    // Whether the pass that met it cannot go on with this server.
    bool ends_pass() const
    {
        return server_unreachable() || kind_ == Kind::ServerErrors || kind_ == Kind::RequestsRefused;
    }
    // Whether the time-out was the caller's deadline rather than the
    // transfer's own: nothing more may be sent for this request. libcurl can
    // end a transfer a fraction of a millisecond before the time it was
    // given, so the clock alone cannot tell.
    bool deadline_reached() const { return deadline_reached_; }

    // What the user can do about it, when the pass that gave up on the
    // server knows better than the general advice (how to raise a time
    // limit, the server's own words); empty otherwise.
    std::string advice;

private:
    Kind kind_;
    std::string host_;
    bool deadline_reached_;
};
