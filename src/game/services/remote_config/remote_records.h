#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/booster.h"
#include "game/core/level_data.h"
#include "game/core/push_noti_config_remote.h"
#include "game/services/remote_config/ads_config_remote.h"
#include "game/services/remote_config/chest_config_remote.h"
#include "game/services/remote_config/shop_config_remote.h"

namespace brimlo {

// Every record of the remote configuration as one synchronisation reads them; each is immutable.
struct RemoteRecords {
  std::shared_ptr<const LevelData> levelData;
  std::shared_ptr<const std::vector<Booster>> boosterData;
  std::shared_ptr<const AdsConfigRemote> adsConfig;
  std::shared_ptr<const PushNotiConfigRemote> pushConfig;
  std::shared_ptr<const ShopConfigRemote> shopConfig;
  std::shared_ptr<const ChestConfigRemote> chestConfig;
  std::shared_ptr<const std::vector<std::string>> testDevices;
};

// The text the remote configuration holds for a key ("" for none).
using RemoteValueOf = std::function<std::string(const std::string& key)>;

// Reads every record from its key's text, in the order of the fields above; with no `valueOf`
// (offline) every record is its built-in default. A text that is empty, unreadable or breaks its
// record's bounds leaves that record alone at its built-in default, with log lines that name the
// record's type, the key and what is wrong.
RemoteRecords ReadRemoteRecords(const RemoteValueOf& valueOf);

}  // namespace brimlo
