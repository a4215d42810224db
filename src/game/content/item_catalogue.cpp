#include "game/content/item_catalogue.h"

#include <fmt/format.h>
#include <array>
#include <string_view>

namespace brimlo {

namespace {

// The kinds a new player has unlocked (PlayerData.objectUnlocked at first start) are all ordinary.
constexpr int kUnlockedAtStart = 30;
// After them every fifth kind is themed, so the first 195 kinds, which later levels draw their
// ordinary kinds from, stay mostly ordinary.
constexpr int kThemedEvery = 5;

struct TutorialLook {
  ItemShape shape;
  ItemMarkKind mark;
  ItemColour colour;
};

// Plain shapes, bold marks and colours that stay apart for colour-blind players too.
constexpr std::array<TutorialLook, 3> kTutorialLooks = {{
    {ItemShape::Cube, ItemMarkKind::Star, ItemColour::Red},
    {ItemShape::Sphere, ItemMarkKind::Heart, ItemColour::Blue},
    {ItemShape::Pyramid, ItemMarkKind::Triangle, ItemColour::Yellow},
}};

struct AnimalLook {
  const char* animal;
  ItemColour colour;
};

constexpr std::array<AnimalLook, 36> kAnimals = {{
    {"cat", ItemColour::Grey},       {"dog", ItemColour::Brown},       {"fox", ItemColour::Orange},
    {"owl", ItemColour::Brown},      {"fish", ItemColour::Sky},        {"frog", ItemColour::Green},
    {"bear", ItemColour::Brown},     {"rabbit", ItemColour::White},    {"pig", ItemColour::Pink},
    {"cow", ItemColour::White},      {"lion", ItemColour::Yellow},     {"tiger", ItemColour::Orange},
    {"panda", ItemColour::White},    {"koala", ItemColour::Grey},      {"monkey", ItemColour::Brown},
    {"mouse", ItemColour::Grey},     {"duck", ItemColour::Yellow},     {"chick", ItemColour::Yellow},
    {"penguin", ItemColour::Blue},   {"turtle", ItemColour::Green},    {"snail", ItemColour::Teal},
    {"bee", ItemColour::Yellow},     {"ladybird", ItemColour::Red},    {"butterfly", ItemColour::Purple},
    {"octopus", ItemColour::Pink},   {"whale", ItemColour::Blue},      {"crab", ItemColour::Red},
    {"elephant", ItemColour::Grey},  {"giraffe", ItemColour::Yellow},  {"zebra", ItemColour::White},
    {"horse", ItemColour::Brown},    {"sheep", ItemColour::White},     {"parrot", ItemColour::Green},
    {"hedgehog", ItemColour::Brown}, {"squirrel", ItemColour::Orange}, {"dolphin", ItemColour::Sky},
}};

// Shapes with room for a face on them.
constexpr std::array<ItemShape, 6> kAnimalShapes = {ItemShape::Sphere,     ItemShape::Cube,
                                                    ItemShape::Capsule,    ItemShape::Cylinder,
                                                    ItemShape::HeartPrism, ItemShape::HexPrism};

constexpr std::string_view kGlyphs = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Shapes with room for a glyph. Seven of them, taken in turn, put the glyphs that turn into each
// other as an item tumbles (6 and 9, M and W, N and Z, O and 0, ...) on different shapes.
constexpr std::array<ItemShape, 7> kGlyphShapes = {
    ItemShape::Cube,    ItemShape::Sphere,   ItemShape::Cylinder, ItemShape::HexPrism,
    ItemShape::Capsule, ItemShape::TriPrism, ItemShape::Pyramid};

ItemKind MakeKind(ItemSpawnMode mode, ItemShape shape, ItemColour colour, ItemMark mark) {
  ItemKind kind;
  kind.name = fmt::format("{} {} {}", ColourName(colour), MarkName(mark), ShapeName(shape));
  kind.mode = mode;
  kind.shape = shape;
  kind.colour = colour;
  kind.mark = std::move(mark);
  kind.collider = ColliderFor(shape);
  kind.scale = ScaleFor(shape);
  return kind;
}

bool IsTutorialLook(ItemShape shape, ItemMarkKind mark) {
  for (const TutorialLook& look : kTutorialLooks) {
    if (look.shape == shape && look.mark == mark) return true;
  }
  return false;
}

// Every pair of shape and geometric mark the tutorial does not use. Each run of twelve holds every
// shape once with every colour once, and a shape meets its marks in turn across the runs.
std::vector<ItemKind> NormalKinds() {
  std::vector<ItemKind> kinds;
  for (int n = 0; n < kItemShapeCount * kGeometricMarkCount; ++n) {
    const int run = n / kItemShapeCount;
    const int shape = n % kItemShapeCount;
    const auto mark = static_cast<ItemMarkKind>((run + shape) % kGeometricMarkCount);
    if (IsTutorialLook(static_cast<ItemShape>(shape), mark)) continue;
    const auto colour = static_cast<ItemColour>((shape + 5 * run) % kItemColourCount);
    kinds.push_back(
        MakeKind(ItemSpawnMode::Normal, static_cast<ItemShape>(shape), colour, ItemMark{mark, 0, {}}));
  }
  return kinds;
}

std::vector<ItemKind> AnimalKinds() {
  std::vector<ItemKind> kinds;
  for (std::size_t i = 0; i < kAnimals.size(); ++i) {
    kinds.push_back(MakeKind(ItemSpawnMode::Animal, kAnimalShapes[i % kAnimalShapes.size()],
                             kAnimals[i].colour, ItemMark{ItemMarkKind::Animal, 0, kAnimals[i].animal}));
  }
  return kinds;
}

std::vector<ItemKind> LetterKinds() {
  std::vector<ItemKind> kinds;
  for (std::size_t i = 0; i < kGlyphs.size(); ++i) {
    const auto colour = static_cast<ItemColour>(i * 5 % kItemColourCount);
    kinds.push_back(MakeKind(ItemSpawnMode::Letter, kGlyphShapes[i % kGlyphShapes.size()], colour,
                             ItemMark{ItemMarkKind::Glyph, kGlyphs[i], {}}));
  }
  return kinds;
}

// The ordinary kinds with the themed ones set among them, animals and letters by turns; whatever is
// left of one group when another runs out follows at the end.
std::vector<ItemKind> Arrange(std::vector<ItemKind> normal, std::vector<ItemKind> animals,
                              std::vector<ItemKind> letters) {
  std::vector<ItemKind> kinds;
  std::size_t n = 0, a = 0, l = 0;
  bool animalNext = true;
  while (n < normal.size() || a < animals.size() || l < letters.size()) {
    const int index = static_cast<int>(kinds.size());
    const bool themedSlot =
        index >= kUnlockedAtStart && (index - kUnlockedAtStart) % kThemedEvery == kThemedEvery - 1;
    const bool themedLeft = a < animals.size() || l < letters.size();
    if (!themedLeft || (n < normal.size() && !themedSlot)) {
      kinds.push_back(std::move(normal[n++]));
    } else {
      const bool animal = l == letters.size() || (a < animals.size() && animalNext);
      kinds.push_back(animal ? std::move(animals[a++]) : std::move(letters[l++]));
      animalNext = !animal;
    }
    kinds.back().id = index;
  }
  return kinds;
}

std::vector<ItemKind> BuildTutorialKinds() {
  std::vector<ItemKind> kinds;
  for (const TutorialLook& look : kTutorialLooks) {
    kinds.push_back(MakeKind(ItemSpawnMode::Normal, look.shape, look.colour, ItemMark{look.mark, 0, {}}));
    kinds.back().id = static_cast<int>(kinds.size()) - 1;
  }
  return kinds;
}

const ItemKind* At(const std::vector<ItemKind>& kinds, int id) {
  if (id < 0 || id >= static_cast<int>(kinds.size())) return nullptr;
  return &kinds[static_cast<std::size_t>(id)];
}

}  // namespace

const std::vector<ItemKind>& ItemCatalogue::Kinds() {
  static const std::vector<ItemKind> kinds = Arrange(NormalKinds(), AnimalKinds(), LetterKinds());
  return kinds;
}

const std::vector<ItemKind>& ItemCatalogue::TutorialKinds() {
  static const std::vector<ItemKind> kinds = BuildTutorialKinds();
  return kinds;
}

const ItemKind* ItemCatalogue::Find(int id) {
  return At(Kinds(), id);
}

const ItemKind* ItemCatalogue::FindTutorial(int id) {
  return At(TutorialKinds(), id);
}

}  // namespace brimlo
