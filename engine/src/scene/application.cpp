/*
 * Drives the game one frame at a time and tears it down at the end. Frame advances the clocks,
 * then runs posted work, starts, fixed steps, pointer events, updates, routines, late updates and
 * drawing. Within a frame, objects are removed and a requested scene is built only after drawing,
 * so the component passes can walk the object list by index. Starts, destroys and scene loads are
 * queued elsewhere and drained here at fixed points.
 */
#include "engine/scene/application.h"

#include <algorithm>
#include <utility>

#include "engine/platform/log.h"
#include "scene/live_components.h"

namespace engine {
namespace {
// Frame times are sums of 1/60; this keeps one frame of 1/60 s one fixed step.
constexpr double kStepEpsilon = 1e-9;
}  // namespace

Application::~Application() {
  // Walks a copy, because DestroyNow erases from objects_.
  for (const auto& object : std::vector<std::shared_ptr<SceneObject>>(objects_))
    if (!object->Parent()) DestroyNow(*object);
  objects_.clear();
  routines_.StopAll();
  // Emptied before the modules go, so a later ForEachSystem has nothing to call. The modules then
  // go from the back of their list.
  systems_.clear();
  while (!modules_.empty()) modules_.pop_back();
}

template <class F>
void Application::ForEachSystem(F&& f) {
  // By index: a step may make a module that joins the frame.
  for (std::size_t i = 0; i < systems_.size(); ++i) f(*systems_[i]);
}

void Application::Frame(double realDeltaSeconds) {
  ++time_.frameCount;
  time_.realDeltaTime = realDeltaSeconds;
  time_.realTime += realDeltaSeconds;
  // The cap applies before the scale: with a maximum of 0.1 s and a scale of 2, a 0.5 s frame
  // moves game time by 0.2 s, while realTime gains the full 0.5 s.
  time_.deltaTime = std::min(realDeltaSeconds, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;

  Guarded("Posted work", "the game thread", [&] { queue_.Drain(); });
  // The component passes skip what has not started, so starts run before the fixed steps and again
  // after the pointer events, which may have enabled more.
  RunPendingStarts();

  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  // With a step of 0.02 s, a 0.05 s frame runs two steps and carries 0.01 s over.
  while (fixedAccumulator_ + kStepEpsilon >= time_.fixedDeltaTime && steps < time_.maxFixedStepsPerFrame) {
    ForEachLiveComponent(
        "FixedUpdate", [](Component& c) { c.FixedUpdate(); }, Component::kFixedUpdateStep);
    ForEachSystem([this](FrameSystem& system) { system.FixedStep(time_.fixedDeltaTime); });
    fixedAccumulator_ -= time_.fixedDeltaTime;
    ++steps;
  }
  // At the cap, no more than one step of backlog is kept, so slow frames cannot pile up an ever
  // larger debt of steps.
  if (steps == time_.maxFixedStepsPerFrame)
    fixedAccumulator_ = std::min(fixedAccumulator_, time_.fixedDeltaTime);

  ForEachSystem([](FrameSystem& system) { system.PointerEvents(); });
  RunPendingStarts();
  ForEachLiveComponent(
      "Update", [](Component& c) { c.Update(); }, Component::kUpdateStep);
  routines_.ResumeDue();
  ForEachLiveComponent(
      "LateUpdate", [](Component& c) { c.LateUpdate(); }, Component::kLateUpdateStep);
  ForEachSystem([](FrameSystem& system) { system.Draw(); });
  ProcessDestroys();
  // Comes last, so components of the new scene get their Start in the next frame.
  ProcessSceneLoad();
}

void Application::SetApplicationPaused(bool paused) {
  ForEachLiveComponent("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Application::SetApplicationFocus(bool focused) {
  ForEachLiveComponent("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Application::RegisterScene(std::string name, std::function<void(Runtime&)> build) {
  scenes_[std::move(name)] = std::move(build);
}

void Application::Seed(uint64_t seed) {
  // Kept apart from random_, because MakeRandomStream derives its streams from the seed itself.
  runSeed_ = seed;
  random_.Seed(seed);
}

void Application::RunPendingStarts() {
  while (!pendingStart_.empty()) {
    std::vector<std::weak_ptr<Component>> batch;
    // Start may schedule more components; they go into the emptied list and are started by the
    // next turn of the loop.
    batch.swap(pendingStart_);
    for (const auto& weak : batch) {
      auto c = weak.lock();
      // A component switched off and on before its start is queued twice, and started_ drops the
      // second entry. One that is off now is queued again when it is enabled.
      if (!c || c->started_ || !c->live_) continue;
      c->started_ = true;
      Guarded("Start", c->Object().Name(), [&] { c->Start(); });
    }
  }
}

void Application::DestroyNow(SceneObject& object) {
  // Holds the object to the end of the call, since the erase below may release its last owner.
  auto keep = object.shared_from_this();
  // Set first, so that ParentChanged stays silent when the object is detached below.
  object.destroyPending_ = true;
  for (SceneObject* child : object.Children()) DestroyNow(*child);
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    auto c = object.components_[i];
    if (c->live_) {
      c->live_ = false;
      Guarded("OnDisable", object.Name(), [&] { c->OnDisable(); });
    }
    routines_.StopOwnedBy(c.get());
    // A component that never woke gets no OnDestroy.
    if (c->awake_) Guarded("OnDestroy", object.Name(), [&] { c->OnDestroy(); });
  }
  ForEachSystem([&object](FrameSystem& system) { system.ObjectDestroyed(object); });
  object.GetTransform().SetParent(nullptr, false);
  std::erase(objects_, keep);
}

void Application::ProcessDestroys() {
  // OnDisable and OnDestroy may destroy further objects, so this repeats until the queue stays
  // empty.
  while (!pendingDestroy_.empty()) {
    std::vector<std::weak_ptr<SceneObject>> batch;
    batch.swap(pendingDestroy_);
    for (const auto& weak : batch)
      if (auto object = weak.lock()) DestroyNow(*object);
  }
}

void Application::ProcessSceneLoad() {
  if (pendingScene_.empty()) return;
  // Cleared before building, so a LoadScene made by the build function is kept for the next frame.
  std::string name = std::exchange(pendingScene_, {});
  for (const auto& object : std::vector<std::shared_ptr<SceneObject>>(objects_))
    if (!object->Parent() && !object->survivesSceneLoad_) DestroyNow(*object);
  // Finishes destroys requested during the teardown before the new scene exists.
  ProcessDestroys();
  activeScene_ = name;
  log::Info("Scene {} loaded", name);
  Guarded("Building", "scene " + name, [&] { scenes_.at(name)(*this); });
}

}  // namespace engine
