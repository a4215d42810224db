/*
 * Draws canvases of images and labels in a small window and reads pixels back to check where ink
 * lands and in which colour. Tests build their elements with the fixture's helpers, call DrawFrame
 * and sample the returned bitmap. Elements, sprites and atlas contents live on between frames, so
 * a test can change one field, draw again and compare. Sampled points keep a little clear of
 * edges, and the checked colours are mostly pure red so that IsRed can tell them from the
 * backdrop.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/render/shape_painter.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"
#include "ui_drawing_fixture.h"

namespace brimlo::testing {
namespace {

TEST_F(UiDrawing, AnImageCoversItsRectInItsColour) {
  engine::Canvas& canvas = MakeCanvas();
  MakeImage(canvas.Object(), {20, 40}, {100, 50}, {1, 0, 0, 1});
  const engine::Bitmap picture = DrawFrame();
  // The rect spans x from 20 to 120 and y from 40 to 90. The two red samples lie just inside
  // opposite corners, the other two a couple of pixels past the right and bottom edges.
  EXPECT_TRUE(IsRed(PixelAt(picture, 21, 41)));
  EXPECT_TRUE(IsRed(PixelAt(picture, 118, 88)));
  EXPECT_FALSE(IsRed(PixelAt(picture, 122, 60)));
  EXPECT_FALSE(IsRed(PixelAt(picture, 60, 92)));
}

TEST_F(UiDrawing, BarAndPieFillsShowTheirShareFromTheRightSide) {
  struct Case {
    engine::FillMethod method;
    bool reversed;
    bool clockwise;
    float amount;
    // With y downwards, a vertical fill of 0.3 that rises from the bottom covers offsets 70 to
    // 100, so 85 is shown and 40 is hidden. A quarter pie starts at the top: clockwise it takes
    // the upper right, and either turning it or reversing it moves it to the upper left.
    glm::ivec2 shown, hidden;  // offsets inside a 100 x 100 image
  };
  const Case cases[] = {
      {engine::FillMethod::Horizontal, false, true, 0.5f, {25, 50}, {75, 50}},
      {engine::FillMethod::Horizontal, true, true, 0.5f, {75, 50}, {25, 50}},
      {engine::FillMethod::Vertical, false, true, 0.3f, {50, 85}, {50, 40}},
      {engine::FillMethod::Radial360, false, true, 0.25f, {75, 25}, {25, 25}},
      {engine::FillMethod::Radial360, false, false, 0.25f, {25, 25}, {75, 25}},
      {engine::FillMethod::Radial360, true, true, 0.25f, {25, 25}, {75, 25}},
  };
  engine::Canvas& canvas = MakeCanvas();
  engine::Image& image = MakeImage(canvas.Object(), {50, 50}, {100, 100}, {1, 0, 0, 1});
  image.type = engine::Image::Type::Filled;
  for (const Case& c : cases) {
    // The last digit names the flags of a failing case: 0 for neither, 1 for clockwise, 2 for
    // reversed, 3 for both.
    SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.reversed * 2 + c.clockwise);
    image.fillMethod = c.method;
    image.fillReversed = c.reversed;
    image.fillClockwise = c.clockwise;
    image.fillAmount = c.amount;
    const engine::Bitmap picture = DrawFrame();
    EXPECT_TRUE(IsRed(PixelAt(picture, 50 + c.shown.x, 50 + c.shown.y)));
    EXPECT_FALSE(IsRed(PixelAt(picture, 50 + c.hidden.x, 50 + c.hidden.y)));
  }
  // The image keeps the last case's radial method, and (100, 100) is its centre, where a pie slice
  // of any angle would begin.
  image.fillAmount = 0;
  const engine::Bitmap empty = DrawFrame();
  EXPECT_FALSE(IsRed(PixelAt(empty, 100, 100)));
}

TEST_F(UiDrawing, LaterElementsAndHigherCanvasesCoverEarlierOnes) {
  engine::Canvas& upper = MakeCanvas(1);
  engine::Canvas& lower = MakeCanvas(0);
  // Blue spans x from 0 to 100 and green from 50 to 150, so they overlap at (75, 25). Red lies
  // over blue's lower left, which puts both under (25, 75).
  MakeImage(lower.Object(), {0, 0}, {100, 100}, {0, 0, 1, 1});
  MakeImage(lower.Object(), {50, 0}, {100, 100}, {0, 1, 0, 1});
  MakeImage(upper.Object(), {0, 50}, {50, 50}, {1, 0, 0, 1});
  const engine::Bitmap picture = DrawFrame();
  EXPECT_EQ(PixelAt(picture, 25, 25), glm::ivec3(0, 0, 255));
  EXPECT_EQ(PixelAt(picture, 75, 25), glm::ivec3(0, 255, 0)) << "the later sibling covers the earlier";
  EXPECT_TRUE(IsRed(PixelAt(picture, 25, 75))) << "the higher canvas covers the lower, made first or not";
}

TEST_F(UiDrawing, AGroupsAlphaFadesEverythingUnderIt) {
  engine::Canvas& canvas = MakeCanvas();
  engine::UiRect& group = Rect(canvas.Object(), {0, 0}, {200, 200});
  // The group has no image of its own and the child is opaque white, so any fading seen below
  // comes from this value alone.
  group.alpha = 0.5f;
  engine::Image& image = MakeImage(group.Object(), {20, 20}, {50, 50}, {1, 1, 1, 1});
  // Switching the image off gives the bare backdrop at the very pixel compared later, so the test
  // needs no knowledge of the clear colour.
  image.SetEnabled(false);
  const glm::ivec3 backdrop = PixelAt(DrawFrame(), 40, 40);
  image.SetEnabled(true);
  const glm::ivec3 half = PixelAt(DrawFrame(), 40, 40);
  // White at half strength lands midway between backdrop and 255: a channel of 55 becomes 155. The
  // margin of 4 takes up rounding.
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(half[c], (backdrop[c] + 255) / 2, 4);
}

TEST_F(UiDrawing, APanelKeepsItsRoundedCornersWhenStretched) {
  engine::Canvas& canvas = MakeCanvas();
  MakeImage(canvas.Object(), {10, 60}, {180, 80}, {1, 0, 0, 1}, "panel");
  const engine::Bitmap picture = DrawFrame();
  EXPECT_FALSE(IsRed(PixelAt(picture, 11, 61))) << "the corner is cut round";
  EXPECT_TRUE(IsRed(PixelAt(picture, 100, 61))) << "the straight edge is not";
  EXPECT_TRUE(IsRed(PixelAt(picture, 11, 100)));
  // This point is 30 units in from the left and from the top, just past the corner piece on both
  // axes.
  EXPECT_TRUE(IsRed(PixelAt(picture, 40, 90))) << "28 units of corner, whatever the stretch";
}

TEST_F(UiDrawing, TextIsInkedWhereItsAlignmentPutsIt) {
  engine::Canvas& canvas = MakeCanvas();
  engine::UiRect& rect = Rect(canvas.Object(), {0, 50}, {200, 60});
  auto& label = rect.Object().AddComponent<engine::TextLabel>();
  label.SetText("Play");
  label.fontSize = 40;
  label.color = {1, 0, 0, 1};
  // Each call draws a fresh frame, so it sees the label as last changed. It counts strongly red
  // pixels in the label's rows, 50 to 109, with `to` left out; faint glyph edges don't count.
  auto inkedColumns = [&](int from, int to) {
    const engine::Bitmap picture = DrawFrame();
    int red = 0;
    for (int y = 50; y < 110; ++y)
      for (int x = from; x < to; ++x) red += IsRed(PixelAt(picture, x, y));
    return red;
  };
  label.alignment = engine::TextAlignment::MiddleLeft;
  EXPECT_GT(inkedColumns(0, 60), 100);
  EXPECT_EQ(inkedColumns(140, 200), 0);
  label.alignment = engine::TextAlignment::MiddleRight;
  EXPECT_EQ(inkedColumns(0, 60), 0);
  EXPECT_GT(inkedColumns(140, 200), 100);
  label.SetText("");
  EXPECT_EQ(inkedColumns(0, 200), 0);
}

TEST_F(UiDrawing, RegisteredSpritesArePaintedAheadAFewAFrameAndOnlyOnce) {
  auto& sprites = runtime.Module<engine::SpriteLibrary>();
  // The painters write here by reference, while each takes its own index by value because the loop
  // variable moves on.
  int painted[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    engine::SpriteSource source;
    // Slow painters: no more than two fit the frame's share of time for painting ahead.
    source.paint = [&painted, i](engine::Bitmap& b) {
      ++painted[i];
      std::this_thread::sleep_for(std::chrono::microseconds(1500));
      engine::ShapePainter(b).Fill(engine::shapes::Circle({0, 0}, 0.45f), {1, 1, 1, 1});
    };
    sprites.Register("slow " + std::to_string(i), source);
  }
  auto total = [&] { return painted[0] + painted[1] + painted[2]; };
  // No image names a slow sprite yet, so whatever is counted up to the next canvas was painted
  // ahead.
  MakeCanvas();
  DrawFrame();
  EXPECT_LT(total(), 3) << "the first frame paints only its share";
  // Stops as soon as all three are painted and gives up after five more frames, so a stalled queue
  // fails the check below instead of hanging.
  for (int frame = 0; frame < 5 && total() < 3; ++frame) DrawFrame();
  EXPECT_EQ(total(), 3) << "a few frames later every sprite is painted";
  // Shown now, none is painted again, and what was painted ahead is what shows.
  engine::Canvas& canvas = MakeCanvas();
  // The painter fills in white and the image's colour tints it red. The image's centre is at (52,
  // 52), and (22, 22) is near its corner, beyond the circle.
  MakeImage(canvas.Object(), {20, 20}, {64, 64}, {1, 0, 0, 1}, "slow 1");
  const engine::Bitmap picture = DrawFrame();
  EXPECT_TRUE(IsRed(PixelAt(picture, 52, 52)));
  EXPECT_FALSE(IsRed(PixelAt(picture, 22, 22))) << "outside the circle";
  EXPECT_EQ(painted[1], 1);
  EXPECT_EQ(total(), 3);
}

TEST_F(UiDrawing, AnUnknownSpriteDrawsAsAPlainRectangle) {
  engine::Canvas& canvas = MakeCanvas();
  MakeImage(canvas.Object(), {20, 20}, {40, 40}, {1, 0, 0, 1}, "never registered");
  // One pixel in from the corner is already filled, unlike the rounded panel sprite.
  EXPECT_TRUE(IsRed(PixelAt(DrawFrame(), 21, 21)));
}

}  // namespace
}  // namespace brimlo::testing

namespace brimlo::testing {
namespace {

TEST_F(UiDrawing, MoreTextThanTheAtlasHoldsStillDrawsEverything) {
  engine::Canvas& canvas = MakeCanvas();
  // Forty large, different texts overflow the text atlas within one frame.
  std::vector<engine::TextLabel*> labels;
  // The labels share one rect, since only the space their glyphs need matters here.
  for (int i = 0; i < 40; ++i) {
    engine::UiRect& rect = Rect(canvas.Object(), {0, 0}, {200, 200});
    auto& label = rect.Object().AddComponent<engine::TextLabel>();
    label.SetText("Text number " + std::to_string(i));
    label.fontSize = 300;
    labels.push_back(&label);
  }
  // Made last, so it is drawn over the labels and after their glyphs have overflowed the atlas.
  MakeImage(canvas.Object(), {150, 150}, {40, 40}, {1, 0, 0, 1});
  // The second frame begins with the atlas as the first overflow left it.
  for (int frame = 0; frame < 2; ++frame) {
    const engine::Bitmap picture = DrawFrame();
    EXPECT_TRUE(IsRed(PixelAt(picture, 170, 170))) << "frame " << frame << ": sprites after the overflow";
  }
  // The other 39 labels stay large, so the atlas is still under pressure when this one is drawn.
  // Its blue sets its pixels apart, and the red image starts at 150, outside the area counted.
  labels.back()->color = {0, 0, 1, 1};
  labels.back()->fontSize = 40;
  labels.back()->alignment = engine::TextAlignment::UpperLeft;
  const engine::Bitmap picture = DrawFrame();
  int blue = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 150; ++x) {
      const glm::ivec3 c = PixelAt(picture, x, y);
      blue += c.z > 200 && c.x < 60 && c.y < 60;
    }
  EXPECT_GT(blue, 50) << "the last label drawn after the overflow";
}

}  // namespace
}  // namespace brimlo::testing
