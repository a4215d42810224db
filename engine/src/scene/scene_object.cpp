/*
 * Keeps an object's components in step with its place in the hierarchy. An object is active when
 * it and all its ancestors are switched on. SetActive and SetParent compare that state before and
 * after their change, and PropagateActive passes a real difference on to components and children.
 * A component wakes once, then goes live and back as the object and its own flag allow, while
 * Start is left to the runtime's queue.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/guarded.h"
#include "engine/scene/runtime.h"

namespace engine {

SceneObject::SceneObject(Runtime& runtime, std::string name)
    : runtime_(runtime), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
  // Transforms refer to each other by plain pointers, so the links to parent and children are cut
  // before this one goes.
  transform_.SetParent(nullptr, false);
  for (Transform* child : std::vector<Transform*>(transform_.Children())) child->SetParent(nullptr, false);
}

bool SceneObject::ActiveInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->Parent())
    if (!t->Object().activeSelf_) return false;
  return true;
}

SceneObject* SceneObject::Parent() const {
  return transform_.Parent() ? &transform_.Parent()->Object() : nullptr;
}

// Returns a fresh vector, so callers can detach or destroy children while looping over it.
std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children;
  for (Transform* t : transform_.Children()) children.push_back(&t->Object());
  return children;
}

// Looks at direct children only, inactive ones included, and gives the first match or nullptr.
SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (Transform* t : transform_.Children())
    if (t->Object().Name() == name) return &t->Object();
  return nullptr;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flag changes. Under an inactive parent both readings are false and no callback
  // runs.
  const bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  PropagateActive(wasActive);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
  const bool wasActive = ActiveInHierarchy();
  transform_.SetParent(parent ? &parent->transform_ : nullptr, keepWorldPose);
  // Moving under an inactive parent switches the components off. OnParentChanged has already run
  // by then, from within the transform's SetParent.
  PropagateActive(wasActive);
}

void SceneObject::ParentChanged() {
  if (destroyPending_) return;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.awake_) Guarded("OnParentChanged", name_, [&] { c.OnParentChanged(); });
  }
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
  // Both links are set before Awake, which may already use the object or schedule a start.
  component->object_ = this;
  component->self_ = component;
  Component& c = *component;
  components_.push_back(std::move(component));
  // On an inactive object, Awake waits for PropagateActive.
  if (!ActiveInHierarchy()) return;
  // Set before the call, so an activation made inside Awake does not wake the component twice.
  c.awake_ = true;
  Guarded("Awake", name_, [&] { c.Awake(); });
  // Tested again after Awake, which may have disabled the component, enabled it already or
  // switched the object off.
  if (c.enabled_ && !c.live_ && ActiveInHierarchy()) {
    c.live_ = true;
    Guarded("OnEnable", name_, [&] { c.OnEnable(); });
    runtime_.ScheduleStart(c);
  }
}

void SceneObject::PropagateActive(bool wasActive) {
  const bool active = ActiveInHierarchy();
  if (active == wasActive) return;
  // Indexes, not iterators: a step may add components or children while this runs.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // Keeps the component alive through its own callbacks.
    auto keep = components_[i];
    Component& c = *keep;
    if (active) {
      if (!c.awake_) {
        c.awake_ = true;
        Guarded("Awake", name_, [&] { c.Awake(); });
      }
      if (c.enabled_ && !c.live_ && ActiveInHierarchy()) {
        c.live_ = true;
        Guarded("OnEnable", name_, [&] { c.OnEnable(); });
        // A component that has started once is not started again when it comes back.
        if (!c.started_) runtime_.ScheduleStart(c);
      }
    } else {
      if (c.live_) {
        c.live_ = false;
        Guarded("OnDisable", name_, [&] { c.OnDisable(); });
      }
      // Done for disabled components too, since they can own running routines.
      runtime_.Routines().StopOwnedBy(&c);
    }
  }
  // A child that is itself switched off is inactive before and after, so it is skipped. For the
  // others the old state was the opposite of the new one.
  for (Transform* child : std::vector<Transform*>(transform_.Children()))
    if (child->Object().activeSelf_) child->Object().PropagateActive(!active);
}

}  // namespace engine
