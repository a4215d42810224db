#include "game/core/player_data.h"

#include <algorithm>

namespace brimlo {

BoosterData& PlayerData::GetBoosterData(int32_t id) {
  auto it = std::find_if(boosterDatas.begin(), boosterDatas.end(),
                         [id](const BoosterData& b) { return b.id == id; });
  if (it != boosterDatas.end()) return *it;
  return boosterDatas.emplace_back(id);
}

void PlayerData::AddBooster(int32_t id, int32_t qty) {
  GetBoosterData(id).qty += qty;
}

}  // namespace brimlo
