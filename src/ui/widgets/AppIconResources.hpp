#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

#include <vector>

// The application's window icon, from the compiled-in images.
namespace AppIconResources {

struct IconResource {
    QString path;
    QSize size;
};

// The six sizes 16 ... 512 under ":/dev/quennet/Tessary/images/".
const std::vector<IconResource>& window_icon_resources();
QString fallback_image();

// Every size of the table that exists; the logo when none does (a null icon
// when the logo is missing too).
QIcon build_window_icon();
QIcon build_window_icon(const std::vector<IconResource>& resources, const QString& fallback);

} // namespace AppIconResources
