/*
 * Declares the ad settings with their defaults and reads them back as a mode and a tuning. Both
 * readers first declare the defaults on a copy, so the caller's settings stay unchanged. An
 * unknown mode falls back to the simulated network with a warning.
 */
#include "game/ads/network/ad_network_settings.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/platform/settings.h"

namespace brimlo {
namespace {

constexpr const char* kSimulated = "simulated";
constexpr const char* kNone = "none";
constexpr const char* kDefaultAppKey = "8d41c2f7a";

// Declaring again keeps the file's and the command line's values; settings made without the
// declaration read as the defaults instead of failing the read.
engine::Settings Declared(const engine::Settings& given) {
  engine::Settings settings = given;
  AdNetworkSettings::DeclareSettings(settings);
  return settings;
}

}  // namespace

void AdNetworkSettings::DeclareSettings(engine::Settings& settings) {
  // The numeric defaults come from a default-built tuning, so the struct is the one place to
  // change them.
  const AdNetworkTuning tuning;
  settings.SetDefault(kMode, kSimulated);
  settings.SetDefault(kFillRate, tuning.fillRate);
  settings.SetDefault(kLatency, tuning.latencySeconds);
  settings.SetDefault(kVideo, tuning.videoSeconds);
  settings.SetDefault(kAppKey, kDefaultAppKey);
}

AdsMode AdNetworkSettings::ReadMode(const engine::Settings& given) {
  const std::string mode = Declared(given).GetString(kMode);
  if (mode == kNone) return AdsMode::None;
  if (mode != kSimulated)
    engine::log::Warning("The setting {} is neither \"{}\" nor \"{}\"; the simulated ad network runs", kMode,
                         kSimulated, kNone);
  return AdsMode::Simulated;
}

AdNetworkTuning AdNetworkSettings::ReadTuning(const engine::Settings& given) {
  const engine::Settings settings = Declared(given);
  AdNetworkTuning tuning;
  const double fillRate = settings.GetDouble(kFillRate);
  // A fill rate of 1.5 becomes 1.0 and one of -0.2 becomes 0.0; the comparison below notices that
  // the clamp changed the value.
  tuning.fillRate = std::clamp(fillRate, 0.0, 1.0);
  if (tuning.fillRate != fillRate)
    engine::log::Warning("The setting {} lies outside 0 to 1; {} is used", kFillRate, tuning.fillRate);
  const double latency = settings.GetDouble(kLatency);
  // A latency of zero is allowed, but a video of zero length is not. A rejected value leaves the
  // struct's default in place, 1 s or 5 s.
  if (latency >= 0)
    tuning.latencySeconds = latency;
  else
    engine::log::Warning("The setting {} is negative; {} s is used", kLatency, tuning.latencySeconds);
  const double video = settings.GetDouble(kVideo);
  if (video > 0)
    tuning.videoSeconds = video;
  else
    engine::log::Warning("The setting {} is not positive; {} s is used", kVideo, tuning.videoSeconds);
  tuning.appKey = settings.GetString(kAppKey);
  return tuning;
}

}  // namespace brimlo
