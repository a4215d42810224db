/*
 * Checks the matrix fitted to a directional light's shadow map. Casters must lie wholly inside its
 * volume, while receivers need only stay in front of the far plane.
 */
#include <gtest/gtest.h>

#include "render/shadow_map.h"

namespace engine {
namespace {

glm::vec3 Clip(const glm::mat4& m, glm::vec3 p) {
  const glm::vec4 c = m * glm::vec4(p, 1.0f);
  return glm::vec3(c) / c.w;
}

bool Inside(const glm::vec3& ndc) {
  // Depth too is held to -1 to 1, the range OpenGL uses.
  return glm::all(glm::lessThanEqual(glm::abs(ndc), glm::vec3(1.0f)));
}

TEST(FitDirectionalLight, HoldsEveryCasterAndReachesTheFurthestReceiver) {
  const std::vector<WorldBox> casters = {{{-1, 0, -1}, {1, 2, 1}}, {{3, 0, 3}, {4, 1, 5}}};
  const std::vector<WorldBox> receivers = {{{-6, -1, -6}, {6, 0, 6}}};
  // The light straight overhead matters because a view built with +y as its up direction breaks
  // down there.
  for (const glm::vec3 light : {glm::vec3(0, 1, 0), glm::vec3(-0.8f, 1, 0.15f), glm::vec3(1, 0.2f, -1)}) {
    SCOPED_TRACE(light.x);
    glm::mat4 m(1.0f);
    ASSERT_TRUE(FitDirectionalLight(light, casters, receivers, m));
    // The bits of c choose a corner: 5 is binary 101, so max x, min y, max z.
    for (const WorldBox& box : casters)
      for (int c = 0; c < 8; ++c)
        EXPECT_TRUE(Inside(Clip(m, {c & 1 ? box.max.x : box.min.x, c & 2 ? box.max.y : box.min.y,
                                    c & 4 ? box.max.z : box.min.z})));
    // Nearer the light is smaller depth; the floor's far corners are still in front of the far plane.
    EXPECT_LT(Clip(m, glm::vec3(0, 2, 0) + light).z, Clip(m, {0, 0, 0}).z);
    for (int c = 0; c < 4; ++c) EXPECT_LE(Clip(m, {c & 1 ? 6.0f : -6.0f, -1, c & 2 ? 6.0f : -6.0f}).z, 1.0f);
  }
}

TEST(FitDirectionalLight, NoCastersNoShadows) {
  // Filled with 2 so that any write to it on failure would show.
  glm::mat4 m(2.0f);
  EXPECT_FALSE(FitDirectionalLight({0, 1, 0}, {}, {{{-1, -1, -1}, {1, 1, 1}}}, m));
  EXPECT_EQ(m, glm::mat4(2.0f));
}

}  // namespace
}  // namespace engine
