/*
 * Drives the synchronisation of the balancing records: Awake builds the service, Start's routine
 * checks the dependencies, that check's completion begins the fetch, and the fetch's completion
 * publishes the records. From the first completion on, control runs on the service's workers,
 * which meet the game thread in the published records and two atomic flags. The service must
 * therefore exist before Start runs.
 */
#include "game/services/remote_config/remote_config_controller.h"

#include <cassert>

#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/scene/runtime.h"
#include "game/core/constants.h"

namespace brimlo {

BalancingRecords& CurrentBalancingRecords(engine::Runtime& runtime) {
  return RemoteConfigController::Instance(runtime);
}

RemoteConfigController::RemoteConfigController() : RemoteConfigController(ReadRemoteRecords({})) {}

// The two lists get new empty vectors instead of those in builtIn, so a reader before the
// synchronisation finds an empty list, not a null pointer.
RemoteConfigController::RemoteConfigController(RemoteRecords builtIn)
    : levelData_(std::move(builtIn.levelData)),
      boosterData_(std::make_shared<const std::vector<Booster>>()),
      adsConfig_(std::move(builtIn.adsConfig)),
      pushConfig_(std::move(builtIn.pushConfig)),
      shopConfig_(std::move(builtIn.shopConfig)),
      chestConfig_(std::move(builtIn.chestConfig)),
      testDevices_(std::make_shared<const std::vector<std::string>>()) {}

// The workers call back into this object, so they end before any member goes.
RemoteConfigController::~RemoteConfigController() {
  // service_ is still null if Awake has not run.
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
  // Joins the workers already here; the destructor's later call then finds none left to join.
  service_->Shutdown();
}

// Waits frame by frame for a flag a worker sets, so the game thread is not blocked. It ends with
// the dependency check, not with the fetch.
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
    // Set whatever the status is, or IStart would wait for ever after a failed check.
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
  // The outcome above picks just a log line; this status decides what is published. A cancelled
  // fetch is recorded as Failure, so it ends in the built-in defaults.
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
      // GetValue reads activated values, so the synchronisation must come after this call.
      service_->Activate();
      engine::log::Info("Remote data loaded and ready (last fetch time {}).", info.fetchTime.ToIso8601());
      SyncRemoteData(false);
      break;
  }
}

void RemoteConfigController::SyncRemoteData(bool offline) {
  assert((offline || service_) && "remote values are read once the controller is awake");
  RemoteValueOf valueOf;
  if (!offline) valueOf = [this](const std::string& key) { return service_->GetValue(key); };
  // All records are built before the first is stored. Each store is atomic alone, so a reader
  // meanwhile may pair new levels with old boosters; synchronised_ comes last, so whoever sees it
  // true finds every record stored.
  RemoteRecords records = ReadRemoteRecords(valueOf);
  levelData_.store(std::move(records.levelData));
  boosterData_.store(std::move(records.boosterData));
  adsConfig_.store(std::move(records.adsConfig));
  pushConfig_.store(std::move(records.pushConfig));
  shopConfig_.store(std::move(records.shopConfig));
  chestConfig_.store(std::move(records.chestConfig));
  testDevices_.store(std::move(records.testDevices));
  synchronised_.store(true);
}

}  // namespace brimlo
