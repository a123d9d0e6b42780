/*
 * Runs the openssl command to write a new key and its self-signed certificate into a folder, and
 * throws when that fails.
 */
#include "SelfSignedCertificate.hpp"

#include <QProcess>

#include <stdexcept>

namespace tessary::test {

SelfSignedCertificate SelfSignedCertificate::create(const std::filesystem::path& dir)
{
    SelfSignedCertificate result{dir / "cert.pem", dir / "key.pem"};
    QProcess openssl;
    // -nodes leaves the key without a passphrase, so a server can load it unattended.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes",
                              "-keyout", QString::fromStdString(result.key.string()),
                              "-out", QString::fromStdString(result.cert.string()),
                              "-days", "2", "-subj", "/CN=127.0.0.1",
                              "-addext", "subjectAltName=IP:127.0.0.1"});
    // False covers both a failed start and a run over 60 s.
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
        throw std::runtime_error("openssl could not make a certificate: "
                                 + openssl.readAllStandardError().toStdString());
    }
    return result;
}

} // namespace tessary::test
