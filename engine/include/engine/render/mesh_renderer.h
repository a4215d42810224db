#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/component.h"

namespace engine {

// Draws a mesh with one material at its object's transform. The mesh is named; the renderer looks
// it up in the mesh library that the content fills.
class MeshRenderer : public Component {
 public:
  std::string mesh;
  glm::vec4 colour{1.0f};
  bool castShadows = true;
  bool receiveShadows = true;
};

}  // namespace engine
