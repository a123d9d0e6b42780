#pragma once

#include <optional>
#include <string>

// The one rule for every address the program fetches from or opens (runtime
// packs, models, plugins and their catalogs, the update feed, the installer,
// the reverse geocoder, pages opened in a browser): https to any host, plain
// http only to this machine's loopback address (local servers and test
// peers), nothing else. A transfer holds each request it makes to the same
// rule, redirects included, so an allowed first address cannot hand the
// transfer on to plain http elsewhere.
class TransferUrlPolicy {
public:
    // "localhost", "127.0.0.1" or "::1" (in any IPv6 spelling), with or
    // without IPv6 brackets, in any letter case: the names that reach this
    // machine without asking a resolver. Look-alikes ("localhost.",
    // "localhost.example", "127.0.0.1.example", "127.1") are not.
    static bool is_loopback_host(const std::string& host);
    // The URL parses strictly, names a host, and is https, or http to a
    // loopback host (judged by the real host, not by user information
    // before an "@").
    static bool is_allowed(const std::string& url);
    // The libcurl protocol list a transfer starts with: "https" for an
    // https address, "http,https" otherwise.
    static std::string curl_protocols(const std::string& url);

    // Makes libcurl judge every request of a transfer from `url` on
    // `curl_handle` (a CURL*), the first one and every redirect it follows,
    // before the request is sent; a refused one ends the transfer with
    // CURLE_ABORTED_BY_CALLBACK. An https transfer also stays on https.
    static void guard_requests(void* curl_handle, const std::string& url);
    // After a transfer ended early: the address the guard refused, when that
    // was the reason.
    static std::optional<std::string> refused_address(void* curl_handle);
    // What a refused address is told with.
    static std::string refusal_text(const std::string& address);
    // The rule itself, for a refusal that names the address on its own.
    static std::string rule_text();
};
