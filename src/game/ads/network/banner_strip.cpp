/*
 * Finds the banner strip's height by asking the network's presenter, and gives 0 when there is no
 * network or it has no presenter.
 */
#include "game/ads/network/banner_strip.h"

#include "engine/scene/runtime.h"
#include "game/ads/ad_presenter.h"
#include "game/ads/network/simulated_ad_network.h"

namespace brimlo {

float BannerStripPixels(const engine::Runtime& runtime) {
  const SimulatedAdNetwork* network = runtime.ExistingModule<SimulatedAdNetwork>();
  const AdPresenter* presenter = network ? network->Presenter() : nullptr;
  return presenter ? presenter->BannerHeightPixels() : 0.0f;
}

}  // namespace brimlo
