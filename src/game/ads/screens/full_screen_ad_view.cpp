/*
 * Draws a test ad's card from the elapsed time alone, so a Step call needs nothing kept from the
 * one before.
 */
#include "game/ads/screens/full_screen_ad_view.h"

#include <cmath>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace brimlo {
namespace {

constexpr double kPulsesPerSecond = 1.5;
constexpr float kPulseDepth = 0.12f;

}  // namespace

void FullScreenAdView::Step(double elapsed, double seconds) {
  // Settles a length of zero too: it counts as over, so the division below is not reached.
  const bool over = elapsed >= seconds;
  if (pulse) {
    const double phase = 2.0 * 3.14159265358979 * kPulsesPerSecond * elapsed;
    // Swings between 0.88 and 1.12, one full swing every two thirds of a second.
    const float scale = 1.0f + kPulseDepth * static_cast<float>(std::sin(phase));
    pulse->GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
  }
  if (imgProgress) imgProgress->fillAmount = over ? 1.0f : static_cast<float>(elapsed / seconds);
  if (txtCountdown) {
    txtCountdown->Object().SetActive(!over);
    // Rounds up, so with 0.8 seconds left it still says 1.
    txtCountdown->SetText(std::to_string(static_cast<long long>(std::ceil(seconds - elapsed))));
  }
  if (btnCloseAd) btnCloseAd->Object().SetActive(over);
}

}  // namespace brimlo
