#pragma once
#include <functional>

namespace brimlo {

// Puts the simulated ad network's ads in front of the player, drawn by the game. While a
// full-screen ad is up the game stands still (time scale 0, music and effects paused) and nothing
// behind it takes a tap; closing it restores what was there before. Everything runs on the game
// thread.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;

  // A full-screen rewarded video of `seconds` of real time with a countdown; its close control
  // appears once it has played. `closed` runs exactly once: with true when the player closes it
  // after it played, with false when it is closed early (the back key).
  virtual void ShowRewardedVideo(double seconds, std::function<void(bool played)> closed) = 0;
  // A full-screen interstitial whose close control appears after `closableAfterSeconds` of real
  // time; `closed` runs exactly once, when the player closes it.
  virtual void ShowInterstitial(double closableAfterSeconds, std::function<void()> closed) = 0;
  // Whether a full-screen ad is up.
  virtual bool FullScreenUp() const = 0;

  // The banner strip at the bottom of the screen.
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool BannerShown() const = 0;
  // The strip's height in screen pixels while it shows, else 0.
  virtual float BannerHeightPixels() const = 0;

 protected:
  AdPresenter() = default;
  AdPresenter(const AdPresenter&) = default;
  AdPresenter& operator=(const AdPresenter&) = default;
};

}  // namespace brimlo
