/*
 * Decodes small pictures from a temporary folder with DecodeImageFile and checks both ways it can
 * end. A good file gives a bitmap of the right size and colour; a bad one gives no bitmap and an
 * error text. The inputs are made in memory and written by WriteFile, whose returned path goes
 * straight to the decoder.
 */
#include "engine/media/image_file.h"

#include <gtest/gtest.h>

#include "media_files.h"
#include "support/temp_dir.h"
#include "test_doubles/test_media.h"

namespace engine {
namespace {

using brimlo::testing::TempDir;
using testing::WriteFile;

TEST(ImageFile, PngAndJpegDecodeToTheirColourWithADarkerBorder) {
  const TempDir dir;
  struct Case {
    const char* name;
    std::string bytes;
    int tolerance;
  };
  // The colour is packed as red, green, blue, alpha: 0xc8, 0x64, 0x32, 0xff. PNG is lossless and
  // has to match exactly; JPEG is lossy and may be off by 8.
  const Case cases[] = {{"a.png", brimlo::doubles::EncodeTestPng(64, 48, 0xc86432ff), 0},
                        {"a.jpg", brimlo::doubles::EncodeTestJpeg(64, 48, 0xc86432ff), 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedImage decoded = DecodeImageFile(WriteFile(dir.path() / c.name, c.bytes));
    ASSERT_TRUE(decoded.bitmap) << decoded.error;
    EXPECT_EQ(decoded.bitmap->width, 64);
    EXPECT_EQ(decoded.bitmap->height, 48);
    const uint8_t* centre = decoded.bitmap->At(32, 24);
    EXPECT_NEAR(centre[0], 0xc8, c.tolerance);
    EXPECT_NEAR(centre[1], 0x64, c.tolerance);
    EXPECT_NEAR(centre[2], 0x32, c.tolerance);
    EXPECT_EQ(centre[3], 0xff);
    // 0xc8 is 200, so the corner's red has to be below 150.
    EXPECT_LT(decoded.bitmap->At(0, 0)[0], 0xc8 * 3 / 4) << "the border";
  }
}

TEST(ImageFile, WhatIsNoPictureWithinTheLimitsIsRefusedWithAReason) {
  const TempDir dir;
  const std::string png = brimlo::doubles::EncodeTestPng(64, 32, 0x336699ff);
  ImageLimits small;
  small.maxSide = 48;
  ImageLimits fewBytes;
  // One byte less than the file has, the closest limit that still refuses it.
  fewBytes.maxFileBytes = png.size() - 1;
  struct Case {
    const char* name;
    std::string bytes;
    ImageLimits limits;
    const char* reason;
  };
  // The reason shows how far decoding got. A width of 5000 is read from the header and then
  // refused by the default limit, while 60000 already fails as a header. Half a PNG still has its
  // header, so it fails later, as damaged.
  const Case cases[] = {
      {"text.png", "this is not a picture", {}, "unreadable picture header"},
      {"empty.png", "", {}, "empty"},
      {"huge_header.png", brimlo::doubles::PngHeaderClaiming(60000, 10), {}, "unreadable picture header"},
      {"large_header.png", brimlo::doubles::PngHeaderClaiming(5000, 10), {}, "over the limit of 4096"},
      {"wide.png", png, small, "over the limit of 48"},
      {"truncated.png", png.substr(0, png.size() / 2), {}, "damaged"},
      {"big_file.png", png, fewBytes, "bytes over the limit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = WriteFile(dir.path() / c.name, c.bytes);
    const DecodedImage decoded = DecodeImageFile(file, c.limits);
    EXPECT_FALSE(decoded.bitmap);
    EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << decoded.error;
    EXPECT_NE(decoded.error.find(c.name), std::string::npos) << "names the file: " << decoded.error;
    EXPECT_EQ(decoded.error.find(dir.path().string()), std::string::npos) << "not its folder";
  }
  EXPECT_FALSE(DecodeImageFile(dir.path() / "missing.png").bitmap);
  EXPECT_FALSE(DecodeImageFile(dir.path()).bitmap) << "a folder";
}

}  // namespace
}  // namespace engine
