// The settings file as the game reads it at start, on any text.
#include <fmt/format.h>

#include <string>

#include "engine/platform/settings.h"
#include "fuzz_check.h"
#include "game/services/remote_config/remote_config_source.h"
#include "game/ui/setting_panel.h"

namespace {

using namespace brimlo;

constexpr const char* kFlag = "flag";

engine::Settings GameSettings() {
  engine::Settings settings;
  RemoteConfigSource::DeclareSettings(settings);
  SettingPanel::DeclareSettings(settings);
  settings.SetDefault(kFlag, false);  // the game has no on-off setting of its own yet
  return settings;
}

// Every value the game reads from its settings, in one text.
std::string ValuesRead(const engine::Settings& settings) {
  const RemoteConfigSource source = RemoteConfigSource::FromSettings(settings);
  return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}", source.location, source.http.extraCaFile.string(),
                     source.http.connectTimeoutSeconds, source.http.totalTimeoutSeconds,
                     source.http.maxBodyBytes, settings.GetString(SettingPanel::kSupportEmailSetting),
                     settings.GetString(SettingPanel::kStoreAppIdSetting), settings.GetBool(kFlag));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const std::string defaults = ValuesRead(GameSettings());
  engine::Settings settings = GameSettings();
  const std::string problem = settings.LoadText(fuzz::AsText(data, size), "fuzzed settings file");
  const std::string values = ValuesRead(settings);
  if (!problem.empty() && values != defaults) fuzz::Fail("a refused settings file changed a setting");
  return 0;
}
