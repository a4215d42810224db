/*
 * Converts the banner strip's pixels to canvas units on each late update and lays the element out
 * again only when that figure changes.
 */
#include "game/ads/banner_inset.h"

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/network/banner_strip.h"

namespace brimlo {

void BannerInset::LateUpdate() {
  auto* rect = Object().GetComponent<engine::UiRect>();
  const engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (!canvas || canvas->ScaleFactor() <= 0) return;
  // 100 pixels at scale factor 2 make 50 units.
  const float inset = BannerStripPixels(GetRuntime()) / canvas->ScaleFactor();
  if (inset == inset_) return;
  inset_ = inset;
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetPivot({0.5f, 0});
  rect->SetSizeDelta({0, -inset});
  rect->SetAnchoredPosition({0, 0});
}

}  // namespace brimlo
