/*
 * Runs menu and camera components for real frames in a test runtime, then reads labels, animation
 * states and the camera size. The gold test changes the player record and expects the counter to
 * follow until it is destroyed. The tab and width tests add their components first and run one
 * frame before they check anything.
 */
#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/animation_player.h"
#include "engine/ui/text_label.h"
#include "game/ui/bottom_bar_btn.h"
#include "game/ui/bottom_bar_controller.h"
#include "game/ui/currency_controller.h"
#include "game/ui/match_width.h"
#include "game/ui/panels_fixture.h"
#include "support/game_fixture.h"

namespace brimlo {
namespace {

using testing::PanelsFixture;

using GoldCounter = PanelsFixture;

TEST_F(GoldCounter, FollowsEveryChangeOfTheGoldAndLetsGoOfItWhenDestroyed) {
  engine::TextLabel& gold = *CurrencyController::Instance(*f.runtime).TxtGold();
  EXPECT_EQ(gold.Text(), "0");
  Data().SetGold(1234567);
  EXPECT_EQ(gold.Text(), "1,234,567");

  // The player record outlives the counter: a change after it is gone must not reach it.
  f.runtime->Destroy(CurrencyController::Instance(*f.runtime).Object());
  Frames(1);
  Data().SetGold(5);
  // Getting here without a crash is the main check; the amount shows that the record still takes
  // changes with no counter.
  EXPECT_EQ(Data().Gold(), 5);
}

// Three tabs, each with the tab states.
struct TabBar {
  testing::GameFixture f;
  // Built from the runtime inside f, so f must stay declared above it.
  BottomBarController& bar = f.runtime->CreateObject("Bar").AddComponent<BottomBarController>();
  std::vector<BottomBarBtn*> tabs;

  TabBar() {
    for (int k = 0; k < 3; ++k) {
      engine::SceneObject& tab = f.runtime->CreateObject("Tab" + std::to_string(k), &bar.Object());
      auto& player = tab.AddComponent<engine::AnimationPlayer>();
      for (const char* state : {BottomBarBtn::kIdle, BottomBarBtn::kTabOn, BottomBarBtn::kTabOff})
        player.AddState(state, 0.2);
      tabs.push_back(&tab.AddComponent<BottomBarBtn>());
      // The order of btns sets the index: the button of tabs[k] is the one that SwitchToIndex(k)
      // selects.
      bar.btns.push_back(engine::RefTo(tabs.back()));
    }
    f.Frames(1);
  }
  std::string State(int k) const { return tabs[static_cast<std::size_t>(k)]->anim->CurrentState(); }
};

TEST(BottomBar, AnimatesTheSelectedAndTheDeselectedTab) {
  TabBar t;
  // The bar starts on the middle tab without any switch, and that tab stays in its idle state.
  EXPECT_EQ(t.bar.index, 1);
  EXPECT_EQ(t.State(1), BottomBarBtn::kIdle);
  t.bar.SwitchToIndex(1);
  EXPECT_EQ(t.State(1), BottomBarBtn::kIdle) << "the selected tab again changes nothing";
  t.bar.SwitchToIndex(2);
  EXPECT_EQ(t.bar.index, 2);
  EXPECT_EQ(t.State(2), BottomBarBtn::kTabOn);
  EXPECT_EQ(t.State(1), BottomBarBtn::kTabOff);
  // The second argument replaces the old tab; with -1 tab 2 keeps the TabOn it got from the switch
  // before.
  t.bar.SwitchToIndex(0, -1);
  EXPECT_EQ(t.State(0), BottomBarBtn::kTabOn);
  EXPECT_EQ(t.State(2), BottomBarBtn::kTabOn) << "no old tab: nothing plays TabOff";
}

TEST(MatchWidthTest, KeepsTheSceneWidthAcrossTheScreen) {
  // Both sizes keep a scene 10 units wide: half of that times height over width, so 5 * 1920 /
  // 1080 = 80/9 and 5 * 2340 / 1080 = 65/6.
  const std::tuple<int, int, float> cases[] = {{1080, 1920, 80.0f / 9.0f}, {1080, 2340, 65.0f / 6.0f}};
  for (const auto& [width, height, size] : cases) {
    testing::GameFixture f;
    f.runtime->Module<engine::Screen>().SetSize(width, height);
    engine::SceneObject& object = f.runtime->CreateObject("Camera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographic = true;
    object.AddComponent<MatchWidth>();
    f.Frames(1);
    EXPECT_NEAR(camera.orthographicSize, size, 1e-4f) << width << " x " << height;
  }
}

}  // namespace
}  // namespace brimlo
