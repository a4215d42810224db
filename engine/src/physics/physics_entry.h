#pragma once
// The Bullet side of one scene object in the physics world; for the physics' own sources only.
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Collider;
class RigidBody;
class SceneObject;
class Transform;
}  // namespace engine

namespace engine::detail {

// Collision filter groups: kinematic and static objects never need each other, triggers only see
// the solid objects.
namespace filter {
constexpr int kDynamic = btBroadphaseProxy::DefaultFilter;
constexpr int kStatic = btBroadphaseProxy::StaticFilter;
constexpr int kKinematic = btBroadphaseProxy::KinematicFilter;
constexpr int kSensor = btBroadphaseProxy::SensorTrigger;
constexpr int kAll = btBroadphaseProxy::AllFilter;
}  // namespace filter

// The object's RigidBody and enabled colliders, and what Bullet makes of them: one solid (a
// rigid body, or a static object for colliders without a body) holding the non-trigger colliders,
// and one sensor (a ghost object that collides with nothing) per trigger collider. Every Bullet
// object points back here through its user pointer; a sensor's user index is its place in sensors.
struct PhysicsEntry {
  PhysicsEntry(SceneObject& object, btDiscreteDynamicsWorld& world);
  ~PhysicsEntry();
  PhysicsEntry(const PhysicsEntry&) = delete;
  PhysicsEntry& operator=(const PhysicsEntry&) = delete;

  // (Re)makes every Bullet object from the components as they are now and puts it in the world.
  // A rigid body keeps its velocity unless it just stopped being kinematic.
  void Build();
  // Takes a move or a scale change that game code made to the transform since the last look.
  void Sync();
  // After a step: the pose of a moving dynamic body goes to its transform.
  void WriteBack();

  bool Empty() const { return body == nullptr && colliders.empty(); }
  btRigidBody* Rigid() const { return solid ? btRigidBody::upcast(solid.get()) : nullptr; }
  // The collider behind a piece of this entry's solid: a shape from a contact, or a child index
  // from a ray (-1 when the solid is a single shape).
  Collider* SolidColliderOf(const btCollisionShape* shape) const;
  Collider* SolidColliderAt(int childIndex) const;
  // Where the solid's origin is (the centre of mass for a body), from the transform.
  btTransform SolidPose() const;

  struct Sensor {
    Collider* collider;
    glm::vec3 center;  // scaled, in the object's axes
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btGhostObject> ghost;
  };
  struct Piece {
    Collider* collider;
    std::unique_ptr<btCollisionShape> shape;
  };

  SceneObject& object;
  Transform& transform;
  btDiscreteDynamicsWorld& world;
  RigidBody* body = nullptr;
  std::vector<Collider*> colliders;  // in the order they joined
  bool dirty = true;

  // Built state.
  std::vector<Piece> pieces;                  // the solid's colliders; their index is the child index
  std::unique_ptr<btCompoundShape> compound;  // when the solid has more than one piece or an offset
  std::unique_ptr<btMotionState> motion;
  std::unique_ptr<btCollisionObject> solid;
  std::vector<Sensor> sensors;
  glm::vec3 scale{1.0f};   // the world scale the shapes were made for
  glm::vec3 offset{0.0f};  // the solid's origin from the object's, scaled, in the object's axes
  bool kinematic = false;  // as built
  uint64_t syncedVersion = 0;

 private:
  void RemoveFromWorld();
  void BuildPieces();
  void BuildBody(btCollisionShape* shape);
  void BuildStatic(btCollisionShape* shape);
  void BuildSensors();
  void MoveSensors();
  btTransform ObjectPose() const;
};

}  // namespace engine::detail
