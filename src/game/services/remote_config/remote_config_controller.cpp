#include "game/services/remote_config/remote_config_controller.h"

#include <cassert>

#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/scene/runtime.h"
#include "game/core/constants.h"
#include "game/services/remote_config/remote_record_reader.h"

namespace brimlo {
namespace {

constexpr const char* kTestDevicesDefault = "[]";

}  // namespace

RemoteConfigController::RemoteConfigController()
    : levelData_(TryDeserializeObject<LevelData>("LevelData", true, Constants::STR_LEVEL_DATA)),
      boosterData_(std::make_shared<const std::vector<Booster>>()),
      adsConfig_(TryDeserializeObject<AdsConfigRemote>("AdsConfig", true, Constants::STR_ADS_CONFIG)),
      pushConfig_(
          TryDeserializeObject<PushNotiConfigRemote>("PushNotiConfig", true, Constants::STR_PUSH_CONFIG)),
      shopConfig_(TryDeserializeObject<ShopConfigRemote>("ShopConfig", true, Constants::STR_SHOP_CONFIG)),
      chestConfig_(TryDeserializeObject<ChestConfigRemote>("ChestConfig", true, Constants::STR_CHEST_CONFIG)),
      testDevices_(std::make_shared<const std::vector<std::string>>()) {}

// The workers call back into this object, so they end before any member goes.
RemoteConfigController::~RemoteConfigController() {
  if (service_) service_->Shutdown();
}

void RemoteConfigController::Awake() {
  Singleton::Awake();
  GetRuntime().DontDestroyOnLoad(Object());
  // The service reads its clock on worker threads; the game's clock belongs to the game thread.
  service_ = std::make_unique<RemoteConfigService>(
      RemoteConfigSource::FromSettings(GetRuntime().Platform().GetSettings()),
      std::make_shared<engine::SystemClock>());
}

void RemoteConfigController::Start() {
  StartRoutine(IStart());
}

void RemoteConfigController::OnDestroy() {
  service_->Shutdown();
}

engine::Routine RemoteConfigController::IStart() {
  LoadRemoteDefaults();
  CheckDependencies();
  while (!CheckDependenciesDone()) co_await engine::NextFrame{};
}

void RemoteConfigController::LoadRemoteDefaults() {
  engine::PreferenceStore& prefs = GetRuntime().Platform().Prefs();
  if (prefs.HasKey(kDefaultsInstalledKey)) return;
  prefs.SetInt(kDefaultsInstalledKey, 1);
  service_->SetDefaults({{"LevelData", Constants::STR_LEVEL_DATA}});
}

void RemoteConfigController::CheckDependencies() {
  service_->CheckAndFixDependenciesAsync([this](DependencyStatus status) {
    if (status != DependencyStatus::Available)
      engine::log::Error("Could not resolve all remote configuration dependencies: {}",
                         static_cast<int>(status));
    checkDependenciesDone_.store(true);
    FetchDataAsync();
  });
}

void RemoteConfigController::FetchDataAsync() {
  engine::log::Info("Fetching data...");
  service_->FetchAsync([this](FetchOutcome operation) { FetchComplete(operation); });
}

void RemoteConfigController::FetchComplete(FetchOutcome operation) {
  engine::log::Info("Fetching data...FetchComplete");
  switch (operation) {
    case FetchOutcome::Canceled:
      engine::log::Info("Fetch canceled.");
      break;
    case FetchOutcome::Faulted:
      engine::log::Warning("Fetch encountered an error.");
      break;
    case FetchOutcome::Completed:
      engine::log::Info("Fetch completed successfully!");
      break;
  }
  const ConfigInfo info = service_->Info();
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Pending:
      engine::log::Info("Latest Fetch call still pending.");
      SyncRemoteData(true);
      break;
    case LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
        engine::log::Warning("Fetch throttled until {}", info.throttledEndTime.ToIso8601());
      } else {
        engine::log::Warning("Fetch failed for unknown reason");
      }
      SyncRemoteData(true);
      break;
    case LastFetchStatus::Success:
      service_->Activate();
      engine::log::Info("Remote data loaded and ready (last fetch time {}).", info.fetchTime.ToIso8601());
      SyncRemoteData(false);
      break;
  }
}

void RemoteConfigController::SyncRemoteData(bool offline) {
  levelData_.store(TryDeserializeObject<LevelData>("LevelData", offline, Constants::STR_LEVEL_DATA));
  boosterData_.store(
      TryDeserializeObject<std::vector<Booster>>("BoosterData", offline, Constants::STR_BOOSTER_DATA));
  adsConfig_.store(TryDeserializeObject<AdsConfigRemote>("AdsConfig", offline, Constants::STR_ADS_CONFIG));
  pushConfig_.store(
      TryDeserializeObject<PushNotiConfigRemote>("PushNotiConfig", offline, Constants::STR_PUSH_CONFIG));
  shopConfig_.store(
      TryDeserializeObject<ShopConfigRemote>("ShopConfig", offline, Constants::STR_SHOP_CONFIG));
  chestConfig_.store(
      TryDeserializeObject<ChestConfigRemote>("ChestConfig", offline, Constants::STR_CHEST_CONFIG));
  testDevices_.store(
      TryDeserializeObject<std::vector<std::string>>("TestDevices", offline, kTestDevicesDefault));
  synchronised_.store(true);
}

template <class T>
std::shared_ptr<const T> RemoteConfigController::TryDeserializeObject(const std::string& name, bool offline,
                                                                      std::string_view offlineDAta) const {
  assert((offline || service_) && "remote values are read once the controller is awake");
  const std::string text = offline ? std::string(offlineDAta) : service_->GetValue(name);
  std::string why;
  std::optional<T> record = ReadRemoteRecord<T>(text, why);
  if (!record) {
    engine::log::Warning("Cannot deserialize {}", RecordTypeName<T>());
    engine::log::Warning("Remote value '{}' not used: {}", name, why);
    record = ReadRemoteRecord<T>(offlineDAta, why);
    assert(record && "the built-in defaults are valid");
  }
  return std::make_shared<const T>(record ? std::move(*record) : T{});
}

}  // namespace brimlo
