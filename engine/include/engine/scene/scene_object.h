#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_steps.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace engine {

class Runtime;

// A named object of the scene with an active flag, a layer, a transform (parent and children) and
// components. Created and destroyed through the Runtime; destruction takes effect at the end of the
// frame, after which every Ref to it reads as null.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
 public:
  SceneObject(Runtime& runtime, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Runtime& GetRuntime() const { return runtime_; }
  Ref<SceneObject> GetRef() { return Ref<SceneObject>(shared_from_this()); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  SceneObject* Parent() const;
  std::vector<SceneObject*> Children() const;
  SceneObject* FindChild(std::string_view name) const;  // direct children only
  void SetParent(SceneObject* parent, bool keepWorldPose = true);

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

  bool DestroyPending() const { return destroyPending_; }
  bool SurvivesSceneLoad() const { return survivesSceneLoad_; }

 private:
  friend class Runtime;
  friend class Application;
  friend class Transform;
  void Attach(std::shared_ptr<Component> component);
  // Tells the components that the transform has another parent; not while the object goes.
  void ParentChanged();
  // Runs the enable or disable steps of this object and its descendants after a change of the
  // hierarchy's active state.
  void PropagateActive(bool wasActive);

  Runtime& runtime_;
  std::string name_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  bool survivesSceneLoad_ = false;
  Transform transform_;
  std::vector<std::shared_ptr<Component>> components_;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
  auto component = std::make_shared<T>(std::forward<Args>(args)...);
  component->idleSteps_ = IdleStepsOf<T>();
  T& ref = *component;
  Attach(std::move(component));
  return ref;
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
  return found;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const Transform* child : transform_.Children())
    if (T* found = child->Object().GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

}  // namespace engine
