/*
 * Checks layout by building a small canvas in an Application, reading rectangles back and
 * comparing them with numbers worked out by hand. The screen size is set before the canvas is
 * made, or changed later and followed by a frame; the canvas turns it into a scale and a size in
 * canvas units. Elements are placed by anchors, pivot, position and size, then read through Rect
 * and Position in screen pixels, and through AnchoredPosition and Size in canvas units. At 1080
 * wide with match 0 the scale is 1, so the later tests can treat both units as equal.
 */
#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/scene/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_element_making.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// Absolute tolerance for pixels and canvas units alike. Scale factors are compared more tightly,
// at 1e-5, since an error there is multiplied by the coordinates.
constexpr float kTolerance = 1e-3f;

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

void ExpectRect(const ScreenRect& actual, glm::vec2 min, glm::vec2 max) {
  ExpectNear(actual.min, min, "min");
  ExpectNear(actual.max, max, "max");
}

// The expected scales fit a 1080 x 1920 reference: match 0 takes the width ratio, match 1 the
// height ratio and 0.5 their geometric mean. For 1080 x 2400 the ratios are 1 and 1.25, which
// gives sqrt(1.25) = 1.118034, where a plain average would give 1.125.
TEST(CanvasScaler, MatchesWidthOrHeightOnALogScale) {
  const struct {
    int width, height;
    float match, scale;
  } cases[] = {
      {1080, 1920, 0, 1},        {1080, 1920, 1, 1},       {1080, 1920, 0.5f, 1},
      {1080, 2400, 0, 1},        {1080, 2400, 1, 1.25f},   {1080, 2400, 0.5f, 1.118034f},
      {720, 1280, 0, 2 / 3.0f},  {720, 1280, 1, 2 / 3.0f}, {720, 1280, 0.5f, 2 / 3.0f},
      {1440, 1920, 0, 4 / 3.0f}, {1440, 1920, 1, 1},       {1440, 1920, 0.5f, 1.154701f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " match " << c.match);
    Application runtime;
    runtime.Module<Screen>().SetSize(c.width, c.height);
    Canvas& canvas = CreateCanvas(runtime, "Canvas", c.match);
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f);
    // In canvas units the size is the screen divided by the scale: 1080 x 2400 at match 1 becomes
    // 864 x 1920.
    ExpectNear(canvas.Size(), glm::vec2(c.width, c.height) / c.scale, "canvas size");
    // The canvas's world is the screen: its transform sits at the centre with the scale.
    ExpectNear(glm::vec2(canvas.GetTransform().Position()), glm::vec2(c.width, c.height) * 0.5f, "centre");
    EXPECT_NEAR(canvas.GetTransform().LocalScale().x, c.scale, 1e-5f);
  }
}

TEST(UiRect, AnchorsPivotAndOffsetsResolveToScreenPixels) {
  const struct {
    const char* name;
    // In order: lower anchor, upper anchor, pivot, position, and a size added to the span between
    // the anchors. On 1080 x 1920 the stretched case gives 1080 - 40 by 1920 - 60, centred, hence
    // margins of 20 and 30. Anchor (0, 0) is the top left and y grows downwards.
    UiPlace place;
    glm::vec2 min, max;  // canvas units; the screen shows them times the canvas scale
  } cases[] = {
      {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}}, {440, 910}, {640, 1010}},
      {"top-left corner", {{0, 0}, {0, 0}, {0, 0}, {20, 30}, {200, 100}}, {20, 30}, {220, 130}},
      {"bottom-right corner", {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100}}, {860, 1790}, {1060, 1890}},
      {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}}, {20, 30}, {1060, 1890}},
      {"top bar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 150}}, {0, 10}, {1080, 160}},
      {"pivot off centre",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 1}, {100, 0}, {200, 100}},
       {590, 860},
       {790, 960}},
  };
  // The second screen has scale 2/3, so a left edge at 440 canvas units must land on pixel 293.33.
  for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{720, 1280}}) {
    Application runtime;
    runtime.Module<Screen>().SetSize(width, height);
    Canvas& canvas = CreateCanvas(runtime, "Canvas", 0);
    const float scale = canvas.ScaleFactor();
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << " on " << width << " x " << height);
      UiRect& rect = CreateRect(runtime, c.name, canvas.Object(), c.place);
      ExpectRect(rect.Rect(), c.min * scale, c.max * scale);
      // Not multiplied by the scale: these two stay the same on both screens.
      ExpectNear(rect.AnchoredPosition(), c.place.position, "anchored position");
      ExpectNear(rect.Size(), c.max - c.min, "size in canvas units");
    }
  }
}

TEST(UiRect, ChildrenLayOutInTheirParentAndScaleWithIt) {
  Application runtime;
  Canvas& canvas = CreateCanvas(runtime, "Canvas", 0);
  UiRect& parent =
      CreateRect(runtime, "parent", canvas.Object(), {{0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300}});
  UiRect& child =
      CreateRect(runtime, "child", parent.Object(), {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}});
  UiRect& filler = CreateRect(runtime, "filler", parent.Object());
  filler.Stretch();
  // The parent covers (100, 200) to (500, 500). The child's pivot, its bottom-right corner, sits
  // 10 inside the parent's, at (490, 490), and its 50 x 50 size reaches back to (440, 440).
  ExpectRect(child.Rect(), {440, 440}, {490, 490});
  ExpectRect(filler.Rect(), {100, 200}, {500, 500});
  ExpectNear(child.Position(), {490, 490}, "pivot");
  // Measured from the parent's pivot: 490 - 100 = 390 and 490 - 200 = 290.
  ExpectNear(parent.InverseTransformPoint({490, 490}), {390, 290}, "in the parent's units");

  // The scale works around the parent's pivot, its top-left corner.
  parent.GetTransform().SetLocalScale({2, 2, 1});
  // Distances from (100, 200) double: 440 becomes 100 + 2 * 340 = 780 across and 200 + 2 * 240 =
  // 680 down.
  ExpectRect(child.Rect(), {780, 680}, {880, 780});
  ExpectNear(parent.InverseTransformPoint({880, 780}), {390, 290}, "in the parent's units");

  // A parent that grows keeps its children where their anchors put them.
  parent.GetTransform().SetLocalScale({1, 1, 1});
  parent.SetSizeDelta({600, 300});
  // The parent's right edge moved from 500 to 700, and the child anchored to it moved by the same
  // 200, while the stretched filler grew.
  ExpectRect(child.Rect(), {640, 440}, {690, 490});
  ExpectRect(filler.Rect(), {100, 200}, {700, 500});
  ExpectNear(child.AnchoredPosition(), {-10, -10}, "kept");
}

TEST(UiRect, ANewScreenSizeKeepsAnchoredPositions) {
  Application runtime;
  Canvas& canvas = CreateCanvas(runtime, "Canvas", 0);
  UiRect& bottom =
      CreateRect(runtime, "bottom", canvas.Object(), {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50}, {200, 100}});
  UiRect& inner = CreateRect(runtime, "inner", bottom.Object(), {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}});
  runtime.Frame(1.0 / 60);
  ExpectRect(bottom.Rect(), {440, 1770}, {640, 1870});

  runtime.Module<Screen>().SetSize(1080, 2400);
  runtime.Frame(1.0 / 60);
  // With match 0 the scale stays 1 and the canvas grows to 2400 units high, so the element's
  // bottom edge is at 2400 - 50 = 2350.
  ExpectRect(bottom.Rect(), {440, 2250}, {640, 2350});
  ExpectRect(inner.Rect(), {445, 2255}, {455, 2265});
  ExpectNear(bottom.AnchoredPosition(), {0, -50}, "bottom");
  ExpectNear(inner.AnchoredPosition(), {5, 5}, "inner");
}

TEST(UiRect, MovingTheTransformMovesTheElement) {
  Application runtime;
  Canvas& canvas = CreateCanvas(runtime, "Canvas", 0);
  UiRect& from =
      CreateRect(runtime, "from", canvas.Object(), {{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50}});
  UiRect& holder =
      CreateRect(runtime, "holder", canvas.Object(), {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {300, 300}});
  UiRect& icon = CreateRect(runtime, "icon", from.Object(),
                            {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20}});
  ExpectNear(icon.Position(), {100, 100}, "starts on its anchor");

  // As a flying icon does: to another parent keeping its place, then moved by its transform.
  icon.Object().SetParent(&holder.Object(), true);
  ExpectNear(icon.Position(), {100, 100}, "kept in place");
  icon.GetTransform().SetPosition({400, 500, 0});
  ExpectRect(icon.Rect(), {390, 490}, {410, 510});
  // The holder's centre is (1080 - 150, 1920 - 150) = (930, 1770), and the icon is anchored there:
  // 400 - 930 = -530 and 500 - 1770 = -1270.
  ExpectNear(icon.AnchoredPosition(), {-680 + 150, -1420 + 150}, "measured in the new parent");

  runtime.Frame(1.0 / 60);
  runtime.Module<Screen>().SetSize(1080, 2400);
  runtime.Frame(1.0 / 60);
  // The holder's centre went down by 480 with the screen's bottom edge, and the kept offset takes
  // the icon from 500 to 980.
  ExpectNear(icon.Position(), {400, 980}, "follows its new parent's anchors");
}

TEST(UiRect, AnElementMovedToAnotherParentIsAnchoredThereAtOnce) {
  Application runtime;
  Canvas& canvas = CreateCanvas(runtime, "Canvas", 0);
  UiRect& from =
      CreateRect(runtime, "from", canvas.Object(), {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200}});
  UiRect& to = CreateRect(runtime, "to", canvas.Object(), {{0, 0}, {0, 0}, {0, 0}, {500, 500}, {200, 200}});
  UiRect& badge = CreateRect(runtime, "badge", from.Object(), {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 20}});
  ExpectNear(badge.Position(), {300, 300}, "on the old parent's corner");

  // Passing true keeps the place on screen, so the anchored position has to be worked out anew:
  // the new corner is (700, 700), and 300 - 700 = -400.
  badge.Object().SetParent(&to.Object(), true);
  ExpectNear(badge.Position(), {300, 300}, "kept in place");
  ExpectNear(badge.AnchoredPosition(), {-400, -400}, "measured from the new parent's corner");
  // The new parent grows before another frame runs: the badge keeps its place against the corner.
  to.SetSizeDelta({400, 400});
  ExpectNear(badge.AnchoredPosition(), {-400, -400}, "kept");
  // The corner is now (900, 900), and 900 - 400 = 500. No frame runs in this test, so reparenting
  // and resizing must both take effect on the next read.
  ExpectNear(badge.Position(), {500, 500}, "moved with the corner");
}

}  // namespace
}  // namespace engine
