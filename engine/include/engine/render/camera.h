#pragma once
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

class Runtime;

// A half line in world space; direction has unit length.
struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// A camera: perspective or orthographic, looking along its object's Forward() (+z) with Up() (+y)
// at the top of the screen and Right() (+x) to the right. Its scale is ignored.
//
// Screen points are in pixels of the Screen module: x to the right and y downwards from the
// top-left corner of the screen (the pointer's convention), continuous, so (width / 2, height / 2)
// is the centre. Where a screen point carries a z, it is the depth: the distance in front of the
// camera along its view axis, in world units (not the length of the ray).
class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, in degrees (perspective)
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the height of the view, in world units (orthographic)
  bool isMain = false;

  // The first camera marked main among the active and enabled ones, in the order they became
  // active; null when there is none.
  static Camera* Main(Runtime& runtime);

  // Width over height of the screen.
  float Aspect() const;

  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // z of the result is the depth; it is not positive for points behind the camera, whose x and y
  // mean nothing.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(const glm::vec2& screen) const;

  // OpenGL conventions: view space looks down -z and clip depth runs from -1 to 1. The view keeps
  // this engine's +x to the right while the camera looks along +z, so it mirrors: triangles wound
  // counter-clockwise in the world come out clockwise on screen.
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half the width and height of the view at the given depth, in world units.
  glm::vec2 HalfExtentsAt(float depth) const;
};

}  // namespace engine
