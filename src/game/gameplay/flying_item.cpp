/*
 * Takes reward icons from the pool and flies them to a target in two stages. Both Init overloads
 * choose a holder and a start point and pass them to Launch, which places the icon and starts
 * ISpawn. ISpawn waits for the sideways hop of IDrop, moves straight to the target, runs the
 * callback and gives the object back. Where Launch cannot fly an icon it runs the callback itself,
 * so callers may wait for it.
 */
#include "game/gameplay/flying_item.h"

#include <algorithm>

#include "engine/scene/runtime.h"
#include "game/gameplay/motion.h"
#include "game/tools/smart_pool.h"
#include "game/ui/main_menu_controller.h"

namespace brimlo {

void FlyingItem::Init(engine::Runtime& runtime, const engine::Prefab* flyTemplate,
                      engine::SceneObject* parent, const glm::vec3& target, std::function<void()> callback) {
  if (!parent) {
    if (callback) callback();
    return;
  }
  // The icon hangs two levels above its anchor; the holder is null when the anchor has no such
  // ancestor.
  engine::SceneObject* grandparent = parent->Parent() ? parent->Parent()->Parent() : nullptr;
  Launch(runtime, flyTemplate, grandparent, parent->GetTransform().Position(), target, std::move(callback));
}

void FlyingItem::Init(engine::Runtime& runtime, const engine::Prefab* flyTemplate, const glm::vec3& parent,
                      const glm::vec3& target, std::function<void()> callback) {
  MainMenuController* menu = MainMenuController::Existing(runtime);
  Launch(runtime, flyTemplate, menu ? menu->flyingItemSpawnHolder.Get() : nullptr, parent, target,
         std::move(callback));
}

void FlyingItem::Launch(engine::Runtime& runtime, const engine::Prefab* flyTemplate,
                        engine::SceneObject* holder, const glm::vec3& at, const glm::vec3& target,
                        std::function<void()> callback) {
  engine::SceneObject* instance =
      flyTemplate ? Torvik::Tools::SmartPool::Instance(runtime).Spawn(flyTemplate, at) : nullptr;
  FlyingItem* flying = instance ? instance->GetComponent<FlyingItem>() : nullptr;
  if (!flying) {
    if (callback) callback();
    return;
  }
  instance->SetParent(holder, true);
  // Scale and position are set after SetParent, so that the change of holder cannot alter them.
  instance->GetTransform().SetLocalScale(glm::vec3(1.0f));
  instance->GetTransform().SetPosition(at);
  // Under a hidden holder (the menu while a level plays) the icon could neither fly nor be seen:
  // what its landing does happens at once, or a set's stars would never count and the level would
  // never end.
  if (!instance->ActiveInHierarchy()) {
    Torvik::Tools::SmartPool::Instance(runtime).Despawn(*instance);
    if (callback) callback();
    return;
  }
  flying->StartRoutine(flying->ISpawn(target, std::move(callback)));
}

void FlyingItem::Spawn(const glm::vec3& target, std::function<void()> callback) {
  StartRoutine(ISpawn(target, std::move(callback)));
}

engine::Transform& FlyingItem::IconTransform() const {
  return icon ? icon->GetTransform() : GetTransform();
}

glm::vec3 FlyingItem::CalculateQuadraticBezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1,
                                                    const glm::vec3& p2) {
  const float u = 1.0f - t;
  // The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25, at 0 the result is p0 and at
  // 1 it is p2.
  return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

// target and callback are taken by value because the routine runs on after the caller's references
// may be gone.
engine::Routine FlyingItem::ISpawn(glm::vec3 target, std::function<void()> callback) {
  engine::Transform& moving = IconTransform();
  // With icon set, the flight moves only that visual and not the pooled object, so a reused
  // instance would otherwise start from where its last flight ended.
  moving.SetLocalPosition(glm::vec3(0.0f));
  co_await IDrop();
  // Arrival means within 1 unit of the target, without a final snap. speedMove must be above 0, or
  // an icon farther away never lands and its callback never runs.
  while (glm::distance(moving.Position(), target) > 1.0f) {
    const float step = static_cast<float>(GetRuntime().Time().deltaTime) * speedMove;
    moving.SetPosition(MoveTowards(moving.Position(), target, step));
    co_await engine::NextFrame{};
  }
  if (callback) callback();
  // An icon that did not come from the pool is only hidden.
  Torvik::Tools::SmartPool::Instance(GetRuntime()).Despawn(Object());
}

engine::Routine FlyingItem::IDrop() {
  engine::Random& random = GetRuntime().GetRandom();
  // The hop covers between half and all of the range: a rangeDropX of 100 gives 50 to 100, turned
  // to the left about half the time.
  float dx = random.Range(rangeDropX * 0.5f, rangeDropX);
  const float side = random.Value();
  const float dy = random.Range(rangeDropY * 0.5f, rangeDropY);
  if (side < 0.5f) dx = -dx;
  engine::Transform& moving = IconTransform();
  const glm::vec3 start = moving.Position();
  const glm::vec3 landing(start.x + dx, start.y, 0.0f);
  // The control point lies halfway along the hop and dy off the start, which bends the path into
  // an arc.
  const glm::vec3 control(start.x + dx * 0.5f, start.y + dy, 0.0f);
  float t = 0;
  // speedDrop is both the rate of t and the distance at which the hop counts as finished. It must
  // be above 0, since otherwise t never advances towards the landing point.
  while (glm::distance(moving.Position(), landing) > speedDrop) {
    // The curve is taken afresh from the icon's current position each frame, so it closes in
    // faster than a fixed curve would; at t = 1 the point is the landing itself, which ends the
    // loop.
    moving.SetPosition(CalculateQuadraticBezierPoint(t, moving.Position(), control, landing));
    // Past 1 the curve runs away from the landing point, the further the longer the frame.
    t = std::min(1.0f, t + static_cast<float>(GetRuntime().Time().deltaTime) * speedDrop);
    co_await engine::NextFrame{};
  }
  moving.SetPosition(landing);
}

}  // namespace brimlo
