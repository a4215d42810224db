/*
 * Stores each pose relative to the parent and works out world values on request by walking up the
 * chain, without cached matrices. World setters convert to local values and use the local setters.
 * Each change raises version_ here and on all descendants, which shows that a world pose may have
 * moved. SetParent keeps both sides of the parent link in step.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <cassert>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/scene_object.h"

namespace engine {

void Transform::Changed() {
  ++version_;
  // The children's local values stay the same, but their world pose moves with this one.
  for (Transform* child : children_) child->Changed();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  Changed();
}

void Transform::SetLocalRotation(const glm::quat& r) {
  // Normalized so that rounding in repeated products does not build up and distort the matrix.
  localRotation_ = glm::normalize(r);
  Changed();
}

void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  Changed();
}

glm::mat4 Transform::LocalMatrix() const {
  // Acts on a point from right to left: scale, rotation, translation. With scale 2, no rotation
  // and position (1, 0, 0), the local point (1, 0, 0) lands at (3, 0, 0).
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorld() const {
  return parent_ ? parent_->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

// Multiplies axis by axis and ignores rotation, so a rotated child of an unevenly scaled parent
// gets only an approximation.
glm::vec3 Transform::LossyScale() const {
  return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  // Needs a non-zero scale on each axis up the chain, as a zero leaves the matrix without an
  // inverse.
  return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.0f));
}

void Transform::SetPosition(const glm::vec3& world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const glm::quat& world) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const glm::vec3& world, const glm::quat& rotation) {
  SetPosition(world);
  SetRotation(rotation);
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  // A cycle would make the walks up parent_ and the recursion in Changed endless.
  assert(parent != this && (!parent || !parent->IsChildOf(*this)) &&
         "a transform cannot be its own ancestor");
  if (parent == parent_) return;
  // The world pose has to be read while the old parent is still linked.
  const glm::vec3 position = Position();
  const glm::quat rotation = Rotation();
  const glm::vec3 scale = LossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // Under a parent at x = 10 without rotation or scale, an object at world x = 12 gets local x =
  // 2. Without keepWorldPose the local values stay and the object moves in the world.
  if (keepWorldPose) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * rotation) : rotation;
    localScale_ = parent_ ? scale / parent_->LossyScale() : scale;
  }
  Changed();
  // Called last, so OnParentChanged sees the new links and pose.
  owner_.ParentChanged();
}

// A root gives 0, the same as a first child. SetParent adds a new child at the end.
int Transform::SiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

// A transform is not its own child, which is why SetParent tests that case separately.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = parent_; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

}  // namespace engine
