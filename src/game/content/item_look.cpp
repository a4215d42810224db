/*
 * Turns an item's shape, colour and mark into display names, an RGB colour and a short phrase. The
 * enum values index the constant tables directly, so enum order and table order must change
 * together. LookPhrase starts from the title-case names and lowercases them, leaving the article
 * and the wording of the mark to MarkPhrase.
 */
#include "game/content/item_look.h"

#include <fmt/format.h>
#include <array>
#include <cassert>
#include <cctype>
#include <string_view>

namespace brimlo {

namespace {

constexpr std::array<const char*, kItemShapeCount> kShapeNames = {
    "Cube",       "Sphere",      "Cylinder", "Cone",      "Capsule", "Ring",
    "Star Prism", "Heart Prism", "Pyramid",  "Hex Prism", "Diamond", "Wedge",
};

// Covers only the geometric kinds, values 0 to 13. Glyph is 14 and Animal 15, past the end, so
// MarkName must handle both before it looks here, or `at` would throw.
constexpr std::array<const char*, kGeometricMarkCount> kMarkNames = {
    "Dot",  "Circle", "Cross", "Stripe", "Chevron", "Triangle", "Square",
    "Star", "Wave",   "Heart", "Moon",   "Bolt",    "Spiral",   "Flower",
};

struct PaletteEntry {
  const char* name;
  glm::vec3 rgb;
};

// Hues far apart plus brown, grey and white, so neighbouring kinds rarely share a colour.
constexpr std::array<PaletteEntry, kItemColourCount> kPalette = {{
    {"Red", {0.90f, 0.20f, 0.20f}},
    {"Orange", {0.96f, 0.56f, 0.14f}},
    {"Yellow", {0.98f, 0.85f, 0.22f}},
    {"Green", {0.24f, 0.66f, 0.30f}},
    {"Teal", {0.10f, 0.58f, 0.58f}},
    {"Sky", {0.38f, 0.72f, 0.96f}},
    {"Blue", {0.20f, 0.34f, 0.86f}},
    {"Purple", {0.56f, 0.30f, 0.80f}},
    {"Pink", {0.96f, 0.52f, 0.72f}},
    {"Brown", {0.55f, 0.35f, 0.20f}},
    {"Grey", {0.55f, 0.57f, 0.60f}},
    {"White", {0.95f, 0.95f, 0.92f}},
}};

// The cast to unsigned char matters because tolower is undefined for negative values, which a
// plain char may hold.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool IsDigitGlyph(char glyph) {
  return glyph >= '0' && glyph <= '9';
}

}  // namespace

std::string ShapeName(ItemShape shape) {
  return kShapeNames.at(static_cast<std::size_t>(shape));
}

std::string ColourName(ItemColour colour) {
  return kPalette.at(static_cast<std::size_t>(colour)).name;
}

glm::vec3 ColourRgb(ItemColour colour) {
  return kPalette.at(static_cast<std::size_t>(colour)).rgb;
}

std::string MarkName(const ItemMark& mark) {
  switch (mark.kind) {
    case ItemMarkKind::Glyph:
      return fmt::format("{} {}", IsDigitGlyph(mark.glyph) ? "Number" : "Letter", mark.glyph);
    case ItemMarkKind::Animal: {
      std::string name = mark.animal;
      if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
      return name;
    }
    default:
      return kMarkNames.at(static_cast<std::size_t>(mark.kind));
  }
}

namespace {

// The mark as the end of a sentence: "a star", "an owl", "the letter A", "the number 7".
std::string MarkPhrase(const ItemMark& mark) {
  // Glyphs leave before the lowercasing below, which would turn "Letter A" into "letter a".
  if (mark.kind == ItemMarkKind::Glyph) {
    return fmt::format("the {} {}", IsDigitGlyph(mark.glyph) ? "number" : "letter", mark.glyph);
  }
  const std::string name = Lower(MarkName(mark));
  assert(!name.empty());
  // The article goes by spelling, not sound: "owl" gives "an owl", "star" gives "a star". An
  // animal mark therefore needs a non-empty name.
  const bool vowel = std::string_view("aeiou").find(name.front()) != std::string_view::npos;
  return fmt::format("{} {}", vowel ? "an" : "a", name);
}

}  // namespace

std::string LookPhrase(ItemShape shape, ItemColour colour, const ItemMark& mark) {
  return fmt::format("{} {} with {}", Lower(ColourName(colour)), Lower(ShapeName(shape)), MarkPhrase(mark));
}

}  // namespace brimlo
