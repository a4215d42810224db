#pragma once
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

// A coloured outline drawn around the meshes of its object while the component is enabled.
class Outline : public Component {
 public:
  glm::vec4 colour{1.0f, 0.85f, 0.2f, 1.0f};
  float width = 4.0f;  // pixels
};

}  // namespace engine
