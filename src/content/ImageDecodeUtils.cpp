/*
 * Decodes image files with Qt and, when that fails for a file with the suffix "webp", with a
 * libwebp found at run time. The fallback reads the file into memory, checks size and dimensions,
 * and copies the pixels into a QImage that owns them. The library is held in one process-wide
 * object whose constructor searches the candidate names once, so its outcome, success or failure,
 * stays for the life of the process. Decoding failures come back as a null image with a reason;
 * PNG encoding reports failure through its return value.
 */
#include "content/ImageDecodeUtils.hpp"

#include "config/Logger.hpp"
#include "config/RegularFile.hpp"
#include "config/Utils.hpp"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLibrary>

#include <cstdint>
#include <mutex>
#include <optional>

namespace {

using WebPGetInfoFn = int (*)(const std::uint8_t*, std::size_t, int*, int*);
using WebPDecodeRGBAFn = std::uint8_t* (*)(const std::uint8_t*, std::size_t, int*, int*);
using WebPFreeFn = void (*)(void*);

// Holds the replacement names in a function-local static. No value means the fixed table is used,
// while an empty list means no name is tried at all.
std::optional<std::vector<std::pair<std::string, int>>>& candidate_override()
{
    static std::optional<std::vector<std::pair<std::string, int>>> candidates;
    return candidates;
}

// libwebp, loaded once per process on the first WebP file Qt cannot read.
struct WebpDecoderLibrary {
    // The three function pointers point into this library, so they are valid only while it is
    // loaded and are cleared together with an unload.
    QLibrary library;
    WebPGetInfoFn get_info = nullptr;
    WebPDecodeRGBAFn decode_rgba = nullptr;
    WebPFreeFn free_buffer = nullptr;
    // The reason why ready() is false; empty after a successful load.
    std::string error;

    WebpDecoderLibrary()
    {
        // The override is read once, during construction, so replacing the names after the first
        // WebP fallback has no effect.
        const auto& candidates =
            candidate_override() ? *candidate_override() : ImageDecodeUtils::webp_library_candidates();
        std::string last_load_error;
        for (const auto& [name, version] : candidates) {
            // With a version, QLibrary builds the platform's versioned name: "webp" with 7 becomes
            // libwebp.so.7 on Linux. Version 0 leaves the name without one.
            if (version >= 1) {
                library.setFileNameAndVersion(QString::fromStdString(name), version);
            } else {
                library.setFileName(QString::fromStdString(name));
            }
            if (!library.load()) {
                last_load_error = library.errorString().toStdString();
                continue;
            }
            get_info = reinterpret_cast<WebPGetInfoFn>(library.resolve("WebPGetInfo"));
            decode_rgba = reinterpret_cast<WebPDecodeRGBAFn>(library.resolve("WebPDecodeRGBA"));
            free_buffer = reinterpret_cast<WebPFreeFn>(library.resolve("WebPFree"));
            // A library counts only with all three symbols, since decoding without WebPFree would
            // leave no way to release the pixels.
            if (get_info != nullptr && decode_rgba != nullptr && free_buffer != nullptr) {
                // Removes the message an earlier candidate with missing symbols may have left.
                error.clear();
                return;
            }
            error = "libwebp loaded but required decoder symbols were missing.";
            // The same QLibrary object is reused for the next name, so this one is released first.
            library.unload();
            get_info = nullptr;
            decode_rgba = nullptr;
            free_buffer = nullptr;
        }
        // A message about missing symbols takes precedence over load errors, because it shows that
        // a library was found. Otherwise the error of the last name tried is reported.
        if (error.empty()) {
            error = !last_load_error.empty() ? last_load_error : "libwebp was not found.";
        }
    }

    bool ready() const { return get_info != nullptr && decode_rgba != nullptr && free_buffer != nullptr; }
};

WebpDecoderLibrary& webp_library()
{
    // Initialization of a local static is thread-safe and happens once, so a failed search is not
    // repeated for later images.
    static WebpDecoderLibrary instance;
    return instance;
}

// A default QSize is -1 by -1 and fails this test, which is how a caller asks for no scaling. Zero
// passes, so callers that cannot use an empty size test for it separately.
bool is_valid(const QSize& size)
{
    return size.width() >= 0 && size.height() >= 0;
}

// Decodes WebP bytes with libwebp; sets error and returns a null image on failure.
QImage decode_with_libwebp(const QString& path, std::string& error)
{
    const RegularFile source = RegularFile::open(Utils::utf8_to_path(path.toStdString()));
    if (!source) {
        error = "Not a regular file.";
        return {};
    }
    // Opens the path supplied by source, which stays in scope until the bytes have been read.
    QFile file(QString::fromStdString(source.descriptor_path()));
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString().toStdString();
        if (error.empty()) error = "WebP file is empty.";
        return {};
    }
    const qint64 size = file.size();
    if (size <= 0) {
        error = "WebP file is empty.";
        return {};
    }
    // Exactly 256 MiB is still accepted; one byte more is refused before the read allocates
    // memory.
    if (size > ImageDecodeUtils::kMaxWebpFileBytes) {
        error = "WebP file is too large to decode.";
        return {};
    }
    const QByteArray bytes = file.read(size);
    if (bytes.isEmpty()) {
        error = "WebP file is empty.";
        return {};
    }
    // Reached only after the file has been read, so an empty or oversized file does not trigger
    // the library search.
    WebpDecoderLibrary& webp = webp_library();
    if (!webp.ready()) {
        error = webp.error;
        return {};
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const auto length = static_cast<std::size_t>(bytes.size());
    int width = 0;
    int height = 0;
    // WebPGetInfo returns 0 for a bad header. It reads the dimensions without decoding, which
    // allows the pixel limit to be applied first.
    if (webp.get_info(data, length, &width, &height) == 0 || width <= 0 || height <= 0) {
        error = "libwebp rejected the WebP header.";
        return {};
    }
    // Widening one factor makes the product 64-bit. 8192x8192 is 67108864 pixels, exactly the
    // limit, and passes; 8193x8192 does not.
    if (static_cast<qint64>(width) * height > ImageDecodeUtils::kMaxDecodedPixels) {
        error = "WebP image dimensions exceed the decoding limit.";
        return {};
    }
    std::uint8_t* pixels = webp.decode_rgba(data, length, &width, &height);
    if (pixels != nullptr && width > 0 && height > 0) {
        // This QImage constructor only wraps the libwebp buffer, with rows of width * 4 bytes. The
        // deep copy has to exist before the buffer is freed.
        QImage copy = QImage(pixels, width, height, width * 4, QImage::Format_RGBA8888).copy();
        webp.free_buffer(pixels);
        if (copy.isNull()) {
            error = "Decoded WebP pixels could not be copied into a QImage.";
        }
        return copy;
    }
    // A buffer returned with unusable dimensions still belongs to this function and must be
    // released.
    if (pixels != nullptr) {
        webp.free_buffer(pixels);
    }
    error = "libwebp could not decode the image.";
    return {};
}

} // namespace

const std::vector<std::pair<std::string, int>>& ImageDecodeUtils::webp_library_candidates()
{
    // The order matters because the search stops at the first usable library: the name with a
    // major version comes before the unversioned ones, and fixed system paths come late.
    static const std::vector<std::pair<std::string, int>> candidates{
        {"webp", 7},
        {"webp", 0},
        {"libwebp", 0},
        {"libwebp.so.7", 0},
        {"libwebp.so", 0},
        {"/lib/x86_64-linux-gnu/libwebp.so.7", 0},
        {"/usr/lib/x86_64-linux-gnu/libwebp.so.7", 0},
        {"/lib/aarch64-linux-gnu/libwebp.so.7", 0},
        {"/usr/lib/aarch64-linux-gnu/libwebp.so.7", 0},
        {"libwebp.7.dylib", 0},
        {"libwebp.dylib", 0},
        {"libwebp.dll", 0},
        {"libwebp-7.dll", 0},
    };
    return candidates;
}

void ImageDecodeUtils::replace_webp_library_candidates_for_tests(std::vector<std::pair<std::string, int>> candidates)
{
    candidate_override() = std::move(candidates);
}

QImage ImageDecodeUtils::decode_image_with_webp_fallback(const QString& path, const QSize& max_size,
                                                         std::string* error)
{
    // Pixels come only from a regular file, never through a symbolic link.
    const RegularFile file = RegularFile::open(Utils::utf8_to_path(path.toStdString()));
    if (!file) {
        if (error) *error = "Not a regular file.";
        return {};
    }
    QImageReader reader(QString::fromStdString(file.descriptor_path()));
    // The content decides the format, so a PNG named .jpg still decodes.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // The decoded image is the allocation to bound; Qt refuses larger ones
    // before allocating.
    reader.setAllocationLimit(static_cast<int>(kMaxDecodedPixels * 4 / (1024 * 1024)));
    // Some formats cannot tell their size before decoding. The size is then invalid and the image
    // is read at full size.
    const QSize source = reader.size();
    if (is_valid(source) && is_valid(max_size)) {
        const QSize fitted = source.scaled(max_size, Qt::KeepAspectRatio);
        // Integer scaling can round a very thin image to zero: 10000x1 fitted into 1536x1536 gives
        // 1536x0. Such a size is not passed to the reader.
        if (is_valid(fitted) && !fitted.isEmpty()) {
            reader.setScaledSize(fitted);
        }
    }
    QImage image = reader.read();
    if (!image.isNull()) {
        return image;
    }
    const std::string reader_error = reader.errorString().toUtf8().toStdString();
    // The suffix comes from the caller's path, and ".WEBP" counts too. For any other suffix the Qt
    // error is final.
    if (QFileInfo(path).suffix().compare(QStringLiteral("webp"), Qt::CaseInsensitive) != 0) {
        if (error != nullptr) {
            *error = reader_error.empty() ? "Qt image reader could not decode the image." : reader_error;
        }
        return {};
    }

    std::string webp_error;
    QImage decoded = decode_with_libwebp(path, webp_error);
    // libwebp decodes at full size, so the fitting that the Qt reader does while reading happens
    // afterwards here.
    if (!decoded.isNull() && is_valid(max_size) &&
        (decoded.width() > max_size.width() || decoded.height() > max_size.height())) {
        decoded = decoded.scaled(max_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // Reports both causes, since either decoder may hold the useful one.
    if (decoded.isNull()) {
        std::string message = "Failed to decode WebP image";
        if (!reader_error.empty()) message += " (Qt: " + reader_error + ")";
        if (!webp_error.empty()) message += " (libwebp: " + webp_error + ")";
        if (error != nullptr) *error = message;
        return {};
    }
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->info("Decoded WebP image '{}' with libwebp fallback after Qt reader failed: {}",
                     path.toUtf8().toStdString(),
                     reader_error.empty() ? std::string("unknown Qt image reader error") : reader_error);
    }
    return decoded;
}

bool ImageDecodeUtils::encode_image_as_png_bytes(const QImage& image, QByteArray& out)
{
    if (image.isNull()) {
        return false;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (!image.save(&buffer, "PNG")) {
        return false;
    }
    // Assigned only after a complete save, so out keeps its old value on failure.
    out = bytes;
    return true;
}
