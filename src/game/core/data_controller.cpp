#include "game/core/data_controller.h"

#include <algorithm>

#include "engine/platform/json_record.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "game/content/item_catalogue.h"
#include "game/content/scene_names.h"
#include "game/core/constants.h"
#include "game/core/unlocked_kinds.h"
#include "game/services/remote_config/remote_config_controller.h"

namespace brimlo {

void DataController::Awake() {
  Singleton::Awake();
  GetRuntime().DontDestroyOnLoad(Object());
}

void DataController::Start() {
  StartRoutine(ILoadAfterSplash());
}

engine::Routine DataController::ILoadAfterSplash() {
  co_await engine::WaitSeconds(kSplashSeconds);
  Load();
}

void DataController::SetLevel(int32_t value) {
  playerData_.level = value;
  RequestSave();
  OnLevelChange.Invoke();
}

void DataController::SetGold(int32_t value) {
  playerData_.gold = value;
  RequestSave();
  OnGoldChange.Invoke();
}

void DataController::SetStar(int32_t value) {
  playerData_.star = value;
  RequestSave();
  OnStarChange.Invoke();
}

int32_t DataController::UfoCount() const {
  return std::clamp(playerData_.ufoCount, 0, 3);
}

void DataController::SetUfoCount(int32_t value) {
  playerData_.ufoCount = std::clamp(value, 0, 3);
  RequestSave();
  OnUfoCountChange.Invoke();
}

PlayerData DataController::ReadStoredRecord() {
  engine::PreferenceStore& prefs = GetRuntime().Platform().Prefs();
  PlayerData record;
  if (!prefs.HasKey(Constants::PP_PLAYER_DATA)) return record;
  const std::string stored = prefs.GetString(Constants::PP_PLAYER_DATA, "");
  if (engine::json::ReadRecord(stored, record)) return record;
  const std::string aside =
      std::string(Constants::PP_PLAYER_DATA) + ".damaged-" + GetRuntime().GetClock().UtcNow().ToIso8601();
  prefs.SetString(aside, stored);
  engine::log::Warning(
      "The stored player record could not be read; a new record starts and the old text is kept as {}",
      aside);
  return PlayerData{};
}

void DataController::Load() {
  playerData_ = ReadStoredRecord();
  if (UnlockedKinds::Repair(playerData_, *RemoteConfigController::Instance().levelData(),
                            static_cast<int32_t>(ItemCatalogue::Kinds().size())))
    RequestSave();
  dataLoaded_ = true;
  LoadScene();
}

void DataController::LoadScene() {
  GetRuntime().LoadScene(SceneNames::Gameplay);
}

bool DataController::WriteRecord() {
  savePending_ = false;
  return GetRuntime().Platform().Prefs().SetString(Constants::PP_PLAYER_DATA,
                                                   engine::json::WriteRecord(playerData_));
}

void DataController::LateUpdate() {
  if (savePending_ && dataLoaded_) WriteRecord();
}

void DataController::Save() {
  if (!dataLoaded_) return;
  WriteRecord();
  GeneratePushNotifications();
}

void DataController::GeneratePushNotifications() {
  // The reminder schedule is rebuilt here on every save once the notification controller exists.
}

void DataController::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void DataController::OnApplicationQuit() {
  Save();
}

}  // namespace brimlo
