/*
 * Follows the in-house ad icon from the server's campaign list to the screen. The campaign must be
 * settled before the icon is built; after a delay in game time the icon then either shows its
 * picture and reports it, or hides. The derived fixtures choose only the bytes served as the icon,
 * and these decide which way it goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/inhouse/inhouse_views_fixture.h"
#include "game/ads/inhouse/views/qivo_ads_icon.h"
#include "game/content/ui_builder.h"
#include "test_doubles/test_media.h"

namespace brimlo::testing {
namespace {

// An icon in a place of its own, made once the campaign the server lists is cached: one campaign
// whose icon file holds IconBytes() (none: a campaign without an icon).
struct AdsIconTest : InhouseViewsFixture {
  // Null until MakeIcon has run, so the helpers below that read it must come after that call.
  QivoAdsIcon* icon = nullptr;

  virtual std::string IconBytes() const { return {}; }
  std::string CampaignList() override {
    const std::string bytes = IconBytes();
    std::string elements;
    // With no icon bytes the element list stays empty and the campaign itself is still valid,
    // which is the case of a campaign without an icon.
    if (!bytes.empty())
      elements = R"({"type":"1","url":")" + server.Serve("/media/icon.png", bytes, "image/png") +
                 R"(","name":"icon.png"})";
    return R"({"code":0,"result":[{"id":"camp-1","pknId":"p","targetUrl":")" + std::string(kLink) +
           R"(","arrImages":[)" + elements + R"(],"time":1}]})";
  }
  void MakeIcon() {
    // Waits for the controller to finish with the campaign first, because the icon is meant to
    // find its picture already cached.
    ASSERT_TRUE(Until([this] { return QivoAdsController::Instance(*f.runtime).Settled(); }));
    engine::Canvas& canvas = ui::MakeCanvas(*f.runtime, "TestCanvas", 50);
    engine::SceneObject& place =
        ui::MakeRect(*f.runtime, "place", canvas.Object(), ui::At({0.5f, 0.5f}, {240, 240})).Object();
    icon = &BuildQivoAdsIcon(*f.runtime, place);
    // Sends the link to the test's own opener program, which records its arguments.
    icon->urlOpener = opener.program.string();
    Frames(1);
  }
  bool Hidden() const { return !icon->Object().ActiveSelf(); }
  float Opacity() const { return icon->adsImage->color.a; }
  // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not lose
  // one: 9.5 s gives 570 frames.
  void GameSeconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // Brackets the delay: still visible after 9.5 s, hidden by 10.5 s.
  void ExpectHiddenAfterTheDelay() {
    GameSeconds(9.5);
    EXPECT_FALSE(Hidden());
    GameSeconds(1);
    EXPECT_TRUE(Hidden());
  }
};

struct CachedIconTest : AdsIconTest {
  std::string IconBytes() const override { return doubles::EncodeTestPng(48, 48, 0x22aa44ff); }
};
// The server still calls these bytes image/png, so the failure comes from the content and not from
// the declared type.
struct BrokenIconTest : AdsIconTest {
  std::string IconBytes() const override { return "<html>not an icon</html>"; }
};

TEST_F(CachedIconTest, ShowsOneCachedIconAfterItsDelayReportsItAndFollowsItWhenPressed) {
  MakeIcon();
  GameSeconds(9.5);
  EXPECT_FALSE(icon->Shown());
  EXPECT_EQ(Opacity(), 0);
  EXPECT_EQ(icon->adsImageBorder->color.a, 0);

  GameSeconds(1);
  ASSERT_TRUE(icon->Shown());
  EXPECT_EQ(icon->adsImage->Picture()->width, 48);
  EXPECT_EQ(Opacity(), 1);
  EXPECT_EQ(icon->adsImageBorder->color.a, 1);
  // The report goes through the server, so it may arrive some time after the icon shows and has to
  // be waited for.
  ASSERT_TRUE(Until([this] { return Reports(QivoAdsController::kActShown).size() == 1; }));
  EXPECT_NE(Reports(QivoAdsController::kActShown).front().find(R"("type":1)"), std::string::npos);

  ASSERT_TRUE(ui.Press("TestCanvas/place/btnQivoIcon"));
  EXPECT_EQ(opener.Arguments(), std::vector<std::string>{kLink});
  EXPECT_TRUE(icon->ShouldUpdateAdsStatus());
}

TEST_F(AdsIconTest, HidesAfterItsDelayWithNoIconCached) {
  MakeIcon();
  ExpectHiddenAfterTheDelay();
}

TEST_F(BrokenIconTest, HidesAfterItsDelayWhenItsIconIsNoPicture) {
  MakeIcon();
  ExpectHiddenAfterTheDelay();
}

TEST_F(AdsIconTest, ItsDelayDoesNotRunOutWhileTheGameStandsStill) {
  MakeIcon();
  f.runtime->Time().timeScale = 0;
  // Three times the delay in frames, but with a time scale of 0 no game time passes.
  GameSeconds(30);
  EXPECT_FALSE(Hidden());
  f.runtime->Time().timeScale = 1;
  GameSeconds(10.5);
  EXPECT_TRUE(Hidden());
}

TEST_F(AdsIconTest, TheMainMenuHoldsTheIconInItsPlace) {
  EXPECT_NE(f.runtime->FindObject("adsQivo", true)->FindChild("btnQivoIcon"), nullptr);
}

}  // namespace
}  // namespace brimlo::testing
