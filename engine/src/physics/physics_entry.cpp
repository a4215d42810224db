#include "physics/physics_entry.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "physics/bullet_convert.h"

namespace engine::detail {
namespace {

// Gives Bullet a body's pose from its transform. Bullet asks at every step for kinematic bodies,
// which is how they follow code that moves them and get a velocity that pushes others.
class TransformMotionState : public btMotionState {
 public:
  explicit TransformMotionState(const PhysicsEntry& entry) : entry_(entry) {}
  void getWorldTransform(btTransform& pose) const override { pose = entry_.SolidPose(); }
  // Dynamic poses go to the transform after the step (PhysicsEntry::WriteBack), not from inside it.
  void setWorldTransform(const btTransform& /*pose*/) override {}

 private:
  const PhysicsEntry& entry_;
};

glm::vec3 ShapeScale(const Transform& transform) {
  return glm::max(glm::abs(transform.LossyScale()), glm::vec3(kMinimumExtent));
}

// Re-setting a transform to where it already is (or a parent's no-op move) must not wake a body.
bool SamePose(const btTransform& a, const btTransform& b) {
  constexpr btScalar kDistance2 = 1e-10f;
  constexpr btScalar kRotation = 1e-7f;
  return (a.getOrigin() - b.getOrigin()).length2() < kDistance2 &&
         1 - std::abs(a.getRotation().dot(b.getRotation())) < kRotation;
}

bool Near(const glm::vec3& a, const glm::vec3& b) {
  return glm::dot(a - b, a - b) < 1e-12f;
}

btTransform Offset(const glm::vec3& by) {
  return btTransform(btQuaternion::getIdentity(), ToBullet(by));
}

}  // namespace

PhysicsEntry::PhysicsEntry(SceneObject& o, btDiscreteDynamicsWorld& w)
    : object(o), transform(o.GetTransform()), world(w) {}

PhysicsEntry::~PhysicsEntry() {
  RemoveFromWorld();
}

btTransform PhysicsEntry::ObjectPose() const {
  return btTransform(ToBullet(transform.Rotation()), ToBullet(transform.Position()));
}

btTransform PhysicsEntry::SolidPose() const {
  return ObjectPose() * Offset(offset);
}

void PhysicsEntry::RemoveFromWorld() {
  if (solid && solid->getBroadphaseHandle()) {
    if (btRigidBody* rigid = Rigid())
      world.removeRigidBody(rigid);
    else
      world.removeCollisionObject(solid.get());
  }
  for (Sensor& sensor : sensors)
    if (sensor.ghost->getBroadphaseHandle()) world.removeCollisionObject(sensor.ghost.get());
}

void PhysicsEntry::Build() {
  RemoveFromWorld();
  dirty = false;
  scale = ShapeScale(transform);
  BuildPieces();
  btCollisionShape* shape = compound ? compound.get() : pieces.empty() ? nullptr : pieces.front().shape.get();
  if (body)
    BuildBody(shape);
  else
    BuildStatic(shape);
  BuildSensors();
  syncedVersion = transform.Version();
}

void PhysicsEntry::BuildPieces() {
  // The old compound points into the old pieces; both go, the solid is out of the world.
  compound.reset();
  pieces.clear();
  for (Collider* collider : colliders)
    if (!collider->IsTrigger())
      if (auto shape = collider->MakeShape(scale)) pieces.push_back({collider, std::move(shape)});
  if (body)
    offset = body->CenterOfMass() * scale;
  else
    offset = pieces.size() == 1 ? pieces.front().collider->Center() * scale : glm::vec3(0.0f);
  // A lone shape at the solid's origin needs no compound, which keeps contacts cheap.
  if (pieces.size() == 1 && Near(pieces.front().collider->Center() * scale, offset)) return;
  if (pieces.empty() && !body) return;
  compound = std::make_unique<btCompoundShape>(false, static_cast<int>(pieces.size()));
  for (Piece& piece : pieces)
    compound->addChildShape(Offset(piece.collider->Center() * scale - offset), piece.shape.get());
}

void PhysicsEntry::BuildBody(btCollisionShape* shape) {
  const bool wasKinematic = Rigid() && kinematic;
  kinematic = body->IsKinematic();
  btRigidBody* rigid = Rigid();
  if (!rigid) {
    motion = std::make_unique<TransformMotionState>(*this);
    solid = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(body->Mass(), motion.get(), shape));
    rigid = Rigid();
  }
  rigid->setCollisionShape(shape);
  rigid->setUserPointer(this);
  rigid->setUserIndex(-1);
  if (kinematic) {
    // Mass 0 keeps the solver from pushing it; the flag makes Bullet read its moves.
    rigid->setMassProps(0, btVector3(0, 0, 0));
    rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    btVector3 inertia(0, 0, 0);
    shape->calculateLocalInertia(body->Mass(), inertia);
    rigid->setCollisionFlags(rigid->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid->setMassProps(body->Mass(), inertia);
    if (wasKinematic) {
      rigid->setLinearVelocity(btVector3(0, 0, 0));
      rigid->setAngularVelocity(btVector3(0, 0, 0));
    }
    // forceActivationState, because setActivationState leaves DISABLE_DEACTIVATION in place.
    rigid->forceActivationState(ACTIVE_TAG);
    rigid->setDeactivationTime(0);
  }
  rigid->setRollingFriction(body->RollingFriction());
  rigid->setSpinningFriction(body->RollingFriction());
  rigid->updateInertiaTensor();
  if (body->UseGravity()) {
    rigid->setFlags(rigid->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  } else {
    rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid->setGravity(btVector3(0, 0, 0));
  }
  const btTransform pose = SolidPose();
  rigid->setWorldTransform(pose);
  rigid->setInterpolationWorldTransform(pose);
  // Added afresh each time: Bullet picks a body's gravity and its list of moving bodies only here.
  if (kinematic)
    world.addRigidBody(rigid, filter::kKinematic, filter::kAll ^ (filter::kStatic | filter::kKinematic));
  else
    world.addRigidBody(rigid, filter::kDynamic, filter::kAll);
}

void PhysicsEntry::BuildStatic(btCollisionShape* shape) {
  kinematic = false;
  if (Rigid() || !shape) solid.reset();
  motion.reset();
  if (!shape) return;
  if (!solid) solid = std::make_unique<btCollisionObject>();
  solid->setCollisionShape(shape);
  solid->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  solid->setUserPointer(this);
  solid->setUserIndex(-1);
  solid->setWorldTransform(SolidPose());
  // Asleep, so the world leaves its bounds alone until it is moved (Sync).
  solid->forceActivationState(ISLAND_SLEEPING);
  world.addCollisionObject(solid.get(), filter::kStatic,
                           filter::kAll ^ (filter::kStatic | filter::kKinematic));
}

void PhysicsEntry::BuildSensors() {
  sensors.clear();
  const btTransform pose = ObjectPose();
  for (Collider* collider : colliders) {
    if (!collider->IsTrigger()) continue;
    auto shape = collider->MakeShape(scale);
    if (!shape) continue;
    auto ghost = std::make_unique<btGhostObject>();
    ghost->setCollisionShape(shape.get());
    ghost->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    ghost->forceActivationState(DISABLE_DEACTIVATION);
    ghost->setUserPointer(this);
    ghost->setUserIndex(static_cast<int>(sensors.size()));
    const glm::vec3 center = collider->Center() * scale;
    ghost->setWorldTransform(pose * Offset(center));
    world.addCollisionObject(ghost.get(), filter::kSensor, filter::kAll ^ filter::kSensor);
    sensors.push_back({collider, center, std::move(shape), std::move(ghost)});
  }
}

void PhysicsEntry::MoveSensors() {
  if (sensors.empty()) return;
  const btTransform pose = ObjectPose();
  for (Sensor& sensor : sensors) {
    sensor.ghost->setWorldTransform(pose * Offset(sensor.center));
    world.updateSingleAabb(sensor.ghost.get());
  }
}

void PhysicsEntry::Sync() {
  const uint64_t version = transform.Version();
  if (version == syncedVersion) return;
  syncedVersion = version;
  if (ShapeScale(transform) != scale) {
    Build();
    return;
  }
  if (solid) {
    const btTransform pose = SolidPose();
    btRigidBody* rigid = Rigid();
    if (rigid && !kinematic) {
      if (!SamePose(pose, rigid->getWorldTransform())) {
        rigid->setWorldTransform(pose);
        rigid->setInterpolationWorldTransform(pose);
        rigid->activate(true);
        world.updateSingleAabb(rigid);
      }
    } else {
      // A kinematic body's velocity comes from its previous pose, which this leaves alone.
      solid->setWorldTransform(pose);
      world.updateSingleAabb(solid.get());
    }
  }
  MoveSensors();
}

void PhysicsEntry::WriteBack() {
  const btRigidBody* rigid = Rigid();
  if (!rigid || kinematic || !rigid->isActive()) return;
  const btTransform& pose = rigid->getWorldTransform();
  const glm::quat rotation = ToGlm(pose.getRotation());
  transform.SetPositionAndRotation(ToGlm(pose.getOrigin()) - rotation * offset, rotation);
  MoveSensors();
  syncedVersion = transform.Version();
}

Collider* PhysicsEntry::SolidColliderOf(const btCollisionShape* shape) const {
  for (const Piece& piece : pieces)
    if (piece.shape.get() == shape) return piece.collider;
  return nullptr;
}

Collider* PhysicsEntry::SolidColliderAt(int childIndex) const {
  if (childIndex >= 0 && childIndex < static_cast<int>(pieces.size())) return pieces[childIndex].collider;
  return pieces.size() == 1 ? pieces.front().collider : nullptr;
}

}  // namespace engine::detail
