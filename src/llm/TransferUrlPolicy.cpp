/*
 * Judges addresses by parsing them with Qt, and has libcurl apply the same judgement while a
 * transfer runs. guard_requests() must come before the transfer starts: it installs a callback
 * that asks is_allowed() about the handle's current address. refused_address() asks again about
 * the same handle afterwards, so it must run before that handle is reset or reused.
 */
#include "llm/TransferUrlPolicy.hpp"

#include "config/TextEncoding.hpp"

#include <QString>
#include <QUrl>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <cstring>

namespace {

// An address libcurl cannot report counts as refused, so the request is aborted rather than sent
// unjudged.
int judge_request(void* handle, char*, char*, int, int)
{
    char* url = nullptr;
    curl_easy_getinfo(static_cast<CURL*>(handle), CURLINFO_EFFECTIVE_URL, &url);
    return url != nullptr && TransferUrlPolicy::is_allowed(url) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

} // namespace

bool TransferUrlPolicy::is_loopback_host(const std::string& host)
{
    std::string name = TextEncoding::to_lower_ascii(host);
    // "[::1]" becomes "::1"; the size test keeps "[]" from being cut to an empty name.
    const bool bracketed = name.size() > 2 && name.front() == '[' && name.back() == ']';
    if (bracketed) name = name.substr(1, name.size() - 2);
    if (name == "localhost" || name == "127.0.0.1") return true;
    // Any spelling of the IPv6 loopback address ("0:0:0:0:0:0:0:1"), read
    // as a literal IPv6 address; IPv4-mapped forms are another address.
    in6_addr address{};
    if (::inet_pton(AF_INET6, name.c_str(), &address) != 1) return false;
    return std::memcmp(&address, &in6addr_loopback, sizeof address) == 0;
}

bool TransferUrlPolicy::is_allowed(const std::string& url)
{
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty()) return false;
    const QString scheme = parsed.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    // A user part of "localhost" in front of another host changes nothing, since only the parsed
    // host is compared.
    return scheme == QLatin1String("http") && is_loopback_host(parsed.host(QUrl::FullyDecoded).toStdString());
}

std::string TransferUrlPolicy::curl_protocols(const std::string& url)
{
    return TextEncoding::to_lower_ascii(url.substr(0, 8)) == "https://" ? "https" : "http,https";
}

void TransferUrlPolicy::guard_requests(void* curl_handle, const std::string& url)
{
    CURL* handle = static_cast<CURL*>(curl_handle);
    // The guard judges hosts; the lists keep every other protocol out, and
    // an https source from handing over to plain http even on this machine.
    const std::string protocols = curl_protocols(url);
    // libcurl copies string options, so protocols may go out of scope before the transfer runs.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, protocols.c_str());
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, protocols.c_str());
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, &judge_request);
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, curl_handle);
}

std::optional<std::string> TransferUrlPolicy::refused_address(void* curl_handle)
{
    char* url = nullptr;
    curl_easy_getinfo(static_cast<CURL*>(curl_handle), CURLINFO_EFFECTIVE_URL, &url);
    // An address that passes means the transfer ended for some other reason.
    if (url == nullptr || is_allowed(url)) return std::nullopt;
    return std::string(url);
}

std::string TransferUrlPolicy::rule_text()
{
    return "only HTTPS sources are allowed (plain HTTP only on this machine's loopback address)";
}

std::string TransferUrlPolicy::refusal_text(const std::string& address)
{
    return rule_text() + ": " + address;
}
