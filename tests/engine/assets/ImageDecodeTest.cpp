/*
 * Checks DecodeImage with pictures encoded on the spot by the shared test helpers: PNG must come
 * back byte for byte, JPEG only in size and opacity because it is lossy. Bad input must give no
 * image and a filled error text.
 */
#include "engine/assets/ImageDecode.h"

#include <gtest/gtest.h>

#include "tests/engine/assets/TestImages.h"

namespace engine {
namespace {

TEST(ImageDecodeTest, PngDecodesToTheSamePixels) {
  auto rgba = testing::GradientRgba(5, 3);
  std::string error;
  auto image = DecodeImage(testing::EncodePng(5, 3, rgba), &error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 5);
  EXPECT_EQ(image->height, 3);
  EXPECT_EQ(image->rgba, rgba);
}

TEST(ImageDecodeTest, JpegDecodesToRgbaOfItsSize) {
  // The error argument is optional and left out here.
  auto image = DecodeImage(testing::EncodeJpeg(16, 8, testing::GradientRgba(16, 8)));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 16);
  EXPECT_EQ(image->height, 8);
  EXPECT_EQ(image->rgba.size(), 16u * 8u * 4u);
  EXPECT_EQ(image->rgba[3], 255);  // JPEG has no alpha: opaque
}

TEST(ImageDecodeTest, UnreadableBytesGiveAReasonNotAnImage) {
  std::string png = testing::EncodePng(4, 4, testing::GradientRgba(4, 4));
  std::string corruptHeader = png;
  // An 8-byte signature, 4-byte length and 4-byte type put the width at bytes 16 to 19 and the
  // big-endian height at 20 to 23. Byte 20 is its top byte, so 4 becomes 0x7f000004.
  corruptHeader[20] = 0x7f;  // height in IHDR becomes about two billion rows
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"text", "<html>not found</html>"},
      {"truncated png", png.substr(0, png.size() / 2)},
      {"corrupt header", corruptHeader},
      {"gif", "GIF89a\x01\x00\x01\x00\x00\x00\x00;"},
  };
  for (const auto& [name, bytes] : cases) {
    std::string error;
    EXPECT_FALSE(DecodeImage(bytes, &error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

}  // namespace
}  // namespace engine
