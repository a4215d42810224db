/*
 * Tests the rules by which panels share the screen: one holds the turn, others wait in order, and
 * closing the holder shows the next at once while the old panel plays its closing animation for
 * 0.42 s of real time. A scene with three panels on one canvas is built anew for each case. The
 * tests open panels in turn, over another panel or by force, then compare what shows, what the
 * menu names as current and who waits. Several cases reopen, hide or destroy a panel midway, where
 * a leftover wait or queue entry would show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/animation_player.h"
#include "game/content/ui_builder.h"
#include "game/ui/main_menu_controller.h"
#include "game/ui/panel_animations.h"
#include "game/ui/panel_controller.h"
#include "support/game_fixture.h"
#include "support/ui_driver.h"

namespace brimlo {
namespace {

using ui::MakeButton;
using ui::MakeCanvas;
using ui::MakeRect;

// 0.42 s of real time at 60 frames a second: a closing panel still shows after 25 frames.
constexpr int kFramesStillClosing = 25;

// The main canvas of the gameplay scene with the menu controller and hidden panels on it, each with
// the shared panel animations and a close button.
struct PanelScene {
  // The order of these members matters, since they are initialised from top to bottom: the canvas
  // needs the runtime, and the panels need the canvas.
  testing::GameFixture f;
  engine::Application& runtime = *f.runtime;
  engine::Canvas& canvas = MakeCanvas(runtime, "MainCanvas");
  MainMenuController& menu = runtime.CreateObject("MainMenu").AddComponent<MainMenuController>();
  PanelController& a = MakePanel("A");
  PanelController& b = MakePanel("B");
  PanelController& c = MakePanel("C");
  testing::UiDriver ui{runtime};

  PanelController& MakePanel(const char* name) {
    engine::UiRect& rect = MakeRect(runtime, name, canvas.Object(), {});
    rect.Stretch();
    UsePanelAnimations(rect.Object().AddComponent<engine::AnimationPlayer>());
    auto& panel = rect.Object().AddComponent<PanelController>();
    // The reference stays usable after this function returns, because the panel component belongs
    // to the runtime's object and not to this scope.
    MakeButton(runtime, "BtnClose", rect.Object(), {}, "", {}).onClick.Add([&panel] { panel.OnClose(); });
    // Panels start hidden, so that in the tests a panel shows only as a result of being opened.
    rect.Object().SetActive(false);
    return panel;
  }

  // Looks at the panel's own flag and not its parents', so a panel opened on a hidden canvas
  // counts as showing.
  static bool Shows(const PanelController& p) { return p.Object().ActiveSelf(); }
  static bool Closing(const PanelController& p) {
    return Shows(p) && p.anim->CurrentState() == PanelController::kCloseState;
  }
  const PanelController* Current() const { return menu.currentPanel.Get(); }
  // Lists the queue from the next in turn to the last; the holder of the turn is not part of it.
  std::vector<std::string> Waiting() const {
    std::vector<std::string> names;
    for (const auto& panel : menu.queuePanelsToOpen) names.push_back(panel->Object().Name());
    return names;
  }
  void Frames(int n) { f.Frames(n); }
  // Runs the closing wait out.
  void CloseWait() { Frames(kFramesStillClosing + 1); }
};

TEST(PanelQueue, PanelsOpenedInTurnShowOneAtATime) {
  PanelScene s;
  s.a.OnOpen();
  s.b.OnOpen();
  EXPECT_TRUE(PanelScene::Shows(s.a));
  EXPECT_EQ(s.a.anim->CurrentState(), "PanelPopup");
  EXPECT_FALSE(PanelScene::Shows(s.b));
  EXPECT_EQ(s.Current(), &s.a);
  EXPECT_EQ(s.Waiting(), std::vector<std::string>{"B"});

  // Closing hands the queue on at once, while the first panel still plays its closing animation.
  ASSERT_TRUE(s.ui.Press("A/BtnClose"));
  EXPECT_TRUE(PanelScene::Shows(s.b));
  EXPECT_EQ(s.Current(), &s.b);
  EXPECT_TRUE(s.Waiting().empty());
  EXPECT_TRUE(PanelScene::Closing(s.a));
  // 25 frames are 25 / 60 = 0.417 s, just short of 0.42 s. One more makes 0.433 s, which is past
  // it.
  s.Frames(kFramesStillClosing);
  EXPECT_TRUE(PanelScene::Closing(s.a));
  s.Frames(1);
  EXPECT_FALSE(PanelScene::Shows(s.a)) << "hidden 0.42 s after the close";
  EXPECT_TRUE(PanelScene::Shows(s.b));
}

TEST(PanelQueue, ClosingTakesRealTimeAndPlaysOnWhileTheTimeScaleIsZero) {
  PanelScene s;
  s.a.OnOpen();
  s.runtime.Time().timeScale = 0;
  s.a.OnClose();
  // 15 frames are 0.25 s: the animation has already shrunk the panel to nothing, though the object
  // stays active until the full wait is over.
  s.Frames(15);
  EXPECT_FLOAT_EQ(s.a.GetTransform().LocalScale().x, 0) << "the closing animation ran on real time";
  s.Frames(kFramesStillClosing - 15);
  EXPECT_TRUE(PanelScene::Shows(s.a));
  s.Frames(1);
  EXPECT_FALSE(PanelScene::Shows(s.a));
  EXPECT_EQ(s.Current(), nullptr);

  // Shown again, it looks as it did before it closed.
  s.a.OnOpen();
  s.Frames(30);
  EXPECT_FLOAT_EQ(s.a.GetTransform().LocalScale().x, 1);
}

TEST(PanelQueue, APanelOpenedOverTheShowingOneBringsItBackWhenItCloses) {
  PanelScene s;
  s.a.OnOpen();
  // The argument names the panel to bring back. With nobody waiting, A closes and B takes the turn
  // straight away.
  s.b.OnOpen(&s.a);
  EXPECT_TRUE(PanelScene::Closing(s.a));
  EXPECT_TRUE(PanelScene::Shows(s.b));
  EXPECT_EQ(s.Current(), &s.b);
  s.CloseWait();
  EXPECT_FALSE(PanelScene::Shows(s.a));

  s.b.OnClose();
  EXPECT_TRUE(PanelScene::Shows(s.a));
  EXPECT_FALSE(PanelScene::Closing(s.a));
  EXPECT_EQ(s.Current(), &s.a);
  EXPECT_EQ(s.b.reOpenPanel, &s.a) << "kept after use";
}

TEST(PanelQueue, APanelShownAgainWhileItClosesStaysShownAndTheQueueGoesOn) {
  // Opened again in turn (a tab pressed twice), or brought back by the panel opened over it.
  const std::function<void(PanelScene&)> reopenings[] = {
      [](PanelScene& s) {
        s.a.OnClose();
        // 6 frames are 0.1 s, well inside the closing wait, so the panel is reopened while its
        // close is still under way.
        s.Frames(6);
        s.a.OnOpen();
      },
      [](PanelScene& s) {
        s.b.OnOpen(&s.a);
        s.Frames(6);
        s.b.OnClose();
      },
  };
  for (const auto& reopen : reopenings) {
    PanelScene s;
    s.a.OnOpen();
    s.CloseWait();
    reopen(s);
    EXPECT_EQ(s.Current(), &s.a);
    EXPECT_FALSE(PanelScene::Closing(s.a)) << "it opens as it always does";
    // Two full waits outlast the close that was interrupted. If its wait were still running, it
    // would hide A during this time.
    s.CloseWait();
    s.CloseWait();
    ASSERT_TRUE(PanelScene::Shows(s.a));
    EXPECT_EQ(s.Current(), &s.a);

    // It closes as any other, and the next one in turn shows.
    s.c.OnOpen();
    EXPECT_EQ(s.Waiting(), std::vector<std::string>{"C"});
    ASSERT_TRUE(s.ui.Press("A/BtnClose"));
    EXPECT_EQ(s.Current(), &s.c);
    s.CloseWait();
    EXPECT_FALSE(PanelScene::Shows(s.a));
    EXPECT_TRUE(PanelScene::Shows(s.c));
  }
}

TEST(PanelQueue, APanelOpenedOverTheShowingOneWaitsBehindThoseAlreadyWaiting) {
  PanelScene s;
  s.a.OnOpen();
  s.c.OnOpen();
  // Closing A hands the turn to C, which was waiting first; B joins behind it and keeps A as the
  // panel to bring back.
  s.b.OnOpen(&s.a);
  EXPECT_EQ(s.Current(), &s.c);
  EXPECT_TRUE(PanelScene::Shows(s.c));
  EXPECT_EQ(s.Waiting(), std::vector<std::string>{"B"});

  s.c.OnClose();
  EXPECT_EQ(s.Current(), &s.b);
  s.CloseWait();
  s.b.OnClose();
  EXPECT_EQ(s.Current(), &s.a);
  EXPECT_TRUE(PanelScene::Shows(s.a));
}

TEST(PanelQueue, AForcedPanelShowsOverTheQueueAndLeavesItAlone) {
  PanelScene s;
  s.a.OnOpen();
  s.b.OnOpen();
  s.c.OnOpenForce();
  EXPECT_TRUE(PanelScene::Shows(s.c));
  EXPECT_TRUE(s.c.force);
  // A keeps the turn while C lies over it, so closing C has nothing to hand on and B goes on
  // waiting.
  EXPECT_EQ(s.Current(), &s.a);

  s.c.OnClose();
  s.CloseWait();
  EXPECT_FALSE(PanelScene::Shows(s.c));
  EXPECT_EQ(s.Current(), &s.a);
  EXPECT_TRUE(PanelScene::Shows(s.a));
  EXPECT_FALSE(PanelScene::Shows(s.b));
  EXPECT_EQ(s.Waiting(), std::vector<std::string>{"B"});
}

TEST(PanelQueue, APanelForcedWhileItHoldsTheQueueHandsItOnWhenClosed) {
  // Forced while it shows in turn (the shop's tab, then a purchase short of gold), or forced while
  // it waits and then given its turn.
  const std::function<void(PanelScene&)> openings[] = {
      [](PanelScene& s) {
        s.a.OnOpen();
        s.a.OnOpenForce();
      },
      [](PanelScene& s) {
        // B takes the turn and A waits. Forcing and closing A leaves its place in the queue, so it
        // gets its turn when B closes.
        s.b.OnOpen();
        s.a.OnOpen();
        s.a.OnOpenForce();
        s.a.OnClose();
        s.CloseWait();
        s.b.OnClose();
        s.CloseWait();
      },
  };
  for (const auto& open : openings) {
    PanelScene s;
    open(s);
    ASSERT_EQ(s.Current(), &s.a);
    ASSERT_TRUE(PanelScene::Shows(s.a));
    // C has to wait here, as A holds the turn. It can show only if closing A hands the turn on
    // although A was once forced.
    s.c.OnOpen();

    s.a.OnClose();
    s.CloseWait();
    EXPECT_FALSE(PanelScene::Shows(s.a));
    EXPECT_EQ(s.Current(), &s.c) << "the closed panel no longer holds the queue";
    EXPECT_TRUE(PanelScene::Shows(s.c));
  }
}

TEST(PanelQueue, APanelOpenedTwiceWhileItWaitsTakesOneTurn) {
  PanelScene s;
  s.a.OnOpen();
  s.b.OnOpen();
  s.b.OnOpen();
  EXPECT_EQ(s.Waiting(), std::vector<std::string>{"B"});

  s.a.OnClose();
  s.CloseWait();
  ASSERT_EQ(s.Current(), &s.b);
  // A second entry for B would give it the turn again here, and it would reappear instead of
  // leaving the queue empty.
  s.b.OnClose();
  s.CloseWait();
  EXPECT_FALSE(PanelScene::Shows(s.b)) << "closed once, it stays closed";
  EXPECT_EQ(s.Current(), nullptr);
}

TEST(PanelQueue, ClosingOrReopeningTheWrongPanelChangesNothing) {
  PanelScene s;
  s.a.OnOpen();
  s.b.OnOpen();

  // B waits, hidden: closing it neither animates nor touches the queue.
  s.b.OnClose();
  // An empty state means the animation player has not played anything, so the close of a hidden
  // panel did not start it.
  EXPECT_EQ(s.b.anim->CurrentState(), "");
  EXPECT_EQ(s.Current(), &s.a);
  EXPECT_EQ(s.Waiting(), std::vector<std::string>{"B"});

  // Opening the showing panel again does not queue it twice.
  s.a.force = true;
  s.a.OnOpen();
  EXPECT_FALSE(s.a.force);
  EXPECT_EQ(s.Waiting(), std::vector<std::string>{"B"});
}

TEST(PanelQueue, HidingTheCanvasHidesItsPanelsForGood) {
  PanelScene s;
  s.a.OnOpen();
  s.b.OnOpenForce();
  s.b.OnClose();
  // 5 frames into B's close, far from its end, so hiding the canvas interrupts it.
  s.Frames(5);
  s.canvas.Object().SetActive(false);
  s.canvas.Object().SetActive(true);
  EXPECT_FALSE(PanelScene::Shows(s.a));
  EXPECT_FALSE(PanelScene::Shows(s.b)) << "its closing was cut short and it stays hidden";
  // A full wait later B must still be hidden, so nothing left over from the interrupted close
  // brings it back.
  s.CloseWait();
  EXPECT_FALSE(PanelScene::Shows(s.b));
}

TEST(PanelQueue, APanelShownOnAHiddenCanvasStillHandsTheQueueOnWhenClosed) {
  PanelScene s;
  s.canvas.Object().SetActive(false);
  s.a.OnOpen();
  s.b.OnOpen();
  EXPECT_TRUE(PanelScene::Shows(s.a)) << "shows once the canvas does";
  s.a.OnClose();
  // No frame has passed since the close: under a hidden canvas the panel is hidden at once,
  // without the 0.42 s wait.
  EXPECT_FALSE(PanelScene::Shows(s.a));
  EXPECT_EQ(s.Current(), &s.b);
  s.canvas.Object().SetActive(true);
  EXPECT_TRUE(s.b.Object().ActiveInHierarchy());
}

TEST(PanelQueue, APanelDestroyedWhileWaitingIsPassedOver) {
  PanelScene s;
  s.a.OnOpen();
  s.b.OnOpen();
  s.c.OnOpen();
  s.runtime.Destroy(s.b.Object());
  // Gives the destruction a frame to take effect before the queue moves on, so B's entry no longer
  // leads to a living panel and C is next.
  s.Frames(1);
  s.a.OnClose();
  EXPECT_TRUE(PanelScene::Shows(s.c));
  EXPECT_EQ(s.Current(), &s.c);
}

}  // namespace
}  // namespace brimlo
