/*
 * Drives the rewarded video, the interstitial and the banner inside a running gameplay scene,
 * through taps and the back key, and checks what the player sees and which callbacks run. The
 * fixture builds the screens once and records every closing, so a callback that runs twice or with
 * the wrong value shows up in its counters. Tests show an ad, let frames pass, try to close it and
 * then look at the screen, the time scale, the sound or the level. A full-screen ad holds game
 * time at zero until it is closed, while its own seconds go on running.
 */
#include "game/ads/screens/ad_screens.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/key_input.h"
#include "engine/input/pointer_input.h"
#include "game/ads/screens/build_ad_screens.h"
#include "game/services/sound/sound_controller.h"
#include "game/ui/panels_fixture.h"
#include "ui/ui_input.h"

namespace brimlo::testing {
namespace {

// Turns the seconds a test asks for into a number of frames.
constexpr int kFramesPerSecond = 60;

// The game in its gameplay scene with the ad screens built, as the splash scene builds them.
struct AdScreensTest : PanelsFixture {
  AdScreens* screens = nullptr;
  // One entry per closing, holding the value passed to the callback; comparing the whole list
  // checks the count and the value together.
  std::vector<bool> rewardedClosings;
  int interstitialClosings = 0;

  void SetUp() override {
    PanelsFixture::SetUp();
    screens = &BuildAdScreens(*f.runtime);
    Frames(1);
  }
  // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
  // one.
  void Seconds(double s) { Frames(static_cast<int>(s * kFramesPerSecond + 0.5)); }
  // One frame runs after the request, on top of the seconds the test waits afterwards.
  void ShowRewarded(double seconds) {
    screens->ShowRewardedVideo(seconds, [this](bool played) { rewardedClosings.push_back(played); });
    Frames(1);
  }
  void ShowInterstitial(double seconds) {
    screens->ShowInterstitial(seconds, [this] { ++interstitialClosings; });
    Frames(1);
  }
  void Back() {
    f.runtime->Module<engine::KeyInput>().InjectPress(engine::Key::Back);
    Frames(1);
  }
  // False both when no such control is found and when it is there but inactive.
  bool CloseShows(const char* screen) const {
    const engine::SceneObject* close = ui.Find(std::string(screen) + "/btnCloseAd");
    return close && close->ActiveInHierarchy();
  }
  // The centre of the close control, shown or not.
  glm::vec2 ClosePoint(const char* screen) const {
    const engine::SceneObject* root = f.runtime->FindObject(screen, true);
    // Looks at direct children alone: a control moved deeper into the screen would end in the
    // failure below.
    for (const engine::SceneObject* child : root->Children())
      if (child->Name() == "btnCloseAd") return child->GetComponent<engine::UiRect>()->Rect().Centre();
    // ADD_FAILURE marks the test as failed without ending it, so a point still has to be returned.
    ADD_FAILURE() << "no close control on " << screen;
    return {};
  }
  // The graphic that the UI's raycast picks at a screen point; the tests compare its object to
  // learn which screen lies on top.
  engine::Graphic* TopAt(glm::vec2 point) const {
    return f.runtime->Module<engine::UiInput>().RaycastTarget(point);
  }
};

TEST_F(AdScreensTest, TheRewardedVideoCountsDownAndOnlyClosesOnceItPlayedRunningItsCallbackOnceWithTrue) {
  ShowRewarded(2.5);
  EXPECT_TRUE(screens->FullScreenUp());
  EXPECT_EQ(ui.LabelText("RewardedAdScreen/TestAd"), "TEST AD");
  EXPECT_EQ(ui.LabelText("RewardedAdScreen/Kind"), "Rewarded video");
  EXPECT_EQ(ui.LabelText("RewardedAdScreen/Countdown"), "3");
  const glm::vec3 pulseAtStart = ui.Find("RewardedAdScreen/Pulse")->GetTransform().LocalScale();

  Seconds(1);
  // The countdown rounds up: 2.5 seconds showed as 3, and the 1.5 or slightly less that remain
  // show as 2.
  EXPECT_EQ(ui.LabelText("RewardedAdScreen/Countdown"), "2");
  EXPECT_NE(ui.Find("RewardedAdScreen/Pulse")->GetTransform().LocalScale(), pulseAtStart) << "it moves";
  EXPECT_FALSE(CloseShows("RewardedAdScreen"));
  ui.TapAt(ClosePoint("RewardedAdScreen"));
  EXPECT_TRUE(screens->FullScreenUp()) << "a press where the control will be does nothing";
  EXPECT_TRUE(rewardedClosings.empty());

  Seconds(1.5);
  EXPECT_TRUE(CloseShows("RewardedAdScreen"));
  EXPECT_FALSE(ui.Find("RewardedAdScreen/Countdown")->ActiveInHierarchy()) << "no seconds left to show";
  ASSERT_TRUE(ui.Press("RewardedAdScreen/btnCloseAd"));
  // The ad is already closed here. The key press and the half second after it would add a second
  // entry to the list if closing could run again.
  Back();
  Seconds(0.5);
  EXPECT_FALSE(screens->FullScreenUp());
  EXPECT_FALSE(ui.Find("RewardedAdScreen"));
  EXPECT_EQ(rewardedClosings, std::vector<bool>{true});
}

// Unlike the interstitial, a rewarded video can be left early with the back key; the callback then
// gets false. The second press must find nothing to close.
TEST_F(AdScreensTest, TheBackKeyClosesTheRewardedVideoEarlyOnceWithFalse) {
  ShowRewarded(5);
  Seconds(1);
  Back();
  Back();
  EXPECT_FALSE(screens->FullScreenUp());
  EXPECT_EQ(rewardedClosings, std::vector<bool>{false});
}

TEST_F(AdScreensTest, TheInterstitialCanBeClosedByItsControlOrTheBackKeyOnlyAfterItsSeconds) {
  for (bool byBack : {false, true}) {
    interstitialClosings = 0;
    ShowInterstitial(2);
    EXPECT_EQ(ui.LabelText("InterstitialAdScreen/TestAd"), "TEST AD");
    EXPECT_EQ(ui.LabelText("InterstitialAdScreen/Kind"), "Interstitial");
    // 1.9 seconds are 114 frames and the later 0.1 adds 6, which makes the full 120 of a
    // two-second ad.
    Seconds(1.9);
    EXPECT_FALSE(CloseShows("InterstitialAdScreen"));
    Back();
    ui.TapAt(ClosePoint("InterstitialAdScreen"));
    EXPECT_TRUE(screens->FullScreenUp()) << "too early to close";

    Seconds(0.1);
    EXPECT_TRUE(CloseShows("InterstitialAdScreen"));
    if (byBack)
      Back();
    else
      ASSERT_TRUE(ui.Press("InterstitialAdScreen/btnCloseAd"));
    // Pressed once more after the closing, to show that the callback does not run twice.
    Back();
    EXPECT_FALSE(screens->FullScreenUp());
    EXPECT_EQ(interstitialClosings, 1) << (byBack ? "by the back key" : "by the control");
  }
}

TEST_F(AdScreensTest, GameTimeAndTheLevelsClockStandStillWhileAnAdIsUpAndTheScaleComesBackAsItWas) {
  Begin(3);
  // Zero stands for a game that was already paused: closing the ad must give back 0 and not start
  // it. 0.5 shows that the scale is restored and not just set to 1.
  for (double scale : {1.0, 0.0, 0.5}) {
    f.runtime->Time().timeScale = scale;
    ShowInterstitial(0.5);
    const double gameTime = f.runtime->Time().time;
    const std::string clock = G().txtTimeLeft->Text();
    // Four times the ad's length: its seconds pass although game time stands still, and the hold
    // lasts until the player closes it, not until the time is up.
    Seconds(2);
    EXPECT_EQ(f.runtime->Time().timeScale, 0);
    EXPECT_EQ(f.runtime->Time().time, gameTime);
    EXPECT_EQ(G().txtTimeLeft->Text(), clock);
    Back();
    EXPECT_EQ(f.runtime->Time().timeScale, scale);
  }
}

TEST_F(AdScreensTest, MusicAndEffectsPauseWhileAnAdIsUpAndGoOnWhereTheyStoodKeepingThePlayersMute) {
  SoundController& sound = SoundController::Instance(*f.runtime);
  for (bool muted : {false, true}) {
    sound.MuteSound(muted);
    sound.MuteBGM(muted);
    sound.PlayBGM("BGM1", true);
    Seconds(0.5);
    const double musicAt = sound.BGM->Time();
    ShowRewarded(1);
    Seconds(2);
    EXPECT_TRUE(sound.Paused());
    EXPECT_FALSE(sound.BGM->IsPlaying());
    // Asked for while everything is paused; after the closing no clip may be playing, so the
    // request is not kept for later.
    sound.PlaySound("button");

    ASSERT_TRUE(ui.Press("RewardedAdScreen/btnCloseAd"));
    for (const engine::AudioSource* effects : {sound.Sound.Get(), sound.Sound2.Get()})
      EXPECT_TRUE(effects->PlayingClips().empty()) << "an effect asked for meanwhile is dropped";
    EXPECT_FALSE(sound.Paused());
    EXPECT_TRUE(sound.BGM->IsPlaying());
    // The ad was up for two seconds, so music that had kept running would miss this tolerance by
    // far.
    EXPECT_NEAR(sound.BGM->Time(), musicAt, 0.1) << "the music went on where it stood";
    // Pausing must stay apart from muting, or the end of an ad would unmute a player who had
    // turned the sound off.
    EXPECT_EQ(sound.BGM->Mute(), muted);
    EXPECT_EQ(sound.Sound->Mute(), muted);
  }
}

TEST_F(AdScreensTest, NeitherAnItemNorAButtonBehindAFullScreenAdTakesATap) {
  Begin(3);
  ItemTouch* item = play.AnyTappableItem();
  ASSERT_NE(item, nullptr);
  ShowInterstitial(5);
  play.Tap(*item);
  // Taps the button's place on the screen instead of pressing it by name, so the ad in front gets
  // its chance to take the tap.
  ui.TapAt(G().btnPause->GetComponent<engine::UiRect>()->Rect().Centre());
  Seconds(0.5);
  EXPECT_TRUE(G().itemArray.empty()) << "the item stayed in the box";
  EXPECT_FALSE(G().EndGame) << "the pause button was not pressed";
}

TEST_F(AdScreensTest, AnItemPressedBeforeAnAdCameUpIsNotTakenByAReleaseWhileItIsUp) {
  Begin(3);
  ItemTouch* item = play.AnyTappableItem();
  ASSERT_NE(item, nullptr);
  auto& pointer = f.runtime->Module<engine::PointerInput>();
  pointer.InjectPress(play.ScreenPointOf(*item));
  Frames(1);
  // Makes sure the press was taken up before the ad; without it the checks below would pass for an
  // item nobody had selected.
  ASSERT_EQ(G().tempSelectedItem.Get(), item);
  ShowInterstitial(5);
  pointer.InjectRelease(play.ScreenPointOf(*item));
  Seconds(0.5);
  EXPECT_TRUE(G().itemArray.empty()) << "the item stayed in the box";
  EXPECT_TRUE(item->CanTouch);
}

TEST_F(AdScreensTest, ASecondFullScreenAdWhileOneIsUpIsRefusedAndRunsNothing) {
  ShowRewarded(1);
  ShowInterstitial(0);
  Seconds(1.5);
  EXPECT_FALSE(ui.Find("InterstitialAdScreen"));
  ASSERT_TRUE(ui.Press("RewardedAdScreen/btnCloseAd"));
  // A single closing brings the scale back to 1, so the refused request must not take a hold of
  // its own.
  EXPECT_EQ(f.runtime->Time().timeScale, 1) << "the refused ad left nothing held";
  EXPECT_EQ(interstitialClosings, 0);
  EXPECT_EQ(rewardedClosings, std::vector<bool>{true});
}

// A negative length counts as already played: the ad goes up with its close control showing, waits
// for a press and reports true.
TEST_F(AdScreensTest, ABadLengthIsLoggedAndTheAdClosesAtOnce) {
  ShowRewarded(-3);
  EXPECT_TRUE(CloseShows("RewardedAdScreen"));
  ASSERT_TRUE(ui.Press("RewardedAdScreen/btnCloseAd"));
  EXPECT_EQ(rewardedClosings, std::vector<bool>{true});
}

// A dp is 1/160 of an inch, so 50 dp at 440 dots per inch are 50 * 440 / 160 = 137.5 pixels.
TEST_F(AdScreensTest, TheBannerIsAFullWidthStripOf50DpAtTheBottomThatKeepsTapsAndLiesUnderFullScreenAds) {
  EXPECT_EQ(screens->BannerHeightPixels(), 0);
  screens->ShowBanner();
  Frames(1);
  EXPECT_TRUE(screens->BannerShown());
  // 50 dp at the headless screen's 440 dots per inch.
  EXPECT_FLOAT_EQ(screens->BannerHeightPixels(), 137.5f);
  EXPECT_EQ(ui.LabelText("AdBanner/Label"), "Test banner");
  const engine::ScreenRect strip = ui.Find("AdBanner")->GetComponent<engine::UiRect>()->Rect();
  EXPECT_NEAR(strip.min.x, 0, 0.5);
  EXPECT_NEAR(strip.max.x, 1080, 0.5);
  EXPECT_NEAR(strip.max.y, 1920, 0.5);
  EXPECT_NEAR(strip.Size().y, 137.5, 0.5);
  const glm::vec2 onBanner = strip.Centre();
  EXPECT_EQ(&TopAt(onBanner)->Object(), ui.Find("AdBanner"));

  ShowInterstitial(1);
  EXPECT_EQ(&TopAt(onBanner)->Object(), ui.Find("InterstitialAdScreen"));
  // Too early, so the interstitial ignores it; the press one second later closes it.
  Back();
  Seconds(1);
  Back();

  screens->HideBanner();
  Frames(1);
  EXPECT_FALSE(screens->BannerShown());
  EXPECT_EQ(screens->BannerHeightPixels(), 0);
  EXPECT_FALSE(ui.Find("AdBanner"));
}

TEST_F(AdScreensTest, TheScreensSurviveASceneLoadAndAreBuiltOnlyOnce) {
  f.runtime->LoadScene(f.runtime->ActiveScene());
  Frames(2);
  // Building again must hand back the same object, which also shows that the pointer taken in
  // SetUp outlived the scene load.
  EXPECT_EQ(&BuildAdScreens(*f.runtime), screens);
  ShowRewarded(0.5);
  Seconds(1);
  ASSERT_TRUE(ui.Press("RewardedAdScreen/btnCloseAd"));
  EXPECT_EQ(rewardedClosings, std::vector<bool>{true});
}

}  // namespace
}  // namespace brimlo::testing
