#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <string>
#include <utility>
#include <vector>

// Image files to QImage and back to PNG bytes for the image analyzers. Qt's
// reader comes first; a WebP file it cannot read goes to libwebp, loaded at
// run time when first needed (never linked).
class ImageDecodeUtils {
public:
    // The decoded image, fitted into max_size (aspect kept) when max_size is
    // valid, or a null image with the reason in *error.
    static QImage decode_image_with_webp_fallback(const QString& path, const QSize& max_size, std::string* error);
    static bool encode_image_as_png_bytes(const QImage& image, QByteArray& out);

    // The libwebp names tried in order, with a major version (0: none).
    static const std::vector<std::pair<std::string, int>>& webp_library_candidates();
    // Tests only, before the first WebP fallback of the process: the names to
    // try instead of the fixed table.
    static void replace_webp_library_candidates_for_tests(std::vector<std::pair<std::string, int>> candidates);

    // Bounds checked before anything is allocated: the bytes of a WebP file
    // read into memory and the pixels of a decoded image (4 bytes each).
    static constexpr qint64 kMaxWebpFileBytes = 256ll * 1024 * 1024;
    static constexpr qint64 kMaxDecodedPixels = 64ll * 1024 * 1024;
};
