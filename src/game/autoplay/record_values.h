#pragma once
#include <array>
#include <nlohmann/json.hpp>

namespace brimlo {

struct PlayerData;

// The values of the player record that a run's report accounts for.
struct RecordValues {
  // The boosters by id, as the report names them.
  static constexpr std::array<const char*, 4> kBoosterNames{"magnet", "timer", "hint", "shuffle"};

  int level = 0;
  int star = 0;
  int gold = 0;
  std::array<int, kBoosterNames.size()> boosters{};
  int objectUnlocked = 0;
  int tutorialState = 0;
  int winCount = 0;
  int ufoCount = 0;

  static RecordValues Of(const PlayerData& player);
  // One key per value, the boosters by name.
  nlohmann::ordered_json ToJson() const;
};

}  // namespace brimlo
