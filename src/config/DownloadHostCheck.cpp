#include "config/DownloadHostCheck.hpp"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdlib>

#include <netdb.h>
#include <sys/socket.h>

namespace {

bool variable_set(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Whether libcurl takes a proxy for this scheme from the environment:
// "http_proxy" only in lower case, as libcurl reads it, then "all_proxy".
bool proxy_configured_for(const QString& scheme)
{
    if (scheme == QLatin1String("http") && variable_set("http_proxy")) return true;
    if (scheme == QLatin1String("https") && (variable_set("https_proxy") || variable_set("HTTPS_PROXY"))) return true;
    return variable_set("all_proxy") || variable_set("ALL_PROXY");
}

} // namespace

bool DownloadHostCheck::reachable(const std::string& url)
{
    if (const auto probe = Utils::network_availability_probe()) return probe();
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    const QString host = parsed.host();
    if (!parsed.isValid() || host.isEmpty()) return false;
    const QString scheme = parsed.scheme().toLower();
    // Through a proxy the transfer reaches the proxy, not the host.
    if (proxy_configured_for(scheme)) return true;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    const QByteArray name = host.toUtf8();
    const QByteArray port = QByteArray::number(parsed.port(scheme == QLatin1String("https") ? 443 : 80));
    const int rc = ::getaddrinfo(name.constData(), port.constData(), &hints, &result);
    if (result != nullptr) ::freeaddrinfo(result);
    return rc == 0;
}
