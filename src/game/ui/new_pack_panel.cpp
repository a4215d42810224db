#include "game/ui/new_pack_panel.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "game/core/data_controller.h"
#include "game/gameplay/item_controller.h"
#include "game/gameplay/item_touch.h"
#include "game/services/remote_config/remote_config_controller.h"
#include "game/tools/smart_pool.h"
#include "game/ui/review_prompt.h"

namespace brimlo {
namespace {

// The level whose pack asks for a review when it closes: the first pack, after the second win.
constexpr int kReviewLevel = 2;

// How many kinds the level that made the index `level` unlocks; the last entry from index 30 on.
int AddedKinds(int level) {
  const auto& qty = RemoteConfigController::Instance().levelData()->objectAddQty;
  if (level < 1 || qty.empty()) return 0;
  return qty[std::min(static_cast<std::size_t>(level - 1), qty.size() - 1)];
}

glm::vec3 DisplayPosition(int k) {
  return {k % 2 == 1 ? 10.0f : -10.0f, -10.0f, 30.0f - 10.0f * static_cast<float>(k / 2)};
}

}  // namespace

void NewPackPanel::Init() {
  PanelController::Init();
  items.clear();
  PlayerData& player = DataController::Instance().GetPlayerData();
  const std::vector<ItemTemplate*>& templates = ItemController::Instance().itemTemplates;
  const int catalogue = static_cast<int>(templates.size());
  const int u = std::clamp(player.objectUnlocked, 0, catalogue);
  if (u != player.objectUnlocked)
    engine::log::Warning("Unlocked item kinds {} lie outside the catalogue of {}; taken as {}",
                         player.objectUnlocked, catalogue, u);
  const int n = std::min(AddedKinds(DataController::Instance().Level()), catalogue - u);
  Torvik::Tools::SmartPool& pool = Torvik::Tools::SmartPool::Instance();
  for (int k = 0; k < n; ++k) {
    engine::SceneObject* copy = pool.Spawn(&templates[static_cast<std::size_t>(u + k)]->prefab, glm::vec3(0));
    if (!copy) continue;
    if (display) copy->SetParent(display.Get(), false);
    copy->SetLayer(kDisplayLayer);
    engine::Transform& transform = copy->GetTransform();
    transform.SetLocalScale(transform.LocalScale() * kDisplayScale);
    transform.SetLocalPosition(DisplayPosition(k));
    if (auto* item = copy->GetComponent<ItemTouch>()) {
      item->SetKinematic(true);
      item->CanTouch = false;
      item->Rotate();
    }
    items.push_back(copy->GetRef());
  }
  player.objectUnlocked = u + std::max(n, 0);
}

void NewPackPanel::OnClose() {
  PanelController::OnClose();
  for (const auto& copy : items)
    if (engine::SceneObject* object = copy.Get()) GetRuntime().Destroy(*object);
  items.clear();
  engine::PreferenceStore& prefs = GetRuntime().Platform().Prefs();
  if (DataController::Instance().Level() == kReviewLevel && !prefs.HasKey(kDoRateKey)) {
    prefs.SetInt(kDoRateKey, 1);
    ReviewPrompt::Request(GetRuntime());
  }
}

}  // namespace brimlo
