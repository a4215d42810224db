#include "engine/scene/runtime.h"

#include <algorithm>
#include <cassert>

#include "engine/platform/log.h"
#include "engine/scene/guarded.h"

namespace engine {
namespace {
// Frame times are sums of 1/60; this keeps one frame of 1/60 s one fixed step.
constexpr double kStepEpsilon = 1e-9;
}  // namespace

Runtime::Runtime() : clock_(std::make_shared<SystemClock>()) {
  runSeed_ = static_cast<uint64_t>(clock_->UnixSeconds() * 1e6);
  random_.Seed(runSeed_);
}

void Runtime::Seed(uint64_t seed) {
  runSeed_ = seed;
  random_.Seed(seed);
}

Random Runtime::MakeRandomStream(uint64_t stream) const {
  // One step of splitmix64 over the pair, so that neighbouring seeds or streams share no sequence.
  uint64_t z = runSeed_ + (stream + 1) * 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return Random(z ^ (z >> 31));
}

Runtime::~Runtime() {
  for (const auto& object : std::vector<std::shared_ptr<SceneObject>>(objects_))
    if (!object->Parent()) DestroyNow(*object);
  objects_.clear();
  routines_.StopAll();
  systems_.clear();
  while (!modules_.empty()) modules_.pop_back();
}

PlatformServices& Runtime::Platform() {
  assert(platform_ && "the platform services are set before the game starts");
  return *platform_;
}

SceneObject& Runtime::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_shared<SceneObject>(*this, std::move(name));
  SceneObject& created = *object;
  objects_.push_back(std::move(object));
  if (parent) created.GetTransform().SetParent(&parent->GetTransform(), false);
  return created;
}

SceneObject& Runtime::Instantiate(const Prefab& prefab, const glm::vec3& position,
                                  const glm::quat& rotation) {
  SceneObject& object = CreateObject(prefab.name);
  // Built inactive so that every component exists before the first of them wakes.
  object.SetActive(false);
  object.GetTransform().SetPositionAndRotation(position, rotation);
  if (prefab.build) prefab.build(object);
  object.SetActive(prefab.active);
  return object;
}

SceneObject* Runtime::FindObject(std::string_view name, bool includeInactive) const {
  for (const auto& object : objects_) {
    if (object->destroyPending_ || (!includeInactive && !object->ActiveInHierarchy())) continue;
    if (object->Name() == name) return object.get();
  }
  return nullptr;
}

void Runtime::Destroy(SceneObject& object) {
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  for (SceneObject* child : object.Children()) Destroy(*child);
  pendingDestroy_.push_back(object.weak_from_this());
}

void Runtime::DontDestroyOnLoad(SceneObject& object) {
  SceneObject* root = &object;
  while (root->Parent()) root = root->Parent();
  root->survivesSceneLoad_ = true;
}

void Runtime::RegisterScene(std::string name, std::function<void(Runtime&)> build) {
  scenes_[std::move(name)] = std::move(build);
}

void Runtime::LoadScene(std::string name) {
  if (!scenes_.contains(name)) {
    log::Error("There is no scene named {}", name);
    return;
  }
  pendingScene_ = std::move(name);
}

void Runtime::ScheduleStart(Component& component) {
  pendingStart_.push_back(component.self_);
}

void Runtime::RunPendingStarts() {
  while (!pendingStart_.empty()) {
    std::vector<std::weak_ptr<Component>> batch;
    batch.swap(pendingStart_);
    for (const auto& weak : batch) {
      auto c = weak.lock();
      if (!c || c->started_ || !c->live_) continue;
      c->started_ = true;
      Guarded("Start", c->Object().Name(), [&] { c->Start(); });
    }
  }
}

template <class F>
void Runtime::ForEachLiveComponent(const char* name, F&& f, uint8_t step) {
  // Objects created during this pass take their first steps next frame. Plain pointers by index:
  // objects and components are only removed at the end of the frame, and the lists may grow.
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject* object = objects_[i].get();
    for (std::size_t k = 0; k < object->components_.size(); ++k) {
      Component* c = object->components_[k].get();
      if (c->live_ && c->started_ && !(c->idleSteps_ & step)) Guarded(name, object->Name(), [&] { f(*c); });
    }
  }
}

template <class F>
void Runtime::ForEachSystem(F&& f) {
  // By index: a step may make a module that joins the frame.
  for (std::size_t i = 0; i < systems_.size(); ++i) f(*systems_[i]);
}

void Runtime::Frame(double realDeltaSeconds) {
  ++time_.frameCount;
  time_.realDeltaTime = realDeltaSeconds;
  time_.realTime += realDeltaSeconds;
  time_.deltaTime = std::min(realDeltaSeconds, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;

  Guarded("Posted work", "the game thread", [&] { queue_.Drain(); });
  RunPendingStarts();

  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  while (fixedAccumulator_ + kStepEpsilon >= time_.fixedDeltaTime && steps < time_.maxFixedStepsPerFrame) {
    ForEachLiveComponent(
        "FixedUpdate", [](Component& c) { c.FixedUpdate(); }, Component::kFixedUpdateStep);
    ForEachSystem([this](FrameSystem& system) { system.FixedStep(time_.fixedDeltaTime); });
    fixedAccumulator_ -= time_.fixedDeltaTime;
    ++steps;
  }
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
  ProcessSceneLoad();
}

void Runtime::SetApplicationPaused(bool paused) {
  ForEachLiveComponent("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::SetApplicationFocus(bool focused) {
  ForEachLiveComponent("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Runtime::Quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  ForEachLiveComponent("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

void Runtime::DestroyNow(SceneObject& object) {
  auto keep = object.shared_from_this();
  object.destroyPending_ = true;
  for (SceneObject* child : object.Children()) DestroyNow(*child);
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    auto c = object.components_[i];
    if (c->live_) {
      c->live_ = false;
      Guarded("OnDisable", object.Name(), [&] { c->OnDisable(); });
    }
    routines_.StopOwnedBy(c.get());
    if (c->awake_) Guarded("OnDestroy", object.Name(), [&] { c->OnDestroy(); });
  }
  ForEachSystem([&object](FrameSystem& system) { system.ObjectDestroyed(object); });
  object.GetTransform().SetParent(nullptr, false);
  std::erase(objects_, keep);
}

void Runtime::ProcessDestroys() {
  while (!pendingDestroy_.empty()) {
    std::vector<std::weak_ptr<SceneObject>> batch;
    batch.swap(pendingDestroy_);
    for (const auto& weak : batch)
      if (auto object = weak.lock()) DestroyNow(*object);
  }
}

void Runtime::ProcessSceneLoad() {
  if (pendingScene_.empty()) return;
  std::string name = std::exchange(pendingScene_, {});
  for (const auto& object : std::vector<std::shared_ptr<SceneObject>>(objects_))
    if (!object->Parent() && !object->survivesSceneLoad_) DestroyNow(*object);
  ProcessDestroys();
  activeScene_ = name;
  log::Info("Scene {} loaded", name);
  Guarded("Building", "scene " + name, [&] { scenes_.at(name)(*this); });
}

}  // namespace engine
