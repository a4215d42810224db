/*
 * Tests the chain of ever smaller pictures made by averaging. The chain starts with the full size
 * and ends at one pixel, each level being half the one before.
 */
#include "render/mip_chain.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MipChain, HalvesDownToOnePixelAveragingWhatEachPixelCovers) {
  Bitmap picture(4, 2);
  // The left half white and opaque, the right half transparent black.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x)
      for (int c = 0; c < 4; ++c) picture.At(x, y)[c] = 255;
  const std::vector<Bitmap> levels = MipChain(picture);
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[1].width, 2);
  EXPECT_EQ(levels[1].height, 1);
  EXPECT_EQ(levels[1].At(0, 0)[0], 255);
  EXPECT_EQ(levels[1].At(1, 0)[3], 0);
  EXPECT_EQ(levels[2].width, 1);
  EXPECT_EQ(levels[2].height, 1);
  // Half opaque and half clear averages to 127.5, which is rounded up.
  EXPECT_EQ(levels[2].At(0, 0)[3], 128);
}

TEST(MipChain, ASideOfOnePixelStaysAndAnEmptyPictureHasNoLevels) {
  Bitmap picture(1, 2);
  picture.At(0, 1)[0] = 200;
  // With a single column only the two rows are averaged: (0 + 200) / 2 = 100.
  const Bitmap half = HalfSize(picture);
  EXPECT_EQ(half.width, 1);
  EXPECT_EQ(half.height, 1);
  EXPECT_EQ(half.At(0, 0)[0], 100);
  EXPECT_TRUE(MipChain(Bitmap{}).empty());
}

}  // namespace
}  // namespace engine
