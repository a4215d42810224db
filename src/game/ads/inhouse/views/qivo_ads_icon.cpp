#include "game/ads/inhouse/views/qivo_ads_icon.h"

#include <vector>

#include "engine/scene/runtime.h"
#include "game/ads/inhouse/qivo_ads_controller.h"
#include "game/ads/inhouse/views/ad_image_file.h"

namespace brimlo {
namespace {

// The icon's own stream of the game's random source, so that its pick leaves the levels' draws alone.
constexpr uint64_t kIconRandomStream = 0x1c0f;

}  // namespace

void QivoAdsIcon::Start() {
  SetOpacity(0);
  // Nothing to follow until an icon shows.
  if (btnIcon) btnIcon->interactable = false;
}

void QivoAdsIcon::Update() {
  if (decided_) return;
  // Counted frame by frame rather than in a routine, so that the menu hiding its place meanwhile
  // only holds the wait.
  waited_ += GetRuntime().Time().deltaTime;
  if (waited_ < delay) return;
  decided_ = true;
  ShowOne();
}

void QivoAdsIcon::ShowOne() {
  const std::vector<AdsElement> icons =
      QivoAdsController::Instance(GetRuntime()).GetAdsElementWithType(media_kind::kIcon);
  if (icons.empty()) {
    Object().SetActive(false);
    return;
  }
  engine::Random random = GetRuntime().MakeRandomStream(kIconRandomStream);
  adsData = icons[static_cast<std::size_t>(random.Range(0, static_cast<int>(icons.size())))];
  if (!adsImage || !ShowAdImage(*adsImage, adsData, "icon")) {
    Object().SetActive(false);
    return;
  }
  SetOpacity(1);
  if (btnIcon) btnIcon->interactable = true;
  shown_ = true;
  QivoAdsController::Instance(GetRuntime())
      .UpdateAdsCampaign(adsData.id, QivoAdsController::kActShown, adsData.TypeNumber());
}

void QivoAdsIcon::SetOpacity(float alpha) {
  const engine::Color white{1, 1, 1, alpha};
  if (adsImage) adsImage->color = white;
  if (adsImageBorder) adsImageBorder->color = white;
}

}  // namespace brimlo
