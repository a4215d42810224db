/*
 * Checks what an Image works out for drawing: the part of its rect a fill amount leaves visible,
 * and the colour left after opacity and a disabled button have had their say. Both are computed on
 * request from the current fields, so the tests set public members and read the result without
 * running a frame. Opacity comes from the element and its ancestors, greying from the button the
 * picture belongs to.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_element_making.h"

namespace engine {
namespace {

TEST(Image, AFilledImageShowsItsShareOfItsRect) {
  // Screen y grows downward, so a vertical bar from the bottom keeps the larger y values: 0.4 of
  // 100 is 40, shown from 160 to 200. Horizontally, 0.25 of 200 is 50, shown from 100 to 150, or
  // from 250 to 300 when reversed.
  const struct {
    const char* name;
    Image::Type type;
    FillMethod method;
    bool reversed;
    float amount;
    // The amount after clamping to 0..1: 1.5 becomes 1, -0.5 becomes 0, and NaN counts as 0. A
    // simple image reports 1 whatever its amount.
    float fill;
    ScreenRect shown;  // of a 200 × 100 image at (100, 100)
  } cases[] = {
      {"simple ignores the amount",
       Image::Type::Simple,
       FillMethod::Horizontal,
       false,
       0.3f,
       1,
       {{100, 100}, {300, 200}}},
      {"bar from the left",
       Image::Type::Filled,
       FillMethod::Horizontal,
       false,
       0.25f,
       0.25f,
       {{100, 100}, {150, 200}}},
      {"bar from the right",
       Image::Type::Filled,
       FillMethod::Horizontal,
       true,
       0.25f,
       0.25f,
       {{250, 100}, {300, 200}}},
      {"bar from the bottom",
       Image::Type::Filled,
       FillMethod::Vertical,
       false,
       0.4f,
       0.4f,
       {{100, 160}, {300, 200}}},
      {"bar from the top",
       Image::Type::Filled,
       FillMethod::Vertical,
       true,
       0.4f,
       0.4f,
       {{100, 100}, {300, 140}}},
      {"radial keeps the rect",
       Image::Type::Filled,
       FillMethod::Radial360,
       false,
       0.6f,
       0.6f,
       {{100, 100}, {300, 200}}},
      {"empty", Image::Type::Filled, FillMethod::Horizontal, false, 0, 0, {{100, 100}, {100, 200}}},
      {"over full", Image::Type::Filled, FillMethod::Horizontal, false, 1.5f, 1, {{100, 100}, {300, 200}}},
      {"below empty", Image::Type::Filled, FillMethod::Horizontal, false, -0.5f, 0, {{100, 100}, {100, 200}}},
      {"unset",
       Image::Type::Filled,
       FillMethod::Horizontal,
       false,
       std::nanf(""),
       0,
       {{100, 100}, {100, 200}}},
  };
  Application runtime;
  Canvas& canvas = CreateCanvas(runtime, "Canvas", 0);
  Image& image = CreateRect(runtime, "bar", canvas.Object(), {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100}})
                     .Object()
                     .AddComponent<Image>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One image serves all rows, so each row sets the four inputs again and nothing carries over
    // from the row before.
    image.type = c.type;
    image.fillMethod = c.method;
    image.fillReversed = c.reversed;
    image.fillAmount = c.amount;
    EXPECT_FLOAT_EQ(image.Fill(), c.fill);
    EXPECT_EQ(image.FilledRect(), c.shown);
  }
}

TEST(Image, OpacityMultipliesDownTheHierarchy) {
  Application runtime;
  Canvas& canvas = CreateCanvas(runtime, "Canvas", 0);
  UiRect& panel = CreateRect(runtime, "panel", canvas.Object());
  UiRect& icon = CreateRect(runtime, "icon", panel.Object());
  Image& image = icon.Object().AddComponent<Image>();
  image.color = {1, 0.5f, 0, 0.8f};
  panel.alpha = 0.5f;
  icon.alpha = 0.5f;
  // Alpha is 0.8 × 0.5 × 0.5 = 0.2, from the image's colour, its own rect and the panel; red,
  // green and blue are not touched by opacity.
  EXPECT_EQ(image.EffectiveColor(), (Color{1, 0.5f, 0, 0.2f}));
}

TEST(Image, AButtonThatCannotBePressedShowsGreyedWithItsCaption) {
  Application runtime;
  Canvas& canvas = CreateCanvas(runtime, "Canvas", 0);
  SceneObject& faceObject = CreateRect(runtime, "button", canvas.Object()).Object();
  Image& face = faceObject.AddComponent<Image>();
  Button& button = faceObject.AddComponent<Button>();
  face.color = {0.2f, 0.8f, 0.2f, 1};
  // A child of the button, so it greys along with the face, while the image below is a sibling
  // under the canvas and must keep its colour.
  Image& caption = CreateRect(runtime, "caption", button.Object()).Object().AddComponent<Image>();
  caption.color = {1, 1, 1, 1};
  Image& beside = CreateRect(runtime, "beside", canvas.Object()).Object().AddComponent<Image>();
  beside.color = {1, 1, 1, 1};

  button.interactable = false;
  const Color greyed = face.EffectiveColor();
  // The face starts with green 0.6 above red; greyed, the gap must fall below 0.5, while alpha
  // stays at 1 so the button does not turn see-through.
  EXPECT_LT(greyed.g - greyed.r, 0.6f - 0.1f) << "less saturated";
  EXPECT_LT(greyed.g, 0.8f) << "darker";
  EXPECT_EQ(greyed.a, 1);
  EXPECT_LT(caption.EffectiveColor().r, 1);
  EXPECT_EQ(beside.EffectiveColor(), (Color{1, 1, 1, 1})) << "only the button's own pictures";

  button.interactable = true;
  // Greying affects only the computed colour and never overwrites the color field, so enabling the
  // button brings back the exact original.
  EXPECT_EQ(face.EffectiveColor(), face.color);
  EXPECT_EQ(caption.EffectiveColor(), caption.color);
}

}  // namespace
}  // namespace engine
