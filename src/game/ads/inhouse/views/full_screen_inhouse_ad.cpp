/*
 * Ties the hold on the game to the view's life: Open takes it, and TakeDown or OnDestroy,
 * whichever runs first, gives it back.
 */
#include "game/ads/inhouse/views/full_screen_inhouse_ad.h"

#include "engine/input/key_input.h"
#include "engine/scene/runtime.h"

namespace brimlo {

void FullScreenInhouseAd::Open() {
  hold_.Hold(GetRuntime());
  GetRuntime().Module<engine::KeyInput>();
}

bool FullScreenInhouseAd::TakeDown() {
  if (closed_) return false;
  closed_ = true;
  GetRuntime().Destroy(Object());
  hold_.Release(GetRuntime());
  return true;
}

bool FullScreenInhouseAd::BackPressed() const {
  return GetRuntime().Module<engine::KeyInput>().PressedThisFrame(engine::Key::Back);
}

void FullScreenInhouseAd::OnDestroy() {
  // After TakeDown nothing is held any more, so this does nothing.
  hold_.Release(GetRuntime());
}

}  // namespace brimlo
