/*
 * Builds solid shapes as triangles in a MeshBuilder: turned bodies, rounded boxes, rings and flat
 * outlines given depth. SlabProfile, RoundProfile and Torus describe a section as points with
 * normals, x being the distance from the Y axis and y the height, and Lathe turns such a section
 * around that axis. Triangles go through Facing, which settles the winding from an outward
 * direction, so the generators need not keep track of corner order. Collapsed triangles may be
 * passed on, as the builder drops them.
 */
#include "engine/render/mesh_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::meshes {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

glm::vec3 Around(glm::vec2 rz, float angle) {
  return {rz.x * std::cos(angle), rz.y, rz.x * std::sin(angle)};
}

glm::vec3 AroundNormal(glm::vec2 n, float angle) {
  return {n.x * std::cos(angle), n.y, n.x * std::sin(angle)};
}

// Adds a triangle wound so that it faces `outward`, whatever order its corners came in.
void Facing(MeshBuilder& builder, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
            const glm::vec3& na, const glm::vec3& nb, const glm::vec3& nc, const glm::vec3& outward) {
  // The cross product points to the side from which a, b, c run anticlockwise. If that is inward,
  // b and c trade places together with their normals.
  if (glm::dot(glm::cross(b - a, c - a), outward) >= 0)
    builder.Triangle(a, b, c, na, nb, nc);
  else
    builder.Triangle(a, c, b, na, nc, nb);
}

void FlatFacing(MeshBuilder& builder, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                const glm::vec3& outward) {
  glm::vec3 n = glm::cross(b - a, c - a);
  const float length = glm::length(n);
  // Where a lathe band ends on the axis two corners coincide; leaving early avoids dividing by
  // zero.
  if (length < 1e-10f) return;
  n /= length;
  if (glm::dot(n, outward) < 0) n = -n;
  Facing(builder, a, b, c, n, n, n, outward);
}

}  // namespace

void Lathe(MeshBuilder& builder, const std::vector<ProfilePoint>& profile, int segments, bool faceted,
           float startAngle) {
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    const ProfilePoint& lo = profile[i];
    const ProfilePoint& hi = profile[i + 1];
    if (lo.at == hi.at) continue;  // a hard edge, not a band
    for (int s = 0; s < segments; ++s) {
      // The end angle of one segment is computed just as the start of the next, so their corners
      // match exactly and Build can merge them.
      const float a0 = startAngle + 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const float a1 = startAngle + 2 * kPi * static_cast<float>(s + 1) / static_cast<float>(segments);
      const float mid = (a0 + a1) / 2;
      const glm::vec3 p00 = Around(lo.at, a0), p01 = Around(lo.at, a1);
      const glm::vec3 p10 = Around(hi.at, a0), p11 = Around(hi.at, a1);
      // The mean normal at the middle angle only decides which side is out; smooth shading uses
      // each point's own normal.
      const glm::vec3 outward = AroundNormal((lo.normal + hi.normal) * 0.5f, mid);
      if (faceted) {
        FlatFacing(builder, p00, p01, p11, outward);
        FlatFacing(builder, p00, p11, p10, outward);
      } else {
        const glm::vec3 n00 = AroundNormal(lo.normal, a0), n01 = AroundNormal(lo.normal, a1);
        const glm::vec3 n10 = AroundNormal(hi.normal, a0), n11 = AroundNormal(hi.normal, a1);
        Facing(builder, p00, p01, p11, n00, n01, n11, outward);
        Facing(builder, p00, p11, p10, n00, n11, n10, outward);
      }
    }
  }
}

std::vector<ProfilePoint> SlabProfile(float radius, float bottom, float top, float bevel, int bevelSteps) {
  // The rims must not overlap: radius 1, height 0.2 and bevel 0.3 leave a bevel of 0.1, and the
  // two curves meet halfway up. With a bevel of 0 the points of a rim coincide and differ only in
  // normal, which Lathe treats as a hard edge.
  bevel = std::min({bevel, radius, (top - bottom) / 2});
  std::vector<ProfilePoint> profile;
  profile.push_back({{0, bottom}, {0, -1}});
  // Round the bottom rim from facing down to facing out, then the top rim from out to up.
  for (int k = 0; k <= bevelSteps; ++k) {
    const float a = -kPi / 2 + kPi / 2 * static_cast<float>(k) / static_cast<float>(std::max(1, bevelSteps));
    const glm::vec2 n(std::cos(a), std::sin(a));
    profile.push_back({glm::vec2(radius - bevel, bottom + bevel) + bevel * n, n});
  }
  for (int k = 0; k <= bevelSteps; ++k) {
    const float a = kPi / 2 * static_cast<float>(k) / static_cast<float>(std::max(1, bevelSteps));
    const glm::vec2 n(std::cos(a), std::sin(a));
    profile.push_back({glm::vec2(radius - bevel, top - bevel) + bevel * n, n});
  }
  profile.push_back({{0, top}, {0, 1}});
  return profile;
}

std::vector<ProfilePoint> RoundProfile(float radius, float straight, int rings) {
  std::vector<ProfilePoint> profile;
  // Each half gets at least two bands; 16 rings give 8 per half, and a ball ends up with 9 + 9 - 1
  // = 17 points.
  const int half = std::max(2, rings / 2);
  for (int k = 0; k <= half; ++k) {
    const float a = -kPi / 2 + kPi / 2 * static_cast<float>(k) / static_cast<float>(half);
    const glm::vec2 n(std::cos(a), std::sin(a));
    profile.push_back({glm::vec2(0, -straight / 2) + radius * n, n});
  }
  for (int k = 0; k <= half; ++k) {
    const float a = kPi / 2 * static_cast<float>(k) / static_cast<float>(half);
    const glm::vec2 n(std::cos(a), std::sin(a));
    profile.push_back({glm::vec2(0, straight / 2) + radius * n, n});
  }
  // The two equators meet without a band for a ball.
  if (straight <= 0) profile.erase(profile.begin() + half + 1);
  // The poles sit on the axis exactly.
  profile.front().at.x = 0;
  // In floats the cosine of a quarter turn is not quite zero, and the pole would be a tiny ring
  // rather than a point.
  profile.back().at.x = 0;
  return profile;
}

void RoundedBox(MeshBuilder& builder, const glm::vec3& halfExtents, float radius, int steps) {
  radius = std::min({radius, halfExtents.x, halfExtents.y, halfExtents.z});
  const glm::vec3 inner = halfExtents - radius;
  // Grid lines of one face axis: across each rounded band at even angles, then the flat middle.
  auto lines = [&](float half, float in) {
    // With half 1, radius 0.2 and two steps, `in` is 0.8 and the lines fall at -1, -0.883, -0.8,
    // 0.8, 0.883 and 1. The tangent reaches 1 at 45 degrees, the box's edge, where the next face
    // takes over. A positive radius needs at least one step.
    std::vector<float> at;
    for (int k = steps; k >= 0; --k)
      at.push_back(-in - radius * std::tan(kPi / 4 * static_cast<float>(k) / static_cast<float>(steps)));
    for (int k = 0; k <= steps; ++k)
      at.push_back(in + radius * std::tan(kPi / 4 * static_cast<float>(k) / static_cast<float>(steps)));
    if (radius <= 0) at = {-half, half};
    return at;
  };
  // Each face of the box is a grid pushed onto the rounded surface: a point keeps its place on the
  // inner box and moves `radius` out along its direction from there.
  auto place = [&](glm::vec3 q, glm::vec3& p, glm::vec3& n, const glm::vec3& face) {
    // Clamping gives the nearest point of the inner box. Over the flat middle the offset points
    // straight out of the face; in a band it leans, which makes the rounding.
    const glm::vec3 core = glm::clamp(q, -inner, inner);
    const glm::vec3 d = q - core;
    const float length = glm::length(d);
    n = length > 1e-7f ? d / length : face;
    p = core + n * radius;
    if (radius <= 0) p = q;
  };
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const std::vector<float> us = lines(halfExtents[u], inner[u]);
    const std::vector<float> vs = lines(halfExtents[v], inner[v]);
    for (float side : {-1.0f, 1.0f}) {
      glm::vec3 face(0.0f);
      face[axis] = side;
      for (std::size_t i = 0; i + 1 < us.size(); ++i) {
        for (std::size_t j = 0; j + 1 < vs.size(); ++j) {
          glm::vec3 p[4], n[4];
          // The corners go round the cell, so 0, 1, 2 and 0, 2, 3 split it along one diagonal.
          // Cells of no width, as when the radius takes up the whole half extent, are dropped by
          // the builder.
          const float cu[4] = {us[i], us[i + 1], us[i + 1], us[i]};
          const float cv[4] = {vs[j], vs[j], vs[j + 1], vs[j + 1]};
          for (int k = 0; k < 4; ++k) {
            glm::vec3 q(0.0f);
            q[axis] = side * halfExtents[axis];
            q[u] = cu[k];
            q[v] = cv[k];
            place(q, p[k], n[k], face);
          }
          Facing(builder, p[0], p[1], p[2], n[0], n[1], n[2], face);
          Facing(builder, p[0], p[2], p[3], n[0], n[2], n[3], face);
        }
      }
    }
  }
}

void Torus(MeshBuilder& builder, float radius, float tube, int segments, int sides) {
  std::vector<ProfilePoint> profile;
  for (int k = 0; k <= sides; ++k) {
    // A whole circle from the underside round to it again, which closes the tube. `tube` must stay
    // below `radius`, or the section crosses the axis.
    const float a = -kPi / 2 + 2 * kPi * static_cast<float>(k) / static_cast<float>(sides);
    const glm::vec2 n(std::cos(a), std::sin(a));
    profile.push_back({glm::vec2(radius, 0) + tube * n, n});
  }
  Lathe(builder, profile, segments, false);
}

void OutlinePrism(MeshBuilder& builder, const std::vector<glm::vec2>& outline, glm::vec2 centre, float depth,
                  float smoothAngle) {
  const float front = depth / 2, back = -depth / 2;
  const std::size_t count = outline.size();
  const glm::vec3 c0(centre, front), c1(centre, back);
  std::vector<glm::vec2> edgeNormals(count);
  for (std::size_t i = 0; i < count; ++i) {
    const glm::vec2 a = outline[i], b = outline[(i + 1) % count];
    // Neighbouring outline points must differ, or the edge has no direction to normalise.
    glm::vec2 n = glm::normalize(glm::vec2(b.y - a.y, a.x - b.x));
    // Outward is away from the centre the outline is visible from.
    if (glm::dot(n, (a + b) * 0.5f - centre) < 0) n = -n;
    edgeNormals[i] = n;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t next = (i + 1) % count;
    const glm::vec2 a = outline[i], b = outline[next];
    FlatFacing(builder, c0, glm::vec3(a, front), glm::vec3(b, front), {0, 0, 1});
    FlatFacing(builder, c1, glm::vec3(a, back), glm::vec3(b, back), {0, 0, -1});
    // A corner's normal on the side is shared by both edges when they turn gently.
    auto cornerNormal = [&](std::size_t corner, std::size_t edge) {
      // Edge `corner` starts at the corner and the one before it ends there. With smoothAngle 0.5,
      // about 29 degrees, a regular 24-sided outline turning 15 degrees at each corner is shaded
      // round, while a hexagon turning 60 keeps flat sides.
      const glm::vec2 before = edgeNormals[(corner + count - 1) % count];
      const glm::vec2 after = edgeNormals[corner];
      if (std::acos(std::clamp(glm::dot(before, after), -1.0f, 1.0f)) < smoothAngle)
        return glm::vec3(glm::normalize(before + after), 0);
      return glm::vec3(edgeNormals[edge], 0);
    };
    const glm::vec3 na = cornerNormal(i, i), nb = cornerNormal(next, i);
    const glm::vec3 outward(edgeNormals[i], 0);
    const glm::vec3 pa0(a, back), pb0(b, back), pb1(b, front), pa1(a, front);
    Facing(builder, pa0, pb0, pb1, na, nb, nb, outward);
    Facing(builder, pa0, pb1, pa1, na, nb, na, outward);
  }
}

std::vector<glm::vec2> RegularPolygon(int count, float radius, float startAngle) {
  std::vector<glm::vec2> corners;
  for (int i = 0; i < count; ++i) {
    // Runs anticlockwise without repeating the first corner, as OutlinePrism closes the loop
    // itself: count 4 and radius 1 from angle 0 give about (1, 0), (0, 1), (-1, 0) and (0, -1).
    const float a = startAngle + 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
    corners.emplace_back(radius * std::cos(a), radius * std::sin(a));
  }
  return corners;
}

}  // namespace engine::meshes
