/*
 * Copies the reported values out of the player record and writes them as JSON. Of turns the
 * booster list into an array indexed by id, and ToJson uses the same index to find each name, so
 * the order of kBoosterNames must match the ids.
 */
#include "game/autoplay/record_values.h"

#include <algorithm>

#include "game/core/player_data.h"

namespace brimlo {

RecordValues RecordValues::Of(const PlayerData& player) {
  RecordValues values;
  values.level = player.level;
  values.star = player.star;
  values.gold = player.gold;
  // The first entry of an id counts, as it does for the game.
  for (std::size_t id = 0; id < values.boosters.size(); ++id) {
    auto entry = std::find_if(player.boosterDatas.begin(), player.boosterDatas.end(),
                              [id](const BoosterData& b) { return b.id == static_cast<int32_t>(id); });
    // An id without an entry keeps its 0.
    if (entry != player.boosterDatas.end()) values.boosters[id] = entry->qty;
  }
  values.objectUnlocked = player.objectUnlocked;
  values.tutorialState = player.tutorialState;
  values.winCount = player.winCount;
  values.ufoCount = player.ufoCount;
  return values;
}

nlohmann::ordered_json RecordValues::ToJson() const {
  // The ordered type keeps the keys in the order they are added.
  nlohmann::ordered_json json{{"level", level}, {"star", star}, {"gold", gold}};
  for (std::size_t id = 0; id < boosters.size(); ++id) json[kBoosterNames[id]] = boosters[id];
  json["objectUnlocked"] = objectUnlocked;
  json["tutorialState"] = tutorialState;
  json["winCount"] = winCount;
  json["ufoCount"] = ufoCount;
  return json;
}

}  // namespace brimlo
