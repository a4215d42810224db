#include "game/ads/screens/banner_height.h"

#include <algorithm>

#include "engine/platform/screen.h"

namespace brimlo {
namespace {

constexpr float kBannerDp = 50;
// Pixels per dp at this density: a dp is a pixel at 160 dots per inch.
constexpr float kDpDensity = 160;
constexpr float kMostOfTheHeight = 0.1f;

}  // namespace

float BannerHeightPixels(const engine::Screen& screen) {
  const float height = kBannerDp * screen.Dpi() / kDpDensity;
  return std::min(height, kMostOfTheHeight * static_cast<float>(screen.Height()));
}

}  // namespace brimlo
