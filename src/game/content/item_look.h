#pragma once
#include <glm/glm.hpp>
#include <string>

namespace brimlo {

// How an item kind looks: a base shape, a colour and a mark printed on it. Shape and mark together
// tell every kind apart, so a player who cannot tell the colours apart can still match sets.

enum class ItemShape {
  Cube,
  Sphere,
  Cylinder,
  Cone,
  Capsule,
  Ring,
  StarPrism,
  HeartPrism,
  Pyramid,
  HexPrism,
  Diamond,
  TriPrism,
};
inline constexpr int kItemShapeCount = 12;

enum class ItemColour { Red, Orange, Yellow, Green, Teal, Sky, Blue, Purple, Pink, Brown, Grey, White };
inline constexpr int kItemColourCount = 12;

// The geometric marks of ordinary kinds, then the two themed ones: a letter or digit (`glyph`) and
// an animal figure (`animal`).
enum class ItemMarkKind {
  Dot,
  Circle,
  Cross,
  Stripe,
  Chevron,
  Triangle,
  Square,
  Star,
  Wave,
  Heart,
  Moon,
  Bolt,
  Spiral,
  Flower,
  Glyph,
  Animal,
};
inline constexpr int kGeometricMarkCount = 14;

struct ItemMark {
  ItemMarkKind kind = ItemMarkKind::Dot;
  char glyph = 0;      // 'A' to 'Z' or '0' to '9' for a glyph mark
  std::string animal;  // "cat", "fox", ... for an animal mark

  bool operator==(const ItemMark&) const = default;
};

// Title-case names for display names ("Star Prism", "Red", "Star", "Letter A", "Fox").
std::string ShapeName(ItemShape shape);
std::string ColourName(ItemColour colour);
std::string MarkName(const ItemMark& mark);
glm::vec3 ColourRgb(ItemColour colour);
// A short description for logs and tests: "red cube with a star", "sky ring with the letter A".
std::string LookPhrase(ItemShape shape, ItemColour colour, const ItemMark& mark);

}  // namespace brimlo
