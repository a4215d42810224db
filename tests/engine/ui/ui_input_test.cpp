#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/input/pointer_handler.h"
#include "engine/input/pointer_input.h"
#include "engine/physics/physics_scene.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_element_making.h"
#include "support/ui_driver.h"
#include "ui/ui_input.h"

namespace engine {
namespace {

using brimlo::testing::UiDriver;

// Counts the presses that reach its 3D object.
struct PressCounter : Component, IPointerHandler {
  void OnPointerDown() override { ++downs; }
  int downs = 0;
};

// A 100 × 100 rect with an image that catches the pointer and a button on it.
Button& MakeButton(Runtime& runtime, std::string name, SceneObject& parent) {
  SceneObject& object = CreateRect(runtime, std::move(name), parent).Object();
  object.AddComponent<Image>();
  return object.AddComponent<Button>();
}

// A camera looking down on a box that fills the middle of the screen (540 ± 96, 960 ± 96) and a
// canvas with a 100 × 100 button over the box's centre.
struct ButtonOverBox {
  static constexpr glm::vec2 kCentre{540, 960};
  static constexpr glm::vec2 kBoxOnly{620, 960};
  static constexpr glm::vec2 kNothing{540, 300};

  Application runtime;
  PointerInput& pointer = runtime.Module<PointerInput>();
  PressCounter* box = nullptr;
  Canvas& canvas = CreateCanvas(runtime, "Canvas", 0);
  Button& button = MakeButton(runtime, "Button", canvas.Object());
  int clicks = 0;
  UiDriver ui{runtime};

  ButtonOverBox() {
    SceneObject& eye = runtime.CreateObject("camera");
    eye.GetTransform().SetPositionAndRotation({0, 10, 0},
                                              glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    camera.isMain = true;
    box = &testing::StaticBox(runtime, "box", glm::vec3(0), glm::vec3(1)).AddComponent<PressCounter>();
    button.onClick.Add([this] { ++clicks; });
  }

  void Frames(int n) { testing::Frames(runtime, n); }
};

TEST(UiInput, APressAndReleaseOnAButtonClickItAndNeverReachTheBoxBehind) {
  ButtonOverBox s;
  s.ui.TapAt(ButtonOverBox::kCentre);
  EXPECT_EQ(s.clicks, 1);
  EXPECT_EQ(s.box->downs, 0);

  s.ui.TapAt(ButtonOverBox::kBoxOnly);
  EXPECT_EQ(s.clicks, 1);
  EXPECT_EQ(s.box->downs, 1) << "the box still takes presses beside the button";

  // Press and release inside one frame: a quick tap.
  s.pointer.InjectPress(ButtonOverBox::kCentre);
  s.pointer.InjectRelease(ButtonOverBox::kCentre);
  s.Frames(1);
  EXPECT_EQ(s.clicks, 2);
  EXPECT_EQ(s.box->downs, 1);
}

TEST(UiInput, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
  ButtonOverBox s;
  const struct {
    const char* name;
    glm::vec2 press, release;
  } cases[] = {
      {"pressed on it, released off it", ButtonOverBox::kCentre, ButtonOverBox::kNothing},
      {"pressed off it, released on it", ButtonOverBox::kNothing, ButtonOverBox::kCentre},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.pointer.InjectPress(c.press);
    s.Frames(1);
    s.pointer.InjectMove(c.release);
    s.pointer.InjectRelease(c.release);
    s.Frames(1);
    EXPECT_EQ(s.clicks, 0);
  }
}

TEST(UiInput, ButtonsThatCannotBePressedIgnoreThePointer) {
  const struct {
    const char* name;
    void (*change)(Button&);
    bool boxGetsThePress;
  } cases[] = {
      {"not interactable", [](Button& b) { b.interactable = false; }, false},
      {"disabled", [](Button& b) { b.SetEnabled(false); }, false},
      {"hidden", [](Button& b) { b.Object().SetActive(false); }, true},
      {"its canvas hidden", [](Button& b) { b.Object().Parent()->SetActive(false); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonOverBox s;
    c.change(s.button);
    s.ui.TapAt(ButtonOverBox::kCentre);
    s.button.Click();
    EXPECT_EQ(s.clicks, 0);
    // The image of a button that cannot be pressed still covers the box.
    EXPECT_EQ(s.box->downs, c.boxGetsThePress ? 1 : 0);
  }
}

TEST(UiInput, AButtonThatStopsBeingInteractableWhileHeldDoesNotClick) {
  ButtonOverBox s;
  s.pointer.InjectPress(ButtonOverBox::kCentre);
  s.Frames(1);
  s.button.interactable = false;
  s.pointer.InjectRelease(ButtonOverBox::kCentre);
  s.Frames(1);
  EXPECT_EQ(s.clicks, 0);
}

// The pointer's pick asks the controls first; a canvas covers the box only while it is active,
// enabled and not on its way out, and the ray behind it still finds the box.
TEST(UiInput, ACanvasCoversThePointsOfItsTargetsOnlyWhileItIsShown) {
  ButtonOverBox s;
  const auto expectCovered = [&](bool covered, const char* when) {
    EXPECT_EQ(s.pointer.Covered(ButtonOverBox::kCentre), covered) << when;
    EXPECT_EQ(s.pointer.Pick(ButtonOverBox::kCentre), covered ? nullptr : &s.box->Object()) << when;
    EXPECT_EQ(s.pointer.PickBehindCover(ButtonOverBox::kCentre), &s.box->Object()) << when;
    EXPECT_FALSE(s.pointer.Covered(ButtonOverBox::kBoxOnly)) << when;
  };
  expectCovered(true, "shown");
  s.canvas.Object().SetActive(false);
  expectCovered(false, "inactive");
  s.canvas.Object().SetActive(true);
  s.canvas.SetEnabled(false);
  expectCovered(false, "disabled");
  s.canvas.SetEnabled(true);
  expectCovered(true, "enabled again");
  s.runtime.Destroy(s.canvas.Object());
  expectCovered(false, "destroyed within the frame");
}

TEST(UiInput, TheTopmostTargetTakesThePress) {
  ButtonOverBox s;
  // A later sibling covers the button; a caption is no target and lets the press through to it.
  Button& cover = MakeButton(s.runtime, "Cover", s.canvas.Object());
  int coverClicks = 0;
  cover.onClick.Add([&] { ++coverClicks; });
  s.ui.TapAt(ButtonOverBox::kCentre);
  EXPECT_EQ(coverClicks, 1);
  EXPECT_EQ(s.clicks, 0);

  CreateRect(s.runtime, "Caption", cover.Object()).Object().AddComponent<TextLabel>().SetText("Play");
  s.ui.TapAt(ButtonOverBox::kCentre);
  EXPECT_EQ(coverClicks, 2) << "a caption leaves the press to its button";

  // An image on the button's child clicks the button above it.
  CreateRect(s.runtime, "Icon", cover.Object()).Object().AddComponent<Image>();
  s.ui.TapAt(ButtonOverBox::kCentre);
  EXPECT_EQ(coverClicks, 3);

  // A canvas made later but sorted lower draws underneath.
  Canvas& under = CreateCanvas(s.runtime, "Under", 0);
  under.sortingOrder = -1;
  Button& buried = MakeButton(s.runtime, "Buried", under.Object());
  int buriedClicks = 0;
  buried.onClick.Add([&] { ++buriedClicks; });
  s.ui.TapAt(ButtonOverBox::kCentre);
  EXPECT_EQ(buriedClicks, 0);
  EXPECT_EQ(coverClicks, 4);
  under.sortingOrder = 1;
  s.ui.TapAt(ButtonOverBox::kCentre);
  EXPECT_EQ(buriedClicks, 1);
  EXPECT_EQ(s.box->downs, 0);
}

TEST(UiInput, AFailingClickHandlerIsLoggedAndTheGameGoesOn) {
  ButtonOverBox s;
  s.button.onClick.Add([] { throw std::runtime_error("boom"); });
  log::Capture capture;
  s.ui.TapAt(ButtonOverBox::kCentre);
  EXPECT_TRUE(capture.Contains("boom"));
  EXPECT_EQ(s.clicks, 1);
  s.ui.TapAt(ButtonOverBox::kCentre);
  EXPECT_EQ(s.clicks, 2);
}

// Writes down the pointer events its element gets.
struct UiEventLog : Component, IPointerHandler {
  void OnPointerDown() override { events += "down "; }
  void OnPointerUp() override { events += "up "; }
  void OnPointerEnter() override { events += "enter "; }
  void OnPointerExit() override { events += "exit "; }
  std::string events;
};

TEST(UiInput, AnElementWithAPointerHandlerGetsThePointersEventsThroughItsGraphics) {
  ButtonOverBox s;
  // The handler sits on the canvas above the button, which has no graphic of its own.
  SceneObject& canvas = *s.button.Object().Parent();
  auto& log = canvas.AddComponent<UiEventLog>();
  s.pointer.InjectMove(ButtonOverBox::kNothing);
  s.Frames(1);
  s.pointer.InjectMove(ButtonOverBox::kCentre);
  s.Frames(1);
  s.ui.TapAt(ButtonOverBox::kCentre);
  s.pointer.InjectPress(ButtonOverBox::kCentre);
  s.Frames(1);
  s.pointer.InjectMove(ButtonOverBox::kNothing);
  s.pointer.InjectRelease(ButtonOverBox::kNothing);
  s.Frames(1);
  EXPECT_EQ(log.events, "enter down up down exit ") << "a release off the element is not its own";
  EXPECT_EQ(s.clicks, 1);
  EXPECT_EQ(s.box->downs, 0);
}

TEST(UiDriver, PressesNamedButtonsAndReadsLabels) {
  ButtonOverBox s;
  CreateRect(s.runtime, "Score", s.canvas.Object()).Object().AddComponent<TextLabel>().SetText("1,500");
  EXPECT_TRUE(s.ui.Press("Canvas/Button"));
  EXPECT_EQ(s.clicks, 1);
  EXPECT_EQ(s.ui.LabelText("Canvas/Score"), "1,500");
  EXPECT_EQ(s.ui.LabelText("Score"), "1,500");
}

}  // namespace
}  // namespace engine
