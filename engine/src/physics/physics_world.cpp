/*
 * Keeps one entry per scene object that has a body or an enabled collider, and runs the Bullet
 * world those entries live in. Attaching or changing a component only updates the entry and marks
 * it dirty; Bullet objects are made later, by Prepare before a step or a query, or by BuiltBody
 * when one body is needed at once. A fixed step prepares, simulates, writes poses back to the
 * transforms and then reports triggers, in that order. Entries are owned by a list in joining
 * order, while a map and a dirty list point into it.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "physics/bullet_convert.h"
#include "physics/physics_entry.h"
#include "physics/physics_raycast.h"
#include "physics/trigger_tracker.h"

namespace engine {
namespace {

// Triggers get their contacts from TriggerTracker only; the narrow phase would work them out twice.
void SkipSensors(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const auto isSensor = [](const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getInternalType() ==
           btCollisionObject::CO_GHOST_OBJECT;
  };
  // The pair stays in the broadphase's cache, so ghosts still learn of their overlaps; only the
  // contact work is left out.
  if (isSensor(pair.m_pProxy0) || isSensor(pair.m_pProxy1)) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

struct PhysicsWorld::Impl {
  Impl() {
    dispatcher.setNearCallback(SkipSensors);
    // Without this callback Bullet never fills a ghost's list of overlapping objects, and
    // TriggerTracker would find nothing to test.
    broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
    world.setGravity(btVector3(0, kGravity, 0));
    // Bodies asleep and static colliders keep their bounds until moved (PhysicsEntry::Sync).
    world.setForceUpdateAllAabbs(false);
  }

  detail::PhysicsEntry* Find(const SceneObject& object) const {
    auto it = byObject.find(&object);
    return it == byObject.end() ? nullptr : it->second;
  }

  // A new entry starts with its dirty flag set but is not on the dirty list yet, so the caller has
  // to pass it to MarkDirty.
  detail::PhysicsEntry& EntryFor(SceneObject& object) {
    if (detail::PhysicsEntry* found = Find(object)) return *found;
    entries.push_back(std::make_unique<detail::PhysicsEntry>(object, world));
    byObject[&object] = entries.back().get();
    return *entries.back();
  }

  void MarkDirty(detail::PhysicsEntry& entry) {
    // The flag alone is not enough: a new entry has it set before it is listed. The list is
    // searched only when the flag is set, and an entry that BuiltBody built early can be listed
    // twice, which Prepare tolerates by checking the flag.
    if (entry.dirty && std::find(dirty.begin(), dirty.end(), &entry) != dirty.end()) return;
    entry.dirty = true;
    dirty.push_back(&entry);
  }

  // After a component left: the entry goes with its last one, or is rebuilt without it.
  void Settle(detail::PhysicsEntry& entry) {
    if (!entry.Empty()) {
      MarkDirty(entry);
      return;
    }
    // Both pointers to the entry go first, because the last line destroys it and the reference is
    // dead from then on. std::erase also takes out repeated listings.
    std::erase(dirty, &entry);
    byObject.erase(&entry.object);
    std::erase_if(entries, [&](const auto& e) { return e.get() == &entry; });
  }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btGhostPairCallback ghostPairs;
  // Destroyed before the world they sit in. Kept in the order objects joined, so that a run
  // repeats exactly: Bullet's results depend on the order of its objects.
  std::vector<std::unique_ptr<detail::PhysicsEntry>> entries;
  // For lookup only; loops go over entries, as the order of a hash map of pointers can differ
  // between runs.
  std::unordered_map<const SceneObject*, detail::PhysicsEntry*> byObject;
  std::vector<detail::PhysicsEntry*> dirty;
  detail::TriggerTracker triggers;
  uint64_t nextSerial = 1;
};

PhysicsWorld::PhysicsWorld(Runtime& /*runtime*/) : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Attach(Collider& collider) {
  detail::PhysicsEntry& entry = impl_->EntryFor(collider.Object());
  collider.world_ = this;
  // Serials start at 1 and are not reused, so a collider that leaves and joins again counts as a
  // new one to the trigger pairs; 0 means out of the world.
  collider.serial_ = impl_->nextSerial++;
  entry.colliders.push_back(&collider);
  impl_->MarkDirty(entry);
}

void PhysicsWorld::Detach(Collider& collider) {
  // Drops the collider's trigger pairs at once, so no exit is reported for them after the next
  // step.
  impl_->triggers.Forget(collider);
  collider.world_ = nullptr;
  collider.serial_ = 0;
  if (detail::PhysicsEntry* entry = impl_->Find(collider.Object())) {
    std::erase(entry->colliders, &collider);
    impl_->Settle(*entry);
  }
}

void PhysicsWorld::Changed(Collider& collider) {
  if (detail::PhysicsEntry* entry = impl_->Find(collider.Object())) impl_->MarkDirty(*entry);
}

void PhysicsWorld::Attach(RigidBody& body) {
  detail::PhysicsEntry& entry = impl_->EntryFor(body.Object());
  body.world_ = this;
  entry.body = &body;
  impl_->MarkDirty(entry);
}

void PhysicsWorld::Detach(RigidBody& body) {
  body.world_ = nullptr;
  if (detail::PhysicsEntry* entry = impl_->Find(body.Object())) {
    entry->body = nullptr;
    impl_->Settle(*entry);
  }
}

void PhysicsWorld::Changed(RigidBody& body) {
  if (detail::PhysicsEntry* entry = impl_->Find(body.Object())) impl_->MarkDirty(*entry);
}

// Builds just this entry if a change is waiting, so that a velocity set or read right after a
// change reaches the new body and not one about to be replaced. Null when the object has no entry
// or no rigid body.
btRigidBody* PhysicsWorld::BuiltBody(const RigidBody& body) {
  detail::PhysicsEntry* entry = impl_->Find(body.Object());
  if (!entry) return nullptr;
  if (entry->dirty) entry->Build();
  return entry->Rigid();
}

void PhysicsWorld::Prepare() {
  // The list is emptied before the builds start. Entries that BuiltBody has already dealt with are
  // still on it, hence the second look at the flag.
  for (detail::PhysicsEntry* entry : std::exchange(impl_->dirty, {}))
    if (entry->dirty) entry->Build();
  // Every entry is synced, not only the rebuilt ones, since a moved transform does not put its
  // entry on the dirty list.
  for (const auto& entry : impl_->entries) entry->Sync();
}

void PhysicsWorld::FixedStep(double dt) {
  Prepare();
  // One step of exactly dt (no substeps, no interpolation of poses).
  impl_->world.stepSimulation(static_cast<btScalar>(dt), 0);
  for (const auto& entry : impl_->entries) entry->WriteBack();
  // Reports run game code, so they come last: the transforms already hold the new poses, and no
  // loop over entries is running that an attach or detach could upset.
  impl_->triggers.Update(impl_->world, impl_->entries);
}

void PhysicsWorld::ObjectDestroyed(SceneObject& object) {
  detail::PhysicsEntry* entry = impl_->Find(object);
  if (!entry) return;
  for (Collider* collider : std::vector<Collider*>(entry->colliders)) Detach(*collider);
  if (entry->body) Detach(*entry->body);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, uint32_t layerMask,
                                                QueryTriggers triggers) {
  const float length = glm::length(direction);
  // Written as negated comparisons so that NaN is refused along with zero and negative values.
  if (!(length > 0) || !(maxDistance > 0)) return std::nullopt;
  Prepare();
  // The direction need not be a unit vector: (0, 0, 2) with a maxDistance of 10 below the cap ends
  // 10 units along z. The cap also keeps an infinite distance from giving an endpoint Bullet
  // cannot use.
  const glm::vec3 to = origin + direction / length * std::min(maxDistance, kMaxRayDistance);
  return detail::ClosestHit(impl_->world, origin, to, layerMask, triggers);
}

std::optional<WorldBounds> PhysicsWorld::SolidBounds(const SceneObject& object) {
  Prepare();
  const detail::PhysicsEntry* entry = impl_->Find(object);
  // A solid without a broadphase handle is not in the world and has no bounds to give.
  if (!entry || !entry->solid || !entry->solid->getBroadphaseHandle()) return std::nullopt;
  btVector3 min, max;
  // Worked out from the shape and its present pose, because the broadphase's own boxes may be
  // enlarged.
  entry->solid->getCollisionShape()->getAabb(entry->solid->getWorldTransform(), min, max);
  return WorldBounds{detail::ToGlm(min), detail::ToGlm(max)};
}

void PhysicsWorld::SetOverlapPushRate(float rate) {
  // The share of an overlap that Bullet aims to remove in one step, not per second: 0.2 on an
  // overlap of 0.1 aims at 0.02.
  impl_->world.getSolverInfo().m_erp2 = rate;
}

int PhysicsWorld::BodyCount() const {
  // Counts what is built now; unlike the queries above it does not call Prepare, so a body
  // attached since then is not counted yet.
  return static_cast<int>(std::count_if(impl_->entries.begin(), impl_->entries.end(),
                                        [](const auto& e) { return e->Rigid() != nullptr; }));
}

int PhysicsWorld::AwakeBodyCount() const {
  return static_cast<int>(std::count_if(impl_->entries.begin(), impl_->entries.end(), [](const auto& e) {
    return e->Rigid() != nullptr && e->Rigid()->isActive();
  }));
}

}  // namespace engine
