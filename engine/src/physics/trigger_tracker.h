#pragma once
// Trigger pairs of the physics world; for the physics' own sources only.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class btCollisionWorld;

namespace engine {
class Collider;
class Component;
}  // namespace engine

namespace engine::detail {

struct PhysicsEntry;

// Keeps the pairs of a trigger collider and a collider it touches. After each step it asks Bullet
// which of the sensors' bounding-box overlaps really touch, and reports the pairs that began and
// ended to the components of both objects.
class TriggerTracker {
 public:
  void Update(btCollisionWorld& world, const std::vector<std::unique_ptr<PhysicsEntry>>& entries);
  // The collider leaves the world: its pairs end without a report.
  void Forget(const Collider& collider);

 private:
  struct Pair {
    uint64_t triggerSerial;
    uint64_t otherSerial;
    Collider* trigger;
    Collider* other;
    // Hold the colliders while their reports run.
    std::weak_ptr<Component> triggerAlive;
    std::weak_ptr<Component> otherAlive;
    auto Key() const { return std::pair(triggerSerial, otherSerial); }
  };
  std::vector<Pair> Touching(btCollisionWorld& world,
                             const std::vector<std::unique_ptr<PhysicsEntry>>& entries) const;
  // Sends a report for a pair unless an earlier report took one of its colliders out of the world.
  static void Report(const Pair& pair, bool began);

  std::vector<Pair> pairs_;  // sorted by Key()
};

}  // namespace engine::detail
