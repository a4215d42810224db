/*
 * Tests painting shapes into a bitmap and the shapes themselves. A shape is a function from a
 * point to a signed distance, negative inside, which the painter turns into soft-edged coverage.
 */
#include <gtest/gtest.h>

#include "engine/render/shape_painter.h"

namespace engine {
namespace {

int Channel(const Bitmap& b, glm::vec2 at, int channel) {
  // From shape units (-1 to 1, y up) to the pixel there.
  const int x = static_cast<int>((at.x + 1) / 2 * static_cast<float>(b.width));
  // Rows run downwards, so y is flipped: in a 64 pixel bitmap (0.8, 0.8) is column 57, row 6. An x
  // of 1 or a y of -1 would land one past the edge.
  const int y = static_cast<int>((1 - at.y) / 2 * static_cast<float>(b.height));
  return b.At(x, y)[channel];
}

TEST(ShapePainter, FillsInsideNotOutsideWithASoftEdge) {
  Bitmap b(64, 64);
  ShapePainter(b).Fill(shapes::Circle({0, 0}, 0.5f), {1, 0, 0, 1});
  EXPECT_EQ(Channel(b, {0, 0}, 0), 255);
  EXPECT_EQ(Channel(b, {0, 0}, 3), 255);
  EXPECT_EQ(Channel(b, {0.8f, 0.8f}, 3), 0);
  int partial = 0;
  // Row 32 crosses the circle's edge twice, so 2 to 4 partial pixels mean one or two on each side.
  for (int x = 0; x < 64; ++x) partial += b.At(x, 32)[3] > 0 && b.At(x, 32)[3] < 255;
  EXPECT_GE(partial, 2) << "the edge is anti-aliased";
  EXPECT_LE(partial, 4) << "by about a pixel";
}

TEST(ShapePainter, BlendsPremultipliedAndMasksOneChannel) {
  Bitmap b(16, 16);
  ShapePainter painter(b);
  painter.Fill(shapes::RoundedBox({0, 0}, {1, 1}), {1, 1, 1, 1});
  painter.Fill(shapes::RoundedBox({0, 0}, {1, 1}), {0, 0, 1, 0.5f});
  const uint8_t* p = b.At(8, 8);
  // Half-strength blue over white leaves red at 255 * 0.5, about 128, while blue gets half from
  // each layer.
  EXPECT_NEAR(p[0], 128, 1);
  EXPECT_NEAR(p[2], 255, 1);
  EXPECT_EQ(p[3], 255);
  Bitmap mask(16, 16);
  ShapePainter(mask).Mask(shapes::Circle({0, 0}, 0.5f), 1, 0.5f);
  EXPECT_NEAR(mask.At(8, 8)[1], 128, 1);
  EXPECT_EQ(mask.At(8, 8)[0], 0);
}

TEST(Shapes, ConcaveAndCombinedShapesHaveTheirHoles) {
  const Shape star = shapes::Star({0, 0}, 5, 1, 0.4f);
  EXPECT_LT(star({0, 0.9f}), 0) << "a tip";
  EXPECT_GT(star({0, -0.9f}), 0) << "between two lower tips";
  const Shape moon = shapes::Subtract(shapes::Circle({0, 0}, 1), shapes::Circle({0.5f, 0}, 0.8f));
  EXPECT_LT(moon({-0.9f, 0}), 0);
  // This point is 0.2 from the centre of the cut-out circle, well within its 0.8.
  EXPECT_GT(moon({0.3f, 0}), 0);
  const Shape arc = shapes::Arc({0, 0}, 1, 0.1f, 0, 3.14159f);
  EXPECT_LT(arc({0, 1}), 0);
  EXPECT_GT(arc({0, -1}), 0) << "the lower half is not swept";
  // Growing by 0.5 moves the edge from 1 to 1.5, so x = 2 is 0.5 outside.
  EXPECT_NEAR(shapes::Grow(shapes::Circle({0, 0}, 1), 0.5f)({2, 0}), 0.5f, 1e-6f);
}

}  // namespace
}  // namespace engine
