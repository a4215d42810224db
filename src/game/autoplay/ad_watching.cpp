#include "game/autoplay/ad_watching.h"

#include "engine/scene/runtime.h"
#include "game/autoplay/screen_reading.h"
#include "game/core/data_controller.h"
#include "game/gameplay/gameplay_controller.h"

namespace brimlo {
namespace {

// An ad that comes up this long after a press is the pressed control's; later ones come from play
// (the collected-objects count) or the menu.
constexpr double kPlacementSeconds = 5;
// The longest a multiplied claim takes to count its reward up after the ad.
constexpr double kLandingSeconds = 6;

// The full-screen ads: the ad network's test ads and the game's own, each closed by its control.
struct Screen {
  const char* root;
  const char* kind;
  const char* provider;
  const char* close;
};
constexpr Screen kScreens[] = {
    {"RewardedAdScreen", "rewarded", "network", "btnCloseAd"},
    {"InterstitialAdScreen", "interstitial", "network", "btnCloseAd"},
    {"QivoVideoAdsPortrait", "rewarded", "in-house", "btnCloseQivo"},
    {"QivoVideoAdsLandscape", "rewarded", "in-house", "btnCloseQivo"},
    {"QivoInterstitialAdsPortrait", "interstitial", "in-house", "btnCloseQivo"},
    {"QivoInterstitialAdsLandscape", "interstitial", "in-house", "btnCloseQivo"},
};

constexpr const char* kCountingPanel = "ClaimStarPanel";

bool PanelShown(const engine::Runtime& runtime, const char* panel) {
  const engine::SceneObject* object = runtime.FindObject(panel);
  return object && object->ActiveInHierarchy();
}

}  // namespace

void AdWatching::Pressed(const engine::Runtime& runtime, std::string placement) {
  placement_ = std::move(placement);
  pressedAt_ = runtime.Time().realTime;
}

const Screen* ScreenUp(const engine::Runtime& runtime) {
  for (const Screen& screen : kScreens) {
    const engine::SceneObject* root = runtime.FindObject(screen.root);
    if (root && root->ActiveInHierarchy()) return &screen;
  }
  return nullptr;
}

AdWatching::Step AdWatching::Next(engine::Runtime& runtime) {
  const auto& time = runtime.Time();
  const Screen* up = ScreenUp(runtime);
  if (up && (!showing_ || showing_->closedAt)) {
    if (showing_) Finish(runtime);
    const bool pressedJustNow = pressedAt_ >= 0 && time.realTime - pressedAt_ <= kPlacementSeconds;
    const bool inLevel = GameplayController::Existing(runtime) &&
                         GameplayController::Instance(runtime).State() != LevelState::Ended;
    Showing showing;
    showing.seen = {up->kind, up->provider, pressedJustNow ? placement_ : (inLevel ? "play" : "menu"),
                    DataController::Instance(runtime).Level()};
    showing.realStart = time.realTime;
    showing.gameStart = time.time;
    showing.before = RecordValues::Of(DataController::Instance(runtime).GetPlayerData());
    showing_ = showing;
    pressedAt_ = -1;
  }
  if (!showing_) return {};
  if (up) return {true, ScreenReading::ShownButton(runtime, up->root, up->close)};
  if (!showing_->closedAt) {
    showing_->seen.realSeconds = time.realTime - showing_->realStart;
    showing_->seen.gameSeconds = time.time - showing_->gameStart;
    showing_->closedAt = time.realTime;
  }
  if (!Landed(runtime)) return {true};
  Finish(runtime);
  return {};
}

bool AdWatching::Landed(const engine::Runtime& runtime) const {
  const double since = runtime.Time().realTime - *showing_->closedAt;
  if (since <= 0) return false;  // a reward pays as the ad closes: one frame for it
  // The star claim counts a multiplied reward up before it pays, then closes.
  const bool countsUp = showing_->seen.placement.starts_with(kCountingPanel);
  return !countsUp || since >= kLandingSeconds || !PanelShown(runtime, kCountingPanel);
}

void AdWatching::Finish(engine::Runtime& runtime) {
  const RecordValues after = RecordValues::Of(DataController::Instance(runtime).GetPlayerData());
  showing_->seen.gold = after.gold - showing_->before.gold;
  showing_->seen.star = after.star - showing_->before.star;
  ads_.push_back(showing_->seen);
  showing_.reset();
}

nlohmann::ordered_json AdWatching::ToJson() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const AdSeen& ad : ads_) {
    nlohmann::ordered_json reward = nlohmann::ordered_json::object();
    if (ad.gold != 0) reward["gold"] = ad.gold;
    if (ad.star != 0) reward["star"] = ad.star;
    list.push_back({{"kind", ad.kind},
                    {"provider", ad.provider},
                    {"placement", ad.placement},
                    {"level", ad.level},
                    {"realSeconds", ad.realSeconds},
                    {"gameSeconds", ad.gameSeconds},
                    {"reward", reward}});
  }
  return list;
}

}  // namespace brimlo
