/*
 * Fits an orthographic light volume around the shadow casters and owns the depth texture they are
 * rendered into. FitDirectionalLight works on boxes alone and touches no GL state. ShadowMap needs
 * Create to succeed before Begin opens the shadow pass; BindTexture then offers the result to a
 * shader as a comparison texture. Begin leaves its framebuffer bound, so the caller must bind its
 * own target again.
 */
#include "render/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/log.h"

namespace engine {

bool FitDirectionalLight(const glm::vec3& towardsLight, const std::vector<WorldBox>& casters,
                         const std::vector<WorldBox>& receivers, glm::mat4& lightViewProjection) {
  if (casters.empty()) return false;
  // `towardsLight` may have any length but zero, which cannot be normalised.
  const glm::vec3 back = glm::normalize(towardsLight);
  // lookAt needs an up vector that is not parallel to the view direction; for a light almost
  // straight overhead or below, z takes over from y.
  const glm::vec3 up = std::abs(back.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 view = glm::lookAt(glm::vec3(0.0f), -back, up);
  glm::vec3 lo(1e30f), hi(-1e30f);
  float farthest = -1e30f;
  auto corners = [&](const WorldBox& box, auto&& use) {
    // The three low bits of c choose min or max on x, y and z, which gives the eight corners.
    for (int c = 0; c < 8; ++c)
      use(glm::vec3(view * glm::vec4(c & 1 ? box.max.x : box.min.x, c & 2 ? box.max.y : box.min.y,
                                     c & 4 ? box.max.z : box.min.z, 1.0f)));
  };
  for (const WorldBox& box : casters)
    corners(box, [&](const glm::vec3& p) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    });
  // View space looks down -z: depth along the light is -z.
  for (const WorldBox& box : receivers)
    corners(box, [&](const glm::vec3& p) { farthest = std::max(farthest, -p.z); });
  // The margin keeps casters off the map's edge and gives a flat box some volume.
  const float margin = 0.5f;
  const float near = -hi.z - margin;
  // With caster z from -6 to -2 and the furthest receiver at depth 10, near is 1.5 and far is
  // 10.5. Without receivers `farthest` stays hugely negative and the casters alone set the far
  // plane.
  const float far = std::max(-lo.z, farthest) + margin;
  lightViewProjection =
      glm::ortho(lo.x - margin, hi.x + margin, lo.y - margin, hi.y + margin, near, far) * view;
  return true;
}

bool ShadowMap::Create(int size) {
  texture_ = GlObject(GlObject::Kind::Texture);
  framebuffer_ = GlObject(GlObject::Kind::Framebuffer);
  glBindTexture(GL_TEXTURE_2D, texture_.Id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  // Linear filtering of a compared depth texture blends four comparisons: softer edges for free.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // A lookup gives 1 where the point is no deeper than the stored depth, that is, where no caster
  // stands before it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_.Id(), 0);
  // With no colour attachment, draw and read buffers must be off, or some desktop drivers call the
  // framebuffer incomplete.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Unbound before the check, so both outcomes leave the default framebuffer bound.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    log::Warning("The shadow map's framebuffer is incomplete; drawing without shadows");
    texture_.Reset();
    framebuffer_.Reset();
    size_ = 0;
    return false;
  }
  size_ = size;
  return true;
}

// The clear obeys the depth mask, so depth writes must be on when this is called.
void ShadowMap::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
}

// Leaves `unit` as the active texture unit.
void ShadowMap::BindTexture(int unit) const {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, texture_.Id());
}

}  // namespace engine
