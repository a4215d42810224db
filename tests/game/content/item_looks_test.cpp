/*
 * Checks what the items look like: the meshes of the shapes, the marks painted on them and the
 * animal figures behind some of the marks. Meshes are compared with the collider of the same
 * shape, and the registered models with the names the renderers ask for. Marks are painted as
 * small four-channel masks whose pixels are counted and then compared pair by pair, so that no two
 * can be mistaken for each other.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/mesh_library.h"
#include "engine/scene/application.h"
#include "game/content/animal_figures.h"
#include "game/content/item_catalogue.h"
#include "game/content/item_collider.h"
#include "game/content/item_marks.h"
#include "game/content/item_meshes.h"
#include "game/content/item_templates.h"
#include "game/content/looks.h"

namespace brimlo {
namespace {

// The box around a collider, in the item's local units.
void ColliderBounds(const ItemCollider& c, glm::vec3& lo, glm::vec3& hi) {
  switch (c.type) {
    case ItemCollider::Type::Box:
      lo = -c.halfExtents;
      hi = c.halfExtents;
      return;
    case ItemCollider::Type::Sphere:
      lo = glm::vec3(-c.radius);
      hi = glm::vec3(c.radius);
      return;
    case ItemCollider::Type::Capsule:
      lo = {-c.radius, -c.height / 2, -c.radius};
      hi = {c.radius, c.height / 2, c.radius};
      return;
  }
}

TEST(ItemMeshes, EveryShapeFitsItsColliderCarriesDecalsAndCastsWithFewerTriangles) {
  // Goes by the enum's values, so a new shape is covered as soon as the shape count includes it.
  for (int s = 0; s < kItemShapeCount; ++s) {
    const auto shape = static_cast<ItemShape>(s);
    SCOPED_TRACE(ShapeName(shape));
    const engine::MeshData mesh = MakeItemMesh(shape);
    const engine::MeshData caster = MakeItemShadowCaster(shape);
    ASSERT_FALSE(mesh.Empty());
    ASSERT_FALSE(caster.Empty());
    // Equal counts are accepted, for shapes already too simple to reduce.
    EXPECT_LE(caster.TriangleCount(), mesh.TriangleCount());
    glm::vec3 lo(0.0f), hi(0.0f);
    ColliderBounds(ColliderFor(shape), lo, hi);
    // What is drawn is what collides: within a tenth of a unit either way.
    EXPECT_TRUE(glm::all(glm::lessThan(glm::abs(mesh.boundsMin - lo), glm::vec3(0.1f))))
        << mesh.boundsMin.x << " " << mesh.boundsMin.y << " " << mesh.boundsMin.z;
    EXPECT_TRUE(glm::all(glm::lessThan(glm::abs(mesh.boundsMax - hi), glm::vec3(0.1f))))
        << mesh.boundsMax.x << " " << mesh.boundsMax.y << " " << mesh.boundsMax.z;
    int printed = 0;
    // A vertex that carries no part of the mark has both decal coordinates at -1.
    for (const engine::MeshVertex& v : mesh.vertices) printed += v.decalUv != glm::vec2(-1.0f);
    // More than three, because even a single flat quad has four vertices.
    EXPECT_GT(printed, 3) << "the mark shows somewhere";
    // A box of items stays cheap to draw.
    EXPECT_LE(mesh.TriangleCount(), 200u);
  }
}

TEST(ItemMeshes, EveryKindIsRegisteredUnderItsRenderersMeshNameWithItsMark) {
  engine::Application runtime;
  // Fills the mesh library; the lookups below depend on it.
  InstallLooks(runtime);
  auto& library = runtime.Module<engine::MeshLibrary>();
  // The flag goes into the mesh name as well, as tutorial ids overlap with those of the level
  // kinds.
  for (bool tutorial : {false, true}) {
    for (const ItemKind& kind : tutorial ? ItemCatalogue::TutorialKinds() : ItemCatalogue::Kinds()) {
      const std::string name = ItemTemplates::MeshName(kind, tutorial);
      ASSERT_TRUE(library.Has(name)) << name;
    }
  }
  const ItemKind& kind = ItemCatalogue::Kinds().at(40);
  const engine::MeshLibrary::Model* model = library.Find(ItemTemplates::MeshName(kind, false));
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->decal, MarkDecalName(kind.mark));
  EXPECT_FALSE(model->shadowCaster.Empty());
  EXPECT_EQ(library.PaintedDecal(model->decal, 64).width, 64);
}

// The share of pixels, 0 to 1, where two masks disagree by more than half their range.
double Difference(const engine::Bitmap& a, const engine::Bitmap& b) {
  int differ = 0;
  // Walks the size of the first picture, so the second must be at least as large.
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      // The figure as a player sees it without colour: ink over the edge, details over the ink.
      auto tone = [](const uint8_t* p) {
        // Gives 0 for ink, 2 for the light edge and 1 for bare ground. The two detail channels are
        // asked first because they lie on top: a pixel with channels 0 and 1 set is ink, and with
        // channel 2 set as well it turns light.
        return p[3] > 128 ? 0 : p[2] > 128 ? 2 : p[0] > 128 ? 0 : p[1] > 128 ? 2 : 1;
      };
      differ += tone(a.At(x, y)) != tone(b.At(x, y));
    }
  return static_cast<double>(differ) / (a.width * a.height);
}

TEST(ItemMarks, EveryMarkIsInkedEdgedAndUnlikeEveryOther) {
  std::vector<ItemMark> marks;
  std::set<std::string> names;
  // Many kinds share a mark, so each decal name is taken once.
  for (const ItemKind& kind : ItemCatalogue::Kinds())
    if (names.insert(MarkDecalName(kind.mark)).second) marks.push_back(kind.mark);
  ASSERT_EQ(marks.size(), 14u + 36u + 36u);
  std::vector<engine::Bitmap> pictures;
  for (const ItemMark& mark : marks) {
    SCOPED_TRACE(MarkDecalName(mark));
    engine::Bitmap picture = PaintMark(mark, 64);
    int ink = 0, edge = 0, border = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        const uint8_t* p = picture.At(x, y);
        // The edge may run on beneath the ink, so it is counted below only where no ink covers it.
        ink += p[0] > 128;
        edge += p[1] > 128 && p[0] <= 128;
        // Channel values cannot be negative, so a sum of 0 means that every border pixel is empty
        // in all four channels.
        if (x == 0 || y == 0 || x == 63 || y == 63) border += p[0] + p[1] + p[2] + p[3];
      }
    // 4096 / 25 is 163, so at least 164 of the pixels must be ink.
    EXPECT_GT(ink, 64 * 64 / 25) << "a bold mark";
    EXPECT_GT(edge, 0) << "an edge that sets it off from the colour";
    EXPECT_EQ(border, 0) << "nothing on the outermost pixels, which the sampler clamps to";
    pictures.push_back(std::move(picture));
  }
  for (std::size_t i = 0; i < pictures.size(); ++i)
    for (std::size_t j = i + 1; j < pictures.size(); ++j)
      EXPECT_GT(Difference(pictures[i], pictures[j]), 0.04)
          << MarkDecalName(marks[i]) << " and " << MarkDecalName(marks[j]) << " look alike";
}

TEST(AnimalFigures, EveryCatalogueAnimalHasAFigureWithFeatures) {
  for (const ItemKind& kind : ItemCatalogue::Kinds()) {
    if (kind.mark.kind != ItemMarkKind::Animal) continue;
    const AnimalFigure figure = DrawAnimal(kind.mark.animal);
    EXPECT_FALSE(figure.ink.empty()) << kind.mark.animal;
    EXPECT_FALSE(figure.detail.empty()) << kind.mark.animal;
  }
  // An unknown name gives an empty figure and no error, which is why the loop above looks for
  // empty ink to find an animal that was never drawn.
  EXPECT_TRUE(DrawAnimal("dragon").ink.empty());
}

}  // namespace
}  // namespace brimlo
