/*
 * Keeps the gold label equal to the player's gold by redrawing on each change event between Awake
 * and OnDestroy.
 */
#include "game/ui/currency_controller.h"

#include "engine/ui/text_label.h"
#include "game/core/data_controller.h"
#include "game/tools/tools.h"

namespace brimlo {

void CurrencyController::Awake() {
  Singleton::Awake();
  subscription_ = DataController::Instance(GetRuntime()).OnGoldChange.Add([this] { OnGoldChange(); });
  OnGoldChange();
}

void CurrencyController::OnDestroy() {
  // Existing may give null at teardown; then there is no subscription left to remove.
  if (DataController* data = DataController::Existing(GetRuntime())) data->OnGoldChange.Remove(subscription_);
}

void CurrencyController::OnGoldChange() {
  if (engine::TextLabel* label = txtGold.Get())
    label->SetText(Torvik::Tools::Tools::FormatNum(DataController::Instance(GetRuntime()).Gold()));
}

}  // namespace brimlo
