/*
 * Checks the image codec by encoding generated pictures and decoding the bytes again: JPEG must
 * come back close, PNG exactly. Input that is no picture must give an empty result and a warning
 * that carries the given name.
 */
#include <gtest/gtest.h>

#include "log/Log.hpp"
#include "SdlFixtures.hpp"

using vt::engine::Image;

namespace {

// Red rises from 0 at the left to 255 at the right and green does so from row 0 to the last; at
// width 1334, x 667 gives 127. The max keeps a picture one pixel wide or high from dividing by
// zero.
Image Gradient(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = image.At(x, y);
            pixel[0] = static_cast<std::uint8_t>(x * 255 / std::max(1, width - 1));
            pixel[1] = static_cast<std::uint8_t>(y * 255 / std::max(1, height - 1));
            pixel[2] = 128;
        }
    }
    return image;
}

}  // namespace

// JPEG loses detail, so 1 % of the 1,000,500 pixels, 10,005, may be off by more than 12 in a
// channel.
TEST(ImageCodec, JpegBytesDecodeToTheSizeWritten) {
    vt::test::SdlWorld world;
    const Image frame = Gradient(1334, 750);
    const std::string bytes = world.codec.EncodeJpeg(frame);
    ASSERT_GT(bytes.size(), 4U);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);  // a JPEG start-of-image marker
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
    const auto decoded = world.codec.Decode(bytes, "SaveImage/3");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 1334);
    EXPECT_EQ(decoded->height, 750);
    // Quality 75 keeps a smooth picture close.
    EXPECT_TRUE(vt::test::Compare(frame, *decoded, 12).Within(0.01));
    // A lower quality gives fewer bytes.
    EXPECT_LT(world.codec.EncodeJpeg(frame, 20).size(), bytes.size());
}

TEST(ImageCodec, PngKeepsEveryPixelAndItsAlpha) {
    vt::test::SdlWorld world;
    Image picture = Gradient(37, 21);
    // One nearly transparent pixel makes the exact comparison fail if alpha is dropped or changed
    // on the way.
    picture.At(3, 4)[3] = 10;
    const auto decoded = world.codec.Decode(world.codec.EncodePng(picture), "golden.png");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels, picture.pixels);
}

TEST(ImageCodec, BytesThatAreNoPictureWarnAndGiveNothing) {
    vt::test::SdlWorld world;
    // The third input starts like a JPEG and then ends, so the right first bytes alone must not be
    // enough.
    for (const std::string& bytes : {std::string(), std::string("not a picture"), std::string("\xFF\xD8\xFF", 3)}) {
        // A new capture for each input, so that the count of one holds for each separately.
        vt::log::Capture capture;
        EXPECT_FALSE(world.codec.Decode(bytes, "sprites/broken.png"));
        EXPECT_EQ(capture.Count(vt::log::Severity::Warning, "sprites/broken.png"), 1);
    }
    EXPECT_TRUE(world.codec.EncodeJpeg(Image()).empty());
}
