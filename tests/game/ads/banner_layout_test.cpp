/*
 * Loads a banner while a level is being played and checks that the box gives up the strip the
 * banner covers, then takes it back when the banner is hidden. The sizes measured before
 * LoadBanner are the baseline for both comparisons, so they must be read first.
 */
#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/ads/ad_network_fixture.h"
#include "game/content/box_layout.h"
#include "game/gameplay/gameplay_controller.h"
#include "support/gameplay_driver.h"

namespace brimlo {
namespace {

using testing::AdNetworkFixture;
using testing::FakeAdPresenter;
using testing::GameplayDriver;

// The screen point of the box's front edge on its floor: the lowest point of the box on screen.
float BoxBottomOnScreen(const GameplayController& gameplay) {
  const engine::Transform& box = gameplay.boxOfColliders->GetTransform();
  // The z scale is part of the sum, so the measured edge moves when the layout changes the depth
  // of the box.
  const float frontZ = box.Position().z - BoxLayout::kHalfDepth * box.LocalScale().z;
  return gameplay.mainCamera->WorldToScreenPoint({0, 0, frontZ}).y;
}

TEST(BannerLayout, ABannerThatLoadsDuringALevelShowsAtOnceAndTheBoxAndTrayMakeRoom) {
  AdNetworkFixture f(R"({"adsLatencySeconds": 1.0})");
  GameplayDriver driver(f);
  driver.StartUp();
  f.Network();  // in place of the drawn screens the start-up gave it
  driver.StartLevel(3);
  ASSERT_TRUE(driver.UntilTouchOpens());
  GameplayController& gameplay = driver.Gameplay();
  const float height = static_cast<float>(f.runtime->Module<engine::Screen>().Height());
  const float slotY = gameplay.itemContainers[0]->GetTransform().Position().y;
  const float depthScale = gameplay.boxOfColliders->GetTransform().LocalScale().z;

  AdsController::Instance(*f.runtime).LoadBanner();
  ASSERT_TRUE(driver.FramesUntil([&] { return f.presenter.BannerShown(); }, 90));
  EXPECT_TRUE(gameplay.InPlay()) << "the level plays on";
  EXPECT_TRUE(AdsController::Instance(*f.runtime).BannerShowed());
  const float free = height - FakeAdPresenter::kBannerHeight;
  EXPECT_LT(slotY, free);
  // The depth shrinks by the share of the screen left free. On a screen 1500 pixels high, a banner
  // of 150 would leave 1350, a factor of 0.9.
  EXPECT_FLOAT_EQ(gameplay.boxOfColliders->GetTransform().LocalScale().z, depthScale * free / height);
  EXPECT_LT(BoxBottomOnScreen(gameplay), free);

  AdsController::Instance(*f.runtime).HideBanner();
  // No frame runs after HideBanner, so the old depth has to be back by the time the call returns.
  EXPECT_FLOAT_EQ(gameplay.boxOfColliders->GetTransform().LocalScale().z, depthScale);
}

}  // namespace
}  // namespace brimlo
