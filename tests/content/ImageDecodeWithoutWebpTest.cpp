// WebP files Qt cannot read, on a machine without a loadable libwebp. Its own
// executable: the library is looked for once per process.

#include "ImageTestFiles.hpp"
#include "IsolatedTest.hpp"

#include "content/ImageDecodeUtils.hpp"

using namespace tessary::test;

// The error is built in three parts that the checks below follow: the prefix of the failed decode,
// an opening " (libwebp: ", then the loader's own reason and a closing bracket.
TEST(ImageDecodeWithoutWebpTest, MissingLibraryIsReportedAsTheLoadersReason)
{
    IsolatedEnvironment env;
    ImageDecodeUtils::replace_webp_library_candidates_for_tests({{"tessary-no-such-webp", 7}});
    const auto path = env.make_dir("images") / "photo.webp";
    // The tests link libwebp's encoder, so the file is a valid WebP and the failure can only come
    // from the decoding side.
    write_webp(path, gradient_image(20, 10));
    std::string error;
    const QImage image =
        ImageDecodeUtils::decode_image_with_webp_fallback(QString::fromStdString(path.string()), QSize(-1, -1), &error);
    EXPECT_TRUE(image.isNull());
    EXPECT_TRUE(error.starts_with("Failed to decode WebP image")) << error;
    EXPECT_NE(error.find(" (libwebp: "), std::string::npos) << error;
    // Loader wording differs between platforms, so only the library name is looked for in the
    // reason.
    EXPECT_NE(error.find("tessary-no-such-webp"), std::string::npos) << error;
    EXPECT_TRUE(error.ends_with(")")) << error;
}

TEST(ImageDecodeWithoutWebpTest, EmptyCandidateListSaysTheLibraryWasNotFound)
{
    IsolatedEnvironment env;
    // With no candidates there is no loader message to pass on, so the reason is a fixed text and
    // can be compared whole.
    ImageDecodeUtils::replace_webp_library_candidates_for_tests({});
    const auto path = env.make_dir("images") / "photo.webp";
    write_webp(path, gradient_image(20, 10));
    std::string error;
    EXPECT_TRUE(ImageDecodeUtils::decode_image_with_webp_fallback(QString::fromStdString(path.string()),
                                                                  QSize(-1, -1), &error)
                    .isNull());
    EXPECT_TRUE(error.ends_with(" (libwebp: libwebp was not found.)")) << error;
}
