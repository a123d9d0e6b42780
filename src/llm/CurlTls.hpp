#pragma once

#include <curl/curl.h>

#include <string>

// The one TLS policy of every HTTP request: the TLS backend compiled into
// libcurl (GnuTLS or OpenSSL on Linux), full peer and host verification for
// server and proxy, and only the system trust store (libcurl's compiled-in CA
// path). No certificate file or blob of our own, nothing that turns
// verification off.
class CurlTls {
public:
    // Once per process, before any handle exists and before other threads.
    static void initialize();
    // Right after curl_easy_init, before the request's own options.
    static void configure(CURL* handle);
    static std::string runtime_description();

    // Whether the active TLS backend (the first backend named outside
    // parentheses in the version text) is the expected one.
    static bool supports_system_trust(const curl_version_info_data* info);
    static bool supports_apple_trust(const curl_version_info_data* info);
    static bool supports_windows_trust(const curl_version_info_data* info);
};
