#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/platform/main_thread_queue.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/random.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/frame_system.h"
#include "engine/scene/prefab.h"
#include "engine/scene/resource_library.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "engine/time/game_time.h"

namespace engine {

// The running game as its components, scene objects, modules and scene builders see it: the scene
// objects, scene loads, clocks, routines, random sources, resources and engine modules, and a way to
// ask the game to quit. Only Application, which adds the frame loop, makes one.
class Runtime {
 public:
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  SceneObject& Instantiate(const Prefab& prefab, const glm::vec3& position = glm::vec3(0),
                           const glm::quat& rotation = glm::quat(1, 0, 0, 0));
  // Takes effect at the end of the frame, for the object and its descendants.
  void Destroy(SceneObject& object);
  void DontDestroyOnLoad(SceneObject& object);

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  SceneObject* FindObject(std::string_view name, bool includeInactive = false) const;
  const std::vector<std::shared_ptr<SceneObject>>& Objects() const { return objects_; }

  // Replaces the loaded scene at the end of the frame; objects marked to survive stay.
  void LoadScene(std::string name);
  const std::string& ActiveScene() const { return activeScene_; }

  GameTime& Time() { return time_; }
  const GameTime& Time() const { return time_; }
  RoutineScheduler& Routines() { return routines_; }
  MainThreadQueue& Queue() { return queue_; }
  // The one shared random source of the game.
  Random& GetRandom() { return random_; }
  // A new source of its own for a part whose draws must neither shift nor follow the shared
  // sequence; seeded from the run's seed (or the clock's) and `stream`, so a seeded run repeats.
  Random MakeRandomStream(uint64_t stream) const;
  // The seed of the run: the clock's at the start, or the one given before the first frame.
  uint64_t RunSeed() const { return runSeed_; }
  ResourceLibrary& Resources() { return resources_; }
  // The data folder, settings and preference store; set by whoever starts the game.
  PlatformServices& Platform();
  const Clock& GetClock() const { return *clock_; }

  // An engine piece that lives as long as the runtime (physics, pointer input, the screen, ...),
  // made on first use with the runtime as its argument; a FrameSystem joins the frame at once.
  template <class T>
  T& Module();
  // The module if it has been made, without making it.
  template <class T>
  T* ExistingModule() const;

  void AddSystem(FrameSystem& system) { systems_.push_back(&system); }
  void RemoveSystem(FrameSystem& system) { std::erase(systems_, &system); }

  // Tells every component that the application quits; the loop ends afterwards.
  void Quit();
  bool QuitRequested() const { return quitRequested_; }

 protected:
  Runtime();
  ~Runtime() = default;

  // Runs f on every live, started component, except on those known to do nothing in `step`
  // (defined in the engine's scene/live_components.h).
  template <class F>
  void ForEachLiveComponent(const char* name, F&& f, uint8_t step = 0);

  // What components ask for and the frame loop carries out.
  GameTime time_;
  RoutineScheduler routines_{time_};
  MainThreadQueue queue_;
  Random random_;
  uint64_t runSeed_ = 0;
  ResourceLibrary resources_;
  std::shared_ptr<const Clock> clock_;
  std::shared_ptr<PlatformServices> platform_;
  std::vector<FrameSystem*> systems_;
  // Destroyed after the scene objects, in reverse order of creation.
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> modules_;
  // The scenes by name; LoadScene turns down a name that is not here.
  std::map<std::string, std::function<void(Runtime&)>, std::less<>> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  std::vector<std::shared_ptr<SceneObject>> objects_;
  std::vector<std::weak_ptr<SceneObject>> pendingDestroy_;
  std::vector<std::weak_ptr<Component>> pendingStart_;

 private:
  friend class SceneObject;
  friend class Component;
  // A component that became live waits for its Start until the next step of the frame loop.
  void ScheduleStart(Component& component);

  bool quitRequested_ = false;
};

template <class T>
T& Runtime::Module() {
  if (T* existing = ExistingModule<T>()) return *existing;
  auto module = std::make_shared<T>(*this);
  T& made = *module;
  modules_.emplace_back(std::type_index(typeid(T)), std::move(module));
  if constexpr (std::is_base_of_v<FrameSystem, T>) AddSystem(made);
  return made;
}

template <class T>
T* Runtime::ExistingModule() const {
  for (const auto& [type, module] : modules_)
    if (type == std::type_index(typeid(T))) return static_cast<T*>(module.get());
  return nullptr;
}

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
  for (const auto& object : objects_) {
    if (object->DestroyPending() || (!includeInactive && !object->ActiveInHierarchy())) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (const auto& object : objects_) {
    if (object->DestroyPending() || (!includeInactive && !object->ActiveInHierarchy())) continue;
    for (T* c : object->GetComponents<T>()) found.push_back(c);
  }
  return found;
}

}  // namespace engine
