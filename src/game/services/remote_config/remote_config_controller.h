#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/routine.h"
#include "game/core/balancing_records.h"
#include "game/core/booster.h"
#include "game/core/level_data.h"
#include "game/core/push_noti_config_remote.h"
#include "game/services/remote_config/ads_config_remote.h"
#include "game/services/remote_config/chest_config_remote.h"
#include "game/services/remote_config/published_record.h"
#include "game/services/remote_config/remote_config_service.h"
#include "game/services/remote_config/remote_records.h"
#include "game/services/remote_config/shop_config_remote.h"
#include "game/tools/singleton.h"

namespace brimlo {

// Fetches the balancing records once per run and keeps the current ones for every controller; each
// falls back to its built-in default when the fetch fails or its value is unreadable. Lives in the
// splash scene and survives scene loads. The fetch completes on worker threads, so every record is
// published by swapping in one step a pointer to an immutable record: a reader takes the pointer
// once and that record stays whole and unchanged while it holds it. It is the game's keeper of the
// balancing records.
class RemoteConfigController : public Torvik::Tools::Singleton<RemoteConfigController>,
                               public BalancingRecords {
 public:
  // Preference-store key set to 1 once the first start has installed the service's defaults.
  static constexpr const char* kDefaultsInstalledKey = "remote_defaults_installed";

  RemoteConfigController();
  ~RemoteConfigController() override;

  std::shared_ptr<const LevelData> levelData() const override { return levelData_.load(); }
  std::shared_ptr<const std::vector<Booster>> boosterData() const override { return boosterData_.load(); }
  std::shared_ptr<const AdsConfigRemote> adsConfig() const { return adsConfig_.load(); }
  std::shared_ptr<const PushNotiConfigRemote> pushConfig() const override { return pushConfig_.load(); }
  std::shared_ptr<const ShopConfigRemote> shopConfig() const { return shopConfig_.load(); }
  std::shared_ptr<const ChestConfigRemote> chestConfig() const { return chestConfig_.load(); }
  std::shared_ptr<const std::vector<std::string>> testDevices() const { return testDevices_.load(); }
  bool CheckDependenciesDone() const { return checkDependenciesDone_.load(); }
  // Whether the run's synchronisation (remote values or built-in defaults) has finished.
  bool Synchronised() const { return synchronised_.load(); }

  // Game thread: on the first start, marks it in the preference store and installs the level
  // tables' default into the service.
  void LoadRemoteDefaults();
  // Starts the dependency check, whose completion starts the fetch.
  void CheckDependencies();
  void FetchDataAsync();
  // Worker thread: logs how the fetch ended and synchronises the records.
  void FetchComplete(FetchOutcome operation);
  // Sets every record from the service's values, or with `offline` from the built-in defaults.
  void SyncRemoteData(bool offline);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The lists start empty, the other records at their built-in defaults.
  explicit RemoteConfigController(RemoteRecords builtIn);
  engine::Routine IStart();

  PublishedRecord<LevelData> levelData_;
  PublishedRecord<std::vector<Booster>> boosterData_;
  PublishedRecord<AdsConfigRemote> adsConfig_;
  PublishedRecord<PushNotiConfigRemote> pushConfig_;
  PublishedRecord<ShopConfigRemote> shopConfig_;
  PublishedRecord<ChestConfigRemote> chestConfig_;
  PublishedRecord<std::vector<std::string>> testDevices_;
  std::atomic<bool> checkDependenciesDone_{false};
  std::atomic<bool> synchronised_{false};
  // Its workers call back into the members above; the destructor joins them before anything goes.
  std::unique_ptr<RemoteConfigService> service_;
};

}  // namespace brimlo
