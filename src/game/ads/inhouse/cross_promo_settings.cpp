#include "game/ads/inhouse/cross_promo_settings.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/ads/inhouse/campaign_server_url.h"

namespace brimlo {
namespace {

constexpr std::size_t kAppKeyLength = 24;
// The build's key for the campaign server; it only counts once a server is set.
constexpr const char* kDefaultAppKey = "5c0e9a71d4b2f8361e7a0c95";

// Declaring again keeps the file's and the command line's values; settings made without the
// declaration read as the defaults instead of failing the read.
engine::Settings Declared(const engine::Settings& given) {
  engine::Settings settings = given;
  CrossPromoSettings::DeclareSettings(settings);
  return settings;
}

// A bound in bytes; one below 1 keeps the built-in bound.
std::uint64_t ReadBound(const engine::Settings& settings, const char* key, std::uint64_t builtIn) {
  const int bytes = settings.GetInt(key);
  if (bytes >= 1) return static_cast<std::uint64_t>(bytes);
  engine::log::Warning("The setting {} is below 1 byte; {} bytes are used", key, builtIn);
  return builtIn;
}

}  // namespace

void CrossPromoSettings::DeclareSettings(engine::Settings& settings) {
  const MediaLimits limits;
  settings.SetDefault(kServer, "");
  settings.SetDefault(kAppKey, kDefaultAppKey);
  settings.SetDefault(kOffline, false);
  settings.SetDefault(kImageBytes, limits.maxImageBytes);
  settings.SetDefault(kVideoBytes, limits.maxVideoBytes);
  settings.SetDefault(kFolderBytes, limits.maxFolderBytes);
}

CrossPromoSettings CrossPromoSettings::Read(const engine::Settings& given) {
  const engine::Settings settings = Declared(given);
  CrossPromoSettings read;
  // Both values are the build's own: log lines name their keys, never what they hold.
  const std::string server = settings.GetString(kServer);
  if (!server.empty()) {
    if (auto base = CampaignServerBase(server))
      read.server = std::move(*base);
    else
      engine::log::Warning(
          "The setting {} is no https URL of a host (nor http on a loopback host); no in-house ads are "
          "fetched",
          kServer);
  }
  read.appKey = settings.GetString(kAppKey);
  if (!IsWellFormedAppKey(read.appKey)) {
    engine::log::Warning(
        "The setting {} is not 24 lower-case hexadecimal characters; no in-house ads are fetched", kAppKey);
    read.appKey.clear();
  }
  read.offline = settings.GetBool(kOffline);
  const MediaLimits builtIn;
  read.limits.maxImageBytes = ReadBound(settings, kImageBytes, builtIn.maxImageBytes);
  read.limits.maxVideoBytes = ReadBound(settings, kVideoBytes, builtIn.maxVideoBytes);
  read.limits.maxFolderBytes = ReadBound(settings, kFolderBytes, builtIn.maxFolderBytes);
  return read;
}

bool CrossPromoSettings::IsWellFormedAppKey(const std::string& key) {
  return key.size() == kAppKeyLength &&
         std::ranges::all_of(key, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace brimlo
