/*
 * Turns queued presses, moves and releases into events on scene objects. The Inject methods only
 * queue; PointerEvents passes each event through pointer_, which follows one pointer at a time,
 * then picks the object under a press or release, moves the hover there and sends down or up.
 * Picking asks the blockers first and then casts a ray from the main camera.
 */
#include "engine/input/pointer_input.h"

#include "engine/input/pointer_handler.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"

namespace engine {

PointerInput::PointerInput(Runtime& runtime) : runtime_(runtime), physics_(runtime.Module<PhysicsWorld>()) {}

void PointerInput::InjectPress(glm::vec2 position, int pointerId) {
  queued_.push_back({PointerEvent::Kind::Press, position, pointerId});
}

void PointerInput::InjectMove(glm::vec2 position, int pointerId) {
  queued_.push_back({PointerEvent::Kind::Move, position, pointerId});
}

void PointerInput::InjectRelease(glm::vec2 position, int pointerId) {
  queued_.push_back({PointerEvent::Kind::Release, position, pointerId});
}

int PointerInput::AddBlocker(Blocker blocker) {
  blockers_.emplace_back(nextBlockerId_, std::move(blocker));
  // Ids count up and are not reused, so removing a blocker twice cannot take away another one.
  return nextBlockerId_++;
}

void PointerInput::RemoveBlocker(int id) {
  std::erase_if(blockers_, [id](const auto& entry) { return entry.first == id; });
}

void PointerInput::PointerEvents() {
  pointer_.BeginFrame();
  // The queue is emptied before the loop, so an event that a handler injects waits for the next
  // call instead of changing the list being walked.
  for (const PointerEvent& event : std::exchange(queued_, {})) {
    if (!pointer_.Apply(event)) continue;
    // A move only updates the position; the hover is looked up once after the loop, however many
    // moves came in.
    if (event.kind == PointerEvent::Kind::Move) continue;
    SceneObject* target = Pick(event.position);
    // The hover moves first, so an object gets enter before down even when a finger lands on it
    // without a move.
    hover_.MoveTo(target);
    SendPointerEvent(target, event.kind == PointerEvent::Kind::Press ? &IPointerHandler::OnPointerDown
                                                                     : &IPointerHandler::OnPointerUp);
  }
  // Objects move under a pointer that stays still, so this looks again every frame.
  if (pointer_.Known()) hover_.MoveTo(Pick(pointer_.Position()));
}

SceneObject* PointerInput::Pick(glm::vec2 screenPoint) {
  return Covered(screenPoint) ? nullptr : PickBehindCover(screenPoint);
}

bool PointerInput::Covered(glm::vec2 screenPoint) {
  for (std::size_t i = 0; i < blockers_.size(); ++i)
    if (blockers_[i].second(screenPoint)) return true;
  return false;
}

SceneObject* PointerInput::PickBehindCover(glm::vec2 screenPoint) {
  const Camera* camera = Camera::Main(runtime_);
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  // The ray ends at the far clip plane, so nothing beyond the camera's depth range is picked.
  const auto hit = physics_.Raycast(ray.origin, ray.direction, camera->farClipPlane, pickMask_);
  return hit ? &hit->collider->Object() : nullptr;
}

}  // namespace engine
