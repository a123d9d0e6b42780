// Grabs every named scene into <output_dir>/<scene>.png:
//   tessary_screenshots <output_dir> [scene ...]
// Runs offscreen in a fixed, read-only home with fixed palettes and no icon theme,
// so the pictures show the same on every machine. Exits 1 when a scene
// throws or gives a blank picture, so a broken window fails the build's tests.
#include "ScreenshotScenes.hpp"
#include "WidgetTestEnvironment.hpp"
#include "config/Utils.hpp"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>

namespace {

bool is_blank(const QImage& image)
{
    if (image.isNull() || image.width() < 2 || image.height() < 2) return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixel(x, y) != first) return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output_dir> [scene ...]\n", argv[0]);
        return 2;
    }
    tessary::test::prepare_widget_process_environment();
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "cannot create a temporary home\n");
        return 1;
    }
    const std::string root = home.path().toStdString();
    // The window shows the home folder in its folder entries, so the home
    // has a fixed path to keep the pictures the same from run to run. It is
    // only read: configuration, data and caches have their folders below.
    // Under /home where it may be made there, so that the File Explorer,
    // which opens the path to the home folder, shows few other folders.
    QString home_path = QStringLiteral("/home/tessary-screenshots");
    if (!QDir().mkpath(home_path)) home_path = QDir::tempPath() + QStringLiteral("/tessary-screenshots-home");
    if (!QDir().mkpath(home_path)) {
        home_path = home.path() + QStringLiteral("/home");
        QDir().mkpath(home_path);
    }
    Utils::setenv_utf8("HOME", home_path.toStdString());
    Utils::setenv_utf8("TESSARY_CONFIG_DIR", root + "/config");
    Utils::setenv_utf8("XDG_DATA_HOME", root + "/data");
    Utils::setenv_utf8("XDG_CACHE_HOME", root + "/cache");
    Utils::setenv_utf8("XDG_CONFIG_HOME", root + "/xdg-config");

    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    tessary::test::prepare_widget_application();

    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    QStringList wanted;
    for (int i = 2; i < argc; ++i) wanted << QString::fromLocal8Bit(argv[i]);

    int failures = 0;
    for (const auto& scene : tessary::screenshots::all_scenes()) {
        if (!wanted.isEmpty() && !wanted.contains(scene.name)) continue;
        try {
            const QImage image = scene.grab();
            if (is_blank(image)) {
                std::fprintf(stderr, "%s: blank picture\n", qPrintable(scene.name));
                ++failures;
                continue;
            }
            const QString path = out + QLatin1Char('/') + scene.name + QStringLiteral(".png");
            if (!image.save(path, "PNG")) {
                std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(scene.name), qPrintable(path));
                ++failures;
                continue;
            }
            std::printf("%s\n", qPrintable(path));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(scene.name), e.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
