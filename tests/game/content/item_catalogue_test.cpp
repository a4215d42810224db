/*
 * Checks the catalogue of item kinds as data: how many there are, in what order, how they look,
 * what they collide with and how they are described. Most tests walk the level kinds and the
 * tutorial kinds together through one joined list, while the counts and the id lookups treat the
 * two apart. A look is reduced to shape and mark, and a collider to its half size, so that kinds
 * can be compared without drawing or simulating anything.
 */
#include "game/content/item_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "game/core/item_kind_counts.h"

namespace brimlo {
namespace {

using Look = std::tuple<ItemShape, ItemMarkKind, char, std::string>;

// Colour is left out on purpose of the comparison: two kinds that differ in colour alone count as
// the same look.
Look LookOf(const ItemKind& kind) {
  return {kind.shape, kind.mark.kind, kind.mark.glyph, kind.mark.animal};
}

std::vector<ItemKind> AllKinds() {
  // A copy, so that appending the tutorial kinds leaves the catalogue's own list as it is. Ids
  // repeat in the result, since both lists count from 0.
  std::vector<ItemKind> all = ItemCatalogue::Kinds();
  const auto& tutorial = ItemCatalogue::TutorialKinds();
  all.insert(all.end(), tutorial.begin(), tutorial.end());
  return all;
}

// Half the size of the collider's bounding box, in the collider's own units.
glm::vec3 HalfSize(const ItemCollider& collider) {
  switch (collider.type) {
    case ItemCollider::Type::Box:
      return collider.halfExtents;
    case ItemCollider::Type::Sphere:
      return glm::vec3(collider.radius);
    case ItemCollider::Type::Capsule:
      // The height is taken from tip to tip with the caps included, so the radius is not added to
      // it.
      return {collider.radius, collider.height / 2, collider.radius};
  }
  // A type without a case above comes out with no size, which the lower bound of 0.8 on the
  // longest side rejects.
  return glm::vec3(0.0f);
}

const ItemKind& FirstWith(ItemMarkKind mark, char glyph = 0, const std::string& animal = {}) {
  const auto& kinds = ItemCatalogue::Kinds();
  auto it = std::find_if(kinds.begin(), kinds.end(), [&](const ItemKind& k) {
    // All three parts must match, so a search for a letter leaves the animal empty and a search
    // for an animal leaves the glyph at 0.
    return k.mark.kind == mark && k.mark.glyph == glyph && k.mark.animal == animal;
  });
  EXPECT_NE(it, kinds.end());
  return *it;
}

TEST(ItemCatalogueTest, CountsAndOrderSuitTheLevels) {
  const auto& kinds = ItemCatalogue::Kinds();
  // Fatal, because the ranges below reach 195 entries into the list.
  ASSERT_GE(kinds.size(), 200u);
  EXPECT_EQ(ItemCatalogue::TutorialKinds().size(), 3u);

  std::map<ItemSpawnMode, int> perMode;
  for (const ItemKind& kind : kinds) ++perMode[kind.mode];
  EXPECT_GE(perMode[ItemSpawnMode::Animal], 30);
  EXPECT_GE(perMode[ItemSpawnMode::Letter], 30);
  // The counts the record's repair and the level tables' checks go by.
  EXPECT_EQ(static_cast<int>(kinds.size()), kItemKindCounts.total);
  EXPECT_EQ(perMode[ItemSpawnMode::Normal], kItemKindCounts.normal);
  EXPECT_EQ(perMode[ItemSpawnMode::Animal], kItemKindCounts.animal);
  EXPECT_EQ(perMode[ItemSpawnMode::Letter], kItemKindCounts.letter);

  // A new record starts with 30 kinds unlocked, so these must all carry the normal theme.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(kinds[i].mode, ItemSpawnMode::Normal) << "kind " << i;
  const int normalInFirst195 = static_cast<int>(std::count_if(
      kinds.begin(), kinds.begin() + 195, [](const ItemKind& k) { return k.mode == ItemSpawnMode::Normal; }));
  // Integer arithmetic makes this 585 / 4 = 146 kinds at least.
  EXPECT_GE(normalInFirst195, 195 * 3 / 4);
  for (const ItemKind& kind : ItemCatalogue::TutorialKinds()) EXPECT_EQ(kind.mode, ItemSpawnMode::Normal);
}

TEST(ItemCatalogueTest, IdsAreIndexesAndLookupsStayInRange) {
  for (const auto* list : {&ItemCatalogue::Kinds(), &ItemCatalogue::TutorialKinds()}) {
    // An id is also the position in its own list, so inserting a kind in the middle moves every id
    // after it.
    for (std::size_t i = 0; i < list->size(); ++i) EXPECT_EQ((*list)[i].id, static_cast<int>(i));
  }
  const int size = static_cast<int>(ItemCatalogue::Kinds().size());
  EXPECT_EQ(ItemCatalogue::Find(0), &ItemCatalogue::Kinds().front());
  EXPECT_EQ(ItemCatalogue::Find(size - 1), &ItemCatalogue::Kinds().back());
  EXPECT_EQ(ItemCatalogue::FindTutorial(2), &ItemCatalogue::TutorialKinds()[2]);
  // One step outside either end gives null instead of a neighbouring kind.
  for (int id : {-1, size}) EXPECT_EQ(ItemCatalogue::Find(id), nullptr) << id;
  for (int id : {-1, 3}) EXPECT_EQ(ItemCatalogue::FindTutorial(id), nullptr) << id;
}

TEST(ItemCatalogueTest, EveryKindIsToldApartByShapeAndMark) {
  std::set<Look> looks;
  std::set<std::string> names;
  for (const ItemKind& kind : AllKinds()) {
    // The insertion fails when the look is already in the set, so the message names the second
    // kind of the pair.
    EXPECT_TRUE(looks.insert(LookOf(kind)).second) << "shared look: " << kind.Describe();
    EXPECT_TRUE(names.insert(kind.name).second) << "shared name: " << kind.name;
  }
}

TEST(ItemCatalogueTest, GlyphsThatTumbleIntoEachOtherSitOnDifferentShapes) {
  // Items come to rest at any angle: a 6 upside down reads as a 9, and an N on its side as a Z.
  // The other pairs are close even when upright.
  const std::pair<char, char> lookalikes[] = {{'6', '9'}, {'M', 'W'}, {'N', 'Z'}, {'O', '0'},
                                              {'I', '1'}, {'S', '5'}, {'Z', '2'}, {'B', '8'}};
  for (auto [a, b] : lookalikes) {
    EXPECT_NE(FirstWith(ItemMarkKind::Glyph, a).shape, FirstWith(ItemMarkKind::Glyph, b).shape) << a << b;
  }
}

TEST(ItemCatalogueTest, MarksMatchTheTheme) {
  std::set<char> glyphs;
  for (const ItemKind& kind : AllKinds()) {
    switch (kind.mode) {
      case ItemSpawnMode::Normal:
        // Geometric marks hold the lowest values of the enum, so one comparison tells them from
        // glyphs and animals.
        EXPECT_LT(static_cast<int>(kind.mark.kind), kGeometricMarkCount) << kind.name;
        break;
      case ItemSpawnMode::Letter:
        // Fatal, since the glyph read below means something only for a glyph mark.
        ASSERT_EQ(kind.mark.kind, ItemMarkKind::Glyph) << kind.name;
        EXPECT_TRUE(std::isupper(kind.mark.glyph) || std::isdigit(kind.mark.glyph)) << kind.name;
        glyphs.insert(kind.mark.glyph);
        break;
      case ItemSpawnMode::Animal:
        ASSERT_EQ(kind.mark.kind, ItemMarkKind::Animal) << kind.name;
        EXPECT_FALSE(kind.mark.animal.empty()) << kind.name;
        break;
    }
  }
  EXPECT_EQ(glyphs.size(), 36u);  // A to Z and 0 to 9
}

TEST(ItemCatalogueTest, CollidersAreCheapAndAboutOneUnitAcross) {
  for (const ItemKind& kind : AllKinds()) {
    SCOPED_TRACE(kind.name);
    // A capsule of radius 0.25 and height 1 at scale 1 measures 0.5 by 1 by 0.5: its longest side
    // is 1 and the ratio checked below is 2.
    const glm::vec3 size = HalfSize(kind.collider) * 2.0f * kind.scale;
    const float longest = std::max({size.x, size.y, size.z});
    const float shortest = std::min({size.x, size.y, size.z});
    EXPECT_GE(longest, 0.8f);
    EXPECT_LE(longest, 1.2f);
    EXPECT_LE(longest / shortest, 2.5f);  // nothing thin or long that would keep a pile from sleeping
    EXPECT_GT(kind.mass, 0.0f);
  }
}

TEST(ItemCatalogueTest, PrimitiveShapesGetPrimitiveColliders) {
  const std::pair<ItemShape, ItemCollider::Type> cases[] = {
      {ItemShape::Cube, ItemCollider::Type::Box},
      {ItemShape::Sphere, ItemCollider::Type::Sphere},
      {ItemShape::Capsule, ItemCollider::Type::Capsule},
  };
  for (auto [shape, type] : cases) EXPECT_EQ(ColliderFor(shape).type, type) << ShapeName(shape);
}

TEST(ItemCatalogueTest, DescriptionsNameColourShapeAndMark) {
  EXPECT_EQ(ItemCatalogue::TutorialKinds()[0].name, "Red Star Cube");
  EXPECT_EQ(ItemCatalogue::TutorialKinds()[0].Describe(), "red cube with a star");
  // The cases cover what varies in the wording: the article before a vowel, and a digit being
  // called a number where a capital is called a letter.
  const std::tuple<ItemMarkKind, char, std::string, std::string, std::string> cases[] = {
      {ItemMarkKind::Animal, 0, "owl", "Brown Owl Cylinder", "brown cylinder with an owl"},
      {ItemMarkKind::Glyph, 'A', "", "Red Letter A Cube", "red cube with the letter A"},
      {ItemMarkKind::Glyph, '7', "", "Brown Number 7 Wedge", "brown wedge with the number 7"},
  };
  for (const auto& [mark, glyph, animal, name, description] : cases) {
    const ItemKind& kind = FirstWith(mark, glyph, animal);
    EXPECT_EQ(kind.name, name);
    EXPECT_EQ(kind.Describe(), description);
  }
}

}  // namespace
}  // namespace brimlo
