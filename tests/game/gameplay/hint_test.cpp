#include <gtest/gtest.h>

#include "game/core/data_controller.h"
#include "support/gameplay_driver.h"

namespace brimlo {
namespace {

using testing::GameFixture;
using testing::GameplayDriver;

struct HintTest : ::testing::Test {
  GameFixture f;
  GameplayDriver play{f};
  std::vector<LevelResult> results;
  void SetUp() override {
    play.StartUp();
    G().LevelEnded.Add([this](LevelResult r) { results.push_back(r); });
  }
  GameplayController& G() { return play.Gameplay(); }
  void Begin(int level) {
    play.StartLevel(level);
    ASSERT_TRUE(play.UntilTouchOpens());
    kinds = play.KindsInBox();
  }
  // Sends one item of each kind, named by its place among the box's kinds at the level's start (a
  // place may repeat).
  void Send(const std::vector<std::size_t>& places) {
    for (std::size_t k : places) play.Send(*play.BoxItemsOfKind(kinds[k]).front());
  }
  std::vector<int> kinds;
};

TEST_F(HintTest, ATrayOfSixSendsOnlyWhatFitsAndNeverFillsIt) {
  Begin(2);
  // The earliest kind stands once and needs two: they do not fit, the pair behind it does.
  Send({0, 1, 1, 2, 3, 4});
  ASSERT_EQ(G().itemArray.size(), 6u);
  ASSERT_TRUE(G().Hint());
  ASSERT_TRUE(play.UntilTouchOpens());
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(G().itemArray.size(), 4u);
  EXPECT_TRUE(play.BoxItemsOfKind(kinds[1]).empty());

  // Six singles: nothing fits, nothing moves.
  Send({5, 6});
  ASSERT_EQ(G().itemArray.size(), 6u);
  const int clicks = G().totalItemClick;
  EXPECT_FALSE(G().Hint());
  f.Frames(60);
  EXPECT_EQ(G().itemArray.size(), 6u);
  EXPECT_EQ(G().totalItemClick, clicks);
  EXPECT_TRUE(results.empty());
}

TEST_F(HintTest, AHintWhileNoTapCanBeTakenIsRefusedWholeAndAfterwardsSendsEveryItem) {
  play.StartLevel(2);
  EXPECT_FALSE(G().Hint()) << "during the start";
  ASSERT_TRUE(play.UntilTouchOpens());

  // While an item flies.
  const int kind = play.KindsInBox().front();
  auto items = play.BoxItemsOfKind(kind);
  G().tempSelectedItem = engine::RefTo(items[0]);
  G().AddItem();
  EXPECT_FALSE(G().Hint());
  ASSERT_TRUE(play.UntilTouchOpens());
  ASSERT_EQ(G().itemArray.size(), 1u);

  // During a set's merge wait: the set is still in the tray with nothing left to send.
  play.Send(*items[1]);
  const int collections = G().CountObjectAds();
  G().tempSelectedItem = engine::RefTo(items[2]);
  G().AddItem();
  ASSERT_TRUE(play.FramesUntil([&] { return G().CountObjectAds() != collections; }));
  EXPECT_FALSE(G().Hint());
  ASSERT_TRUE(play.UntilTouchOpens());
  ASSERT_TRUE(G().itemArray.empty());

  // With touch open it sends its whole set, and the player's taps wait for it.
  const int next = play.KindsInBox().front();
  ASSERT_TRUE(G().Hint());
  ItemTouch* other = nullptr;
  for (ItemTouch* item : play.Items().itemArray)
    if (item->ID != next && item->CanTouch) other = item;
  ASSERT_NE(other, nullptr);
  // The first has landed and the hint has not sent the second yet.
  ASSERT_TRUE(play.FramesUntil([&] { return G().CanTouch && G().itemArray.size() == 1; }));
  G().tempSelectedItem = engine::RefTo(other);
  G().AddItem();
  EXPECT_TRUE(other->CanTouch) << "refused while the hint sends";
  ASSERT_TRUE(play.FramesUntil([&] { return play.BoxItemsOfKind(next).empty() && G().itemArray.empty(); }));
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace brimlo
