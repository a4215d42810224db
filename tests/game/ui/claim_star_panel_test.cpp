/*
 * Wins levels with a chosen star bonus, then reads the multiplier label that follows the swinging
 * pointer and presses one of the two claim buttons. The checks follow the stars into the player's
 * total and look at which panel holds the queue afterwards. A test that needs a known multiplier
 * stops the pointer at a chosen x first, because otherwise it moves between frames.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/animation_player.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/claim_star_panel.h"
#include "game/ui/panels_fixture.h"

namespace brimlo {
namespace {

using testing::PanelsFixture;

struct ClaimStar : PanelsFixture {
  ClaimStarPanel& Panel() const { return *dynamic_cast<ClaimStarPanel*>(Menu().claimStarPanel.Get()); }
  // Wins the level of that index with `stars` earned in it; from the fifth level on the claim opens.
  void Win(int level, int stars) {
    // OnLevelUp moves the index on by one, so Win(6, ...) is the win of level 7. Level and bonus
    // must both be set before it runs, since it pays the bonus.
    Player().level = level;
    G().currentStarBonus = stars;
    G().OnLevelUp();
    Frames(1);
    ASSERT_TRUE(Shows(Menu().claimStarPanel));
  }
  // Holds the pointer still at that local x.
  void PointerAt(float x) {
    // With the animation still enabled, the next frame would carry the pointer off x before the
    // label is read.
    Panel().scaleAnim->SetEnabled(false);
    engine::Transform& pointer = Panel().pointer->GetTransform();
    pointer.SetLocalPosition({x, pointer.LocalPosition().y, 0});
    Frames(1);
  }
  std::string Multiplier() const { return ui.LabelText("ClaimStarPanel/Window/btnClaimX/txtMul"); }
  float PointerX() const { return Panel().pointer->GetTransform().LocalPosition().x; }
};

TEST_F(ClaimStar, TheMultiplierFollowsThePointerFromTimesFiveInTheMiddleToTimesTwoAtTheEnds) {
  Win(6, 4);
  std::set<std::string> seen;
  for (int i = 0; i < 150; ++i) {
    Frames(1);
    seen.insert(Multiplier());
  }
  // Comparing whole sets proves both that each of the four labels turned up and that no other text
  // did.
  EXPECT_EQ(seen, (std::set<std::string>{"x2", "x3", "x4", "x5"})) << "one swing crosses every zone";

  // The odd values probe the zones near their borders: 78.5 is still x5 while 100 is x4, and 272.5
  // is still x3 while -300 is x2.
  const struct {
    float x;
    const char* shown;
  } cases[] = {{-300, "x2"},   {200, "x3"},   {100, "x4"},    {0, "x5"},
               {272.5f, "x3"}, {78.5f, "x5"}, {-186.6f, "x3"}};
  for (const auto& c : cases) {
    PointerAt(c.x);
    EXPECT_EQ(Multiplier(), c.shown) << "pointer at " << c.x;
  }
}

TEST_F(ClaimStar, AMultipliedClaimCountsTheStarsUpThenCreditsThemAndOpensTheNextStage) {
  Player().star = 100;
  Win(6, 12);
  EXPECT_EQ(Player().star, 112) << "the level-up pays the stars once, whatever the claim";
  ads->videoReady = true;
  // At x = 200 the pointer stands in the x3 zone, so 12 stars become 36.
  PointerAt(200);
  ASSERT_TRUE(ui.Press("ClaimStarPanel/Window/btnClaimX"));
  EXPECT_EQ(ads->videosShown, 1);
  EXPECT_EQ(Panel().realMultiplier, 3);
  EXPECT_FALSE(Panel().btnClaim->interactable) << "no second claim during the count";

  std::vector<std::string> counted{ui.LabelText("ClaimStarPanel/Window/txtStar")};
  for (int i = 0; i < 75; ++i) {
    Frames(1);
    const std::string now = ui.LabelText("ClaimStarPanel/Window/txtStar");
    if (now != counted.back()) counted.push_back(now);
  }
  EXPECT_EQ(counted.front(), "x12");
  EXPECT_EQ(counted.back(), "x36");
  EXPECT_GT(counted.size(), 10u) << "counted up frame by frame";
  EXPECT_EQ(Player().star, 112) << "the multiplier's rest is credited half a second after the count ends";

  ASSERT_TRUE(play.FramesUntil([&] { return Shows(Menu().nextStagePanel); }, 60));
  // The first 12 came with the level-up, so the claim adds 36 - 12 = 24, and 112 + 24 = 136.
  EXPECT_EQ(Player().star, 136);
  EXPECT_EQ(G().currentStarBonus, 36);
  EXPECT_EQ(Menu().starClaimToChest, 36) << "the menu flies the multiplied stars into the chest";
  EXPECT_EQ(Current(), Menu().nextStagePanel.Get()) << "no pack is due after level 7";
}

TEST_F(ClaimStar, WithoutAVideoThePointerSwingsOnAndThePlainClaimStillPays) {
  Win(7, 0);
  // Set after the win, whose bonus is 0, so 40 is also the total expected once the plain claim is
  // done.
  Player().star = 40;
  Frames(10);
  ASSERT_TRUE(ui.Press("ClaimStarPanel/Window/btnClaimX"));
  const float pressedAt = PointerX();
  Frames(30);
  EXPECT_NE(PointerX(), pressedAt) << "the player may choose again";
  EXPECT_EQ(Current(), &Panel());
  EXPECT_TRUE(Panel().btnClaim->interactable);
  EXPECT_TRUE(Panel().btnClaimX->interactable);

  ASSERT_TRUE(ui.Press("ClaimStarPanel/Window/btnClaim"));
  EXPECT_EQ(Player().star, 40);
  EXPECT_EQ(Current(), Menu().nextStagePanel.Get());
  EXPECT_TRUE(Shows(Menu().nextStagePanel));
}

}  // namespace
}  // namespace brimlo
