// The menu's two reward effects: the last level's stars flying into the star chest, and coin bursts.
#include <fmt/format.h>
#include <memory>

#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/core/data_controller.h"
#include "game/gameplay/flying_item.h"
#include "game/tools/tools.h"
#include "game/ui/main_menu_controller.h"

namespace brimlo {
namespace {

using Torvik::Tools::Tools;

// Both limits can be rolled: the draw passes kMostCoins + 1 because its upper end is exclusive.
constexpr int kFewestCoins = 15;
constexpr int kMostCoins = 29;

}  // namespace

engine::Routine MainMenuController::ISpawnStar() {
  // The total already includes the stars about to fly, so the display steps back first: 400 stars
  // with 100 to fly start at 300/1000.
  const int32_t star = DataController::Instance(GetRuntime()).Star();
  // Shared with the arrivals, which may land after this routine has ended.
  auto num = std::make_shared<int32_t>(star - starClaimToChest);
  if (txtStarChest) txtStarChest->SetText(fmt::format("{}/{}", *num, kStarChestSize));
  if (prgStarChest) prgStarChest->fillAmount = static_cast<float>(*num) / kStarChestSize;
  // The label counts up on its own timer, while the bar moves with each star that lands.
  StartRoutine(Tools::IGrowUpNumber(true, txtStarChest, *num, star, 1, "{0}/1000", 0.5f));
  const glm::vec3 target = starChest ? starChest->GetTransform().Position() : glm::vec3(0);
  const engine::Ref<MainMenuController> self = engine::RefTo(this);
  for (int k = 0; k < kStarsFlown; ++k) {
    FlyingItem::Init(GetRuntime(), flyingStar, btnPlay.Get(), target, [self, num] {
      // A star may land after the menu is gone, so it checks the reference before touching it.
      MainMenuController* menu = self.Get();
      if (!menu) return;
      *num += menu->starClaimToChest / kStarsFlown;
      if (menu->prgStarChest) menu->prgStarChest->fillAmount = static_cast<float>(*num) / kStarChestSize;
    });
    // One star per frame makes a stream of them; 50 take a little under a second at 60 frames per
    // second.
    co_await engine::NextFrame{};
  }
  // The landing stars still read starClaimToChest for their share, so it is cleared only after
  // this wait.
  co_await engine::WaitSeconds(0.7);
  starClaimToChest = 0;
}

void MainMenuController::OnEffectEarnCoin(engine::Ref<engine::TextLabel> txt, int32_t before, int32_t after,
                                          glm::vec2 parent, glm::vec3 target, std::function<void()> callback,
                                          std::function<void()> callbackPer) {
  // The burst runs as the menu's own routine, not as one of the panel that asked for it.
  StartRoutine(IOnEffectEarnCoin(std::move(txt), before, after, parent, target, std::move(callback),
                                 std::move(callbackPer)));
}

engine::Routine MainMenuController::IOnEffectEarnCoin(engine::Ref<engine::TextLabel> txt, int32_t before,
                                                      int32_t after, glm::vec2 parent, glm::vec3 target,
                                                      std::function<void()> callback,
                                                      std::function<void()> callbackPer) {
  const int coins = GetRuntime().GetRandom().Range(kFewestCoins, kMostCoins + 1);
  StartRoutine(Tools::IGrowUpNumber(true, txt, before, after, 1, "{0}", 1.1f));
  for (int k = 0; k < coins; ++k) {
    // Every coin gets its own copy of callbackPer, while callback runs once for the whole burst.
    FlyingItem::Init(GetRuntime(), flyingCoin, glm::vec3(parent, 0.0f), target, callbackPer);
    co_await engine::NextFrame{};
  }
  // Counted from the last coin's launch, so a burst of more coins calls back later. An empty
  // callback is allowed.
  co_await engine::WaitSeconds(2);
  if (callback) callback();
}

}  // namespace brimlo
