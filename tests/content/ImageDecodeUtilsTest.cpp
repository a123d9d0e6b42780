// Image files to QImage (Qt first, libwebp for WebP files Qt cannot read) and
// back to PNG bytes.

#include "ImageTestFiles.hpp"
#include "IsolatedTest.hpp"

#include "content/ImageDecodeUtils.hpp"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

class ImageDecodeUtilsTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        dir_ = env().make_dir("images");
    }

    // A size of -1 by -1 means no box, so the image keeps its own size. The error pointer may be
    // null when the reason is not wanted.
    QImage decode(const fs::path& path, QSize max_size, std::string* error = nullptr) const
    {
        return ImageDecodeUtils::decode_image_with_webp_fallback(QString::fromStdString(path.string()), max_size,
                                                                 error);
    }

    fs::path dir_;
};

} // namespace

TEST_F(ImageDecodeUtilsTest, QtDecodedImagesAreFittedIntoTheBoxBothWays)
{
    write_image(dir_ / "small.jpg", gradient_image(200, 100), "jpeg");
    write_image(dir_ / "wide.png", gradient_image(4000, 1000), "png");
    // Small images are enlarged on this path: 1536 / 200 = 7.68, so 200x100 becomes 1536x768.
    EXPECT_EQ(decode(dir_ / "small.jpg", QSize(1536, 1536)).size(), QSize(1536, 768));
    EXPECT_EQ(decode(dir_ / "wide.png", QSize(1536, 1536)).size(), QSize(1536, 384));
    EXPECT_EQ(decode(dir_ / "small.jpg", QSize(-1, -1)).size(), QSize(200, 100));
}

TEST_F(ImageDecodeUtilsTest, WebpGoesThroughLibwebpAndIsOnlyEverShrunk)
{
    // The fallback runs when Qt cannot read WebP. With a Qt that can, the checks below would test
    // the wrong path, so the test stops with an error.
    ASSERT_FALSE(QImageReader::supportedImageFormats().contains("webp"))
        << "this machine's Qt reads WebP itself; the fallback is not exercised";
    write_webp(dir_ / "small.webp", gradient_image(200, 100));
    // The capital extension checks that WebP files are recognized regardless of letter case.
    write_webp(dir_ / "LARGE.WEBP", gradient_image(3000, 3000));
    std::string error;
    const QImage small = decode(dir_ / "small.webp", QSize(1536, 1536), &error);
    ASSERT_FALSE(small.isNull()) << error;
    // Unlike the JPEG of the same size above, this image is not enlarged to fill the box.
    EXPECT_EQ(small.size(), QSize(200, 100));
    // Looks at the far corner, so that wrong pixel data or swapped colour channels are noticed and
    // not just a wrong size.
    EXPECT_EQ(small.pixelColor(199, 99).red(), 255);
    EXPECT_EQ(decode(dir_ / "LARGE.WEBP", QSize(1536, 1536)).size(), QSize(1536, 1536));
    EXPECT_EQ(decode(dir_ / "LARGE.WEBP", QSize(-1, -1)).size(), QSize(3000, 3000));
}

TEST_F(ImageDecodeUtilsTest, BadFilesGiveANullImageAndTheReason)
{
    // The signature is correct but no valid image data follows, so the failure comes from decoding
    // and not from an unknown file type.
    write_bytes(dir_ / "broken.png", std::string("\x89PNG\r\n\x1a\n garbage", 17));
    write_bytes(dir_ / "broken.WEBP", "RIFF\x10\x00\x00\x00WEBPVP8 garbage garbage");
    write_bytes(dir_ / "empty.webp", "");

    std::string error;
    EXPECT_TRUE(decode(dir_ / "broken.png", QSize(1536, 1536), &error).isNull());
    EXPECT_FALSE(error.empty());
    // A PNG must not be sent on to libwebp, so its error does not mention WebP.
    EXPECT_EQ(error.find("WebP"), std::string::npos) << error;

    // Cleared before each decode, so that text from the previous failure can't satisfy the next
    // checks.
    error.clear();
    EXPECT_TRUE(decode(dir_ / "broken.WEBP", QSize(1536, 1536), &error).isNull());
    // Start and end are compared separately because the text between them is not fixed here; the
    // end carries libwebp's own reason.
    EXPECT_TRUE(error.starts_with("Failed to decode WebP image")) << error;
    EXPECT_TRUE(error.ends_with(" (libwebp: libwebp rejected the WebP header.)")) << error;

    error.clear();
    EXPECT_TRUE(decode(dir_ / "empty.webp", QSize(1536, 1536), &error).isNull());
    EXPECT_TRUE(error.starts_with("Failed to decode WebP image")) << error;
    EXPECT_TRUE(error.ends_with(" (libwebp: WebP file is empty.)")) << error;

    error.clear();
    EXPECT_TRUE(decode(dir_ / "absent.jpg", QSize(-1, -1), &error).isNull());
    EXPECT_FALSE(error.empty());
    // No error text wanted: nothing to write to.
    EXPECT_TRUE(decode(dir_ / "absent.jpg", QSize(-1, -1), nullptr).isNull());
}

TEST_F(ImageDecodeUtilsTest, StoredOrientationIsApplied)
{
    QImageWriter writer(QString::fromStdString((dir_ / "rotated.jpg").string()), "jpeg");
    // Whether an orientation can be stored depends on the installed Qt plugin, so a lack of
    // support skips the test instead of failing it.
    if (!writer.supportsOption(QImageIOHandler::ImageTransformation)) {
        GTEST_SKIP() << "Qt's JPEG writer cannot store an orientation here";
    }
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(gradient_image(200, 100)));
    // A quarter turn swaps width and height, so 100x200 appears when the decoder applies the
    // stored orientation; ignoring it would give 200x100.
    EXPECT_EQ(decode(dir_ / "rotated.jpg", QSize(-1, -1)).size(), QSize(100, 200));
}

TEST_F(ImageDecodeUtilsTest, EncodesPngAndLeavesTheOutputAloneOnFailure)
{
    // Marker content: a failed encode must neither clear nor overwrite the caller's buffer.
    QByteArray out("keep");
    EXPECT_FALSE(ImageDecodeUtils::encode_image_as_png_bytes(QImage(), out));
    EXPECT_EQ(out, QByteArray("keep"));

    ASSERT_TRUE(ImageDecodeUtils::encode_image_as_png_bytes(gradient_image(30, 20), out));
    // The buffer still held "keep", so starting with the PNG signature shows that the old content
    // was replaced and not appended to.
    EXPECT_TRUE(out.startsWith("\x89PNG"));
    QImage back;
    // Reading the bytes back proves a complete image, which the signature alone would not.
    ASSERT_TRUE(back.loadFromData(out, "PNG"));
    EXPECT_EQ(back.size(), QSize(30, 20));
}
