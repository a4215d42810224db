/*
 * Takes one item from the pool through the box and the tray and back to the pool. CanTouch is true
 * while the item can be tapped: AddItemToArray clears it when the item leaves the box, and
 * ResetDefault sets it again. Lifting, lowering, flying and spinning are routines that write the
 * same transform, so the running ones are stopped before the item changes its role. A flight ends
 * by calling GameplayController, which then checks the tray for sets or lets a lost level play on.
 */
#include "game/gameplay/item_touch.h"

#include <glm/gtx/norm.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/scene/runtime.h"
#include "game/core/data_controller.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/item_controller.h"
#include "game/gameplay/motion.h"
#include "game/tools/smart_pool.h"

namespace brimlo {
namespace {

// A rotation drawn evenly over all orientations.
glm::quat RandomRotation(engine::Random& random) {
  const float u1 = random.Value(), u2 = random.Value(), u3 = random.Value();
  // The squares of a and b add up to 1, so the four parts form a unit quaternion: u1 = 0.25 gives
  // a = 0.866 and b = 0.5. The square roots are what make the draw even.
  const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
  constexpr float kTwoPi = 6.2831853f;
  return glm::normalize(glm::quat(b * std::cos(kTwoPi * u3), a * std::sin(kTwoPi * u2),
                                  a * std::cos(kTwoPi * u2), b * std::sin(kTwoPi * u3)));
}

bool TutorialRunning(engine::Runtime& runtime) {
  return DataController::Instance(runtime).GetPlayerData().tutorialState == 0;
}

}  // namespace

ItemTouch* ItemTouch::Spawn(engine::Runtime& runtime, const engine::Prefab& itemTemplate,
                            const glm::vec3& pos) {
  engine::SceneObject* object = Torvik::Tools::SmartPool::Instance(runtime).Spawn(
      &itemTemplate, pos, RandomRotation(runtime.GetRandom()));
  // Null when the pool gives no object or the object has no ItemTouch; the box skips such an item.
  return object ? object->GetComponent<ItemTouch>() : nullptr;
}

void ItemTouch::Awake() {
  rigid_ = Object().GetComponent<engine::RigidBody>();
  col_ = Object().GetComponent<engine::Collider>();
  outline_ = Object().GetComponentInChildren<engine::Outline>(true);
  if (outline_) outline_->SetEnabled(false);
  // The size that every later reset, lift and flight back to the box works from.
  initScale = GetTransform().LocalScale();
}

// Reaches the item itself and its direct children, not deeper levels.
void ItemTouch::SetShadows(bool on) {
  for (engine::MeshRenderer* renderer : Object().GetComponents<engine::MeshRenderer>())
    renderer->castShadows = on;
  for (engine::SceneObject* child : Object().Children())
    if (auto* renderer = child->GetComponent<engine::MeshRenderer>()) renderer->castShadows = on;
}

void ItemTouch::StopItemRoutines() {
  StopAllRoutines();
  CScaleUp = {};
  CScaleDown = {};
}

void ItemTouch::SetKinematic(bool kinematic) {
  if (rigid_) rigid_->SetKinematic(kinematic);
}

void ItemTouch::ResetDefault() {
  // Comes first, so that no lift or flight goes on changing the scale and position after the
  // reset.
  StopItemRoutines();
  SetShadows(true);
  SetKinematic(false);
  if (rigid_) rigid_->SetLinearVelocity(glm::vec3(0.0f));
  if (outline_) outline_->SetEnabled(false);
  CanTouch = true;
  Scaling = false;
  GetTransform().SetLocalScale(initScale);
  if (col_) col_->SetTrigger(false);
  Object().SetLayer(kItemLayer);
}

void ItemTouch::Despawn() {
  ResetDefault();
  Torvik::Tools::SmartPool::Instance(GetRuntime()).Despawn(Object());
}

void ItemTouch::AddItemToArray() {
  CanTouch = false;
  // From here on the box's fall check, shuffle and clearing pass this item by.
  std::erase(ItemController::Instance(GetRuntime()).itemArray, this);
  StopItemRoutines();
  // A lifted item may be up to 1.3 times its size. The flight to the tray shrinks it to 0.6 of its
  // current scale, so without this it could end at 0.78 instead of 0.6.
  GetTransform().SetLocalScale(initScale);
  SetKinematic(true);
  if (outline_) outline_->SetEnabled(false);
  SetShadows(false);
}

void ItemTouch::OnPointerEnter() {
  // Sliding over items selects them only while a touch is held.
  if (GameplayController::Instance(GetRuntime()).IsTouching) OnEnter();
}

void ItemTouch::OnPointerExit() {
  if (GameplayController::Instance(GetRuntime()).IsTouching) OnExit();
}

void ItemTouch::OnEnter() {
  GameplayController& gameplay = GameplayController::Instance(GetRuntime());
  // Recorded before the checks, so the selection follows the pointer even onto an item that may
  // not be lifted now.
  gameplay.tempSelectedItem = engine::RefTo(this);
  if (!CanTouch || !gameplay.InPlay()) return;
  if (outline_) outline_->SetEnabled(true);
  // Growing and shrinking at once would pull the scale both ways.
  StopRoutine(CScaleDown);
  CScaleUp = StartRoutine(IScaleUp());
}

void ItemTouch::OnExit() {
  GameplayController& gameplay = GameplayController::Instance(GetRuntime());
  gameplay.tempSelectedItem.Reset();
  // Whatever the level is doing, a lifted item does not stay up once the pointer has left it.
  if (CanTouch) Rest();
}

void ItemTouch::Rest() {
  if (outline_) outline_->SetEnabled(false);
  StopRoutine(CScaleUp);
  CScaleDown = StartRoutine(IScaleDown());
}

engine::Routine ItemTouch::IScaleUp() {
  // Scaling stays true from the start of a lift until the item is back to its size, so a lift
  // cannot start on top of another. Tutorial items are not lifted.
  if (Scaling || TutorialRunning(GetRuntime())) co_return;
  Scaling = true;
  const glm::vec3 targetScale = initScale * 1.3f;
  const glm::vec3 targetPosition = GetTransform().Position() + glm::vec3(0, rangePosition, 0);
  // Takes the item out of physics, so gravity does not work against the lift.
  SetKinematic(true);
  // The distance spans all three axes: an item of scale 1 stops growing at about 1.24 on each. The
  // scale alone ends the loop, so the item rises only as long as it grows.
  while (glm::distance(GetTransform().LocalScale(), targetScale) > 0.1f) {
    GetTransform().SetLocalScale(MoveTowards(GetTransform().LocalScale(), targetScale, speedScale));
    const float step = static_cast<float>(GetRuntime().Time().deltaTime) * speedPosition;
    GetTransform().SetPosition(MoveTowards(GetTransform().Position(), targetPosition, step));
    co_await engine::NextFrame{};
  }
}

engine::Routine ItemTouch::IScaleDown() {
  if (!Scaling) co_return;
  // Physics takes over before the shrinking, so the item falls while it returns to its size.
  if (!TutorialRunning(GetRuntime())) SetKinematic(false);
  while (glm::distance(GetTransform().LocalScale(), initScale) > 0.1f) {
    GetTransform().SetLocalScale(MoveTowards(GetTransform().LocalScale(), initScale, speedScale));
    co_await engine::NextFrame{};
  }
  Scaling = false;
}

void ItemTouch::MoveToPosition(const glm::vec3& pos, bool check, bool moveToSpawnPoint) {
  if (Object().ActiveInHierarchy()) StartRoutine(IMoveToPosition(pos, check, moveToSpawnPoint));
}

// One flight with three uses. With check the item goes to the tray, shrinks to 0.6 and triggers
// the collection; with moveToSpawnPoint it returns to the box at full size; with neither it keeps
// its scale and moves at the merge speed.
engine::Routine ItemTouch::IMoveToPosition(glm::vec3 pos, bool check, bool moveToSpawnPoint) {
  GameplayController& gameplay = GameplayController::Instance(GetRuntime());
  engine::Transform& t = GetTransform();
  const glm::vec3 targetScale = check ? t.LocalScale() * 0.6f : moveToSpawnPoint ? initScale : t.LocalScale();
  const float speed = check || moveToSpawnPoint ? gameplay.SpeedMoveItem : gameplay.SpeedMergeItem;
  for (bool moving = true; moving;) {
    const float dt = static_cast<float>(GetRuntime().Time().deltaTime);
    t.SetPosition(MoveTowards(t.Position(), pos, dt * speed));
    // The weight is capped at 1, so a long frame ends at the upright rotation instead of turning
    // past it.
    t.SetLocalRotation(
        glm::slerp(t.Rotation(), glm::quat(1, 0, 0, 0), std::min(1.0f, dt * gameplay.SpeedRotateItem)));
    t.SetLocalScale(MoveTowards(t.LocalScale(), targetScale, gameplay.SpeedScaleItem));
    moving = glm::distance(t.Position(), pos) >= 0.1f;
    co_await engine::NextFrame{};
  }
  // Only the position ends the loop, so the scale may not have arrived yet and is set here.
  t.SetLocalScale(targetScale);
  if (moveToSpawnPoint) {
    // Makes the item touchable and physical again before the level resumes.
    ResetDefault();
    // When several items fly back, the first to land resumes the level; once it plays, the later
    // calls change nothing.
    gameplay.ResumeAfterContinue();
  }
  if (check) {
    gameplay.CheckShuffleAndCollect();
    // The collection may have taken this very item out of play, so it spins only if it is still
    // active.
    if (Object().ActiveInHierarchy()) StartRoutine(IRotate());
  }
}

// Turns the item at 100 degrees per second, a full turn in 3.6 seconds. It has no end of its own
// and runs until StopItemRoutines.
engine::Routine ItemTouch::IRotate() {
  for (;;) {
    const float degrees = static_cast<float>(GetRuntime().Time().deltaTime) * 100.0f;
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() *
                                    glm::angleAxis(glm::radians(degrees), glm::vec3(0, -1, 0)));
    co_await engine::NextFrame{};
  }
}

void ItemTouch::Rotate() {
  StartRoutine(IRotate());
}

}  // namespace brimlo
