#pragma once
#include <glm/glm.hpp>

namespace engine {

// The one directional light of the scene and the light that comes from everywhere, with the
// backdrop behind everything.
struct SceneLight {
  glm::vec3 towardsLight = glm::normalize(glm::vec3(-0.8f, 1.0f, 0.15f));
  glm::vec3 colour{0.86f, 0.83f, 0.76f};
  glm::vec3 sky{0.42f, 0.45f, 0.55f};
  glm::vec3 ground{0.26f, 0.23f, 0.27f};
  // How dark a full shadow is: 0 none, 1 only the ambient light left.
  float shadowStrength = 0.9f;
  glm::vec3 backdropTop{0.36f, 0.55f, 0.92f};
  glm::vec3 backdropBottom{0.55f, 0.36f, 0.78f};

  bool operator==(const SceneLight&) const = default;
};

}  // namespace engine
