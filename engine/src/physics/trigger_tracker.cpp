/*
 * Finds which colliders touch a trigger after a step and tells both objects when a touch begins or
 * ends. Touching narrows each sensor's bounding-box overlaps to real contacts and returns pairs
 * sorted by serial; Update compares them with the pairs of the previous step. Report sends each
 * difference to the trigger's object first, then to the other, checking before each that both
 * colliders are still the ones that were paired.
 */
#include "physics/trigger_tracker.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/collider.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scene_object.h"
#include "physics/physics_entry.h"

namespace engine::detail {
namespace {

// Collects the shapes of the other object that a sensor really touches.
struct TouchedShapes : btCollisionWorld::ContactResultCallback {
  explicit TouchedShapes(const btCollisionObject* sensor) : sensor_(sensor) {}
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int /*partA*/,
                           int /*indexA*/, const btCollisionObjectWrapper* b, int /*partB*/,
                           int /*indexB*/) override {
    // Bullet also gives points for shapes that are near but still apart; a positive distance is
    // such a gap.
    if (point.getDistance() > 0) return 0;
    // Bullet may hand over the two objects in either order, so the sensor's side is found by
    // comparing.
    const btCollisionObjectWrapper* other = a->getCollisionObject() == sensor_ ? b : a;
    // One shape can give several contact points but is wanted once. For a compound this is the
    // child's shape, which tells its colliders apart.
    if (std::find(shapes.begin(), shapes.end(), other->getCollisionShape()) == shapes.end())
      shapes.push_back(other->getCollisionShape());
    return 0;
  }
  std::vector<const btCollisionShape*> shapes;

 private:
  const btCollisionObject* sensor_;
};

void Deliver(Collider& to, Collider& other, bool began) {
  SceneObject& object = to.Object();
  std::vector<std::weak_ptr<Component>> receivers;
  // Weak pointers are copied first because a handler may add or remove components while the loop
  // runs.
  for (const auto& c : object.Components()) receivers.push_back(c);
  for (const auto& weak : receivers) {
    auto c = weak.lock();
    // Checked just before each call, since an earlier handler may have destroyed or disabled this
    // component.
    if (!c || !c->IsActiveAndEnabled()) continue;
    Guarded(began ? "OnTriggerEnter" : "OnTriggerExit", object.Name(), [&] {
      if (began)
        c->OnTriggerEnter(other);
      else
        c->OnTriggerExit(other);
    });
  }
}

}  // namespace

std::vector<TriggerTracker::Pair> TriggerTracker::Touching(
    btCollisionWorld& world, const std::vector<std::unique_ptr<PhysicsEntry>>& entries) const {
  std::vector<Pair> touching;
  for (const auto& entry : entries) {
    for (const PhysicsEntry::Sensor& sensor : entry->sensors) {
      const auto& overlaps = sensor.ghost->getOverlappingPairs();
      for (int i = 0; i < overlaps.size(); ++i) {
        btCollisionObject* candidate = overlaps[i];
        const auto* other = static_cast<const PhysicsEntry*>(candidate->getUserPointer());
        // An object does not trigger itself, and two objects without a body are ignored: a static
        // trigger overlapping a static wall reports nothing.
        if (!other || other == entry.get() || (!entry->body && !other->body)) continue;
        TouchedShapes touched(sensor.ghost.get());
        world.contactPairTest(sensor.ghost.get(), candidate, touched);
        for (const btCollisionShape* shape : touched.shapes)
          if (Collider* collider = other->SolidColliderOf(shape))
            touching.push_back({sensor.collider->serial_, collider->serial_, sensor.collider, collider,
                                sensor.collider->WeakSelf(), collider->WeakSelf()});
      }
    }
  }
  // The order is needed by unique here and by set_difference in Update. It also makes reports
  // follow the order in which colliders joined, for instance (2, 5), (2, 7), (3, 1).
  std::sort(touching.begin(), touching.end(), [](const Pair& a, const Pair& b) { return a.Key() < b.Key(); });
  touching.erase(std::unique(touching.begin(), touching.end(),
                             [](const Pair& a, const Pair& b) { return a.Key() == b.Key(); }),
                 touching.end());
  return touching;
}

void TriggerTracker::Update(btCollisionWorld& world,
                            const std::vector<std::unique_ptr<PhysicsEntry>>& entries) {
  std::vector<Pair> now = Touching(world, entries);
  const auto byKey = [](const Pair& a, const Pair& b) { return a.Key() < b.Key(); };
  std::vector<Pair> ended;
  std::vector<Pair> began;
  // Old pairs (1, 2), (1, 3) against new pairs (1, 3), (1, 4) give (1, 2) as ended and (1, 4) as
  // begun; (1, 3) lasts and is not reported.
  std::set_difference(pairs_.begin(), pairs_.end(), now.begin(), now.end(), std::back_inserter(ended), byKey);
  std::set_difference(now.begin(), now.end(), pairs_.begin(), pairs_.end(), std::back_inserter(began), byKey);
  // Settled before any report runs: a report may take colliders out of the world (Forget).
  pairs_ = std::move(now);
  for (const Pair& pair : ended) Report(pair, false);
  for (const Pair& pair : began) Report(pair, true);
}

void TriggerTracker::Report(const Pair& pair, bool began) {
  // The locks come before the raw pointers are used, which are valid only while the colliders
  // live, and keep both alive through the two deliveries.
  const auto keepTrigger = pair.triggerAlive.lock();
  const auto keepOther = pair.otherAlive.lock();
  if (!keepTrigger || !keepOther) return;
  // A collider that left the world, or left and came back, has another serial (0 while out).
  const auto current = [](const Collider* c, uint64_t serial) { return c->serial_ == serial; };
  if (!current(pair.trigger, pair.triggerSerial) || !current(pair.other, pair.otherSerial)) return;
  Deliver(*pair.trigger, *pair.other, began);
  // Asked again because the handlers just run may have taken either collider out of the world.
  if (!current(pair.trigger, pair.triggerSerial) || !current(pair.other, pair.otherSerial)) return;
  Deliver(*pair.other, *pair.trigger, began);
}

void TriggerTracker::Forget(const Collider& collider) {
  // Only the kept pairs are erased; those Update has already set aside for reporting are stopped
  // by the serial check in Report.
  std::erase_if(pairs_, [&](const Pair& p) { return p.trigger == &collider || p.other == &collider; });
}

}  // namespace engine::detail
