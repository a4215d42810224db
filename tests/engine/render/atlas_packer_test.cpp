/*
 * Fills a 100 by 60 atlas that keeps a gap of 4 and checks that each placed rectangle lies inside
 * it and clear of the others. It then packs until nothing more fits and clears the atlas to use it
 * again.
 */
#include <gtest/gtest.h>

#include "render/atlas_packer.h"

namespace engine {
namespace {

TEST(AtlasPacker, PlacesRectanglesApartInsideTheAtlasUntilItIsFull) {
  AtlasPacker packer(100, 60, 4);
  struct Placed {
    glm::ivec2 at, size;
  };
  std::vector<Placed> placed;
  for (glm::ivec2 size : {glm::ivec2(40, 20), {40, 10}, {30, 25}, {50, 20}, {10, 10}}) {
    auto at = packer.Place(size.x, size.y);
    // Place gives no position when there is no room, so refused sizes are skipped and only the
    // placed ones are compared.
    if (at) placed.push_back({*at, size});
  }
  ASSERT_GE(placed.size(), 3u);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Placed& a = placed[i];
    EXPECT_GE(a.at.x, 0);
    EXPECT_GE(a.at.y, 0);
    EXPECT_LE(a.at.x + a.size.x, 100);
    EXPECT_LE(a.at.y + a.size.y, 60);
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      const Placed& b = placed[j];
      // At least the gap between any two, on one axis or the other.
      const bool apart = a.at.x + a.size.x + 4 <= b.at.x || b.at.x + b.size.x + 4 <= a.at.x ||
                         a.at.y + a.size.y + 4 <= b.at.y || b.at.y + b.size.y + 4 <= a.at.y;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
  EXPECT_FALSE(packer.Place(101, 1)) << "wider than the atlas";
  // Ends only because Place starts refusing once the space is used up.
  while (packer.Place(20, 20)) {
  }
  EXPECT_FALSE(packer.Place(20, 20));
  packer.Clear();
  // After Clear the first position is half the gap of 4 from both edges, hence (2, 2).
  EXPECT_EQ(packer.Place(20, 20), glm::ivec2(2, 2));
}

}  // namespace
}  // namespace engine
