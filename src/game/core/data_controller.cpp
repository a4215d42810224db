/*
 * Carries the player record from the preference store into memory and back. Start waits out the
 * splash, then Load reads, clamps and repairs the record, marks it loaded and opens the gameplay
 * scene. From then on setters only flag a pending save, which LateUpdate turns into one write per
 * frame; pausing and quitting write at once and rebuild the reminders. Both write paths wait for
 * dataLoaded_, so the default record held during the splash cannot replace the stored one.
 */
#include "game/core/data_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/json_record.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "game/core/balancing_records.h"
#include "game/core/constants.h"
#include "game/core/item_kind_counts.h"
#include "game/core/reminder_sender.h"
#include "game/core/scene_names.h"
#include "game/core/unlocked_kinds.h"
#include "game/tools/saturating_add.h"

namespace brimlo {

void DataController::Awake() {
  Singleton::Awake();
  // The object has to outlive the splash scene, as it holds the record and any pending save.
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
  // The field changes before the event fires, so listeners already read the new value. No range is
  // applied here; the same holds for SetGold and SetStar.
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

void DataController::EarnGold(int32_t amount) {
  SetGold(Torvik::Tools::AddReward(playerData_.gold, amount, PlayerLimits::kMaxGold));
}

void DataController::EarnStar(int32_t amount) {
  SetStar(Torvik::Tools::AddReward(playerData_.star, amount, PlayerLimits::kMaxStar));
}

int32_t DataController::UfoCount() const {
  // Clamped on reading too, because GetPlayerData and SetPlayerData can change the field without
  // passing through SetUfoCount.
  return std::clamp(playerData_.ufoCount, 0, 3);
}

void DataController::SetUfoCount(int32_t value) {
  playerData_.ufoCount = std::clamp(value, 0, 3);
  RequestSave();
  OnUfoCountChange.Invoke();
}

std::string DataController::KeepStoredRecordAside() {
  engine::PreferenceStore& prefs = GetRuntime().Platform().Prefs();
  const std::string base =
      std::string(Constants::PP_PLAYER_DATA) + ".damaged-" + GetRuntime().GetClock().UtcNow().ToIso8601();
  std::string aside = base;
  // The first key has no number; if it is taken, "-2", "-3" and so on are tried, so an earlier
  // copy is not overwritten.
  for (int n = 2; prefs.HasKey(aside); ++n) aside = base + "-" + std::to_string(n);
  return prefs.CopyToNewKey(Constants::PP_PLAYER_DATA, aside) ? aside : std::string();
}

PlayerData DataController::ReadStoredRecord() {
  engine::PreferenceStore& prefs = GetRuntime().Platform().Prefs();
  PlayerData record;
  // No stored key means a new player: the default record is returned with no warning and no copy.
  if (!prefs.HasKey(Constants::PP_PLAYER_DATA)) return record;
  // A value of another type or over the size limit reads as "", which is no object either.
  const auto unread =
      engine::json::ReadRecordFieldByField(prefs.GetString(Constants::PP_PLAYER_DATA, ""), record);
  const int clamped = ClampToLimits(record);
  // unread has no value when the text is no object, and otherwise lists the fields that could not
  // be read. Only a full read with nothing clamped skips the copy.
  if (unread && unread->empty() && clamped == 0) return record;
  const std::string what = unread
                               ? "was read with fields left at their new-record value or brought into range"
                               : "could not be read; a new record starts";
  // The copy has to be made now, while the key still holds the original text; the next write
  // replaces it.
  const std::string aside = KeepStoredRecordAside();
  if (aside.empty()) {
    engine::log::Error(
        "The stored player record {}, and it could not be kept aside: the next save replaces it", what);
  } else {
    engine::log::Warning("The stored player record {}; the stored value is kept as {}", what, aside);
  }
  return record;
}

void DataController::Load() {
  playerData_ = ReadStoredRecord();
  if (UnlockedKinds::Repair(playerData_, *CurrentBalancingRecords(GetRuntime()).levelData(),
                            kItemKindCounts.total))
    RequestSave();
  // Set before the scene opens, and it also releases a save requested by the repair above or
  // during the splash, which LateUpdate has held back until now.
  dataLoaded_ = true;
  LoadScene();
}

void DataController::LoadScene() {
  GetRuntime().LoadScene(SceneNames::Gameplay);
}

bool DataController::WriteRecord() {
  // Cleared whatever the store answers, so a refused write is tried again at the next request or
  // Save, not every frame.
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
  GeneratePushNotifications(*CurrentBalancingRecords(GetRuntime()).pushConfig());
}

void DataController::GeneratePushNotifications(const PushNotiConfigRemote& config) {
  // Cancelling first keeps repeated saves from piling up duplicate reminders. With a pushCount of
  // 0 or less this is all that happens.
  CurrentReminderSender(GetRuntime()).CancelAllNotification();
  constexpr double kDay = 86400;
  engine::DateTime day = GetRuntime().GetClock().Now().Date().AddSeconds(kDay);
  int scheduled = 0;
  int daysWithout = 0;
  while (scheduled < config.pushCount) {
    if (CheckCanPushNotification(day, config)) {
      ++scheduled;
      daysWithout = 0;
    } else if (++daysWithout == kMaxDaysWithoutReminder) {
      engine::log::Warning("No day of a whole week can take a reminder: {} of {} reminders are scheduled",
                           scheduled, config.pushCount);
      return;
    }
    day = day.AddSeconds(kDay);
  }
}

bool DataController::CheckCanPushNotification(engine::DateTime date, const PushNotiConfigRemote& config) {
  const int dayOfWeek = date.DayOfWeek();
  // Day 0 is Sunday and day 6 Saturday.
  const bool weekend = dayOfWeek == 0 || dayOfWeek == 6;
  if (std::find(config.pushDays.begin(), config.pushDays.end(), dayOfWeek) == config.pushDays.end()) {
    engine::log::Info("Fail");
    return false;
  }
  const std::vector<std::string>& titles = weekend ? config.titleWeekend : config.title;
  const std::vector<std::string>& texts = weekend ? config.desWeekend : config.des;
  if (titles.empty() || texts.size() != titles.size()) {
    engine::log::Warning("No reminder on {}: {} {}title(s) and {} text(s) do not pair up",
                         date.ToMinuteText(), titles.size(), weekend ? "weekend " : "", texts.size());
    return false;
  }
  // Range leaves out its upper bound, so the index stays inside the list; the same index picks
  // title and text, which is why their counts must match.
  const auto i = static_cast<std::size_t>(GetRuntime().GetRandom().Range(0, static_cast<int>(titles.size())));
  const float hours = weekend ? config.pushTimeWeekend : config.pushTime;
  // Hours are a fraction of the day: 17.5 gives 63000 seconds after midnight, which is 17:30.
  const engine::DateTime fireTime = date.AddSeconds(std::round(hours * 3600.0));
  CurrentReminderSender(GetRuntime()).SendNotification(titles[i], texts[i], fireTime);
  engine::log::Info("{} - {} {}", titles[i], texts[i], fireTime.ToMinuteText());
  return true;
}

void DataController::OnApplicationPause(bool paused) {
  // Saving on pause matters because a mobile system may end a background app without a quit call.
  // Resuming does nothing here.
  if (paused) Save();
}

void DataController::OnApplicationQuit() {
  Save();
}

}  // namespace brimlo
