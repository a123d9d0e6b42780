/*
 * Builds the window icon from the listed images that exist, each registered for its own size, and
 * turns to the fallback image when none could be added.
 */
#include "ui/widgets/AppIconResources.hpp"

#include <QFile>

namespace AppIconResources {

const std::vector<IconResource>& window_icon_resources()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<IconResource> resources{
        {QStringLiteral(":/dev/quennet/Tessary/images/icon_16x16.png"), QSize(16, 16)},
        {QStringLiteral(":/dev/quennet/Tessary/images/icon_32x32.png"), QSize(32, 32)},
        {QStringLiteral(":/dev/quennet/Tessary/images/icon_64x64.png"), QSize(64, 64)},
        {QStringLiteral(":/dev/quennet/Tessary/images/icon_128x128.png"), QSize(128, 128)},
        {QStringLiteral(":/dev/quennet/Tessary/images/icon_256x256.png"), QSize(256, 256)},
        {QStringLiteral(":/dev/quennet/Tessary/images/icon_512x512.png"), QSize(512, 512)},
    };
    return resources;
}

QString fallback_image() { return QStringLiteral(":/dev/quennet/Tessary/images/logo.png"); }

QIcon build_window_icon(const std::vector<IconResource>& resources, const QString& fallback)
{
    QIcon icon;
    bool added = false;
    for (const auto& resource : resources) {
        // Missing files are skipped one by one: with only the 32 and 64 images present, the icon
        // holds those two and the fallback is not used.
        if (QFile::exists(resource.path)) {
            icon.addFile(resource.path, resource.size, QIcon::Normal, QIcon::Off);
            added = true;
        }
    }
    if (!added || icon.isNull()) return QIcon(fallback);
    return icon;
}

QIcon build_window_icon() { return build_window_icon(window_icon_resources(), fallback_image()); }

} // namespace AppIconResources
