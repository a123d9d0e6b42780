/*
 * Makes the image files that the content tests decode. A gradient built in memory goes either
 * through Qt's writer or through libwebp's lossless encoder, and the encoded WebP bytes are stored
 * by the same raw writer that tests use for broken files. Missing parent folders are created on
 * the way, and a failed encoding throws.
 */
#include "ImageTestFiles.hpp"

#include <QImageWriter>
#include <QString>

#include <webp/encode.h>

#include <fstream>
#include <stdexcept>

namespace tessary::test {

QImage gradient_image(int width, int height)
{
    QImage image(width, height, QImage::Format_RGBA8888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each axis is stretched to 0..255: at width 20, x = 19 gives 255 and x = 10 gives
            // 134. The lower bound of 1 avoids a division by zero for one-pixel sides.
            image.setPixelColor(x, y, QColor((x * 255) / std::max(width - 1, 1), (y * 255) / std::max(height - 1, 1),
                                             128, 255));
        }
    }
    return image;
}

void write_image(const std::filesystem::path& path, const QImage& image, const char* format)
{
    std::filesystem::create_directories(path.parent_path());
    QImageWriter writer(QString::fromStdString(path.string()), format);
    if (!writer.write(image)) {
        throw std::runtime_error("could not write test image: " + writer.errorString().toStdString());
    }
}

void write_webp(const std::filesystem::path& path, const QImage& image)
{
    // The encoder reads R, G, B, A byte by byte, which is this format's memory order on any
    // platform.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    std::uint8_t* output = nullptr;
    const std::size_t size =
        WebPEncodeLosslessRGBA(rgba.constBits(), rgba.width(), rgba.height(), rgba.bytesPerLine(), &output);
    if (size == 0) {
        throw std::runtime_error("could not encode test WebP");
    }
    // The bytes are copied into a string because the buffer belongs to libwebp and goes back
    // through WebPFree.
    write_bytes(path, std::string(reinterpret_cast<const char*>(output), size));
    WebPFree(output);
}

void write_bytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace tessary::test
