/*
 * Puts rewarded videos, interstitials and the banner on screen for the ad network. Both
 * full-screen kinds go through Open, which holds the game still and records the start in real
 * time; Update then advances the view, and the close button or the back key leads to Close, which
 * frees the screen and tells the caller whether the ad played. One full-screen ad can be up at a
 * time, marked by up_. The banner is separate and is refitted from Update while it shows.
 */
#include "game/ads/screens/ad_screens.h"

#include <cmath>
#include <utility>

#include "engine/input/key_input.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/guarded.h"
#include "engine/scene/runtime.h"
#include "game/ads/network/simulated_ad_network.h"
#include "game/ads/screens/banner_height.h"

namespace brimlo {
namespace {

// A length that is not a number of seconds counts as none: the ad can be closed at once.
double CheckedSeconds(double seconds, const char* ad) {
  if (std::isfinite(seconds) && seconds >= 0) return seconds;
  engine::log::Warning("The {} was asked to last {} seconds; it can be closed at once", ad, seconds);
  return 0;
}

}  // namespace

void AdScreens::Awake() {
  // The back key is read from the first frame on.
  GetRuntime().Module<engine::KeyInput>();
}

void AdScreens::Start() {
  for (FullScreenAdView* view : {rewardedScreen.Get(), interstitialScreen.Get()})
    if (view && view->btnCloseAd) view->btnCloseAd->onClick.Add([this] { Close(); });
}

void AdScreens::ShowRewardedVideo(double seconds, std::function<void(bool played)> closed) {
  Open(rewardedScreen.Get(), CheckedSeconds(seconds, "rewarded video"), EarlyBack::Closes, std::move(closed));
}

void AdScreens::ShowInterstitial(double closableAfterSeconds, std::function<void()> closed) {
  auto whenClosed = [closed = std::move(closed)](bool) {
    if (closed) closed();
  };
  Open(interstitialScreen.Get(), CheckedSeconds(closableAfterSeconds, "interstitial"), EarlyBack::Ignored,
       std::move(whenClosed));
}

void AdScreens::Open(FullScreenAdView* view, double seconds, EarlyBack earlyBack,
                     std::function<void(bool)> closed) {
  if (up_) {
    engine::log::Warning("A full-screen ad is already up; the next one is not shown");
    return;
  }
  if (!view) {
    engine::log::Error("The ad screens have no card for this ad; nothing is shown");
    return;
  }
  up_ = view;
  seconds_ = seconds;
  openedAt_ = GetRuntime().Time().realTime;
  earlyBack_ = earlyBack;
  closed_ = std::move(closed);
  standStill_.Hold(GetRuntime());
  // Stepping to 0 before activation keeps the card from appearing with the previous ad's progress.
  view->Step(0, seconds_);
  view->Object().SetActive(true);
}

// The ad is taken down before the callback runs: Open refuses while up_ is set, and closed_ is
// emptied first so that a callback stored by the next ad is not lost.
void AdScreens::Close() {
  if (!up_) return;
  const bool played = Played();
  up_->Object().SetActive(false);
  up_ = nullptr;
  standStill_.Release(GetRuntime());
  // The caller may show the next ad from here.
  if (auto closed = std::exchange(closed_, {}))
    engine::Guarded("Closing an ad", Object().Name(), [&] { closed(played); });
}

double AdScreens::Elapsed() const {
  return GetRuntime().Time().realTime - openedAt_;
}

void AdScreens::Update() {
  FitBanner();
  if (!up_) return;
  up_->Step(Elapsed(), seconds_);
  const bool back = GetRuntime().Module<engine::KeyInput>().PressedThisFrame(engine::Key::Back);
  // Back before the time is up closes a rewarded video unpaid and does nothing on an interstitial.
  if (back && (Played() || earlyBack_ == EarlyBack::Closes)) Close();
}

void AdScreens::OnDestroy() {
  // The network shows nothing more on screens that are gone.
  SimulatedAdNetwork* network = GetRuntime().ExistingModule<SimulatedAdNetwork>();
  // Another presenter may have been set since, and that one stays.
  if (network && network->Presenter() == this) network->SetPresenter(nullptr);
  up_ = nullptr;
  closed_ = nullptr;
  standStill_.Release(GetRuntime());
}

void AdScreens::ShowBanner() {
  if (!banner) {
    engine::log::Error("The ad screens have no banner; nothing is shown");
    return;
  }
  // FitBanner does nothing until this flag is true, so it is set first; the strip then has its
  // size before it appears.
  bannerShown_ = true;
  FitBanner();
  banner->Object().SetActive(true);
}

void AdScreens::HideBanner() {
  bannerShown_ = false;
  if (banner) banner->Object().SetActive(false);
}

float AdScreens::BannerHeightPixels() const {
  return bannerShown_ ? brimlo::BannerHeightPixels(GetRuntime().Module<engine::Screen>()) : 0.0f;
}

// Turns screen pixels into canvas units: 150 pixels at a scale factor of 1.5 give 100 units.
// Update calls this every frame, so the size is written only when it differs.
void AdScreens::FitBanner() {
  if (!bannerShown_ || !banner || !canvas) return;
  const float units = BannerHeightPixels() / canvas->ScaleFactor();
  if (banner->SizeDelta().y != units) banner->SetSizeDelta({0.0f, units});
}

}  // namespace brimlo
