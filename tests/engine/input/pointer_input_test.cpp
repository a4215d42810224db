/*
 * Drives PointerInput through whole frames and compares what came out as one string. PointerScene
 * sets up a main camera, three boxes with a Handler and one FrameStep; Run injects a frame's
 * events, runs the frame and returns the log both components write to. Since the log keeps the
 * order of the calls, a test sees which events came and also that they came before Update. The
 * table of SequenceCase covers presses, hovering, fingers and blockers; the single tests after it
 * mostly change the scene or inject from inside a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/pointer_handler.h"
#include "engine/input/pointer_input.h"
#include "engine/physics/physics_scene.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

using Event = PointerEvent;
using Kind = PointerEvent::Kind;

// Notes the pointer events of its object: "A.down".
struct Handler : Component, IPointerHandler {
  explicit Handler(std::string* l) : log(l) {}
  void Note(const char* what) { *log += Object().Name() + "." + what + " "; }
  void OnPointerDown() override { Note("down"); }
  void OnPointerEnter() override { Note("enter"); }
  void OnPointerExit() override { Note("exit"); }
  void OnPointerUp() override { Note("up"); }
  std::string* log;
};

// Notes, in each per-frame step, what the pointer says: "U" then p(ressed), r(eleased), d(own).
struct FrameStep : Component {
  FrameStep(std::string* l, PointerInput& i) : log(l), input(i) {}
  // Asks during Update, so the flags are those of the running frame: a press and a release
  // injected together give "Upr", without the d because the pointer is up again.
  void Update() override {
    *log += std::string("U") + (input.PressedThisFrame() ? "p" : "") +
            (input.ReleasedThisFrame() ? "r" : "") + (input.IsDown() ? "d" : "");
  }
  std::string* log;
  PointerInput& input;
};

// A camera looking straight down on boxes A at x = -1.5 and B at x = 1.5, and C on layer 2 lower
// on the screen; nothing at the screen's centre.
struct PointerScene {
  // Pixels on a screen whose centre is (540, 960), at 192 pixels a unit: A is at 540 - 1.5 * 192 =
  // 252 and C at 960 + 3 * 192 = 1536. A box 1 wide spans 192 pixels, so A covers x from 156 to
  // 348.
  static constexpr glm::vec2 kA{252, 960};
  static constexpr glm::vec2 kB{828, 960};
  static constexpr glm::vec2 kC{540, 1536};
  static constexpr glm::vec2 kEmpty{540, 960};

  Application runtime;
  std::string log;
  PointerInput& input = runtime.Module<PointerInput>();

  PointerScene() {
    SceneObject& eye = runtime.CreateObject("camera");
    // Turned 90 degrees about x, the camera looks along -y with +z up on the screen, which puts C,
    // at z = -3, below the centre.
    eye.GetTransform().SetPositionAndRotation({0, 10, 0},
                                              glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    camera.isMain = true;
    for (auto [name, at] : {std::pair{"A", glm::vec3(-1.5f, 0, 0)}, std::pair{"B", glm::vec3(1.5f, 0, 0)},
                            std::pair{"C", glm::vec3(0, 0, -3)}})
      testing::StaticBox(runtime, name, at, glm::vec3(1)).AddComponent<Handler>(&log);
    runtime.FindObject("C")->SetLayer(layers::kIgnoreRaycast);
    runtime.CreateObject("frame").AddComponent<FrameStep>(&log, input);
  }

  // Injects each frame's events before running it; the frames' notes are joined by " | ".
  std::string Run(const std::vector<std::vector<Event>>& frames) {
    // Clears the log alone; the pointer's position and hover stay, so a second Run goes on where
    // the first ended.
    log.clear();
    for (std::size_t i = 0; i < frames.size(); ++i) {
      if (i > 0) log += " | ";
      for (const Event& e : frames[i]) {
        if (e.kind == Kind::Press) input.InjectPress(e.position, e.pointerId);
        if (e.kind == Kind::Move) input.InjectMove(e.position, e.pointerId);
        if (e.kind == Kind::Release) input.InjectRelease(e.position, e.pointerId);
      }
      runtime.Frame(testing::kStep);
    }
    return log;
  }
};

Event Press(glm::vec2 at, int id = Event::kMouse) {
  return {Kind::Press, at, id};
}
Event Move(glm::vec2 at, int id = Event::kMouse) {
  return {Kind::Move, at, id};
}
Event Release(glm::vec2 at, int id = Event::kMouse) {
  return {Kind::Release, at, id};
}

struct SequenceCase {
  std::string name;
  std::vector<std::vector<Event>> frames;
  std::string expected;
  std::function<void(PointerScene&)> setUp = [](PointerScene&) {};
};

class PointerSequences : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(PointerSequences, DeliverObjectEventsBeforeThePerFrameSteps) {
  const SequenceCase& c = GetParam();
  PointerScene scene;
  // This frame's "U" is cleared by Run, so the expected text starts with the first frame of the
  // case.
  testing::Frames(scene.runtime, 1);
  c.setUp(scene);
  EXPECT_EQ(scene.Run(c.frames), c.expected);
}

using S = PointerScene;

// In release_over_another_object the press goes to A and the up to B, the object under the pointer
// by then. A lifted finger leaves A hovered: A.exit comes with the next press, on B. Finger 1,
// pressed while finger 0 is held, stays ignored until it is pressed anew, even after finger 0 is
// up. The blocker covers x < 400 and so the whole of A: the press there still gives "pd" but
// reaches no object.
INSTANTIATE_TEST_SUITE_P(
    Input, PointerSequences,
    ::testing::Values(SequenceCase{"press_and_release_in_one_frame",
                                   {{Press(S::kA), Release(S::kA)}, {}},
                                   "A.enter A.down A.up Upr | U"},
                      SequenceCase{"press_slide_off_and_back",
                                   {{Press(S::kA)}, {Move(S::kEmpty)}, {Move(S::kA)}, {Release(S::kA)}, {}},
                                   "A.enter A.down Upd | A.exit Ud | A.enter Ud | A.up Ur | U"},
                      SequenceCase{"hover_without_a_press",
                                   {{Move(S::kA)}, {}, {Move(S::kB)}, {Move(S::kEmpty)}},
                                   "A.enter U | U | A.exit B.enter U | B.exit U"},
                      SequenceCase{"release_over_another_object",
                                   {{Press(S::kA), Move(S::kB)}, {Release(S::kB)}},
                                   "A.enter A.down A.exit B.enter Upd | B.up Ur"},
                      SequenceCase{"a_second_finger_is_ignored",
                                   {{Press(S::kA, 0)},
                                    {Press(S::kB, 1), Move(S::kB, 1)},
                                    {Release(S::kB, 1)},
                                    {Release(S::kA, 0)},
                                    {Press(S::kB, 1)}},
                                   "A.enter A.down Upd | Ud | Ud | A.up Ur | A.exit B.enter B.down Upd"},
                      SequenceCase{"a_finger_down_while_another_held_stays_ignored",
                                   {{Press(S::kA, 0)},
                                    {Press(S::kB, 1)},
                                    {Release(S::kA, 0)},
                                    {Move(S::kB, 1)},
                                    {Release(S::kB, 1)}},
                                   "A.enter A.down Upd | Ud | A.up Ur | U | U"},
                      SequenceCase{"fingers_do_not_hover", {{Move(S::kA, 0)}}, "U"},
                      SequenceCase{
                          "a_blocker_keeps_its_area_from_the_objects",
                          {{Move(S::kA)}, {Press(S::kA)}, {Move(S::kB)}, {Release(S::kB)}},
                          "U | Upd | B.enter Ud | B.up Ur",
                          [](PointerScene& s) { s.input.AddBlocker([](glm::vec2 p) { return p.x < 400; }); }},
                      SequenceCase{"layer_2_is_never_picked",
                                   {{Press(S::kC)}, {Release(S::kC)}},
                                   "Upd | Ur",
                                   [](PointerScene& s) { s.input.SetPickMask(layers::kAll); }}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

TEST(PointerInput, AnObjectMovingUnderAStillPointerIsEntered) {
  PointerScene scene;
  EXPECT_EQ(scene.Run({{Move(S::kEmpty)}}), "U");
  // B now covers x from 444 to 636, over the pointer left at 540; the frame without events has to
  // pick again to find it.
  scene.runtime.FindObject("B")->GetTransform().SetPosition({0, 0, 0});
  EXPECT_EQ(scene.Run({{}}), "B.enter U");
}

TEST(PointerInput, ABlockerComingOverTheHoveredObjectIsAnExit) {
  PointerScene scene;
  EXPECT_EQ(scene.Run({{Move(S::kA)}}), "A.enter U");
  const int blocker = scene.input.AddBlocker([](glm::vec2) { return true; });
  EXPECT_EQ(scene.Run({{}}), "A.exit U");
  // The number from AddBlocker takes that blocker away again, and A is entered once more though
  // the pointer did not move.
  scene.input.RemoveBlocker(blocker);
  EXPECT_EQ(scene.Run({{}}), "A.enter U");
}

TEST(PointerInput, EventsInjectedDuringAFrameCountFromTheNext) {
  PointerScene scene;
  struct PressInUpdate : Component {
    bool pressed = false;
    void Update() override {
      // The exchange lets the first Update inject and the second not. The press is made while
      // frame 1 runs, so its events and flags belong to frame 2.
      if (!std::exchange(pressed, true)) GetRuntime().Module<PointerInput>().InjectPress(S::kB);
    }
  };
  scene.runtime.CreateObject("presser").AddComponent<PressInUpdate>();
  EXPECT_EQ(scene.Run({{}, {}}), "U | B.enter B.down Upd");
}

TEST(PointerInput, WithoutAMainCameraNothingIsPicked) {
  PointerScene scene;
  // Picking needs the main camera but the flags do not: the press still shows as "pd" and the
  // release as "r".
  scene.runtime.FindObject("camera")->SetActive(false);
  EXPECT_EQ(scene.Run({{Press(S::kA)}, {Release(S::kA)}}), "Upd | Ur");
}

}  // namespace
}  // namespace engine
