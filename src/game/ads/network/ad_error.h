#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace brimlo {

// Why the ad network could not load or show an ad.
struct AdError {
  // The codes the simulated network reports.
  static constexpr int kNotInitialised = 508;
  static constexpr int kNoFill = 509;
  static constexpr int kNothingLoaded = 520;
  static constexpr int kNoPresenter = 521;
  static constexpr int kFullScreenUp = 1036;
  // A rewarded video was asked for while one is still playing.
  static constexpr int kVideoPlaying = 1037;

  int code = 0;
  std::string description;
};

// {"code": ..., "description": ...}
nlohmann::json ToJson(const AdError& error);

}  // namespace brimlo
