#pragma once

#include <stdexcept>
#include <string>

// The model could not process one request, for a reason of that request
// alone: a remote server refused it (HTTP 400 that is not about the context
// budget, or 422; its tokenizer cannot take the prompt, say), or the local
// model failed on its prompt. Another request may well go through, so a
// caller fails the one item and goes on. The message is the whole text
// ("Client Error: Remote LLM returned HTTP 400: ..." or the local model's
// error); detail is the server's or the model's own text, status the HTTP
// status (0 for the local model) and host, once a remote client has filled
// it in, the "host" or "host:port" of the address asked.
class RequestRefusedError : public std::runtime_error {
public:
    RequestRefusedError(const std::string& message, std::string detail, long status = 0)
        : std::runtime_error(message), status(status), detail(std::move(detail))
    {
    }

    long status;
    std::string detail;
    std::string host;
};
