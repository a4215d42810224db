#pragma once
#include <cstdint>

#include "engine/scene/event.h"
#include "engine/time/date_time.h"
#include "game/core/player_data.h"
#include "game/core/push_noti_config_remote.h"
#include "game/tools/singleton.h"

namespace brimlo {

// Owns the player record and drives start-up: waits on the splash scene, loads the record from the
// preference store and opens the gameplay scene. Writes the record back at every save point a
// player would mind losing (at most once a frame) and when the game goes to the background or quits.
class DataController : public Torvik::Tools::Singleton<DataController> {
 public:
  static constexpr double kSplashSeconds = 3.0;
  static constexpr int kMaxDaysWithoutReminder = 7;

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
  // Writes the record and rebuilds the reminders: on going to the background and on quitting.
  void Save();
  // A save point: the record is written at the end of this frame, once however often it is asked.
  // The setters of level, gold, stars and the UFO meter ask for it themselves; whoever changes
  // another field the player would mind losing (a setting, a daily offer used) asks after it.
  void RequestSave() { savePending_ = true; }
  void LoadDataDefault() { playerData_ = PlayerData{}; }
  void LoadScene();
  // Replaces the reminders by those of the next allowed days from tomorrow on, after the remote
  // configuration's schedule.
  void GeneratePushNotifications();
  // The same after `config`, taken as it is. A scan that finds no day for a reminder for a whole
  // week ends there, so a schedule allowing no day cannot hold up the save.
  void GeneratePushNotifications(const PushNotiConfigRemote& config);
  // Schedules the reminder of the day starting at local midnight `date` if `config` allows that day
  // and has texts for it; gives whether it did.
  bool CheckCanPushNotification(engine::DateTime date, const PushNotiConfigRemote& config);
  void GenerateLevelDifficult();

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // Writes the record under its key; false when the store refused it.
  bool WriteRecord();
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
  bool savePending_ = false;
};

}  // namespace brimlo
