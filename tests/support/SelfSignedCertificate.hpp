#pragma once

#include <filesystem>

namespace tessary::test {

// A throw-away self-signed certificate for 127.0.0.1 (PEM files), made with
// the openssl command, for TLS peers that no system store trusts.
struct SelfSignedCertificate {
    std::filesystem::path cert;
    std::filesystem::path key;

    static SelfSignedCertificate create(const std::filesystem::path& dir);
};

} // namespace tessary::test
