#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/ad_presenter.h"
#include "game/ads/screens/full_screen_ad_view.h"
#include "game/ads/screens/game_stand_still.h"

namespace brimlo {

// The test ads, drawn by the game on a canvas of their own above every other: a rewarded video and
// an interstitial that each cover the screen, and the banner strip at the bottom, under them. It
// lies on that canvas's object, which survives scene loads. Its lengths are real seconds, since game
// time stands still while a full-screen ad is up; the back key closes one early where it may.
class AdScreens : public engine::Component, public AdPresenter {
 public:
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<FullScreenAdView> rewardedScreen;
  engine::Ref<FullScreenAdView> interstitialScreen;
  engine::Ref<engine::UiRect> banner;

  void ShowRewardedVideo(double seconds, std::function<void(bool played)> closed) override;
  void ShowInterstitial(double closableAfterSeconds, std::function<void()> closed) override;
  bool FullScreenUp() const override { return up_ != nullptr; }

  void ShowBanner() override;
  void HideBanner() override;
  bool BannerShown() const override { return bannerShown_; }
  float BannerHeightPixels() const override;

 protected:
  void Awake() override;
  // Joins the close controls, which the builder sets after the component is made.
  void Start() override;
  void Update() override;
  // Destroyed with an ad up (the game quits), the game is let go without telling anyone.
  void OnDestroy() override;

 private:
  // How the back key treats a full-screen ad before its time is over.
  enum class EarlyBack { Closes, Ignored };

  void Open(FullScreenAdView* view, double seconds, EarlyBack earlyBack, std::function<void(bool)> closed);
  // Takes the ad down, puts the game back as it was, then tells the caller whether it played.
  void Close();
  double Elapsed() const;
  bool Played() const { return Elapsed() >= seconds_; }
  // Keeps the strip at its height in pixels whatever the canvas's scale.
  void FitBanner();

  FullScreenAdView* up_ = nullptr;
  double seconds_ = 0;
  double openedAt_ = 0;
  EarlyBack earlyBack_ = EarlyBack::Ignored;
  std::function<void(bool)> closed_;
  GameStandStill standStill_;
  bool bannerShown_ = false;
};

}  // namespace brimlo
