#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/inhouse/inhouse_views_fixture.h"
#include "game/ads/inhouse/views/qivo_interstitial_ads.h"
#include "test_doubles/test_media.h"

namespace brimlo::testing {
namespace {

using InterstitialAdsTest = InhouseViewsFixture;

TEST_F(InterstitialAdsTest, ShowsItsImageWholeWhileTheGameStandsStillAndClosesByItsControlOrTheBackKey) {
  for (const bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "back key" : "close control");
    QivoInterstitialAds* view = ShowInterstitial(
        Element(media_kind::kLandscapeImage, doubles::EncodeTestPng(64, 32, 0x3366ccff), "w.png"));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->adsImage->Picture(), nullptr);
    EXPECT_EQ(view->adsImage->Picture()->width, 64);
    EXPECT_EQ(view->adsImage->fit, engine::RawImage::Fit::Contain) << "a landscape picture letterboxes";
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(MenuMode(), engine::RenderMode::ScreenSpaceCamera);
    if (byBackKey)
      Back();
    else
      ASSERT_TRUE(ui.Press("btnCloseQivo"));
    Frames(1);
    EXPECT_FALSE(Up<QivoInterstitialAds>());
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(MenuMode(), engine::RenderMode::ScreenSpaceOverlay);
  }
}

TEST_F(InterstitialAdsTest, AnImageThatIsMissingOrNoPictureLeavesTheViewWithoutItAndItStillCloses) {
  for (const std::string& bytes :
       {std::string(), std::string("not a picture"), doubles::PngHeaderClaiming(60000, 10)}) {
    SCOPED_TRACE(bytes.size());
    QivoInterstitialAds* view = ShowInterstitial(Element(media_kind::kPortraitImage, bytes, "p.png"));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->adsImage->Object().ActiveSelf());
    ASSERT_TRUE(ui.Press("btnCloseQivo"));
    Frames(1);
    EXPECT_FALSE(Up<QivoInterstitialAds>());
    EXPECT_EQ(TimeScale(), 1);
  }
}

// Following the ad, the game leaving and coming back, by going to the background or by the focus.
TEST_F(InterstitialAdsTest, AFollowedAdIsReportedOnceWhenThePlayerComesBack) {
  for (const bool byFocus : {false, true}) {
    SCOPED_TRACE(byFocus ? "focus" : "background");
    const auto leave = [&] {
      byFocus ? f.runtime->SetApplicationFocus(false) : f.runtime->SetApplicationPaused(true);
    };
    const auto comeBack = [&] {
      byFocus ? f.runtime->SetApplicationFocus(true) : f.runtime->SetApplicationPaused(false);
    };
    FakeOpener link;
    QivoInterstitialAds* view = ShowInterstitial(
        Element(media_kind::kPortraitImage, doubles::EncodeTestPng(20, 40, 0xffffffff), "f.png"));
    view->urlOpener = link.program.string();
    const std::size_t before = Reports(QivoAdsController::kActFollowed).size();

    comeBack();
    ASSERT_TRUE(ui.Press("imgQivoAds"));
    EXPECT_EQ(link.Arguments(), std::vector<std::string>{kLink});
    EXPECT_TRUE(view->ShouldUpdateAdsStatus());
    comeBack();
    EXPECT_TRUE(view->ShouldUpdateAdsStatus()) << "no departure since the press";

    leave();
    comeBack();
    EXPECT_FALSE(view->ShouldUpdateAdsStatus());
    leave();
    comeBack();
    ASSERT_TRUE(Until([&] { return Reports(QivoAdsController::kActFollowed).size() > before; }));
    ASSERT_TRUE(ReportsSettled());
    const std::vector<std::string> followed = Reports(QivoAdsController::kActFollowed);
    ASSERT_EQ(followed.size(), before + 1);
    EXPECT_NE(followed.back().find(R"("campId":"camp-1")"), std::string::npos) << followed.back();
    EXPECT_NE(followed.back().find(R"("type":4)"), std::string::npos) << followed.back();
    ASSERT_TRUE(ui.Press("btnCloseQivo"));
    Frames(1);
  }
}

}  // namespace
}  // namespace brimlo::testing
