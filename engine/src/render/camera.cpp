/*
 * Converts between world space and screen pixels, and builds the matrices that the renderer draws
 * with. Enabled cameras register themselves in a list kept per runtime, which Main searches. The
 * point conversions and the orthographic projection share HalfExtentsAt, so picking and drawing
 * agree on the visible area. Camera space has +z forward, and screen y runs down from the top.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

// The cameras of a runtime that are active and enabled, in the order they became so.
struct ActiveCameras {
  explicit ActiveCameras(Runtime& /*runtime*/) {}
  std::vector<Camera*> cameras;
};

// Keeps the perspective division finite for points in the camera's plane.
constexpr float kMinimumDepth = 1e-6f;

}  // namespace

Camera* Camera::Main(Runtime& runtime) {
  // The camera enabled earliest wins when several are marked main; a disabled one is never found,
  // as OnDisable takes it off the list.
  for (Camera* camera : runtime.Module<ActiveCameras>().cameras)
    if (camera->isMain) return camera;
  return nullptr;
}

void Camera::OnEnable() {
  GetRuntime().Module<ActiveCameras>().cameras.push_back(this);
}

void Camera::OnDisable() {
  std::erase(GetRuntime().Module<ActiveCameras>().cameras, this);
}

float Camera::Aspect() const {
  return GetRuntime().Module<Screen>().Aspect();
}

glm::vec2 Camera::HalfExtentsAt(float depth) const {
  const float halfHeight =
      orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) * 0.5f);
  return {halfHeight * Aspect(), halfHeight};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const Screen& size = GetRuntime().Module<Screen>();
  // Pixels become -1..1 with y flipped: on a 540x960 screen, (270, 480) gives (0, 0), straight
  // ahead, and y = 0 gives 1, the top edge.
  const glm::vec2 ndc(2.0f * screen.x / static_cast<float>(size.Width()) - 1.0f,
                      1.0f - 2.0f * screen.y / static_cast<float>(size.Height()));
  const glm::vec3 local(ndc * HalfExtentsAt(screen.z), screen.z);
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * local;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const Transform& t = GetTransform();
  const glm::vec3 local = glm::inverse(t.Rotation()) * (world - t.Position());
  float depth = local.z;
  // The sign is kept so that a point just behind the camera still projects as one behind it. The
  // returned z is the unclamped depth.
  if (!orthographic && std::abs(depth) < kMinimumDepth) depth = std::copysign(kMinimumDepth, depth);
  const glm::vec2 ndc = glm::vec2(local) / HalfExtentsAt(depth);
  const Screen& size = GetRuntime().Module<Screen>();
  return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(size.Width()),
          (1.0f - ndc.y) * 0.5f * static_cast<float>(size.Height()), local.z};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::vec3 origin = ScreenToWorldPoint({screen, nearClipPlane});
  if (orthographic) return {origin, GetTransform().Forward()};
  // In perspective, one pixel at two depths gives two points on the same line of sight; their
  // difference is the ray's direction.
  const glm::vec3 further = ScreenToWorldPoint({screen, nearClipPlane + 1.0f});
  return {origin, glm::normalize(further - origin)};
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
  // OpenGL's clip conventions expect the view to look along -z, so z is mirrored after the world
  // is brought into camera space.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
  if (orthographic) {
    const glm::vec2 half = HalfExtentsAt(0.0f);
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

}  // namespace engine
