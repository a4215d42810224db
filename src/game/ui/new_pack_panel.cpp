/*
 * Spawns display copies of the most recently unlocked item templates when the panel shows, and
 * destroys them when it closes. Init reads the player's unlocked count and the gameplay
 * controller's count of new kinds, so both must be up to date before it runs. The list of copies
 * links the two steps: a repeated close finds it empty and destroys nothing twice.
 */
#include "game/ui/new_pack_panel.h"

#include <algorithm>

#include "engine/scene/runtime.h"
#include "game/core/data_controller.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/item_controller.h"
#include "game/gameplay/item_touch.h"
#include "game/tools/smart_pool.h"
#include "game/ui/review_prompt.h"

namespace brimlo {
namespace {

// The level whose pack asks for a review when it closes: the first pack, after the second win.
constexpr int kReviewLevel = 2;

// Even k stands on the left and odd k on the right, two to a row: k 0 and 1 get z 30, k 2 and 3
// get z 20.
glm::vec3 DisplayPosition(int k) {
  return {k % 2 == 1 ? 10.0f : -10.0f, -10.0f, 30.0f - 10.0f * static_cast<float>(k / 2)};
}

}  // namespace

void NewPackPanel::Init() {
  PanelController::Init();
  items.clear();
  const PlayerData& player = DataController::Instance(GetRuntime()).GetPlayerData();
  const std::vector<ItemTemplate*>& templates = ItemController::Instance(GetRuntime()).itemTemplates;
  const int catalogue = static_cast<int>(templates.size());
  // The level-up unlocked the pack: the panel shows its kinds, the last ones unlocked.
  const int u = std::clamp(player.objectUnlocked, 0, catalogue);
  // The upper bound u keeps the template index from going negative. With u 12 and n 3 the loop
  // shows templates 9, 10 and 11.
  const int n = std::clamp(GameplayController::Instance(GetRuntime()).newKinds, 0, u);
  Torvik::Tools::SmartPool& pool = Torvik::Tools::SmartPool::Instance(GetRuntime());
  for (int k = 0; k < n; ++k) {
    engine::SceneObject* copy =
        pool.Spawn(&templates[static_cast<std::size_t>(u - n + k)]->prefab, glm::vec3(0));
    // A failed spawn leaves its place empty, since positions follow k and not the number of copies
    // made.
    if (!copy) continue;
    if (display) copy->SetParent(display.Get(), false);
    copy->SetLayer(kDisplayLayer);
    engine::Transform& transform = copy->GetTransform();
    // Multiplying the copy's own scale keeps the kinds' sizes in proportion to each other.
    transform.SetLocalScale(transform.LocalScale() * kDisplayScale);
    transform.SetLocalPosition(DisplayPosition(k));
    if (auto* item = copy->GetComponent<ItemTouch>()) {
      item->SetKinematic(true);
      item->CanTouch = false;
      item->Rotate();
    }
    items.push_back(copy->GetRef());
  }
}

void NewPackPanel::OnClose() {
  PanelController::OnClose();
  for (const auto& copy : items)
    if (engine::SceneObject* object = copy.Get()) GetRuntime().Destroy(*object);
  items.clear();
  engine::PreferenceStore& prefs = GetRuntime().Platform().Prefs();
  // Only the key's presence counts, not its value. It is set before the request, so a scene that
  // cannot show the review still uses up the one chance.
  if (DataController::Instance(GetRuntime()).Level() == kReviewLevel && !prefs.HasKey(kDoRateKey)) {
    prefs.SetInt(kDoRateKey, 1);
    ReviewPrompt::Request(GetRuntime());
  }
}

}  // namespace brimlo
