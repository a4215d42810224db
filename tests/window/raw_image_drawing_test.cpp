/*
 * Draws pictures through RawImage components on a UI canvas and checks single pixels of the frame
 * read back. The tests follow one path: make a canvas, hang raw images and plain sprites on it,
 * draw a frame, then compare pixels at points worked out by hand from the rects. Pictures, tints
 * and enabled states take effect in the drawing, so a frame has to be drawn between a change and
 * the check of its pixels, its log line or the texture count. A blue sprite behind the raw image
 * often serves as the known colour for places it leaves uncovered.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/log.h"
#include "engine/ui/raw_image.h"
#include "platform/window_backend.h"
#include "ui_drawing_fixture.h"

namespace brimlo::testing {
namespace {

using Rgba = std::array<uint8_t, 4>;

// A picture of one colour (straight alpha).
std::shared_ptr<const engine::Bitmap> Plain(int width, int height, Rgba colour) {
  auto picture = std::make_shared<engine::Bitmap>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) std::copy(colour.begin(), colour.end(), picture->At(x, y));
  return picture;
}

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

// Every test draws with desktop OpenGL and with OpenGL ES: the same calls must work in both.
class RawImageDrawing : public UiDrawing, public ::testing::WithParamInterface<bool> {
 protected:
  bool Gles() const override { return GetParam(); }

  // Puts the component on a new object below the parent, with a white tint so that the picture's
  // own colours reach the screen. The reference is good only until that object is destroyed.
  engine::RawImage& MakeRawImage(engine::SceneObject& parent, glm::vec2 at, glm::vec2 size,
                                 std::shared_ptr<const engine::Bitmap> picture) {
    auto& image = Rect(parent, at, size).Object().AddComponent<engine::RawImage>();
    image.color = {1, 1, 1, 1};
    image.SetPicture(std::move(picture));
    return image;
  }
  std::size_t Textures() const { return window->GetRenderer().RawImageTextures(); }
};

// The parameter is false for desktop GL and true for ES, and the lambda turns it into the suffix
// of the test's name.
INSTANTIATE_TEST_SUITE_P(Flavours, RawImageDrawing, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Es30" : "Core33"); });

TEST_P(RawImageDrawing, ShowsItsPicturesPixelsRightWayUpInItsRect) {
  // Four quadrants: red, green on top; blue, white below.
  auto picture = std::make_shared<engine::Bitmap>(40, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      // The 40 pixel picture fills an 80 pixel rect at (50, 60), so its quadrants meet at (90,
      // 100) on the screen. The point (60, 70) reads picture pixel (5, 5), which is red; a picture
      // drawn upside down would give blue there.
      const Rgba& colour = y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite);
      std::copy(colour.begin(), colour.end(), picture->At(x, y));
    }
  engine::Canvas& canvas = MakeCanvas();
  MakeRawImage(canvas.Object(), {50, 60}, {80, 80}, picture);
  const engine::Bitmap frame = DrawFrame();
  EXPECT_EQ(PixelAt(frame, 60, 70), glm::ivec3(255, 0, 0));
  EXPECT_EQ(PixelAt(frame, 120, 70), glm::ivec3(0, 255, 0));
  EXPECT_EQ(PixelAt(frame, 60, 130), glm::ivec3(0, 0, 255));
  EXPECT_EQ(PixelAt(frame, 120, 130), glm::ivec3(255, 255, 255));
  // Five pixels left of the rect, next to the red and blue quadrants, so neither colour may spill
  // over.
  const glm::ivec3 outside = PixelAt(frame, 45, 100);
  EXPECT_NE(outside, glm::ivec3(255, 0, 0));
  EXPECT_NE(outside, glm::ivec3(0, 0, 255));
}

TEST_P(RawImageDrawing, IsTintedAndBlendedWithItsStraightAlpha) {
  engine::Canvas& canvas = MakeCanvas();
  MakeImage(canvas.Object(), {0, 0}, {200, 200}, {0, 0, 1, 1});
  engine::RawImage& image =
      MakeRawImage(canvas.Object(), {50, 50}, {100, 100}, Plain(8, 8, {255, 255, 255, 128}));
  image.color = {1, 0, 0, 1};
  // Alpha 128 of 255 covers about 0.502: red gives 255 * 0.502 = 128 and the blue behind keeps 255
  // * 0.498 = 127. Without the multiplication by alpha, red would come out at 255.
  const glm::ivec3 half = PixelAt(DrawFrame(), 100, 100);
  EXPECT_NEAR(half.x, 128, 3) << "white tinted red, half covering";
  EXPECT_EQ(half.y, 0);
  EXPECT_NEAR(half.z, 127, 3) << "the blue image half shows through";
  image.color = {1, 1, 1, 0};
  EXPECT_EQ(PixelAt(DrawFrame(), 100, 100), glm::ivec3(0, 0, 255)) << "a transparent tint hides it";
}

TEST_P(RawImageDrawing, ContainLeavesBandsWhereStretchFillsTheRect) {
  struct Case {
    const char* name;
    glm::ivec2 picture;
    glm::vec2 rectSize;  // at (20, 20)
    engine::RawImage::Fit fit;
    glm::ivec2 shown[2], empty[2];
  };
  // A 100x50 picture contained in a 100x160 rect keeps its size and is centred, leaving (160 - 50)
  // / 2 = 55 pixels above and below. It covers y from 75 to 125, so (22, 77) lies just inside its
  // corner and (70, 30) in a band. The portrait case is the same turned sideways, and the stretch
  // case expects red at the very points that were bands in the first.
  const Case cases[] = {
      {"landscape on portrait: bands above and below",
       {100, 50},
       {100, 160},
       engine::RawImage::Fit::Contain,
       {{70, 100}, {22, 77}},
       {{70, 30}, {70, 170}}},
      {"portrait on landscape: bands left and right",
       {50, 100},
       {160, 100},
       engine::RawImage::Fit::Contain,
       {{100, 70}, {77, 22}},
       {{30, 70}, {170, 70}}},
      {"stretch fills the rect",
       {100, 50},
       {100, 160},
       engine::RawImage::Fit::Stretch,
       {{70, 30}, {70, 170}},
       {{125, 100}, {70, 185}}},
  };
  engine::Canvas& canvas = MakeCanvas();
  MakeImage(canvas.Object(), {0, 0}, {200, 200}, {0, 0, 1, 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RawImage& image =
        MakeRawImage(canvas.Object(), {20, 20}, c.rectSize, Plain(c.picture.x, c.picture.y, kRed));
    image.fit = c.fit;
    const engine::Bitmap frame = DrawFrame();
    for (glm::ivec2 at : c.shown) EXPECT_TRUE(IsRed(PixelAt(frame, at.x, at.y))) << at.x << ", " << at.y;
    for (glm::ivec2 at : c.empty)
      EXPECT_EQ(PixelAt(frame, at.x, at.y), glm::ivec3(0, 0, 255)) << at.x << ", " << at.y;
    // Otherwise this case's red would still be on the canvas when the next case reads its points.
    runtime.Destroy(image.Object());
  }
}

TEST_P(RawImageDrawing, ANewPictureShowsFromTheNextFrameInTheSameTexture) {
  engine::Canvas& canvas = MakeCanvas();
  engine::RawImage& image = MakeRawImage(canvas.Object(), {50, 50}, {100, 100}, Plain(16, 16, kRed));
  EXPECT_TRUE(IsRed(PixelAt(DrawFrame(), 100, 100)));
  // A video's frames: a new picture of the same size every frame.
  for (const Rgba& colour : {kGreen, kBlue}) {
    image.SetPicture(Plain(16, 16, colour));
    EXPECT_EQ(PixelAt(DrawFrame(), 100, 100), glm::ivec3(colour[0], colour[1], colour[2]));
  }
  image.SetPicture(Plain(32, 32, kWhite));
  EXPECT_EQ(PixelAt(DrawFrame(), 100, 100), glm::ivec3(255, 255, 255)) << "a picture of another size";
  // This is the only raw image here, so a texture left behind by the change from 16 to 32 pixels
  // would make the count 2.
  EXPECT_EQ(Textures(), 1u);
  // The last picture was white, so a stale texture that was still drawn would show as white.
  image.SetPicture(nullptr);
  EXPECT_NE(PixelAt(DrawFrame(), 100, 100), glm::ivec3(255, 255, 255)) << "no picture, nothing drawn";
}

TEST_P(RawImageDrawing, KeepsItsPlaceInTheHierarchyBetweenSprites) {
  engine::Canvas& canvas = MakeCanvas();
  MakeImage(canvas.Object(), {0, 0}, {200, 200}, {0, 0, 1, 1});
  engine::RawImage& image = MakeRawImage(canvas.Object(), {50, 50}, {100, 100}, Plain(4, 4, kRed));
  MakeImage(canvas.Object(), {100, 100}, {100, 100}, {0, 1, 0, 1});
  // An element under the raw image's own object comes after it too.
  MakeImage(image.Object(), {0, 0}, {20, 20}, {1, 1, 1, 1});
  const engine::Bitmap frame = DrawFrame();
  // Each point lies where a different set of elements overlaps: blue alone here, then red on blue,
  // green on red, and the white child on red.
  EXPECT_EQ(PixelAt(frame, 20, 20), glm::ivec3(0, 0, 255));
  EXPECT_TRUE(IsRed(PixelAt(frame, 80, 80))) << "over the sprite before it";
  EXPECT_EQ(PixelAt(frame, 120, 120), glm::ivec3(0, 255, 0)) << "under the sprite after it";
  EXPECT_EQ(PixelAt(frame, 55, 55), glm::ivec3(255, 255, 255)) << "under its child";
}

TEST_P(RawImageDrawing, TexturesGoWithTheirRawImages) {
  engine::Canvas& canvas = MakeCanvas();
  const std::size_t before = Textures();
  engine::RawImage* images[3];
  for (int i = 0; i < 3; ++i)
    images[i] = &MakeRawImage(canvas.Object(), {i * 60.0f, 0}, {50, 50}, Plain(8, 8, kRed));
  DrawFrame();
  EXPECT_EQ(Textures(), before + 3);
  runtime.Destroy(images[0]->Object());
  runtime.Destroy(images[1]->Object());
  // The count is read after two frames, which leaves room for a release that comes one frame after
  // the destruction.
  DrawFrame();
  DrawFrame();
  EXPECT_EQ(Textures(), before + 1);
  // A raw image that stays hidden gives its texture up after a while, and shows again when shown.
  images[2]->SetEnabled(false);
  // 130 frames are about 2.2 seconds of game time, by which the hidden image's texture must be
  // gone.
  for (int frame = 0; frame < 130; ++frame) runtime.Frame(1.0 / 60.0);
  EXPECT_EQ(Textures(), before);
  // No picture is set again: the component still has its own, from which the texture must be made
  // anew.
  images[2]->SetEnabled(true);
  EXPECT_TRUE(IsRed(PixelAt(DrawFrame(), 125, 25)));
}

TEST_P(RawImageDrawing, APictureTheTextureCannotHoldIsLeftOutWithALogLine) {
  engine::Canvas& canvas = MakeCanvas();
  MakeImage(canvas.Object(), {0, 0}, {200, 200}, {0, 0, 1, 1});
  auto torn = std::make_shared<engine::Bitmap>(16, 16);
  // 16x16 RGBA pixels need 1024 bytes; with 100 left, the size no longer matches the data.
  torn->pixels.resize(100);
  const std::shared_ptr<const engine::Bitmap> refused[] = {torn, Plain(100000, 1, kRed)};
  for (const auto& picture : refused) {
    SCOPED_TRACE(picture->width);
    // Made anew for each picture and before its frame, so that each refusal has to log its own
    // line.
    const engine::log::Capture log;
    engine::RawImage& image = MakeRawImage(canvas.Object(), {50, 50}, {100, 100}, picture);
    EXPECT_EQ(PixelAt(DrawFrame(), 100, 100), glm::ivec3(0, 0, 255));
    EXPECT_TRUE(log.Contains("cannot be shown"));
    // Set on the same component, to show that one refusal does not block later pictures.
    image.SetPicture(Plain(8, 8, kRed));
    EXPECT_TRUE(IsRed(PixelAt(DrawFrame(), 100, 100))) << "the next picture shows";
    runtime.Destroy(image.Object());
  }
}

}  // namespace
}  // namespace brimlo::testing
