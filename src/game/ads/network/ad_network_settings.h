#pragma once
#include <string>

namespace engine {
class Settings;
}

namespace brimlo {

// Which ad network the game talks to: the built-in simulated one, or none at all.
enum class AdsMode { Simulated, None };

// How the simulated network behaves.
struct AdNetworkTuning {
  double fillRate = 1.0;        // chance that a load succeeds, 0 to 1
  double latencySeconds = 1.0;  // real time a load takes
  double videoSeconds = 5.0;    // length of a rewarded video
  std::string appKey;           // a secret of the build: never logged
};

// The settings of the ad network, with their defaults. Out-of-range values are logged (by key, never
// by value) and replaced by a safe one.
struct AdNetworkSettings {
  static constexpr const char* kMode = "ads";
  static constexpr const char* kFillRate = "adsFillRate";
  static constexpr const char* kLatency = "adsLatencySeconds";
  static constexpr const char* kVideo = "adsVideoSeconds";
  static constexpr const char* kAppKey = "mediationAppKey";

  static void DeclareSettings(engine::Settings& settings);
  static AdsMode ReadMode(const engine::Settings& settings);
  static AdNetworkTuning ReadTuning(const engine::Settings& settings);
};

}  // namespace brimlo
