/*
 * Builds the drawn mesh and the shadow caster of each item shape and registers them, with the
 * marks as decals, for the catalogue's kinds. Build makes the geometry around the origin and lists
 * projectors, each with a position, an outward normal, an up direction and a size, then projects
 * them onto the finished mesh. Projector positions are worked out from the same dimensions as the
 * geometry, so a change to one needs the matching change to the other. Registration hands over
 * callbacks that share a cache per shape, so no mesh is made until one is asked for.
 */
#include "game/content/item_meshes.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/render/mesh_library.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/shape_painter.h"
#include "game/content/item_catalogue.h"
#include "game/content/item_marks.h"
#include "game/content/item_templates.h"

namespace brimlo {
namespace {

using engine::DecalProjector;
using engine::MeshBuilder;
using engine::meshes::ProfilePoint;
constexpr float kPi = std::numbers::pi_v<float>;

// Decals on the six sides of a shape centred on the origin, `reach` out along each axis.
std::vector<DecalProjector> SixSides(glm::vec3 reach, float size) {
  std::vector<DecalProjector> sides;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      glm::vec3 n(0.0f);
      n[axis] = sign;
      // Up must not be parallel to the normal, so the top and bottom sides take z and the other
      // four take y.
      const glm::vec3 up = axis == 1 ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
      sides.push_back({n * reach[axis], n, up, size});
    }
  }
  return sides;
}

// Decals around the y axis: `count` of them at `radius`, the first at `startAngle`, leaning out by
// the profile normal `normal` (distance from the axis, height).
void AroundY(std::vector<DecalProjector>& out, int count, float radius, float height, glm::vec2 normal,
             float startAngle, float size) {
  for (int i = 0; i < count; ++i) {
    const float a = startAngle + 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
    const glm::vec3 radial(std::cos(a), 0, std::sin(a));
    // The profile normal's x points away from the axis and its y along it. A purely vertical
    // normal is not allowed here, as the up vector below would have no length to normalise; Caps
    // serves those faces.
    const glm::vec3 n = glm::normalize(radial * normal.x + glm::vec3(0, normal.y, 0));
    // Up runs along the surface towards the top.
    const glm::vec3 up = glm::normalize(glm::vec3(0, 1, 0) - n * n.y);
    out.push_back({radial * radius + glm::vec3(0, height, 0), n, up, size});
  }
}

void Caps(std::vector<DecalProjector>& out, float bottom, float top, float size) {
  out.push_back({{0, top, 0}, {0, 1, 0}, {0, 0, 1}, size});
  out.push_back({{0, bottom, 0}, {0, -1, 0}, {0, 0, 1}, size});
}

std::vector<ProfilePoint> ConeProfile(float radius, float bottom, float apex) {
  // The slope runs from (radius, bottom) to (0, apex), and (apex - bottom, radius) is
  // perpendicular to it. The rim is listed twice, once with the base's normal and once with the
  // side's, so the shading breaks sharply there.
  const glm::vec2 side = glm::normalize(glm::vec2(apex - bottom, radius));
  return {{{0, bottom}, {0, -1}}, {{radius, bottom}, {0, -1}}, {{radius, bottom}, side}, {{0, apex}, side}};
}

std::vector<glm::vec2> WedgeOutline() {
  // The height is about 0.866, so y runs from -0.433 to 0.433, while the centroid lies lower, at
  // about -0.144.
  const float h = std::sqrt(3.0f) / 2;  // an equilateral triangle of side 1, centred on its bounds
  return {{-0.5f, -h / 2}, {0.5f, -h / 2}, {0.0f, h / 2}};
}

// The shape's mesh with its decals; or, for the shadow pass, a plainer one of the same outline.
MeshBuilder Build(ItemShape shape, bool shadow) {
  MeshBuilder b;
  std::vector<DecalProjector> decals;
  // Round shapes go round in this many steps; shadows are soft and need far fewer.
  const int segments = shadow ? 8 : 14;
  switch (shape) {
    case ItemShape::Cube:
      engine::meshes::RoundedBox(b, glm::vec3(0.5f), shadow ? 0 : 0.1f, 1);
      decals = SixSides(glm::vec3(0.5f), 0.74f);
      break;
    case ItemShape::Sphere:
      engine::meshes::Lathe(b, engine::meshes::RoundProfile(0.5f, 0, shadow ? 4 : 8), segments, false);
      decals = SixSides(glm::vec3(0.5f), 0.62f);
      break;
    case ItemShape::Cylinder:
      engine::meshes::Lathe(b, engine::meshes::SlabProfile(0.5f, -0.45f, 0.45f, shadow ? 0 : 0.08f, 1),
                            segments + 2, false);
      Caps(decals, -0.45f, 0.45f, 0.72f);
      AroundY(decals, 4, 0.5f, 0, {1, 0}, 0, 0.52f);
      break;
    case ItemShape::Cone: {
      engine::meshes::Lathe(b, ConeProfile(0.5f, -0.45f, 0.5f), segments + 4, false);
      decals.push_back({{0, -0.45f, 0}, {0, -1, 0}, {0, 0, 1}, 0.72f});
      const glm::vec2 side = glm::normalize(glm::vec2(0.95f, 0.5f));
      // The cone narrows from 0.5 at height -0.45 to nothing at 0.5, so at height 0 its radius is
      // 0.5 * 0.5 / 0.95, about 0.263, and the marks lie on the surface.
      AroundY(decals, 4, 0.5f * 0.5f / 0.95f, 0.0f, side, 0, 0.36f);
      break;
    }
    case ItemShape::Capsule:
      engine::meshes::Lathe(b, engine::meshes::RoundProfile(0.35f, 0.3f, shadow ? 4 : 6), segments, false);
      Caps(decals, -0.5f, 0.5f, 0.4f);
      AroundY(decals, 4, 0.35f, 0, {1, 0}, 0, 0.5f);
      break;
    case ItemShape::Ring:
      engine::meshes::Torus(b, 0.3f, 0.2f, shadow ? 10 : 16, shadow ? 4 : 6);
      // The mark goes round the ring's faces, four times on each.
      for (int i = 0; i < 4; ++i) {
        const float a = kPi / 2 * static_cast<float>(i);
        const glm::vec3 radial(std::cos(a), 0, std::sin(a));
        // The tube's centre circle has radius 0.3 and the tube itself 0.2, so these points are the
        // highest and lowest of the ring. The radial direction as up turns the top of each mark
        // outwards.
        decals.push_back({radial * 0.3f + glm::vec3(0, 0.2f, 0), {0, 1, 0}, radial, 0.3f});
        decals.push_back({radial * 0.3f - glm::vec3(0, 0.2f, 0), {0, -1, 0}, radial, 0.3f});
      }
      break;
    case ItemShape::StarPrism:
      engine::meshes::OutlinePrism(b, engine::shapes::StarCorners({0, -0.05f}, 5, 0.5f, 0.23f), {0, -0.05f},
                                   0.45f, 0);
      // Half the depth of 0.45 puts the marks on the two faces, and the -0.05 follows the star's
      // own centre.
      decals.push_back({{0, -0.05f, 0.225f}, {0, 0, 1}, {0, 1, 0}, 0.42f});
      decals.push_back({{0, -0.05f, -0.225f}, {0, 0, -1}, {0, 1, 0}, 0.42f});
      break;
    case ItemShape::HeartPrism:
      engine::meshes::OutlinePrism(b, engine::shapes::HeartCorners({0, 0}, 1.05f, shadow ? 16 : 24), {0, 0},
                                   0.45f, kPi / 5);
      decals.push_back({{0, 0.02f, 0.225f}, {0, 0, 1}, {0, 1, 0}, 0.5f});
      decals.push_back({{0, 0.02f, -0.225f}, {0, 0, -1}, {0, 1, 0}, 0.5f});
      break;
    case ItemShape::Pyramid: {
      // Distance from the axis to a corner of a base with sides of 1. The quarter-π start angle
      // below turns the flat sides towards x and z, where the side marks are placed.
      const float corner = 0.5f * std::sqrt(2.0f);
      engine::meshes::Lathe(b, ConeProfile(corner, -0.4f, 0.45f), 4, true, kPi / 4);
      decals.push_back({{0, -0.4f, 0}, {0, -1, 0}, {0, 0, 1}, 0.76f});
      AroundY(decals, 4, 0.5f / 3, -0.4f + 0.85f / 3, glm::normalize(glm::vec2(0.85f, 0.5f)), 0, 0.46f);
      break;
    }
    case ItemShape::HexPrism:
      engine::meshes::Lathe(b, engine::meshes::SlabProfile(0.5f, -0.3f, 0.3f, 0.06f, 1), 6, true);
      Caps(decals, -0.3f, 0.3f, 0.7f);
      // The flats of a hexagon are nearer than its corners: 0.5 * cos 30° is about 0.433. Starting
      // at 30 degrees puts the marks midway between corners.
      AroundY(decals, 6, 0.5f * std::cos(kPi / 6), 0, {1, 0}, kPi / 6, 0.4f);
      break;
    case ItemShape::Diamond: {
      const std::vector<ProfilePoint> profile = {
          {{0, -0.5f}, {1, 0}}, {{0.4f, 0}, {1, 0}}, {{0, 0.5f}, {1, 0}}};
      engine::meshes::Lathe(b, profile, 4, true);
      // One mark on each of the eight faces, at its centre.
      for (int i = 0; i < 4; ++i) {
        // Each pass takes one quarter of the square waist, from p0 to p1, and joins it to the
        // upper and then the lower tip.
        const float a0 = kPi / 2 * static_cast<float>(i), a1 = a0 + kPi / 2;
        const glm::vec3 p0(0.4f * std::cos(a0), 0, 0.4f * std::sin(a0));
        const glm::vec3 p1(0.4f * std::cos(a1), 0, 0.4f * std::sin(a1));
        for (float tip : {0.5f, -0.5f}) {
          const glm::vec3 apex(0, tip, 0);
          glm::vec3 n = glm::normalize(glm::cross(p1 - p0, apex - p0));
          // The cross product's direction depends on the order of the corners, so it is checked
          // against the face's centre and flipped if it points inwards. In the first quarter the
          // upper face gives (-0.2, -0.16, -0.2) before normalising and is flipped; the lower one
          // gives (0.2, -0.16, 0.2) and stays.
          if (glm::dot(n, p0 + p1 + apex) < 0) n = -n;
          // From the middle of the waist edge to the tip, so marks on the lower faces have their
          // tops pointing down.
          const glm::vec3 up = glm::normalize(apex - (p0 + p1) * 0.5f);
          decals.push_back({(p0 + p1 + apex) / 3.0f, n, up, 0.3f});
        }
      }
      break;
    }
    case ItemShape::TriPrism: {
      const std::vector<glm::vec2> outline = WedgeOutline();
      // The face marks sit where the triangle has most room: its centroid.
      const glm::vec2 centroid = (outline[0] + outline[1] + outline[2]) / 3.0f;
      engine::meshes::OutlinePrism(b, outline, centroid, 0.7f, 0);
      decals.push_back({{centroid, 0.35f}, {0, 0, 1}, {0, 1, 0}, 0.44f});
      decals.push_back({{centroid, -0.35f}, {0, 0, -1}, {0, 1, 0}, 0.44f});
      for (std::size_t i = 0; i < outline.size(); ++i) {
        // The remainder closes the outline, joining the last corner to the first.
        const glm::vec2 a = outline[i], c = outline[(i + 1) % outline.size()];
        const glm::vec2 mid = (a + c) * 0.5f;
        // In an equilateral triangle the line from the centroid to an edge's middle is
        // perpendicular to that edge, so it serves as the outward normal. An uneven outline would
        // need a real edge normal.
        decals.push_back({glm::vec3(mid, 0), glm::vec3(glm::normalize(mid - centroid), 0), {0, 0, 1}, 0.5f});
      }
      break;
    }
  }
  // Must follow the switch, when the geometry and the projector list are complete. Shadow casters
  // carry no marks.
  if (!shadow) b.ProjectDecals(decals);
  return b;
}

}  // namespace

engine::MeshData MakeItemMesh(ItemShape shape) {
  return Build(shape, false).Build();
}

engine::MeshData MakeItemShadowCaster(ItemShape shape) {
  return Build(shape, true).Build();
}

void RegisterItemMeshes(engine::MeshLibrary& library) {
  // One mesh and one shadow caster per shape, made on first use and shared by every kind of it.
  using Made = std::array<std::unique_ptr<engine::MeshData>, kItemShapeCount>;
  // The callbacks hold these arrays by shared pointer, which keeps the cache alive after this
  // function has returned.
  auto meshes = std::make_shared<Made>(), casters = std::make_shared<Made>();
  auto shared = [](std::shared_ptr<Made> made, ItemShape shape, engine::MeshData (*make)(ItemShape)) {
    return [made = std::move(made), shape, make] {
      auto& slot = (*made)[static_cast<std::size_t>(shape)];
      if (!slot) slot = std::make_unique<engine::MeshData>(make(shape));
      // Returns a copy, so a caller that changes its mesh leaves the cached one as it was.
      return *slot;
    };
  };
  auto registerKind = [&](const ItemKind& kind, bool tutorial) {
    const std::string decal = MarkDecalName(kind.mark);
    library.Register(ItemTemplates::MeshName(kind, tutorial), shared(meshes, kind.shape, MakeItemMesh), decal,
                     shared(casters, kind.shape, MakeItemShadowCaster));
    // Kinds with the same mark register the same name again with a callback that paints the same
    // picture. The mark is captured by value, so this callback does not depend on the catalogue.
    library.RegisterDecal(decal, [mark = kind.mark](int size) { return PaintMark(mark, size); });
  };
  for (const ItemKind& kind : ItemCatalogue::Kinds()) registerKind(kind, false);
  for (const ItemKind& kind : ItemCatalogue::TutorialKinds()) registerKind(kind, true);
}

}  // namespace brimlo
