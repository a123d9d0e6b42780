#include "llm/CurlTls.hpp"

#include <stdexcept>
#include <string_view>

namespace {

constexpr const char* kUnsupportedBackendMessage =
    "This libcurl requires GnuTLS or OpenSSL as its active TLS backend for certificate verification "
    "against the system trust store. Use the distribution's libcurl and initialize it before creating "
    "cURL handles.";

void require_option(CURLcode code, const char* name)
{
    if (code != CURLE_OK) {
        throw std::runtime_error(std::string("Failed to configure TLS verification (") + name
                                 + "): " + curl_easy_strerror(code));
    }
}

// The active backend's token: the first word of the version text that is not
// a parenthesised (present but inactive) backend. Empty when there is none.
std::string_view active_backend(const curl_version_info_data* info)
{
    if (info == nullptr || (info->features & CURL_VERSION_SSL) == 0 || info->ssl_version == nullptr
        || *info->ssl_version == '\0') {
        return {};
    }
    std::string_view text(info->ssl_version);
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
        } else if (text[i] == '(') {
            const auto close = text.find(')', i);
            if (close == std::string_view::npos) {
                return {};
            }
            i = close + 1;
        } else {
            const auto end = text.find(' ', i);
            return text.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
        }
    }
    return {};
}

// "GnuTLS/3.7.9" names GnuTLS; the version after the slash does not matter.
bool backend_is(std::string_view token, std::string_view name)
{
    return token == name || (token.starts_with(name) && token.size() > name.size() && token[name.size()] == '/');
}

void set_system_ca(CURL* handle, CURLoption option, CURLINFO info, const char* name)
{
    // libcurl's compiled-in location of the system store, read from the handle
    // before anything could change it; null when the build has none.
    char* default_path = nullptr;
    if (curl_easy_getinfo(handle, info, &default_path) != CURLE_OK) {
        default_path = nullptr;
    }
    require_option(curl_easy_setopt(handle, option, default_path), name);
}

// A backend without certificate blobs (GnuTLS) can hold none, so there is
// nothing to clear; any other refusal is an error.
void clear_blob(CURL* handle, CURLoption option, const char* name)
{
    const CURLcode code = curl_easy_setopt(handle, option, nullptr);
    if (code == CURLE_NOT_BUILT_IN || code == CURLE_UNKNOWN_OPTION) {
        return;
    }
    require_option(code, name);
}

} // namespace

void CurlTls::initialize()
{
    const CURLsslset selected = curl_global_sslset(CURLSSLBACKEND_GNUTLS, nullptr, nullptr);
    if (selected != CURLSSLSET_OK && selected != CURLSSLSET_UNKNOWN_BACKEND && selected != CURLSSLSET_TOO_LATE) {
        throw std::runtime_error("Unable to select the native TLS backend");
    }
    require_option(curl_global_init(CURL_GLOBAL_ALL), "curl_global_init");
    if (!supports_system_trust(curl_version_info(CURLVERSION_NOW))) {
        curl_global_cleanup();
        throw std::runtime_error(kUnsupportedBackendMessage);
    }
}

void CurlTls::configure(CURL* handle)
{
    if (handle == nullptr) {
        throw std::invalid_argument("Cannot configure TLS on a null cURL handle");
    }
    require_option(curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L), "SSL_VERIFYPEER");
    require_option(curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L), "SSL_VERIFYHOST");
    require_option(curl_easy_setopt(handle, CURLOPT_PROXY_SSL_VERIFYPEER, 1L), "PROXY_SSL_VERIFYPEER");
    require_option(curl_easy_setopt(handle, CURLOPT_PROXY_SSL_VERIFYHOST, 2L), "PROXY_SSL_VERIFYHOST");
    if (!supports_system_trust(curl_version_info(CURLVERSION_NOW))) {
        throw std::runtime_error(kUnsupportedBackendMessage);
    }
    // Only the system trust store decides: the compiled-in CA file and folder,
    // never a file or blob of our own.
    set_system_ca(handle, CURLOPT_CAINFO, CURLINFO_CAINFO, "CAINFO");
    set_system_ca(handle, CURLOPT_PROXY_CAINFO, CURLINFO_CAINFO, "PROXY_CAINFO");
    set_system_ca(handle, CURLOPT_CAPATH, CURLINFO_CAPATH, "CAPATH");
    set_system_ca(handle, CURLOPT_PROXY_CAPATH, CURLINFO_CAPATH, "PROXY_CAPATH");
    clear_blob(handle, CURLOPT_CAINFO_BLOB, "CAINFO_BLOB");
    clear_blob(handle, CURLOPT_PROXY_CAINFO_BLOB, "PROXY_CAINFO_BLOB");
}

std::string CurlTls::runtime_description()
{
    return curl_version();
}

bool CurlTls::supports_system_trust(const curl_version_info_data* info)
{
    const auto token = active_backend(info);
    return backend_is(token, "GnuTLS") || backend_is(token, "OpenSSL");
}

bool CurlTls::supports_apple_trust(const curl_version_info_data* info)
{
    return active_backend(info) == "SecureTransport";
}

bool CurlTls::supports_windows_trust(const curl_version_info_data* info)
{
    return active_backend(info) == "Schannel";
}
