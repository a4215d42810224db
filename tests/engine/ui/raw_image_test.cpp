/*
 * Checks where a RawImage draws its picture: first the pure fitting calculation on given sizes,
 * then the same calculation applied to an element's laid-out rect as pictures are set and removed.
 * A missing picture, a picture without area and an element without a rect each have a defined
 * result.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/application.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_element_making.h"

namespace engine {
namespace {

TEST(RawImage, FittedKeepsThePicturesProportionsCentredUnlessStretched) {
  // Contain uses the smaller of the two side ratios and centres the result. For 200 x 100 that is
  // min(0.5, 2) = 0.5, giving 100 x 50 around y = 120, so 95 to 145. A picture with a zero side
  // shrinks to the centre point (60, 120), even when stretching.
  const struct {
    const char* name;
    glm::vec2 picture;
    RawImage::Fit fit;
    ScreenRect drawn;  // in a 100 x 200 area at (10, 20)
  } cases[] = {
      {"landscape: bands above and below", {200, 100}, RawImage::Fit::Contain, {{10, 95}, {110, 145}}},
      {"tall portrait: bands left and right", {100, 400}, RawImage::Fit::Contain, {{35, 20}, {85, 220}}},
      {"same proportions fill the area", {50, 100}, RawImage::Fit::Contain, {{10, 20}, {110, 220}}},
      {"a small picture grows", {4, 4}, RawImage::Fit::Contain, {{10, 70}, {110, 170}}},
      {"stretch fills the area", {200, 100}, RawImage::Fit::Stretch, {{10, 20}, {110, 220}}},
      {"no width", {0, 100}, RawImage::Fit::Stretch, {{60, 120}, {60, 120}}},
      {"no height", {100, 0}, RawImage::Fit::Contain, {{60, 120}, {60, 120}}},
  };
  const ScreenRect area{{10, 20}, {110, 220}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RawImage::Fitted(area, c.picture, c.fit), c.drawn);
  }
}

TEST(RawImage, DrawnRectFitsThePictureIntoItsElementOnTheScreen) {
  Application runtime;
  Canvas& canvas = CreateCanvas(runtime, "Canvas", 0);
  RawImage& image =
      CreateRect(runtime, "ad", canvas.Object(), {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 600}})
          .Object()
          .AddComponent<RawImage>();
  const ScreenRect rect = image.Layout()->Rect();
  EXPECT_EQ(image.DrawnRect(), (ScreenRect{rect.Centre(), rect.Centre()})) << "no picture yet";
  const uint64_t version = image.Version();
  image.SetPicture(std::make_shared<Bitmap>(160, 90));
  // Setting a picture must change the version; the test relies only on the difference, not on its
  // direction or size.
  EXPECT_NE(image.Version(), version);
  // The fit was never set, so this also pins Contain as the default.
  EXPECT_EQ(image.DrawnRect(), RawImage::Fitted(rect, {160, 90}, RawImage::Fit::Contain));
  // A headless frame draws nothing and keeps the picture as it is.
  runtime.Frame(1.0 / 60.0);
  ASSERT_TRUE(image.Picture());
  EXPECT_EQ(image.Picture()->width, 160);
  image.SetPicture(nullptr);
  EXPECT_FALSE(image.Picture());

  RawImage& loose = runtime.CreateObject("no rect").AddComponent<RawImage>();
  loose.SetPicture(std::make_shared<Bitmap>(10, 10));
  // Without a rect there is no area to fit into, so the result is an empty default rect even
  // though a picture is set.
  EXPECT_EQ(loose.DrawnRect(), ScreenRect{});
}

}  // namespace
}  // namespace engine
