#include "game/services/remote_config/remote_records.h"

#include <cassert>
#include <optional>

#include "engine/platform/log.h"
#include "game/core/constants.h"
#include "game/services/remote_config/remote_record_reader.h"

namespace brimlo {
namespace {

constexpr const char* kTestDevicesDefault = "[]";

// The record read from the value of `name`, or from `offlineDAta` when offline or when that value is
// not usable.
template <class T>
std::shared_ptr<const T> TryDeserializeObject(const RemoteValueOf& valueOf, const std::string& name,
                                              std::string_view offlineDAta) {
  const std::string text = valueOf ? valueOf(name) : std::string(offlineDAta);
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

}  // namespace

RemoteRecords ReadRemoteRecords(const RemoteValueOf& valueOf) {
  // Braced initialisers run in order, so the records are read and logged in the order of the fields.
  return {
      TryDeserializeObject<LevelData>(valueOf, "LevelData", Constants::STR_LEVEL_DATA),
      TryDeserializeObject<std::vector<Booster>>(valueOf, "BoosterData", Constants::STR_BOOSTER_DATA),
      TryDeserializeObject<AdsConfigRemote>(valueOf, "AdsConfig", Constants::STR_ADS_CONFIG),
      TryDeserializeObject<PushNotiConfigRemote>(valueOf, "PushNotiConfig", Constants::STR_PUSH_CONFIG),
      TryDeserializeObject<ShopConfigRemote>(valueOf, "ShopConfig", Constants::STR_SHOP_CONFIG),
      TryDeserializeObject<ChestConfigRemote>(valueOf, "ChestConfig", Constants::STR_CHEST_CONFIG),
      TryDeserializeObject<std::vector<std::string>>(valueOf, "TestDevices", kTestDevicesDefault),
  };
}

}  // namespace brimlo
