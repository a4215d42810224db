/*
 * Tests random picking and shuffling on small lists of integers. Both take a runtime, whose seed
 * makes their results repeatable. Results are mostly compared without regard to order, because the
 * exact draws are not part of what is promised; order matters only where two runs with the same
 * seed are compared.
 */
#include "game/tools/torvik_maths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/scene/application.h"

namespace Torvik::Tools {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

// Gives 0 to n - 1, all distinct, so a lost or doubled element shows up at once. n must not be
// negative.
std::vector<int> Range(int n) {
  std::vector<int> values(static_cast<std::size_t>(n));
  std::iota(values.begin(), values.end(), 0);
  return values;
}

TEST(TorvikMaths, GetRandomNoDuplicateTakesTheChosenOutOfTheList) {
  engine::Application runtime;
  std::vector<int> list = Range(6);
  EXPECT_THAT(TorvikMaths::GetRandomNoDuplicate(runtime, list, 0), IsEmpty());
  EXPECT_THAT(TorvikMaths::GetRandomNoDuplicate(runtime, list, -2), IsEmpty());
  // Asking for none or for a negative number leaves the list untouched.
  EXPECT_EQ(list, Range(6));

  const std::vector<int> two = TorvikMaths::GetRandomNoDuplicate(runtime, list, 2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NE(two[0], two[1]);
  // Putting the picks back must give the original six values, which proves that each pick was
  // removed from the list exactly once.
  std::vector<int> rest = list;
  rest.insert(rest.end(), two.begin(), two.end());
  EXPECT_THAT(rest, UnorderedElementsAreArray(Range(6)));

  const std::vector<int> all = TorvikMaths::GetRandomNoDuplicate(runtime, list, 4);
  EXPECT_THAT(list, IsEmpty());
  EXPECT_EQ(all.size(), 4u);
}

TEST(TorvikMaths, GetRandomNoDuplicateDrawsAgainOverARepeatedElement) {
  engine::Application runtime;
  // Many seeds are tried because the redraw happens only when a second 7 comes up.
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    runtime.Seed(seed);
    std::vector<int> list{7, 7, 7, 8};
    EXPECT_THAT(TorvikMaths::GetRandomNoDuplicate(runtime, list, 2), UnorderedElementsAre(7, 8));
    // One 7 and the 8 were taken. A 7 drawn again is passed over but stays in the list, so two
    // remain.
    EXPECT_EQ(list, (std::vector<int>{7, 7}));
  }
}

TEST(TorvikMaths, GetRandomNoDuplicateRepeatsWithTheSeed) {
  std::vector<std::vector<int>> picks;
  for (int run = 0; run < 2; ++run) {
    engine::Application runtime;
    runtime.Seed(42);
    std::vector<int> list = Range(30);
    picks.push_back(TorvikMaths::GetRandomNoDuplicate(runtime, list, 10));
  }
  EXPECT_EQ(picks[0], picks[1]);
}

TEST(TorvikMaths, GetRandomNoDuplicateStopsWhenTheDistinctElementsRunOut) {
  engine::Application runtime;
  std::vector<int> list{7, 7, 8};
  std::vector<int> picked;
  // With assertions on, the call dies in a child process and picked stays empty here. With NDEBUG
  // the statement runs in this process, so the two distinct values can be checked below.
  EXPECT_DEBUG_DEATH(picked = TorvikMaths::GetRandomNoDuplicate(runtime, list, 3), "distinct");
#ifdef NDEBUG
  EXPECT_THAT(picked, UnorderedElementsAre(7, 8));
#endif
}

TEST(TorvikMaths, ShuffleKeepsTheElementsAndLeavesTheSharedSequenceAlone) {
  engine::Application untouched;
  untouched.Seed(5);
  // The first number an untouched runtime draws from this seed. The same number after a shuffle
  // proves that the shuffle took nothing from the shared sequence.
  const uint32_t expectedDraw = untouched.GetRandom().NextU32();

  std::vector<std::vector<int>> orders;
  for (int run = 0; run < 2; ++run) {
    engine::Application runtime;
    runtime.Seed(5);
    std::vector<int> list = Range(20);
    TorvikMaths::Shuffle(runtime, list);
    EXPECT_THAT(list, UnorderedElementsAreArray(Range(20)));
    EXPECT_EQ(runtime.GetRandom().NextU32(), expectedDraw);
    orders.push_back(list);
  }
  EXPECT_EQ(orders[0], orders[1]) << "a seeded run shuffles the same way";
  // A shuffle that did nothing would pass the checks above, so this one demands a changed order.
  EXPECT_NE(orders[0], Range(20));
}

// Lists of no or one element have nothing to swap, and the empty one must not lead to a draw from
// an empty range.
TEST(TorvikMaths, ShuffleLeavesShortListsAsTheyAre) {
  engine::Application runtime;
  std::vector<int> none;
  std::vector<int> one{3};
  TorvikMaths::Shuffle(runtime, none);
  TorvikMaths::Shuffle(runtime, one);
  EXPECT_THAT(none, IsEmpty());
  EXPECT_EQ(one, (std::vector<int>{3}));
}

}  // namespace
}  // namespace Torvik::Tools
