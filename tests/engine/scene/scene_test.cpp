/*
 * Runs small object trees through an Application with chosen frame lengths and checks when
 * lifecycle hooks fire, when destruction and scene loads take effect, and how time, lookup and
 * poses behave. Order checks go through Recorder, which appends "object.step" lines to a vector
 * owned by the test; the vector is compared whole, or searched where other lines do not matter.
 * Later tests check which per-step hooks a component type takes part in, read as a bit mask from
 * IdleStepsOf.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Records every lifecycle step it receives, prefixed with its object's name.
struct Recorder : Component {
  // Borrowed, not owned: the hooks write through it up to OnDestroy, so the vector has to be
  // declared before the Application.
  std::vector<std::string>* log;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  void Note(const char* step) { log->push_back(Object().Name() + "." + step); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }
};

using Steps = std::vector<std::string>;

TEST(Scene, LifecycleRunsInFrameOrder) {
  Steps steps;  // outlives the runtime, whose objects report their end into it
  Application runtime;
  runtime.CreateObject("a").AddComponent<Recorder>(&steps);
  // On an active object, Awake and OnEnable run inside AddComponent; Start waits for the next
  // frame, just ahead of the first FixedUpdate.
  EXPECT_EQ(steps, (Steps{"a.Awake", "a.OnEnable"}));
  runtime.Frame(kFrame);
  EXPECT_EQ(steps, (Steps{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(Scene, InactiveObjectsWakeOnFirstActivation) {
  Steps steps;  // outlives the runtime, whose objects report their end into it
  Application runtime;
  SceneObject& parent = runtime.CreateObject("p");
  // Switched off before the child exists, so the child is inactive through its parent from the
  // start and its recorder must stay silent, even over a whole frame.
  parent.SetActive(false);
  SceneObject& child = runtime.CreateObject("c", &parent);
  child.AddComponent<Recorder>(&steps);
  runtime.Frame(kFrame);
  EXPECT_TRUE(steps.empty());
  parent.SetActive(true);
  EXPECT_EQ(steps, (Steps{"c.Awake", "c.OnEnable"}));
  // Toggling takes effect at once, without a frame. The second activation adds OnEnable but no
  // second Awake.
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(steps, (Steps{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST(Scene, DestroyIsDeferredAndRefsReadNullAfterwards) {
  Steps steps;  // outlives the runtime, whose objects report their end into it
  Application runtime;
  SceneObject& parent = runtime.CreateObject("p");
  SceneObject& child = runtime.CreateObject("c", &parent);
  Ref<Recorder> recorder = RefTo(&child.AddComponent<Recorder>(&steps));
  Ref<SceneObject> childRef = child.GetRef();
  runtime.Destroy(parent);
  // Destroy only marks the tree: the reference still holds until the frame ends, while lookup by
  // name already skips the child.
  EXPECT_TRUE(recorder);
  EXPECT_EQ(runtime.FindObject("c"), nullptr) << "objects about to go are not found any more";
  // Drops the Awake and OnEnable lines, so the final comparison shows what happens after Destroy:
  // one last full frame of steps, then OnDisable and OnDestroy.
  steps.clear();
  runtime.Frame(kFrame);
  EXPECT_FALSE(recorder);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(recorder.Get(), nullptr);
  EXPECT_EQ(steps,
            (Steps{"c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"}));
  // Only the parent was passed to Destroy; an empty list shows that the child went with it.
  EXPECT_TRUE(runtime.Objects().empty());
}

TEST(Scene, ReparentingKeepsTheWorldPose) {
  Application runtime;
  SceneObject& parent = runtime.CreateObject("p");
  parent.GetTransform().SetPosition({10, 0, 0});
  parent.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  parent.GetTransform().SetLocalScale({2, 2, 2});
  SceneObject& item = runtime.CreateObject("i");
  item.GetTransform().SetPosition({1, 2, 3});
  // Keeps the world pose by default, so the local values are recomputed: under a parent of scale
  // 2, a world scale of 1 means a local scale of 0.5.
  item.SetParent(&parent);
  EXPECT_TRUE(glm::all(glm::epsilonEqual(item.GetTransform().Position(), glm::vec3(1, 2, 3), 1e-5f)));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(item.GetTransform().LossyScale(), glm::vec3(1), 1e-5f)));
  parent.GetTransform().SetPosition({20, 0, 0});
  // The parent moved from x = 10 to x = 20, which carries the item from 1 to 11.
  EXPECT_NEAR(item.GetTransform().Position().x, 11.0f, 1e-4f);
  item.SetParent(nullptr);
  EXPECT_NEAR(item.GetTransform().Position().x, 11.0f, 1e-4f);
  item.GetTransform().SetLocalPosition({0, 0, 0});
  // With false the local values are kept instead of the world pose, so a local position of zero
  // lands on the parent's origin at (20, 0, 0).
  item.SetParent(&parent, false);
  EXPECT_TRUE(glm::all(glm::epsilonEqual(item.GetTransform().Position(), glm::vec3(20, 0, 0), 1e-5f)));
}

TEST(Scene, LoadingASceneKeepsOnlyTheSurvivors) {
  Steps steps;  // outlives the runtime, whose objects report their end into it
  Application runtime;
  // The builder runs when the scene is loaded, not here, so the vector it captures by reference
  // must still be alive then.
  runtime.RegisterScene("First", [&](Runtime& r) {
    SceneObject& keeper = r.CreateObject("keeper");
    keeper.AddComponent<Recorder>(&steps);
    r.DontDestroyOnLoad(keeper);
    r.CreateObject("scenery").AddComponent<Recorder>(&steps);
  });
  runtime.RegisterScene("Second", [&](Runtime& r) { r.CreateObject("new"); });
  // Only requests the load; the following Frame carries it out and runs the builder.
  runtime.LoadScene("First");
  runtime.Frame(kFrame);
  EXPECT_EQ(runtime.ActiveScene(), "First");
  runtime.LoadScene("Second");
  EXPECT_NE(runtime.FindObject("scenery"), nullptr) << "the load waits for the end of the frame";
  runtime.Frame(kFrame);
  EXPECT_EQ(runtime.ActiveScene(), "Second");
  EXPECT_NE(runtime.FindObject("keeper"), nullptr);
  EXPECT_NE(runtime.FindObject("new"), nullptr);
  EXPECT_EQ(runtime.FindObject("scenery"), nullptr);
  EXPECT_NE(std::find(steps.begin(), steps.end(), "scenery.OnDestroy"), steps.end());
  // The keeper's recorder is the one left: the scenery took its own along, and the second scene
  // adds none.
  EXPECT_EQ(runtime.FindObjectsOfType<Recorder>().size(), 1u);
}

TEST(Scene, FindByTypeSkipsInactiveUnlessAsked) {
  Steps steps;  // outlives the runtime, whose objects report their end into it
  Application runtime;
  SceneObject& hidden = runtime.CreateObject("hidden");
  hidden.AddComponent<Recorder>(&steps);
  // The recorder has already woken here, so the search skips it for being inactive now, not for
  // never having been awake.
  hidden.SetActive(false);
  EXPECT_EQ(runtime.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(runtime.FindObjectOfType<Recorder>(true), nullptr);
}

// One row of the fixed-step table: the real frame length in seconds, the factor that turns it into
// game time, and the number of FixedUpdate calls expected from that single frame.
struct FixedCase {
  const char* name;
  double frame;
  double timeScale;
  int steps;
};

TEST(Scene, FixedStepsFollowGameTime) {
  // The first two rows show one step per 1/60 s of game time. At that rate a frame of 1 s would
  // need 60 steps, but the cap stops it at 5.
  const FixedCase cases[] = {
      {"one 1/60 frame", kFrame, 1, 1},
      {"a 1/30 frame", 2 * kFrame, 1, 2},
      {"time scale 0", kFrame, 0, 0},
      {"a long hitch is capped", 1.0, 1, 5},
  };
  for (const FixedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Vector and runtime are fresh for each row, so neither leftover time nor old lines reach the
    // next count.
    Steps steps;
    Application runtime;
    runtime.CreateObject("a").AddComponent<Recorder>(&steps);
    runtime.Time().timeScale = c.timeScale;
    runtime.Frame(c.frame);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "a.FixedUpdate"), c.steps);
  }
}

TEST(Scene, GameTimeScalesAndRealTimeDoesNot) {
  Application runtime;
  runtime.Time().timeScale = 0;
  // Sixty frames of 1/60 s add up to one second of real time, up to rounding, hence the tolerance.
  // Game time gains exactly zero per frame, and frames are counted regardless of the time scale.
  for (int i = 0; i < 60; ++i) runtime.Frame(kFrame);
  EXPECT_DOUBLE_EQ(runtime.Time().time, 0);
  EXPECT_NEAR(runtime.Time().realTime, 1.0, 1e-9);
  EXPECT_EQ(runtime.Time().frameCount, 60);
}

TEST(Scene, PauseAndQuitReachActiveComponents) {
  Steps steps;  // outlives the runtime, whose objects report their end into it
  Application runtime;
  runtime.CreateObject("a").AddComponent<Recorder>(&steps);
  runtime.Frame(kFrame);
  steps.clear();
  // Pause, resume and quit reach the component directly, with no frame in between. Quit sets the
  // request flag but destroys nothing, so no OnDestroy line follows.
  runtime.SetApplicationPaused(true);
  runtime.SetApplicationPaused(false);
  runtime.Quit();
  EXPECT_EQ(steps, (Steps{"a.Pause", "a.Resume", "a.Quit"}));
  EXPECT_TRUE(runtime.QuitRequested());
}

// Throws from its Update, to show that an exception stays confined to the component that raised
// it.
struct Faulty : Component {
  void Update() override { throw std::runtime_error("bad frame"); }
};

TEST(Scene, AFailingStepIsLoggedAndTheFrameGoesOn) {
  Steps steps;  // outlives the runtime, whose objects report their end into it
  Application runtime;
  runtime.CreateObject("bad").AddComponent<Faulty>();
  runtime.CreateObject("good").AddComponent<Recorder>(&steps);
  // Must exist before the frame runs, since it has to catch the line logged for the exception.
  log::Capture capture;
  runtime.Frame(kFrame);
  EXPECT_TRUE(capture.Contains("bad frame"));
  EXPECT_NE(std::find(steps.begin(), steps.end(), "good.Update"), steps.end());
}

// Counts its per-step calls and, as a habit, ends each override with the hook it replaces.
struct CallsTheBase : Component {
  int fixedUpdates = 0, updates = 0, lateUpdates = 0;
  void FixedUpdate() override {
    ++fixedUpdates;
    // Calling the base hook must not drop the component from later frames, which the counts over
    // several frames would reveal.
    Component::FixedUpdate();
  }
  void Update() override {
    ++updates;
    Component::Update();
  }
  void LateUpdate() override {
    ++lateUpdates;
    Component::LateUpdate();
  }
};
// Declares no hook of its own; its overrides come from the parent and must count just the same.
struct InheritsTheSteps : CallsTheBase {};

// Runs three frames rather than one, so a hook that is called once and then dropped shows up as 1
// instead of 3.
template <class T>
void ExpectCalledInEveryStep(const char* name) {
  SCOPED_TRACE(name);
  Application runtime;
  auto& counted = runtime.CreateObject(name).AddComponent<T>();
  for (int i = 0; i < 3; ++i) runtime.Frame(kFrame);
  EXPECT_EQ(counted.fixedUpdates, 3);
  EXPECT_EQ(counted.updates, 3);
  EXPECT_EQ(counted.lateUpdates, 3);
}

TEST(Scene, OverridesThatCallTheBaseOrComeFromAParentRunEveryFrame) {
  ExpectCalledInEveryStep<CallsTheBase>("calls the base");
  ExpectCalledInEveryStep<InheritsTheSteps>("inherits the overrides");
}

// The baseline for the mask: Start is overridden, but it is not a per-step hook, so the type still
// counts as idle in the three steps.
struct NoSteps : Component {
  void Start() override {}
};
struct OnlyFixedUpdate : Component {
 protected:
  void FixedUpdate() override {}
};
struct OnlyLateUpdate : Component {
 private:
  void LateUpdate() override {}  // out of the type's reach: taken as an override
};
// The second Update makes the bare member name ambiguous; the override must be recognised all the
// same.
struct UpdateOverloaded : Component {
  void Update() override {}
  void Update(int) {}
};
// Overrides nothing, yet its expected mask is 0: a final type is kept in every step rather than
// left out.
struct FinalWithoutSteps final : Component {};

TEST(Scene, AComponentIsLeftOutOfTheStepsItsTypeDoesNotOverride) {
  // A set bit means the step is skipped: 1 for FixedUpdate, 2 for Update, 4 for LateUpdate.
  // Overriding a hook clears its bit, so from 7 the rows expect 6 for FixedUpdate, 5 for Update
  // and 3 for LateUpdate. The casts are needed because & yields an int, which braces will not
  // narrow to uint8_t.
  const uint8_t none = IdleStepsOf<NoSteps>();
  const struct {
    const char* type;
    uint8_t idle;
    uint8_t expected;
  } cases[] = {
      {"no per-step hooks", none, none},
      {"only a protected FixedUpdate", IdleStepsOf<OnlyFixedUpdate>(), static_cast<uint8_t>(none & ~1)},
      {"only a private LateUpdate", IdleStepsOf<OnlyLateUpdate>(), static_cast<uint8_t>(none & ~4)},
      {"an overloaded Update", IdleStepsOf<UpdateOverloaded>(), static_cast<uint8_t>(none & ~2)},
      {"every hook, calling the base", IdleStepsOf<CallsTheBase>(), 0},
      {"every hook, from the parent", IdleStepsOf<InheritsTheSteps>(), 0},
      {"a final class", IdleStepsOf<FinalWithoutSteps>(), 0},
  };
  // The expected masks above are derived from this value, so it is pinned to a number here;
  // otherwise a wrong baseline would shift them along with it.
  EXPECT_EQ(none, 7) << "one bit per step";
  for (const auto& c : cases) EXPECT_EQ(c.idle, c.expected) << c.type;
}

TEST(Scene, InstantiateBuildsBeforeWaking) {
  Steps steps;  // outlives the runtime, whose objects report their end into it
  Application runtime;
  // The builder fills in the new object and may create children under it. It captures the vector
  // and the runtime by reference, so the prefab must not be used after either is gone.
  Prefab prefab{"Box", [&](SceneObject& o) {
                  o.AddComponent<Recorder>(&steps);
                  runtime.CreateObject("Lid", &o);
                }};
  SceneObject& box = runtime.Instantiate(prefab, {1, 2, 3});
  EXPECT_EQ(box.Name(), "Box");
  EXPECT_EQ(box.GetTransform().Position(), glm::vec3(1, 2, 3));
  EXPECT_NE(box.FindChild("Lid"), nullptr);
  // The lid carries no recorder, so only the box's own two lines are expected, and none of the
  // per-step ones before a frame has run.
  EXPECT_EQ(steps, (Steps{"Box.Awake", "Box.OnEnable"}));
}

}  // namespace
}  // namespace engine
