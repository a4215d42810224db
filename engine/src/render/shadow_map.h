#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "render/gl.h"

namespace engine {

// A box in world space.
struct WorldBox {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
};

// The light's view and projection for a directional light shining along -`towardsLight`, fitted
// around the shadow casters: across, they are all the light can shade; in depth it reaches from
// the nearest caster to the furthest receiver, so shadows land on everything behind them.
// Returns false, leaving `lightViewProjection` alone, when there are no casters.
bool FitDirectionalLight(const glm::vec3& towardsLight, const std::vector<WorldBox>& casters,
                         const std::vector<WorldBox>& receivers, glm::mat4& lightViewProjection);

// The depth texture a directional light renders the casters into, compared in the mesh shader.
class ShadowMap {
 public:
  // Makes or remakes the texture; false when the framebuffer cannot be completed.
  bool Create(int size);
  int Size() const { return size_; }
  // Binds the framebuffer with its viewport and clears the depth.
  void Begin() const;
  void BindTexture(int unit) const;

 private:
  GlObject texture_;
  GlObject framebuffer_;
  int size_ = 0;
};

}  // namespace engine
