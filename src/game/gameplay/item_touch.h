#pragma once
#include <glm/glm.hpp>

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"
#include "game/core/item_spawn_mode.h"

namespace engine {
class RigidBody;
class Collider;
class MeshRenderer;
class Outline;
struct Prefab;
}  // namespace engine

namespace brimlo {

// One item in play: it lifts and outlines itself under the pointer, reports itself as the selected
// item to the level controller, flies to its tray slot or back to the box, spins in the tray and
// returns itself to the pool in its template state.
class ItemTouch : public engine::Component, public engine::IPointerHandler {
 public:
  static constexpr int kItemLayer = 6;
  static constexpr int kIgnorePickLayer = 2;

  int ID = 0;
  ItemSpawnMode mode = ItemSpawnMode::Normal;
  float speedScale = 0.1f;
  float speedPosition = 3.0f;
  float rangePosition = 1.0f;
  bool CanTouch = true;
  bool Scaling = false;
  glm::vec3 initScale{1.0f};

  // Takes an instance of this template from the pool at `pos` with a random rotation.
  static ItemTouch* Spawn(engine::Runtime& runtime, const engine::Prefab& itemTemplate, const glm::vec3& pos);

  void Despawn();
  void ResetDefault();
  void AddItemToArray();
  void MoveToPosition(const glm::vec3& pos, bool check, bool moveToSpawnPoint);
  void SetKinematic(bool kinematic);
  void Rotate();
  // Drops a lifted item back into the box and takes its outline off.
  void Rest();

  engine::RigidBody* Rigid() const { return rigid_; }
  engine::Collider* Col() const { return col_; }

  void OnPointerDown() override { OnEnter(); }
  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerUp() override {}

 protected:
  void Awake() override;

 private:
  void OnEnter();
  void OnExit();
  void StopItemRoutines();
  void SetShadows(bool on);
  engine::Routine IScaleUp();
  engine::Routine IScaleDown();
  engine::Routine IMoveToPosition(glm::vec3 pos, bool check, bool moveToSpawnPoint);
  engine::Routine IRotate();

  engine::RigidBody* rigid_ = nullptr;
  engine::Collider* col_ = nullptr;
  engine::Outline* outline_ = nullptr;
  engine::RoutineHandle CScaleUp;
  engine::RoutineHandle CScaleDown;
};

}  // namespace brimlo
