#pragma once
#include <string_view>
#include <vector>

#include "engine/render/shape_painter.h"

namespace brimlo {

// An animal drawn as a bold figure for an item's mark: the figure in ink, details (eyes, muzzles,
// stripes, spots) in the edge's colour, and dots of ink over the details (pupils, nostrils). Each
// animal has its own outline and features, so the kinds are told apart without their colours.
struct AnimalFigure {
  std::vector<engine::Shape> ink;
  std::vector<engine::Shape> detail;
  std::vector<engine::Shape> dots;
};

// The figure of an animal named in the catalogue ("cat", "fox", ...); an empty figure for a name
// it does not know.
AnimalFigure DrawAnimal(std::string_view animal);

}  // namespace brimlo
