/*
 * Starts the game with an ad source the tests own, and gives panel tests short routes to a running
 * level, the booster selection and a lost level. SetUp has to run before the other helpers, which
 * reach controllers it brings up; FillTray also needs a level in play with at least seven kinds in
 * its box.
 */
#include "game/ui/panels_fixture.h"

#include "game/ads/ads_controller.h"

namespace brimlo::testing {

void PanelsFixture::SetUp() {
  play.StartUp();
  // An ad controller whose one source the test controls, in place of the splash scene's.
  f.runtime->Destroy(AdsController::Instance(*f.runtime).Object());
  Frames(1);
  engine::SceneObject& controller = f.runtime->CreateObject("AdsController");
  // Kept inactive until its FakeAds child is in place, so the controller does not start before its
  // source exists.
  controller.SetActive(false);
  ads = &f.runtime->CreateObject("FakeAds", &controller).AddComponent<FakeAdsProvider>();
  controller.AddComponent<AdsController>();
  controller.SetActive(true);

  Frames(2);
}

bool PanelsFixture::Shows(const engine::Ref<PanelController>& panel) {
  return panel && panel->Object().ActiveInHierarchy();
}

std::vector<std::string> PanelsFixture::Showing() const {
  std::vector<std::string> names;
  for (PanelController* panel : f.runtime->FindObjectsOfType<PanelController>())
    names.push_back(panel->Object().Name());
  return names;
}

void PanelsFixture::Begin(int level) {
  Data().SetLevel(level);
  Player().tutorialState = 1;
  Menu().OnPlay();
  ASSERT_TRUE(play.UntilTouchOpens());
}

void PanelsFixture::OpenSelection(int level) {
  Data().SetLevel(level);
  Menu().OnMainMenu();
  Menu().OnOpenSelectBooster();
  Frames(kCloseFrames);
}

void PanelsFixture::FillTray() {
  const auto kinds = play.KindsInBox();
  ASSERT_GE(kinds.size(), 7u);
  // Seven different kinds leave nothing to match, so the tray fills.
  for (int k = 0; k < 7; ++k) play.Send(*play.BoxItemsOfKind(kinds[static_cast<std::size_t>(k)]).front());
  ASSERT_TRUE(G().EndGame);
}

}  // namespace brimlo::testing
