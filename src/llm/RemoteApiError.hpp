#pragma once

#include <spdlog/logger.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The one mapping of a failed HTTP answer of a remote model service (status
// 400 or above) to an exception: BackoffError when the service asks to slow
// down, PromptBudgetError when the request was too large for the model's
// context, RequestRefusedError when the server could not process this one
// request (HTTP 400 for another reason, 422), RemoteServerError for a status
// of 500 or above, otherwise a runtime error naming the kind, provider and
// status (an authentication failure, a model the server does not have: no
// request can go through).
namespace RemoteApiError {

// Always throws. Every occurrence of secret (the caller's API key, when not
// empty) in the service's error text is masked before it is logged or thrown,
// since services may echo a rejected key back. host, the "host" or
// "host:port" of the address asked, goes into the errors that name their
// server.
[[noreturn]] void throw_for_http_error(std::string_view provider, long status, std::string_view body,
                                       std::string_view retry_after, const std::shared_ptr<spdlog::logger>& logger,
                                       std::string_view secret = {}, std::string_view host = {});

std::string extract_error_message(std::string_view body);
std::optional<int> parse_retry_after_seconds(std::string_view text);

// What a masked secret reads as in messages and log lines.
inline constexpr std::string_view kMaskedSecret = "[redacted]";
// A shorter key (a dummy one of a server on this machine) is no secret, and
// masked it would cut its letters out of every word of the message.
inline constexpr std::size_t kMinMaskedSecretLength = 8;

} // namespace RemoteApiError
