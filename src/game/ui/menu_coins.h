#pragma once
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "engine/scene/ref.h"

namespace engine {
class Runtime;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace brimlo {

// What the chest and the shop panels need of the main menu: its coin burst and the badge on its
// shop button. The menu controller of the gameplay scene implements it; the panels find it among the
// scene's components.
class MenuCoins {
 public:
  virtual ~MenuCoins() = default;

  // The burst of 15 to 29 coins flying from `parent` (a point of the canvas) to `target` while `txt`
  // shows `before` and then counts up to `after`; it runs on the menu and outlives the caller.
  virtual void OnEffectEarnCoin(engine::Ref<engine::TextLabel> txt, int32_t before, int32_t after,
                                glm::vec2 parent, glm::vec3 target, std::function<void()> callback,
                                std::function<void()> callbackPer) = 0;
  // The badge on the menu's shop button: free coins can be claimed. May be none.
  virtual engine::SceneObject* NotiShop() const = 0;

  // The scene's menu, or null (logged) while there is none.
  static MenuCoins* Find(engine::Runtime& runtime);
  // The burst through the scene's menu; without one the label shows `after` at once.
  static void EarnCoins(engine::Runtime& runtime, const engine::Ref<engine::TextLabel>& txt, int32_t before,
                        int32_t after, glm::vec2 parent, glm::vec3 target);
};

}  // namespace brimlo
