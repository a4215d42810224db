/*
 * Plays the rewarded video view on its own, from opening through its countdown to the close
 * control. While the view is up it holds the game's time scale at 0, so the tests advance it with
 * RealSeconds. Closing puts back the time scale and the menu's render mode, then runs one of two
 * callbacks, counted by the fixture as rewards and closes. The tests pin down when each is due,
 * that closing twice runs just one, and what a callback may change itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/inhouse/inhouse_views_fixture.h"
#include "game/ads/inhouse/views/qivo_video_ads.h"
#include "test_doubles/test_media.h"

namespace brimlo::testing {
namespace {

using VideoAdsTest = InhouseViewsFixture;

TEST_F(VideoAdsTest, CountsDownSevenRealSecondsThenShowsItsControlsAndClosingPaysOnceAndPutsTheGameBack) {
  const std::string video = doubles::EncodeTestVideo(96, 160, 60, 30, true);
  QivoVideoAds* view = ShowVideo(Element(media_kind::kPortraitVideo, video, "clip.mp4"));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_EQ(MenuMode(), engine::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(ui.LabelText("countDownText"), "7");
  EXPECT_FLOAT_EQ(view->countDownCircle->fillAmount, 1);

  // The half second shifts the later checks to the middle of a counted second, away from the
  // moment the number changes. After 1.5 s one second is counted: the label reads 6 and the circle
  // is filled to 1 - 1/7.
  RealSeconds(0.5);
  ASSERT_NE(view->videoPlayer->Picture(), nullptr) << "the video plays";
  EXPECT_EQ(view->videoPlayer->Picture()->width, 96);
  EXPECT_TRUE(view->videoSound->IsPlaying());
  EXPECT_FALSE(view->videoSound->Mute());
  for (int counted = 1; counted <= 6; ++counted) {
    RealSeconds(1);
    EXPECT_EQ(ui.LabelText("countDownText"), std::to_string(7 - counted));
    EXPECT_FLOAT_EQ(view->countDownCircle->fillAmount, 1 - counted / 7.0f);
    EXPECT_FALSE(view->closeBtn->ActiveInHierarchy());
    EXPECT_FALSE(view->installBtn->ActiveInHierarchy());
  }
  Back();
  EXPECT_TRUE(Up<QivoVideoAds>()) << "the back key waits for the close control";

  // Brings the total to 7.5 s, past the whole countdown, so the circle goes and the controls can
  // be pressed.
  RealSeconds(1);
  EXPECT_FALSE(view->countDownCircle->Object().ActiveInHierarchy());
  ASSERT_TRUE(ui.Press("btnInstallQivo"));
  EXPECT_EQ(opener.Arguments(), std::vector<std::string>{kLink});
  EXPECT_TRUE(view->ShouldUpdateAdsStatus());
  // Following the link pays nothing by itself; the reward waits for the close control.
  EXPECT_EQ(rewards, 0);

  ASSERT_TRUE(ui.Press("btnCloseQivo"));
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(MenuMode(), engine::RenderMode::ScreenSpaceOverlay);
  // A second way to close, tried before the next frame has run, must not pay again.
  Back();
  Frames(2);
  EXPECT_FALSE(Up<QivoVideoAds>());
  EXPECT_EQ(rewards, 1) << "paid once";
}

TEST_F(VideoAdsTest, ClosingPaysOnlyAfterMoreThanSixSecondsCountedAndRunsOneCallbackOnce) {
  struct Case {
    double seconds;
    bool paid;
  };
  // At 6.5 s six seconds are counted, which is not more than six, so the close callback runs. At
  // 7.5 s seven are counted and the reward runs in its place.
  for (const Case c : {Case{0.5, false}, Case{6.5, false}, Case{7.5, true}}) {
    SCOPED_TRACE(c.seconds);
    rewards = closes = 0;
    QivoVideoAds* view = ShowVideo(Element(media_kind::kPortraitVideo, "", "missing.mp4"));
    ASSERT_NE(view, nullptr) << "a missing file still shows the view";
    RealSeconds(c.seconds);
    view->OnClickClose();
    view->OnClickClose();
    Frames(1);
    EXPECT_EQ(rewards, c.paid ? 1 : 0);
    EXPECT_EQ(closes, c.paid ? 0 : 1);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(Up<QivoVideoAds>());
  }
}

TEST_F(VideoAdsTest, TheCallbacksFindTheGameAsTheViewFoundItAndWhatTheyChangeStands) {
  // A time scale of 0.5 tells putting back the found value apart from simply setting 1.
  f.runtime->Time().timeScale = 0.5;
  Menu().mCanvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
  double seen = -1;
  QivoVideoAds* view = ShowVideo(Element(media_kind::kLandscapeVideo, "", "a.mp4"), [&] {
    seen = TimeScale();
    // A reward that shows the next ad: the game stays held behind it.
    QivoInterstitialAds::Spawn(*f.runtime, QivoInterstitialAdsTemplate(AdOrientation::Portrait),
                               Element(media_kind::kPortraitImage, "", "b.png"));
  });
  // Changed while the view is up, so finding the camera mode again at the end shows that a
  // remembered mode was put back.
  Menu().mCanvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  RealSeconds(7.5);
  view->OnClickClose();
  Frames(2);
  // The reward already saw 0.5, so the time scale is put back before the callback runs and not
  // after it.
  EXPECT_EQ(seen, 0.5);
  ASSERT_TRUE(Up<QivoInterstitialAds>());
  // The interstitial opened inside the callback set the scale to 0, and the closing video must not
  // undo that. Closing the interstitial then returns to 0.5.
  EXPECT_EQ(TimeScale(), 0);
  ASSERT_TRUE(ui.Press("btnCloseQivo"));
  EXPECT_EQ(TimeScale(), 0.5);
  EXPECT_EQ(MenuMode(), engine::RenderMode::ScreenSpaceCamera) << "the mode found when the first opened";

  view = ShowVideo(Element(media_kind::kLandscapeVideo, "", "a.mp4"),
                   [this] { f.runtime->Time().timeScale = 0; });
  RealSeconds(7.5);
  view->OnClickClose();
  EXPECT_EQ(TimeScale(), 0) << "a callback's own time scale is left to it";
}

TEST_F(VideoAdsTest, TheVideoIsSilentWhileThePlayersSoundIsOffAndAFileThatIsNoVideoPlaysNothing) {
  // The clip is encoded with sound, so the mute below comes from the player's setting and not from
  // a silent file.
  Player().music = false;
  QivoVideoAds* view =
      ShowVideo(Element(media_kind::kPortraitVideo, doubles::EncodeTestVideo(64, 64, 30, 30, true), "s.mp4"));
  RealSeconds(0.5);
  EXPECT_TRUE(view->videoSound->Mute());
  view->OnClickClose();
  Frames(1);

  // An image under a video's name: the content decides, so no picture ever appears, yet the
  // countdown runs on and closing still pays.
  view = ShowVideo(Element(media_kind::kPortraitVideo, doubles::EncodeTestPng(8, 8, 0xff0000ff), "png.mp4"));
  RealSeconds(7.5);
  EXPECT_EQ(view->videoPlayer->Picture(), nullptr);
  ASSERT_TRUE(ui.Press("btnCloseQivo"));
  EXPECT_EQ(rewards, 1) << "and still pays";
}

}  // namespace
}  // namespace brimlo::testing
