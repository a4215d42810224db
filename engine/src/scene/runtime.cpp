/*
 * Creates, finds and marks for removal the objects of a running game, and makes random streams.
 * Destroy, LoadScene and ScheduleStart only queue their work, which the frame carries out later,
 * so objects stay in place while components are stepped. The objects_ list owns what is created,
 * and callers get plain references.
 */
#include "engine/scene/runtime.h"

#include <cassert>

#include "engine/platform/log.h"
#include "scene/live_components.h"

namespace engine {

Runtime::Runtime() : clock_(std::make_shared<SystemClock>()) {
  // Microseconds of the wall clock, so runs begun at different moments differ.
  runSeed_ = static_cast<uint64_t>(clock_->UnixSeconds() * 1e6);
  random_.Seed(runSeed_);
}

// Leaves random_ untouched and depends only on runSeed_ and the stream number, so the same pair
// gives the same stream again.
Random Runtime::MakeRandomStream(uint64_t stream) const {
  // One step of splitmix64 over the pair, so that neighbouring seeds or streams share no sequence.
  uint64_t z = runSeed_ + (stream + 1) * 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return Random(z ^ (z >> 31));
}

PlatformServices& Runtime::Platform() {
  assert(platform_ && "the platform services are set before the game starts");
  return *platform_;
}

SceneObject& Runtime::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_shared<SceneObject>(*this, std::move(name));
  // Taken before the pointer is moved away. It stays valid when objects_ grows, because the object
  // itself is on the heap.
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
  // Placed before build and the wake-up, so callbacks find the object at its final pose.
  object.GetTransform().SetPositionAndRotation(position, rotation);
  if (prefab.build) prefab.build(object);
  // The components wake here. Those of an inactive prefab wait for the first activation.
  object.SetActive(prefab.active);
  return object;
}

// Returns the first match in list order, or nullptr.
SceneObject* Runtime::FindObject(std::string_view name, bool includeInactive) const {
  for (const auto& object : objects_) {
    if (object->destroyPending_ || (!includeInactive && !object->ActiveInHierarchy())) continue;
    if (object->Name() == name) return object.get();
  }
  return nullptr;
}

void Runtime::Destroy(SceneObject& object) {
  if (object.destroyPending_) return;
  // The whole subtree is marked at once, so FindObject skips it from now on. Children are queued
  // before their parent.
  object.destroyPending_ = true;
  for (SceneObject* child : object.Children()) Destroy(*child);
  pendingDestroy_.push_back(object.weak_from_this());
}

void Runtime::DontDestroyOnLoad(SceneObject& object) {
  SceneObject* root = &object;
  while (root->Parent()) root = root->Parent();
  // ProcessSceneLoad reads the mark on roots, so marking the topmost ancestor keeps the whole
  // tree.
  root->survivesSceneLoad_ = true;
}

void Runtime::LoadScene(std::string name) {
  if (!scenes_.contains(name)) {
    log::Error("There is no scene named {}", name);
    return;
  }
  // A second request in the same frame replaces the first.
  pendingScene_ = std::move(name);
}

void Runtime::ScheduleStart(Component& component) {
  pendingStart_.push_back(component.self_);
}

void Runtime::Quit() {
  if (quitRequested_) return;
  // Set before the callbacks, so a Quit made from OnApplicationQuit returns at once.
  quitRequested_ = true;
  ForEachLiveComponent("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
