#pragma once
#include <cstdint>

#include "engine/scene/event.h"
#include "game/core/player_data.h"
#include "game/tools/singleton.h"

namespace brimlo {

// Owns the player record and drives start-up: waits on the splash scene, loads the record from the
// preference store and opens the gameplay scene. Writes the record back when the game goes to the
// background or quits.
class DataController : public Torvik::Tools::Singleton<DataController> {
 public:
  static constexpr double kSplashSeconds = 3.0;

  PlayerData& GetPlayerData() { return playerData_; }
  void SetPlayerData(PlayerData data) { playerData_ = std::move(data); }

  int32_t Level() const { return playerData_.level; }
  void SetLevel(int32_t value);
  int32_t Gold() const { return playerData_.gold; }
  void SetGold(int32_t value);
  int32_t Star() const { return playerData_.star; }
  void SetStar(int32_t value);
  // Rewards: add to gold or stars up to PlayerLimits' bound, then notify; a negative amount adds
  // nothing.
  void EarnGold(int32_t amount);
  void EarnStar(int32_t amount);
  // Kept within 0 to 3 on both reading and writing.
  int32_t UfoCount() const;
  void SetUfoCount(int32_t value);

  bool DataLoaded() const { return dataLoaded_; }

  engine::Event<> OnLevelChange;
  engine::Event<> OnGoldChange;
  engine::Event<> OnStarChange;
  engine::Event<> OnUfoCountChange;

  void Load();
  void Save();
  void LoadDataDefault() { playerData_ = PlayerData{}; }
  void LoadScene();
  void GeneratePushNotifications();
  void GenerateLevelDifficult();

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  engine::Routine ILoadAfterSplash();
  // Reads the stored record field by field: a field that cannot be read keeps its new-record value
  // and numbers out of range are brought within PlayerLimits. Text that is no JSON object starts a
  // new record. Whenever the record read differs from the stored value, that value is first kept
  // aside under another key, exactly as stored.
  PlayerData ReadStoredRecord();
  // Copies the stored record to a key of its own; gives that key, or "" when it could not be kept.
  std::string KeepStoredRecordAside();

  PlayerData playerData_;
  bool dataLoaded_ = false;
};

}  // namespace brimlo
