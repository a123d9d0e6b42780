#pragma once

#include <QImage>

#include <filesystem>
#include <string>

namespace tessary::test {

// Image files written by the tests: Qt's writers, and libwebp for WebP (which
// the program itself only ever loads at run time).
QImage gradient_image(int width, int height);
void write_image(const std::filesystem::path& path, const QImage& image, const char* format);
void write_webp(const std::filesystem::path& path, const QImage& image);
void write_bytes(const std::filesystem::path& path, const std::string& bytes);

} // namespace tessary::test
